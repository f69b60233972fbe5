/*
 * Holds a fixed table, built on the first call, that pairs each sample's file name and clock time
 * with its writer.
 */
#include "sample_systems.h"

const std::vector<SampleFile>& SampleFiles() {
    static const std::vector<SampleFile> files = {
        {"DESK486.TQD", {1993, 8, 3, 2, 14, 5, 10, 0}, WriteDesk486},
        {"AT386SX.TQD", {1993, 11, 19, 5, 9, 31, 44, 0}, WriteAt386sx},
        {"XT8088.TQD", {1993, 6, 14, 1, 16, 48, 2, 0}, WriteXt8088},
        {"OS2DEV.TQD", {1993, 9, 27, 1, 11, 20, 35, 0}, WriteOs2Dev},
    };
    return files;
}
