/*
 * Fills the category list and the pages from the loaded device records, using one bounded count
 * for both so that they stay in step.
 */
#include "infowindows/device_caps_wnd.h"

#include "render/dump0.h"
#include "render/page_kinds.h"
#include "sysdata/system_record.h"

BEGIN_MESSAGE_MAP(CDeviceCapsWnd, CCategoryPagesWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

int LoadedDeviceRecordCount() {
    const WindowsBlocks& blocks = CurrentWindowsBlocks;
    if (!blocks.deviceCaps.Present() || blocks.deviceCapsCount <= 0) return 0;
    // The stored count is cut to the whole records the block holds: a count of 5 with room for 3
    // gives 3.
    size_t inBlock = blocks.deviceCaps.size / sizeof(sysrec::DeviceCapsRecord);
    size_t count = size_t(blocks.deviceCapsCount);
    if (count > inBlock) count = inBlock;
    if (count > 0xFFFF) count = 0xFFFF; // the renderer takes the index in 16 bits
    return int(count);
}

CDeviceCapsWnd::CDeviceCapsWnd(LPCSTR title, CWnd* parent) {
    CreateCategoryWindow(title, parent, 620);
}

int CDeviceCapsWnd::OnCreate(LPCREATESTRUCT cs) {
    if (CCategoryPagesWnd::OnCreate(cs) == -1) return -1;
    int count = LoadedDeviceRecordCount();
    if (count == 0) return 0;
    for (int i = 0; i < count; ++i)
        CategoryList.AddString(FieldText(CurrentWindowsBlocks.DeviceCaps(i).deviceName).c_str());
    // Pages are added in the same order as the list entries, so entry i and page i describe the
    // same record.
    for (int i = 0; i < count; ++i)
        AddPage(PAGE_DEVICE_CAPS, uint32_t(i));
    ShowFirstPage();
    return 0;
}
