// tqdtool render KIND FILE OUT.WMF [DEVICE] and tqdtool png KIND FILE OUT.PNG [DEVICE]: one page
// of a data file as the information windows draw it, as a metafile or as a picture.
#include "tqdtool.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include <windows.h>

#include "render/globals.h"
#include "render/page_ink.h"
#include "render/page_renderer.h"
#include "sysdata/load_data.h"
#include "sysdata/windows_sections.h"
#include "tq/gdi.h"
#include "tq/kernel.h"
#include "tq/resources.h"

namespace {

// Loads the file as the program's current one; the message is printed on failure.
bool LoadCurrentFile(const char* argument, std::string* dosPath) {
    if (!tqdtool::InputPath(argument, dosPath)) return false;
    if (!LoadSystemData(dosPath->c_str())) {
        tqdtool::Fail("%s: not a readable data file", argument);
        return false;
    }
    SetCurrentDataFile(dosPath->c_str());
    DataLoadedFlag = TRUE;
    tq::UseProgramResources();
    return true;
}

struct PageArguments {
    long kind = 0;
    long device = 0;
};

// The kind, before anything is loaded.
bool ParsePageKind(const char* argument, PageArguments* page) {
    if (!tqdtool::ParseNumber(argument, PAGE_MAIN_SYSTEM, PAGE_NETWORK_INFO, &page->kind)) {
        tqdtool::Fail("%s: a page kind is a number from %d to %d", argument, PAGE_MAIN_SYSTEM,
                      PAGE_NETWORK_INFO);
        return false;
    }
    return true;
}

// The device, against the devices of the loaded file: only the Device Capabilities page has them.
bool ParseDevice(const char* argument, PageArguments* page) {
    if (!argument) return true;
    int count = page->kind == PAGE_DEVICE_CAPS ? CurrentWindowsBlocks.deviceCapsCount : 0;
    if (count <= 0 || !tqdtool::ParseNumber(argument, 0, count - 1, &page->device)) {
        if (count <= 0)
            tqdtool::Fail("%s: no device index for page kind %ld of this file (it has no devices)",
                          argument, page->kind);
        else
            tqdtool::Fail("%s: no device index for page kind %ld of this file (0 to %d)", argument,
                          page->kind, count - 1);
        return false;
    }
    return true;
}

// Renders the page into a metafile at a DOS path; false when it could not be made.
bool Render(const PageArguments& page, const std::string& metafilePath, uint32_t* extent) {
    *extent = uint32_t(page.device);
    RenderPageToMetafile(int(page.kind), metafilePath.c_str(), extent);
    HMETAFILE probe = GetMetaFile(metafilePath.c_str());
    if (!probe) return false;
    DeleteMetaFile(probe);
    return true;
}

void Unload() {
    FreeWindowsSections(CurrentSystem);
    FreeSystemData();
}

int RunRender(char** args) {
    PageArguments page;
    std::string file, out;
    if (!ParsePageKind(args[0], &page) || !tqdtool::OutputPath(args[2], &out)) return 1;
    if (!LoadCurrentFile(args[1], &file)) return 1;
    if (!ParseDevice(args[3], &page)) {
        Unload();
        return 1;
    }
    uint32_t extent = 0;
    bool made = Render(page, out, &extent);
    Unload();
    if (!made) return tqdtool::Fail("%s: the metafile could not be created", args[2]);
    std::printf("%u %u\n", unsigned(LOWORD(extent)), unsigned(HIWORD(extent)));
    return 0;
}

int RunPng(char** args) {
    PageArguments page;
    std::string file, out;
    if (!ParsePageKind(args[0], &page) || !tqdtool::OutputPath(args[2], &out)) return 1;
    if (!LoadCurrentFile(args[1], &file)) return 1;
    if (!ParseDevice(args[3], &page)) {
        Unload();
        return 1;
    }
    char metafilePath[144];
    if (!GetTempFileName(0, "MF", 0, metafilePath)) {
        Unload();
        return tqdtool::Fail("no temporary file for the metafile");
    }
    uint32_t extent = 0;
    bool made = Render(page, metafilePath, &extent);
    Unload();
    int status = 0;
    if (!made) {
        status = tqdtool::Fail("the metafile could not be created");
    } else {
        // The picture holds the page's whole ink: proportional text may run past the extent.
        // An empty page still gets a picture of one pixel.
        PageInk ink = MeasurePageInk(metafilePath, LOWORD(extent), HIWORD(extent));
        int width = std::max(ink.width, 1);
        int height = std::max(ink.height, 1);
        HDC surface = TqCreateSurfaceDC(width, height);
        HMETAFILE metafile = GetMetaFile(metafilePath);
        BOOL played = surface && metafile && PlayMetaFile(surface, metafile);
        std::string host = tq::HostPathOf(out);
        if (!played || host.empty() || !TqWritePng(surface, host.c_str()))
            status = tqdtool::Fail("%s: the picture could not be written", args[2]);
        else
            std::printf("%d %d\n", width, height);
        if (metafile) DeleteMetaFile(metafile);
        if (surface) DeleteDC(surface);
    }
    OFSTRUCT of;
    OpenFile(metafilePath, &of, OF_DELETE);
    return status;
}

const tqdtool::CommandRegistration render{
    {"render", "KIND FILE OUT.WMF [DEVICE]", 3, 4, RunRender,
     "draw page KIND (1-25; DEVICE for kind 12) into a metafile and print its WIDTH HEIGHT"}};
const tqdtool::CommandRegistration png{
    {"png", "KIND FILE OUT.PNG [DEVICE]", 3, 4, RunPng,
     "draw page KIND onto a white surface as large as its ink, write it as a PNG and print"
     " the picture's WIDTH HEIGHT"}};

} // namespace
