// The data collector. Command tail: NAME.TQD [/X:groups] /N:"description"
// It writes NAME.TQD in its start-up directory and refuses any other place.
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "collect.h"
#include "dos_files.h"
#include "sysdata/system_record.h"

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

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> words = dosprog::SplitTail(argc, argv);
    std::string target, description;
    unsigned excluded = 0;
    for (const auto& w : words) {
        std::string upper;
        for (char c : w)
            upper += static_cast<char>(toupper(static_cast<unsigned char>(c)));
        if (upper.rfind("/X:", 0) == 0)
            excluded |= ParseExclusions(w.substr(3));
        else if (upper.rfind("/N:", 0) == 0)
            description = w.substr(3);
        else if (target.empty())
            target = w;
    }
    printf("Collect System Data\n");
    if (target.empty() || !IsPlainDosName(target)) {
        printf("Invalid data file name: %s\n", target.c_str());
        return 2;
    }

    auto record = std::make_unique<SystemData>(); // the defaults; large, so not on the stack
    SystemData& sys = *record;
    strncpy(sys.record.UserInformationRecord.description, description.c_str(), 39);
    sys.record.UserInformationRecord.description[39] = 0;
    sys.record.UserInformationRecord.platform = 1; // collected from a DOS box under Windows

    printf("Examining the system board\n");
    CollectBoard(sys);
    if (!(excluded & kMemory)) CollectMemory(sys);
    if (!(excluded & kDisks)) CollectDisks(sys);
    if (!(excluded & kPorts)) CollectPorts(sys);
    if (!(excluded & kVideo)) CollectVideo(sys);
    if (!(excluded & kNetwork)) CollectNetwork(sys);
    if (!(excluded & kDevices)) CollectDevices(sys);
    if (!(excluded & kIrq)) CollectIrqs(sys);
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
        WriteIoMap(out);
    }
    if (!(excluded & kDrivers)) WriteDeviceDrivers(out);
    if (!(excluded & kBenchmark)) AddRecord(out, 35, r.BenchmarkRecord);
    if (!(excluded & kEnvironment)) WriteEnvironment(out);
    if (!(excluded & kStartupFiles)) WriteStartupFiles(out);

    bool ok = out.Write(target);
    printf(ok ? "%s written\n" : "%s could not be written\n", target.c_str());
    return ok ? 0 : 1;
}
