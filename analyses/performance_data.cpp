/*
 * Turns benchmark records into the numbers the performance graph and report show. System 0 comes
 * from the program's current records and systems 1-10 from .prf files; each value set holds one
 * entry per system, with kNoValue where nothing was measured. InitComparisonFileList must fill the
 * file names before LoadComparisonSystems reads those files. Both go through EnterPrfDirectory,
 * which changes the current drive and directory of the whole program. Ranking, scaling and bar
 * placement are plain calculations on one value set at a time.
 */
#include "analyses/performance_data.h"

#include "analyses/benchmark_file.h"
#include "render/globals.h"
#include "render/voutput.h"
#include "resources/resource.h"
#include "sysdata/formatters.h"
#include "sysdata/name_tables.h"
#include "sysdata/system_record.h"

#include "crt/direct.h"
#include "crt/dos.h"
#include "tq/kernel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

constexpr size_t kKeyBlockSize = 32000;

// The buffer is made at full size for the API to write into, then cut back to the text's real
// length. The size includes the terminating null, so a longer entry is truncated to size - 1
// characters.
std::string Profile(const char* section, const char* key, size_t size) {
    std::string value(size, '\0');
    GetPrivateProfileString(section, key, "", value.data(), int(size), SettingsFileName);
    value.resize(std::strlen(value.c_str()));
    return value;
}

// In the current directory. A name longer than 8.3 is not matched by the search, which sees
// short names only; it counts when the file opens under it.
bool FileExists(const std::string& name) {
    // The stored list can hold empty pieces, for example between two adjacent commas, and these
    // must not take a slot.
    if (name.empty()) return false;
    crt::find_t found;
    if (crt::_dos_findfirst(name.c_str(), _A_ARCH, &found) == 0) return true;
    OFSTRUCT of;
    // OF_EXIST opens the file and closes it again, so no handle is left to release.
    return OpenFile(name.c_str(), &of, OF_EXIST) != HFILE_ERROR;
}

// Only the ends are trimmed; blanks inside a long file name stay. Text made of nothing but blanks
// becomes empty, which FileExists then rejects.
std::string Trimmed(std::string_view text) {
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return "";
    size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The cast keeps characters above 127 from reaching tolower as negative numbers, for which it
    // is undefined.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower((unsigned char)a[i]) != std::tolower((unsigned char)b[i])) return false;
    return true;
}

} // namespace

// The drive case relies on both enums listing throughput, average seek and track seek in the same
// order. Drive 1 with track seek gives 5 + (4 - 2) = 7, which is PERF_SET_DRIVE1_TRACK_SEEK.
int PerformanceValueSetOf(int category, int test) {
    switch (category) {
    case PERF_CATEGORY_SYSTEM:
        return test == PERF_TEST_CPU ? PERF_SET_CPU : test == PERF_TEST_NPU ? PERF_SET_NPU : -1;
    case PERF_CATEGORY_DRIVE0:
    case PERF_CATEGORY_DRIVE1:
        // Without this range check a video test on a drive would run on into the value sets that
        // follow.
        if (test < PERF_TEST_THROUGHPUT || test > PERF_TEST_TRACK_SEEK) return -1;
        return (category == PERF_CATEGORY_DRIVE0 ? PERF_SET_DRIVE0_THROUGHPUT
                                                 : PERF_SET_DRIVE1_THROUGHPUT) +
               (test - PERF_TEST_THROUGHPUT);
    case PERF_CATEGORY_VIDEO:
        return test == PERF_TEST_BIOS     ? PERF_SET_BIOS
               : test == PERF_TEST_DIRECT ? PERF_SET_DIRECT
                                          : -1;
    default:
        return -1;
    }
}

bool PerformanceHigherIsBetter(int test) {
    return test != PERF_TEST_AVERAGE_SEEK && test != PERF_TEST_TRACK_SEEK;
}

UINT PerformanceUnitTextId(int test) {
    // Indexed by PerformanceTest, so the order must match that enum.
    static const UINT ids[] = {IDS_PERF_CPU_UNITS,     IDS_PERF_NPU_UNITS,       IDS_PERF_KB_SEC,
                               IDS_PERF_AVG_SEEK_UNIT, IDS_PERF_TRACK_SEEK_UNIT, IDS_PERF_BIOS_UNIT,
                               IDS_PERF_DIRECT_UNIT};
    return test >= 0 && test < 7 ? ids[test] : IDS_PERF_CPU_UNITS;
}

// Values within 0.01 of each other do not beat one another, so near ties share a rank and the next
// rank is skipped: 50, 50.005 and 40 with higher better give 1, 1 and 3.
int16_t RankForScreen(const CDoubleArray& values, bool higherIsBetter,
                      int16_t (&ranks)[kPerformanceSystems]) {
    int16_t valid = 0;
    for (int i = 0; i < kPerformanceSystems; ++i)
        if (values.GetAt(i) > 0.0) ++valid;
    for (int i = 0; i < kPerformanceSystems; ++i) {
        double v = values.GetAt(i);
        // The negated test also catches a NaN, along with zero and kNoValue.
        if (!(v > 0.0)) {
            ranks[i] = -1;
            continue;
        }
        int16_t better = 0;
        for (int k = 0; k < kPerformanceSystems; ++k) {
            double x = values.GetAt(k);
            // The x > 0 test matters most when lower is better: kNoValue is -1 and would otherwise
            // beat each real seek time.
            if (x > 0.0 && std::fabs(x - v) > 0.01 && (higherIsBetter ? x > v : x < v)) ++better;
        }
        ranks[i] = int16_t(better + 1);
    }
    return valid;
}

// Counts the strictly greater values and derives both directions from that count. With lower
// better, 10, 10 and 20 give 3 - 1 = 2 for both tens and 3 for the twenty, where RankForScreen
// gives 1, 1 and 3.
void RankValuesForReport(const CDoubleArray& values, bool higherIsBetter,
                         int16_t (&ranks)[kPerformanceSystems]) {
    int valid = 0;
    for (int i = 0; i < kPerformanceSystems; ++i)
        if (values.GetAt(i) > 0.0) ++valid;
    for (int i = 0; i < kPerformanceSystems; ++i) {
        double x = values.GetAt(i);
        if (!(x > 0.0)) {
            ranks[i] = -1;
            continue;
        }
        int greater = 0;
        for (int k = 0; k < kPerformanceSystems; ++k)
            if (values.GetAt(k) > 0.0 && values.GetAt(k) > x) ++greater;
        int rank = valid - greater;
        // This reduces to greater + 1, so with higher better equal values share the smaller rank.
        if (higherIsBetter) rank = valid - rank + 1;
        ranks[i] = int16_t(rank);
    }
}

// A largest value of 200 gives 200 + 2 + 5 = 207. The added 5 keeps the scale positive when every
// entry is kNoValue: -1 - 0.01 + 5 = 3.99.
double PerformanceScaleTop(const CDoubleArray& values) {
    double top = values.GetAt(0);
    for (int i = 1; i < kPerformanceSystems; ++i)
        top = std::max(top, values.GetAt(i));
    return top + top / 100 + 5;
}

// On a scale from 0 to 207 the step is 41.4, so label 2 is 82.8 and prints as 83, padded to six
// characters.
std::string PerformanceTickLabel(double bottom, double top, int k) {
    double step = (top - bottom) / 5.0;
    char text[64];
    std::snprintf(text, sizeof text, "%6.0f", bottom + k * step);
    return text;
}

// Eleven columns of 30 make up the 330, and the rest is shared among ten gaps. A pane 510 wide
// gives 18, hence 48 from one bar to the next. Below 340 the gap is zero or negative.
int PerformanceBarSpacing(int paneWidth) {
    return (paneWidth - 330) / 10;
}

// In a pane 510 by 200, system 2 with value 50 of range 100 gets left 48 * 2 + 4 = 100, right 113,
// top 100 and bottom 202. The bottom lies 2 below the pane whatever the value, so the frame's
// lower edge is clipped and a zero value shows nothing.
RECT PerformanceBarRect(int system, double value, double range, int paneWidth, int paneHeight) {
    int w = PerformanceBarSpacing(paneWidth);
    double h = range > 0.0 ? value / range * paneHeight : 0.0;
    // A value above the scale or below zero (a hand-made file) stays inside the pane.
    if (!(h >= 0.0)) h = 0.0;
    if (h > paneHeight) h = paneHeight;
    RECT r;
    r.left = (w + 30) * system + 4;
    r.right = r.left + 13;
    r.top = paneHeight - int(h);
    r.bottom = int(h) + r.top + 2;
    return r;
}

PerformanceData::PerformanceData() {
    // Each set gets its eleven entries here, because SetValue replaces an existing entry and does
    // not append.
    for (CDoubleArray& set : sets) {
        set.SetCapacity(kPerformanceSystems);
        for (int i = 0; i < kPerformanceSystems; ++i)
            set.Add(kNoValue);
    }
}

// Only measured parts are written and nothing is reset first, so data should be freshly
// constructed. The description too depends on benchmarkValid and stays as it was without it.
void FillCurrentSystemValues(PerformanceData& data) {
    const sysrec::BenchmarkRecord& bm = BenchmarkRecord;
    data.platform = UserInformationRecord.platform;
    if (bm.benchmarkValid) {
        // strnlen stops at the field's end when the text fills it without a terminating null.
        std::string description(
            UserInformationRecord.description,
            strnlen(UserInformationRecord.description, sizeof UserInformationRecord.description));
        // A system without a description is named after its machine model, or after its processor
        // type and clock when there is no maker code.
        if (description.empty()) {
            char text[FormatBufferSize] = "";
            if (MachineSummaryRecord.makerCode != 0)
                FormatMachineModel(text);
            else
                MachineClassText(SystemBoardRecord.cpuType, SystemBoardRecord.cpuMhz, text);
            description = text;
        }
        data.descriptions[0] = description;
        data.SetValue(PERF_SET_CPU, 0, bm.cpuUnits);
        data.SetValue(PERF_SET_NPU, 0, bm.npuUnits);
    }
    if (bm.video[0].measured) {
        data.SetValue(PERF_SET_BIOS, 0, bm.video[0].biosSpeed);
        data.SetValue(PERF_SET_DIRECT, 0, bm.video[0].directSpeed);
    }
    for (int d = 0; d < 2; ++d) {
        if (!bm.drives[d].measured) continue;
        // The three sets of a drive are consecutive, so first + 1 is average seek and first + 2 is
        // track seek.
        int first = d == 0 ? PERF_SET_DRIVE0_THROUGHPUT : PERF_SET_DRIVE1_THROUGHPUT;
        data.SetValue(first, 0, bm.drives[d].throughput);
        data.SetValue(first + 1, 0, bm.drives[d].averageSeek);
        data.SetValue(first + 2, 0, bm.drives[d].trackSeek);
    }
}

bool EnterPrfDirectory(std::string* directory, bool create) {
    *directory = Profile("Directories", "PRF", 256);
    if (directory->empty()) return false;
    const std::string& dir = *directory;
    // Drives count from 1 for A, so D:\PRF gives 4. A path without a letter is taken to be on
    // drive 3, which is C.
    int drive = dir.size() >= 2 && dir[1] == ':' && std::isalpha((unsigned char)dir[0])
                    ? std::toupper((unsigned char)dir[0]) - 'A' + 1
                    : 3;
    if (crt::_chdrive(drive) != 0) return false;
    if (crt::_chdir(dir.c_str()) == 0) return true;
    // Only the last level can be made; with its parent missing the result is false.
    return create && crt::_mkdir(dir.c_str()) == 0 && crt::_chdir(dir.c_str()) == 0;
}

// A key with text in it decides alone: if none of its files exist, the result is PERF_OK with no
// slot filled, and the directory is not searched. Missing files are skipped and later ones move
// up, so A.PRF,GONE.PRF,B.PRF fills slots 1 and 2.
PerformanceStatus InitComparisonFileList(PerformanceData& data) {
    std::string directory;
    if (!EnterPrfDirectory(&directory)) return PERF_NO_PRF_DIRECTORY;
    std::string key = Profile("settings", "prf", kKeyBlockSize);
    int slot = 1;
    if (!key.empty()) {
        size_t at = 0;
        // The slot number counts files found, not pieces read, so empty pieces cost nothing. After
        // the last piece, at becomes key.size() + 1 and ends the loop.
        while (slot <= kComparisonSlots && at <= key.size()) {
            size_t comma = key.find(',', at);
            if (comma == std::string::npos) comma = key.size();
            std::string name = Trimmed(std::string_view(key).substr(at, comma - at));
            if (FileExists(name)) data.fileNames[slot++] = name;
            at = comma + 1;
        }
        return PERF_OK;
    }
    crt::find_t found;
    std::string names;
    for (unsigned rc = crt::_dos_findfirst("*.prf", _A_ARCH, &found);
         rc == 0 && slot <= kComparisonSlots; rc = crt::_dos_findnext(&found)) {
        std::string name(found.name, strnlen(found.name, sizeof found.name));
        data.fileNames[slot++] = name;
        if (!names.empty()) names += ',';
        names += name;
    }
    // Returning before the write leaves the key alone, so the next call searches the directory
    // again.
    if (slot == 1) return PERF_NO_FILES;
    WritePrivateProfileString("settings", "prf", names.c_str(), SettingsFileName);
    return PERF_OK;
}

PerformanceStatus LoadComparisonSystems(PerformanceData& data) {
    std::string directory;
    if (!EnterPrfDirectory(&directory)) return PERF_NO_PRF_DIRECTORY;
    for (int i = 1; i <= kComparisonSlots; ++i) {
        // Cleared before the empty-name test, so a slot that is no longer selected loses its old
        // values.
        for (CDoubleArray& set : data.sets)
            set.SetAt(i, kNoValue);
        data.descriptions[i].clear();
        if (data.fileNames[i].empty()) continue;
        std::string path = directory + "\\" + data.fileNames[i];
        char description[128] = "";
        if (ReadPrfDescription(path.c_str(), description, sizeof description) == 0)
            data.descriptions[i] = description;
        PrfRecord record;
        // A file whose description was read but whose record was not keeps the description and
        // shows no values.
        if (ReadPrfFile(path.c_str(), &record) != 0) continue;
        const sysrec::BenchmarkRecord& bm = record.benchmark;
        if (bm.benchmarkValid) {
            data.SetValue(PERF_SET_CPU, i, bm.cpuUnits);
            data.SetValue(PERF_SET_NPU, i, bm.npuUnits);
        }
        for (int d = 0; d < 2; ++d) {
            if (!bm.drives[d].measured) continue;
            int first = d == 0 ? PERF_SET_DRIVE0_THROUGHPUT : PERF_SET_DRIVE1_THROUGHPUT;
            data.SetValue(first, i, bm.drives[d].throughput);
            data.SetValue(first + 1, i, bm.drives[d].averageSeek);
            data.SetValue(first + 2, i, bm.drives[d].trackSeek);
        }
        if (bm.video[0].measured) {
            data.SetValue(PERF_SET_BIOS, i, bm.video[0].biosSpeed);
            data.SetValue(PERF_SET_DIRECT, i, bm.video[0].directSpeed);
        }
    }
    return PERF_OK;
}

// The text has ten commas however many slots are used. Gaps between slots are kept here but closed
// up when InitComparisonFileList reads the key back.
std::string ComparisonKeyText(const std::string (&fileNames)[kPerformanceSystems]) {
    std::string key = fileNames[0];
    for (int i = 1; i <= kComparisonSlots; ++i)
        key += "," + fileNames[i];
    return key;
}

// Only the leading characters count and no colon is needed, so "Windows desk" and "DOS: desk" both
// match. A null text counts as empty.
bool HasPlatformPrefix(const char* text) {
    std::string_view t = text ? text : "";
    for (std::string_view keyword : {"dos", "os/2", "win"})
        if (t.size() >= keyword.size() && EqualsIgnoringCase(t.substr(0, keyword.size()), keyword))
            return true;
    return false;
}

// Typing "Desk" on platform 1 gives "WIN: Desk", while "win desk" is kept as typed. A platform
// code not listed adds nothing.
std::string SaveDescription(const char* typed, int16_t platform) {
    std::string text = typed ? typed : "";
    if (HasPlatformPrefix(text.c_str())) return text;
    switch (platform) {
    case 1:
    case 4:
        return "WIN: " + text;
    case 3:
        return "OS/2: " + text;
    case 0:
        return "DOS: " + text;
    default:
        return text;
    }
}
