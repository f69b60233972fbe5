// Draws one page of the loaded system into a new disk metafile.
#pragma once

#include "render/page_kinds.h"

#include <cstdint>

// Renders page kind into a new metafile at path and sets *extent to the drawn size: width in the
// low 16 bits, height in the high 16 bits, each saturated at 0xFFFF. For PAGE_DEVICE_CAPS the low
// 16 bits carry the device index on entry. When the metafile cannot be created nothing is drawn
// and the extent is 0; so it is, with no file left, when the disk does not take the whole
// metafile. The file stays on disk; the caller owns it.
void RenderPageToMetafile(int kind, const char* path, uint32_t* extent);

class CTextOutput;
// Writes page kind through any output (the pages of kinds 13-25 come from their own builders;
// a kind that has none writes nothing).
void WritePage(int kind, CTextOutput& out, uint16_t deviceIndex);
