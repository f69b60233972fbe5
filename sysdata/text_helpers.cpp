#include "sysdata/text_helpers.h"

#include <cstdarg>
#include <cstring>
#include <new>

#include "crt/string.h"
#include "sysdata/system_record.h"

HINSTANCE ResourceHandle = nullptr;

namespace {

// Blanks and letters of the C locale, whatever the host's locale says.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
char ToUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
char ToLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

const char* SkipBlanks(const char* p) {
    while (IsBlank(*p))
        ++p;
    return p;
}

// Case-blind comparison of the first length characters of word against text.
bool StartsWithIgnoringCase(const char* text, const char* word) {
    for (; *word; ++text, ++word)
        if (ToLower(*text) != ToLower(*word)) return false;
    return true;
}

// Loads text id into a buffer of StringBufferSize; an absent text leaves it empty.
int LoadText(UINT id, char* text) {
    text[0] = 0;
    return LoadString(ResourceHandle, id, text, StringBufferSize);
}

// Windows formatting of a loaded text, cut to the 256-byte buffer of the caller.
int FormatLoaded(char* buffer, UINT id, ...) {
    char format[StringBufferSize];
    LoadText(id, format);
    char wide[1100]; // wvsprintf writes at most 1024 bytes
    va_list args;
    va_start(args, id);
    wvsprintf(wide, format, args);
    va_end(args);
    CopyString(buffer, wide, StringBufferSize);
    return static_cast<int>(std::strlen(buffer));
}

void WriteFormat(crt::FILE* stream, const char* format, ...) {
    va_list args;
    va_start(args, format);
    crt::vfprintf(stream, format, args);
    va_end(args);
}

// The value of a key = value line: from value to the line end or the end of the text, cut to the
// buffer, upper-cased, without trailing CRs. A last line without a line end keeps its value.
void CopyLineValue(const char* value, char* buffer, size_t size) {
    const char* end = std::strchr(value, '\n');
    size_t length = end ? static_cast<size_t>(end - value) : std::strlen(value);
    if (length > size - 1) length = size - 1;
    for (size_t i = 0; i < length; ++i)
        buffer[i] = ToUpper(value[i]);
    while (length > 0 && buffer[length - 1] == '\r')
        --length;
    buffer[length] = 0;
}

// The shared search step: from *from, the next occurrence of key followed by blanks, separator and
// blanks. Returns where the value starts, or nullptr; *from moves on for the next try.
const char* NextKeyValue(const char*& from, const char* key, char separator) {
    while (const char* hit = std::strstr(from, key)) {
        const char* p = SkipBlanks(hit + std::strlen(key));
        from = p;
        if (*p != separator) continue;
        return SkipBlanks(p + 1);
    }
    return nullptr;
}

bool UsableKey(const char* text, const char* key) {
    return text && key && *key;
}

} // namespace

// ---- String-table texts --------------------------------------------------------------------

int LoadStringFormat(char* buffer, UINT id) {
    return FormatLoaded(buffer, id);
}

int LoadStringFormatInt(char* buffer, UINT id, int16_t value) {
    return FormatLoaded(buffer, id, static_cast<int>(value));
}

int LoadStringFormatLong(char* buffer, UINT id, int32_t value) {
    return FormatLoaded(buffer, id, static_cast<long>(value));
}

int StringResourceLength(UINT id) {
    char text[StringBufferSize];
    return LoadText(id, text);
}

void WriteStringFormat(crt::FILE* stream, UINT id) {
    char format[StringBufferSize];
    LoadText(id, format);
    WriteFormat(stream, format);
}

void WriteStringFormatInt(crt::FILE* stream, UINT id, int16_t value) {
    char format[StringBufferSize];
    LoadText(id, format);
    WriteFormat(stream, format, static_cast<int>(value));
}

void WriteStringFormatDouble(crt::FILE* stream, UINT id, double value) {
    char format[StringBufferSize];
    LoadText(id, format);
    WriteFormat(stream, format, value);
}

void WriteStringFormatTextInt(crt::FILE* stream, UINT id, const char* text, int16_t value) {
    char format[StringBufferSize];
    LoadText(id, format);
    WriteFormat(stream, format, text ? text : "", static_cast<int>(value));
}

void WriteStringFormatLabelInt(crt::FILE* stream, UINT formatId, UINT labelId, int16_t value) {
    char* format = new (std::nothrow) char[StringBufferSize];
    char* label = new (std::nothrow) char[StringBufferSize];
    if (format && label) {
        LoadText(formatId, format);
        LoadText(labelId, label);
        WriteFormat(stream, format, label, static_cast<int>(value));
    }
    delete[] format;
    delete[] label;
}

int MessageBoxById(UINT id, UINT type, LPCSTR caption) {
    char text[StringBufferSize];
    if (LoadText(id, text) == 0) return 0;
    return MessageBox(nullptr, text, caption, type);
}

const char OutOfMemoryText[] =
    "Out of memory!  Try closing other applications or run again at some later time!";

int OutOfMemoryBox(LPCSTR caption, UINT type) {
    return MessageBox(nullptr, OutOfMemoryText, caption, type | MB_SYSTEMMODAL);
}

HFONT CreatePageFont() {
    return CreateFont(16, 0, 0, 0, 400, 0, 0, 0, 0, 4, 32, 2, 21, "Times New Roman");
}

// ---- Key = value finders ---------------------------------------------------------------------

int FindKeyNumber(const char* text, const char* key, int16_t* value) {
    *value = 0;
    if (!UsableKey(text, key)) return 0;
    const char* from = text;
    while (const char* p = NextKeyValue(from, key, '=')) {
        from = p;
        if (!IsDigit(*p)) continue;
        uint16_t number = 0; // 16-bit, wrapping as the stored value would
        for (; IsDigit(*p); ++p)
            number = static_cast<uint16_t>(number * 10 + (*p - '0'));
        *value = static_cast<int16_t>(number);
        return 1;
    }
    return 0;
}

int FindKeyChar(const char* text, const char* key, char* value) {
    *value = 0;
    if (!UsableKey(text, key)) return 0;
    const char* from = text;
    if (const char* p = NextKeyValue(from, key, '=')) {
        *value = ToUpper(*p);
        return 1;
    }
    return 0;
}

int FindKeyString(const char* text, const char* key, char* buffer, size_t size) {
    if (!buffer || size == 0) return 0;
    buffer[0] = 0;
    if (!UsableKey(text, key)) return 0;
    const char* from = text;
    if (const char* p = NextKeyValue(from, key, '=')) {
        CopyLineValue(p, buffer, size);
        return 1;
    }
    return 0;
}

int FindKeyPrefixedValue(const char* text, const char* key, char separator, const char* word,
                         char* buffer, size_t size) {
    if (!buffer || size == 0) return 0;
    buffer[0] = 0;
    if (!UsableKey(text, key) || !word) return 0;
    const char* from = text;
    while (const char* p = NextKeyValue(from, key, separator)) {
        from = p;
        if (!StartsWithIgnoringCase(p, word)) continue;
        CopyLineValue(SkipBlanks(p + std::strlen(word)), buffer, size);
        return 1;
    }
    return 0;
}

int FindTwoWordKeyValue(const char* text, const char* firstWord, const char* secondWord,
                        char separator, char* buffer, size_t size) {
    if (!buffer || size == 0) return 0;
    buffer[0] = 0;
    if (!UsableKey(text, firstWord) || !secondWord) return 0;
    const char* from = text;
    while (const char* hit = std::strstr(from, firstWord)) {
        const char* p = SkipBlanks(hit + std::strlen(firstWord));
        from = p;
        if (!StartsWithIgnoringCase(p, secondWord)) continue;
        p = SkipBlanks(p + std::strlen(secondWord));
        if (*p != separator) continue;
        CopyLineValue(SkipBlanks(p + 1), buffer, size);
        return 1;
    }
    return 0;
}

int CopyBetweenDelimiters(const char* text, char start, char end, char* buffer, size_t size) {
    if (!buffer || size == 0) return 1;
    buffer[0] = 0;
    const char* p = text ? std::strchr(text, start) : nullptr;
    if (!p || start == 0) return 1;
    p = SkipBlanks(p + 1);
    size_t n = 0;
    for (; p[n] && p[n] != end && n < size - 1; ++n)
        buffer[n] = p[n];
    buffer[n] = 0;
    return 1;
}

// ---- Other text routines ---------------------------------------------------------------------

int32_t HexToLong(const char* text) {
    if (!text || !*text) return 0;
    size_t n = std::strlen(text);
    if (ToLower(text[n - 1]) == 'h') --n;
    // Unsigned arithmetic: a long text wraps as the 32-bit sum did, without overflow.
    uint32_t sum = 0;
    size_t i = 0;
    for (; i < n; ++i) {
        char c = ToLower(text[i]);
        uint32_t digit;
        if (IsDigit(c))
            digit = static_cast<uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<uint32_t>(c - 'a' + 10);
        else
            break;
        sum = sum * 16 + digit;
    }
    // The digits read keep the weights of the full length.
    for (; i < n; ++i)
        sum *= 16;
    return static_cast<int32_t>(sum);
}

int SplitString(const char* text, char* output, size_t outputSize, int width, char breakChar,
                BOOL withCr) {
    if (!output || outputSize == 0) return 0;
    output[0] = 0;
    if (!text) return 0;
    size_t length = std::strlen(text);
    // A width below 1 could never make progress: such a text is kept whole.
    if (width < 1 || static_cast<size_t>(width) >= length) {
        CopyString(output, text, outputSize);
        return 1;
    }
    size_t out = 0;
    auto put = [&](const char* from, size_t count) {
        size_t room = outputSize - 1 - out;
        if (count > room) count = room;
        std::memcpy(output + out, from, count);
        out += count;
        output[out] = 0;
    };
    int lines = 0;
    const char* rest = text;
    size_t remaining = length;
    const size_t w = static_cast<size_t>(width);
    while (remaining > 0) {
        if (remaining <= w) {
            put(rest, remaining);
            ++lines;
            break;
        }
        size_t lineLength = w;
        for (size_t i = w; i > 0; --i) {
            if (rest[i - 1] == breakChar) {
                lineLength = i;
                break;
            }
        }
        put(rest, lineLength);
        put(withCr ? "\r\n" : "\n", withCr ? 2 : 1);
        ++lines;
        rest += lineLength;
        remaining -= lineLength;
        if (out >= outputSize - 1) break; // the output is full
    }
    return lines;
}

void TrimLeadingBlanks(char* text) {
    if (!text) return;
    size_t skip = 0;
    while (text[skip] == ' ')
        ++skip;
    if (skip > 0) std::memmove(text, text + skip, std::strlen(text + skip) + 1);
}

void TrimTrailingBlanks(char* text) {
    if (!text) return;
    size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == ' ')
        --n;
    text[n] = 0;
}

int CopyFileWithoutCommand(const char* sourcePath, const char* destinationPath,
                           const char* command) {
    crt::FILE* source = crt::fopen(sourcePath, "r");
    if (!source) return 0;
    crt::FILE* destination = crt::fopen(destinationPath, "w");
    if (!destination) {
        crt::fclose(source);
        return 0;
    }
    const size_t commandLength = command ? std::strlen(command) : 0;
    char line[StringBufferSize]; // at most 255 characters at a time
    bool continuing = false;     // the piece read continues a line longer than the buffer
    bool dropping = false;       // the current line is being dropped
    while (crt::fgets(line, sizeof line, source)) {
        if (!continuing) {
            // The first blank-separated word of the line against the command word.
            const char* word = SkipBlanks(line);
            size_t wordLength = 0;
            while (word[wordLength] && !IsBlank(word[wordLength]))
                ++wordLength;
            dropping = wordLength > 0 && wordLength <= commandLength &&
                       crt::strnicmp(word, command, wordLength) == 0;
        }
        // A line longer than the buffer arrives in pieces; they share the first piece's fate.
        continuing = std::strchr(line, '\n') == nullptr;
        if (!dropping) crt::fputs(line, destination);
    }
    const bool complete = crt::feof(source) && !crt::ferror(source) && !crt::ferror(destination);
    crt::fclose(source);
    const bool closed = crt::fclose(destination) == 0;
    return complete && closed ? 1 : 0;
}

char* StringEnd(char* text) {
    return text ? text + std::strlen(text) : nullptr;
}
const char* StringEnd(const char* text) {
    return text ? text + std::strlen(text) : nullptr;
}

char* CopyString(char* destination, const char* source, size_t size) {
    if (!destination || size == 0) return destination;
    size_t n = source ? std::strlen(source) : 0;
    if (n > size - 1) n = size - 1;
    std::memmove(destination, source, n);
    destination[n] = 0;
    return destination;
}

// ---- Formatting pieces -------------------------------------------------------------------------

const char* FormatBcdVersion(uint16_t value, int digitsAfterPoint) {
    static char text[8];
    char reversed[8];
    int n = 0;
    int taken = 0;
    for (unsigned rest = value; rest != 0; rest >>= 4) {
        reversed[n++] = static_cast<char>('0' + (rest & 0xF));
        if (++taken == digitsAfterPoint) reversed[n++] = '.';
    }
    for (int i = 0; i < n; ++i)
        text[i] = reversed[n - 1 - i];
    text[n] = 0;
    return text;
}

const char* FormatDriveRange(const char* dosNames) {
    static char text[8];
    size_t n = dosNames ? std::strlen(dosNames) : 0;
    if (n == 0) return std::strcpy(text, "Non-DOS");
    text[0] = dosNames[0];
    text[1] = ':';
    text[2] = 0;
    if (n > 1) {
        text[2] = '-';
        text[3] = dosNames[n - 1];
        text[4] = ':';
        text[5] = 0;
    }
    return text;
}

char* FormatShortDate(const sysrec::BiosDate* date, char* buffer) {
    if (!date || date->month == 0) {
        std::strcpy(buffer, "Unknown");
        return buffer;
    }
    std::snprintf(buffer, StringBufferSize, "%02d/%02d/%02d", date->month, date->day,
                  date->year % 100);
    return buffer;
}
