// The GDI object classes and the device-context classes.
#include <afxwin.h>

#include "handle_map.h"

using tq::afx::HandleMap;

// Ties GDI handles and device contexts to C++ objects through two maps, each built on first use.
// Attach enters an object as the permanent holder of its handle, while FromHandle returns the
// known object or makes a temporary wrapper that lasts until DeleteTempMap. The maps also settle
// ownership at the end: destroying a permanent object frees its handle, destroying a temporary one
// leaves it alone. The paint, client, window and metafile classes give their handle back in the
// way that matches how it was obtained.
static HandleMap<HGDIOBJ, CGdiObject>& GdiMap() {
    static HandleMap<HGDIOBJ, CGdiObject> map = [] {
        HandleMap<HGDIOBJ, CGdiObject> m;
        m.Detached = [](CGdiObject* o) { o->m_hObject = nullptr; };
        return m;
    }();
    return map;
}

static HandleMap<HDC, CDC>& DcMap() {
    static HandleMap<HDC, CDC> map = [] {
        HandleMap<HDC, CDC> m;
        m.Detached = [](CDC* dc) { dc->m_hDC = dc->m_hAttribDC = nullptr; };
        return m;
    }();
    return map;
}

IMPLEMENT_DYNCREATE(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)
IMPLEMENT_DYNCREATE(CDC, CObject)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)
IMPLEMENT_DYNAMIC(CMetaFileDC, CDC)

CGdiObject::~CGdiObject() {
    DeleteObject();
}

// A temporary object of the class that fits the handle's kind, so that FromHandle's result may be
// used as the CPen, CBrush... the caller expects. GetObject without a buffer tells the kind.
static CGdiObject* NewObjectFor(HGDIOBJ handle) {
    switch (::GetObject(handle, 0, nullptr)) {
    case (int)sizeof(LOGPEN): return new CPen;
    case (int)sizeof(LOGBRUSH): return new CBrush;
    case (int)sizeof(LOGFONT): return new CFont;
    case (int)sizeof(BITMAP): return new CBitmap;
    default: return new CRgn; // regions (and palettes) tell no size
    }
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ handle) {
    return GdiMap().FromHandle(handle, [handle] {
        CGdiObject* o = NewObjectFor(handle);
        // Set directly and not through Attach, which would make a permanent entry and turn the
        // wrapper into an owner that deletes a borrowed handle.
        o->m_hObject = handle;
        return o;
    });
}
void CGdiObject::DeleteTempMap() {
    GdiMap().DeleteTemp();
}

BOOL CGdiObject::Attach(HGDIOBJ handle) {
    ASSERT(m_hObject == nullptr);
    if (!handle) return FALSE;
    m_hObject = handle;
    // Deletes any temporary wrapper of this handle, so pointers obtained earlier from FromHandle
    // end here.
    GdiMap().SetPermanent(handle, this);
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ h = m_hObject;
    // Two objects may attach the same stock handle. The later one takes over the map entry, and
    // the earlier one must not remove it.
    if (h && GdiMap().LookupPermanent(h) == this) GdiMap().RemoveHandle(h);
    m_hObject = nullptr;
    return h;
}

BOOL CGdiObject::DeleteObject() {
    if (!m_hObject) return FALSE;
    // Asked before Detach, which clears the handle this lookup needs.
    bool temporary = GdiMap().IsTemporary(m_hObject, this);
    HGDIOBJ h = Detach();
    // A temporary object wraps a handle it does not own.
    return temporary ? FALSE : ::DeleteObject(h);
}

BOOL CGdiObject::CreateStockObject(int index) {
    // The stock object gets a permanent entry like a created one; Windows tolerates the
    // DeleteObject call that follows later.
    return Attach(::GetStockObject(index));
}

CPen::CPen(int style, int width, COLORREF color) {
    CreatePen(style, width, color);
}
CBrush::CBrush(COLORREF color) {
    CreateSolidBrush(color);
}

BOOL CBitmap::LoadBitmap(LPCSTR name) {
    return Attach(::LoadBitmap(AfxGetResourceHandle(), name));
}
BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
    return Attach(::CreateCompatibleBitmap(CDC::SafeHdcOf(dc), width, height));
}

CDC::~CDC() {
    // Derived destructors have already run, so ReleaseAttached is CDC's own version and calls
    // DeleteDC. A class whose DC needs ReleaseDC or EndPaint must therefore detach it in its own
    // destructor.
    if (m_hDC && !DcMap().IsTemporary(m_hDC, this))
        ReleaseAttached();
    else
        Detach();
}

void CDC::ReleaseAttached() {
    DeleteDC();
}

CDC* CDC::FromHandle(HDC hdc) {
    return DcMap().FromHandle(hdc, [hdc] {
        auto* dc = new CDC;
        dc->m_hDC = dc->m_hAttribDC = hdc;
        return dc;
    });
}
void CDC::DeleteTempMap() {
    DcMap().DeleteTemp();
}

BOOL CDC::Attach(HDC hdc) {
    ASSERT(m_hDC == nullptr);
    if (!hdc) return FALSE;
    m_hDC = m_hAttribDC = hdc;
    DcMap().SetPermanent(hdc, this);
    return TRUE;
}

HDC CDC::Detach() {
    HDC h = m_hDC;
    if (h && DcMap().LookupPermanent(h) == this) DcMap().RemoveHandle(h);
    m_hDC = m_hAttribDC = nullptr;
    return h;
}

BOOL CDC::DeleteDC() {
    if (!m_hDC) return FALSE;
    // Detach takes the handle out of the map before it is freed, so a later DC with the same
    // handle value does not find this object.
    return ::DeleteDC(Detach());
}

CGdiObject* CDC::SelectObject(CGdiObject* object) {
    HGDIOBJ h = CGdiObject::SafeHandleOf(object);
    if (!h || !m_hDC) return nullptr;
    // The previous object may be a temporary wrapper: select it back before the temporary maps are
    // emptied.
    return CGdiObject::FromHandle(::SelectObject(m_hDC, h));
}

CGdiObject* CDC::SelectStockObject(int index) {
    HGDIOBJ stock = ::GetStockObject(index);
    if (!stock || !m_hDC) return nullptr;
    return CGdiObject::FromHandle(::SelectObject(m_hDC, stock));
}

int CDC::StartDoc(LPCSTR docName) {
    DOCINFO di{};
    di.cbSize = sizeof di;
    di.lpszDocName = docName;
    return ::StartDoc(m_hDC, &di);
}

CPaintDC::CPaintDC(CWnd* wnd) : m_hWnd(CWnd::SafeHwndOf(wnd)) {
    Attach(::BeginPaint(m_hWnd, &m_ps));
}
CPaintDC::~CPaintDC() {
    if (m_hDC) {
        // Leaves the handle null for ~CDC, which would otherwise call DeleteDC on a DC that
        // EndPaint takes back.
        Detach();
        ::EndPaint(m_hWnd, &m_ps);
    }
}

CClientDC::CClientDC(CWnd* wnd) : m_hWnd(CWnd::SafeHwndOf(wnd)) {
    Attach(::GetDC(m_hWnd));
}
CClientDC::~CClientDC() {
    if (m_hDC) ::ReleaseDC(m_hWnd, Detach());
}

CWindowDC::CWindowDC(CWnd* wnd) : m_hWnd(CWnd::SafeHwndOf(wnd)) {
    Attach(::GetWindowDC(m_hWnd));
}
CWindowDC::~CWindowDC() {
    if (m_hDC) ::ReleaseDC(m_hWnd, Detach());
}

CMetaFileDC::~CMetaFileDC() {
    // A recording never closed is thrown away.
    if (m_hDC) {
        // Closing turns the recording into a metafile handle, which would leak if it were not
        // deleted.
        HMETAFILE mf = ::CloseMetaFile(Detach());
        if (mf) ::DeleteMetaFile(mf);
    }
}

HMETAFILE CMetaFileDC::Close() {
    if (!m_hDC) return nullptr;
    // The caller owns the returned metafile. The DC is detached, so a second Close returns null
    // and the destructor has nothing to discard.
    return ::CloseMetaFile(Detach());
}

namespace tq::afx {
// Clear forgets entries without deleting objects, so temporary wrappers must be deleted first, as
// ResetForTest does.
void ResetGdiMaps() {
    GdiMap().Clear();
    DcMap().Clear();
}
} // namespace tq::afx
