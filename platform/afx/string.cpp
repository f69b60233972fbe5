// CString.
#include <afx.h>

#include <algorithm>
#include <cstring>

// Upper and lower case in the ANSI code page: ASCII and the Latin-1 letters.
static char UpperOf(char c) {
    // Plain char may be signed, and letters from 0xE0 up would then compare as negative numbers.
    auto u = (unsigned char)c;
    if (u >= 'a' && u <= 'z') return (char)(u - 32);
    // Capitals lie 32 below: 0xE4 becomes 0xC4. 0xF7 is the division sign, and 0xFF has no capital
    // in Latin-1, so both stay as they are.
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return (char)(u - 32);
    return c;
}
static char LowerOf(char c) {
    auto u = (unsigned char)c;
    if (u >= 'A' && u <= 'Z') return (char)(u + 32);
    // The mirror of UpperOf: 0xC4 becomes 0xE4, while 0xD7, the multiplication sign, is left out.
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return (char)(u + 32);
    return c;
}

CString::CString(const char* text) : m_text(text ? text : "") {}
CString::CString(const char* text, int length) {
    // Stops at a NUL or after length characters, so text needs no terminator if it has that many:
    // "abc" with length 10 gives 3 characters.
    if (text && length > 0) m_text.assign(text, strnlen(text, (size_t)length));
}
CString::CString(char ch, int repeat) {
    if (repeat > 0) m_text.assign((size_t)repeat, ch);
}

CString& CString::operator=(const char* text) {
    m_text = text ? text : "";
    return *this;
}
CString& CString::operator=(char ch) {
    m_text.assign(1, ch);
    return *this;
}

char CString::GetAt(int index) const {
    ASSERT(index >= 0 && index < GetLength());
    // Still needed where ASSERT compiles to nothing. An index equal to the length is refused as
    // well.
    if (index < 0 || index >= GetLength()) return 0;
    return m_text[(size_t)index];
}
void CString::SetAt(int index, char ch) {
    ASSERT(index >= 0 && index < GetLength());
    if (index >= 0 && index < GetLength()) m_text[(size_t)index] = ch;
}

const CString& CString::operator+=(const CString& s) {
    m_text += s.m_text;
    return *this;
}
const CString& CString::operator+=(const char* text) {
    if (text) m_text += text;
    return *this;
}
const CString& CString::operator+=(char ch) {
    m_text += ch;
    return *this;
}
CString operator+(const CString& a, const CString& b) {
    CString r(a);
    r += b;
    return r;
}
CString operator+(const CString& a, const char* b) {
    CString r(a);
    r += b;
    return r;
}
CString operator+(const char* a, const CString& b) {
    CString r(a);
    r += b;
    return r;
}
CString operator+(const CString& a, char b) {
    CString r(a);
    r += b;
    return r;
}
CString operator+(char a, const CString& b) {
    CString r(a);
    r += b;
    return r;
}

int CString::Compare(const char* text) const {
    // Orders by byte value and not by language rules, up to the first NUL, and reduces the result
    // to -1, 0 or 1. Null counts as empty text. The comparison operators below all rest on this.
    int c = std::strcmp(m_text.c_str(), text ? text : "");
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}
int CString::CompareNoCase(const char* text) const {
    const auto* a = (const unsigned char*)m_text.c_str();
    const auto* b = (const unsigned char*)(text ? text : "");
    for (;; ++a, ++b) {
        // Both sides are folded to lower case before comparing. A shorter text meets its NUL
        // first: "ab" against "ABC" compares 0 with 'c' and gives -1.
        auto ca = (unsigned char)LowerOf((char)*a);
        auto cb = (unsigned char)LowerOf((char)*b);
        if (ca != cb) return ca < cb ? -1 : 1;
        if (!ca) return 0;
    }
}

CString CString::Mid(int first) const {
    // The length is more than enough as a count; the other Mid cuts it to what is left.
    return Mid(first, GetLength());
}
CString CString::Mid(int first, int count) const {
    // A negative start moves to 0 without shortening the count: Mid(-2, 3) of "hello" is "hel".
    if (first < 0) first = 0;
    if (count < 0) count = 0;
    if (first >= GetLength()) return CString();
    // Subtracting avoids the overflow that first + count could cause with a huge count. Mid(3, 10)
    // of "hello" gets count 2, "lo".
    count = std::min(count, GetLength() - first);
    return CString(m_text.data() + first, count);
}
CString CString::Left(int count) const {
    return Mid(0, count);
}
CString CString::Right(int count) const {
    if (count < 0) count = 0;
    // Right(2) of "hello" becomes Mid(3, 2); a count beyond the length returns the whole text.
    count = std::min(count, GetLength());
    return Mid(GetLength() - count, count);
}
CString CString::SpanIncluding(const char* set) const {
    // The leading run of characters from set: "123abc" with the digits gives "123".
    return Left((int)std::strspn(m_text.c_str(), set ? set : ""));
}
CString CString::SpanExcluding(const char* set) const {
    // The part before the first character from set: "name=value" with "=" gives "name", and
    // without a match the whole text comes back.
    return Left((int)std::strcspn(m_text.c_str(), set ? set : ""));
}

void CString::MakeUpper() {
    for (char& c : m_text)
        c = UpperOf(c);
}
void CString::MakeLower() {
    for (char& c : m_text)
        c = LowerOf(c);
}
void CString::MakeReverse() {
    std::reverse(m_text.begin(), m_text.end());
}

int CString::Find(char ch) const {
    size_t p = m_text.find(ch);
    return p == std::string::npos ? -1 : (int)p;
}
int CString::Find(const char* sub) const {
    // An empty or null sub is found at position 0, even in an empty string.
    size_t p = m_text.find(sub ? sub : "");
    return p == std::string::npos ? -1 : (int)p;
}
int CString::ReverseFind(char ch) const {
    size_t p = m_text.rfind(ch);
    return p == std::string::npos ? -1 : (int)p;
}
int CString::FindOneOf(const char* set) const {
    size_t p = m_text.find_first_of(set ? set : "");
    return p == std::string::npos ? -1 : (int)p;
}

char* CString::GetBuffer(int minLength) {
    // Growing pads with NULs, and GetLength counts them until ReleaseBuffer is called. The pointer
    // holds until the string next changes.
    if (minLength > GetLength()) m_text.resize((size_t)minLength, '\0');
    return m_text.data();
}
void CString::ReleaseBuffer(int newLength) {
    // A negative length means up to the first NUL: after GetBuffer(256) and writing "abc", the
    // length drops from 256 to 3.
    if (newLength < 0) newLength = (int)strnlen(m_text.c_str(), m_text.size());
    // A length beyond the buffer is cut, so releasing never lengthens the text.
    if (newLength > GetLength()) newLength = GetLength();
    m_text.resize((size_t)newLength);
}
char* CString::GetBufferSetLength(int newLength) {
    if (newLength < 0) newLength = 0;
    // Sets the exact length, cutting longer text; the caller may fill all newLength characters.
    m_text.resize((size_t)newLength, '\0');
    return m_text.data();
}

BOOL CString::LoadString(UINT id) {
    char buf[256];
    // The count leaves out the terminator, so at most 255 characters arrive and longer strings are
    // cut.
    int n = ::LoadString(AfxGetResourceHandle(), id, buf, (int)sizeof buf);
    if (n <= 0) {
        // A failed load discards the previous text, so callers cannot fall back on the old value.
        Empty();
        return FALSE;
    }
    m_text.assign(buf, (size_t)n);
    return TRUE;
}

bool operator==(const CString& a, const CString& b) {
    return a.Compare(b) == 0;
}
bool operator==(const CString& a, const char* b) {
    return a.Compare(b) == 0;
}
bool operator==(const char* a, const CString& b) {
    // The operands may be swapped because equality is symmetric; the ordering operators have no
    // such form here.
    return b.Compare(a) == 0;
}
bool operator!=(const CString& a, const CString& b) {
    return a.Compare(b) != 0;
}
bool operator!=(const CString& a, const char* b) {
    return a.Compare(b) != 0;
}
bool operator!=(const char* a, const CString& b) {
    return b.Compare(a) != 0;
}
bool operator<(const CString& a, const CString& b) {
    // Upper-case ASCII sorts before lower case: "Z" is less than "a".
    return a.Compare(b) < 0;
}
bool operator<(const CString& a, const char* b) {
    return a.Compare(b) < 0;
}
bool operator>(const CString& a, const CString& b) {
    return a.Compare(b) > 0;
}
bool operator>(const CString& a, const char* b) {
    return a.Compare(b) > 0;
}
bool operator<=(const CString& a, const CString& b) {
    return a.Compare(b) <= 0;
}
bool operator<=(const CString& a, const char* b) {
    return a.Compare(b) <= 0;
}
bool operator>=(const CString& a, const CString& b) {
    return a.Compare(b) >= 0;
}
bool operator>=(const CString& a, const char* b) {
    return a.Compare(b) >= 0;
}
