// Every analysis test reads the program's string table.
#include "tq/resources.h"

#include <gtest/gtest.h>

namespace {

class ProgramResources : public ::testing::Environment {
public:
    void SetUp() override { tq::UseProgramResources(); }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ProgramResources);

} // namespace
