// The program information file of a DOS program.
#include <cstring>

#include "kernel/process_internal.h"

namespace tq {

namespace {

// Builds a DOS program information file as a byte image of PifRecord and reads one back. MakePif
// fills a zeroed record, chains its section headings and stores the checksum last. EncodePif and
// DecodePif copy the record to and from bytes unchanged, so the struct layout is the file format.
// ReadPifFields turns the padded fields into trimmed strings.
void SetField(char* field, size_t size, const char* text) {
    memset(field, ' ', size);
    // One byte is held back for the zero: "AB" in a field of 5 becomes A, B, zero, blank, blank.
    // Null text gives an empty field.
    size_t n = text ? strnlen(text, size - 1) : 0;
    memcpy(field, text ? text : "", n);
    field[n] = '\0';
}

void SetHeading(PifSectionHeading& h, const char* name, uint16_t next, uint16_t offset,
                uint16_t length) {
    memset(h.name, 0, sizeof h.name);
    memcpy(h.name, name, strnlen(name, sizeof h.name - 1));
    h.nextOffset = next;
    h.dataOffset = offset;
    h.dataLength = length;
}

// A field up to its zero byte (or its end), without trailing blanks.
std::string FieldText(const char* field, size_t size) {
    // The length is bounded because a title that fills its field has no zero byte.
    size_t n = strnlen(field, size);
    while (n > 0 && (field[n - 1] == ' ' || field[n - 1] == '\t'))
        --n;
    size_t b = 0;
    while (b < n && field[b] == ' ')
        ++b;
    return std::string(field + b, n - b);
}

uint8_t Checksum(const uint8_t* bytes) {
    uint8_t sum = 0;
    // The sum wraps at 256 (250 + 10 gives 4) and ends with the last byte of the first section,
    // which is 0x171 long.
    for (size_t i = 0x02; i <= 0x170; ++i)
        sum = static_cast<uint8_t>(sum + bytes[i]);
    return sum;
}

} // namespace

PifRecord MakePif(const char* title, const char* program, const char* startupDirectory,
                  const char* parameters) {
    PifRecord pif;
    memset(&pif, 0, sizeof pif);
    memset(pif.title, ' ', sizeof pif.title);
    if (title) memcpy(pif.title, title, strnlen(title, sizeof pif.title));
    pif.maxMemory = 640;
    pif.minMemory = 128;
    SetField(pif.programFile, sizeof pif.programFile, program);
    pif.flags1 = 0x10; // close the window on exit
    SetField(pif.startupDirectory, sizeof pif.startupDirectory, startupDirectory);
    // Left empty here: the parameters go into the 386 section, which ReadPifFields prefers.
    SetField(pif.parameters, sizeof pif.parameters, "");
    pif.screenPages = 1;
    pif.lastInterrupt = 0xFF;
    pif.screenRows = 25;
    pif.screenColumns = 80;
    pif.systemMemory = 7;
    SetField(pif.sharedProgram, sizeof pif.sharedProgram, "");
    SetField(pif.sharedData, sizeof pif.sharedData, "");
    // Each heading names the offset of the next. The second, at 0x187, takes 22 bytes, so its data
    // starts at 0x19D; 0x68 bytes later comes the heading at 0x205. 0xFFFF ends the chain.
    SetHeading(pif.extensionHeading, "MICROSOFT PIFEX", 0x187, 0x000, 0x171);
    SetHeading(pif.enhancedHeading, "WINDOWS 386 3.0", 0x205, 0x19D, 0x68);
    pif.enhancedMaxMemory = 640;
    pif.enhancedMinMemory = 128;
    pif.foregroundPriority = 100;
    pif.backgroundPriority = 50;
    pif.maxEms = 1024;
    pif.maxXms = 1024;
    pif.enhancedFlags = 0x00000008; // windowed
    SetField(pif.enhancedParameters, sizeof pif.enhancedParameters, parameters);
    SetHeading(pif.standardHeading, "WINDOWS 286 3.0", 0xFFFF, 0x21B, 0x06);
    uint8_t bytes[kPifFileSize];
    memcpy(bytes, &pif, sizeof bytes);
    // Must follow every change to the summed fields.
    pif.checksum = Checksum(bytes);
    return pif;
}

void EncodePif(const PifRecord& pif, uint8_t out[kPifFileSize]) {
    memcpy(out, &pif, kPifFileSize);
}

bool DecodePif(const uint8_t* bytes, size_t length, PifRecord& pif) {
    // A longer file is accepted and its extra bytes ignored; on failure pif is left untouched.
    if (!bytes || length < kPifFileSize) return false;
    memcpy(&pif, bytes, kPifFileSize);
    return true;
}

PifInfo ReadPifFields(const PifRecord& pif) {
    PifInfo info;
    info.title = FieldText(pif.title, sizeof pif.title);
    info.program = FieldText(pif.programFile, sizeof pif.programFile);
    info.startupDirectory = FieldText(pif.startupDirectory, sizeof pif.startupDirectory);
    // In 386 enhanced mode Windows takes the parameters of the 386 section; a file without that
    // section has only the standard one.
    bool enhanced = memcmp(pif.enhancedHeading.name, "WINDOWS 386 3.0", 15) == 0 &&
                    pif.enhancedHeading.dataOffset == offsetof(PifRecord, enhancedMaxMemory);
    info.parameters = enhanced ? FieldText(pif.enhancedParameters, sizeof pif.enhancedParameters)
                               : FieldText(pif.parameters, sizeof pif.parameters);
    return info;
}

} // namespace tq
