/*
 * Turns a constant table of packages into SoftwareRecords and stores them in a requirement file.
 * SampleSoftware converts the table, WriteSampleSoftwareFile saves the result in the same order,
 * and the registered set-up step supplies the path by joining the configured directory with
 * SAMPLES.SFW. The step leaves an existing file alone and logs whether a write worked or failed.
 */
#include "analyses/sample_software.h"

#include "sysdata/dbobject.h"

#include "tq/kernel.h"

#include <windows.h>

#include <cstring>
#include <initializer_list>
#include <string>

namespace {

using namespace software_flag;

// Filled by position from kPackages. The six texts after diskK are all const char*, so two swapped
// ones would compile and land in the wrong record fields.
struct SamplePackage {
    const char* title;
    std::initializer_list<Index> flags;
    int32_t memoryK;
    int32_t diskK;
    const char* category;
    const char* price;
    const char* date;
    const char* company;
    const char* phone;
    const char* support;
};

// Packages of the time: a word processor, a spreadsheet, a CAD program, a game and a database.
const SamplePackage kPackages[] = {
    {"Quillmark Writer 2.0",
     {P8086, P286, P386, P486, OsDos, Media525, Media35, Mouse},
     512,
     4096,
     "Word Processor",
     "$249",
     "03/16/1992",
     "Quillmark Software",
     "(503) 555-0142",
     "(503) 555-0199"},
    {"Ledgerline Spreadsheet 3.1",
     {P286, P386, P486, NpuOptional, OsDos, OsWindows, Graphics, Ems, Media35, Mouse},
     2048,
     6144,
     "Spreadsheet",
     "$395",
     "09/01/1992",
     "Tallyworks Inc.",
     "(617) 555-0117",
     "(617) 555-0180"},
    {"Draftwright CAD 12",
     {P386, P486, NpuRequired, OsDos, Graphics, Media35, MediaCdRom, Mouse},
     4096,
     20480,
     "CAD",
     "$2995",
     "11/30/1992",
     "Meridian Drafting Systems",
     "(415) 555-0163",
     "(415) 555-0164"},
    {"Starfall Frontier",
     {P386, P486, OsDos, Graphics, Ems, Media35, MediaCdRom, Sound, Joystick, Mouse},
     2048,
     12288,
     "Game",
     "$59",
     "06/12/1993",
     "Copperkite Games",
     "(512) 555-0125",
     "(512) 555-0126"},
    {"Archivon Database 4.0",
     {P286, P386, P486, OsDos, OsWindows, Media525, Media35, Netware, LanManager, NetBios},
     1024,
     8192,
     "Database",
     "$695",
     "02/22/1993",
     "Keystone Data Corp.",
     "(206) 555-0171",
     "(206) 555-0172"},
};

} // namespace

std::vector<SoftwareRecord> SampleSoftware() {
    std::vector<SoftwareRecord> packages;
    for (const SamplePackage& s : kPackages) {
        SoftwareRecord r;
        // Clearing the record first makes each flag the package does not list 0, so the loop below
        // only has to set the listed ones to 1. Starfall Frontier lists Sound and gets a 1 there,
        // while Quillmark Writer keeps 0.
        std::memset(&r, 0, sizeof r);
        SetBoundedText(r.title, s.title);
        for (Index flag : s.flags)
            *SoftwareFlag(r, flag) = 1;
        r.memoryK = s.memoryK;
        r.diskK = s.diskK;
        SetBoundedText(r.category, s.category);
        SetBoundedText(r.retailPrice, s.price);
        SetBoundedText(r.releaseDate, s.date);
        SetBoundedText(r.company, s.company);
        SetBoundedText(r.phone, s.phone);
        SetBoundedText(r.supportPhone, s.support);
        packages.push_back(r);
    }
    return packages;
}

int WriteSampleSoftwareFile(const char* path) {
    DBObject file;
    // Append gets only a pointer, so the length of a stored record comes from the size given here
    // and must be that of the type appended below.
    if (!file.Create(path, SOFTWARE_FILE_KIND, sizeof(SoftwareRecord))) return 0;
    for (const SoftwareRecord& package : SampleSoftware())
        if (!file.Append(&package)) return 0;
    return file.Close();
}

void RegisterSampleSoftwareSetup() {
    tq::RegisterSetupStep("Software Shopper packages", [](tq::SetupLog& log) {
        char directory[256] = "";
        GetPrivateProfileString("Directories", "Software", "", directory, sizeof directory,
                                "TQORVANE.INI");
        if (!directory[0]) return;
        std::string path = std::string(directory) + "\\SAMPLES.SFW";
        OFSTRUCT of;
        // OF_EXIST merely tests for the file, opening and closing it again; HFILE_ERROR is taken
        // to mean that there is none to preserve.
        if (OpenFile(path.c_str(), &of, OF_EXIST) != HFILE_ERROR) return; // the user's stays
        if (WriteSampleSoftwareFile(path.c_str()))
            log.Created("sample software file", path);
        else
            log.Failed("the sample software file", path, "it cannot be written");
    });
}
