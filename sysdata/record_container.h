// What the loaders need of the data-file container, with the bounds they apply to outside input.
#pragma once

#include <cstdint>

// Where a present section lies. False when the section is absent, the header cannot be read,
// or (for a bounded look-up) the section claims more than maxSize bytes or its stored bytes lie
// outside the file.
bool FindBoundedSection(const char* path, int id, uint32_t maxSize, uint32_t* expandedSize);
// True when the file's container header can be read in full.
bool DataFileHeaderReadable(const char* path);
