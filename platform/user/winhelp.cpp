// WinHelp: a help window over the platform's plain-text help files.
//
// A help file is text in the ANSI code page. Its first line is "TQHELP 1". Each topic starts
// with a line "#topic <context number> <title>"; the lines up to the next such line are its
// text, shown with word wrap; a blank line ends a paragraph. Lines starting with ';' are
// comments. The first topic is the contents, which HELP_INDEX and HELP_CONTENTS show.
#include <windows.h>

#include "win/user_controls.h"
#include "win/winhelp.h"
#include "crt/stdio.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Topic {
    unsigned long context = 0;
    std::string title;
    std::string text;
};

struct HelpState {
    HWND window = nullptr;
    std::string file;
    std::vector<Topic> topics;
    size_t current = 0;
    bool havePosition = false;
    HELPWININFO position{};
};

HelpState& H() {
    static HelpState state;
    return state;
}

const char kClassName[] = "TqHelpWindow";

bool ReadHelpFile(const char* path, std::vector<Topic>* topics, bool* wrongFormat) {
    *wrongFormat = false;
    crt::FILE* f = crt::fopen(path, "r");
    if (!f) return false;
    char line[1024];
    bool first = true;
    while (crt::fgets(line, sizeof line, f)) {
        size_t n = std::strlen(line);
        while (n && (line[n - 1] == '\n' || line[n - 1] == '\r'))
            line[--n] = 0;
        if (first) {
            first = false;
            if (std::strcmp(line, "TQHELP 1") != 0) {
                *wrongFormat = true;
                break;
            }
            continue;
        }
        if (line[0] == ';') continue;
        if (std::strncmp(line, "#topic ", 7) == 0) {
            Topic t;
            char* end = nullptr;
            t.context = std::strtoul(line + 7, &end, 10);
            while (end && *end == ' ')
                ++end;
            t.title = end ? end : "";
            topics->push_back(t);
            continue;
        }
        if (topics->empty()) continue; // text before the first topic is ignored
        std::string& text = topics->back().text;
        if (!text.empty()) text += "\r\n";
        text += line;
    }
    crt::fclose(f);
    if (first) *wrongFormat = true; // an empty file
    if (!*wrongFormat && topics->empty()) *wrongFormat = true;
    return !*wrongFormat;
}

LRESULT CALLBACK HelpWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    HelpState& h = H();
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT r;
        GetClientRect(hwnd, &r);
        InflateRect(&r, -8, -8);
        SetBkMode(dc, TRANSPARENT);
        if (h.current < h.topics.size()) {
            const Topic& t = h.topics[h.current];
            LOGFONT lf{};
            lf.lfHeight = -16;
            lf.lfWeight = 700;
            std::strcpy(lf.lfFaceName, "Arial");
            HFONT bold = CreateFontIndirect(&lf);
            HGDIOBJ old = SelectObject(dc, bold);
            RECT title = r;
            int height = DrawText(dc, t.title.c_str(), (int)t.title.size(), &title,
                                  DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
            SelectObject(dc, old);
            DeleteObject(bold);
            RECT body = r;
            body.top += height + 8;
            DrawText(dc, t.text.c_str(), (int)t.text.size(), &body,
                     DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
        }
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_NCDESTROY:
        if (h.window == hwnd) h.window = nullptr;
        break;
    default:
        break;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

void EnsureClass() {
    WNDCLASS wc{};
    if (GetClassInfo(nullptr, kClassName, &wc)) return;
    wc.lpfnWndProc = HelpWndProc;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(uintptr_t)(COLOR_WINDOW + 1);
    wc.lpszClassName = kClassName;
    RegisterClass(&wc);
}

void ShowTopic(HWND owner, size_t index) {
    HelpState& h = H();
    h.current = index;
    std::string title = "Help - " + h.file;
    if (!h.window || !IsWindow(h.window)) {
        EnsureClass();
        int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
        int x = CW_USEDEFAULT, y = CW_USEDEFAULT, w = sw / 2, ht = sh * 3 / 4;
        if (h.havePosition) {
            // HELP_SETWINPOS works in units of 1/1024 of the screen.
            x = MulDiv(h.position.x, sw, 1024);
            y = MulDiv(h.position.y, sh, 1024);
            w = MulDiv(h.position.dx, sw, 1024);
            ht = MulDiv(h.position.dy, sh, 1024);
        }
        (void)owner; // the help window is a window of its own, not owned by the program's
        h.window = CreateWindow(kClassName, title.c_str(), WS_OVERLAPPEDWINDOW, x, y, w, ht,
                                nullptr, nullptr, nullptr, nullptr);
        if (!h.window) return;
    } else {
        SetWindowText(h.window, title.c_str());
    }
    int show = SW_SHOWNORMAL;
    if (h.havePosition && h.position.wMax == SW_SHOWMAXIMIZED) show = SW_SHOWMAXIMIZED;
    ShowWindow(h.window, show);
    InvalidateRect(h.window, nullptr, TRUE);
    UpdateWindow(h.window);
}

} // namespace

BOOL WinHelp(HWND hwnd, LPCSTR file, UINT command, UINT_PTR data) {
    HelpState& h = H();
    if (command == HELP_QUIT) {
        if (h.window && IsWindow(h.window)) DestroyWindow(h.window);
        h.window = nullptr;
        h.topics.clear();
        return TRUE;
    }
    if (command == HELP_SETWINPOS) {
        if (!data) return FALSE;
        std::memcpy(&h.position, reinterpret_cast<const void*>(data), sizeof h.position);
        h.havePosition = true;
        if (h.window && IsWindow(h.window)) {
            int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
            MoveWindow(h.window, MulDiv(h.position.x, sw, 1024), MulDiv(h.position.y, sh, 1024),
                       MulDiv(h.position.dx, sw, 1024), MulDiv(h.position.dy, sh, 1024), TRUE);
        }
        return TRUE;
    }
    if (!file || !*file) return FALSE;

    std::vector<Topic> topics;
    bool wrongFormat = false;
    if (!ReadHelpFile(file, &topics, &wrongFormat)) {
        char text[400];
        if (wrongFormat)
            std::snprintf(text, sizeof text,
                          "%s is not a Windows Help file, or the file is corrupted.", file);
        else
            std::snprintf(text, sizeof text, "Cannot find the %s file.", file);
        MessageBox(hwnd, text, "Help", MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    h.file = file;
    h.topics = std::move(topics);
    size_t index = 0;
    if (command == HELP_CONTEXT) {
        for (size_t i = 0; i < h.topics.size(); ++i)
            if (h.topics[i].context == (unsigned long)data) index = i;
    }
    ShowTopic(hwnd, index);
    return h.window != nullptr;
}

namespace tq::help {
// The help window now (NULL when none) and the title of the topic it shows.
HWND HelpWindow() {
    return H().window && IsWindow(H().window) ? H().window : nullptr;
}
std::string CurrentTopicTitle() {
    return H().current < H().topics.size() ? H().topics[H().current].title : std::string();
}
} // namespace tq::help
