/*
 * Records body's output in a disk metafile through a screen output, then passes the file's path
 * and packed extent to the pane and repaints it.
 */
#include "analyses/analysis_page.h"

#include "infowindows/scrollvi.h"
#include "render/voutput.h"
#include "sysdata/text_helpers.h"

#include <windows.h>

#include <cstdint>

void ShowAnalysisPage(CMetafileScrollView& pane, const std::function<void(CTextOutput&)>& body) {
    char path[128] = "";
    if (GetTempFileName(0, "MF", 0, path) == 0) return;
    HDC dc = CreateMetaFile(path);
    if (!dc) return;
    HFONT font = CreatePageFont();
    HGDIOBJ previous = font ? SelectObject(dc, font) : nullptr;
    uint32_t extent = 0;
    {
        CScreenOutput out;
        out.AttachDC(dc);
        out.SetRow(0);
        body(out);
        // Each extent is held to 0-32767 to fit its 16-bit half, x low and y high: 300 by 40000
        // becomes 0x7FFF012C.
        auto clamp = [](int32_t v) { return uint32_t(v < 0 ? 0 : v > 0x7FFF ? 0x7FFF : v); };
        extent = clamp(out.GetExtentX()) | (clamp(out.GetExtentY()) << 16);
    }
    if (font) {
        // The font must leave the DC before it can be deleted.
        SelectObject(dc, previous);
        DeleteObject(font);
    }
    HMETAFILE metafile = CloseMetaFile(dc);
    if (metafile)
        DeleteMetaFile(metafile);
    else
        extent = 0; // the disk did not take it: an empty page
    pane.SetMetafile(path, extent);
    pane.Invalidate(TRUE);
}
