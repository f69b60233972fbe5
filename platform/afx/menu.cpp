// CMenu.
#include "afx_state.h"

using tq::afx::FrameworkState;

// Wraps menu handles through the menu map in FrameworkState: a loaded or attached menu is
// destroyed together with its object, while a menu met through FromHandle is borrowed and its
// wrapper lasts until the temporary objects are deleted.
IMPLEMENT_DYNCREATE(CMenu, CObject)

CMenu::~CMenu() {
    DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU menu) {
    if (!menu) return nullptr;
    return FrameworkState().menus.FromHandle(menu, [menu] {
        auto* m = new CMenu;
        m->m_hMenu = menu;
        return m;
    });
}
void CMenu::DeleteTempMap() {
    FrameworkState().menus.DeleteTemp();
}

BOOL CMenu::Attach(HMENU menu) {
    ASSERT(m_hMenu == nullptr);
    if (!menu) return FALSE;
    m_hMenu = menu;
    FrameworkState().menus.SetPermanent(menu, this);
    return TRUE;
}

HMENU CMenu::Detach() {
    HMENU h = m_hMenu;
    if (h && FrameworkState().menus.LookupPermanent(h) == this)
        FrameworkState().menus.RemoveHandle(h);
    m_hMenu = nullptr;
    return h;
}

BOOL CMenu::LoadMenu(LPCSTR name) {
    return Attach(::LoadMenu(AfxGetResourceHandle(), name));
}

BOOL CMenu::DestroyMenu() {
    if (!m_hMenu) return FALSE;
    // Must come before Detach, which clears m_hMenu and with it the key of this lookup.
    bool temporary = FrameworkState().menus.IsTemporary(m_hMenu, this);
    HMENU h = Detach();
    return temporary ? FALSE : ::DestroyMenu(h);
}
