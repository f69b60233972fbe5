// Any text as a resource script (up to a NUL; after it, what every other file the script names
// holds: includes, bitmaps, icons), compiled from memory and, when it compiles, emitted as C++.
#include <string>
#include <string_view>

#include "compiler.h"
#include "emit_cpp.h"
#include "fuzz_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65536) return 0;
    std::string_view parts[2];
    fuzz::Split(std::string_view(reinterpret_cast<const char*>(data), size), parts);
    rc::CompileOptions options;
    options.includeDirs = {"inc"};
    options.reader = [&parts](const std::string& path, std::string* content) {
        *content = std::string(path == "t.rc" ? parts[0] : parts[1]);
        return true;
    };
    rc::Script script;
    rc::Diagnostic error;
    if (rc::CompileScript("t.rc", options, &script, &error))
        rc::EmitCpp(script, "FuzzResources", "t.rc");
    return 0;
}
