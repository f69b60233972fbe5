// Any bytes as a metafile on the disk: opened, played onto a surface and into a recording
// metafile, whose own copy must then open and play; its records enumerated.
#include <cstdlib>
#include <string_view>

#include "fuzz_machine.h"
#include "tq/gdi.h"
#include "windows.h"

namespace {

const char kPath[] = "C:\\F.WMF";
HDC surface = nullptr;

int CALLBACK CountRecord(HDC, void*, METARECORD*, int, LPARAM data) {
    ++*reinterpret_cast<long*>(data);
    return 1;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SetUpMachine(false);
    surface = TqCreateSurfaceDC(64, 48);
    if (!surface) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65536) return 0;
    fuzz::WriteDosFile(kPath, std::string_view(reinterpret_cast<const char*>(data), size));
    HMETAFILE mf = GetMetaFile(kPath);
    if (!mf) return 0;
    int saved = SaveDC(surface);
    PlayMetaFile(surface, mf);
    RestoreDC(surface, saved);

    HDC recorder = CreateMetaFile(nullptr);
    if (!recorder) std::abort();
    PlayMetaFile(recorder, mf);
    HMETAFILE copy = CloseMetaFile(recorder);
    if (!copy) std::abort();
    saved = SaveDC(surface);
    if (!PlayMetaFile(surface, copy)) std::abort(); // what the platform wrote, it reads
    RestoreDC(surface, saved);

    long records = 0;
    EnumMetaFile(surface, mf, CountRecord, reinterpret_cast<LPARAM>(&records));
    DeleteMetaFile(copy);
    DeleteMetaFile(mf);
    return 0;
}
