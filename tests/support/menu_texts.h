// The texts of a popup menu's items, as the tests compare them.
#pragma once

#include <afxwin.h>

#include <string>
#include <vector>

// popup's item texts from position first on; none without a popup.
inline std::vector<std::string> MenuItemTexts(CMenu* popup, UINT first) {
    std::vector<std::string> items;
    if (!popup) return items;
    for (UINT i = first; i < popup->GetMenuItemCount(); ++i) {
        char text[64] = "";
        popup->GetMenuString(i, text, sizeof text, MF_BYPOSITION);
        items.push_back(text);
    }
    return items;
}
