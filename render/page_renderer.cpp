/*
 * Turns a page kind into a call of the builder that writes it, either for any output or into a
 * disk metafile. RenderPageToMetafile creates the metafile, lets WritePage draw through a
 * CScreenOutput attached to it, then reads back the drawn size and closes the file. The extent
 * goes both ways: it brings the device index in and takes the size out.
 */
#include "render/page_renderer.h"

#include "render/dump0.h"
#include "render/dos_pages.h"
#include "render/environment_pages.h"
#include "render/windows_page.h"
#include "render/summary_pages.h"
#include "render/table_pages.h"
#include "render/voutput.h"
#include "sysdata/text_helpers.h"

#include <algorithm>

namespace {

// Clamps instead of cutting off high bits: 70000 becomes 65535, not 4464, and a negative value
// becomes 0.
uint16_t Saturate16(int32_t value) {
    return uint16_t(std::clamp<int32_t>(value, 0, 0xFFFF));
}

} // namespace

// deviceIndex matters to PAGE_DEVICE_CAPS alone; the other kinds ignore it.
void WritePage(int kind, CTextOutput& out, uint16_t deviceIndex) {
    switch (kind) {
    case PAGE_MAIN_SYSTEM: WriteMainSystemPage(out); break;
    case PAGE_VIDEO: WriteVideoPage(out); break;
    case PAGE_MEMORY: WriteMemoryPage(out); break;
    case PAGE_HARD_DRIVES: WriteHardDrivesPage(out); break;
    case PAGE_FLOPPY_DRIVES: WriteFloppyDrivesPage(out); break;
    case PAGE_COM_PORTS: WriteComPortsPage(out); break;
    case PAGE_LPT_PORTS: WriteLptPortsPage(out); break;
    case PAGE_SOUND_CARD: WriteSoundCardPage(out); break;
    case PAGE_CD_ROM: WriteCdRomPage(out); break;
    case PAGE_INPUT_DEVICES: WriteInputDevicesPage(out); break;
    case PAGE_FAX: WriteFaxPage(out); break;
    case PAGE_DEVICE_CAPS: WriteDeviceCapsPage(out, deviceIndex); break;
    case PAGE_ENVIRONMENT: WriteEnvironmentPage(out); break;
    case PAGE_NETWORK_INFO: WriteNetworkPage(out); break;
    case PAGE_WINDOWS_SUMMARY: WriteWindowsSummary(out); break;
    case PAGE_DOS_SUMMARY: WriteDosSummary(out); break;
    case PAGE_OS2_SUMMARY: WriteOs2Summary(out); break;
    case PAGE_TSR_LISTING: WriteTsrRows(out); break;
    case PAGE_IRQ_ANALYSIS: WriteIrqRows(out); break;
    case PAGE_BIOS_DATA: WriteBiosDataRows(out); break;
    case PAGE_HARD_DRIVE_TABLE: WriteHardDriveTableRows(out); break;
    case PAGE_DEVICE_DRIVERS: WriteDriverRows(out); break;
    case PAGE_INTERRUPT_VECTORS: WriteVectorRows(out); break;
    case PAGE_IO_ADDRESS_MAP: WriteIoMapRows(out); break;
    case PAGE_DRIVE_LIST: WriteDriveRows(out); break;
    default: break;   // any other kind draws nothing
    }
}

void RenderPageToMetafile(int kind, const char* path, uint32_t* extent) {
    // The index must be read before the next line clears the extent. Clearing it this early makes
    // the return on a failed CreateMetaFile report an empty page.
    uint16_t deviceIndex = extent ? uint16_t(*extent & 0xFFFF) : 0;
    if (extent) *extent = 0;
    HDC dc = CreateMetaFile(path);
    if (!dc) return;

    CScreenOutput out;
    HFONT font = CreatePageFont();
    HGDIOBJ previousFont = font ? SelectObject(dc, font) : nullptr;
    out.AttachDC(dc);
    out.SetRow(0);
    // The range test relies on the numeric order of the page kinds: those from PAGE_MAIN_SYSTEM to
    // PAGE_FAX start one row lower.
    if (kind >= PAGE_MAIN_SYSTEM && kind <= PAGE_FAX) out.AdvanceRows(1);   // the empty top row
    WritePage(kind, out, deviceIndex);

    if (extent)
        *extent = uint32_t(Saturate16(out.GetExtentX())) |
                  (uint32_t(Saturate16(out.GetExtentY())) << 16);
    // The font is deselected before it is deleted, so the metafile never refers to a dead object.
    if (font) {
        SelectObject(dc, previousFont);
        DeleteObject(font);
    }
    HMETAFILE metafile = CloseMetaFile(dc);
    if (metafile) {
        // Deleting the handle of a disk metafile frees only the handle; the file itself stays for
        // the caller.
        DeleteMetaFile(metafile);
        return;
    }
    // The disk did not take the whole metafile: no page, and no part of one left to play.
    if (extent) *extent = 0;
    OFSTRUCT unused;
    OpenFile(path, &unused, OF_DELETE);
}
