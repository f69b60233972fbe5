// The CMOS Setup Information window: the clock, drive types, video type, memory sizes and the
// battery and checksum state of the loaded system's CMOS, in two columns of captioned frames,
// repainted from the record at each paint. Save As writes the CMOS bytes to a .cmo file.
#pragma once

#include "infowindows/csignon.h"
#include "infowindows/info_messages.h"

#include <afxwin.h>

#include <cstdint>

#define IDC_CMOS_SAVE_AS 2227

class CCmosWnd : public CInfoFrameWnd {
public:
    CCmosWnd(LPCSTR title, CWnd* parent);

    CButton OkButton, SaveAsButton;
    // The left column's frames; the right column's are the same moved 260 to the right.
    RECT ClockRect{}, FloppyRect{}, HardDriveRect{};

    // What OnPaint draws, on any device context.
    void PaintContents(HDC dc);

    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnPaint();
    afx_msg void OnOK();
    afx_msg void OnSaveAs();

    DECLARE_MESSAGE_MAP()
};

namespace cmoswnd {
// The name Save As proposes: the data file's path with "cmo" for its last three characters;
// empty for a path too short to have an extension.
void ProposedFileName(const char* dataFilePath, char* buffer, size_t size);
// The floppy and video names of stored codes; a code outside its table reads "Unknown".
const char* FloppyTypeName(int16_t code);
const char* CmosVideoName(int16_t code);
// The second line shown for hard drive type t: the geometry, "ESDI, SCSI, or No Drive" for type 0
// or "Extended or Invalid Entry"; sizeText gets "%ld MB" for a usable entry and "" otherwise.
void HardDriveTexts(int16_t type, char* line, size_t lineSize, char* sizeText, size_t sizeSize);
} // namespace cmoswnd
