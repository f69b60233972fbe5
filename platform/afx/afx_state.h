// The framework's shared state: the application, handle maps and live window objects.
#pragma once

#include <afxwin.h>

#include <cstdint>
#include <unordered_map>

#include "handle_map.h"

namespace tq::afx {

struct State {
    CWinApp* app = nullptr;
    HINSTANCE instance = nullptr;
    HINSTANCE resources = nullptr;
    CWnd* wndInit = nullptr; // the object whose window CreateEx is making
    HandleMap<HWND, CWnd> windows;
    HandleMap<HMENU, CMenu> menus;
    // Every CWnd object alive, with a serial number, so that a caller can tell after a message
    // whether the object it dispatched to still exists.
    std::unordered_map<const CWnd*, uint64_t> live;
    uint64_t nextSerial = 1;
};
State& FrameworkState();

bool IsAlive(const CWnd* wnd, uint64_t serial);
uint64_t SerialOf(const CWnd* wnd);
void ReportException(CException* e);
void ResetGdiMaps();

} // namespace tq::afx
