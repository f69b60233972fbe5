// Pieces of the host shared between its files.
#pragma once

#include "tq/host.h"

#include <string>

namespace tq::host {

// Virtual key and the modifiers of a key name ("alt+f"); false for an unknown name.
struct KeyChord {
    UINT vk = 0;
    bool shift = false, ctrl = false, alt = false;
};
bool ParseKeyName(const std::string& name, KeyChord& chord);

// Text between the program (cp1252) and the host (UTF-8).
std::string Cp1252ToUtf8(const std::string& text);
std::string Utf8ToCp1252(const std::string& text);

// The headless script: runs its next step when the program is idle; true when it did something.
bool ScriptStep();
bool ScriptQuitsAtEnd();

HostDisplay* CreateHeadlessDisplay();
HostDisplay* CreateSdlDisplay(const Options& options, std::string& error); // nullptr on failure

} // namespace tq::host
