// Pages of the loaded system made into temporary "MF" metafiles for the information windows.
#pragma once

#include <cstdint>

// The size of the buffer a page file's path is made in.
constexpr int PAGE_PATH_SIZE = 128;

// Makes a new "MF" file in the TEMP directory and renders page kind into it; *extent carries the
// device index in on entry for the device-capabilities page and the page's size out. When the
// page cannot be made, the file is deleted again, path is empty and the extent is 0, so the pane
// shows nothing and nothing is left on the disk.
void MakePageFile(int kind, char (&path)[PAGE_PATH_SIZE], uint32_t* extent);

// Deletes a page file; an empty path or a file already gone is no error.
void DeletePageFile(const char* path);
