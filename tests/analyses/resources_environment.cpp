// Every analysis test reads the program's string table.
#include "program_resources_environment.h"

namespace {

const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new ProgramResourcesEnvironment);

} // namespace
