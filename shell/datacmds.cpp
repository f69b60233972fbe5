/*
 * Answers whether a data file holds its copy of a system file, by looking up the section's id in
 * the file.
 */
#include "datacmds.h"

#include "sysdata/datafile.h"
#include "sysdata/load_data.h"

const char DataFileFilter[] = "Config Files (*.tqd) | *.tqd | All Files (*.*) | *.* ||";

namespace {
int HasSection(const char* path, uint16_t id) {
    // FindSection needs an entry to fill, but its return value alone decides.
    SectionDirectoryEntry entry;
    return FindSection(path, id, &entry) != -1 ? 1 : 0;
}
} // namespace

int HasWinIniSection(const char* path) {
    return HasSection(path, SECTION_WIN_INI);
}
int HasSystemIniSection(const char* path) {
    return HasSection(path, SECTION_SYSTEM_INI);
}
int HasAutoexecSection(const char* path) {
    return HasSection(path, SECTION_AUTOEXEC_BAT);
}
int HasConfigSysSection(const char* path) {
    return HasSection(path, SECTION_CONFIG_SYS);
}
