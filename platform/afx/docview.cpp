// Documents, views and the single-document template.
#include "afx_state.h"

// A template creates its document, frame and view from run-time classes and links them: the
// document points back to its template, and the view to its document. Commands go to the view
// first and then to its document. The single-document template keeps one document and reuses it
// for each new or opened file. It owns that document until the document closes itself, so closing
// must tell the template.
IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)
IMPLEMENT_DYNAMIC(CView, CWnd)
IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

// Reads no file: it empties the document and records the path. A derived class does the loading.
BOOL CDocument::OnOpenDocument(LPCSTR path) {
    DeleteContents();
    SetPathName(path);
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument() {
    DeleteContents();
    // The template must forget the document before it is deleted, or its destructor would delete
    // it again. Callers must not touch the document after this method.
    if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);
    delete this;
}

void CDocument::AddView(CView* view) {
    m_viewList.AddTail(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view) {
    if (POSITION pos = m_viewList.Find(view)) m_viewList.RemoveAt(pos);
    view->m_pDocument = nullptr;
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* hintObject) {
    POSITION pos = GetFirstViewPosition();
    while (pos) {
        // GetNextView moves pos on before OnUpdate runs, so the walk does not depend on the
        // current view staying in the list.
        CView* v = GetNextView(pos);
        if (v != sender) v->OnUpdate(sender, hint, hintObject);
    }
}

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CView::~CView() {
    // Takes the view out of the list, so that UpdateAllViews does not call a destroyed object.
    if (m_pDocument) m_pDocument->RemoveView(this);
}

void CView::OnUpdate(CView*, LPARAM, CObject*) {
    Invalidate(TRUE);
}

void CView::OnPaint() {
    // The constructor begins the paint and the destructor ends it, which validates the window;
    // without that, WM_PAINT would keep coming.
    CPaintDC dc(this);
    OnDraw(&dc);
}

void CView::OnNcDestroy() {
    Default();
}

// The view first, then its document.
BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

CDocTemplate::CDocTemplate(UINT resourceId, CRuntimeClass* docClass, CRuntimeClass* frameClass,
                           CRuntimeClass* viewClass)
    : m_nIDResource(resourceId), m_pDocClass(docClass), m_pFrameClass(frameClass),
      m_pViewClass(viewClass) {}

CDocument* CDocTemplate::CreateNewDocument() {
    if (!m_pDocClass) return nullptr;
    CObject* o = m_pDocClass->CreateObject();
    if (!o) return nullptr;
    // The cast is unchecked: the class given to the template must derive from CDocument, and
    // likewise the frame and view classes from theirs.
    auto* doc = static_cast<CDocument*>(o);
    doc->m_pDocTemplate = this;
    return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* doc, CFrameWnd*) {
    if (!m_pFrameClass) return nullptr;
    CObject* o = m_pFrameClass->CreateObject();
    if (!o) return nullptr;
    auto* frame = static_cast<CFrameWnd*>(o);
    if (!frame->LoadFrame(m_nIDResource)) return nullptr; // the frame deleted itself
    if (m_pViewClass) {
        if (CObject* v = m_pViewClass->CreateObject()) {
            auto* view = static_cast<CView*>(v);
            // Linked before the window is created, so the view can already reach its document
            // while handling its creation messages.
            if (doc) doc->AddView(view);
            CRect r;
            frame->GetClientRect(&r);
            // The pane id marks the view as the window that fills the frame's client area when the
            // layout is recalculated.
            view->CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE, r.left, r.top, r.Width(),
                           r.Height(), frame->m_hWnd, (HMENU)(uintptr_t)AFX_IDW_PANE_FIRST);
            frame->SetActiveView(view);
            frame->RecalcLayout();
        }
    }
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL makeVisible) {
    (void)doc;
    // The view is initialised before the frame is shown, so its first visible painting uses the
    // prepared state.
    if (CView* v = frame->GetActiveView()) v->OnInitialUpdate();
    if (makeVisible) frame->ShowWindow(SW_SHOW);
}

CSingleDocTemplate::CSingleDocTemplate(UINT resourceId, CRuntimeClass* docClass,
                                       CRuntimeClass* frameClass, CRuntimeClass* viewClass)
    : CDocTemplate(resourceId, docClass, frameClass, viewClass) {}

CSingleDocTemplate::~CSingleDocTemplate() {
    delete m_pOnlyDoc;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCSTR path) {
    if (!m_pOnlyDoc) m_pOnlyDoc = CreateNewDocument();
    if (!m_pOnlyDoc) return nullptr;
    BOOL ok = path ? m_pOnlyDoc->OnOpenDocument(path) : m_pOnlyDoc->OnNewDocument();
    // When opening fails the caller gets null, but the document object stays with the template and
    // is used again next time.
    return ok ? m_pOnlyDoc : nullptr;
}

POSITION CSingleDocTemplate::GetFirstDocPosition() const {
    // The position is just a non-null marker. GetNextDoc turns it into the one document and sets
    // it to null, so a loop runs once.
    return m_pOnlyDoc ? BEFORE_START_POSITION : nullptr;
}

CDocument* CSingleDocTemplate::GetNextDoc(POSITION& pos) const {
    CDocument* doc = pos == BEFORE_START_POSITION ? m_pOnlyDoc : nullptr;
    pos = nullptr;
    return doc;
}

void CSingleDocTemplate::RemoveDocument(CDocument* doc) {
    if (doc == m_pOnlyDoc) m_pOnlyDoc = nullptr;
}
