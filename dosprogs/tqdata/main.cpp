// The data collector. Command tail: NAME.TQD [/X:groups] /N:"description"
// It writes NAME.TQD in its start-up directory, on the machine's drives, and refuses any other
// place.
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "collect.h"
#include "dos_files.h"
#include "sysdata/system_record.h"
#include "tq/kernel.h"

extern char** environ;

using namespace tqdata;

namespace {

// An 8.3 DOS file name without a drive or directory.
bool IsPlainDosName(const std::string& name) {
    size_t dot = name.find('.');
    std::string base = name.substr(0, dot);
    std::string ext = dot == std::string::npos ? "" : name.substr(dot + 1);
    if (base.empty() || base.size() > 8 || ext.size() > 3 || ext.find('.') != std::string::npos)
        return false;
    for (char c : name) {
        unsigned char u = static_cast<unsigned char>(c);
        if (c == '.') continue;
        if (!(isalnum(u) || strchr("_-$~!#%&@^{}'()", c))) return false;
    }
    return true;
}

template <class Record> void AddRecord(TqdWriter& out, int id, const Record& record) {
    out.Add(id, &record, sizeof record);
}

void PrintUsage() {
    printf("Usage: TQDATA NAME.TQD [/X:groups] /N:\"description\"\n"
           "  NAME.TQD   the data file to write in the current directory (an 8.3 name)\n"
           "  /X:groups  groups to leave out, separated by commas, blanks or +:\n"
           "             MEM DSK PRT VID NET DEV IRQ DRV ENV CFG BEN\n"
           "  /N:text    the description; the rest of the command line, quoted or not\n");
}

// The command tail as DOS has it: everything after /N: is the description.
struct CommandLine {
    std::vector<std::string> words; // before /N:, quotes removed
    std::string description;
};

CommandLine ParseTail(const std::string& tail) {
    CommandLine line;
    std::string word;
    bool quoted = false, any = false;
    for (size_t i = 0; i <= tail.size(); ++i) {
        char c = i < tail.size() ? tail[i] : ' ';
        if (!quoted && !any && i + 3 <= tail.size() && tail[i] == '/' &&
            toupper(static_cast<unsigned char>(tail[i + 1])) == 'N' && tail[i + 2] == ':') {
            std::string rest = tail.substr(i + 3);
            size_t b = rest.find_first_not_of(" \t"), e = rest.find_last_not_of(" \t");
            rest = b == std::string::npos ? "" : rest.substr(b, e - b + 1);
            if (!rest.empty() && rest.front() == '"') rest.erase(0, 1);
            if (!rest.empty() && rest.back() == '"') rest.pop_back();
            line.description = rest;
            return line;
        }
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (any) line.words.push_back(word);
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    return line;
}

} // namespace

int main(int argc, char** argv) {
    std::string tail;
    for (int a = 1; a < argc; ++a)
        tail += (a > 1 ? " " : "") + std::string(argv[a]);
    CommandLine line = ParseTail(tail);
    std::string target, description = line.description;
    unsigned excluded = 0;
    for (const auto& w : line.words) {
        std::string upper;
        for (char c : w)
            upper += static_cast<char>(toupper(static_cast<unsigned char>(c)));
        if (upper.rfind("/X:", 0) == 0)
            excluded |= ParseExclusions(w.substr(3));
        else if (target.empty())
            target = w;
    }
    printf("Collect System Data\n");
    if (line.words.empty() && description.empty()) {
        PrintUsage();
        return 2;
    }
    if (target.empty() || !IsPlainDosName(target)) {
        printf("Invalid data file name: %s\n", target.c_str());
        PrintUsage();
        return 2;
    }
    // The file is for the program, which reads it through its virtual drives.
    char cwd[4096];
    std::string dosDirectory;
    if (!tq::DriveExists(tq::BootDrive()) || !getcwd(cwd, sizeof cwd) ||
        !tq::DosPathOf(cwd, &dosDirectory)) {
        printf("TQDATA writes its file on the drives of the program's machine (%s), and the\n"
               "current directory is on none of them; run it from the program's collection "
               "command\nor from a directory of its drives.\n",
               tq::HomeDirectory().c_str());
        return 3;
    }
    const char* root = getenv("TQDATA_ROOT"); // a fake /proc and /sys for the tests
    HostTree host(root ? root : "");

    auto record = std::make_unique<SystemData>(); // the defaults; large, so not on the stack
    SystemData& sys = *record;
    strncpy(sys.record.UserInformationRecord.description, description.c_str(), 39);
    sys.record.UserInformationRecord.description[39] = 0;
    sys.record.UserInformationRecord.platform = 1; // collected from a DOS box under Windows

    printf("Examining the system board\n");
    CollectBoard(host, sys);
    if (!(excluded & kMemory)) CollectMemory(host, sys);
    if (!(excluded & kDisks)) CollectDisks(host, sys);
    if (!(excluded & kPorts)) CollectPorts(host, sys);
    if (!(excluded & kVideo)) CollectVideo(host, sys);
    if (!(excluded & kNetwork)) CollectNetwork(host, sys);
    if (!(excluded & kDevices)) CollectDevices(host, sys);
    if (!(excluded & kIrq)) CollectIrqs(host, sys);
    if (!(excluded & kBenchmark)) {
        printf("Measuring performance\n");
        CollectBenchmark(sys, ".");
    }

    TqdWriter out;
    const SystemRecord& r = sys.record;
    AddRecord(out, 1, r.UserInformationRecord);
    AddRecord(out, 3, r.MachineSummaryRecord);
    AddRecord(out, 7, r.SystemBoardRecord);
    AddRecord(out, 48, r.DosMiscRecord);
    AddRecord(out, 49, r.Os2MiscRecord);
    if (!(excluded & kMemory)) {
        AddRecord(out, 4, r.BaseMemoryRecord);
        AddRecord(out, 5, r.ExpandedMemoryRecord);
        AddRecord(out, 6, r.ExtendedMemoryRecord);
    }
    if (!(excluded & kDisks)) {
        AddRecord(out, 8, r.HardDiskRecord[0]);
        AddRecord(out, 9, r.HardDiskRecord[1]);
        AddRecord(out, 10, r.FloppyDriveRecord[0]);
        AddRecord(out, 11, r.FloppyDriveRecord[1]);
        WriteLogicalDrives(out);
    }
    if (!(excluded & kPorts)) {
        for (int i = 0; i < 4; ++i)
            AddRecord(out, 12 + i, r.ComPortRecord[i]);
        for (int i = 0; i < 3; ++i)
            AddRecord(out, 16 + i, r.LptPortRecord[i]);
    }
    if (!(excluded & kVideo)) {
        AddRecord(out, 19, r.VideoAdapterRecord[0]);
        AddRecord(out, 20, r.VideoAdapterRecord[1]);
    }
    if (!(excluded & kNetwork)) AddRecord(out, 21, r.NetworkInfoRecord);
    if (!(excluded & kDevices)) {
        AddRecord(out, 22, r.CdRomRecord);
        AddRecord(out, 23, r.SoundCardRecord);
        AddRecord(out, 24, r.MouseRecord);
        AddRecord(out, 25, r.KeyboardRecord);
    }
    if (!(excluded & kIrq)) {
        AddRecord(out, 30, r.IrqUsageRecord);
        WriteIoMap(host, out);
    }
    if (!(excluded & kDrivers)) WriteDeviceDrivers(host, out);
    if (!(excluded & kBenchmark)) AddRecord(out, 35, r.BenchmarkRecord);
    if (!(excluded & kEnvironment)) WriteEnvironment(environ, out);
    if (!(excluded & kStartupFiles)) WriteStartupFiles(out);

    bool ok = out.Write(target);
    printf(ok ? "%s written\n" : "%s could not be written\n", target.c_str());
    return ok ? 0 : 1;
}
