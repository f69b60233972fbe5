// CObject, run-time classes and the diagnostics.
#include <afx.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

// Gives objects run-time class information, validity checks and text dumps. Every CRuntimeClass
// points to its base, so IsKindOf walks that chain from the object's own class, and CreateObject
// calls the factory function stored there. The dump operators format their value and pass it to
// DumpText, which appends to a string sink or writes to stderr. A failed assertion prints its
// place and aborts the program.
CRuntimeClass CObject::classCObject = {"CObject", (int)sizeof(CObject), 0xFFFF, nullptr, nullptr};

CRuntimeClass* CObject::GetRuntimeClass() const {
    return &classCObject;
}

CObject* CRuntimeClass::CreateObject() const {
    // Classes without a factory, such as classCObject above, can be identified but not created by
    // name or class.
    if (!m_pfnCreateObject) {
        TRACE("Error: cannot create an object of the class %s\n", m_lpszClassName);
        return nullptr;
    }
    return m_pfnCreateObject();
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    // Compares addresses, not names. A class counts as derived from itself, and a null base gives
    // FALSE.
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
        if (c == base) return TRUE;
    return FALSE;
}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const {
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

void CObject::AssertValid() const {
    ASSERT(this != nullptr);
}

void CObject::Dump(CDumpContext& dc) const {
    dc << "a " << GetRuntimeClass()->m_lpszClassName << " at " << (const void*)this << "\n";
}

void AfxAssertValidObject(const CObject* object, const char* file, int line) {
    // Null is caught here because AssertValid needs an object to be called on.
    if (!object) {
        AfxAssertFailedLine(file, line);
        return;
    }
    object->AssertValid();
}

// A failed assertion names the source file and line on stderr and ends the program, so that the
// fault is found where it happened.
void AfxAssertFailedLine(const char* file, int line) {
    // Keeps what follows the last separator of either kind: "src/afx/wnd.cpp" becomes "wnd.cpp".
    const char* base = file;
    for (const char* p = file; *p; ++p)
        if (*p == '/' || *p == '\\') base = p + 1;
    std::fprintf(stderr, "Assertion Failed: %s, line %d\n", base, line);
    // abort need not flush streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

void AfxTrace(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
}

CDumpContext afxDump;

static void DumpText(std::string* sink, const char* text) {
    if (sink)
        sink->append(text);
    else
        std::fputs(text, stderr);
}

CDumpContext& CDumpContext::operator<<(const char* text) {
    DumpText(m_sink, text ? text : "(null)");
    return *this;
}
CDumpContext& CDumpContext::operator<<(const void* pointer) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "$%p", pointer);
    DumpText(m_sink, buf);
    return *this;
}
CDumpContext& CDumpContext::operator<<(int value) {
    return *this << (long)value;
}
CDumpContext& CDumpContext::operator<<(unsigned int value) {
    return *this << (unsigned long)value;
}
CDumpContext& CDumpContext::operator<<(long value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%ld", value);
    DumpText(m_sink, buf);
    return *this;
}
CDumpContext& CDumpContext::operator<<(unsigned long value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lu", value);
    DumpText(m_sink, buf);
    return *this;
}
CDumpContext& CDumpContext::operator<<(HWND hwnd) {
    char buf[32];
    // Pads to at least four hex digits: 0x1A2 prints as $01A2.
    std::snprintf(buf, sizeof buf, "$%04X", HandleValue(hwnd));
    DumpText(m_sink, buf);
    return *this;
}

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CMemoryException, CException)

void AfxThrowMemoryException() {
    // Thrown as a pointer, so handlers must catch CException* and call Delete, as AfxCallWndProc
    // does.
    throw new CMemoryException;
}
