/*
 * Fills a category window from one table. The constructor creates the window, and OnCreate then
 * lists the captions, adds one page for each kind in the same order and shows the first page.
 */
#include "infowindows/hardware_detail_wnd.h"

#include "render/page_kinds.h"

BEGIN_MESSAGE_MAP(CHardwareDetailWnd, CCategoryPagesWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

namespace {

struct HardwareCategory {
    const char* text;
    int kind;
};

// In list order; the list is not sorted.
const HardwareCategory kCategories[] = {
    {"Main System", PAGE_MAIN_SYSTEM},
    {"Video", PAGE_VIDEO},
    {"Memory", PAGE_MEMORY},
    {"Hard Drives", PAGE_HARD_DRIVES},
    {"Floppy Drives", PAGE_FLOPPY_DRIVES},
    {"COM Ports", PAGE_COM_PORTS},
    {"LPT Ports", PAGE_LPT_PORTS},
    {"Sound Card", PAGE_SOUND_CARD},
    {"CD ROM", PAGE_CD_ROM},
    {"Input Devices", PAGE_INPUT_DEVICES},
    {"FAX", PAGE_FAX},
};

} // namespace

CHardwareDetailWnd::CHardwareDetailWnd(LPCSTR title, CWnd* parent) {
    CreateCategoryWindow(title, parent, 590);
}

int CHardwareDetailWnd::OnCreate(LPCREATESTRUCT cs) {
    // Returning -1 from WM_CREATE makes the creation fail, so no captions or pages are added to a
    // window whose base part was not built.
    if (CCategoryPagesWnd::OnCreate(cs) == -1) return -1;
    for (const HardwareCategory& c : kCategories)
        CategoryList.AddString(c.text);
    for (const HardwareCategory& c : kCategories)
        AddPage(c.kind, 0);
    ShowFirstPage();
    return 0;
}
