// The sample board file the first run installs in the advisor directory, so that a new user can
// analyse a board at once.
#pragma once

#include "analyses/board_record.h"

#include <vector>

// The boards of the sample file, in the order they are stored.
std::vector<BoardRecord> SampleBoards();

// Creates the board file at path (a DOS path) with every sample board; 1 when all were stored.
int WriteSampleBoardFile(const char* path);

// Adds the set-up step that writes SAMPLES.ADV into the advisor directory when it is missing.
void RegisterSampleBoardSetup();
