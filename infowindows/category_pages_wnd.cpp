#include "infowindows/category_pages_wnd.h"

#include "infowindows/info_window_class.h"
#include "infowindows/page_files.h"

BEGIN_MESSAGE_MAP(CCategoryPagesWnd, CConfigWnd)
    ON_LBN_SELCHANGE(IDC_CATEGORY_LIST, OnCategoryChanged)
END_MESSAGE_MAP()

CCategoryPagesWnd::~CCategoryPagesWnd() {
    DeletePages();
}

BOOL CCategoryPagesWnd::CreateCategoryWindow(LPCSTR title, CWnd* parent, int right) {
    return Create(InfoWindowClass(), title, WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                  CRect(40, 110, right, 440), parent, 0, nullptr);
}

void CCategoryPagesWnd::AddPage(int kind, uint32_t extent) {
    char path[PAGE_PATH_SIZE];
    MakePageFile(kind, path, &extent);
    PageExtents.push_back(extent);
    PagePaths.push_back(CString(path));
}

void CCategoryPagesWnd::ShowFirstPage() {
    CategoryList.SetCurSel(0);
    if (!PagePaths.empty()) Pane.SetMetafile(PagePaths[0], PageExtents[0]);
    Pane.Invalidate(TRUE);
    CategoryList.SetFocus();
}

void CCategoryPagesWnd::OnCategoryChanged() {
    int index = CategoryList.GetCurSel();
    // The list and the arrays are filled together; an index outside them shows nothing new.
    if (index < 0 || size_t(index) >= PagePaths.size()) return;
    Pane.SetMetafile(PagePaths[size_t(index)], PageExtents[size_t(index)]);
    Pane.Invalidate(TRUE);
}

void CCategoryPagesWnd::DeletePages() {
    for (const CString& path : PagePaths)
        DeletePageFile(path);
    PagePaths.clear();
    PageExtents.clear();
}

// Runs inside WM_DESTROY before the pane lets go of its page, so the file shown is deleted here
// and the pane finds it gone.
void CCategoryPagesWnd::OnCloseHook() {
    DeletePages();
    CConfigWnd::OnCloseHook();
}
