// Buffered streams over DOS paths with the run-time's text mode.
#include "crt/stdio.h"
#include "crt/io.h"

#include "kernel/file_handles.h"
#include "kernel/kernel_state.h"
#include "tq/kernel.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace crt {

using namespace tq::kernel;

// A stream owns its host stream and, once _fileno has asked, a DOS handle on a duplicate
// descriptor; fclose releases both. The end is kept in atEnd since the host stream knows nothing
// of a Ctrl-Z ending.
struct FILE {
    std::FILE* host = nullptr;
    bool text = false;
    bool atEnd = false; // end of file or a Ctrl-Z reached; cleared by a seek
    int handle = -1;    // DOS handle, made when _fileno asks
};

namespace {

// The text reads of fread, fgets and fgetc come through here, so CR LF and Ctrl-Z mean the same to
// each. Once atEnd is set, nothing more is read until a seek, rewind, ungetc or clearerr clears
// it.
int ReadByte(FILE* f) {
    if (f->atEnd) return EOF;
    int c = std::getc(f->host);
    if (c == EOF) {
        // An error is left to ferror; a true end sets the flag that feof reports.
        if (!std::ferror(f->host)) f->atEnd = true;
        return EOF;
    }
    if (!f->text) return c;
    if (c == 0x1A) { // Ctrl-Z ends a text file; it stays where it is for a later writer
        std::ungetc(c, f->host);
        f->atEnd = true;
        return EOF;
    }
    if (c == '\r') {
        int next = std::getc(f->host);
        if (next == '\n') return '\n';
        // The byte after a lone CR goes back, so that CR CR LF reads as a CR and then a newline.
        if (next != EOF) std::ungetc(next, f->host);
    }
    return c;
}

int WriteByte(int c, FILE* f) {
    if (f->text && c == '\n' && std::putc('\r', f->host) == EOF) return EOF;
    return std::putc(c, f->host);
}

// In a text append the Ctrl-Z that ends the file goes, so new text is not hidden behind it.
void DropTrailingCtrlZ(const std::string& host) {
    int fd = open(host.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return;
    off_t end = lseek(fd, 0, SEEK_END);
    char last = 0;
    // An empty file is passed over, since the offset before its end would be -1. A file of 10
    // bytes ending in Ctrl-Z becomes 9 bytes long.
    if (end > 0 && pread(fd, &last, 1, end - 1) == 1 && last == 0x1A) {
        if (ftruncate(fd, end - 1) != 0) {
            // Leave the file as it was; the append still works.
        }
    }
    close(fd);
}

} // namespace

FILE* fopen(const char* path, const char* mode) {
    if (!path || !mode) return nullptr;
    char kind = mode[0];
    if (kind != 'r' && kind != 'w' && kind != 'a') return nullptr;
    bool update = std::strchr(mode, '+') != nullptr;
    bool binary = std::strchr(mode, 'b') != nullptr;
    std::string host;
    struct ::stat st;
    bool known = false;
    if (!ResolveHostPath(path, &host, &st, &known)) return nullptr;
    bool writing = kind != 'r' || update;
    if (known && !S_ISLNK(st.st_mode)) {
        // The entry's status from the path's resolution serves for both questions.
        if (S_ISDIR(st.st_mode)) return nullptr;
        if (writing && S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR)) return nullptr;
    } else {
        // A failing stat is no refusal here: the file may be missing and about to be created.
        if (::stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return nullptr;
        if (writing && IsReadOnlyFile(host)) return nullptr;
    }
    // This alters the file, so it comes after the checks that can refuse the open, and before the
    // stream exists.
    if (kind == 'a' && !binary) DropTrailingCtrlZ(host);
    std::string hostMode(1, kind);
    if (update) hostMode += '+';
    // The host stream is binary in either mode because the translation is done in ReadByte and
    // WriteByte; the e closes it when another program is executed.
    hostMode += "be";
    std::FILE* h = nullptr;
    if (kind == 'w') {
        int fd = OpenHostEmptied(host, (update ? O_RDWR : O_WRONLY) | O_CREAT);
        if (fd < 0) return nullptr;
        h = fdopen(fd, hostMode.c_str()); // on a descriptor "w" truncates nothing more
        if (!h) close(fd);
    } else {
        h = std::fopen(host.c_str(), hostMode.c_str());
    }
    if (!h) return nullptr;
    FILE* f = new FILE;
    f->host = h;
    f->text = !binary;
    return f;
}

int fclose(FILE* stream) {
    if (!stream) return EOF;
    // Closing writes out what is still buffered, so a full disk may first show in this result. The
    // FILE is deleted either way and must not be used again.
    int result = std::fclose(stream->host);
    if (stream->handle >= 0) CloseHandle(stream->handle);
    delete stream;
    return result == 0 ? 0 : EOF;
}

size_t fread(void* buffer, size_t size, size_t count, FILE* stream) {
    if (!stream || !buffer || size == 0 || count == 0) return 0;
    if (!stream->text) {
        if (stream->atEnd) return 0;
        size_t n = std::fread(buffer, size, count, stream->host);
        if (n < count && std::feof(stream->host)) stream->atEnd = true;
        return n;
    }
    unsigned char* out = static_cast<unsigned char*>(buffer);
    size_t total = size * count;
    size_t got = 0;
    while (got < total) {
        int c = ReadByte(stream);
        if (c == EOF) break;
        out[got++] = static_cast<unsigned char>(c);
    }
    // Only whole items count: 10 bytes read with a size of 4 give 2, though all 10 have been
    // stored and consumed.
    return got / size;
}

size_t fwrite(const void* buffer, size_t size, size_t count, FILE* stream) {
    if (!stream || !buffer || size == 0 || count == 0) return 0;
    if (!stream->text) return std::fwrite(buffer, size, count, stream->host);
    const unsigned char* in = static_cast<const unsigned char*>(buffer);
    size_t total = size * count;
    size_t put = 0;
    for (; put < total; ++put)
        if (WriteByte(in[put], stream) == EOF) break;
    return put / size;
}

char* fgets(char* buffer, int size, FILE* stream) {
    if (!stream || !buffer || size <= 0) return nullptr;
    int n = 0;
    while (n < size - 1) {
        int c = ReadByte(stream);
        if (c == EOF) break;
        buffer[n++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    buffer[n] = '\0';
    // With size 1 there is no room for a byte, so the empty string is returned and the stream is
    // not touched; otherwise nothing read means the end or an error.
    return n == 0 && size > 1 ? nullptr : buffer;
}

int fputs(const char* text, FILE* stream) {
    if (!stream || !text) return EOF;
    size_t length = std::strlen(text);
    return fwrite(text, 1, length, stream) == length ? 0 : EOF;
}

int vfprintf(FILE* stream, const char* format, va_list args) {
    if (!stream || !format) return -1;
    va_list copy;
    va_copy(copy, args);
    // The text is formed in memory so that its newlines pass through fwrite's translation.
    // Measuring uses up an argument list, hence the copy; args itself serves the second pass.
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length < 0) return -1;
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<size_t>(length));
    return fwrite(text.data(), 1, text.size(), stream) == text.size() ? length : -1;
}

int fprintf(FILE* stream, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int n = vfprintf(stream, format, args);
    va_end(args);
    return n;
}

int fseek(FILE* stream, long offset, int origin) {
    if (!stream || origin < SEEK_SET || origin > SEEK_END) return -1;
    // Offsets are host bytes, so in a text file each CR LF counts as two.
    if (std::fseek(stream->host, offset, origin) != 0) return -1;
    stream->atEnd = false;
    return 0;
}

long ftell(FILE* stream) {
    return stream ? std::ftell(stream->host) : -1L;
}

void rewind(FILE* stream) {
    if (!stream) return;
    std::rewind(stream->host);
    stream->atEnd = false;
}

int fgetc(FILE* stream) {
    return stream ? ReadByte(stream) : EOF;
}
int getc(FILE* stream) {
    return fgetc(stream);
}

int fputc(int c, FILE* stream) {
    if (!stream) return EOF;
    // Taken as a byte, -1 is written as 255 and returned as 255, which keeps it apart from EOF.
    unsigned char b = static_cast<unsigned char>(c);
    return WriteByte(b, stream) == EOF ? EOF : b;
}
int putc(int c, FILE* stream) {
    return fputc(c, stream);
}

int ungetc(int c, FILE* stream) {
    if (!stream || c == EOF) return EOF;
    // A pushed-back newline of a text stream comes back as a newline, not as CR LF.
    int r = std::ungetc(c, stream->host);
    if (r != EOF) stream->atEnd = false;
    return r;
}

int fflush(FILE* stream) {
    return stream ? (std::fflush(stream->host) == 0 ? 0 : EOF) : EOF;
}
int feof(FILE* stream) {
    return stream && stream->atEnd ? 1 : 0;
}
int ferror(FILE* stream) {
    return stream && std::ferror(stream->host) ? 1 : 0;
}

void clearerr(FILE* stream) {
    if (!stream) return;
    std::clearerr(stream->host);
    stream->atEnd = false;
}

int _fileno(FILE* stream) {
    if (!stream) return -1;
    if (stream->handle < 0) {
        // The duplicate gives the handle and the stream a descriptor each to close, while both
        // share one file position. The handle is binary, and later calls return the same one.
        int fd = dup(::fileno(stream->host));
        if (fd >= 0) stream->handle = AddHandle(fd, false);
    }
    return stream->handle;
}

int remove(const char* path) {
    return _unlink(path);
}

int rename(const char* oldPath, const char* newPath) {
    std::string from, to;
    if (!oldPath || !newPath || !tq::HostPathOf(oldPath, &from) || !tq::HostPathOf(newPath, &to))
        return -1;
    struct ::stat st;
    if (::lstat(from.c_str(), &st) != 0) return -1;
    // DOS never replaces a file by renaming onto it; a change of case alone is allowed.
    if (::lstat(to.c_str(), &st) == 0 && from != to) {
        struct ::stat a, b;
        // The same inode on the same device means that both names lead to one file, so nothing
        // would be replaced.
        if (::stat(from.c_str(), &a) != 0 || ::stat(to.c_str(), &b) != 0 || a.st_ino != b.st_ino ||
            a.st_dev != b.st_dev)
            return -1;
    }
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : -1;
}

} // namespace crt
