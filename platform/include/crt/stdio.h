// Buffered streams over DOS paths, as the Microsoft C run-time has them.
// Text streams (no 'b' in the mode) turn CR LF into LF on input and LF into CR LF on output,
// and a Ctrl-Z ends a text read.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio> // EOF, SEEK_SET, SEEK_CUR, SEEK_END

namespace crt {

struct FILE;

FILE* fopen(const char* path, const char* mode);
int fclose(FILE* stream);
size_t fread(void* buffer, size_t size, size_t count, FILE* stream);
size_t fwrite(const void* buffer, size_t size, size_t count, FILE* stream);
char* fgets(char* buffer, int size, FILE* stream);
int fputs(const char* text, FILE* stream);
int fprintf(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
int vfprintf(FILE* stream, const char* format, va_list args);
int fseek(FILE* stream, long offset, int origin);
long ftell(FILE* stream);
void rewind(FILE* stream);
int fgetc(FILE* stream);
int getc(FILE* stream);
int fputc(int c, FILE* stream);
int putc(int c, FILE* stream);
int ungetc(int c, FILE* stream);
int fflush(FILE* stream);
int feof(FILE* stream);
int ferror(FILE* stream);
void clearerr(FILE* stream);
int _fileno(FILE* stream); // the stream's handle for the io.h functions

int remove(const char* path);
int rename(const char* oldPath, const char* newPath); // fails when newPath exists, as DOS does

} // namespace crt
