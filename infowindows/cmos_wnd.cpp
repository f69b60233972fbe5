/*
 * Shows the loaded system's CMOS settings in a fixed two-column window and saves the CMOS bytes on
 * request. The constructor creates the window, which runs OnCreate, and OnCreate sets the three
 * left-column rectangles that painting relies on. Each paint goes through PaintContents, which
 * reads CmosSettingsRecord afresh, turns stored codes into words through the cmoswnd functions and
 * draws with the drawing helpers. Save As works apart from painting: it proposes a name built from
 * the data file's path, shows a dialog and hands the chosen path to WriteCmosDataFile.
 */
#include "infowindows/cmos_wnd.h"

#include "infowindows/drawing_helpers.h"
#include "infowindows/ext_file_dialog.h"
#include "infowindows/frame_globals.h"
#include "infowindows/info_window_class.h"
#include "render/cmos_capacity.h"
#include "render/globals.h"
#include "sysdata/cmos_file.h"
#include "sysdata/name_tables.h"
#include "sysdata/system_record.h"
#include "sysdata/text_helpers.h"

#include "resources/resource.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

BEGIN_MESSAGE_MAP(CCmosWnd, CInfoFrameWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_COMMAND(IDC_INFO_OK, OnOK)
    ON_COMMAND(IDC_CMOS_SAVE_AS, OnSaveAs)
END_MESSAGE_MAP()

namespace cmoswnd {

// The last three characters are replaced without looking for a dot, so the path is taken to end in
// a three-letter extension. OFFICE.DAT has n = 10: seven characters are copied, then "cmo" with
// its NUL, which gives OFFICE.cmo in 11 bytes. A buffer smaller than n + 1 keeps the empty string.
void ProposedFileName(const char* dataFilePath, char* buffer, size_t size) {
    if (size == 0) return;
    buffer[0] = 0;
    size_t n = strnlen(dataFilePath, 127);
    if (n < 3 || n + 1 > size) return;
    std::memcpy(buffer, dataFilePath, n - 3);
    std::memcpy(buffer + n - 3, "cmo", 4);
}

const char* FloppyTypeName(int16_t code) {
    // The code comes from a stored record, so it is checked before it serves as an offset into the
    // run of names; 0 to 16 are accepted, and the signed type makes the test below zero necessary.
    if (code < 0 || code > 16) return DecodeNameTable[RunUnknownWord];
    return DecodeNameTable.Run(RunFloppyTypes, code);
}

const char* CmosVideoName(int16_t code) {
    if (code < 0 || code > 3) return DecodeNameTable[RunUnknownWord];
    return DecodeNameTable.Run(RunCmosVideo, code);
}

void HardDriveTexts(int16_t type, char* line, size_t lineSize, char* sizeText, size_t sizeSize) {
    sizeText[0] = 0;
    const int64_t capacity = CmosDriveTypeCapacity(type);
    if (type == 0) {
        LoadStringFormat(line, IDS_CMOS_ESDI_SCSI_OR_NO_DRIVE);
    } else if (capacity > 0) {
        // A usable capacity means the type lies within the table.
        const sysrec::CmosDriveTypeEntry& e = CmosDriveTableRecord.entries[type];
        // Whole units of 1048576 bytes, rounded down: a capacity of 21,411,840 bytes shows as 20
        // MB. The cast is needed because %ld takes a long, not a 64-bit value.
        std::snprintf(sizeText, sizeSize, "%ld MB", long(capacity / 1048576));
        std::snprintf(line, lineSize, "%d Cyl X %d Hd X %d Sect", e.cylinders, e.heads,
                      e.sectorsPerTrack);
    } else {
        LoadStringFormat(line, IDS_CMOS_EXTENDED_OR_INVALID_ENTRY);
    }
}

} // namespace cmoswnd

// WM_CREATE is sent before Create returns, so OnCreate has already run when the constructor ends.
// If it returned -1, the base has cleared ValidFlag, and the creator must test IsValid and delete
// the object.
CCmosWnd::CCmosWnd(LPCSTR title, CWnd* parent) {
    Create(InfoWindowClass(), title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 110, 570, 430),
           parent);
}

int CCmosWnd::OnCreate(LPCREATESTRUCT cs) {
    if (CInfoFrameWnd::OnCreate(cs) == -1) return -1;
    CRect client;
    GetClientRect(&client);
    // With the client area starting at 0,0 the frames span y = 20 to 55, 75 to 130 and 150 to 235.
    // Their heights of 35, 55 and 85 are repeated as numbers in PaintContents, so a change here
    // needs the same change there.
    ClockRect = RECT{client.left + 10, client.top + 20, client.left + 250, client.top + 55};
    FloppyRect =
        RECT{ClockRect.left, ClockRect.bottom + 20, ClockRect.right, ClockRect.bottom + 75};
    HardDriveRect =
        RECT{FloppyRect.left, FloppyRect.bottom + 20, FloppyRect.right, FloppyRect.bottom + 105};
    // Two 80-pixel buttons and a 60-pixel gap make 220 pixels, centred as a group: a client width
    // of 520 gives d = 150, with OK at 150 to 230 and Save As at 290 to 370.
    const int d = (client.Width() - 220) / 2;
    CRect button(d, HardDriveRect.bottom + 20, d + 80, HardDriveRect.bottom + 44);
    OkButton.Create("OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, button, this, IDC_INFO_OK);
    button.OffsetRect(140, 0);
    SaveAsButton.Create("Save As", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, button, this,
                        IDC_CMOS_SAVE_AS);
    return 0;
}

void CCmosWnd::OnOK() {
    // The object deletes itself while its window is being destroyed, so no member may be used
    // after this call.
    DestroyWindow();
}

void CCmosWnd::OnPaint() {
    CPaintDC dc(this);
    PaintContents(dc.m_hDC);
}

void CCmosWnd::PaintContents(HDC dc) {
    constexpr UINT kLeftTop = TA_LEFT | TA_TOP;
    constexpr int kRight = 260;
    TEXTMETRIC tm;
    std::memset(&tm, 0, sizeof tm);
    ::GetTextMetrics(dc, &tm);
    const int m = tm.tmHeight + tm.tmExternalLeading;
    // DrawTextAt sets its own background mode, but DrawTextBox draws with the mode it finds; the
    // transparent mode set here keeps its text from painting a box behind itself.
    const int oldMode = ::SetBkMode(dc, TRANSPARENT);
    const sysrec::CmosSettingsRecord& cmos = CmosSettingsRecord;
    char text[256];
    auto frame = [dc](const RECT& r, int dx, UINT caption) {
        DrawGroupFrame(dc, POINT{r.left + dx, r.top}, POINT{r.right + dx, r.bottom}, caption);
    };
    // The result is the shared buffer text, which the next call or snprintf overwrites, so a value
    // must be drawn before another is fetched.
    auto field = [&text](const char* value, size_t size) {
        // A stored text need not hold its NUL.
        std::snprintf(text, sizeof text, "%.*s", int(size), value);
        return text;
    };

    frame(ClockRect, 0, IDS_CMOS_REAL_TIME_CLOCK);
    frame(FloppyRect, 0, IDS_CMOS_FLOPPY_DRIVES);
    frame(HardDriveRect, 0, IDS_CMOS_HARD_DRIVES);
    frame(ClockRect, kRight, IDS_CMOS_VIDEO_ADAPTER);
    frame(FloppyRect, kRight, IDS_CMOS_MEMORY);
    frame(HardDriveRect, kRight, IDS_CMOS_CMOS_STATUS);

    int y = ClockRect.top + (35 - m) / 2;
    DrawResStringAt(dc, ClockRect.left + 20, y, IDS_CMOS_DATE, kLeftTop);
    DrawTextAt(dc, ClockRect.left + 60, y, field(cmos.clockDate, sizeof cmos.clockDate), kLeftTop);
    // A four-digit year is wider than the column: the time moves right rather than overprint it.
    SIZE date{};
    ::GetTextExtentPoint(dc, text, lstrlen(text), &date);
    // The time label normally starts 120 from the frame's left edge. The date starts at 60 and
    // keeps 4 pixels free after it, so a width up to 56 gives no shift and a width of 70 gives 14.
    const int shift = std::max(0, ClockRect.left + 60 + int(date.cx) + 4 - (ClockRect.left + 120));
    DrawResStringAt(dc, ClockRect.left + 120 + shift, y, IDS_CMOS_TIME, kLeftTop);
    DrawTextAt(dc, ClockRect.left + 160 + shift, y, field(cmos.clockTime, sizeof cmos.clockTime),
               kLeftTop);

    y = FloppyRect.top + (55 - 2 * m) / 2;
    DrawResStringAt(dc, FloppyRect.left + 20, y, IDS_CMOS_DRIVE_A, kLeftTop);
    DrawTextAt(dc, FloppyRect.left + 40, y, cmoswnd::FloppyTypeName(cmos.floppyTypes[0]), kLeftTop);
    DrawResStringAt(dc, FloppyRect.left + 20, y + m, IDS_CMOS_DRIVE_B, kLeftTop);
    DrawTextAt(dc, FloppyRect.left + 40, y + m, cmoswnd::FloppyTypeName(cmos.floppyTypes[1]),
               kLeftTop);

    // Four lines are centred in the 85-pixel frame, two for each drive: with m = 16 the first
    // starts 10 pixels down.
    y = HardDriveRect.top + (85 - 4 * m) / 2;
    for (int drive = 0; drive < 2; ++drive) {
        const int16_t t = cmos.hardDiskTypes[drive];
        DrawResStringAt(dc, HardDriveRect.left + 20, y,
                        drive == 0 ? IDS_CMOS_DRIVE_0 : IDS_CMOS_DRIVE_1, kLeftTop);
        LoadStringFormatInt(text, IDS_CMOS_TYPE_NUMBER, t);
        DrawTextAt(dc, HardDriveRect.left + 40, y, text, kLeftTop);
        char line[256], size[64];
        cmoswnd::HardDriveTexts(t, line, sizeof line, size, sizeof size);
        if (size[0]) DrawTextAt(dc, HardDriveRect.left + 100, y, size, kLeftTop);
        y += m;
        DrawTextBox(dc, line, RECT{HardDriveRect.left + 40, y, HardDriveRect.right, y + m}, 0);
        y += m;
    }

    y = ClockRect.top + (35 - m) / 2;
    // The frames are 240 wide and the right column lies 260 further on, so right + 40 is 20 pixels
    // inside the right-hand frame, matching left + 20 in the left column.
    DrawTextAt(dc, ClockRect.right + 40, y, cmoswnd::CmosVideoName(cmos.videoCode), kLeftTop);

    y = FloppyRect.top + (55 - 2 * m) / 2;
    DrawResStringAt(dc, FloppyRect.right + 40, y, IDS_CMOS_BASE, kLeftTop);
    std::snprintf(text, sizeof text, "%ld K", long(cmos.baseMemoryK));
    DrawTextAt(dc, FloppyRect.right + 120, y, text, kLeftTop);
    DrawResStringAt(dc, FloppyRect.right + 40, y + m, IDS_CMOS_EXTENDED, kLeftTop);
    std::snprintf(text, sizeof text, "%ld K", long(cmos.extendedMemoryK));
    DrawTextAt(dc, FloppyRect.right + 120, y + m, text, kLeftTop);

    y = HardDriveRect.top + (85 - 4 * m) / 2;
    const int lx = HardDriveRect.right + 40, vx = HardDriveRect.right + 125;
    DrawResStringAt(dc, lx, y, IDS_CMOS_BATTERY, kLeftTop);
    DrawResStringAt(dc, vx, y, cmos.batteryBad == 0 ? IDS_CMOS_GOOD : IDS_CMOS_BAD, kLeftTop);
    y += m;
    DrawResStringAt(dc, lx, y, IDS_CMOS_CHECKSUM, kLeftTop);
    if (cmos.checksumBad == 0) {
        // The text is the format; the stored value is an unsigned 16-bit figure.
        char format[256] = "";
        ::LoadString(AfxGetResourceHandle(), IDS_CMOS_GOOD_VALUE, format, sizeof format);
        std::snprintf(text, sizeof text, format, unsigned(cmos.checksum));
        DrawTextAt(dc, vx, y, text, kLeftTop);
    } else {
        DrawResStringAt(dc, vx, y, IDS_CMOS_BAD_INVALID, kLeftTop);
    }
    y += m;
    DrawResStringAt(dc, lx, y, IDS_CMOS_CMOS_TYPE, kLeftTop);
    // A long type text is cut at the frame's edge instead of running out of the window.
    DrawTextBox(dc, field(cmos.cmosTypeText, sizeof cmos.cmosTypeText),
                RECT{vx, y, HardDriveRect.right + kRight - 2, y + m}, 0);
    y += m;
    DrawResStringAt(dc, lx, y, IDS_CMOS_SIZE, kLeftTop);
    std::snprintf(text, sizeof text, "%d", cmos.cmosByteCount);
    DrawTextAt(dc, vx, y, text, kLeftTop);
    ::SetBkMode(dc, oldMode);
}

void CCmosWnd::OnSaveAs() {
    char name[128];
    cmoswnd::ProposedFileName(CurrentDataFilePath, name, sizeof name);
    // The dialog asks before an existing file is replaced; only a confirmed name is written.
    CExtFileDlg dialog(FALSE, "cmo", name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "Data Files (*.cmo) | *.cmo ||", this);
    if (!CExtFileDlg::ChangeToDirectory(DataDirectory)) {
        MessageBoxById(IDS_CMOS_COULD_NOT_FIND_DATA_DIRECTORY, MB_ICONERROR, nullptr);
        return;
    }
    if (dialog.DoModal() != IDOK) return;
    // A longer path cut to the field would name another file: it is not written at all.
    CString path = dialog.GetPathName();
    // The length is tested first, so an overlong path never reaches the writer; both failures give
    // the same message.
    if (path.GetLength() > 127 || !WriteCmosDataFile(path, nullptr))
        MessageBoxById(IDS_CMOS_NOT_WRITTEN, MB_ICONERROR, nullptr);
}
