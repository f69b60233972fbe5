// The sample systems the first run installs: each is built in code and written through the
// data-file store.
#pragma once

#include <vector>

#include "tq/kernel.h"

struct SampleFile {
    const char* fileName;    // e.g. "DESK486.TQD"
    tq::ClockTime collected; // the clock while it is written: its collection date
    bool (*write)(const char* dosPath);
};

// Every sample, in the order they are written.
const std::vector<SampleFile>& SampleFiles();

bool WriteDesk486(const char* path);
bool WriteAt386sx(const char* path);
bool WriteXt8088(const char* path);
bool WriteOs2Dev(const char* path);
