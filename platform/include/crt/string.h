// String helpers of the Microsoft C run-time that the host lacks, and the far (_f) forms of the
// standard ones. ASCII only.
#pragma once

#include <cstddef>
#include <cstring>

namespace crt {

// Forwards each underscored name to one shared implementation: the case, ignore-case and reverse
// helpers go to the five functions declared first, the rest to the host's <cstring>. The _f forms
// take ordinary pointers, so they keep the preconditions of what they call, such as terminated
// strings and enough room in the destination. No wrapper checks a size.
char* strupr(char* text);
char* strlwr(char* text);
int stricmp(const char* a, const char* b);
int strnicmp(const char* a, const char* b, size_t count);
char* strrev(char* text);
inline char* _strupr(char* text) {
    return strupr(text);
}
inline char* _strlwr(char* text) {
    return strlwr(text);
}
inline int _stricmp(const char* a, const char* b) {
    return stricmp(a, b);
}
inline int _strnicmp(const char* a, const char* b, size_t n) {
    return strnicmp(a, b, n);
}
inline char* _strrev(char* text) {
    return strrev(text);
}

inline char* _fstrcpy(char* d, const char* s) {
    return std::strcpy(d, s);
}
// Writes no terminator when s has n or more characters: "ABCD" with n 3 stores just A, B, C. A
// shorter s is zero-filled up to n.
inline char* _fstrncpy(char* d, const char* s, size_t n) {
    return std::strncpy(d, s, n);
}
inline char* _fstrcat(char* d, const char* s) {
    return std::strcat(d, s);
}
// n limits the characters taken from s, not the size of d, and a terminator is added: "AB" in d
// with n 3 can need 6 bytes.
inline char* _fstrncat(char* d, const char* s, size_t n) {
    return std::strncat(d, s, n);
}
inline size_t _fstrlen(const char* s) {
    return std::strlen(s);
}
inline int _fstrcmp(const char* a, const char* b) {
    return std::strcmp(a, b);
}
inline int _fstrncmp(const char* a, const char* b, size_t n) {
    return std::strncmp(a, b, n);
}
inline int _fstricmp(const char* a, const char* b) {
    return stricmp(a, b);
}
inline int _fstrnicmp(const char* a, const char* b, size_t n) {
    return strnicmp(a, b, n);
}
inline const char* _fstrchr(const char* s, int c) {
    return std::strchr(s, c);
}
// The non-const overload lets callers write through the result; c of 0 finds the terminator.
inline char* _fstrchr(char* s, int c) {
    return std::strchr(s, c);
}
inline const char* _fstrrchr(const char* s, int c) {
    return std::strrchr(s, c);
}
inline char* _fstrrchr(char* s, int c) {
    return std::strrchr(s, c);
}
inline const char* _fstrstr(const char* s, const char* t) {
    return std::strstr(s, t);
}
inline char* _fstrstr(char* s, const char* t) {
    return std::strstr(s, t);
}
inline char* _fstrupr(char* s) {
    return strupr(s);
}
inline char* _fstrlwr(char* s) {
    return strlwr(s);
}
inline void* _fmemcpy(void* d, const void* s, size_t n) {
    return std::memcpy(d, s, n);
}
// Unlike _fmemcpy, allows the two ranges to overlap.
inline void* _fmemmove(void* d, const void* s, size_t n) {
    return std::memmove(d, s, n);
}
inline void* _fmemset(void* d, int c, size_t n) {
    return std::memset(d, c, n);
}
inline int _fmemcmp(const void* a, const void* b, size_t n) {
    return std::memcmp(a, b, n);
}

} // namespace crt
