/*
 * Forwards path lookups to the kernel's functions, except that absolute host paths pass through
 * unchanged.
 */
#include "gdi/hostpath.h"

#include "tq/kernel.h"

namespace tq::gdi {

std::string HomeDirectory() {
    return tq::HomeDirectory();
}

std::string HostPathOf(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    return tq::HostPathOf(path);
}

} // namespace tq::gdi
