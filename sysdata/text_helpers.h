// String-table texts by number, the page font, and the small text routines that read key = value
// entries out of stored system files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include <windows.h>

#include "crt/stdio.h"

namespace sysrec {
struct BiosDate;
}

// The module whose string table the Load... routines read; set at start-up. A null handle reads
// the program's default resource module.
extern HINSTANCE ResourceHandle;

// String-table texts are loaded into buffers of this size (255 characters and the NUL).
constexpr int StringBufferSize = 256;

// ---- String-table texts --------------------------------------------------------------------
// Each loads text id and formats it as a Windows format string into buffer (StringBufferSize
// bytes, longer results are cut); a missing text formats as an empty one. Result: the length.
int LoadStringFormat(char* buffer, UINT id);
int LoadStringFormatInt(char* buffer, UINT id, int16_t value);
int LoadStringFormatLong(char* buffer, UINT id, int32_t value);

// The length of text id; 0 when it is missing.
int StringResourceLength(UINT id);

// Each loads text id and writes it to stream as a C format with the arguments given.
void WriteStringFormat(crt::FILE* stream, UINT id);
void WriteStringFormatInt(crt::FILE* stream, UINT id, int16_t value);
void WriteStringFormatDouble(crt::FILE* stream, UINT id, double value);
void WriteStringFormatTextInt(crt::FILE* stream, UINT id, const char* text, int16_t value);
// The format text formatId filled with the label text labelId and value.
void WriteStringFormatLabelInt(crt::FILE* stream, UINT formatId, UINT labelId, int16_t value);

// Message boxes with no owner window.
// Shows text id; when the text is missing nothing is shown and the result is 0.
int MessageBoxById(UINT id, UINT type, LPCSTR caption);
// The out-of-memory advice, system-modal.
extern const char OutOfMemoryText[];
int OutOfMemoryBox(LPCSTR caption, UINT type);

// The font of every rendered page (Times New Roman, 16 pixels); the caller deletes it.
HFONT CreatePageFont();

// ---- Key = value finders ---------------------------------------------------------------------
// They search a whole NUL-terminated text, case-sensitively and anywhere in a line, for the key
// followed by blanks, '=' (or the separator) and blanks. Each returns 1 when found, else 0 with
// the output cleared. String values run to the line end (or the end of the text), are
// upper-cased, lose trailing CRs and are cut to size - 1 characters.

// The value must begin with a digit; its leading digits, as a 16-bit number.
int FindKeyNumber(const char* text, const char* key, int16_t* value);
// The first value character, upper-cased (the NUL when the key ends the text).
int FindKeyChar(const char* text, const char* key, char* value);
int FindKeyString(const char* text, const char* key, char* buffer, size_t size);
// After the separator, word must follow (ignoring case); the value is what comes after it.
// Example: "devinfo", '=', "scr".
int FindKeyPrefixedValue(const char* text, const char* key, char separator, const char* word,
                         char* buffer, size_t size);
// firstWord, blanks, secondWord (ignoring case), blanks, the separator: "set", "path", '='.
int FindTwoWordKeyValue(const char* text, const char* firstWord, const char* secondWord,
                        char separator, char* buffer, size_t size);

// The text after the first start char, less leading blanks, up to the first end char (or the end
// of the text); empty when start does not occur. Result 1.
int CopyBetweenDelimiters(const char* text, char start, char end, char* buffer, size_t size);

// ---- Other text routines ---------------------------------------------------------------------
// Hexadecimal text, an optional trailing 'h'; digits after a bad character count as zeros
// ("12g4" is 1200h).
int32_t HexToLong(const char* text);

// Wraps text into lines of at most width characters, breaking after the last breakChar of a line
// when it has one; lines end with LF (CR LF with withCr), the last one with nothing. Writes at
// most outputSize - 1 characters and the NUL. Result: the number of lines.
int SplitString(const char* text, char* output, size_t outputSize, int width, char breakChar,
                BOOL withCr);

void TrimLeadingBlanks(char* text);  // leading spaces
void TrimTrailingBlanks(char* text); // trailing spaces

// Copies a text file, dropping the lines whose first word is command or a leading part of it
// ("REM", "RE" and "R" for REM). 1 when both files opened and the source was read to its end.
int CopyFileWithoutCommand(const char* sourcePath, const char* destinationPath,
                           const char* command);

// The terminating NUL of text; nullptr for a null text.
char* StringEnd(char* text);
const char* StringEnd(const char* text);
// Copies source into destination (size bytes, cut to size - 1 characters); returns destination.
char* CopyString(char* destination, const char* source, size_t size);

// ---- Fixed-size record fields ----------------------------------------------------------------
// A field's text, at most its size - 1 characters: a file's field need not end in a NUL.
template <size_t N> std::string BoundedText(const char (&field)[N]) {
    size_t n = 0;
    while (n + 1 < N && field[n])
        ++n;
    return std::string(field, n);
}
// Copies text (none is empty) into field, cut to its size - 1 characters.
template <size_t N> void SetFieldText(char (&field)[N], const char* text) {
    CopyString(field, text ? text : "", N);
}
// Copies a stored field, which need not hold a NUL within it, into field, cut likewise.
template <size_t N, size_t M> void SetFieldFromStored(char (&field)[N], const char (&stored)[M]) {
    size_t length = strnlen(stored, M);
    if (length > N - 1) length = N - 1;
    std::memcpy(field, stored, length);
    field[length] = 0;
}

// ---- Formatting pieces -------------------------------------------------------------------------
// A BCD value with a point before its last digits: (0300h, 2) is "3.00", (45h, 2) ".45".
// The text lives in a static buffer that the next call overwrites.
const char* FormatBcdVersion(uint16_t value, int digitsAfterPoint);
// DOS drive names: "" is "Non-DOS", "A" is "A:", "AC" is "A:-C:". Static buffer as above.
const char* FormatDriveRange(const char* dosNames);
// mm/dd/yy of a BIOS date into buffer (256 bytes); "Unknown" for none or month 0.
char* FormatShortDate(const sysrec::BiosDate* date, char* buffer);
