// The DOS box: a top-level window per running DOS program, titled as its PIF says, showing the
// program's output in the fixed system font. Lives on top of USER; the process layer knows it only
// through the hooks it registers here.
#include <deque>
#include <map>
#include <string>

#include "tq/dos.h"
#include "tq/user.h"
#include "windows.h"

namespace tq {

namespace {

constexpr const char* kDosBoxClass = "TqDosBox";
constexpr size_t kColumns = 80;
constexpr size_t kLinesKept = 200;

// What the program has written, as lines of a text screen.
struct DosScreen {
    std::deque<std::string> lines{std::string()};
    size_t column = 0;

    void Write(const char* bytes, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            char c = bytes[i];
            if (c == '\n') {
                NewLine();
            } else if (c == '\r') {
                column = 0;
            } else if (c == '\b') {
                if (column > 0) --column;
            } else if (c == '\t') {
                do
                    Put(' ');
                while (column % 8 != 0);
            } else if (static_cast<unsigned char>(c) >= 0x20) {
                Put(c);
            }
        }
    }

private:
    void Put(char c) {
        if (column >= kColumns) NewLine();
        std::string& line = lines.back();
        if (line.size() <= column) line.resize(column + 1, ' ');
        line[column++] = c;
    }
    void NewLine() {
        lines.emplace_back();
        column = 0;
        while (lines.size() > kLinesKept)
            lines.pop_front();
    }
};

std::map<HWND, DosScreen>& Screens() {
    static std::map<HWND, DosScreen> screens;
    return screens;
}

void PaintScreen(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FIXED_FONT));
    SetTextColor(dc, RGB(192, 192, 192));
    SetBkColor(dc, RGB(0, 0, 0));
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    int lineHeight = tm.tmHeight + tm.tmExternalLeading;
    if (lineHeight <= 0) lineHeight = 16;
    auto it = Screens().find(hwnd);
    if (it != Screens().end()) {
        // The newest lines stay in view, as on a DOS screen that scrolls.
        const auto& lines = it->second.lines;
        size_t fit = static_cast<size_t>((client.bottom - client.top) / lineHeight);
        size_t first = lines.size() > fit ? lines.size() - fit : 0;
        int y = 0;
        for (size_t i = first; i < lines.size(); ++i, y += lineHeight)
            TextOut(dc, 0, y, lines[i].c_str(), static_cast<int>(lines[i].size()));
    }
    SelectObject(dc, old);
    EndPaint(hwnd, &ps);
}

LRESULT CALLBACK DosBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_PAINT:
        PaintScreen(hwnd);
        return 0;
    case WM_CLOSE:
        // A DOS program still running keeps its window (Windows asks the user to quit the
        // program first); the window goes when the program ends.
        return 0;
    case WM_DESTROY:
        Screens().erase(hwnd);
        return 0;
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

uintptr_t OpenDosBox(const DosProgramInfo& info) {
    // Registered again when the window system was started afresh (tests do it between runs).
    WNDCLASS existing{};
    if (!GetClassInfo(nullptr, kDosBoxClass, &existing)) {
        WNDCLASS wc{};
        wc.lpfnWndProc = DosBoxProc;
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
        wc.lpszClassName = kDosBoxClass;
        RegisterClass(&wc);
    }
    int x = CW_USEDEFAULT, y = CW_USEDEFAULT, w = CW_USEDEFAULT, h = CW_USEDEFAULT;
    if (info.hasPlacement && info.placement.right > info.placement.left &&
        info.placement.bottom > info.placement.top) {
        x = info.placement.left;
        y = info.placement.top;
        w = info.placement.right - info.placement.left;
        h = info.placement.bottom - info.placement.top;
    }
    HWND hwnd = CreateWindow(kDosBoxClass, info.title.c_str(), WS_OVERLAPPEDWINDOW, x, y, w, h,
                             nullptr, nullptr, nullptr, nullptr);
    if (!hwnd) return 0;
    Screens()[hwnd];
    ShowWindow(hwnd, SW_SHOWNORMAL);
    return reinterpret_cast<uintptr_t>(hwnd);
}

void DosBoxOutput(uintptr_t window, const char* bytes, size_t count) {
    HWND hwnd = reinterpret_cast<HWND>(window);
    auto it = Screens().find(hwnd);
    if (it == Screens().end()) return;
    it->second.Write(bytes, count);
    InvalidateRect(hwnd, nullptr, FALSE);
}

void CloseDosBox(uintptr_t window) {
    HWND hwnd = reinterpret_cast<HWND>(window);
    if (IsWindow(hwnd)) DestroyWindow(hwnd);
}

void PollFromPump() {
    PollDosPrograms();
}

} // namespace

void InstallDosWindows() {
    SetDosWindowHooks({OpenDosBox, DosBoxOutput, CloseDosBox});
    AddIdlePollHook(PollFromPump);
    // A headless run that leaves Windows ends its message loops (a host may set its own).
    SetEndRunHook([] { ForceQuit(0); });
}

std::string DosWindowText(HWND hwnd) {
    auto it = Screens().find(hwnd);
    if (it == Screens().end()) return "";
    std::string text;
    for (const auto& line : it->second.lines)
        text += line + "\n";
    return text;
}

} // namespace tq
