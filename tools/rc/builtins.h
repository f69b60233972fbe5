// The Windows constants a resource script may use without including a header of them.
#pragma once

#include <cstdint>
#include <string>

namespace rc {

// Window, dialog and control styles, dialog ids and virtual keys, with their Win16 values.
bool BuiltinConstant(const std::string& name, uint32_t* value);

} // namespace rc
