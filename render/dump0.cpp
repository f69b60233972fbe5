#include "render/dump0.h"

#include "sysdata/formatters.h"
#include "sysdata/name_tables.h"
#include "sysdata/system_record.h"
#include "sysdata/text_helpers.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

constexpr int16_t kGroupWidth = 46;

void Label(CTextOutput& out, int16_t column, UINT id) {
    out.PutString(column, id, OUT_ALIGN_RIGHT);
}

void Value(CTextOutput& out, int16_t column, const char* text) {
    out.PutText(column, text, OUT_ALIGN_LEFT);
}

void Value(CTextOutput& out, int16_t column, const std::string& text) {
    out.PutText(column, text.c_str(), OUT_ALIGN_LEFT);
}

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

void WriteMainSystemPage(CTextOutput& out) {
    char buffer[FormatBufferSize];
    Group(out, 51252);
    Label(out, 20, 51253);
    if (MachineSummaryRecord.makerCode != 0)
        Value(out, 22, FormatMachineModel(buffer));
    else
        Value(out, 22,
              MachineClassText(SystemBoardRecord.cpuType, SystemBoardRecord.cpuMhz, buffer));
    out.NewLine();
    Label(out, 20, 51254);
    std::snprintf(buffer, sizeof buffer, "%02X%02X", MachineSummaryRecord.idBytes[0],
                  MachineSummaryRecord.idBytes[1]);
    Value(out, 22, buffer);
    out.NewLine();
    Label(out, 20, 51255);
    Value(out, 22, FormatBusType(true, buffer));
    out.AdvanceRows(2);
    Label(out, 20, 51256);
    Value(out, 22, FormatProcessor(true, buffer));
    out.NewLine();
    Label(out, 20, 51257);
    Value(out, 22, FormatCpuState(buffer));
    out.NewLine();
    Label(out, 20, 51258);
    Value(out, 22, FormatCoprocessor(true, buffer));
    out.NewLine();
    Label(out, 12, 51259);
    Value(out, 14, FormatSetupType(buffer));
    Label(out, 34, 51260);
    Value(out, 36, FormatClockType(buffer));
    out.AdvanceRows(2);
    Group(out, 51261);
    Label(out, 12, 51262);
    Value(out, 14, FormatBiosMaker(buffer));
    Label(out, 34, 51263);
    Value(out, 36, FormatBiosSize(buffer));
    out.NewLine();
    Label(out, 34, 51265);
    Value(out, 36, FormatBiosDate(buffer));
    out.NewLine();
}

void WriteVideoPage(CTextOutput& out) {
    char buffer[FormatBufferSize];
    for (int16_t i = 0; i < 2; ++i) {
        const auto& video = VideoAdapterRecord[i];
        NumberedGroup(out, 51890, i);
        if (video.adapterType == 0) {
            out.PutString(20, 51891, OUT_ALIGN_LEFT);
            out.AdvanceRows(3);
            continue;
        }
        Label(out, 16, 51268);
        Value(out, 18, FormatVideoMemory(i, buffer));
        Label(out, 36, 51267);
        Value(out, 38, FormatVideoAdapter(i, buffer));
        out.NewLine();
        if (video.adapterType == 10) {
            Label(out, 16, 51920);
            Value(out, 18, FieldText(video.vesaVersion));
            out.NewLine();
            Label(out, 16, 51921);
            Value(out, 18, FieldText(video.vesaId));
            out.NewLine();
        }
        Label(out, 16, 51269);
        Value(out, 18, FormatVideoBiosMaker(i, buffer));
        out.NewLine();
        Label(out, 16, 51270);
        Value(out, 18, FormatVideoChipSet(i, buffer));
        out.NewLine();
        Label(out, 16, 51272);
        Value(out, 18, FieldText(video.modeTexts[1]));
        out.NewLine();
        Label(out, 16, 51273);
        Value(out, 18, FieldText(video.modeTexts[3]));
        out.NewLine();
        Label(out, 16, 51274);
        Value(out, 18, FieldText(video.modeTexts[2]));
        out.NewLine();
        Label(out, 16, 51275);
        Value(out, 18, FormatMonitor(i, buffer));
        out.AdvanceRows(3);
    }
}

void WriteMemoryPage(CTextOutput& out) {
    char buffer[FormatBufferSize];
    const auto& memory = BaseMemoryRecord;
    Group(out, 51276);

    out.PutString(0, 51277, OUT_ALIGN_LEFT);
    Label(out, 15, 51278);
    Value(out, 17, FormatBaseMemory(0, buffer));
    Label(out, 40, 51279);
    Value(out, 42, FormatBaseMemory(1, buffer));
    out.NewLine();

    // The upper row carries its "Total:" label either way; only the extended row drops it.
    out.PutString(0, 51280, OUT_ALIGN_LEFT);
    Label(out, 15, 51278);
    if (memory.hasUpper == 0) {
        Value(out, 15, NoneText());
    } else {
        Value(out, 17, FormatUpperMemory(0, buffer));
        Label(out, 40, 51281);
        Value(out, 42, FormatUpperMemory(3, buffer));
    }
    out.NewLine();

    out.PutString(0, 51282, OUT_ALIGN_LEFT);
    if (memory.hasExtended == 0) {
        Value(out, 15, NoneText());
    } else {
        Label(out, 15, 51278);
        Value(out, 17, FormatExtendedMemory(0, buffer));
        Label(out, 40, 51279);
        Value(out, 42, FormatExtendedMemory(1, buffer));
    }
    out.AdvanceRows(3);

    Group(out, 51283);
    out.PutString(0, 51284, OUT_ALIGN_LEFT);
    if (memory.hasXms == 0) {
        Value(out, 15, NoneText());
        out.AdvanceRows(2);
    } else {
        Label(out, 15, 51278);
        Value(out, 17, FormatXmsMemory(0, buffer));
        Label(out, 40, 51279);
        Value(out, 42, FormatXmsMemory(1, buffer));
        out.NewLine();
        Label(out, 15, 51287);
        Value(out, 17, FormatHmaState(buffer));
        out.NewLine();
        Label(out, 15, 51231);
        Value(out, 17, FormatXmsVersion(buffer));
        Label(out, 40, 51240);
        Value(out, 42, FormatXmsDriverRevision(buffer));
        out.AdvanceRows(2);
    }

    out.PutString(0, 51289, OUT_ALIGN_LEFT);
    if (memory.hasEms == 0) {
        out.PutString(8, 51285, OUT_ALIGN_LEFT);
        out.NewLine();
        return;
    }
    Label(out, 15, 51278);
    Value(out, 17, FormatExpandedMemory(0, buffer));
    Label(out, 40, 51279);
    Value(out, 42, FormatExpandedMemory(1, buffer));
    out.NewLine();
    if (ExpandedMemoryRecord.backfillK > 0) {
        Value(out, 17, FormatEmsBackfill(buffer));
        out.NewLine();
    }
    Label(out, 15, 51290);
    Value(out, 17, FormatEmsPageFrame(buffer));
    out.NewLine();
    Label(out, 15, 51231);
    Value(out, 17, FormatEmsVersion(buffer));
    out.NewLine();
}

void WriteHardDrivesPage(CTextOutput& out) {
    char buffer[FormatBufferSize];
    for (int16_t i = 0; i < 2; ++i) {
        const auto& disk = HardDiskRecord[i];
        NumberedGroup(out, 51434, i);
        if (disk.interfaceType == 0) {
            out.PutString(18, 51782, OUT_ALIGN_LEFT);
            out.AdvanceRows(3);
            continue;
        }
        Label(out, 14, 51291);
        Value(out, 16, FormatHardDiskSize(i, 0, buffer));
        out.NewLine();
        Label(out, 14, 51296);
        Value(out, 16, FormatHardDiskGeometry(i, 0, buffer));
        out.NewLine();
        Label(out, 14, 51922);
        out.PutInt(16, CmosSettingsRecord.hardDiskTypes[i], OUT_ALIGN_LEFT);
        out.AdvanceRows(2);
        for (int16_t j = 0; j < 4; ++j) {
            const auto& partition = disk.partitions[j];
            out.PutFormatInt(12, 51294, j, OUT_ALIGN_RIGHT);
            uint16_t code = uint16_t(partition.systemCode);
            Value(out, 14, code == 15 ? "NON-DOS" : PartitionTypeName(code));
            if (code != 0) {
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
    struct Media {
        UINT format;
        const char* size;
    };
    const Media extraHigh288{51204, "(2.88MB)"}, high144{51205, "(1.44MB)"},
        high12{51205, "(1.2MB)"}, double720{51206, "(720K)"}, double360{51206, "(360K)"};

    for (int16_t i = 0; i < 2; ++i) {
        int16_t type = FloppyDriveRecord[i].driveType;
        NumberedGroup(out, 51219, i);
        if (type == 0) {
            out.PutString(18, 51436, OUT_ALIGN_LEFT);
            out.AdvanceRows(2);
            continue;
        }
        Label(out, 16, 51216);
        Value(out, 18, FormatFloppyType(i, buffer));
        out.NewLine();
        Label(out, 16, 51210);
        Value(out, 18, FormatFloppyDriveLetters(i, buffer));
        out.NewLine();
        Label(out, 16, 51217);
        Value(out, 18, FormatFloppyGeometry(i, buffer));
        out.NewLine();
        Label(out, 16, 51215);
        const Media* lines[3] = {};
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
        out.PutFormatInt(0, 51208, i, OUT_ALIGN_LEFT);
        out.PutBracket(8, 3);
        if (ComPortRecord[i].ioAddress == 0) {
            out.PutFormatInt(11, 51209, i, OUT_ALIGN_LEFT);
            out.AdvanceRows(4);
            continue;
        }
        Label(out, 19, 51210);
        Value(out, 21, FormatComPort(i, false, buffer));
        Label(out, 36, 51211);
        Value(out, 38, FormatComAddress(i, buffer));
        out.NewLine();
        Label(out, 19, 51212);
        Value(out, 21, FormatUartType(i, buffer));
        Label(out, 36, 51213);
        Value(out, 38, FormatComFifo(i, buffer));
        out.NewLine();
        Label(out, 19, 51214);
        Value(out, 21, FormatComSettings(i, buffer));
        out.AdvanceRows(2);
    }
}

void WriteLptPortsPage(CTextOutput& out) {
    char buffer[FormatBufferSize];
    for (int16_t i = 0; i < 3; ++i) {
        out.PutFormatInt(0, 51208, i, OUT_ALIGN_LEFT);
        out.PutBracket(8, 2);
        if (LptPortRecord[i].ioAddress == 0) {
            out.PutFormatInt(11, 51209, i, OUT_ALIGN_LEFT);
            out.AdvanceRows(3);
            continue;
        }
        Label(out, 19, 51210);
        Value(out, 21, FormatLptPort(i, buffer));
        Label(out, 36, 51211);
        Value(out, 38, FormatLptAddress(i, buffer));
        out.NewLine();
        Label(out, 19, 51218);
        Value(out, 21, FormatLptBidirectional(i, buffer));
        out.AdvanceRows(2);
    }
}

void WriteComPortsHeader(CTextOutput& out) {
    Group(out, 51438);
}

void WriteLptPortsHeader(CTextOutput& out) {
    Group(out, 51439);
}

void WriteSoundCardPage(CTextOutput& out) {
    const auto& sound = SoundCardRecord;
    Group(out, 51220);
    Label(out, 22, 51221);
    Value(out, 24, DecodeNameTable.Run(RunSoundDevices, sound.soundDevice));
    out.NewLine();
    if (sound.soundDevice <= 1) {
        out.PutString(18, 51579, OUT_ALIGN_LEFT);
        out.NewLine();
        return;
    }

    // Each present item takes a row; the row after the last item of a list is always written.
    Label(out, 22, 51222);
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

    Label(out, 22, 51223);
    const struct {
        uint16_t mask;
        UINT id;
    } features[] = {{0x04, 51224}, {0x80, 51225}, {0x08, 51577}};
    for (const auto& f : features) {
        if (sound.featureFlags & f.mask) {
            out.PutString(24, f.id, OUT_ALIGN_LEFT);
            out.NewLine();
        }
    }
    if (sound.featureFlags & 0x30) out.PutString(24, 51578, OUT_ALIGN_LEFT);
    out.NewLine();

    Label(out, 22, 51580);
    Value(out, 24, DecodeNameTable.Run(RunSoundInterfaces, sound.interfaceCode));
    out.NewLine();
    char buffer[FormatBufferSize];
    Label(out, 22, 51581);
    std::snprintf(buffer, sizeof buffer, "%03Xh", unsigned(uint16_t(sound.ioAddress)));
    Value(out, 24, buffer);
    out.NewLine();
    Label(out, 22, 51582);
    if (sound.version == 0)
        out.PutString(24, 51575, OUT_ALIGN_LEFT);
    else
        Value(out, 24, FormatBcdVersion(uint16_t(sound.version >> 4), 1));
    out.NewLine(); // so that the extent takes the last row in
}

void WriteCdRomPage(CTextOutput& out) {
    const auto& cd = CdRomRecord;
    Group(out, 51226);
    if (cd.present == 0) {
        out.PutString(14, 51232, OUT_ALIGN_LEFT);
        out.NewLine();
        return;
    }
    Label(out, 15, 51227);
    Value(out, 17, FieldText(cd.interfaceText));
    out.NewLine();
    Label(out, 22, 51229);
    Value(out, 24, FieldText(cd.driverText));
    out.NewLine();
    Label(out, 22, 51231);
    Value(out, 24, FieldText(cd.versionText));
    out.NewLine();
    Label(out, 22, 51251);
    Value(out, 24, FieldText(cd.dosNames));
    out.NewLine();
}

void WriteInputDevicesPage(CTextOutput& out) {
    char buffer[FormatBufferSize];
    const auto& keyboard = KeyboardRecord;
    Group(out, 51233);
    if (keyboard.keyboardType == 0) {
        Value(out, 24, NoneText());
        out.NewLine();
    } else {
        Label(out, 19, 51234);
        Value(out, 21, FormatKeyboardType(buffer));
        out.NewLine();
        Label(out, 27, 51235);
        Value(out, 29, FieldText(keyboard.numLockText));
        out.NewLine();
        Label(out, 27, 51236);
        Value(out, 29, FieldText(keyboard.capsLockText));
        out.NewLine();
        Label(out, 27, 51237);
        Value(out, 29, FieldText(keyboard.scrollLockText));
        out.NewLine();
    }
    out.AdvanceRows(2);
    Group(out, 51238);
    if (MouseRecord.mouseType != 0) {
        Label(out, 18, 51634);
        Value(out, 20, FormatMouse(buffer));
        out.NewLine();
        Label(out, 27, 51636);
        Value(out, 29, FormatMouseDriverVersion(buffer));
        out.NewLine();
    } else {
        out.PutString(20, 51637, OUT_ALIGN_LEFT);
        out.NewLine();
    }
    out.NewLine();
}

void WriteFaxPage(CTextOutput& out) {
    const auto& fax = FaxCardRecord;
    Group(out, 51241);
    if (fax.present == 0) {
        out.PutString(21, 51624, OUT_ALIGN_LEFT);
        out.NewLine();
        out.NewLine();
        return;
    }
    char buffer[FormatBufferSize];
    auto row = [&](UINT label, const std::string& value) {
        Label(out, 21, label);
        Value(out, 23, value);
        out.NewLine();
    };
    row(51625, FieldText(fax.model));
    std::snprintf(buffer, sizeof buffer, "%04X", unsigned(fax.casMux));
    row(51626, buffer);
    row(51627, FieldText(fax.casRevision));
    row(51628, FieldText(fax.sender));
    row(51629, FieldText(fax.casPath));
    row(51630, FieldText(fax.phonebook));
    row(51631, FieldText(fax.logo));
    row(51632, FieldText(fax.software));
    Label(out, 21, 51633);
    static const char* const speeds[15] = {"50",   "75",   "110",  "150",   "200",
                                           "300",  "600",  "1200", "1800",  "2400",
                                           "4800", "7200", "9600", "19200", "38400"};
    for (int bit = 14; bit >= 0; --bit) {
        if (!(fax.speedMask & (1u << bit))) continue;
        std::snprintf(buffer, sizeof buffer, "%s (bit %2d)", speeds[bit], bit);
        Value(out, 23, buffer);
        out.NewLine();
    }
    out.NewLine();
}

const char* PartitionTypeName(uint16_t id) {
    for (const PartitionTypeEntry* e = PartitionTypeTable;; ++e) {
        if (e->id == id) return e->name;
        if (e->id == 0) return "Unknown";
    }
}

void WriteConfigKeyLines(CTextOutput& out, const char* text, const char* key) {
    if (!text || !key || !*key) return;
    size_t keyLength = std::strlen(key);
    bool keyWritten = false;
    const char* p = text;
    while ((p = std::strstr(p, key)) != nullptr) {
        p += keyLength;
        while (*p == ' ' || *p == '\t')
            ++p;
        if (*p != '=') continue;
        ++p;
        while (*p == ' ' || *p == '\t')
            ++p;
        const char* end = std::strchr(p, '\n');
        if (!end) return;
        if (!keyWritten) {
            std::string upper(key);
            for (char& c : upper)
                c = char(std::toupper(static_cast<unsigned char>(c)));
            out.PutText(0, upper.c_str(), OUT_ALIGN_LEFT);
            keyWritten = true;
        }
        std::string value(p, std::min<size_t>(size_t(end - p), 255));
        for (char& c : value)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        while (!value.empty() && value.back() == '\r')
            value.pop_back();
        out.PutText(20, value.c_str(), OUT_ALIGN_LEFT);
        out.NewLine();
    }
}
