// The sample requirement file the first run installs in the Software directory, so that a new
// user can check a package at once.
#pragma once

#include "analyses/software_record.h"

#include <vector>

// The packages of the sample file, in the order they are stored.
std::vector<SoftwareRecord> SampleSoftware();

// Creates the requirement file at path (a DOS path) with every sample package; 1 when all were
// stored.
int WriteSampleSoftwareFile(const char* path);

// Adds the set-up step that writes SAMPLES.SFW into the Software directory when it is missing.
void RegisterSampleSoftwareSetup();
