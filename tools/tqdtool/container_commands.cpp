// Commands over a data file: new, list, info, store, extract.
#include "tqdtool.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "sysdata/datafile.h"

namespace {

using tqdtool::Fail;
using tqdtool::InputPath;
using tqdtool::OutputPath;

// The range 1 to 65535 means the cast to uint16_t loses nothing. On a bad argument, such as 0 or
// 65536, the message is printed here and id stays unset, so callers just stop.
bool SectionIdArgument(const char* argument, uint16_t* id) {
    long value;
    if (!tqdtool::ParseNumber(argument, 1, 65535, &value)) {
        Fail("%s: not a section id (1 to 65535)", argument);
        return false;
    }
    *id = uint16_t(value);
    return true;
}

// The file itself may be missing, but OutputPath wants its folder to exist.
int RunNew(char** args) {
    std::string path;
    if (!OutputPath(args[0], &path)) return 1;
    if (!CreateDataFile(path.c_str())) return Fail("%s: cannot create the file", args[0]);
    return 0;
}

int RunList(char** args) {
    std::string path;
    if (!InputPath(args[0], &path)) return 1;
    DataFileHeader header;
    if (!ReadDataFileHeader(path.c_str(), &header))
        return Fail("%s: cannot read a data-file header", args[0]);
    for (int slot = 0; slot < SECTION_DIRECTORY_SLOTS; ++slot) {
        SectionDirectoryEntry e;
        // memcpy makes no demand on the entry's alignment inside the header.
        std::memcpy(&e, &header.directory[slot], sizeof e);
        // Free slots are skipped but still counted, so the first column is the real directory
        // index and may have gaps.
        if (e.sectionId == SECTION_FREE_SLOT) continue;
        // The casts give each variadic argument the exact type its conversion expects, whatever
        // the field's width.
        std::printf("%d %u %lu %lu %lu %04u-%02u-%02u %02u:%02u:%02u.%02u\n", slot,
                    unsigned(e.sectionId), static_cast<unsigned long>(e.offset),
                    static_cast<unsigned long>(e.expandedSize),
                    static_cast<unsigned long>(e.storedSize), unsigned(e.year), unsigned(e.month),
                    unsigned(e.day), unsigned(e.hour), unsigned(e.minute), unsigned(e.second),
                    unsigned(e.hundredths));
    }
    return 0;
}

int RunInfo(char** args) {
    std::string path;
    if (!InputPath(args[0], &path)) return 1;
    DataFileInfo info;
    if (!ReadDataFileInfo(path.c_str(), &info))
        return Fail("%s: no data-file header with a section 1", args[0]);
    const DataFileDate& d = info.collectionDate;
    const DataFileTime& t = info.collectionTime;
    std::printf("version %d.%d\n", info.majorVersion, info.minorVersion);
    std::printf("collected %04u-%02u-%02u %02u:%02u:%02u.%02u\n", unsigned(d.year),
                unsigned(d.month), unsigned(d.day), unsigned(t.hour), unsigned(t.minute),
                unsigned(t.second), unsigned(t.hundredths));
    return 0;
}

// Both FILE and SOURCE must exist already, so a data file has to be made with the new command
// before its first store. The checks run left to right and stop at the first failure, which has
// already printed its message; hence the bare return 1.
int RunStore(char** args) {
    std::string path, source;
    uint16_t id;
    if (!InputPath(args[0], &path) || !SectionIdArgument(args[1], &id) ||
        !InputPath(args[2], &source))
        return 1;
    if (!StoreFileAsSection(path.c_str(), id, source.c_str()))
        return Fail("cannot store %s as section %u of %s", args[2], unsigned(id), args[0]);
    return 0;
}

// FILE must be readable, while OUT needs only an existing folder. The final message covers any
// failure of the extraction, whether on the reading or the writing side.
int RunExtract(char** args) {
    std::string path, output;
    uint16_t id;
    if (!InputPath(args[0], &path) || !SectionIdArgument(args[1], &id) ||
        !OutputPath(args[2], &output))
        return 1;
    if (!ExtractSectionToFile(path.c_str(), id, output.c_str()))
        return Fail("cannot extract section %u of %s into %s", unsigned(id), args[0], args[2]);
    return 0;
}

// Equal minimum and maximum counts are what let the handlers index args unchecked: RunStore reads
// up to args[2] and so needs 3. A handler that takes another argument needs its counts changed
// here too.
const tqdtool::CommandRegistration registrations[] = {
    tqdtool::CommandRegistration{
        {"new", "FILE", 1, 1, RunNew, "create an empty data file (header only, revision E)"}},
    tqdtool::CommandRegistration{
        {"list", "FILE", 1, 1, RunList,
         "one line per used slot: SLOT ID OFFSET EXPANDED STORED DATE TIME"}},
    tqdtool::CommandRegistration{
        {"info", "FILE", 1, 1, RunInfo, "the file's version and collection date"}},
    tqdtool::CommandRegistration{
        {"store", "FILE ID SOURCE", 3, 3, RunStore, "store a file as section ID"}},
    tqdtool::CommandRegistration{
        {"extract", "FILE ID OUT", 3, 3, RunExtract, "expand section ID into the file OUT"}},
};

} // namespace
