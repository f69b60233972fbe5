// Any bytes as a bitmap file, as an icon's DIB and as the DIB of a metafile's stretch record (its
// first eight bytes give the source rectangle): each drawn onto a surface when it is read.
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "fuzz_machine.h"
#include "tq/gdi.h"
#include "windows.h"

namespace {

HDC surface = nullptr;

void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, uint16_t(v));
    Put16(out, uint16_t(v >> 16));
}

// A metafile of one META_DIBSTRETCHBLT record holding the DIB, then the end record.
std::vector<uint8_t> StretchMetafile(const uint8_t* dib, size_t size, const int16_t source[4]) {
    size_t dibWords = (size + 1) / 2;
    uint32_t recordWords = uint32_t(3 + 10 + dibWords);
    std::vector<uint8_t> out;
    Put16(out, 2), Put16(out, 9), Put16(out, 0x0300);
    Put32(out, uint32_t(9 + recordWords + 3));
    Put16(out, 0), Put32(out, recordWords), Put16(out, 0);
    Put32(out, recordWords), Put16(out, 0x0B41);
    Put32(out, 0x00CC0020);      // SRCCOPY
    for (int i = 3; i >= 0; --i) // source height, width, y, x
        Put16(out, uint16_t(source[i]));
    for (uint16_t v : {16, 16, 0, 0}) // destination height, width, y, x
        Put16(out, v);
    out.insert(out.end(), dib, dib + size);
    if (size % 2) out.push_back(0);
    Put32(out, 3), Put16(out, 0); // META_EOF
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SetUpMachine(false);
    surface = TqCreateSurfaceDC(32, 32);
    if (!surface) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    if (HBITMAP bm = TqCreateBitmapFromBmp(data, size)) {
        HDC mem = CreateCompatibleDC(surface);
        HGDIOBJ old = SelectObject(mem, bm);
        BITMAP info{};
        GetObject(bm, sizeof info, &info);
        StretchBlt(surface, 0, 0, 32, 32, mem, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
        std::vector<uint8_t> bits(4096);
        GetBitmapBits(bm, LONG(bits.size()), bits.data());
        SelectObject(mem, old);
        DeleteDC(mem);
        DeleteObject(bm);
    }
    if (HICON icon = TqCreateIconFromDib(data, size)) {
        DrawIcon(surface, 0, 0, icon);
        TqDestroyIcon(icon);
    }
    if (size < 8) return 0;
    int16_t source[4];
    std::memcpy(source, data, sizeof source);
    std::vector<uint8_t> wmf = StretchMetafile(data + 8, size - 8, source);
    fuzz::WriteDosFile("C:\\DIB.WMF",
                       std::string_view(reinterpret_cast<const char*>(wmf.data()), wmf.size()));
    if (HMETAFILE mf = GetMetaFile("C:\\DIB.WMF")) {
        PlayMetaFile(surface, mf);
        DeleteMetaFile(mf);
    }
    return 0;
}
