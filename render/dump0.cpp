/*
 * Lays out the hardware pages as label and value pairs at fixed columns, reading the global
 * hardware records, which must be filled before a page is written. A page with optional hardware
 * tests a presence field first and writes a short message when the item is absent; otherwise
 * formatters turn the fields into text. The small helpers at the top place labels, values and
 * group captions, while the page code moves the CTextOutput down with NewLine and AdvanceRows. Two
 * helpers at the end turn partition ids into names and pick key lines out of configuration text.
 */
#include "render/dump0.h"

#include "resources/resource.h"

#include "sysdata/formatters.h"
#include "sysdata/name_tables.h"
#include "sysdata/system_record.h"
#include "sysdata/text_helpers.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

// Plain and numbered captions share this width. The hard-drive page right-aligns its partition
// sizes at the same column 46, so change the two together.
constexpr int16_t kGroupWidth = 46;

// Right alignment makes labels of any length end at the given column, so the values beside them
// line up. The row is not advanced here: the value still has to go on it, and the caller moves on.
void Label(CTextOutput& out, int16_t column, UINT id) {
    out.PutString(column, id, OUT_ALIGN_RIGHT);
}

// Leaves the row open as well, which lets a page put a second label and value pair further right
// before it calls NewLine.
void Value(CTextOutput& out, int16_t column, const char* text) {
    out.PutText(column, text, OUT_ALIGN_LEFT);
}

// Accepts the temporary strings that FieldText returns. Such a temporary lives until the whole
// call expression ends, so the pointer from c_str() is valid throughout PutText.
void Value(CTextOutput& out, int16_t column, const std::string& text) {
    out.PutText(column, text.c_str(), OUT_ALIGN_LEFT);
}

// Ends the caption's row itself, unlike Label and Value, so a caller goes straight on with its
// first data row.
void Group(CTextOutput& out, UINT id) {
    out.PutGroupCaptionId(0, kGroupWidth, id);
    out.NewLine();
}

// A numbered group caption such as "VIDEO 1".
void NumberedGroup(CTextOutput& out, UINT id, int16_t number) {
    char caption[StringBufferSize];
    LoadStringFormatInt(caption, id, number);
    out.PutGroupCaption(0, kGroupWidth, caption);
    out.NewLine();
}

const char* NoneText() {
    return DecodeNameTable[RunNoneWord];
}

} // namespace

// One buffer serves the whole page. A formatter may overwrite it, so each result goes out through
// Value before the next formatter runs. Keep that order when adding rows and do not hold two
// results at once; the other pages that share a buffer rely on the same rule.
void WriteMainSystemPage(CTextOutput& out) {
    char buffer[FormatBufferSize];
    Group(out, IDS_HW_COMPUTER);
    Label(out, 20, IDS_HW_COMPUTER_TYPE);
    // Without a maker code there is no model to look up, so the computer type falls back to a
    // class text made from the processor type and clock speed.
    if (MachineSummaryRecord.makerCode != 0)
        Value(out, 22, FormatMachineModel(buffer));
    else
        Value(out, 22,
              MachineClassText(SystemBoardRecord.cpuType, SystemBoardRecord.cpuMhz, buffer));
    out.NewLine();
    Label(out, 20, IDS_HW_ID_BYTES);
    // Leading zeros are kept, so the bytes 0x0F and 0x01 read 0F01 and cannot be confused with
    // 0xF0 and 0x01.
    std::snprintf(buffer, sizeof buffer, "%02X%02X", MachineSummaryRecord.idBytes[0],
                  MachineSummaryRecord.idBytes[1]);
    Value(out, 22, buffer);
    out.NewLine();
    Label(out, 20, IDS_HW_BUS);
    Value(out, 22, FormatBusType(true, buffer));
    out.AdvanceRows(2);
    Label(out, 20, IDS_HW_PROCESSOR);
    Value(out, 22, FormatProcessor(true, buffer));
    out.NewLine();
    Label(out, 20, IDS_HW_CPU_STATE);
    Value(out, 22, FormatCpuState(buffer));
    out.NewLine();
    Label(out, 20, IDS_SHOP_COPROCESSOR);
    Value(out, 22, FormatCoprocessor(true, buffer));
    out.NewLine();
    // Two pairs share this row, the left one at columns 12 and 14 and the right one at 34 and 36.
    // The BIOS rows below use the same columns, and the BIOS date stands under the size with the
    // left half blank.
    Label(out, 12, IDS_HW_SETUP_TYPE);
    Value(out, 14, FormatSetupType(buffer));
    Label(out, 34, IDS_HW_CLOCK);
    Value(out, 36, FormatClockType(buffer));
    out.AdvanceRows(2);
    Group(out, IDS_HW_BIOS_DOS);
    Label(out, 12, IDS_HW_BIOS_MFR);
    Value(out, 14, FormatBiosMaker(buffer));
    Label(out, 34, IDS_HW_BIOS_SIZE);
    Value(out, 36, FormatBiosSize(buffer));
    out.NewLine();
    Label(out, 34, IDS_HW_BIOS_DATE);
    Value(out, 36, FormatBiosDate(buffer));
    out.NewLine();
}

void WriteVideoPage(CTextOutput& out) {
    char buffer[FormatBufferSize];
    for (int16_t i = 0; i < 2; ++i) {
        // Both slots get a caption even when empty, so the second adapter keeps its place and
        // number if the first is missing. Type 0 marks an empty slot, for which no formatter is
        // called.
        const auto& video = VideoAdapterRecord[i];
        NumberedGroup(out, IDS_HW_VIDEO, i);
        if (video.adapterType == 0) {
            out.PutString(20, IDS_HW_NO_ADAPTER, OUT_ALIGN_LEFT);
            out.AdvanceRows(3);
            continue;
        }
        Label(out, 16, IDS_HW_RAM_SIZE);
        Value(out, 18, FormatVideoMemory(i, buffer));
        Label(out, 36, IDS_HW_ADAPTER);
        Value(out, 38, FormatVideoAdapter(i, buffer));
        out.NewLine();
        // Type 10 gets two extra rows for the VESA texts, so its block is two rows longer than
        // that of another adapter.
        if (video.adapterType == 10) {
            Label(out, 16, IDS_HW_VESA_INTERFACE);
            Value(out, 18, FieldText(video.vesaVersion));
            out.NewLine();
            Label(out, 16, IDS_HW_VESA_ID);
            Value(out, 18, FieldText(video.vesaId));
            out.NewLine();
        }
        Label(out, 16, IDS_HW_VIDEO_BIOS);
        Value(out, 18, FormatVideoBiosMaker(i, buffer));
        out.NewLine();
        Label(out, 16, IDS_HW_CHIP_SET);
        Value(out, 18, FormatVideoChipSet(i, buffer));
        out.NewLine();
        Label(out, 16, IDS_HW_MAX_RESOLUTION);
        // The mode texts are picked by position and not in display order: entry 1 is the
        // resolution, entry 3 the colours and entry 2 the text mode. Reordering the array would
        // put values under the wrong labels.
        Value(out, 18, FieldText(video.modeTexts[1]));
        out.NewLine();
        Label(out, 16, IDS_HW_MAX_COLORS);
        Value(out, 18, FieldText(video.modeTexts[3]));
        out.NewLine();
        Label(out, 16, IDS_HW_MAX_TEXT_MODE);
        Value(out, 18, FieldText(video.modeTexts[2]));
        out.NewLine();
        Label(out, 16, IDS_HW_MONITOR);
        Value(out, 18, FormatMonitor(i, buffer));
        out.AdvanceRows(3);
    }
}

// The number passed to the memory formatters selects the figure: 0 is the total, 1 the available
// amount and, for upper memory, 3 the largest block. Base memory is written unconditionally; the
// other kinds have a presence flag, and their formatters run only when it is set.
void WriteMemoryPage(CTextOutput& out) {
    char buffer[FormatBufferSize];
    const auto& memory = BaseMemoryRecord;
    Group(out, IDS_HW_PHYSICAL_MEMORY);

    out.PutString(0, IDS_HW_BASE, OUT_ALIGN_LEFT);
    Label(out, 15, IDS_HW_TOTAL);
    Value(out, 17, FormatBaseMemory(0, buffer));
    Label(out, 40, IDS_HW_AVAILABLE);
    Value(out, 42, FormatBaseMemory(1, buffer));
    out.NewLine();

    // The upper row carries its "Total:" label either way; only the extended row drops it.
    out.PutString(0, IDS_HW_UPPER, OUT_ALIGN_LEFT);
    Label(out, 15, IDS_HW_TOTAL);
    if (memory.hasUpper == 0) {
        Value(out, 15, NoneText());
    } else {
        Value(out, 17, FormatUpperMemory(0, buffer));
        Label(out, 40, IDS_HW_LARGEST_BLOCK);
        Value(out, 42, FormatUpperMemory(3, buffer));
    }
    out.NewLine();

    out.PutString(0, IDS_HW_EXTENDED, OUT_ALIGN_LEFT);
    if (memory.hasExtended == 0) {
        Value(out, 15, NoneText());
    } else {
        Label(out, 15, IDS_HW_TOTAL);
        Value(out, 17, FormatExtendedMemory(0, buffer));
        Label(out, 40, IDS_HW_AVAILABLE);
        Value(out, 42, FormatExtendedMemory(1, buffer));
    }
    out.AdvanceRows(3);

    Group(out, IDS_HW_MANAGED_MEMORY);
    out.PutString(0, IDS_HW_XMS, OUT_ALIGN_LEFT);
    if (memory.hasXms == 0) {
        Value(out, 15, NoneText());
        // Advances by the same two rows that close the full XMS block, so the gap before the EMS
        // row does not depend on whether XMS is present.
        out.AdvanceRows(2);
    } else {
        Label(out, 15, IDS_HW_TOTAL);
        Value(out, 17, FormatXmsMemory(0, buffer));
        Label(out, 40, IDS_HW_AVAILABLE);
        Value(out, 42, FormatXmsMemory(1, buffer));
        out.NewLine();
        Label(out, 15, IDS_HW_HMA);
        Value(out, 17, FormatHmaState(buffer));
        out.NewLine();
        Label(out, 15, IDS_HW_XMS_VERSION);
        Value(out, 17, FormatXmsVersion(buffer));
        Label(out, 40, IDS_HW_XMS_DRIVER_REV);
        Value(out, 42, FormatXmsDriverRevision(buffer));
        out.AdvanceRows(2);
    }

    out.PutString(0, IDS_HW_EMS, OUT_ALIGN_LEFT);
    // EMS is the last block, which is why the absent case can return. Anything added to the page
    // below it would be skipped on a machine without EMS.
    if (memory.hasEms == 0) {
        out.PutString(8, IDS_HW_NONE, OUT_ALIGN_LEFT);
        out.NewLine();
        return;
    }
    Label(out, 15, IDS_HW_TOTAL);
    Value(out, 17, FormatExpandedMemory(0, buffer));
    Label(out, 40, IDS_HW_AVAILABLE);
    Value(out, 42, FormatExpandedMemory(1, buffer));
    out.NewLine();
    // This optional row has no label of its own. With no backfill it is left out entirely, and the
    // page frame moves up one row.
    if (ExpandedMemoryRecord.backfillK > 0) {
        Value(out, 17, FormatEmsBackfill(buffer));
        out.NewLine();
    }
    Label(out, 15, IDS_HW_PAGE_FRAME);
    Value(out, 17, FormatEmsPageFrame(buffer));
    out.NewLine();
    // Borrows the XMS version label, as the CD-ROM page does too, so rewording that resource
    // changes all three version rows.
    Label(out, 15, IDS_HW_XMS_VERSION);
    Value(out, 17, FormatEmsVersion(buffer));
    out.NewLine();
}

void WriteHardDrivesPage(CTextOutput& out) {
    char buffer[FormatBufferSize];
    for (int16_t i = 0; i < 2; ++i) {
        const auto& disk = HardDiskRecord[i];
        NumberedGroup(out, IDS_HW_HARD_DRIVE, i);
        if (disk.interfaceType == 0) {
            out.PutString(18, IDS_HW_NO_HARD_DRIVE, OUT_ALIGN_LEFT);
            out.AdvanceRows(3);
            continue;
        }
        Label(out, 14, IDS_HW_TOTAL_SIZE);
        Value(out, 16, FormatHardDiskSize(i, 0, buffer));
        out.NewLine();
        Label(out, 14, IDS_HW_BIOS_GEOMETRY);
        Value(out, 16, FormatHardDiskGeometry(i, 0, buffer));
        out.NewLine();
        Label(out, 14, IDS_HW_CMOS_TYPE);
        // The type comes from the CMOS settings and not from the disk record. Both arrays are read
        // with the same index, so their entries must describe the drives in the same order.
        out.PutInt(16, CmosSettingsRecord.hardDiskTypes[i], OUT_ALIGN_LEFT);
        out.AdvanceRows(2);
        for (int16_t j = 0; j < 4; ++j) {
            const auto& partition = disk.partitions[j];
            out.PutFormatInt(12, IDS_HW_PARTITION, j, OUT_ALIGN_RIGHT);
            uint16_t code = uint16_t(partition.systemCode);
            // Code 15 is answered here before the lookup, so a name the table may hold for it does
            // not appear on this page. Code 0 marks an unused slot, which still gets its row and
            // name but no size.
            Value(out, 14, code == 15 ? "NON-DOS" : PartitionTypeName(code));
            if (code != 0) {
                // Kilobytes become whole megabytes with the remainder dropped: 524288 gives 512Mb,
                // 1535 gives 1Mb and 1000 gives 0Mb.
                std::snprintf(buffer, sizeof buffer, "%ldMb", long(partition.sizeK / 1024));
                out.PutText(46, buffer, OUT_ALIGN_RIGHT);
            }
            out.NewLine();
        }
        out.AdvanceRows(2);
    }
}

void WriteFloppyDrivesPage(CTextOutput& out) {
    char buffer[FormatBufferSize];
    // The format is a string resource into which PutFormatLong merges the size text, so one
    // high-density string serves both the 1.44MB and the 1.2MB line.
    struct Media {
        UINT format;
        const char* size;
    };
    const Media extraHigh288{IDS_HW_EXTRA_HIGH_DENSITY, "(2.88MB)"},
        high144{IDS_HW_HIGH_DENSITY, "(1.44MB)"}, high12{IDS_HW_HIGH_DENSITY, "(1.2MB)"},
        double720{IDS_HW_DOUBLE_DENSITY, "(720K)"}, double360{IDS_HW_DOUBLE_DENSITY, "(360K)"};

    for (int16_t i = 0; i < 2; ++i) {
        int16_t type = FloppyDriveRecord[i].driveType;
        NumberedGroup(out, IDS_HW_FLOPPY_DRIVE, i);
        if (type == 0) {
            out.PutString(18, IDS_HW_NO_FLOPPY_DRIVE, OUT_ALIGN_LEFT);
            out.AdvanceRows(2);
            continue;
        }
        Label(out, 16, IDS_HW_SIZE);
        Value(out, 18, FormatFloppyType(i, buffer));
        out.NewLine();
        Label(out, 16, IDS_DIFF_DOS_NAME);
        Value(out, 18, FormatFloppyDriveLetters(i, buffer));
        out.NewLine();
        Label(out, 16, IDS_HW_GEOMETRY);
        Value(out, 18, FormatFloppyGeometry(i, buffer));
        out.NewLine();
        Label(out, 16, IDS_HW_MEDIA_SUPPORT);
        // Unused places start as null, and the output loop below stops at the first null. Fill the
        // array from the front without gaps, or the later entries are not written.
        const Media* lines[3] = {};
        // Media are listed from the largest capacity down. Type 2, for example, gives a 1.2MB and
        // a 360K line, while type 1 gives 360K alone.
        switch (type) {
        case 6:
            lines[0] = &extraHigh288;
            lines[1] = &high144;
            lines[2] = &double720;
            break;
        case 2:
            lines[0] = &high12;
            lines[1] = &double360;
            break;
        case 1:
            lines[0] = &double360;
            break;
        case 3:
            lines[0] = &double720;
            break;
        default:
            // Type 6 has its own case, so this covers 4, 5 and everything from 7 up as 1.44MB
            // drives that also take 720K. A negative type lists nothing and leaves the label
            // without a value.
            if (type >= 4) {
                lines[0] = &high144;
                lines[1] = &double720;
            }
            break;
        }
        for (const Media* media : lines) {
            if (!media) break;
            out.PutFormatLong(18, media->format, media->size, OUT_ALIGN_LEFT);
            out.NewLine();
        }
        out.AdvanceRows(2);
    }
}

void WriteComPortsPage(CTextOutput& out) {
    char buffer[FormatBufferSize];
    for (int16_t i = 0; i < 4; ++i) {
        out.PutFormatInt(0, IDS_DIFF_PORT, i, OUT_ALIGN_LEFT);
        // The 3 matches the three data rows of a present port below, just as the LPT page passes 2
        // for its two rows. A new row means changing this number and the advance for a missing
        // port as well.
        out.PutBracket(8, 3);
        if (ComPortRecord[i].ioAddress == 0) {
            out.PutFormatInt(11, IDS_HW_NO_PORT, i, OUT_ALIGN_LEFT);
            // Four rows equal what a present port uses, two NewLine calls and an advance of two,
            // so the next port starts at the same distance in both cases.
            out.AdvanceRows(4);
            continue;
        }
        Label(out, 19, IDS_DIFF_DOS_NAME);
        Value(out, 21, FormatComPort(i, false, buffer));
        Label(out, 36, IDS_DIFF_I_O_ADDRESS);
        Value(out, 38, FormatComAddress(i, buffer));
        out.NewLine();
        Label(out, 19, IDS_HW_CHIP_TYPE);
        Value(out, 21, FormatUartType(i, buffer));
        Label(out, 36, IDS_HW_FIFO);
        Value(out, 38, FormatComFifo(i, buffer));
        out.NewLine();
        Label(out, 19, IDS_HW_SETTINGS);
        Value(out, 21, FormatComSettings(i, buffer));
        out.AdvanceRows(2);
    }
}

void WriteLptPortsPage(CTextOutput& out) {
    char buffer[FormatBufferSize];
    for (int16_t i = 0; i < 3; ++i) {
        out.PutFormatInt(0, IDS_DIFF_PORT, i, OUT_ALIGN_LEFT);
        out.PutBracket(8, 2);
        if (LptPortRecord[i].ioAddress == 0) {
            out.PutFormatInt(11, IDS_HW_NO_PORT, i, OUT_ALIGN_LEFT);
            // Equals the one NewLine and the advance of two for a present port, which keeps the
            // three port blocks evenly spaced.
            out.AdvanceRows(3);
            continue;
        }
        Label(out, 19, IDS_DIFF_DOS_NAME);
        Value(out, 21, FormatLptPort(i, buffer));
        Label(out, 36, IDS_DIFF_I_O_ADDRESS);
        Value(out, 38, FormatLptAddress(i, buffer));
        out.NewLine();
        Label(out, 19, IDS_HW_BIDIRECTIONAL);
        Value(out, 21, FormatLptBidirectional(i, buffer));
        out.AdvanceRows(2);
    }
}

void WriteComPortsHeader(CTextOutput& out) {
    Group(out, IDS_HW_COM_PORTS);
}

void WriteLptPortsHeader(CTextOutput& out) {
    Group(out, IDS_HW_LPT_PORTS);
}

void WriteSoundCardPage(CTextOutput& out) {
    const auto& sound = SoundCardRecord;
    Group(out, IDS_HW_SOUND);
    Label(out, 22, IDS_HW_SOUND_DEVICE);
    Value(out, 24, DecodeNameTable.Run(RunSoundDevices, sound.soundDevice));
    out.NewLine();
    // Codes 0 and 1 both count as no card. The name for the code has already been written above,
    // and the flags, interface, address and version are then left unread.
    if (sound.soundDevice <= 1) {
        out.PutString(18, IDS_HW_NO_SOUND_CARD, OUT_ALIGN_LEFT);
        out.NewLine();
        return;
    }

    // Each present item takes a row; the row after the last item of a list is always written.
    Label(out, 22, IDS_HW_COMPATIBILITY);
    // The flag bits select names from the sound device run: 0x02 gives entry 5, 0x80 entry 4 and
    // 0x01 entry 2. Flags 0x83 fill three rows, while 0x02 alone fills one and leaves a blank row
    // after it.
    if (sound.featureFlags & 0x02) {
        Value(out, 24, DecodeNameTable.Run(RunSoundDevices, 5));
        out.NewLine();
    }
    if (sound.featureFlags & 0x80) {
        Value(out, 24, DecodeNameTable.Run(RunSoundDevices, 4));
        out.NewLine();
    }
    if (sound.featureFlags & 0x01) Value(out, 24, DecodeNameTable.Run(RunSoundDevices, 2));
    out.NewLine();

    Label(out, 22, IDS_HW_FEATURES);
    // Bit 0x80 is used twice, as a compatible device above and as a feature here, so it adds a row
    // to both lists. Microphone input stays out of the table because it depends on two bits and
    // ends the list.
    const struct {
        uint16_t mask;
        UINT id;
    } features[] = {
        {0x04, IDS_HW_FM_SYNTHESIS}, {0x80, IDS_HW_C_MS}, {0x08, IDS_HW_DIGITAL_PLAYBACK}};
    for (const auto& f : features) {
        if (sound.featureFlags & f.mask) {
            out.PutString(24, f.id, OUT_ALIGN_LEFT);
            out.NewLine();
        }
    }
    // Either of the bits 0x10 and 0x20 is enough, and both together still give a single row.
    if (sound.featureFlags & 0x30) out.PutString(24, IDS_HW_MICROPHONE_INPUT, OUT_ALIGN_LEFT);
    out.NewLine();

    Label(out, 22, IDS_HW_SOUND_INTERFACE);
    Value(out, 24, DecodeNameTable.Run(RunSoundInterfaces, sound.interfaceCode));
    out.NewLine();
    char buffer[FormatBufferSize];
    Label(out, 22, IDS_HW_I_O_ADDRESS);
    // The cast to 16 bits comes first so that a signed address with its top bit set is not widened
    // to eight hex digits. An address of 0x220 prints as 220h.
    std::snprintf(buffer, sizeof buffer, "%03Xh", unsigned(uint16_t(sound.ioAddress)));
    Value(out, 24, buffer);
    out.NewLine();
    Label(out, 22, IDS_HW_SOUND_VERSION);
    // A version of 0 is shown as unknown. Otherwise the shift drops the lowest hex digit before
    // formatting, so 0x0302 is passed on as 0x30.
    if (sound.version == 0)
        out.PutString(24, IDS_HW_UNKNOWN, OUT_ALIGN_LEFT);
    else
        Value(out, 24, FormatBcdVersion(uint16_t(sound.version >> 4), 1));
    out.NewLine(); // so that the extent takes the last row in
}

// The record already holds finished texts, so this page needs neither a formatter nor a buffer.
void WriteCdRomPage(CTextOutput& out) {
    const auto& cd = CdRomRecord;
    Group(out, IDS_HW_CD_ROM);
    if (cd.present == 0) {
        out.PutString(14, IDS_HW_NO_CD_ROM_DRIVER_INSTALLED, OUT_ALIGN_LEFT);
        out.NewLine();
        return;
    }
    Label(out, 15, IDS_HW_CDROM_INTERFACE);
    Value(out, 17, FieldText(cd.interfaceText));
    out.NewLine();
    Label(out, 22, IDS_HW_DRIVER);
    Value(out, 24, FieldText(cd.driverText));
    out.NewLine();
    Label(out, 22, IDS_HW_XMS_VERSION);
    Value(out, 24, FieldText(cd.versionText));
    out.NewLine();
    Label(out, 22, IDS_HW_DOS_NAME_S);
    Value(out, 24, FieldText(cd.dosNames));
    out.NewLine();
}

void WriteInputDevicesPage(CTextOutput& out) {
    char buffer[FormatBufferSize];
    const auto& keyboard = KeyboardRecord;
    Group(out, IDS_HW_KEYBOARD);
    // A missing keyboard drops the three lock rows as well. The advance after the branches applies
    // to both, so the gap before the mouse group stays the same.
    if (keyboard.keyboardType == 0) {
        Value(out, 24, NoneText());
        out.NewLine();
    } else {
        Label(out, 19, IDS_HW_TYPE);
        Value(out, 21, FormatKeyboardType(buffer));
        out.NewLine();
        Label(out, 27, IDS_HW_NUM_LOCK);
        Value(out, 29, FieldText(keyboard.numLockText));
        out.NewLine();
        Label(out, 27, IDS_HW_CAP_LOCK);
        Value(out, 29, FieldText(keyboard.capsLockText));
        out.NewLine();
        Label(out, 27, IDS_HW_SCROLL_LOCK);
        Value(out, 29, FieldText(keyboard.scrollLockText));
        out.NewLine();
    }
    out.AdvanceRows(2);
    Group(out, IDS_HW_MOUSE);
    if (MouseRecord.mouseType != 0) {
        Label(out, 18, IDS_HW_MOUSE_TYPE);
        Value(out, 20, FormatMouse(buffer));
        out.NewLine();
        Label(out, 27, IDS_HW_MOUSE_DRIVER_REV);
        Value(out, 29, FormatMouseDriverVersion(buffer));
        out.NewLine();
    } else {
        out.PutString(20, IDS_HW_NO_MOUSE, OUT_ALIGN_LEFT);
        out.NewLine();
    }
    out.NewLine();
}

void WriteFaxPage(CTextOutput& out) {
    const auto& fax = FaxCardRecord;
    Group(out, IDS_HW_FAX);
    if (fax.present == 0) {
        out.PutString(21, IDS_HW_NO_FAX, OUT_ALIGN_LEFT);
        out.NewLine();
        out.NewLine();
        return;
    }
    char buffer[FormatBufferSize];
    // Label, value and row end are one step here, so a field row cannot lose its NewLine. The
    // buffer passed for the CAS mux number becomes a temporary string for the length of the call.
    auto row = [&](UINT label, const std::string& value) {
        Label(out, 21, label);
        Value(out, 23, value);
        out.NewLine();
    };
    row(IDS_HW_MODEL, FieldText(fax.model));
    std::snprintf(buffer, sizeof buffer, "%04X", unsigned(fax.casMux));
    row(IDS_HW_CAS_MUX, buffer);
    row(IDS_HW_CAS_REV, FieldText(fax.casRevision));
    row(IDS_HW_SENDER, FieldText(fax.sender));
    row(IDS_HW_CAS_PATH, FieldText(fax.casPath));
    row(IDS_HW_PHONEBOOK, FieldText(fax.phonebook));
    row(IDS_HW_LOGO, FieldText(fax.logo));
    row(IDS_HW_SOFTWARE, FieldText(fax.software));
    Label(out, 21, IDS_HW_SPEEDS);
    // The index is the bit number in the speed mask, so the order is fixed: bit 0 is 50 and bit 14
    // is 38400. An entry inserted in the middle would rename the speeds after it.
    static const char* const speeds[15] = {"50",   "75",   "110",  "150",   "200",
                                           "300",  "600",  "1200", "1800",  "2400",
                                           "4800", "7200", "9600", "19200", "38400"};
    // Runs from the fastest speed down. A mask of 0x1200 has bits 12 and 9 set and gives "9600
    // (bit 12)" and then "2400 (bit  9)". Bits above 14 have no name and are not tested. The first
    // speed shares the label's row, which stays without a value when no bit is set.
    for (int bit = 14; bit >= 0; --bit) {
        if (!(fax.speedMask & (1u << bit))) continue;
        std::snprintf(buffer, sizeof buffer, "%s (bit %2d)", speeds[bit], bit);
        Value(out, 23, buffer);
        out.NewLine();
    }
    out.NewLine();
}

const char* PartitionTypeName(uint16_t id) {
    // The table must contain an entry with id 0 to end it, for nothing else stops the loop. The
    // match is tested before the end marker so that id 0 returns that entry's own name; with the
    // tests swapped it would come out as "Unknown".
    for (const PartitionTypeEntry* e = PartitionTypeTable;; ++e) {
        if (e->id == id) return e->name;
        if (e->id == 0) return "Unknown";
    }
}

void WriteConfigKeyLines(CTextOutput& out, const char* text, const char* key) {
    // An empty key has to be refused: strstr would find it at the current position each time, p
    // would not move, and the loop would not end.
    if (!text || !key || !*key) return;
    size_t keyLength = std::strlen(key);
    bool keyWritten = false;
    const char* p = text;
    // The comparison is case-sensitive, so the key must be spelled as in the text; the
    // upper-casing below is for display. Since p moves past the key before anything else is
    // tested, each search starts further on.
    while ((p = std::strstr(p, key)) != nullptr) {
        p += keyLength;
        while (*p == ' ' || *p == '\t')
            ++p;
        // Rejects a longer word that starts with the key: with the key "device", the text
        // "devicehigh=" has an h here and not an equals sign.
        if (*p != '=') continue;
        ++p;
        while (*p == ' ' || *p == '\t')
            ++p;
        const char* end = std::strchr(p, '\n');
        if (!end) return;
        // The key goes out with its first value and not before the search, so a key that is not
        // found leaves nothing on the page. Later values have a blank column 0.
        if (!keyWritten) {
            std::string upper(key);
            // toupper is undefined for negative values other than EOF, so characters above 127
            // must go through unsigned char where char is signed.
            for (char& c : upper)
                c = char(std::toupper(static_cast<unsigned char>(c)));
            out.PutText(0, upper.c_str(), OUT_ALIGN_LEFT);
            keyWritten = true;
        }
        // For "files = 40\r\n" p stands at the 4 and end at the line feed, so the value is "40\r"
        // until the loop below strips the carriage return. The limit of 255 characters applies
        // before that.
        std::string value(p, std::min<size_t>(size_t(end - p), 255));
        for (char& c : value)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        while (!value.empty() && value.back() == '\r')
            value.pop_back();
        out.PutText(20, value.c_str(), OUT_ALIGN_LEFT);
        out.NewLine();
    }
}
