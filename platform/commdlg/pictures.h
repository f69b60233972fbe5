// The small pictures of the file dialogs' Directories list and Drives box, drawn pixel by pixel.
#pragma once

#include "windows.h"

namespace tq::commdlg {

constexpr int kPictureWidth = 16;
constexpr int kPictureHeight = 12;

// An open folder (the current directory and those above it) or a closed one (below it), with
// its top-left corner at (x, y).
void DrawFolder(HDC hdc, int x, int y, bool open);
// The picture of a drive of a GetDriveType kind.
void DrawDrive(HDC hdc, int x, int y, UINT driveType);

} // namespace tq::commdlg
