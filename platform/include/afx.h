// The framework's core: CObject and run-time classes, diagnostics, CString, CFile and its
// exception. The collections are in afxcoll.h; the window classes in afxwin.h.
#pragma once

#include <windows.h>

#include <string>

// ---- Diagnostics ----
// Debug builds check ASSERTs and name the source file and line of one that fails; release builds
// drop them (VERIFY still evaluates its expression).
#ifndef NDEBUG
#ifndef _DEBUG
#define _DEBUG 1
#endif
#endif

void AfxAssertFailedLine(const char* file, int line);
void AfxTrace(const char* format, ...);

#ifdef _DEBUG
#define ASSERT(f)                                                                                  \
    do {                                                                                           \
        if (!(f)) AfxAssertFailedLine(__FILE__, __LINE__);                                         \
    } while (0)
#define VERIFY(f) ASSERT(f)
#define TRACE ::AfxTrace
#define TRACE0(s) ::AfxTrace("%s", s)
#define TRACE1(s, a) ::AfxTrace(s, a)
#define TRACE2(s, a, b) ::AfxTrace(s, a, b)
#define ASSERT_VALID(p) ::AfxAssertValidObject(p, __FILE__, __LINE__)
#define DEBUG_ONLY(f) (f)
#else
#define ASSERT(f) ((void)0)
#define VERIFY(f) ((void)(f))
#define TRACE 1 ? (void)0 : ::AfxTrace
#define TRACE0(s) ((void)0)
#define TRACE1(s, a) ((void)0)
#define TRACE2(s, a, b) ((void)0)
#define ASSERT_VALID(p) ((void)0)
#define DEBUG_ONLY(f) ((void)0)
#endif

// The text stream Dump writes to. It collects what it is given; afxDump sends it to stderr.
class CDumpContext {
public:
    explicit CDumpContext(std::string* sink = nullptr) : m_sink(sink) {}
    CDumpContext& operator<<(const char* text);
    CDumpContext& operator<<(const void* pointer);
    CDumpContext& operator<<(int value);
    CDumpContext& operator<<(unsigned int value);
    CDumpContext& operator<<(long value);
    CDumpContext& operator<<(unsigned long value);
    CDumpContext& operator<<(HWND hwnd);

private:
    std::string* m_sink;
};
extern CDumpContext afxDump;

// ---- CObject and run-time classes ----
class CObject;

struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;
    CObject* (*m_pfnCreateObject)(); // NULL for classes without DECLARE_DYNCREATE
    CRuntimeClass* m_pBaseClass;

    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* base) const;
};

class CObject {
public:
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = default;

    BOOL IsKindOf(const CRuntimeClass* pClass) const;
    virtual void AssertValid() const;
    virtual void Dump(CDumpContext& dc) const;

    static CRuntimeClass classCObject;

protected:
    CObject() = default;

private:
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
};

void AfxAssertValidObject(const CObject* object, const char* file, int line);

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                                                                \
public:                                                                                            \
    static CRuntimeClass class##class_name;                                                        \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name)                                                              \
    DECLARE_DYNAMIC(class_name)                                                                    \
    static CObject* CreateObject();

#define TQ_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, create)                     \
    CRuntimeClass class_name::class##class_name = {#class_name, (int)sizeof(class_name), schema,   \
                                                   create, RUNTIME_CLASS(base_class_name)};        \
    CRuntimeClass* class_name::GetRuntimeClass() const {                                           \
        return RUNTIME_CLASS(class_name);                                                          \
    }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                             \
    TQ_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                           \
    CObject* class_name::CreateObject() {                                                          \
        return new class_name;                                                                     \
    }                                                                                              \
    TQ_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

// ---- Exceptions ----
// The framework throws only CFileException (and CMemoryException where an allocation it needs
// fails); handlers catch them by pointer and call Delete.
class CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    void Delete() { delete this; }
};

class CMemoryException : public CException {
    DECLARE_DYNAMIC(CMemoryException)
};

class CString;

class CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)
public:
    enum {
        none,
        generic,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };
    explicit CFileException(int cause = none, LONG osError = -1, const char* fileName = nullptr);
    ~CFileException() override;

    int m_cause;
    LONG m_lOsError;
    // The DOS path of the file the failure concerns, as the caller named it ("" when unknown).
    const char* GetFileName() const;
    void SetFileName(const char* fileName);

    // Throws a new exception for cause on fileName.
    [[noreturn]] static void ThrowOsError(LONG osError, const char* fileName = nullptr);
    [[noreturn]] static void Throw(int cause, const char* fileName = nullptr);
    static int OsErrorToException(LONG osError);

private:
    std::string m_fileName;
};

[[noreturn]] void AfxThrowFileException(int cause, LONG osError = -1,
                                        const char* fileName = nullptr);
[[noreturn]] void AfxThrowMemoryException();

// ---- CString ----
// An ANSI string with the interface of the framework's first versions. Indexes and counts out of
// range are clipped to the string (debug builds assert where the caller is plainly wrong).
class CString {
public:
    CString() = default;
    CString(const CString& s) = default;
    CString(CString&& s) noexcept = default;
    CString(const char* text);
    CString(const char* text, int length);
    CString(char ch, int repeat = 1);

    CString& operator=(const CString& s) = default;
    CString& operator=(CString&& s) noexcept = default;
    CString& operator=(const char* text);
    CString& operator=(char ch);

    int GetLength() const { return (int)m_text.size(); }
    BOOL IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    char GetAt(int index) const;
    char operator[](int index) const { return GetAt(index); }
    void SetAt(int index, char ch);
    operator const char*() const { return m_text.c_str(); }

    const CString& operator+=(const CString& s);
    const CString& operator+=(const char* text);
    const CString& operator+=(char ch);
    friend CString operator+(const CString& a, const CString& b);
    friend CString operator+(const CString& a, const char* b);
    friend CString operator+(const char* a, const CString& b);
    friend CString operator+(const CString& a, char b);
    friend CString operator+(char a, const CString& b);

    int Compare(const char* text) const;
    int CompareNoCase(const char* text) const;
    int Collate(const char* text) const { return Compare(text); }

    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString SpanIncluding(const char* set) const;
    CString SpanExcluding(const char* set) const;

    void MakeUpper();
    void MakeLower();
    void MakeReverse();

    // -1 when not found.
    int Find(char ch) const;
    int Find(const char* sub) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* set) const;

    // A writable buffer of at least minLength characters (and a NUL); ReleaseBuffer(-1) takes the
    // length up to the first NUL.
    char* GetBuffer(int minLength);
    void ReleaseBuffer(int newLength = -1);
    char* GetBufferSetLength(int newLength);

    // From the string table of the resource module; FALSE (and empty) when there is no such id.
    BOOL LoadString(UINT id);

    // Win16 ANSI/OEM conversion: the platform's character sets are the same here.
    void AnsiToOem() {}
    void OemToAnsi() {}

private:
    std::string m_text;
};

bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, const char* b);
bool operator==(const char* a, const CString& b);
bool operator!=(const CString& a, const CString& b);
bool operator!=(const CString& a, const char* b);
bool operator!=(const char* a, const CString& b);
bool operator<(const CString& a, const CString& b);
bool operator<(const CString& a, const char* b);
bool operator>(const CString& a, const CString& b);
bool operator>(const CString& a, const char* b);
bool operator<=(const CString& a, const CString& b);
bool operator<=(const CString& a, const char* b);
bool operator>=(const CString& a, const CString& b);
bool operator>=(const CString& a, const char* b);

// ---- CFile ----
struct CFileStatus {
    LONG m_size;
    BYTE m_attribute;
    char m_szFullName[128];
};

// A DOS file through the kernel's file handles. The constructor that takes a name and Read,
// Write, Seek and the other operations on an open file throw CFileException on failure; Open
// reports it through its pError argument instead.
class CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        typeText = 0x4000,
        typeBinary = (int)0x8000
    };
    enum SeekPosition { begin = 0, current = 1, end = 2 };
    enum { hFileNull = -1 };

    CFile();
    explicit CFile(int hFile);
    CFile(const char* fileName, UINT openFlags);
    ~CFile() override;

    virtual BOOL Open(const char* fileName, UINT openFlags, CFileException* pError = nullptr);
    virtual void Close();
    // Closes without throwing (for clean-up after an error).
    virtual void Abort();
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    virtual LONG Seek(LONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    DWORD SeekToEnd() { return (DWORD)Seek(0, end); }
    virtual DWORD GetLength() const;
    virtual void SetLength(DWORD newLength);
    virtual DWORD GetPosition() const;
    virtual void Flush() {}
    const char* GetFilePath() const { return m_fileName.c_str(); }

    static void Rename(const char* oldName, const char* newName);
    static void Remove(const char* fileName);

    int m_hFile;

protected:
    BOOL m_bCloseOnDelete;
    std::string m_fileName;
};

// Shared state of one running framework program.
class CWinApp;
CWinApp* AfxGetApp();
const char* AfxGetAppName();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE instance);

#include "afxcoll.h"
