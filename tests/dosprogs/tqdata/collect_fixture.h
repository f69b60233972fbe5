// Running the collector as the program does, and reading back what it wrote.
#pragma once

#include <memory>
#include <string>

#include "sysdata/system_record.h"

// Runs the collector through its PIF with the parameters the program would patch in; its exit
// code, or a negative value when it could not be run or waited for.
int Collect(const std::string& parameters);

// The data file at a DOS path as the program loads it; null when it does not load.
std::unique_ptr<SystemData> LoadCollected(const std::string& dosPath);

// The basic Veldrin report of a data file, as the Veldrin Reports command writes it (CR removed).
std::string BasicReport(const std::string& dosPath);

// The first line after the line holding heading that holds more than blanks and rules, trimmed.
std::string LineAfter(const std::string& text, const std::string& heading, int skip = 0);
