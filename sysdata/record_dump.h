// Every named field of a loaded system as text lines, one "Name.field=value" a line.
#pragma once

#include <string>

#include "sysdata/system_record.h"

// Records first (arrays as Name[i]), then each list after its "List.count=N" line, then the
// Windows-side blocks. Texts are quoted with non-printable bytes as \xNN; doubles use %.6g.
std::string DumpSystemData(const SystemData& sys);
