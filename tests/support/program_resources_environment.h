// A test program whose every test reads the program's string table registers this environment
// once, in one of its files.
#pragma once

#include "tq/resources.h"

#include <gtest/gtest.h>

class ProgramResourcesEnvironment : public ::testing::Environment {
public:
    void SetUp() override { tq::UseProgramResources(); }
};
