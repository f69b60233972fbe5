// Compiles a resource script into its model (script.h).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "preprocessor.h"
#include "script.h"

namespace rc {

struct CompileOptions {
    std::vector<std::string> includeDirs;
    std::vector<std::pair<std::string, std::string>> defines;
    FileReader reader; // empty: the disk
};

// False with the first error (file, line, message) when the script has anything the compiler
// does not understand.
bool CompileScript(const std::string& path, const CompileOptions& options, Script* script,
                   Diagnostic* error);

} // namespace rc
