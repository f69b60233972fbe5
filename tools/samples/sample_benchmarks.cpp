/*
 * Keeps a fixed table of ten benchmark machines and expands a chosen row into a full SystemRecord.
 * SampleBenchmarks hands out the rows by const reference to one static vector, and
 * SampleBenchmarkSystem turns a row into a record that is zero outside the fields it sets. The two
 * share no changing state, so rows can be expanded in whatever order the caller likes.
 */
#include "sample_benchmarks.h"

#include <cstring>

const std::vector<SampleBenchmark>& SampleBenchmarks() {
    // clang-format off
    static const std::vector<SampleBenchmark> samples = {
        {"PCXT.PRF", "DOS: PC XT 8088, 4.77 MHz, CGA", 1, 4.77, 0, 5, 10404, "C",
         1.0, 0.0, 85.0, 85.0, 21.0, 1150.0, 3900.0},
        {"TURBOXT.PRF", "DOS: Turbo XT 8088, 10 MHz, 8087", 1, 10.0, 1, 2, 20808, "C",
         2.1, 0.9, 122.0, 65.0, 17.0, 1900.0, 7400.0},
        {"AT286.PRF", "DOS: AT 80286, 8 MHz, EGA", 9, 8.0, 2, 6, 30600, "C",
         4.4, 1.6, 180.0, 40.0, 12.0, 2600.0, 9800.0},
        {"AT286_12.PRF", "DOS: 80286, 12 MHz, VGA", 9, 12.0, 2, 8, 40800, "C",
         6.8, 2.3, 262.0, 28.0, 9.0, 3500.0, 14200.0},
        {"386SX16.PRF", "DOS: 80386SX, 16 MHz, 387SX", 10, 16.0, 5, 8, 42567, "C",
         11.0, 3.9, 330.0, 25.0, 7.5, 5900.0, 18200.0},
        {"386DX25.PRF", "WIN: 80386DX, 25 MHz, 80387", 12, 25.0, 6, 8, 81600, "CD",
         18.9, 7.4, 520.0, 19.0, 5.8, 7400.0, 24500.0},
        {"386DX33.PRF", "WIN: 80386DX, 33 MHz, 64K cache", 12, 33.0, 6, 9, 122400, "CD",
         25.6, 9.8, 690.0, 17.0, 4.9, 9100.0, 29800.0},
        {"486SX25.PRF", "WIN: 80486SX, 25 MHz, SVGA", 17, 25.0, 0, 9, 170000, "C",
         26.3, 0.0, 910.0, 15.5, 4.2, 9700.0, 33200.0},
        {"486DX33.PRF", "WIN: 80486DX, 33 MHz, ISA", 19, 33.0, 8, 9, 212000, "CD",
         40.5, 17.9, 1050.0, 14.1, 3.6, 12800.0, 40600.0},
        {"486DX266.PRF", "WIN: 80486DX2, 66 MHz, VL-Bus", 18, 66.0, 8, 10, 340000, "CD",
         79.8, 35.4, 1730.0, 11.2, 2.5, 18400.0, 71500.0},
    };
    // clang-format on
    return samples;
}

SystemRecord SampleBenchmarkSystem(const SampleBenchmark& s) {
    SystemRecord r;
    // Must come before the assignments: it clears what no row supplies and provides the closing
    // zero of dosNames, whose last byte strncpy below never writes.
    std::memset(&r, 0, sizeof r);
    r.SystemBoardRecord.cpuType = s.cpuType;
    r.SystemBoardRecord.cpuMhz = s.cpuMhz;
    r.SystemBoardRecord.npuType = s.npuType;
    r.VideoAdapterRecord[0].adapterType = s.adapterType;
    sysrec::HardDiskRecord& disk = r.HardDiskRecord[0];
    disk.interfaceType = 1;
    disk.sizeK[0] = s.diskK;
    std::strncpy(disk.dosNames, s.driveLetters, sizeof disk.dosNames - 1);
    sysrec::BenchmarkRecord& bm = r.BenchmarkRecord;
    bm.benchmarkValid = 1;
    bm.cpuUnits = s.cpuUnits;
    bm.npuUnits = s.npuUnits;
    // Direct video precedes BIOS video here, the reverse of the row's field order: the first row
    // gives {1, 3900.0, 1150.0}.
    bm.video[0] = {1, s.videoDirect, s.videoBios};
    bm.drives[0] = {1, s.throughput, s.averageSeek, s.trackSeek};
    return r;
}
