// The record readers (formatters, name look-ups) read the program's current system. To read a
// second system with them, it is swapped in for the length of one scope: nothing is freed or
// reloaded, and the current system is back when the scope ends. No message may be pumped inside
// the scope, so no window ever paints the swapped-in system.
#pragma once

#include "sysdata/system_record.h"

class ScopedCurrentSystem {
public:
    explicit ScopedCurrentSystem(SystemData& system);
    ~ScopedCurrentSystem();
    ScopedCurrentSystem(const ScopedCurrentSystem&) = delete;
    ScopedCurrentSystem& operator=(const ScopedCurrentSystem&) = delete;

private:
    SystemData* system_;
};
