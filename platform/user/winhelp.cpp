// WinHelp: a help window over the platform's plain-text help files.
//
// A help file is text in the ANSI code page. Its first line is "TQHELP 1". Each topic starts
// with a line "#topic <context number> <title>"; the lines up to the next such line are its
// text, shown with word wrap; a blank line ends a paragraph. Lines starting with ';' are
// comments. The first topic is the contents, which HELP_INDEX and HELP_CONTENTS show.
// Inside a topic, "#link <context number> <text>" is a line that jumps to another topic,
// "#head <text>" a heading in bold, "#keys word; word" gives the topic's keywords (HELP_KEY),
// and a line starting with '|' is shown as it stands in a fixed-pitch font (tables).
#include <windows.h>

#include "win/user_controls.h"
#include "win/winhelp.h"
#include "crt/stdio.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The kind decides how AddLine merges a line into the topic, which font and DrawText flags
// LayOutTopic and Paint use, and how much space goes before the block. Text and Fixed blocks grow
// line by line; a Link or Heading is a block of its own, and a Gap carries no text.
enum class BlockKind { Text, Link, Fixed, Gap, Heading };

struct Block {
    BlockKind kind = BlockKind::Text;
    std::string text;
    unsigned long target = 0; // links
    // Empty until LayOutTopic has run for this topic. Mouse hits and StepLink read it, so a topic
    // has to be laid out before it takes input; ShowTopic sees to that through Relayout.
    RECT rect{};              // laid out, in topic coordinates (before scrolling)
};

struct Topic {
    unsigned long context = 0;
    std::string title;
    std::string text; // every line of the topic but its directives (tests and old callers)
    std::vector<std::string> keys;
    std::vector<Block> blocks;
};

// The state behind the one help window. Indexes in current and history refer to topics, and
// focusLink refers to the blocks of the current topic, so replacing topics or changing current
// means resetting the others too.
struct HelpState {
    HWND window = nullptr;
    HWND contentsButton = nullptr;
    HWND backButton = nullptr;
    std::string file;
    std::vector<Topic> topics;
    size_t current = 0;
    std::vector<size_t> history; // topics shown before the current one, for Back
    // Pixels of the topic hidden above the topic area. UpdateScrollBar keeps it between 0 and
    // topicHeight minus the visible height.
    int scrollY = 0;
    int topicHeight = 0; // laid-out height of the current topic
    int focusLink = -1;  // block index of the link that Tab selected, -1 when none
    bool havePosition = false;
    HELPWININFO position{};
};

// One instance, built on the first call and shared by the window procedure, WinHelp and the query
// functions, which therefore all see the same topic and history.
HelpState& H() {
    static HelpState state;
    return state;
}

const char kClassName[] = "TqHelpWindow";
const int kMargin = 8;
const int kButtonBar = 32; // the Contents and Back buttons above the topic
const int kLineStep = 16;
const int kIdContents = 101;
const int kIdBack = 102;
const COLORREF kLinkColour = RGB(0, 128, 0);

void TrimRight(std::string& s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.pop_back();
}

std::string Lower(std::string s) {
    // The cast to unsigned char matters: tolower is undefined for negative values, and characters
    // above 127 in the ANSI code page are negative where char is signed.
    for (char& c : s)
        c = (char)std::tolower((unsigned char)c);
    return s;
}

// Appends a line to the topic's blocks: consecutive text lines make one paragraph, consecutive
// fixed lines one table; a blank line ends either.
void AddLine(Topic& t, const char* line) {
    if (std::strncmp(line, "#link ", 6) == 0) {
        Block b;
        b.kind = BlockKind::Link;
        char* end = nullptr;
        // strtoul stops at the first character that is not a digit, and the spaces after it are
        // skipped: "#link 12  Printing " gives target 12 and text "Printing". With no number at
        // all the target is 0.
        b.target = std::strtoul(line + 6, &end, 10);
        while (end && *end == ' ')
            ++end;
        b.text = end ? end : "";
        TrimRight(b.text);
        t.blocks.push_back(b);
        return;
    }
    if (std::strncmp(line, "#head ", 6) == 0) {
        Block b;
        b.kind = BlockKind::Heading;
        b.text = line + 6;
        TrimRight(b.text);
        t.blocks.push_back(b);
        return;
    }
    if (std::strncmp(line, "#keys ", 6) == 0) {
        std::string all = line + 6;
        size_t start = 0;
        // The test is <= so that a list ending in ';' takes one more turn with start equal to the
        // size, where substr still works and returns an empty key, which is dropped. "print; page
        // setup;" gives "print" and "page setup".
        while (start <= all.size()) {
            size_t semi = all.find(';', start);
            std::string key = all.substr(start, semi == std::string::npos ? semi : semi - start);
            while (!key.empty() && key.front() == ' ')
                key.erase(key.begin());
            TrimRight(key);
            if (!key.empty()) t.keys.push_back(key);
            if (semi == std::string::npos) break;
            start = semi + 1;
        }
        return;
    }
    // Reached by ordinary, fixed and blank lines, and also by a '#' line that matches none of the
    // directives above, which is shown as text. The plain text keeps the leading '|' of a table
    // line; the block below drops it.
    if (!t.text.empty()) t.text += "\r\n";
    t.text += line;
    BlockKind kind = line[0] == '|' ? BlockKind::Fixed : line[0] ? BlockKind::Text : BlockKind::Gap;
    const char* body = kind == BlockKind::Fixed ? line + 1 : line;
    // The line break is kept inside the merged block, so DrawText starts a new line there as well
    // as where it wraps. A Gap, Link or Heading in between makes the next text line start a new
    // block.
    if (kind != BlockKind::Gap && !t.blocks.empty() && t.blocks.back().kind == kind) {
        t.blocks.back().text += "\r\n";
        t.blocks.back().text += body;
        return;
    }
    if (kind == BlockKind::Gap && (t.blocks.empty() || t.blocks.back().kind == BlockKind::Gap))
        return; // one gap is enough, and none at the top
    Block b;
    b.kind = kind;
    b.text = body;
    t.blocks.push_back(b);
}

// Returns false in two cases that the caller tells apart by wrongFormat: it stays false when the
// file can't be opened, and is true when the header line is wrong or missing or no topic follows
// it.
bool ReadHelpFile(const char* path, std::vector<Topic>* topics, bool* wrongFormat) {
    *wrongFormat = false;
    crt::FILE* f = crt::fopen(path, "r");
    if (!f) return false;
    char line[4096];
    bool first = true;
    while (crt::fgets(line, sizeof line, f)) {
        size_t n = std::strlen(line);
        // Strips the line ending, "\n" or "\r\n", so that the header compares equal and a blank
        // line becomes an empty string, which AddLine takes as a gap.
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
        AddLine(topics->back(), line);
    }
    crt::fclose(f);
    if (first) *wrongFormat = true; // an empty file
    if (!*wrongFormat && topics->empty()) *wrongFormat = true;
    // AddLine lets a gap in before it knows whether anything follows. Removing the ones at the end
    // keeps blank lines before the next #topic from adding to the scroll height.
    for (Topic& t : *topics)
        while (!t.blocks.empty() && t.blocks.back().kind == BlockKind::Gap)
            t.blocks.pop_back();
    return !*wrongFormat;
}

HFONT MakeFont(int height, int weight, bool underline, bool fixed) {
    LOGFONT lf{};
    // Callers pass a negative height, which asks for the height of the characters themselves; a
    // positive one would mean the cell height with internal leading included.
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfUnderline = underline ? 1 : 0;
    std::strcpy(lf.lfFaceName, fixed ? "Courier New" : "Arial");
    lf.lfPitchAndFamily = fixed ? (FIXED_PITCH | FF_MODERN) : (VARIABLE_PITCH | FF_SWISS);
    return CreateFontIndirect(&lf);
}

// Creates all five fonts on construction and deletes them at the end of the scope. A font must not
// be deleted while a DC has it selected, so users put the old font back first. Pass it by
// reference: a copy would delete the same handles twice.
struct Fonts {
    HFONT title = MakeFont(-16, FW_BOLD, false, false);
    HFONT heading = MakeFont(-13, FW_BOLD, false, false);
    HFONT text = MakeFont(-13, FW_NORMAL, false, false);
    HFONT link = MakeFont(-13, FW_NORMAL, true, false);
    HFONT fixed = MakeFont(-12, FW_NORMAL, false, true);
    ~Fonts() {
        for (HFONT f : {title, heading, text, link, fixed})
            DeleteObject(f);
    }
};

// The client area below the button bar. Its height is the scroll page, and its top is the offset
// between topic and window coordinates.
RECT TopicArea(HWND hwnd) {
    RECT r;
    GetClientRect(hwnd, &r);
    r.top += kButtonBar;
    return r;
}

// Lays out the title and every block of the current topic for the window's width: block
// rectangles in topic coordinates (0 = the top of the topic area), and the topic's height.
int LayOutTopic(HDC dc, Topic& t, int width, RECT* titleRect, const Fonts& fonts) {
    // The floor of 40 keeps a usable wrapping width when the window is very narrow. A client width
    // of 300 gives 284, a margin of 8 on both sides.
    int w = std::max(width - 2 * kMargin, 40);
    int y = kMargin;
    HGDIOBJ old = SelectObject(dc, fonts.title);
    RECT r = {kMargin, y, kMargin + w, y};
    // DT_CALCRECT draws nothing and only adjusts the rectangle to the text. The other flags here
    // and in the cases below have to match those in Paint, or text would wrap differently from its
    // measured rectangle.
    DrawText(dc, t.title.c_str(), (int)t.title.size(), &r,
             DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
    *titleRect = r;
    y = r.bottom + 10;
    // Starting as Gap means the first block gets no extra space under the title. A paragraph
    // ending at 100 followed by a blank line gives 6 for the change of kind and 8 for the gap, so
    // the next paragraph starts at 114.
    BlockKind previous = BlockKind::Gap;
    for (Block& b : t.blocks) {
        // Blocks of another kind (text, table, links) keep a little space from what precedes;
        // the links under a heading stay with it.
        if (previous != BlockKind::Gap && previous != BlockKind::Heading && b.kind != previous)
            y += 6;
        previous = b.kind;
        RECT br = {kMargin, y, kMargin + w, y};
        switch (b.kind) {
        case BlockKind::Heading:
            SelectObject(dc, fonts.heading);
            DrawText(dc, b.text.c_str(), (int)b.text.size(), &br,
                     DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
            br.bottom += 2;
            break;
        case BlockKind::Gap:
            br.bottom = y + 8;
            break;
        case BlockKind::Fixed:
            SelectObject(dc, fonts.fixed);
            DrawText(dc, b.text.c_str(), (int)b.text.size(), &br,
                     DT_LEFT | DT_NOPREFIX | DT_EXPANDTABS | DT_CALCRECT);
            break;
        case BlockKind::Link:
            // For a single line the calculated rectangle is as wide as the text, so a click to the
            // right of a link misses it.
            SelectObject(dc, fonts.link);
            DrawText(dc, b.text.c_str(), (int)b.text.size(), &br,
                     DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
            br.bottom += 2;
            break;
        case BlockKind::Text:
            SelectObject(dc, fonts.text);
            DrawText(dc, b.text.c_str(), (int)b.text.size(), &br,
                     DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS | DT_CALCRECT);
            break;
        }
        b.rect = br;
        y = br.bottom;
    }
    SelectObject(dc, old);
    return y + kMargin;
}

void UpdateScrollBar(HWND hwnd) {
    HelpState& h = H();
    RECT area = TopicArea(hwnd);
    int page = area.bottom - area.top;
    // A topic shorter than the page gives range 0, which also keeps the clamp bounds in order.
    // With a topic of 1000 and a page of 400 the range is 600, and a requested position of 5000
    // becomes 600.
    int range = std::max(0, h.topicHeight - page);
    h.scrollY = std::clamp(h.scrollY, 0, range);
    SetScrollRange(hwnd, SB_VERT, 0, range, FALSE);
    SetScrollPos(hwnd, SB_VERT, h.scrollY, TRUE);
}

// Measures the current topic again after a change of topic or window width. The height must be
// known before UpdateScrollBar, which derives the range from it.
void Relayout(HWND hwnd) {
    HelpState& h = H();
    if (h.current >= h.topics.size()) return;
    HDC dc = GetDC(hwnd);
    Fonts fonts;
    RECT area = TopicArea(hwnd), title;
    h.topicHeight = LayOutTopic(dc, h.topics[h.current], area.right - area.left, &title, fonts);
    ReleaseDC(hwnd, dc);
    UpdateScrollBar(hwnd);
}

void ScrollTo(HWND hwnd, int y) {
    HelpState& h = H();
    int before = h.scrollY;
    h.scrollY = y;
    UpdateScrollBar(hwnd);
    // Compared after the clamp, so scrolling further at either end causes no repaint. The button
    // bar lies outside the invalidated area.
    if (h.scrollY != before) {
        RECT area = TopicArea(hwnd);
        InvalidateRect(hwnd, &area, TRUE);
    }
}

void Paint(HWND hwnd) {
    HelpState& h = H();
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (h.current < h.topics.size()) {
        Topic& t = h.topics[h.current];
        Fonts fonts;
        RECT area = TopicArea(hwnd), title;
        // Laid out again at each paint, so the rectangles used for drawing and later for clicks
        // fit the present width.
        h.topicHeight = LayOutTopic(dc, t, area.right - area.left, &title, fonts);
        // Turns topic coordinates into window coordinates. With the area starting at 32 and
        // scrollY at 100, dy is -68, and a block at 150 in the topic is drawn at 82.
        int dy = area.top - h.scrollY;
        // Keeps a block that is partly scrolled off the top from being drawn over the button bar.
        IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
        SetBkMode(dc, TRANSPARENT);
        HGDIOBJ old = SelectObject(dc, fonts.title);
        OffsetRect(&title, 0, dy);
        DrawText(dc, t.title.c_str(), (int)t.title.size(), &title,
                 DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
        for (size_t i = 0; i < t.blocks.size(); ++i) {
            const Block& b = t.blocks[i];
            RECT r = b.rect;
            OffsetRect(&r, 0, dy);
            if (r.bottom < area.top || r.top > area.bottom) continue;
            switch (b.kind) {
            case BlockKind::Gap:
                break;
            case BlockKind::Heading:
                SelectObject(dc, fonts.heading);
                DrawText(dc, b.text.c_str(), (int)b.text.size(), &r,
                         DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
                break;
            case BlockKind::Fixed:
                SelectObject(dc, fonts.fixed);
                DrawText(dc, b.text.c_str(), (int)b.text.size(), &r,
                         DT_LEFT | DT_NOPREFIX | DT_EXPANDTABS);
                break;
            case BlockKind::Link: {
                SelectObject(dc, fonts.link);
                COLORREF was = SetTextColor(dc, kLinkColour);
                DrawText(dc, b.text.c_str(), (int)b.text.size(), &r,
                         DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
                SetTextColor(dc, was);
                // focusLink counts blocks of every kind, not links, so it is compared with the
                // block index.
                if ((int)i == h.focusLink) {
                    RECT f = r;
                    InflateRect(&f, 2, 0);
                    FrameRect(dc, &f, (HBRUSH)GetStockObject(GRAY_BRUSH));
                }
                break;
            }
            case BlockKind::Text:
                SelectObject(dc, fonts.text);
                DrawText(dc, b.text.c_str(), (int)b.text.size(), &r,
                         DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
                break;
            }
        }
        // Must come before fonts goes out of scope, as its destructor deletes the font that is
        // still selected.
        SelectObject(dc, old);
    }
    EndPaint(hwnd, &ps);
}

void ShowTopic(HWND owner, size_t index);

// Jumps to a topic of the same file; a link to a context the file lacks does nothing.
void FollowLink(unsigned long context) {
    HelpState& h = H();
    for (size_t i = 0; i < h.topics.size(); ++i) {
        if (h.topics[i].context != context) continue;
        // The topic being left goes on the history before ShowTopic overwrites current and
        // UpdateButtons looks at the history. A link to the topic already shown adds no Back step.
        // If several topics share a context, the first is taken.
        if (i != h.current) h.history.push_back(h.current);
        ShowTopic(nullptr, i);
        return;
    }
    MessageBeep(0);
}

// The topic being left is not remembered, so there is no way forward again except by links.
void GoBack() {
    HelpState& h = H();
    if (h.history.empty()) return;
    size_t index = h.history.back();
    h.history.pop_back();
    ShowTopic(nullptr, index);
}

void GoContents() {
    HelpState& h = H();
    if (h.topics.empty() || h.current == 0) return;
    h.history.push_back(h.current);
    ShowTopic(nullptr, 0);
}

// Tab and Shift+Tab move the selection through the topic's links, scrolling it into view.
void StepLink(HWND hwnd, int direction) {
    HelpState& h = H();
    if (h.current >= h.topics.size()) return;
    const std::vector<Block>& blocks = h.topics[h.current].blocks;
    int n = (int)blocks.size();
    // Starts from the selected block, or -1 for none. The loop visits at most n blocks, so a topic
    // without links leaves the selection alone, and one with a single link comes back to it.
    int i = h.focusLink;
    for (int step = 0; step < n; ++step) {
        // With nothing selected, Tab starts at the first block and Shift+Tab at the last. Adding n
        // keeps the remainder from going negative: with 5 blocks, stepping back from 0 gives (0 -
        // 1 + 5) % 5 = 4.
        i = i < 0 ? (direction > 0 ? 0 : n - 1) : (i + direction + n) % n;
        if (blocks[i].kind != BlockKind::Link) continue;
        h.focusLink = i;
        RECT area = TopicArea(hwnd);
        int page = area.bottom - area.top;
        const RECT& r = blocks[i].rect;
        // Scrolls just far enough, leaving a margin of 8. A link ending at 500 with a page of 300
        // scrolls to 208, which puts its bottom at 292.
        if (r.top < h.scrollY)
            ScrollTo(hwnd, r.top - kMargin);
        else if (r.bottom > h.scrollY + page)
            ScrollTo(hwnd, r.bottom - page + kMargin);
        // ScrollTo repaints only when the position changes, but the frame has moved to another
        // link even when nothing scrolled.
        InvalidateRect(hwnd, &area, TRUE);
        return;
    }
}

// Called after current and history have their new values. The handles are null while no window
// exists.
void UpdateButtons() {
    HelpState& h = H();
    if (h.backButton) EnableWindow(h.backButton, !h.history.empty());
    if (h.contentsButton) EnableWindow(h.contentsButton, h.current != 0);
}

LRESULT CALLBACK HelpWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    HelpState& h = H();
    switch (msg) {
    // Runs inside CreateWindow, before ShowTopic has stored h.window, so the buttons take hwnd as
    // their parent.
    case WM_CREATE:
        h.contentsButton =
            CreateWindow("BUTTON", "&Contents", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 4, 4, 80, 24,
                         hwnd, (HMENU)(uintptr_t)kIdContents, nullptr, nullptr);
        h.backButton = CreateWindow("BUTTON", "&Back", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 88, 4,
                                    80, 24, hwnd, (HMENU)(uintptr_t)kIdBack, nullptr, nullptr);
        return 0;
    case WM_PAINT:
        Paint(hwnd);
        return 0;
    case WM_SIZE:
        Relayout(hwnd);
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == kIdContents) GoContents();
        if (LOWORD(wParam) == kIdBack) GoBack();
        SetFocus(hwnd); // the keys stay with the topic
        return 0;
    case WM_VSCROLL: {
        RECT area = TopicArea(hwnd);
        // A page step is one line short of the visible height, so a line of context stays in view,
        // and never less than one line.
        int page = std::max(kLineStep, (int)(area.bottom - area.top) - kLineStep);
        int y = h.scrollY;
        switch (LOWORD(wParam)) {
        case SB_LINEUP:
            y -= kLineStep;
            break;
        case SB_LINEDOWN:
            y += kLineStep;
            break;
        case SB_PAGEUP:
            y -= page;
            break;
        case SB_PAGEDOWN:
            y += page;
            break;
        case SB_TOP:
            y = 0;
            break;
        case SB_BOTTOM:
            // Past the end on purpose; the clamp in UpdateScrollBar brings it back to the last
            // full page.
            y = h.topicHeight;
            break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
            y = (short)HIWORD(wParam);
            break;
        default:
            break;
        }
        ScrollTo(hwnd, y);
        return 0;
    }
    case WM_KEYDOWN:
        switch (wParam) {
        case VK_UP:
            // Keys go through WM_VSCROLL, so keyboard and scroll bar share the same steps and
            // limits.
            SendMessage(hwnd, WM_VSCROLL, SB_LINEUP, 0);
            break;
        case VK_DOWN:
            SendMessage(hwnd, WM_VSCROLL, SB_LINEDOWN, 0);
            break;
        case VK_PRIOR:
            SendMessage(hwnd, WM_VSCROLL, SB_PAGEUP, 0);
            break;
        case VK_NEXT:
            SendMessage(hwnd, WM_VSCROLL, SB_PAGEDOWN, 0);
            break;
        case VK_HOME:
            SendMessage(hwnd, WM_VSCROLL, SB_TOP, 0);
            break;
        case VK_END:
            SendMessage(hwnd, WM_VSCROLL, SB_BOTTOM, 0);
            break;
        case VK_TAB:
            StepLink(hwnd, GetKeyState(VK_SHIFT) < 0 ? -1 : 1);
            break;
        case VK_RETURN:
            if (h.current < h.topics.size() && h.focusLink >= 0 &&
                h.focusLink < (int)h.topics[h.current].blocks.size())
                FollowLink(h.topics[h.current].blocks[h.focusLink].target);
            break;
        case VK_BACK:
            GoBack();
            break;
        default:
            break;
        }
        return 0;
    // Alt+C and Alt+B do what the underlined letters on the buttons promise. Other Alt keys go on
    // to DefWindowProc, which handles Alt+F4 and the system menu.
    case WM_SYSKEYDOWN:
        if (wParam == 'C') {
            GoContents();
            return 0;
        }
        if (wParam == 'B') {
            GoBack();
            return 0;
        }
        break;
    case WM_LBUTTONDOWN: {
        SetFocus(hwnd);
        if (h.current >= h.topics.size()) return 0;
        RECT area = TopicArea(hwnd);
        POINT p = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
        // The reverse of the shift in Paint: a click at 82 with the area at 32 and scrollY at 100
        // is 150 in the topic.
        p.y = p.y - area.top + h.scrollY;
        // Without this a click in the button bar would map to a part of the topic scrolled out of
        // sight and could follow a hidden link.
        if ((short)HIWORD(lParam) < area.top) return 0;
        for (const Block& b : h.topics[h.current].blocks)
            if (b.kind == BlockKind::Link && PtInRect(&b.rect, p)) {
                FollowLink(b.target);
                break;
            }
        return 0;
    }
    // Also reached when the user closes the window. The handles are cleared so the next ShowTopic
    // creates a new window; the topics stay loaded.
    case WM_NCDESTROY:
        if (h.window == hwnd) {
            h.window = nullptr;
            h.contentsButton = h.backButton = nullptr;
        }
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

// Shows the topic at index from its top with no link selected, creating the window if there is
// none. It leaves the history alone, so callers that should allow Back push the old topic first.
void ShowTopic(HWND owner, size_t index) {
    HelpState& h = H();
    // Set before the window is created or shown, because messages sent during those calls, such as
    // WM_SIZE, already lay out the current topic.
    h.current = index;
    h.scrollY = 0;
    h.focusLink = -1;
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
        h.window = CreateWindow(kClassName, title.c_str(), WS_OVERLAPPEDWINDOW | WS_VSCROLL, x, y,
                                w, ht, nullptr, nullptr, nullptr, nullptr);
        if (!h.window) return;
    } else {
        SetWindowText(h.window, title.c_str());
    }
    int show = SW_SHOWNORMAL;
    if (h.havePosition && h.position.wMax == SW_SHOWMAXIMIZED) show = SW_SHOWMAXIMIZED;
    ShowWindow(h.window, show);
    Relayout(h.window);
    UpdateButtons();
    SetFocus(h.window);
    InvalidateRect(h.window, nullptr, TRUE);
    UpdateWindow(h.window);
}

// HELP_KEY: the first topic with the keyword (ignoring case), then the first whose title is
// it; HELP_PARTIALKEY also takes a keyword or title that starts with it. -1 when none.
long FindKey(const std::vector<Topic>& topics, const char* key, bool partial) {
    std::string k = Lower(key ? key : "");
    // An empty key would match every topic in a partial search, since any string starts with it.
    if (k.empty()) return -1;
    auto matches = [&](const std::string& s) {
        std::string l = Lower(s);
        return partial ? l.compare(0, k.size(), k) == 0 : l == k;
    };
    // Keywords of all topics are tried before any title, so a keyword in the last topic wins over
    // a matching title in the first. With partial set, "pri" finds "Printing".
    for (size_t i = 0; i < topics.size(); ++i)
        for (const std::string& keyword : topics[i].keys)
            if (matches(keyword)) return (long)i;
    for (size_t i = 0; i < topics.size(); ++i)
        if (matches(topics[i].title)) return (long)i;
    return -1;
}

} // namespace

BOOL WinHelp(HWND hwnd, LPCSTR file, UINT command, UINT_PTR data) {
    HelpState& h = H();
    // Handled before the file check, as it needs no file, and succeeds even when no window is
    // open. A position set earlier is kept for the next window.
    if (command == HELP_QUIT) {
        if (h.window && IsWindow(h.window)) DestroyWindow(h.window);
        h.window = nullptr;
        h.topics.clear();
        h.history.clear();
        return TRUE;
    }
    if (command == HELP_SETWINPOS) {
        if (!data) return FALSE;
        // The structure is copied whole, since it is used again whenever a window is created
        // later, after the caller's data may be gone.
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

    // Read into a local list first, so a file that can't be read leaves an open help window with
    // its old topics.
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
    // The old entries are indexes into the previous list of topics and would lead Back to the
    // wrong ones.
    h.history.clear();
    size_t index = 0;
    if (command == HELP_CONTEXT) {
        // The loop runs to the end, so the last topic with the context is taken; with no match
        // index stays 0 and the contents are shown. The same default serves commands not handled
        // here.
        for (size_t i = 0; i < h.topics.size(); ++i)
            if (h.topics[i].context == (unsigned long)data) index = i;
    } else if (command == HELP_KEY || command == HELP_PARTIALKEY) {
        long found =
            FindKey(h.topics, reinterpret_cast<const char*>(data), command == HELP_PARTIALKEY);
        // After the message the contents topic is still shown, and the result depends on the
        // window, not on whether the key was found.
        if (found < 0) {
            char text[300];
            std::snprintf(text, sizeof text, "There is no help on \"%.200s\".",
                          data ? reinterpret_cast<const char*>(data) : "");
            MessageBox(hwnd, text, "Help", MB_OK | MB_ICONINFORMATION);
        } else {
            index = (size_t)found;
        }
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
    // The bounds check covers the time before the first file and after HELP_QUIT, which empties
    // the topics without resetting current.
    return H().current < H().topics.size() ? H().topics[H().current].title : std::string();
}

bool ReadHelpTopics(const char* path, std::vector<TopicInfo>* out) {
    std::vector<Topic> topics;
    bool wrongFormat = false;
    if (!ReadHelpFile(path, &topics, &wrongFormat)) return false;
    // Cleared only after a successful read, so on failure the caller's list is unchanged.
    out->clear();
    for (const Topic& t : topics) {
        TopicInfo info;
        info.context = t.context;
        info.title = t.title;
        info.keys = t.keys;
        for (const Block& b : t.blocks) {
            if (b.kind == BlockKind::Link) info.links.push_back(b.target);
            if (b.kind == BlockKind::Fixed) {
                size_t start = 0;
                // Measures the lines of a table in characters, without the leading '|' and with a
                // tab counted as one. For "ab\r\nabcd" the lengths are 2 and then 8 - 4 = 4, so 4
                // is kept.
                while (start <= b.text.size()) {
                    size_t end = b.text.find("\r\n", start);
                    size_t len = (end == std::string::npos ? b.text.size() : end) - start;
                    info.widestFixedLine = std::max(info.widestFixedLine, len);
                    if (end == std::string::npos) break;
                    start = end + 2;
                }
            }
        }
        out->push_back(std::move(info));
    }
    return true;
}

// Link targets in the order they appear, repeats included, whether or not a topic with that
// context exists.
std::vector<unsigned long> CurrentTopicLinks() {
    std::vector<unsigned long> links;
    if (H().current < H().topics.size())
        for (const Block& b : H().topics[H().current].blocks)
            if (b.kind == BlockKind::Link) links.push_back(b.target);
    return links;
}
} // namespace tq::help
