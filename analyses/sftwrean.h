// The Software Shopper checks: one package's requirements tested against the loaded system, as
// a block of lines per requirement group with a verdict and, where something is missing, what
// the system has and what the package needs; and the report that adds a summary of the package.
// The same lines go to the analysis window's page and into the report file.
#pragma once

#include "analyses/software_record.h"

#include <cstdint>

#include <windows.h>

class CTextOutput;

// The result of a run, from its flags: upgrade before optional before check.
enum : int16_t {
    SHOPPER_RESULT_OK = 0,
    SHOPPER_RESULT_CHECK = 1,            // nothing to upgrade, but something to confirm
    SHOPPER_RESULT_UPGRADE_OPTIONAL = 3, // an optional item (the coprocessor)
    SHOPPER_RESULT_UPGRADE = 4,          // a requirement is not met
};

// The result's string id ("OK" for a code that is none of the four).
UINT ShopperResultTextId(int16_t result);
// The result's colour in the window: red, blue, or normal for OK.
COLORREF ShopperResultColor(int16_t result, COLORREF normal);

// Writes the check lines of record against the current system and stores the run's result in
// *result. On a file output the lines are preceded by "Analysis:" and the text of the result the
// caller passes in (the window's own run).
void RunShopperChecks(const SoftwareRecord& record, CTextOutput& out, int16_t* result);

// The report's first part: header, title, the package's requirements and its vendor.
void WriteShopperRequirements(const SoftwareRecord& record, CTextOutput& out);

// Writes the whole report (requirements, then the checks headed by result) into the file at
// path, beside an old one that it replaces only once every byte was written. 0 when written,
// else the errno of the failure.
int WriteShopperReportFile(const char* path, const SoftwareRecord& record, int16_t result);
