// CFile over the kernel's DOS file handles, and CFileException.
#include <afx.h>

#include "crt/io.h"
#include "crt/stdio.h"
#include "tq/kernel.h"

// CFile wraps a file handle and turns failures of the system calls into thrown CFileException
// objects that carry a cause, a DOS error code and the file name. Open is the exception to this:
// it returns FALSE and fills in the caller's error object. m_bCloseOnDelete records whether the
// object must close the handle, and Close and Abort both reset it along with the handle.
IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CFile, CObject)

CFileException::CFileException(int cause, LONG osError, const char* fileName)
    : m_cause(cause), m_lOsError(osError) {
    SetFileName(fileName);
}
CFileException::~CFileException() = default;

const char* CFileException::GetFileName() const {
    return m_fileName.c_str();
}
void CFileException::SetFileName(const char* fileName) {
    m_fileName = fileName ? fileName : "";
}

// DOS error codes to causes.
int CFileException::OsErrorToException(LONG osError) {
    switch (osError) {
    case 0:
        return none;
    case 2:
        return fileNotFound;
    case 3:
        return badPath;
    case 4:
        return tooManyOpenFiles;
    case 5:
        return accessDenied;
    case 6:
        return invalidFile;
    case 16:
        return removeCurrentDir;
    case 18:
        return directoryFull;
    case 25:
        return badSeek;
    case 29:
    case 30:
    case 31:
        return hardIO;
    case 32:
        return sharingViolation;
    case 33:
        return lockViolation;
    case 39:
    case 112:
        return diskFull;
    default:
        return generic;
    }
}

void CFileException::ThrowOsError(LONG osError, const char* fileName) {
    AfxThrowFileException(OsErrorToException(osError), osError, fileName);
}
// -1 stands for no DOS error code; just the cause is known.
void CFileException::Throw(int cause, const char* fileName) {
    AfxThrowFileException(cause, -1, fileName);
}
void AfxThrowFileException(int cause, LONG osError, const char* fileName) {
    // Thrown as a heap pointer, so whoever catches it must call Delete, as AfxDlgProc does.
    throw new CFileException(cause, osError, fileName);
}

CFile::CFile() : m_hFile(hFileNull), m_bCloseOnDelete(FALSE) {}
// A handle passed in stays the caller's: the destructor leaves it open unless Close or Abort is
// called.
CFile::CFile(int hFile) : m_hFile(hFile), m_bCloseOnDelete(FALSE) {}
CFile::CFile(const char* fileName, UINT openFlags) : CFile() {
    CFileException e;
    if (!Open(fileName, openFlags, &e))
        AfxThrowFileException(e.m_cause, e.m_lOsError, e.GetFileName());
}
CFile::~CFile() {
    // Abort rather than Close, because Close can throw and a destructor must not.
    if (m_hFile != hFileNull && m_bCloseOnDelete) Abort();
}

BOOL CFile::Open(const char* fileName, UINT openFlags, CFileException* pError) {
    ASSERT(m_hFile == hFileNull);
    m_fileName = fileName ? fileName : "";
    if (pError) {
        pError->m_cause = CFileException::none;
        // Reset before anything can fail, so an error object used earlier does not keep its old
        // cause.
        pError->m_lOsError = -1;
        pError->SetFileName(fileName);
    }
    auto fail = [&](LONG osError) {
        if (pError) {
            pError->m_cause = CFileException::OsErrorToException(osError);
            pError->m_lOsError = osError;
        }
        return FALSE;
    };
    // A name is relative to the current drive and directory; OpenFile's search is not wanted.
    std::string full;
    // A null, empty or unresolvable name is reported as code 3, which maps to badPath.
    if (!fileName || !*fileName || !tq::FullDosPath(fileName, &full)) return fail(3);
    UINT style = openFlags & 0x73; // access and sharing
    if (openFlags & modeCreate) style |= OF_CREATE;
    OFSTRUCT of{};
    HFILE h = ::OpenFile(full.c_str(), &of, style);
    // If OpenFile gives no code of its own, 2 is used and the cause becomes fileNotFound.
    if (h == HFILE_ERROR) return fail(of.nErrCode ? of.nErrCode : 2);
    m_hFile = h;
    m_bCloseOnDelete = TRUE;
    return TRUE;
}

void CFile::Close() {
    BOOL failed = FALSE;
    if (m_hFile != hFileNull) failed = ::_lclose(m_hFile) == HFILE_ERROR;
    // Reset before the throw, so that the destructor does not close the same handle a second time.
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    if (failed) CFileException::ThrowOsError(6, m_fileName.c_str());
}

void CFile::Abort() {
    if (m_hFile != hFileNull) ::_lclose(m_hFile);
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
}

UINT CFile::Read(void* buffer, UINT count) {
    ASSERT(m_hFile != hFileNull);
    if (count == 0) return 0;
    // Fewer bytes than asked for is no error: it means the end of the file was reached, and 0
    // means nothing was left.
    UINT n = ::_lread(m_hFile, buffer, count);
    if (n == (UINT)HFILE_ERROR)
        CFileException::ThrowOsError(m_hFile == hFileNull ? 6 : 5, m_fileName.c_str());
    return n;
}

void CFile::Write(const void* buffer, UINT count) {
    ASSERT(m_hFile != hFileNull);
    if (count == 0) return;
    UINT n = ::_lwrite(m_hFile, buffer, count);
    if (n == (UINT)HFILE_ERROR) CFileException::ThrowOsError(5, m_fileName.c_str());
    // A short write means the disk is full.
    if (n != count) AfxThrowFileException(CFileException::diskFull, 112, m_fileName.c_str());
}

LONG CFile::Seek(LONG offset, UINT from) {
    ASSERT(m_hFile != hFileNull);
    ASSERT(from == begin || from == end || from == current);
    LONG pos = ::_llseek(m_hFile, offset, (int)from);
    if (pos == HFILE_ERROR) AfxThrowFileException(CFileException::badSeek, 25, m_fileName.c_str());
    return pos;
}

DWORD CFile::GetPosition() const {
    // Moving by 0 from the current position changes nothing and returns where the file stands.
    LONG pos = ::_llseek(m_hFile, 0, current);
    if (pos == HFILE_ERROR) AfxThrowFileException(CFileException::badSeek, 25, m_fileName.c_str());
    return (DWORD)pos;
}

DWORD CFile::GetLength() const {
    LONG here = ::_llseek(m_hFile, 0, current);
    // The length is the position at the end of the file, so the pointer really moves; it is put
    // back before returning, and reads and writes carry on where they were.
    LONG length = ::_llseek(m_hFile, 0, end);
    if (here == HFILE_ERROR || length == HFILE_ERROR)
        AfxThrowFileException(CFileException::badSeek, 25, m_fileName.c_str());
    ::_llseek(m_hFile, here, begin);
    return (DWORD)length;
}

void CFile::SetLength(DWORD newLength) {
    ASSERT(m_hFile != hFileNull);
    if (crt::_chsize(m_hFile, (long)newLength) != 0)
        CFileException::ThrowOsError(5, m_fileName.c_str());
}

void CFile::Rename(const char* oldName, const char* newName) {
    // Whatever the reason for the failure, the exception says accessDenied and names the old file.
    if (crt::rename(oldName, newName) != 0) CFileException::ThrowOsError(5, oldName);
}

void CFile::Remove(const char* fileName) {
    // Here each failure is reported as fileNotFound, even if the file exists but cannot be
    // deleted.
    if (crt::remove(fileName) != 0) CFileException::ThrowOsError(2, fileName);
}
