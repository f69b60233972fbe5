// The eleven sections of Config Differences: two snapshots compared item by item and printed
// through the item operations, each section adding its items to the item counter.
#pragma once

#include "analyses/config_snapshot.h"
#include "analyses/diff_general.h"
#include "render/voutput.h"

#include <cstdint>

struct ConfigComparison {
    const ConfigSnapshot& loaded;
    const ConfigSnapshot& compared;
    const char* loadedFileName;
    const char* comparedFileName;
    DiffCounts& counts;
};

void CompareGeneralSection(CTextOutput& out, const ConfigComparison& c, int16_t expanded);
void CompareMainSystemSection(CTextOutput& out, const ConfigComparison& c, int16_t expanded);
void CompareMemorySection(CTextOutput& out, const ConfigComparison& c, int16_t expanded);
void CompareVideoSections(CTextOutput& out, const ConfigComparison& c, int16_t expanded);
void CompareHardDriveSections(CTextOutput& out, const ConfigComparison& c, int16_t expanded);
void CompareFloppySections(CTextOutput& out, const ConfigComparison& c, int16_t expanded);
void CompareSerialPortSection(CTextOutput& out, const ConfigComparison& c, int16_t expanded);
void CompareParallelPortSection(CTextOutput& out, const ConfigComparison& c, int16_t expanded);
void CompareOtherDevicesSection(CTextOutput& out, const ConfigComparison& c, int16_t expanded);
void CompareIrqSection(CTextOutput& out, const ConfigComparison& c, int16_t expanded);
void ComparePerformanceSection(CTextOutput& out, const ConfigComparison& c, int16_t expanded);

// The eleven sections in order.
void CompareConfigurations(CTextOutput& out, const ConfigComparison& c, int16_t expanded);

// How much better the better of two benchmark values is, as a fraction: 0 when equal,
// kNoRatio when only one is measured (or a value is not a number).
constexpr double kNoRatio = 1000000.0;
double PerformanceDifference(double loaded, double compared);
// d x 100 truncated toward zero, held within 0 and the largest 32-bit number.
int32_t PerformancePercent(double difference);

// One performance item under a group head written from a plain string (System Performance)...
void ComparePerformanceValue(CTextOutput& out, double loaded, double compared, int16_t& sectionHead,
                             int16_t& groupHead, UINT head, UINT group, UINT label,
                             int16_t expanded, int16_t& differences, bool higherIsBetter);
// ...or from a format with a number (Hard Drive %d, Video).
void ComparePerformanceGroupValue(CTextOutput& out, double loaded, double compared,
                                  int16_t& sectionHead, int16_t& groupHead, UINT head, UINT group,
                                  UINT label, int16_t number, int16_t expanded,
                                  int16_t& differences, bool higherIsBetter);
