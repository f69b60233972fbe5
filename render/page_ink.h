// The area a page's metafile really covers when played: what a picture of the page must hold.
#pragma once

struct PageInk {
    int width;
    int height;
};

// The area a page's metafile really covers when played: at least the given extent, and as far
// right and down as any drawn text (measured with the font it is drawn in) or other record
// reaches. The extent when the file is missing or damaged.
PageInk MeasurePageInk(const char* metafileDosPath, int extentWidth, int extentHeight);
