/*
 * Writes the collected system data as plain text, one "name=value" line per field. DumpSystemData
 * points the shared pointer out at a local string, walks the fixed records, then the
 * variable-length lists, then the Windows blocks, and returns the string. Each record type has a
 * Dump overload that extends the name prefix it is given and hands its fields to PrintLong,
 * PrintDouble or PrintText, which end in Line, the one function that appends to out. Nested
 * records call further overloads with a longer prefix. Codes stay numbers and are not looked up in
 * the name tables.
 */
#include "sysdata/record_dump.h"

#include <cstdio>
#include <cstring>

#include "sysdata/windows_sections.h"

namespace {

// Points at the string of the DumpSystemData call in progress and does not own it. Because it is
// shared, two dumps must not run at the same time, or both would write into the string that was
// set last.
std::string* out;

// The number of elements of an array field; records are packed, so no reference binds to one.
#define CountOf(array) int(sizeof(array) / sizeof((array)[0]))

// Uses out without testing it, so it may run only while DumpSystemData has it set. A raw line
// break in value would split the entry over two lines; numbers contain none, and texts come
// through Quote, which escapes them.
void Line(const std::string& name, const std::string& value) {
    out->append(name);
    out->push_back('=');
    out->append(value);
    out->push_back('\n');
}

// Takes the value by copy, so a packed field needs no reference to it. Small integer types are
// widened on the way, so a byte of 65 prints as 65 and not as the letter A.
void PrintLong(const std::string& name, long v) {
    Line(name, std::to_string(v));
}

void PrintDouble(const std::string& name, double v) {
    char buf[64];
    // Six significant digits with trailing zeros dropped: 33.0 gives 33, 0.125 stays 0.125 and
    // 1234567.0 becomes 1.23457e+06. Two values that differ only beyond the sixth digit give the
    // same line.
    std::snprintf(buf, sizeof buf, "%.6g", v);
    Line(name, buf);
}

// Works by length and not by a terminator, so a NUL inside the range is written as \x00 like other
// control bytes. A quote or backslash within the text counts as printable and passes through as it
// stands.
std::string Quote(const char* text, size_t length) {
    std::string s = "\"";
    for (size_t i = 0; i < length; ++i) {
        // Without the cast a byte such as 0xE9 would be negative where char is signed, and %02X
        // would print it as FFFFFFE9 instead of E9.
        auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            s.push_back(static_cast<char>(c));
        } else {
            // The escape takes a backslash, an x, two hex digits and the NUL, five bytes in all.
            // The value cannot exceed 0xFF, so two digits are enough.
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\x%02X", c);
            s += esc;
        }
    }
    s.push_back('"');
    return s;
}

// A fixed-width text up to its NUL (or its width when it has none).
void PrintText(const std::string& name, const char* text, size_t width) {
    // The search ends at width. A text that fills its field has no NUL, and strlen would run on
    // into the field behind it.
    const void* nul = std::memchr(text, 0, width);
    // Bytes behind the NUL are left out, so leftovers in the field do not show. A 6-byte field
    // with AB, a NUL and xyz gives "AB"; six characters without a NUL give all six.
    size_t length = nul ? static_cast<size_t>(static_cast<const char*>(nul) - text) : width;
    Line(name, Quote(text, length));
}

// The index goes behind whatever name has been built so far, so calls can be chained:
// "HardDiskRecord" with 1 gives "HardDiskRecord[1]", and after ".partitions" is added, 0 gives
// "HardDiskRecord[1].partitions[0]".
std::string Index(const std::string& name, int i) {
    return name + "[" + std::to_string(i) + "]";
}

// The record types share the name Dump, and the parameter type picks the overload. The overload
// for a nested record must stand above the one that calls it. Those for list entries must stand
// above DumpList, because its look-up by argument searches the namespace sysrec and would not find
// a later function in this unnamed one.
void Dump(const std::string& prefix, const sysrec::CmosDriveTypeEntry& r) {
    PrintLong(prefix + ".cylinders", r.cylinders);
    PrintLong(prefix + ".heads", r.heads);
    PrintLong(prefix + ".reducedWriteCylinder", r.reducedWriteCylinder);
    PrintLong(prefix + ".writePrecomp", r.writePrecomp);
    PrintLong(prefix + ".maxEccBurst", r.maxEccBurst);
    PrintLong(prefix + ".controlByte", r.controlByte);
    PrintLong(prefix + ".stepRate", r.stepRate);
    PrintLong(prefix + ".parkZone", r.parkZone);
    PrintLong(prefix + ".sectorsPerTrack", r.sectorsPerTrack);
}

void Dump(const std::string& prefix, const sysrec::BiosDate& r) {
    PrintLong(prefix + ".day", r.day);
    PrintLong(prefix + ".month", r.month);
    PrintLong(prefix + ".year", r.year);
    PrintLong(prefix + ".extra", r.extra);
}

void Dump(const std::string& prefix, const sysrec::DiskGeometry& r) {
    PrintLong(prefix + ".cylinders", r.cylinders);
    PrintLong(prefix + ".heads", r.heads);
    PrintLong(prefix + ".sectors", r.sectors);
    // CountOf takes the length from the type of the field, so the loop follows when the array in
    // the record changes size. This works for real arrays; a pointer would give a meaningless
    // count.
    for (int i0 = 0; i0 < CountOf(r.extra); ++i0) {
        PrintLong(Index(prefix + ".extra", i0), r.extra[i0]);
    }
}

// The name written here is the text stored in the record, not the one PartitionTypeTable has for
// the system code, so the two may differ.
void Dump(const std::string& prefix, const sysrec::PartitionRecord& r) {
    PrintLong(prefix + ".systemCode", r.systemCode);
    PrintLong(prefix + ".sizeK", r.sizeK);
    PrintText(prefix + ".name", r.name, sizeof r.name);
}

// deviceCount is written but does not limit the loop below: unused text slots appear too, as ""
// when their first byte is NUL.
void Dump(const std::string& prefix, const sysrec::IrqUsageEntry& r) {
    PrintLong(prefix + ".status", r.status);
    PrintLong(prefix + ".deviceCount", r.deviceCount);
    for (int i0 = 0; i0 < CountOf(r.texts); ++i0) {
        // r.texts has two dimensions, so the size of one row is the width of one text. The size of
        // the whole array would let the search for the NUL cross into the following rows.
        PrintText(Index(prefix + ".texts", i0), r.texts[i0], sizeof r.texts[i0]);
    }
}

// The speeds are written even when measured is 0, so they have to be read together with that flag.
void Dump(const std::string& prefix, const sysrec::BenchmarkVideo& r) {
    PrintLong(prefix + ".measured", r.measured);
    PrintDouble(prefix + ".directSpeed", r.directSpeed);
    PrintDouble(prefix + ".biosSpeed", r.biosSpeed);
}

void Dump(const std::string& prefix, const sysrec::BenchmarkDrive& r) {
    PrintLong(prefix + ".measured", r.measured);
    PrintDouble(prefix + ".throughput", r.throughput);
    PrintDouble(prefix + ".averageSeek", r.averageSeek);
    PrintDouble(prefix + ".trackSeek", r.trackSeek);
}

// Every slot of the array is written, not just the first entryCount ones. A fixed record like this
// gives the same number of lines whatever it holds, so the lines of two dumps stay in step.
void Dump(const std::string& prefix, const sysrec::CmosDriveTableRecord& r) {
    PrintLong(prefix + ".entryCount", r.entryCount);
    for (int i0 = 0; i0 < CountOf(r.entries); ++i0) {
        Dump(Index(prefix + ".entries", i0), r.entries[i0]);
    }
}

// The flags such as hasServerInfo and hasShellInfo are written among the data and switch nothing
// off. A group whose flag is 0 still has its lines, and its values then say no more than what the
// record happened to contain.
void Dump(const std::string& prefix, const sysrec::NetworkInfoRecord& r) {
    PrintText(prefix + ".defaultServer", r.defaultServer, sizeof r.defaultServer);
    for (int i0 = 0; i0 < CountOf(r.serverInfo); ++i0) {
        PrintLong(Index(prefix + ".serverInfo", i0), r.serverInfo[i0]);
    }
    for (int i0 = 0; i0 < CountOf(r.serialNumber); ++i0) {
        PrintLong(Index(prefix + ".serialNumber", i0), r.serialNumber[i0]);
    }
    for (int i0 = 0; i0 < CountOf(r.applicationNumber); ++i0) {
        PrintLong(Index(prefix + ".applicationNumber", i0), r.applicationNumber[i0]);
    }
    for (int i0 = 0; i0 < CountOf(r.osTexts); ++i0) {
        PrintText(Index(prefix + ".osTexts", i0), r.osTexts[i0], sizeof r.osTexts[i0]);
    }
    for (int i0 = 0; i0 < CountOf(r.shellVersion); ++i0) {
        PrintLong(Index(prefix + ".shellVersion", i0), r.shellVersion[i0]);
    }
    for (int i0 = 0; i0 < CountOf(r.connectionInfo); ++i0) {
        PrintLong(Index(prefix + ".connectionInfo", i0), r.connectionInfo[i0]);
    }
    PrintText(prefix + ".userName", r.userName, sizeof r.userName);
    for (int i0 = 0; i0 < CountOf(r.loginTime); ++i0) {
        PrintLong(Index(prefix + ".loginTime", i0), r.loginTime[i0]);
    }
    for (int i0 = 0; i0 < CountOf(r.networkNumber); ++i0) {
        PrintLong(Index(prefix + ".networkNumber", i0), r.networkNumber[i0]);
    }
    // Number arrays are not joined into one value. An address that starts with 0x00, 0x1B gives
    // nodeAddress[0]=0 and nodeAddress[1]=27, each on its own line and in decimal.
    for (int i0 = 0; i0 < CountOf(r.nodeAddress); ++i0) {
        PrintLong(Index(prefix + ".nodeAddress", i0), r.nodeAddress[i0]);
    }
    PrintLong(prefix + ".networkKind", r.networkKind);
    PrintLong(prefix + ".hasServerInfo", r.hasServerInfo);
    PrintLong(prefix + ".hasServerSerial", r.hasServerSerial);
    PrintLong(prefix + ".hasShellInfo", r.hasShellInfo);
    PrintLong(prefix + ".hasLoginInfo", r.hasLoginInfo);
    PrintLong(prefix + ".hasConnectionInfo", r.hasConnectionInfo);
    PrintLong(prefix + ".ipxLoaded", r.ipxLoaded);
    PrintLong(prefix + ".spxLoaded", r.spxLoaded);
    for (int i0 = 0; i0 < CountOf(r.spxVersion); ++i0) {
        PrintLong(Index(prefix + ".spxVersion", i0), r.spxVersion[i0]);
    }
    PrintLong(prefix + ".odiLoaded", r.odiLoaded);
    PrintLong(prefix + ".netbiosLoaded", r.netbiosLoaded);
    PrintLong(prefix + ".connectionNumber", r.connectionNumber);
}

void Dump(const std::string& prefix, const sysrec::MachineSummaryRecord& r) {
    PrintLong(prefix + ".machineClass", r.machineClass);
    PrintLong(prefix + ".modelCode", r.modelCode);
    PrintLong(prefix + ".makerCode", r.makerCode);
    for (int i0 = 0; i0 < CountOf(r.idBytes); ++i0) {
        PrintLong(Index(prefix + ".idBytes", i0), r.idBytes[i0]);
    }
    PrintLong(prefix + ".biosMakerCode", r.biosMakerCode);
    // Handing on the longer prefix makes keys such as "MachineSummaryRecord.biosDate.year". The
    // nested record adds no line for itself.
    Dump(prefix + ".biosDate", r.biosDate);
    PrintLong(prefix + ".biosSizeK", r.biosSizeK);
}

// Numbers and texts are mixed: the date and time of the comspec are stored as texts and come out
// quoted, while its size is a plain number. A version held as 6 and 20 gives two lines, not
// "6.20".
void Dump(const std::string& prefix, const sysrec::DosMiscRecord& r) {
    PrintLong(prefix + ".dosMajor", r.dosMajor);
    PrintLong(prefix + ".dosMinor", r.dosMinor);
    PrintLong(prefix + ".publisherCode", r.publisherCode);
    PrintLong(prefix + ".loadPlaceCode", r.loadPlaceCode);
    PrintLong(prefix + ".bootDrive", r.bootDrive);
    PrintText(prefix + ".comspec", r.comspec, sizeof r.comspec);
    PrintText(prefix + ".comspecDate", r.comspecDate, sizeof r.comspecDate);
    PrintText(prefix + ".comspecTime", r.comspecTime, sizeof r.comspecTime);
    PrintLong(prefix + ".comspecSize", r.comspecSize);
    PrintLong(prefix + ".lastDrive", r.lastDrive);
    PrintLong(prefix + ".files", r.files);
    PrintLong(prefix + ".buffers", r.buffers);
    PrintLong(prefix + ".printInstalled", r.printInstalled);
    PrintLong(prefix + ".shareInstalled", r.shareInstalled);
}

void Dump(const std::string& prefix, const sysrec::SystemBoardRecord& r) {
    PrintLong(prefix + ".cpuType", r.cpuType);
    PrintLong(prefix + ".cpuVendor", r.cpuVendor);
    // The clock must go through PrintDouble; PrintLong would convert 33.3 to 33 and lose the
    // fraction.
    PrintDouble(prefix + ".cpuMhz", r.cpuMhz);
    PrintLong(prefix + ".cpuMode", r.cpuMode);
    PrintLong(prefix + ".a20Enabled", r.a20Enabled);
    PrintLong(prefix + ".npuType", r.npuType);
    PrintLong(prefix + ".npuVendor", r.npuVendor);
    PrintLong(prefix + ".busType", r.busType);
    PrintLong(prefix + ".busWidth", r.busWidth);
    PrintLong(prefix + ".clockType", r.clockType);
    PrintLong(prefix + ".configSource", r.configSource);
}

// Called once for each adapter slot with an indexed prefix, so a mode text carries two indexes, as
// in "VideoAdapterRecord[0].modeTexts[0]".
void Dump(const std::string& prefix, const sysrec::VideoAdapterRecord& r) {
    PrintLong(prefix + ".adapterType", r.adapterType);
    PrintLong(prefix + ".chipSetCode", r.chipSetCode);
    PrintLong(prefix + ".biosMakerCode", r.biosMakerCode);
    PrintLong(prefix + ".videoRamK", r.videoRamK);
    for (int i0 = 0; i0 < CountOf(r.modeTexts); ++i0) {
        PrintText(Index(prefix + ".modeTexts", i0), r.modeTexts[i0], sizeof r.modeTexts[i0]);
    }
    PrintLong(prefix + ".monitorType", r.monitorType);
    PrintText(prefix + ".vesaId", r.vesaId, sizeof r.vesaId);
    PrintText(prefix + ".vesaVersion", r.vesaVersion, sizeof r.vesaVersion);
}

// Each array is measured by its own CountOf, so the six kinds of memory need not have the same
// number of elements. The flags follow at the end, and a kind whose flag is 0 still has its
// numbers written.
void Dump(const std::string& prefix, const sysrec::BaseMemoryRecord& r) {
    for (int i0 = 0; i0 < CountOf(r.baseK); ++i0) {
        PrintLong(Index(prefix + ".baseK", i0), r.baseK[i0]);
    }
    for (int i0 = 0; i0 < CountOf(r.extendedK); ++i0) {
        PrintLong(Index(prefix + ".extendedK", i0), r.extendedK[i0]);
    }
    for (int i0 = 0; i0 < CountOf(r.upperK); ++i0) {
        PrintLong(Index(prefix + ".upperK", i0), r.upperK[i0]);
    }
    for (int i0 = 0; i0 < CountOf(r.emsK); ++i0) {
        PrintLong(Index(prefix + ".emsK", i0), r.emsK[i0]);
    }
    for (int i0 = 0; i0 < CountOf(r.xmsK); ++i0) {
        PrintLong(Index(prefix + ".xmsK", i0), r.xmsK[i0]);
    }
    for (int i0 = 0; i0 < CountOf(r.hmaK); ++i0) {
        PrintLong(Index(prefix + ".hmaK", i0), r.hmaK[i0]);
    }
    PrintLong(prefix + ".hasExtended", r.hasExtended);
    PrintLong(prefix + ".hasUpper", r.hasUpper);
    PrintLong(prefix + ".hasEms", r.hasEms);
    PrintLong(prefix + ".hasXms", r.hasXms);
    PrintLong(prefix + ".hasHma", r.hasHma);
}

void Dump(const std::string& prefix, const sysrec::ExpandedMemoryRecord& r) {
    // Segments are written in decimal as well: 0xD000 in an unsigned field appears as 53248.
    PrintLong(prefix + ".pageFrameSegment", r.pageFrameSegment);
    PrintLong(prefix + ".pageFrameK", r.pageFrameK);
    PrintLong(prefix + ".backfillK", r.backfillK);
    PrintLong(prefix + ".emsVersion", r.emsVersion);
}

void Dump(const std::string& prefix, const sysrec::ExtendedMemoryRecord& r) {
    PrintLong(prefix + ".xmsVersion", r.xmsVersion);
    PrintLong(prefix + ".xmsDriverRevision", r.xmsDriverRevision);
}

void Dump(const std::string& prefix, const sysrec::FloppyDriveRecord& r) {
    PrintLong(prefix + ".driveType", r.driveType);
    // dosNames is a single text field despite its plural name, so it gives one quoted line and no
    // index.
    PrintText(prefix + ".dosNames", r.dosNames, sizeof r.dosNames);
    PrintLong(prefix + ".tracks", r.tracks);
    PrintLong(prefix + ".heads", r.heads);
    PrintLong(prefix + ".sectors", r.sectors);
}

// The geometry and partition slots are written in full, empty ones included, so the number of
// lines does not tell how many partitions a disk has. Both loops go through the overloads for
// DiskGeometry and PartitionRecord further up.
void Dump(const std::string& prefix, const sysrec::HardDiskRecord& r) {
    PrintLong(prefix + ".interfaceType", r.interfaceType);
    PrintLong(prefix + ".encoding", r.encoding);
    for (int i0 = 0; i0 < CountOf(r.sizeK); ++i0) {
        PrintLong(Index(prefix + ".sizeK", i0), r.sizeK[i0]);
    }
    PrintText(prefix + ".dosNames", r.dosNames, sizeof r.dosNames);
    for (int i0 = 0; i0 < CountOf(r.geometry); ++i0) {
        Dump(Index(prefix + ".geometry", i0), r.geometry[i0]);
    }
    for (int i0 = 0; i0 < CountOf(r.partitions); ++i0) {
        Dump(Index(prefix + ".partitions", i0), r.partitions[i0]);
    }
    PrintText(prefix + ".driverName", r.driverName, sizeof r.driverName);
}

void Dump(const std::string& prefix, const sysrec::ComPortRecord& r) {
    PrintLong(prefix + ".portNumber", r.portNumber);
    // Port addresses are decimal here: 0x3F8 appears as 1016.
    PrintLong(prefix + ".ioAddress", r.ioAddress);
    PrintLong(prefix + ".uartType", r.uartType);
    PrintLong(prefix + ".fifoEnabled", r.fifoEnabled);
    PrintLong(prefix + ".baudRate", r.baudRate);
    PrintLong(prefix + ".parity", r.parity);
    PrintLong(prefix + ".stopBits", r.stopBits);
    PrintLong(prefix + ".dataBits", r.dataBits);
}

void Dump(const std::string& prefix, const sysrec::LptPortRecord& r) {
    PrintLong(prefix + ".portNumber", r.portNumber);
    PrintLong(prefix + ".ioAddress", r.ioAddress);
    PrintLong(prefix + ".bidirectional", r.bidirectional);
}

void Dump(const std::string& prefix, const sysrec::SoundCardRecord& r) {
    PrintLong(prefix + ".soundDevice", r.soundDevice);
    PrintLong(prefix + ".interfaceCode", r.interfaceCode);
    // A set of flags is written as one decimal number and not bit by bit: bits 0 and 2 together
    // give 5.
    PrintLong(prefix + ".featureFlags", r.featureFlags);
    PrintLong(prefix + ".ioAddress", r.ioAddress);
    PrintLong(prefix + ".version", r.version);
}

// The three lock states are stored as texts and come out quoted, unlike the numeric keyboardType.
void Dump(const std::string& prefix, const sysrec::KeyboardRecord& r) {
    PrintLong(prefix + ".keyboardType", r.keyboardType);
    PrintText(prefix + ".scrollLockText", r.scrollLockText, sizeof r.scrollLockText);
    PrintText(prefix + ".numLockText", r.numLockText, sizeof r.numLockText);
    PrintText(prefix + ".capsLockText", r.capsLockText, sizeof r.capsLockText);
}

void Dump(const std::string& prefix, const sysrec::MouseRecord& r) {
    PrintLong(prefix + ".mouseType", r.mouseType);
    PrintLong(prefix + ".buttons", r.buttons);
    for (int i0 = 0; i0 < CountOf(r.driverVersion); ++i0) {
        PrintLong(Index(prefix + ".driverVersion", i0), r.driverVersion[i0]);
    }
}

// benchmarkValid is written first but not tested; the units and the nested video and drive results
// follow even when it is 0. Each nested result also has a measured flag of its own.
void Dump(const std::string& prefix, const sysrec::BenchmarkRecord& r) {
    PrintLong(prefix + ".benchmarkValid", r.benchmarkValid);
    PrintDouble(prefix + ".npuUnits", r.npuUnits);
    PrintDouble(prefix + ".cpuUnits", r.cpuUnits);
    for (int i0 = 0; i0 < CountOf(r.video); ++i0) {
        Dump(Index(prefix + ".video", i0), r.video[i0]);
    }
    for (int i0 = 0; i0 < CountOf(r.drives); ++i0) {
        Dump(Index(prefix + ".drives", i0), r.drives[i0]);
    }
}

void Dump(const std::string& prefix, const sysrec::UserInformationRecord& r) {
    // Line breaks held in the description come out as \x0D and \x0A inside the quotes, so even a
    // text of several lines fills just one line of the dump.
    PrintText(prefix + ".description", r.description, sizeof r.description);
    PrintLong(prefix + ".pictureIndex", r.pictureIndex);
    PrintLong(prefix + ".platform", r.platform);
}

// Together with the entry overload this gives keys of three levels, such as
// "IrqUsageRecord.entries[5].texts[0]". entryCount is only reported and does not bound the loop.
void Dump(const std::string& prefix, const sysrec::IrqUsageRecord& r) {
    PrintLong(prefix + ".entryCount", r.entryCount);
    for (int i0 = 0; i0 < CountOf(r.entries); ++i0) {
        Dump(Index(prefix + ".entries", i0), r.entries[i0]);
    }
}

void Dump(const std::string& prefix, const sysrec::CmosSettingsRecord& r) {
    PrintText(prefix + ".cmosTypeText", r.cmosTypeText, sizeof r.cmosTypeText);
    PrintText(prefix + ".clockDate", r.clockDate, sizeof r.clockDate);
    PrintText(prefix + ".clockTime", r.clockTime, sizeof r.clockTime);
    // The whole array is written, whatever cmosByteCount says on the line that follows it. Bytes
    // past that count are part of the dump too.
    for (int i0 = 0; i0 < CountOf(r.cmosBytes); ++i0) {
        PrintLong(Index(prefix + ".cmosBytes", i0), r.cmosBytes[i0]);
    }
    PrintLong(prefix + ".cmosByteCount", r.cmosByteCount);
    for (int i0 = 0; i0 < CountOf(r.floppyTypes); ++i0) {
        PrintLong(Index(prefix + ".floppyTypes", i0), r.floppyTypes[i0]);
    }
    for (int i0 = 0; i0 < CountOf(r.hardDiskTypes); ++i0) {
        PrintLong(Index(prefix + ".hardDiskTypes", i0), r.hardDiskTypes[i0]);
    }
    PrintLong(prefix + ".baseMemoryK", r.baseMemoryK);
    PrintLong(prefix + ".extendedMemoryK", r.extendedMemoryK);
    PrintLong(prefix + ".videoCode", r.videoCode);
    PrintLong(prefix + ".batteryBad", r.batteryBad);
    PrintLong(prefix + ".checksum", r.checksum);
    PrintLong(prefix + ".checksumBad", r.checksumBad);
}

// present stands between the texts and does not suppress them: without a drive the fields still
// give their lines.
void Dump(const std::string& prefix, const sysrec::CdRomRecord& r) {
    PrintText(prefix + ".interfaceText", r.interfaceText, sizeof r.interfaceText);
    PrintText(prefix + ".driverText", r.driverText, sizeof r.driverText);
    PrintText(prefix + ".versionText", r.versionText, sizeof r.versionText);
    PrintLong(prefix + ".present", r.present);
    PrintText(prefix + ".dosNames", r.dosNames, sizeof r.dosNames);
}

void Dump(const std::string& prefix, const sysrec::FaxCardRecord& r) {
    PrintLong(prefix + ".casMux", r.casMux);
    PrintLong(prefix + ".present", r.present);
    PrintText(prefix + ".model", r.model, sizeof r.model);
    PrintText(prefix + ".casRevision", r.casRevision, sizeof r.casRevision);
    PrintText(prefix + ".software", r.software, sizeof r.software);
    PrintText(prefix + ".casPath", r.casPath, sizeof r.casPath);
    PrintText(prefix + ".phonebook", r.phonebook, sizeof r.phonebook);
    PrintText(prefix + ".logo", r.logo, sizeof r.logo);
    PrintText(prefix + ".sender", r.sender, sizeof r.sender);
    // The mask stays one decimal number, so a bit that changes shows as a different total: 3
    // becomes 7 when bit 2 is added.
    PrintLong(prefix + ".speedMask", r.speedMask);
}

// Sizes and handle counts are numbers, while the version and the HMA state arrive as finished
// texts and are quoted without any conversion.
void Dump(const std::string& prefix, const sysrec::XmsMapInfoRecord& r) {
    PrintLong(prefix + ".totalK", r.totalK);
    PrintLong(prefix + ".availableK", r.availableK);
    PrintLong(prefix + ".handles", r.handles);
    PrintLong(prefix + ".handlesAvailable", r.handlesAvailable);
    PrintText(prefix + ".hmaText", r.hmaText, sizeof r.hmaText);
    PrintText(prefix + ".versionText", r.versionText, sizeof r.versionText);
    PrintText(prefix + ".driverRevisionText", r.driverRevisionText, sizeof r.driverRevisionText);
}

void Dump(const std::string& prefix, const sysrec::EmsMapInfoRecord& r) {
    PrintLong(prefix + ".totalK", r.totalK);
    PrintLong(prefix + ".availableK", r.availableK);
    PrintLong(prefix + ".handles", r.handles);
    PrintLong(prefix + ".handlesAvailable", r.handlesAvailable);
    PrintText(prefix + ".pageFrameText", r.pageFrameText, sizeof r.pageFrameText);
    PrintText(prefix + ".versionText", r.versionText, sizeof r.versionText);
}

void Dump(const std::string& prefix, const sysrec::Os2MiscRecord& r) {
    PrintLong(prefix + ".os2Major", r.os2Major);
    PrintLong(prefix + ".os2Minor", r.os2Minor);
}

// From here down to LogicalDriveEntry the overloads serve the variable-length lists. DumpList
// calls them with prefixes such as "IoMapEntry[0]", so they never see how long their list is.
void Dump(const std::string& prefix, const sysrec::IoMapEntry& r) {
    PrintLong(prefix + ".marker", r.marker);
    PrintLong(prefix + ".firstPort", r.firstPort);
    PrintLong(prefix + ".lastPort", r.lastPort);
    PrintLong(prefix + ".size", r.size);
    PrintText(prefix + ".userName", r.userName, sizeof r.userName);
}

// The start and end are texts as stored, and only the size is a number, so nothing here checks
// that the three agree.
void Dump(const std::string& prefix, const sysrec::TsrEntry& r) {
    PrintLong(prefix + ".areaNumber", r.areaNumber);
    PrintText(prefix + ".startText", r.startText, sizeof r.startText);
    PrintText(prefix + ".endText", r.endText, sizeof r.endText);
    PrintLong(prefix + ".sizeBytes", r.sizeBytes);
    PrintText(prefix + ".programName", r.programName, sizeof r.programName);
}

void Dump(const std::string& prefix, const sysrec::InterruptVectorEntry& r) {
    PrintLong(prefix + ".vectorNumber", r.vectorNumber);
    PrintText(prefix + ".addressText", r.addressText, sizeof r.addressText);
    PrintText(prefix + ".pointsToText", r.pointsToText, sizeof r.pointsToText);
    PrintText(prefix + ".usualFunction", r.usualFunction, sizeof r.usualFunction);
}

void Dump(const std::string& prefix, const sysrec::DeviceDriverEntry& r) {
    PrintText(prefix + ".addressText", r.addressText, sizeof r.addressText);
    PrintText(prefix + ".attributeText", r.attributeText, sizeof r.attributeText);
    PrintLong(prefix + ".sizeBytes", r.sizeBytes);
    PrintText(prefix + ".deviceName", r.deviceName, sizeof r.deviceName);
    PrintText(prefix + ".description", r.description, sizeof r.description);
    PrintText(prefix + ".description2", r.description2, sizeof r.description2);
    // The flag comes after both descriptions; description2 has been written by then even when the
    // flag is 0.
    PrintLong(prefix + ".showDescription2", r.showDescription2);
}

void Dump(const std::string& prefix, const sysrec::BiosTableEntry& r) {
    // The label is given by its number. A changed wording in a label table therefore leaves the
    // dump as it was.
    PrintLong(prefix + ".labelIndex", r.labelIndex);
    PrintLong(prefix + ".offset", r.offset);
    PrintText(prefix + ".valueText", r.valueText, sizeof r.valueText);
}

// The owner is quoted text, while the addresses are plain decimal numbers: a start of 0xA0000
// appears as 655360.
void Dump(const std::string& prefix, const sysrec::MemoryBlockEntry& r) {
    PrintLong(prefix + ".sizeBytes", r.sizeBytes);
    PrintLong(prefix + ".startAddress", r.startAddress);
    PrintLong(prefix + ".endAddress", r.endAddress);
    PrintLong(prefix + ".useWord", r.useWord);
    PrintText(prefix + ".owner", r.owner, sizeof r.owner);
    // detailCount, firstDetail and noteOffset are written as bare numbers and not followed. The
    // details and the notes come later in the dump as lists of their own, under "MemoryMapDetail"
    // and "BaseMemoryMapNotes".
    PrintLong(prefix + ".detailCount", r.detailCount);
    PrintLong(prefix + ".firstDetail", r.firstDetail);
    PrintLong(prefix + ".noteOffset", r.noteOffset);
}

// Both value and text are written for each detail, with no choice between them.
void Dump(const std::string& prefix, const sysrec::MemoryMapDetail& r) {
    PrintText(prefix + ".label", r.label, sizeof r.label);
    PrintLong(prefix + ".value", r.value);
    PrintText(prefix + ".text", r.text, sizeof r.text);
}

// The handle and its lock count are texts, so they are compared character by character: "1" and
// "01" count as different although the number is the same.
void Dump(const std::string& prefix, const sysrec::XmsHandleEntry& r) {
    PrintText(prefix + ".handleText", r.handleText, sizeof r.handleText);
    PrintText(prefix + ".lockCountText", r.lockCountText, sizeof r.lockCountText);
    PrintLong(prefix + ".sizeK", r.sizeK);
    PrintText(prefix + ".owner", r.owner, sizeof r.owner);
}

void Dump(const std::string& prefix, const sysrec::EmsHandleEntry& r) {
    PrintText(prefix + ".handleText", r.handleText, sizeof r.handleText);
    PrintLong(prefix + ".pageCount", r.pageCount);
    PrintText(prefix + ".handleName", r.handleName, sizeof r.handleName);
}

void Dump(const std::string& prefix, const sysrec::EmsMappingEntry& r) {
    PrintLong(prefix + ".segment", r.segment);
    PrintLong(prefix + ".firstPage", r.firstPage);
    PrintLong(prefix + ".pageCount", r.pageCount);
}

void Dump(const std::string& prefix, const sysrec::LogicalDriveEntry& r) {
    PrintLong(prefix + ".phantom", r.phantom);
    PrintLong(prefix + ".driveNumber", r.driveNumber);
    PrintLong(prefix + ".driveKind", r.driveKind);
    // The sizes are floating point and keep six significant digits, so 1457664 appears as
    // 1.45766e+06, and a change of a few units in a value that large does not show.
    PrintDouble(prefix + ".totalSize", r.totalSize);
    PrintDouble(prefix + ".freeSize", r.freeSize);
    PrintText(prefix + ".location", r.location, sizeof r.location);
    PrintText(prefix + ".currentDirectory", r.currentDirectory, sizeof r.currentDirectory);
    PrintLong(prefix + ".compressionKind", r.compressionKind);
}

// The fields carry the values themselves under their field names; the labels of DeviceCapsTable
// are not used.
void Dump(const std::string& prefix, const sysrec::DeviceCapsRecord& r) {
    PrintText(prefix + ".driverName", r.driverName, sizeof r.driverName);
    PrintText(prefix + ".deviceName", r.deviceName, sizeof r.deviceName);
    PrintLong(prefix + ".driverVersion", r.driverVersion);
    PrintLong(prefix + ".technology", r.technology);
    PrintLong(prefix + ".horzSize", r.horzSize);
    PrintLong(prefix + ".vertSize", r.vertSize);
    PrintLong(prefix + ".horzRes", r.horzRes);
    PrintLong(prefix + ".vertRes", r.vertRes);
    PrintLong(prefix + ".bitsPixel", r.bitsPixel);
    PrintLong(prefix + ".planes", r.planes);
    PrintLong(prefix + ".numBrushes", r.numBrushes);
    PrintLong(prefix + ".numPens", r.numPens);
    PrintLong(prefix + ".numMarkers", r.numMarkers);
    PrintLong(prefix + ".numFonts", r.numFonts);
    PrintLong(prefix + ".numColors", r.numColors);
    PrintLong(prefix + ".pdeviceSize", r.pdeviceSize);
    PrintLong(prefix + ".aspectX", r.aspectX);
    PrintLong(prefix + ".aspectY", r.aspectY);
    PrintLong(prefix + ".aspectXY", r.aspectXY);
    PrintLong(prefix + ".logPixelsX", r.logPixelsX);
    PrintLong(prefix + ".logPixelsY", r.logPixelsY);
    PrintLong(prefix + ".sizePalette", r.sizePalette);
    PrintLong(prefix + ".numReserved", r.numReserved);
    PrintLong(prefix + ".colorRes", r.colorRes);
    PrintLong(prefix + ".clipCaps", r.clipCaps);
    // The raster bits stay together in one number: RC_BITBLT (0x0001) with RC_DI_BITMAP (0x0080)
    // gives 129.
    PrintLong(prefix + ".rasterCaps", r.rasterCaps);
    PrintLong(prefix + ".curveCaps", r.curveCaps);
    PrintLong(prefix + ".lineCaps", r.lineCaps);
    PrintLong(prefix + ".polygonalCaps", r.polygonalCaps);
    PrintLong(prefix + ".textCaps", r.textCaps);
}

// Unlike the fixed records, this one is written only under a condition that DumpSystemData tests
// before the call, so its lines can be missing from a dump.
void Dump(const std::string& prefix, const sysrec::WindowsInfoRecord& r) {
    PrintText(prefix + ".windowsDirectory", r.windowsDirectory, sizeof r.windowsDirectory);
    PrintText(prefix + ".winComPath", r.winComPath, sizeof r.winComPath);
    PrintLong(prefix + ".windowsMajor", r.windowsMajor);
    PrintLong(prefix + ".windowsMinor", r.windowsMinor);
    PrintLong(prefix + ".winComSize", r.winComSize);
    PrintText(prefix + ".winComTime", r.winComTime, sizeof r.winComTime);
    PrintLong(prefix + ".freeBelow1MK", r.freeBelow1MK);
    PrintLong(prefix + ".swapFileK", r.swapFileK);
    PrintLong(prefix + ".swapFileType", r.swapFileType);
    PrintLong(prefix + ".freeResources", r.freeResources);
    PrintLong(prefix + ".availableK", r.availableK);
    PrintLong(prefix + ".largestFreeK", r.largestFreeK);
}

// The count comes first, so an empty list still leaves a line such as "TsrEntry.count=0". The Dump
// called in the loop is chosen by the entry type when the template is instantiated for a list.
template <class Entry> void DumpList(const char* name, const EntryList<Entry>& list) {
    PrintLong(std::string(name) + ".count", list.count);
    // list.count is the only bound; with 0 or a negative count the loop does not run and At is not
    // called.
    for (int i = 0; i < list.count; ++i)
        Dump(Index(name, i), list.At(i));
}

// The size is written even for a block without data. That keeps a missing block, which has a size
// line alone, apart from an empty one, which also has a text line with "".
void DumpText(const char* name, const SectionBlock& block) {
    PrintLong(std::string(name) + ".size", static_cast<long>(block.size));
    // Quote gets the full size, not the length up to the first NUL. Strings that follow one
    // another in the block, separated by NULs, thus all appear, with \x00 between them.
    if (block.data) Line(std::string(name) + ".text", Quote(block.Text(), block.size));
}

// The heap lists are not EntryList objects: a block and its separate count are passed in, and
// HeapLine finds each line from both.
void DumpHeapList(const char* name, const GlobalBlock& block, int count) {
    PrintLong(std::string(name) + ".count", count);
    for (int i = 0; i < count; ++i) {
        const char* line = HeapLine(block, count, i);
        if (line) Line(Index(name, i), Quote(line, std::strlen(line)));
    }
}

} // namespace

// The order of the calls is the order of the lines in the result, so moving one changes the text
// even when the data is the same. The data is only read.
std::string DumpSystemData(const SystemData& sys) {
    std::string text;
    // This must come before the first Dump, since Line writes through the pointer unchecked.
    out = &text;
    const SystemRecord& r = sys.record;
    // The names are given as string literals and form the first part of each key. Renaming a
    // record type does not change them, so they must be kept in step by hand.
    Dump("CmosDriveTableRecord", r.CmosDriveTableRecord);
    Dump("NetworkInfoRecord", r.NetworkInfoRecord);
    Dump("MachineSummaryRecord", r.MachineSummaryRecord);
    Dump("DosMiscRecord", r.DosMiscRecord);
    Dump("SystemBoardRecord", r.SystemBoardRecord);
    // Records that exist several times have a fixed number of slots, and each slot is written,
    // used or not. No count line is needed, as the number does not vary.
    for (int i = 0; i < CountOf(r.VideoAdapterRecord); ++i)
        Dump(Index("VideoAdapterRecord", i), r.VideoAdapterRecord[i]);
    Dump("BaseMemoryRecord", r.BaseMemoryRecord);
    Dump("ExpandedMemoryRecord", r.ExpandedMemoryRecord);
    Dump("ExtendedMemoryRecord", r.ExtendedMemoryRecord);
    for (int i = 0; i < CountOf(r.FloppyDriveRecord); ++i)
        Dump(Index("FloppyDriveRecord", i), r.FloppyDriveRecord[i]);
    for (int i = 0; i < CountOf(r.HardDiskRecord); ++i)
        Dump(Index("HardDiskRecord", i), r.HardDiskRecord[i]);
    for (int i = 0; i < CountOf(r.ComPortRecord); ++i)
        Dump(Index("ComPortRecord", i), r.ComPortRecord[i]);
    for (int i = 0; i < CountOf(r.LptPortRecord); ++i)
        Dump(Index("LptPortRecord", i), r.LptPortRecord[i]);
    Dump("SoundCardRecord", r.SoundCardRecord);
    Dump("KeyboardRecord", r.KeyboardRecord);
    Dump("MouseRecord", r.MouseRecord);
    Dump("BenchmarkRecord", r.BenchmarkRecord);
    Dump("UserInformationRecord", r.UserInformationRecord);
    Dump("IrqUsageRecord", r.IrqUsageRecord);
    Dump("CmosSettingsRecord", r.CmosSettingsRecord);
    Dump("CdRomRecord", r.CdRomRecord);
    Dump("FaxCardRecord", r.FaxCardRecord);
    Dump("XmsMapInfoRecord", r.XmsMapInfoRecord);
    Dump("EmsMapInfoRecord", r.EmsMapInfoRecord);
    Dump("Os2MiscRecord", r.Os2MiscRecord);

    // From here on the number of lines depends on the data, and each list announces its count
    // before its entries.
    const SystemLists& l = sys.lists;
    DumpList("IoMapEntry", l.ioMap);
    DumpList("TsrEntry", l.tsrList);
    DumpText("Environment", l.environment);
    DumpList("InterruptVectorEntry", l.interruptVectors);
    DumpList("DeviceDriverEntry", l.deviceDrivers);
    DumpList("BiosTableEntry", l.biosTable);
    // The blocks are followed by their details and notes, so the numbers in a block entry can be
    // checked against the lines just below it.
    DumpList("MemoryBlockEntry", l.baseMemoryMap);
    DumpList("MemoryMapDetail", l.baseMemoryMapDetails);
    DumpText("BaseMemoryMapNotes", l.baseMemoryMapNotes);
    DumpList("XmsHandleEntry", l.xmsMap);
    DumpList("EmsHandleEntry", l.emsMap);
    DumpList("EmsMappingEntry", l.emsMappings);
    DumpList("LogicalDriveEntry", l.logicalDrives);

    const WindowsBlocks& w = sys.windows;
    // This loop does by hand what DumpList does for a list, with the same "count" line and the
    // same indexed keys, because the records are fetched through DeviceCaps(i) and not from an
    // EntryList.
    PrintLong("DeviceCapsRecord.count", w.deviceCapsCount);
    for (int i = 0; i < w.deviceCapsCount; ++i)
        Dump(Index("DeviceCapsRecord", i), w.DeviceCaps(i));
    sysrec::WindowsInfoRecord info;
    // The line gives 1 or 0 in both cases, so a dump without the Windows record still says so.
    PrintLong("WindowsInfoRecord.present", w.GetWindowsInfo(&info) ? 1 : 0);
    if (w.windowsInfo.Present()) Dump("WindowsInfoRecord", info);
    DumpHeapList("FreeBlockList", w.freeList, w.freeListCount);
    DumpHeapList("LockedBlockList", w.lockedList, w.lockedListCount);
    // The string is about to pass to the caller, so the shared pointer is cleared and does not
    // keep the address of a local whose lifetime ends here.
    out = nullptr;
    return text;
}
