#include "analyses/current_system_swap.h"

#include <cstring>
#include <utility>

namespace {

void SwapSystems(SystemData& a, SystemData& b) {
    if (&a == &b) return;
    static SystemRecord held; // the records are large; one swap is in use at a time
    std::memcpy(&held, &a.record, sizeof held);
    std::memcpy(&a.record, &b.record, sizeof held);
    std::memcpy(&b.record, &held, sizeof held);
    std::swap(a.lists, b.lists);
    std::swap(a.windows, b.windows);
}

} // namespace

ScopedCurrentSystem::ScopedCurrentSystem(SystemData& system) : system_(&system) {
    SwapSystems(CurrentSystem, *system_);
}

ScopedCurrentSystem::~ScopedCurrentSystem() {
    SwapSystems(CurrentSystem, *system_);
}
