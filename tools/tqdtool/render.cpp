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
#include "tq/resources.h"

namespace {

// Loads the file as the program's current one; the message is printed on failure.
bool LoadCurrentFile(const char* argument, std::string* dosPath) {
    *dosPath = tqdtool::DosPathArgument(argument);
    if (dosPath->empty()) {
        tqdtool::Fail("%s: no DOS drive reaches this path", argument);
        return false;
    }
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

bool ParsePageArguments(char** args, PageArguments* page) {
    if (!tqdtool::ParseNumber(args[0], 0, 255, &page->kind)) {
        tqdtool::Fail("%s: a page kind is a number from 0 to 255", args[0]);
        return false;
    }
    if (args[3] && !tqdtool::ParseNumber(args[3], 0, 0xFFFF, &page->device)) {
        tqdtool::Fail("%s: a device index is a number from 0 to 65535", args[3]);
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
    if (!ParsePageArguments(args, &page)) return 1;
    std::string file, out = tqdtool::DosPathArgument(args[2]);
    if (out.empty()) return tqdtool::Fail("%s: no DOS drive reaches this path", args[2]);
    if (!LoadCurrentFile(args[1], &file)) return 1;
    uint32_t extent = 0;
    bool made = Render(page, out, &extent);
    Unload();
    if (!made) return tqdtool::Fail("%s: the metafile could not be created", args[2]);
    std::printf("%u %u\n", unsigned(LOWORD(extent)), unsigned(HIWORD(extent)));
    return 0;
}

int RunPng(char** args) {
    PageArguments page;
    if (!ParsePageArguments(args, &page)) return 1;
    std::string file;
    if (!LoadCurrentFile(args[1], &file)) return 1;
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
        std::string host = std::filesystem::absolute(args[2]).string();
        if (!played || !TqWritePng(surface, host.c_str()))
            status = tqdtool::Fail("%s: the picture could not be written", args[2]);
        else
            std::printf("%u %u\n", unsigned(LOWORD(extent)), unsigned(HIWORD(extent)));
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
     "draw page KIND onto a white surface of its size and write it as a PNG (a host path)"}};

} // namespace
