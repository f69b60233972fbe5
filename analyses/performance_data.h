// Rate Performance without its window: the tests and their value sets, the current system's and
// the comparison systems' values, both rankings, the graph's scale, bars and ticks, the list of
// comparison files in the settings file, and the report.
#pragma once

#include "analyses/double_array.h"

#include <cstdint>
#include <string>

#include <windows.h>

class CTextOutput;

constexpr int kPerformanceSystems = 11; // 0 the loaded system, 1-10 the comparison systems
constexpr int kComparisonSlots = 10;
constexpr double kNoValue = -1.0;

enum PerformanceCategory : int16_t {
    PERF_CATEGORY_SYSTEM = 0,
    PERF_CATEGORY_DRIVE0 = 1,
    PERF_CATEGORY_DRIVE1 = 2,
    PERF_CATEGORY_VIDEO = 3,
};

enum PerformanceTest : int16_t {
    PERF_TEST_CPU = 0,
    PERF_TEST_NPU = 1,
    PERF_TEST_THROUGHPUT = 2,
    PERF_TEST_AVERAGE_SEEK = 3,
    PERF_TEST_TRACK_SEEK = 4,
    PERF_TEST_BIOS = 5,
    PERF_TEST_DIRECT = 6,
};

// The value sets, in the order the window keeps them.
enum PerformanceValueSet : int16_t {
    PERF_SET_CPU,
    PERF_SET_NPU,
    PERF_SET_DRIVE0_THROUGHPUT,
    PERF_SET_DRIVE0_AVERAGE_SEEK,
    PERF_SET_DRIVE0_TRACK_SEEK,
    PERF_SET_DRIVE1_THROUGHPUT,
    PERF_SET_DRIVE1_AVERAGE_SEEK,
    PERF_SET_DRIVE1_TRACK_SEEK,
    PERF_SET_BIOS,
    PERF_SET_DIRECT,
    PERF_SET_COUNT
};

// The value set that (category, test) shows; -1 for a pair that does not belong together.
int PerformanceValueSetOf(int category, int test);
bool PerformanceHigherIsBetter(int test);
UINT PerformanceUnitTextId(int test);

// The screen ranking: 1 + the valid values better than v by more than 0.01; -1 for a value not
// above 0. Returns the number of values above 0.
int16_t RankForScreen(const CDoubleArray& values, bool higherIsBetter,
                      int16_t (&ranks)[kPerformanceSystems]);
// The report ranking: exact comparisons; for lower is better, equal values take the larger rank.
void RankValuesForReport(const CDoubleArray& values, bool higherIsBetter,
                         int16_t (&ranks)[kPerformanceSystems]);

// The top of the graph's scale (its bottom is 0): the largest value, plus a hundredth and 5.
double PerformanceScaleTop(const CDoubleArray& values);
// Axis label k (0-5) of a scale, as "%6.0f".
std::string PerformanceTickLabel(double bottom, double top, int k);

// A bar of the graph pane (client width and height), standing on the bottom edge. A value or
// range that would leave the pane is kept to its height.
RECT PerformanceBarRect(int system, double value, double range, int paneWidth, int paneHeight);
// The bar spacing W; bar and numbered button k stand at (W + 30) * k.
int PerformanceBarSpacing(int paneWidth);

// The systems and their values. Entry 0 is the loaded system; file names of 1-10 are empty when
// the slot is not selected.
struct PerformanceData {
    std::string descriptions[kPerformanceSystems];
    std::string fileNames[kPerformanceSystems];
    CDoubleArray sets[PERF_SET_COUNT];
    int16_t platform = 0; // the loaded system's platform code

    PerformanceData(); // every value "no value", every text empty
    double Value(int set, int system) const { return sets[set].GetAt(system); }
    void SetValue(int set, int system, double value) { sets[set].SetAt(system, value); }
};

// Entry 0 from the current system.
void FillCurrentSystemValues(PerformanceData& data);

enum PerformanceStatus {
    PERF_OK = 0,
    PERF_NO_PRF_DIRECTORY, // Directories / PRF empty or not enterable: the caller says
                           // IDS_PERF_COULD_NOT_FIND_PRF_DIRECTORY
    PERF_NO_FILES,         // nothing listed and no .prf file: no message
};

// The PRF directory made the current drive and directory; false when it is empty or cannot be
// entered. With create, a missing directory is made first.
bool EnterPrfDirectory(std::string* directory, bool create = false);

// File names 1-10 from settings / prf, or, with the key empty, the first ten .prf files of the
// directory, which are then written into the key.
PerformanceStatus InitComparisonFileList(PerformanceData& data);
// Descriptions and values of systems 1-10 from their files.
PerformanceStatus LoadComparisonSystems(PerformanceData& data);
// The key text the selection dialog stores: slot 0's empty name and ten ",name" pieces.
std::string ComparisonKeyText(const std::string (&fileNames)[kPerformanceSystems]);

// A description typed for Save keeps its platform keyword ("dos", "os/2", "win", any case);
// otherwise the loaded system's platform is put in front.
bool HasPlatformPrefix(const char* text);
std::string SaveDescription(const char* typed, int16_t platform);

// The report "Rank Performance Report" on out.
void WritePerformanceReport(const PerformanceData& data, CTextOutput& out);
// Writes directory\perform.rpt; 0, else the message's string id
// (IDS_VELDRIN_COULD_NOT_FIND_REPORTS_DIRECTORY or IDS_VELDRIN_REPORT_COULD_NOT_BE_CREATED).
UINT WritePerformanceReportFile(const PerformanceData& data);
