// The common part of the two category windows (Hardware Detail, Device Capabilities): every page
// is rendered into its own "MF" file when the window is created, and choosing an entry of the
// category list only hands the pane the file already made. The window deletes all its page files
// when it closes (and, should its window never have been made, when the object goes).
#pragma once

#include "infowindows/configwn.h"

#include <afxwin.h>

#include <cstdint>
#include <vector>

class CCategoryPagesWnd : public CConfigWnd {
public:
    ~CCategoryPagesWnd() override;

    // The page files made so far, in list order (empty paths for pages that could not be made).
    const std::vector<CString>& Pages() const { return PagePaths; }

protected:
    CCategoryPagesWnd() = default;

    // The top-level creation both windows share: (40,110) to (right,440) on the screen, owned by
    // parent, light grey with the information windows' icon.
    BOOL CreateCategoryWindow(LPCSTR title, CWnd* parent, int right);
    // Renders page kind for the next list entry; extent carries the device index in.
    void AddPage(int kind, uint32_t extent);
    // Selects entry 0, hands the pane its page and gives the list the focus.
    void ShowFirstPage();
    // Deletes every page file and forgets them.
    void DeletePages();

    void OnCloseHook() override;
    afx_msg void OnCategoryChanged();

    std::vector<CString> PagePaths;    // same index as the list
    std::vector<uint32_t> PageExtents; // low word width, high word height

    DECLARE_MESSAGE_MAP()
};
