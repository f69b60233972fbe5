// tqdemo: a small program on the window system, for trying the SDL and headless displays.
// A main window with a scrolling list of lines, a status line that a timer updates, typing,
// clicks, and an owned window (F1).
#include "tq/host.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const int kLineHeight = 16;
const UINT_PTR kClockTimer = 1;
std::vector<std::string> lines;
std::string typed;
// Index in lines of the row drawn at the top of the client area. ScrollTo is the one place that
// changes it, so that the pixels, the scroll bar and this index move together.
int topLine = 0;
int seconds = 0;
// notesWnd is not cleared when its window is destroyed, so test it with IsWindow and not against
// null.
HWND mainWnd, statusWnd, notesWnd;

// Counts whole rows above the 20-pixel status line. A client height of 320 gives 300 / 16 = 18;
// the partly visible row is left out, so the last line can always be scrolled fully into view.
int VisibleLines(HWND h) {
    RECT r;
    GetClientRect(h, &r);
    return (r.bottom - 20) / kLineHeight;
}

// The largest position is the one that puts the last line on the bottom row: 120 lines with 18
// visible give a range of 0 to 102. A list shorter than the window gives 0.
void UpdateScrollBar(HWND h) {
    int max = static_cast<int>(lines.size()) - VisibleLines(h);
    SetScrollRange(h, SB_VERT, 0, max > 0 ? max : 0, TRUE);
    SetScrollPos(h, SB_VERT, topLine, TRUE);
}

void ScrollTo(HWND h, int line) {
    int max = static_cast<int>(lines.size()) - VisibleLines(h);
    // The order of the clamps matters: when every line fits, max is negative and the second test
    // brings the result back to 0. Callers can therefore pass any target, such as SB_BOTTOM's 120,
    // which becomes 102.
    if (line > max) line = max;
    if (line < 0) line = 0;
    if (line == topLine) return;
    RECT area;
    GetClientRect(h, &area);
    // The status line's strip is kept out of the scrolled area, or its pixels would be dragged
    // along with the list.
    area.bottom -= 20;
    ScrollWindow(h, 0, (topLine - line) * kLineHeight, &area, &area);
    topLine = line;
    SetScrollPos(h, SB_VERT, topLine, TRUE);
    UpdateWindow(h);
}

LRESULT CALLBACK StatusProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        RECT r;
        GetClientRect(h, &r);
        // The class has no background brush and the timer invalidates without erasing, so this
        // fill is what removes the old text.
        FillRect(dc, &r, (HBRUSH)GetStockObject(LTGRAY_BRUSH));
        SetBkMode(dc, TRANSPARENT);
        char text[128];
        snprintf(text, sizeof text, "Running %d s   Typed: %s", seconds, typed.c_str());
        TextOut(dc, 4, 2, text, static_cast<int>(strlen(text)));
        EndPaint(h, &ps);
        return 0;
    }
    return DefWindowProc(h, msg, wParam, lParam);
}

LRESULT CALLBACK MainProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_CREATE:
        // The size given here is a placeholder; WM_SIZE puts the window along the bottom edge. It
        // has to exist by then, since WM_SIZE moves it.
        statusWnd = CreateWindow("TqDemoStatus", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 20, h,
                                 (HMENU)100, nullptr, nullptr);
        SetTimer(h, kClockTimer, 1000, nullptr);
        return 0;
    case WM_SIZE:
        MoveWindow(statusWnd, 0, HIWORD(lParam) - 20, LOWORD(lParam), 20, TRUE);
        UpdateScrollBar(h);
        return 0;
    case WM_TIMER:
        ++seconds;
        InvalidateRect(statusWnd, nullptr, FALSE);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        SetBkMode(dc, TRANSPARENT);
        // Draws just the rows the update rectangle touches. With a rectangle from 40 to 100 these
        // are rows 2 to 6, and with topLine at 10 they show lines[12] to lines[16].
        for (int i = ps.rcPaint.top / kLineHeight; i <= ps.rcPaint.bottom / kLineHeight; ++i) {
            size_t n = static_cast<size_t>(topLine + i);
            if (n >= lines.size()) break;
            SetTextColor(dc, n % 5 == 0 ? RGB(0, 0, 128) : RGB(0, 0, 0));
            TextOut(dc, 8, i * kLineHeight, lines[n].c_str(), static_cast<int>(lines[n].size()));
        }
        EndPaint(h, &ps);
        return 0;
    }
    case WM_VSCROLL:
        // The scroll code is the whole of wParam and the thumb position is the low word of lParam,
        // as in Win16 messages.
        switch (wParam) {
        case SB_LINEUP:
            ScrollTo(h, topLine - 1);
            break;
        case SB_LINEDOWN:
            ScrollTo(h, topLine + 1);
            break;
        case SB_PAGEUP:
            ScrollTo(h, topLine - VisibleLines(h));
            break;
        case SB_PAGEDOWN:
            ScrollTo(h, topLine + VisibleLines(h));
            break;
        case SB_THUMBTRACK:
            ScrollTo(h, LOWORD(lParam));
            break;
        case SB_TOP:
            ScrollTo(h, 0);
            break;
        case SB_BOTTOM:
            ScrollTo(h, static_cast<int>(lines.size()));
            break;
        }
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_DOWN) ScrollTo(h, topLine + 1);
        if (wParam == VK_UP) ScrollTo(h, topLine - 1);
        if (wParam == VK_NEXT) ScrollTo(h, topLine + VisibleLines(h));
        if (wParam == VK_PRIOR) ScrollTo(h, topLine - VisibleLines(h));
        if (wParam == VK_F1) {
            // F1 toggles the window. IsWindow also covers a notes window closed by its own system
            // menu, whose old handle is still stored.
            if (IsWindow(notesWnd)) {
                DestroyWindow(notesWnd);
            } else {
                notesWnd = CreateWindow("TqDemoNotes", "Notes",
                                        WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME |
                                            WS_VISIBLE,
                                        200, 150, 320, 180, h, nullptr, nullptr, nullptr);
            }
        }
        return 0;
    case WM_CHAR:
        // 8 is the backspace character. Other control characters are dropped, and the limit of 40
        // keeps the status text within its 128-byte buffer.
        if (wParam == 8) {
            if (!typed.empty()) typed.pop_back();
        } else if (wParam >= 32 && typed.size() < 40) {
            typed += static_cast<char>(wParam);
        }
        InvalidateRect(statusWnd, nullptr, FALSE);
        return 0;
    case WM_LBUTTONDOWN: {
        char text[64];
        // The casts restore the sign of each 16-bit coordinate, so 0xFFFF prints as -1 and not
        // 65535.
        snprintf(text, sizeof text, "Clicked at %d, %d", static_cast<int16_t>(LOWORD(lParam)),
                 static_cast<int16_t>(HIWORD(lParam)));
        SetWindowText(h, text);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(h, msg, wParam, lParam);
}

LRESULT CALLBACK NotesProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        RECT r;
        GetClientRect(h, &r);
        InflateRect(&r, -8, -8);
        DrawText(dc, "An owned window stays above its owner.\nF1 closes it.", -1, &r,
                 DT_LEFT | DT_WORDBREAK);
        EndPaint(h, &ps);
        return 0;
    }
    return DefWindowProc(h, msg, wParam, lParam);
}

// A null brush means no background is painted for the class, so its window procedure must cover
// the whole client area itself, as StatusProc does.
void Register(const char* name, WNDPROC proc, HBRUSH brush, UINT style = 0) {
    WNDCLASS wc{};
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = brush;
    wc.lpszClassName = name;
    RegisterClass(&wc);
}

} // namespace

int main(int argc, char** argv) {
    if (!tq::host::StartFromCommandLine(argc, argv)) return 2;
    // The list is filled before the window is created, because the first WM_SIZE works out the
    // scroll range from it.
    for (int i = 1; i <= 120; ++i)
        lines.push_back("Line " + std::to_string(i) + " of the demonstration list");
    Register("TqDemoMain", MainProc, (HBRUSH)(COLOR_WINDOW + 1), CS_DBLCLKS);
    Register("TqDemoStatus", StatusProc, nullptr);
    Register("TqDemoNotes", NotesProc, (HBRUSH)(COLOR_WINDOW + 1));
    mainWnd = CreateWindow("TqDemoMain", "Tarquel Demo", WS_OVERLAPPEDWINDOW | WS_VSCROLL,
                           CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, nullptr, nullptr, nullptr, nullptr);
    ShowWindow(mainWnd, SW_SHOWNORMAL);
    UpdateWindow(mainWnd);
    MSG m;
    // GetMessage returns 0 on the WM_QUIT that WM_DESTROY posts. That message stays in m, and its
    // wParam is the exit code returned below.
    while (GetMessage(&m, nullptr, 0, 0)) {
        TranslateMessage(&m);
        DispatchMessage(&m);
    }
    tq::host::Stop();
    return static_cast<int>(m.wParam);
}
