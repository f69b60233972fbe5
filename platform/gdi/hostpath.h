// Where the GDI's files (metafiles, spooled print jobs) live on the host.
#pragma once

#include <string>

namespace tq::gdi {

// TQ_HOME, as the kernel lays it out.
std::string HomeDirectory();
// A DOS path (C:\DIR\FILE.WMF) on the virtual drives, matched case-insensitively component by
// component; a path that begins with '/' is taken as a host path (tests, the host's own files).
std::string HostPathOf(const std::string& path);

} // namespace tq::gdi
