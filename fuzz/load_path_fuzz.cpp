// Any bytes as the data file the program opens: loaded and dumped; when it loads, every page
// kind rendered into a metafile and played back onto a surface, and the Veldrin reports written.
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_machine.h"
#include "render/globals.h"
#include "render/page_kinds.h"
#include "render/page_renderer.h"
#include "render/veldrin_reports.h"
#include "sysdata/load_data.h"
#include "sysdata/record_dump.h"
#include "sysdata/system_record.h"
#include "sysdata/windows_sections.h"
#include "tq/gdi.h"
#include "tq/resources.h"
#include "windows.h"

namespace {

const char kPath[] = "C:\\TQORVANE\\DATA\\FUZZ.TQD";
const char kPage[] = "C:\\PAGE.WMF";
HDC surface = nullptr;

void RenderAndPlay(int kind, uint16_t device) {
    uint32_t extent = device;
    RenderPageToMetafile(kind, kPage, &extent);
    HMETAFILE mf = GetMetaFile(kPage);
    if (!mf) std::abort(); // the page was written whole: it reads back
    int saved = SaveDC(surface);
    if (!PlayMetaFile(surface, mf)) std::abort();
    RestoreDC(surface, saved);
    DeleteMetaFile(mf);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SetUpMachine(true); // the settings and the Reports directory, as the program finds them
    tq::UseProgramResources();
    surface = TqCreateSurfaceDC(160, 120);
    if (!surface) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 200000) return 0;
    fuzz::WriteDosFile(kPath, std::string_view(reinterpret_cast<const char*>(data), size));
    {
        auto own = std::make_unique<SystemData>();
        if (LoadSystemData(*own, kPath)) {
            DumpSystemData(*own);
            FreeWindowsSections(*own);
        }
    }
    if (!LoadSystemData(kPath)) return 0;
    SetCurrentDataFile(kPath);
    DataLoadedFlag = TRUE;
    for (int kind = PAGE_MAIN_SYSTEM; kind <= PAGE_NETWORK_INFO; ++kind) {
        if (kind != PAGE_DEVICE_CAPS) {
            RenderAndPlay(kind, 0);
            continue;
        }
        int devices = CurrentWindowsBlocks.deviceCapsCount;
        for (int i = 0; i < (devices < 0 ? 1 : devices > 3 ? 3 : devices + 1); ++i)
            RenderAndPlay(kind, uint16_t(i));
    }
    VeldrinReportSelection all;
    for (auto& flag : all.flag)
        flag = 1;
    WriteVeldrinReports(all);
    DataLoadedFlag = FALSE;
    FreeWindowsSections(CurrentSystem);
    FreeSystemData();
    return 0;
}
