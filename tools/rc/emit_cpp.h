// Writes a compiled script as C++ tables (the structures of tq/resources.h).
#pragma once

#include <string>

#include "script.h"

namespace rc {

// The C++ source of the script's tables and of `function`, a possibly namespace-qualified name
// ("tq::ProgramResources") returning `const tq::ResourceModule&`.
std::string EmitCpp(const Script& script, const std::string& function, const std::string& source);

// A C++ string literal with the given bytes.
std::string CppStringLiteral(const std::string& bytes);

} // namespace rc
