// Command targets, command routing through message maps, and CCmdUI.
#include "afx_state.h"

// Commands and update requests reach their handlers through OnCmdMsg, which walks a chain of
// static tables from the object's own class towards its bases and hands the first matching entry
// to DispatchCmdMsg. The BOOL result drives the routing: FALSE lets an override try another
// target, as CView::OnCmdMsg does with its document. CCmdUI::DoUpdate sends its requests along the
// same route to set the state of a menu item or control.
IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

CCmdTarget::CCmdTarget() = default;
CCmdTarget::~CCmdTarget() = default;

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_end, nullptr, nullptr}};
    // The root of the chain: the null base getter ends the walk in OnCmdMsg, and the table holds
    // nothing but its end marker.
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}
const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

BOOL CCmdTarget::DispatchCmdMsg(CCmdTarget* target, UINT nID, int nCode, AFX_PMSG pfn, void* pExtra,
                                UINT nSig) {
    (void)nCode;
    switch (nSig) {
    case AfxSig_cmdui: {
        auto* ui = static_cast<CCmdUI*>(pExtra);
        // Cleared before the call, so a TRUE found afterwards was set during this handler and not
        // by an earlier one.
        ui->m_bContinueRouting = FALSE;
        (target->*AfxPmsgCast<void (CCmdTarget::*)(CCmdUI*)>(pfn))(ui);
        // A handler that asks for more routing has not handled the request.
        return !ui->m_bContinueRouting;
    }
    case AfxSig_vw:
        (target->*AfxPmsgCast<void (CCmdTarget::*)(UINT)>(pfn))(nID);
        return TRUE;
    default:
        (target->*AfxPmsgCast<void (CCmdTarget::*)()>(pfn))();
        return TRUE;
    }
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
    for (const AFX_MSGMAP* map = GetMessageMap(); map;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->nSig != AfxSig_end; ++e) {
            if (e->nMessage != WM_COMMAND || e->nCode != (UINT)nCode) continue;
            // An entry covers the inclusive range nID to nLastID; a single command has both ends
            // equal.
            if (nID < e->nID || nID > e->nLastID) continue;
            if (pHandlerInfo) {
                // Only asked whether a handler exists.
                *static_cast<bool*>(pHandlerInfo) = true;
                return TRUE;
            }
            // The first match decides. If an update handler asks for more routing, the base maps
            // are not searched; FALSE goes back to the caller.
            return DispatchCmdMsg(this, nID, nCode, e->pfn, pExtra, e->nSig);
        }
    }
    return FALSE;
}

void CCmdTarget::BeginWaitCursor() {
    if (CWinApp* app = AfxGetApp()) app->DoWaitCursor(1);
}
void CCmdTarget::EndWaitCursor() {
    if (CWinApp* app = AfxGetApp()) app->DoWaitCursor(-1);
}
void CCmdTarget::RestoreWaitCursor() {
    if (CWinApp* app = AfxGetApp()) app->DoWaitCursor(0);
}

// ---- CCmdUI ----
// The menu form acts on the item at m_nIndex of m_pMenu; tool bars and status bars give their
// own CCmdUI with m_pOther set.
void CCmdUI::Enable(BOOL bOn) {
    if (m_pMenu) {
        m_pMenu->EnableMenuItem(m_nIndex,
                                MF_BYPOSITION | (bOn ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
    } else if (m_pOther) {
        m_pOther->EnableWindow(bOn);
    }
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck) {
    if (m_pMenu) {
        m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
    } else if (m_pOther) {
        m_pOther->SendMessage(BM_SETCHECK, (WPARAM)nCheck);
    }
}

void CCmdUI::SetText(LPCSTR text) {
    if (m_pMenu) {
        UINT state = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION);
        // ModifyMenu replaces the item's flags as well as its text, so the grey and check states
        // are read first and passed back in.
        state &= (MF_GRAYED | MF_DISABLED | MF_CHECKED);
        m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING | state, m_nID, text);
    } else if (m_pOther) {
        m_pOther->SetWindowText(text);
    }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler) {
    m_bEnableChanged = FALSE;
    BOOL handled = target->OnCmdMsg(m_nID, (int)CN_UPDATE_COMMAND_UI, this, nullptr);
    // A handler may call Enable and still ask for more routing; m_bEnableChanged then keeps its
    // choice from being overwritten here.
    if (!handled && disableIfNoHandler && !m_bEnableChanged) {
        // Without an update handler, an item is enabled when some target handles its command.
        bool hasHandler = false;
        target->OnCmdMsg(m_nID, CN_COMMAND, this, &hasHandler);
        Enable(hasHandler);
    }
    return handled;
}
