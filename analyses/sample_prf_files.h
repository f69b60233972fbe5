// The sample benchmark files the first run writes into the PRF directory.
#pragma once

// Writes every sample missing from the directory (a DOS path); the number that could not be
// written.
int WriteSampleBenchmarkFiles(const char* directory);

// Adds the set-up step that writes them into Directories / PRF; a user's file of the same name
// stays.
void RegisterSampleBenchmarkSetup();
