// The EDIT class, single-line and multi-line: typing, selection, the caret, scrolling, the
// clipboard, one level of undo, tab stops and the Windows 3.1 capacity.
#include "user/controls_internal.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace tq::controls {
namespace {

// A multi-line edit holds its text in one 64K segment with its bookkeeping: about 30000 bytes.
constexpr int kMultiLineCapacity = 30000;
// A multi-line edit created with a global memory block as its instance uses that block as its own
// data segment: the whole 64K less the segment's own bookkeeping.
constexpr int kOwnSegmentCapacity = 65000;
constexpr int kSingleLineCapacity = 32767;
constexpr int kDefaultLimit = 30000;

// One displayed line as byte offsets into the text. Lines made by wrapping touch each other, while
// a hard break leaves a gap of two for its CR LF.
struct Line {
    int start;
    int length; // without the CR LF
};

// All that one edit window remembers. The text and the two selection ends are the source; lines is
// derived from them by Layout and must be rebuilt after any change to the text, font, width or tab
// stops, because the caret, scrolling and painting code index it directly.
struct EditState {
    std::string text;
    // The anchor stays put while the caret moves, so either may be the larger; SelStart and SelEnd
    // put them in order. Equal values mean no selection.
    int anchor = 0, caret = 0;
    // Applies to typed, pasted and replaced text, not to WM_SETTEXT. The smaller of this and
    // Capacity counts, so an edit with its own segment still stops at 30000 until EM_LIMITTEXT
    // raises it.
    int limit = kDefaultLimit;
    bool modified = false;
    // A full copy of the text and selection before the last undoable change.
    std::string undoText;
    int undoAnchor = 0, undoCaret = 0;
    bool canUndo = false;
    bool typing = false; // the last change was typing: the next typed character joins its undo
    HFONT font = nullptr;
    // Pixel width of each byte value, measured once per font so that layout needs no device
    // context.
    int widths[256]{};
    int lineHeight = 16;
    std::vector<int> tabs; // pixels
    // Index into lines of the topmost line shown, so its meaning shifts when the text wraps
    // differently.
    int firstLine = 0;
    // Pixels scrolled to the right; zero or more.
    int xOffset = 0;
    bool focus = false;
    // True while the left button is held after a press here, with the mouse captured.
    bool tracking = false;
    std::vector<Line> lines;
};

StateMap<EditState>& Edits() {
    static StateMap<EditState> map;
    return map;
}

DWORD StyleOf(HWND h) {
    return static_cast<DWORD>(GetWindowLong(h, GWL_STYLE));
}
bool Multi(HWND h) {
    return (StyleOf(h) & ES_MULTILINE) != 0;
}

void MeasureFont(HWND h, EditState* s) {
    HDC hdc = GetDC(h);
    HGDIOBJ old = SelectObject(hdc, FontOr(s->font));
    // When the widths cannot be read, every character counts as 8 pixels wide, so layout still has
    // usable numbers.
    if (!GetCharWidth(hdc, 0, 255, s->widths))
        for (int& w : s->widths)
            w = 8;
    TEXTMETRIC tm{};
    GetTextMetrics(hdc, &tm);
    s->lineHeight = tm.tmHeight > 0 ? tm.tmHeight : 16;
    // The old font goes back before the device context is released, since a context should not be
    // given back with the control's font still selected.
    SelectObject(hdc, old);
    ReleaseDC(h, hdc);
}

// State is made on first use and measured at once, so callers always get an object with filled
// widths and a positive line height.
EditState* StateOf(HWND h) {
    EditState* s = Edits().Get(h);
    if (!s) {
        s = Edits().Make(h);
        MeasureFont(h, s);
    }
    return s;
}

// The text area is the client area less one pixel on the left and right. A very narrow control
// gets width zero instead of a negative one.
RECT FormatRect(HWND h) {
    RECT r;
    GetClientRect(h, &r);
    if (Multi(h)) {
        r.left += 1;
        r.right -= 1;
    } else {
        InflateRect(&r, -1, 0);
    }
    if (r.right < r.left) r.right = r.left;
    return r;
}

// Eight spaces, or 32 pixels when the font gives no width for a space. The result is never zero,
// which matters because NextTab divides by it.
int DefaultTabWidth(EditState* s) {
    return s->widths[' '] > 0 ? s->widths[' '] * 8 : 32;
}

// The next tab position after x (pixels from the line start). Stops that do not increase are
// kept as given; past the last one, tabs go to multiples of the last interval.
int NextTab(EditState* s, int x) {
    if (s->tabs.empty()) {
        int w = DefaultTabWidth(s);
        // Rounds up to the next multiple, strictly past x: with w = 64, x = 10 gives 64 and x = 64
        // gives 128.
        return (x / w + 1) * w;
    }
    for (int t : s->tabs)
        if (t > x) return t;
    int n = static_cast<int>(s->tabs.size());
    // With stops at 40 and 100 the interval is 60, so a tab at x = 110 goes to (110 / 60 + 1) * 60
    // = 120. A single stop is its own interval and simply repeats.
    int interval = n >= 2 ? s->tabs[n - 1] - s->tabs[n - 2] : s->tabs[0];
    if (interval <= 0) interval = s->tabs[n - 1] > 0 ? s->tabs[n - 1] : DefaultTabWidth(s);
    return (x / interval + 1) * interval;
}

// A tab's width depends on where it starts, so x must be measured from the start of the line.
int CharWidthAt(EditState* s, char c, int x) {
    if (c == '\t') return NextTab(s, x) - x;
    // The cast keeps bytes from 0x80 up from becoming negative indexes where char is signed.
    return s->widths[static_cast<unsigned char>(c)];
}

// ES_PASSWORD has no effect on a multi-line edit.
bool Password(HWND h) {
    return (StyleOf(h) & ES_PASSWORD) && !Multi(h);
}

// Width of text[start, start + n) when it starts at x = 0 of its line.
int RunWidth(HWND h, EditState* s, int start, int n) {
    int x = 0;
    for (int i = 0; i < n; ++i)
        x += Password(h) ? s->widths['*'] : CharWidthAt(s, s->text[start + i], x);
    return x;
}

// Lines wrap only when the control has no means of scrolling sideways by style: neither
// ES_AUTOHSCROLL nor WS_HSCROLL.
bool Wraps(HWND h) {
    DWORD st = StyleOf(h);
    return (st & ES_MULTILINE) && !(st & ES_AUTOHSCROLL) && !(st & WS_HSCROLL);
}

// Splits the text into paragraphs at CR LF and, when wrapping, each paragraph into lines that fit
// the width. At least one line always results, even for empty text, and the other functions rely
// on that. Text ending in CR LF gets a last empty line where the caret can stand.
void Layout(HWND h, EditState* s) {
    s->lines.clear();
    const std::string& t = s->text;
    int n = static_cast<int>(t.size());
    if (!Multi(h)) {
        s->lines.push_back(Line{0, n});
        return;
    }
    RECT fr = FormatRect(h);
    int width = fr.right - fr.left;
    bool wrap = Wraps(h) && width > 0;
    int start = 0;
    for (;;) {
        int end = start;
        // Only a complete CR LF pair ends a paragraph; a lone CR or LF stays in the line as an
        // ordinary character.
        while (end < n && !(t[end] == '\r' && end + 1 < n && t[end + 1] == '\n'))
            ++end;
        // [start, end) is one paragraph.
        int p = start;
        while (wrap && p < end) {
            int x = 0, i = p, lastSpace = -1;
            while (i < end) {
                int w = CharWidthAt(s, t[i], x);
                // The test i > p lets a line take one character even if that is wider than the
                // control; without it the loop would never advance.
                if (x + w > width && i > p) break;
                if (t[i] == ' ' || t[i] == '\t') lastSpace = i;
                x += w;
                ++i;
            }
            if (i >= end) break;
            // Breaks after the last blank, or in mid-word when there is none. With 8-pixel
            // characters and width 60, "hello world" overflows at index 7; the last space is at 5,
            // so the lines are {0, 6} and {6, 5}, and the space stays on the first.
            int cut = lastSpace >= p ? lastSpace + 1 : i;
            s->lines.push_back(Line{p, cut - p});
            p = cut;
        }
        // The rest of the paragraph, or an empty line for an empty paragraph.
        s->lines.push_back(Line{p, end - p});
        if (end >= n) break;
        start = end + 2;
    }
}

// The last line starting at or before pos wins. A position on a wrap boundary therefore belongs to
// the lower line, and one at a CR LF to the line that the pair ends.
int LineOf(EditState* s, int pos) {
    int best = 0;
    for (int i = 0; i < static_cast<int>(s->lines.size()); ++i)
        if (s->lines[i].start <= pos) best = i;
    return best;
}

// Counts whole lines only, and at least one: a height of 50 with 16-pixel lines gives 3.
int VisibleLines(HWND h, EditState* s) {
    RECT fr = FormatRect(h);
    return std::max(1, static_cast<int>((fr.bottom - fr.top) / std::max(1, s->lineHeight)));
}

void UpdateScrollBars(HWND h, EditState* s) {
    DWORD st = StyleOf(h);
    if (st & WS_VSCROLL) {
        int max = std::max(0, static_cast<int>(s->lines.size()) - 1);
        // The upper end is kept at 1 or more because Windows hides a scroll bar whose range is
        // empty. Only SetScrollPos redraws, so the bar is drawn once.
        SetScrollRange(h, SB_VERT, 0, std::max(max, 1), FALSE);
        SetScrollPos(h, SB_VERT, s->firstLine, TRUE);
    }
    if (st & WS_HSCROLL) {
        SetScrollRange(h, SB_HORZ, 0, 100, FALSE);
        SetScrollPos(h, SB_HORZ, std::min(100, s->xOffset / std::max(1, s->widths['M'])), TRUE);
    }
}

// Where a line's first character is drawn: scrolled, or placed by ES_CENTER / ES_RIGHT.
int LineOriginX(HWND h, EditState* s, const Line& l) {
    RECT fr = FormatRect(h);
    int x0 = fr.left - s->xOffset;
    DWORD align = StyleOf(h) & 3;
    // Alignment applies only while the line is not scrolled. With an area 100 wide and a 40-pixel
    // line, centring starts it at 30 and right alignment at 60.
    if (align && s->xOffset == 0) {
        int w = RunWidth(h, s, l.start, l.length);
        if (align == ES_CENTER) x0 = fr.left + (fr.right - fr.left - w) / 2;
        if (align == ES_RIGHT) x0 = fr.right - w;
    }
    return x0;
}

void PlaceCaret(HWND h, EditState* s) {
    // The caret is a single system-wide object, so an edit without the focus must leave it alone.
    if (!s->focus) return;
    RECT fr = FormatRect(h);
    int line = LineOf(s, s->caret);
    const Line& l = s->lines[line];
    // The character count is held to the line's length, so a position inside the line break is
    // drawn at the line's end.
    int x = LineOriginX(h, s, l) +
            RunWidth(h, s, l.start, std::min(s->caret, l.start + l.length) - l.start);
    int y = fr.top + (line - s->firstLine) * s->lineHeight;
    if (!Multi(h))
        y = fr.top + std::max(0, static_cast<int>((fr.bottom - fr.top - s->lineHeight) / 2));
    SetCaretPos(x, y);
}

// Changes only firstLine and xOffset; the caller repaints and moves the visible caret. The lines
// must be up to date.
void ScrollCaretIntoView(HWND h, EditState* s) {
    RECT fr = FormatRect(h);
    int line = LineOf(s, s->caret);
    if (Multi(h)) {
        int vis = VisibleLines(h, s);
        if (line < s->firstLine) s->firstLine = line;
        // Scrolls just far enough that the caret's line becomes the last whole line shown.
        if (line >= s->firstLine + vis) s->firstLine = line - vis + 1;
    }
    if (!Wraps(h)) {
        const Line& l = s->lines[line];
        int x = RunWidth(h, s, l.start, std::min(s->caret, l.start + l.length) - l.start);
        int width = fr.right - fr.left;
        // Going past an edge scrolls a quarter width further, so that the next few characters need
        // no scrolling. With width 100 and offset 0, a caret at 150 sets the offset to 75; going
        // back to 20 sets it to max(0, 20 - 25) = 0.
        if (x < s->xOffset) s->xOffset = std::max(0, x - width / 4);
        if (x > s->xOffset + width - 1) s->xOffset = x - width + width / 4;
        if (s->xOffset < 0) s->xOffset = 0;
    }
}

// The order matters: the lines come first because everything after reads them, then the scroll
// position, then the bars and caret that depend on it. Passing scroll = false keeps the view where
// it is, as for a new font, size or tab stops.
void Refresh(HWND h, EditState* s, bool scroll = true) {
    Layout(h, s);
    if (scroll) ScrollCaretIntoView(h, s);
    UpdateScrollBars(h, s);
    InvalidateRect(h, nullptr, TRUE);
    PlaceCaret(h, s);
}

// The window keeps its own copy of the text, so each change to the edit's text has to be copied
// there.
void SyncWindowText(HWND h, EditState* s) {
    if (user::Window* w = user::GetWindowPtr(h)) w->text = s->text;
}

int SelStart(EditState* s) {
    return std::min(s->anchor, s->caret);
}
int SelEnd(EditState* s) {
    return std::max(s->anchor, s->caret);
}

void SaveUndo(EditState* s) {
    s->undoText = s->text;
    s->undoAnchor = s->anchor;
    s->undoCaret = s->caret;
    s->canUndo = true;
}

int Capacity(HWND h) {
    if (!Multi(h)) return kSingleLineCapacity;
    // The instance value is tried as a global memory handle; a size above zero marks the edit as
    // owning its segment.
    auto segment = reinterpret_cast<HGLOBAL>(GetWindowLong(h, GWL_HINSTANCE));
    return segment && GlobalSize(segment) > 0 ? kOwnSegmentCapacity : kMultiLineCapacity;
}

// The last step of an edit by the user or by EM_REPLACESEL, and of an undo. The window text and
// lines are brought up to date before the notifications, so a handler that reads the control sees
// the new text.
void Changed(HWND h, EditState* s) {
    s->modified = true;
    SyncWindowText(h, s);
    Refresh(h, s);
    Notify(h, EN_UPDATE);
    // The EN_UPDATE handler may have destroyed the window.
    if (IsWindow(h)) Notify(h, EN_CHANGE);
}

// Replaces the selection with text, within the limit; false (and EN_MAXTEXT) when nothing of it
// fits.
bool ReplaceSelection(HWND h, EditState* s, std::string insert, bool typing) {
    if (!Multi(h)) {
        size_t cut = insert.find_first_of("\r\n");
        if (cut != std::string::npos) insert.resize(cut);
    }
    if (StyleOf(h) & ES_UPPERCASE)
        for (char& c : insert)
            c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    if (StyleOf(h) & ES_LOWERCASE)
        for (char& c : insert)
            c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    int a = SelStart(s), b = SelEnd(s);
    // The bytes that may come in, counting the selection as already gone: limit 10, text 8 and
    // selection 3 give 10 - (8 - 3) = 5. It can be negative when the limit was lowered below the
    // current length.
    int room = std::min(s->limit, Capacity(h)) - (static_cast<int>(s->text.size()) - (b - a));
    bool truncated = false;
    if (static_cast<int>(insert.size()) > room) {
        insert.resize(static_cast<size_t>(std::max(0, room)));
        // A CR LF pair is never split.
        if (!insert.empty() && insert.back() == '\r') insert.pop_back();
        truncated = true;
    }
    if (!Multi(h) && !(StyleOf(h) & ES_AUTOHSCROLL)) {
        // Without ES_AUTOHSCROLL a single line holds only what fits in the control.
        RECT fr = FormatRect(h);
        int width = fr.right - fr.left;
        std::string rest =
            s->text.substr(0, static_cast<size_t>(a)) + s->text.substr(static_cast<size_t>(b));
        // The text that stays is measured first, so the new characters get only the width left
        // over. Characters are accepted from the front until one would pass the edge.
        int used = 0;
        for (char c : rest)
            used += Password(h) ? s->widths['*'] : s->widths[static_cast<unsigned char>(c)];
        size_t fits = 0;
        for (char c : insert) {
            used += Password(h) ? s->widths['*'] : s->widths[static_cast<unsigned char>(c)];
            if (used > width) break;
            ++fits;
        }
        if (fits < insert.size()) {
            insert.resize(fits);
            truncated = true;
        }
    }
    // Nothing to insert and nothing to delete: text, undo and modified flag stay as they are. With
    // a selection the code goes on, so the selection is deleted even if none of the new text
    // fitted.
    if (insert.empty() && a == b) {
        if (truncated) {
            MessageBeep(0);
            Notify(h, EN_MAXTEXT);
        }
        return false;
    }
    // Undo is saved before the text changes, but not for a typed character that follows another.
    // Typing "abc" saves once, and one undo removes all three.
    if (!(typing && s->typing)) SaveUndo(s);
    s->typing = typing;
    s->text.replace(static_cast<size_t>(a), static_cast<size_t>(b - a), insert);
    s->anchor = s->caret = a + static_cast<int>(insert.size());
    Changed(h, s);
    // Changed ran the parent's handlers, so the window is checked again, and the state is not
    // touched after that call.
    if (truncated && IsWindow(h)) Notify(h, EN_MAXTEXT);
    return true;
}

void CopySelection(HWND h, EditState* s) {
    int a = SelStart(s), b = SelEnd(s);
    // Password text never reaches the clipboard. An empty selection leaves the clipboard's
    // contents alone.
    if (a == b || Password(h)) return;
    if (!OpenClipboard(h)) return;
    EmptyClipboard();
    // One byte more than the selection, for the terminating null that CF_TEXT needs.
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<DWORD>(b - a + 1));
    if (mem) {
        char* p = static_cast<char*>(GlobalLock(mem));
        memcpy(p, s->text.data() + a, static_cast<size_t>(b - a));
        p[b - a] = 0;
        GlobalUnlock(mem);
        // From here the memory belongs to the clipboard and must not be freed here.
        SetClipboardData(CF_TEXT, mem);
    }
    CloseClipboard();
}

void Paste(HWND h, EditState* s) {
    if (StyleOf(h) & ES_READONLY) return;
    if (!OpenClipboard(h)) return;
    HANDLE mem = GetClipboardData(CF_TEXT);
    std::string text;
    if (mem) {
        const char* p = static_cast<const char*>(GlobalLock(mem));
        DWORD size = GlobalSize(mem);
        // The length is bounded by the block's size, in case the text has no terminating null.
        if (p) text.assign(p, strnlen(p, size));
        GlobalUnlock(mem);
    }
    // The text has been copied, so the clipboard is closed before ReplaceSelection runs
    // notification handlers that may want to open it.
    CloseClipboard();
    if (!text.empty()) ReplaceSelection(h, s, text, false);
}

// Swaps the current text and selection with the saved ones, so a second undo brings the change
// back. Ending the typing run makes the next typed character save its own undo.
void Undo(HWND h, EditState* s) {
    if (!s->canUndo) return;
    std::swap(s->text, s->undoText);
    std::swap(s->anchor, s->undoAnchor);
    std::swap(s->caret, s->undoCaret);
    s->typing = false;
    Changed(h, s);
}

// Only blanks and line-break characters separate words; punctuation counts as part of a word.
bool IsWordChar(char c) {
    return c != ' ' && c != '\t' && c != '\r' && c != '\n';
}

// Skips blanks first, then the word before them. In "foo bar", position 7 goes to 4, and 4 goes to
// 0.
int WordLeft(EditState* s, int pos) {
    const std::string& t = s->text;
    while (pos > 0 && !IsWordChar(t[pos - 1]))
        --pos;
    while (pos > 0 && IsWordChar(t[pos - 1]))
        --pos;
    return pos;
}

// Skips the rest of the word and then the blanks, landing on the next word's start: in "foo bar",
// 0 goes to 4.
int WordRight(EditState* s, int pos) {
    const std::string& t = s->text;
    int n = static_cast<int>(t.size());
    while (pos < n && IsWordChar(t[pos]))
        ++pos;
    while (pos < n && !IsWordChar(t[pos]))
        ++pos;
    return pos;
}

// The character position nearest to x on a line (x from the line's start).
int PosInLine(HWND h, EditState* s, int line, int x) {
    const Line& l =
        s->lines[static_cast<size_t>(std::clamp(line, 0, static_cast<int>(s->lines.size()) - 1))];
    int cx = 0;
    for (int i = 0; i < l.length; ++i) {
        int w = Password(h) ? s->widths['*'] : CharWidthAt(s, s->text[l.start + i], cx);
        // The middle of a character decides: with a width of 8, x = 3 gives the position before it
        // and x = 4 the one after. An x left of the line gives its start, and one past the end
        // gives its end.
        if (x < cx + w / 2) return l.start + i;
        cx += w;
    }
    return l.start + l.length;
}

int PosFromPoint(HWND h, EditState* s, int px, int py) {
    RECT fr = FormatRect(h);
    // Points above or below the control give lines outside the view, which are then held to the
    // existing lines. Dragging past an edge thus scrolls, because MoveCaret follows the caret.
    int line = Multi(h) ? s->firstLine + (py - fr.top) / std::max(1, s->lineHeight) : 0;
    line = std::clamp(line, 0, static_cast<int>(s->lines.size()) - 1);
    return PosInLine(h, s, line, px - LineOriginX(h, s, s->lines[static_cast<size_t>(line)]));
}

// Caret movement by key and mouse goes through here. With extend the anchor stays and the
// selection grows; without it the selection collapses at the new position. Any move ends the
// typing run, so later typing gets its own undo.
void MoveCaret(HWND h, EditState* s, int pos, bool extend) {
    pos = std::clamp(pos, 0, static_cast<int>(s->text.size()));
    // Never inside a CR LF pair.
    if (pos > 0 && pos < static_cast<int>(s->text.size()) && s->text[pos - 1] == '\r' &&
        s->text[pos] == '\n')
        pos = pos > s->caret ? pos + 1 : pos - 1;
    bool had = s->anchor != s->caret;
    s->caret = pos;
    if (!extend) s->anchor = pos;
    s->typing = false;
    int first = s->firstLine, xo = s->xOffset;
    ScrollCaretIntoView(h, s);
    // A plain move with no selection and no scrolling repaints nothing. The old scroll values are
    // compared because ScrollCaretIntoView does not report a change.
    if (had || extend || first != s->firstLine || xo != s->xOffset)
        InvalidateRect(h, nullptr, TRUE);
    UpdateScrollBars(h, s);
    PlaceCaret(h, s);
}

void KeyDown(HWND h, EditState* s, WPARAM vk) {
    bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0;
    int line = LineOf(s, s->caret);
    const Line& l = s->lines[static_cast<size_t>(line)];
    // The pixel column of the caret, used to find the nearest position on another line. It is
    // measured afresh at each key press.
    int x = RunWidth(h, s, l.start, s->caret - l.start);
    bool readOnly = (StyleOf(h) & ES_READONLY) != 0;
    switch (vk) {
    // Without Shift, an existing selection collapses to its left end instead of moving one
    // character. With Ctrl the caret moves by a word from where it stands.
    case VK_LEFT:
        MoveCaret(h, s,
                  ctrl ? WordLeft(s, s->caret)
                       : (!shift && s->anchor != s->caret ? SelStart(s) : s->caret - 1),
                  shift);
        break;
    case VK_RIGHT:
        MoveCaret(h, s,
                  ctrl ? WordRight(s, s->caret)
                       : (!shift && s->anchor != s->caret ? SelEnd(s) : s->caret + 1),
                  shift);
        break;
    case VK_UP:
        if (Multi(h) && line > 0)
            MoveCaret(h, s, PosInLine(h, s, line - 1, x), shift);
        else if (!Multi(h))
            MoveCaret(h, s, s->caret - 1, shift);
        break;
    case VK_DOWN:
        if (Multi(h) && line + 1 < static_cast<int>(s->lines.size()))
            MoveCaret(h, s, PosInLine(h, s, line + 1, x), shift);
        else if (!Multi(h))
            MoveCaret(h, s, s->caret + 1, shift);
        break;
    case VK_HOME:
        // In a wrapped paragraph this is the start of the displayed line, not of the paragraph.
        MoveCaret(h, s, ctrl ? 0 : l.start, shift);
        break;
    case VK_END:
        MoveCaret(h, s, ctrl ? static_cast<int>(s->text.size()) : l.start + l.length, shift);
        break;
    case VK_PRIOR:
    case VK_NEXT:
        if (Multi(h)) {
            int vis = VisibleLines(h, s);
            int target = std::clamp(line + (vk == VK_NEXT ? vis : -vis), 0,
                                    static_cast<int>(s->lines.size()) - 1);
            // The view moves by the same page as the caret, so the caret keeps its place on the
            // screen where the ends of the text allow it.
            s->firstLine = std::clamp(s->firstLine + (vk == VK_NEXT ? vis : -vis), 0,
                                      std::max(0, static_cast<int>(s->lines.size()) - vis));
            MoveCaret(h, s, PosInLine(h, s, target, x), shift);
            // MoveCaret compares against a firstLine that was already changed above, so it would
            // not notice this scroll by itself.
            InvalidateRect(h, nullptr, TRUE);
        }
        break;
    case VK_DELETE:
        if (shift) {
            // WM_CUT makes its own read-only check, which is why Shift+Delete is handled before
            // the one here.
            SendMessage(h, WM_CUT, 0, 0);
        } else if (!readOnly) {
            if (s->anchor == s->caret) {
                int n = static_cast<int>(s->text.size());
                if (s->caret >= n) break;
                // With no selection, the next character is selected and then deleted like any
                // selection. A CR LF counts as one character here and goes as a whole.
                s->caret +=
                    (s->text[s->caret] == '\r' && s->caret + 1 < n && s->text[s->caret + 1] == '\n')
                        ? 2
                        : 1;
            }
            ReplaceSelection(h, s, "", false);
        }
        break;
    case VK_INSERT:
        if (ctrl)
            SendMessage(h, WM_COPY, 0, 0);
        else if (shift)
            SendMessage(h, WM_PASTE, 0, 0);
        break;
    }
}

// Control characters for the clipboard and undo are sent on as messages, so they share the
// handlers and checks that a menu command would use.
void Char(HWND h, EditState* s, WPARAM ch) {
    bool readOnly = (StyleOf(h) & ES_READONLY) != 0;
    switch (ch) {
    case 3: // Ctrl+C
        SendMessage(h, WM_COPY, 0, 0);
        return;
    case 24: // Ctrl+X
        SendMessage(h, WM_CUT, 0, 0);
        return;
    case 22: // Ctrl+V
        SendMessage(h, WM_PASTE, 0, 0);
        return;
    case 26: // Ctrl+Z
        SendMessage(h, WM_UNDO, 0, 0);
        return;
    }
    // This comes after the control characters, so text can still be copied from a read-only edit.
    if (readOnly) {
        MessageBeep(0);
        return;
    }
    if (ch == '\b') {
        if (s->anchor == s->caret) {
            if (s->caret == 0) return;
            // Backspace selects the character before the caret, or both bytes of a CR LF, and lets
            // ReplaceSelection remove it.
            s->anchor = s->caret - ((s->caret >= 2 && s->text[s->caret - 1] == '\n' &&
                                     s->text[s->caret - 2] == '\r')
                                        ? 2
                                        : 1);
        }
        ReplaceSelection(h, s, "", false);
        return;
    }
    if (ch == '\r') {
        // Enter inserts the pair Layout looks for. It is not counted as typing, so the text before
        // and after it is undone separately.
        if (Multi(h)) ReplaceSelection(h, s, "\r\n", false);
        return;
    }
    if (ch == '\t') {
        if (Multi(h)) ReplaceSelection(h, s, "\t", true);
        return;
    }
    // Other control characters are dropped; each accepted character is one byte.
    if (ch < 0x20 || ch > 0xFF) return;
    ReplaceSelection(h, s, std::string(1, static_cast<char>(ch)), true);
}

// Draws the visible lines as runs of equal selection state. Tabs are drawn separately because
// their width depends on their position. Lines and scroll offsets are only read, so they must be
// up to date.
void Paint(HWND h, HDC hdc, EditState* s) {
    RECT client;
    GetClientRect(h, &client);
    HGDIOBJ oldFont = SelectObject(hdc, FontOr(s->font));
    HBRUSH bk = CtlColor(h, hdc, CTLCOLOR_EDIT);
    FillRect(hdc, &client, bk);
    // The colours are read after CtlColor, which may have set them on the device context.
    COLORREF textColor = IsWindowEnabled(h) ? GetTextColor(hdc) : GrayText();
    COLORREF bkColor = GetBkColor(hdc);
    RECT fr = FormatRect(h);
    IntersectClipRect(hdc, fr.left, fr.top, fr.right, fr.bottom);
    // The selection is hidden without the focus unless ES_NOHIDESEL is set; this is why focus
    // changes repaint when something is selected.
    bool showSel = s->focus || (StyleOf(h) & ES_NOHIDESEL);
    int a = SelStart(s), b = SelEnd(s);
    // One more than the whole lines that fit, for a line cut off at the bottom.
    int vis = VisibleLines(h, s) + 1;
    int count = static_cast<int>(s->lines.size());
    for (int li = s->firstLine; li < count && li < s->firstLine + vis; ++li) {
        const Line& l = s->lines[static_cast<size_t>(li)];
        int y =
            Multi(h)
                ? fr.top + (li - s->firstLine) * s->lineHeight
                : fr.top + std::max(0, static_cast<int>((fr.bottom - fr.top - s->lineHeight) / 2));
        if (!Multi(h) && li > 0) break;
        // Alignment of single lines and unscrolled lines.
        int x0 = LineOriginX(h, s, l);
        int x = 0;
        int i = 0;
        while (i < l.length) {
            // A run of characters with one selection state and no tab.
            int p = l.start + i;
            bool sel = showSel && p >= a && p < b;
            // Selecting 1 to 3 in "hello" gives the runs "h", "el" and "lo". The run is empty only
            // when a tab comes first, because sel was taken from the same position.
            int j = i;
            while (j < l.length && s->text[l.start + j] != '\t' &&
                   ((showSel && l.start + j >= a && l.start + j < b) == sel))
                ++j;
            if (j == i) {
                // A tab.
                int w = CharWidthAt(s, '\t', x);
                if (sel)
                    user::FillSolid(hdc, RECT{x0 + x, y, x0 + x + w, y + s->lineHeight},
                                    GetSysColor(COLOR_HIGHLIGHT));
                x += w;
                ++i;
                continue;
            }
            std::string run =
                Password(h) ? std::string(static_cast<size_t>(j - i), '*')
                            : s->text.substr(static_cast<size_t>(p), static_cast<size_t>(j - i));
            // RunWidth measures from x = 0, which is right here only because the run holds no tab.
            int w = RunWidth(h, s, p, j - i);
            SetTextColor(hdc, sel ? GetSysColor(COLOR_HIGHLIGHTTEXT) : textColor);
            SetBkColor(hdc, sel ? GetSysColor(COLOR_HIGHLIGHT) : bkColor);
            SetBkMode(hdc, sel ? OPAQUE : TRANSPARENT);
            TextOut(hdc, x0 + x, y, run.c_str(), static_cast<int>(run.size()));
            x += w;
            i = j;
        }
        // A selected line break shows as a little highlighted space.
        if (showSel && Multi(h) && l.start + l.length >= a && l.start + l.length < b &&
            li + 1 < count)
            user::FillSolid(hdc, RECT{x0 + x, y, x0 + x + s->widths[' '], y + s->lineHeight},
                            GetSysColor(COLOR_HIGHLIGHT));
    }
    SelectObject(hdc, oldFont);
}

// Converts tab stops from dialog units to pixels, at most 256 of them. The caller must lay the
// text out again afterwards.
void SetTabStops(HWND h, EditState* s, int count, const int* stops) {
    s->tabs.clear();
    HWND parent = GetParent(h);
    // Four horizontal dialog units are one base unit, so mapping a 4 yields the base width of the
    // parent's font. If the parent is no dialog, the system's base units are used.
    RECT unit{4, 0, 0, 0};
    int bx;
    if (parent && MapDialogRect(parent, &unit))
        bx = unit.left;
    else
        bx = LOWORD(GetDialogBaseUnits());
    // The default is one stop at 32 dialog units, which NextTab repeats: a base width of 6 gives
    // 32 * 6 / 4 = 48 pixels.
    if (count == 0 || !stops) {
        for (int i = 1; i <= 1; ++i)
            s->tabs.push_back(MulDiv(32, bx, 4));
    } else {
        for (int i = 0; i < count && i < 256; ++i)
            s->tabs.push_back(MulDiv(stops[i], bx, 4));
    }
}

// Replaces everything and resets the undo, selection, scroll position and modified flag, also when
// the text is refused. Only Capacity is checked, so a program may set more than the limit allows a
// user to type.
void SetText(HWND h, EditState* s, const char* text) {
    std::string t = text ? text : "";
    s->canUndo = false;
    s->typing = false;
    s->modified = false;
    s->anchor = s->caret = 0;
    s->firstLine = 0;
    s->xOffset = 0;
    if (static_cast<int>(t.size()) > Capacity(h)) {
        // Too large for the control's memory: refused, and the control is left empty.
        s->text.clear();
        SyncWindowText(h, s);
        Refresh(h, s);
        Notify(h, EN_ERRSPACE);
        return;
    }
    // A single line keeps only the text before the first line break.
    if (!Multi(h)) {
        size_t cut = t.find_first_of("\r\n");
        if (cut != std::string::npos) t.resize(cut);
    }
    s->text = t;
    SyncWindowText(h, s);
    Refresh(h, s);
    Notify(h, EN_UPDATE);
    if (IsWindow(h)) Notify(h, EN_CHANGE);
}

} // namespace

// The window procedure for every edit control. It fetches the window's state for each message and
// hands the work to the functions above. Messages that only move the view change firstLine or
// xOffset and repaint, while text changes go through ReplaceSelection, Undo or SetText.
LRESULT CALLBACK EditProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
    EditState* s = StateOf(h);
    // Messages can arrive before WM_CREATE, and the handlers below index lines without checking
    // for an empty list.
    if (s->lines.empty()) Layout(h, s);
    switch (msg) {
    case WM_CREATE: {
        auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam);
        std::string t = cs && cs->lpszName ? cs->lpszName : "";
        // A creation text that is too large is dropped, and the control starts empty. No
        // notification is sent at this stage.
        if (static_cast<int>(t.size()) > Capacity(h)) t.clear();
        s->text = t;
        SyncWindowText(h, s);
        Layout(h, s);
        UpdateScrollBars(h, s);
        return 0;
    }
    case WM_GETDLGCODE: {
        LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        auto* m = reinterpret_cast<const MSG*>(lParam);
        // With ES_WANTRETURN the edit claims Enter itself, so the dialog does not treat it as a
        // press of the default button.
        if (m && Multi(h) && (StyleOf(h) & ES_WANTRETURN) && m->message == WM_KEYDOWN &&
            m->wParam == VK_RETURN)
            code |= DLGC_WANTMESSAGE;
        return code;
    }
    case WM_SETTEXT:
        SetText(h, s, reinterpret_cast<const char*>(lParam));
        // FALSE is returned when a non-empty text was given but the control ended up empty, as
        // after a refusal.
        return static_cast<int>(s->text.size()) > 0 || !lParam ||
                       !*reinterpret_cast<const char*>(lParam)
                   ? TRUE
                   : FALSE;
    case WM_GETTEXT: {
        char* buf = reinterpret_cast<char*>(lParam);
        if (!buf || wParam == 0) return 0;
        // wParam counts the terminating null: a buffer of 5 for "hello" gets "hell" and a null,
        // and 4 is returned.
        size_t n = std::min(s->text.size(), static_cast<size_t>(wParam - 1));
        memcpy(buf, s->text.data(), n);
        buf[n] = 0;
        return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(s->text.size());
    case WM_SETFONT:
        s->font = reinterpret_cast<HFONT>(wParam);
        MeasureFont(h, s);
        if (s->focus) {
            // A caret's height is fixed when it is created, so a new line height needs a new
            // caret.
            DestroyCaret();
            CreateCaret(h, nullptr, 1, s->lineHeight);
            ShowCaret(h);
        }
        Refresh(h, s, false);
        return 0;
    case WM_SIZE:
        Refresh(h, s, false);
        return 0;
    case WM_SETFOCUS:
        s->focus = true;
        CreateCaret(h, nullptr, 1, s->lineHeight);
        // The caret is placed before it is shown, so it does not appear at an old position.
        PlaceCaret(h, s);
        ShowCaret(h);
        if (s->anchor != s->caret) InvalidateRect(h, nullptr, TRUE);
        Notify(h, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        s->focus = false;
        // A drag ends with the focus, so later mouse moves do not extend the selection.
        s->tracking = false;
        DestroyCaret();
        if (s->anchor != s->caret) InvalidateRect(h, nullptr, TRUE);
        Notify(h, EN_KILLFOCUS);
        return 0;
    case WM_ENABLE:
        InvalidateRect(h, nullptr, TRUE);
        return 0;
    case WM_KEYDOWN:
        KeyDown(h, s, wParam);
        return 0;
    case WM_CHAR:
        Char(h, s, wParam);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        if (GetFocus() != h) SetFocus(h);
        // Setting the focus runs other windows' handlers, which may destroy this one.
        if (!IsWindow(h)) return 0;
        // The coordinates are signed, since a captured mouse can be left of or above the control:
        // 0xFFFB means -5.
        int px = static_cast<int16_t>(LOWORD(lParam)), py = static_cast<int16_t>(HIWORD(lParam));
        int pos = PosFromPoint(h, s, px, py);
        if (msg == WM_LBUTTONDBLCLK) {
            int a = pos, b = pos;
            while (a > 0 && IsWordChar(s->text[a - 1]))
                --a;
            while (b < static_cast<int>(s->text.size()) && IsWordChar(s->text[b]))
                ++b;
            // The word's start becomes the anchor, and extending the caret to its end selects the
            // word. A double click starts no drag.
            s->anchor = a;
            MoveCaret(h, s, b, true);
            return 0;
        }
        MoveCaret(h, s, pos, (wParam & MK_SHIFT) != 0);
        s->tracking = true;
        // Capture keeps the moves and the button release coming here when the mouse leaves the
        // control.
        SetCapture(h);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (s->tracking)
            MoveCaret(h, s,
                      PosFromPoint(h, s, static_cast<int16_t>(LOWORD(lParam)),
                                   static_cast<int16_t>(HIWORD(lParam))),
                      true);
        return 0;
    case WM_LBUTTONUP:
        if (s->tracking) {
            s->tracking = false;
            ReleaseCapture();
        }
        return 0;
    case WM_VSCROLL: {
        int vis = VisibleLines(h, s), count = static_cast<int>(s->lines.size());
        int line = s->firstLine;
        switch (wParam) {
        case SB_LINEUP:
            --line;
            break;
        case SB_LINEDOWN:
            ++line;
            break;
        case SB_PAGEUP:
            line -= vis;
            break;
        case SB_PAGEDOWN:
            line += vis;
            break;
        case SB_TOP:
            line = 0;
            break;
        case SB_BOTTOM:
            line = count;
            break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
            // The thumb position is a line index, as UpdateScrollBars sets the range to the line
            // indexes.
            line = LOWORD(lParam);
            break;
        default:
            return 0;
        }
        // Scrolling may go on until the last line is at the top. The caret stays in the text and
        // may leave the view.
        s->firstLine = std::clamp(line, 0, std::max(0, count - 1));
        Notify(h, EN_VSCROLL);
        UpdateScrollBars(h, s);
        InvalidateRect(h, nullptr, TRUE);
        PlaceCaret(h, s);
        return 0;
    }
    case WM_HSCROLL: {
        int step = std::max(1, s->widths['M']);
        int x = s->xOffset;
        switch (wParam) {
        case SB_LINELEFT:
            x -= step;
            break;
        case SB_LINERIGHT:
            x += step;
            break;
        case SB_PAGELEFT:
            x -= step * 8;
            break;
        case SB_PAGERIGHT:
            x += step * 8;
            break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
            // The bar counts in widths of "M", matching UpdateScrollBars: with a width of 10,
            // thumb position 5 gives offset 50, which is shown as 5 again.
            x = LOWORD(lParam) * step;
            break;
        default:
            return 0;
        }
        s->xOffset = std::max(0, x);
        Notify(h, EN_HSCROLL);
        UpdateScrollBars(h, s);
        InvalidateRect(h, nullptr, TRUE);
        PlaceCaret(h, s);
        return 0;
    }
    case WM_COPY:
        CopySelection(h, s);
        return 0;
    case WM_CUT:
        if (StyleOf(h) & ES_READONLY) return 0;
        CopySelection(h, s);
        if (s->anchor != s->caret) ReplaceSelection(h, s, "", false);
        return 0;
    case WM_PASTE:
        Paste(h, s);
        return 0;
    case WM_CLEAR:
        if (!(StyleOf(h) & ES_READONLY) && s->anchor != s->caret) ReplaceSelection(h, s, "", false);
        return 0;
    case WM_UNDO:
    case EM_UNDO:
        if (!s->canUndo) return FALSE;
        Undo(h, s);
        return TRUE;
    case EM_CANUNDO:
        return s->canUndo;
    case EM_EMPTYUNDOBUFFER:
        s->canUndo = false;
        return 0;
    case EM_GETSEL:
        // The start is in the low word and the end in the high word, whichever way the selection
        // was made.
        return MAKELONG(SelStart(s), SelEnd(s));
    case EM_SETSEL: {
        int n = static_cast<int>(s->text.size());
        int a = static_cast<int16_t>(LOWORD(lParam));
        // Start 0 with end 0xFFFF selects the whole text.
        int b =
            LOWORD(lParam) == 0 && HIWORD(lParam) == 0xFFFF ? n : static_cast<int>(HIWORD(lParam));
        if (a < 0) {
            // A start of -1 removes the selection.
            s->anchor = s->caret;
        } else {
            a = std::min(a, n);
            b = std::min(b, n);
            // The caret goes to the given end. An end before the start is allowed, because
            // SelStart and SelEnd sort the two.
            s->anchor = a;
            s->caret = b;
        }
        s->typing = false;
        // A nonzero wParam means the view must not scroll to the caret.
        if (!wParam) ScrollCaretIntoView(h, s);
        UpdateScrollBars(h, s);
        InvalidateRect(h, nullptr, TRUE);
        PlaceCaret(h, s);
        return TRUE;
    }
    case EM_REPLACESEL:
        if (StyleOf(h) & ES_READONLY) return 0;
        ReplaceSelection(h, s, lParam ? reinterpret_cast<const char*>(lParam) : "", false);
        return 0;
    case EM_GETMODIFY:
        return s->modified;
    case EM_SETMODIFY:
        s->modified = wParam != 0;
        return 0;
    case EM_LIMITTEXT:
        // Zero asks for the largest limit possible. Text already longer than the new limit is not
        // cut; it only leaves no room for more.
        s->limit = wParam == 0 ? Capacity(h) : std::min(static_cast<int>(wParam), Capacity(h));
        return 0;
    case EM_GETLINECOUNT:
        return static_cast<LRESULT>(s->lines.size());
    case EM_LINEINDEX: {
        int line = static_cast<int16_t>(wParam);
        // A line of -1 means the line with the caret.
        if (line < 0) line = LineOf(s, s->caret);
        if (line >= static_cast<int>(s->lines.size())) return -1;
        return s->lines[static_cast<size_t>(line)].start;
    }
    case EM_LINELENGTH: {
        int pos = static_cast<int16_t>(wParam);
        if (pos < 0) {
            // The unselected characters on the lines the selection touches.
            int la = LineOf(s, SelStart(s)), lb = LineOf(s, SelEnd(s));
            const Line& A = s->lines[static_cast<size_t>(la)];
            const Line& B = s->lines[static_cast<size_t>(lb)];
            // With one line of 11 characters and 2 to 5 selected, this is 2 + (11 - 5) = 8.
            return (SelStart(s) - A.start) + (B.start + B.length - SelEnd(s));
        }
        // wParam is a character position, not a line number.
        return s->lines[static_cast<size_t>(LineOf(s, pos))].length;
    }
    case EM_LINEFROMCHAR: {
        int pos = static_cast<int16_t>(wParam);
        if (pos < 0) pos = SelStart(s);
        return LineOf(s, pos);
    }
    case EM_GETLINE: {
        char* buf = reinterpret_cast<char*>(lParam);
        if (!buf) return 0;
        WORD size;
        // The caller passes the buffer's size in its first two bytes, so it must be read before
        // the text overwrites it.
        memcpy(&size, buf, sizeof size);
        int line = Multi(h) ? static_cast<int>(wParam) : 0;
        if (line < 0 || line >= static_cast<int>(s->lines.size())) return 0;
        const Line& l = s->lines[static_cast<size_t>(line)];
        int n = std::min(static_cast<int>(size), l.length);
        memcpy(buf, s->text.data() + l.start, static_cast<size_t>(n));
        // No terminating null is written; the caller has to use the returned count.
        return n;
    }
    case EM_GETFIRSTVISIBLELINE:
        return Multi(h) ? s->firstLine : 0;
    case EM_LINESCROLL: {
        if (!Multi(h)) return FALSE;
        int dy = static_cast<int16_t>(LOWORD(lParam)), dx = static_cast<int16_t>(HIWORD(lParam));
        int count = static_cast<int>(s->lines.size());
        s->firstLine = std::clamp(s->firstLine + dy, 0, std::max(0, count - 1));
        // Sideways steps are widths of a space. Wrapped text has no sideways scrolling, so its
        // offset is left alone.
        if (!Wraps(h)) s->xOffset = std::max(0, s->xOffset + dx * std::max(1, s->widths[' ']));
        UpdateScrollBars(h, s);
        InvalidateRect(h, nullptr, TRUE);
        PlaceCaret(h, s);
        return TRUE;
    }
    case EM_SETTABSTOPS:
        if (!Multi(h)) return FALSE;
        SetTabStops(h, s, static_cast<int>(wParam), reinterpret_cast<const int*>(lParam));
        // New stops change the widths of tabs and with them the line breaks, so the text is laid
        // out again.
        Refresh(h, s, false);
        return TRUE;
    case EM_SETREADONLY: {
        LONG_PTR st = GetWindowLong(h, GWL_STYLE);
        // The read-only state lives only in the window style, which the editing code reads each
        // time, so the change applies from the next message.
        SetWindowLong(h, GWL_STYLE,
                      wParam ? (st | ES_READONLY) : (st & ~static_cast<LONG_PTR>(ES_READONLY)));
        return TRUE;
    }
    case EM_GETRECT: {
        auto* r = reinterpret_cast<RECT*>(lParam);
        if (r) *r = FormatRect(h);
        return 0;
    }
    case EM_SCROLL: {
        UINT code = static_cast<UINT>(wParam);
        SendMessage(h, WM_VSCROLL, code, 0);
        return TRUE;
    }
    }
    // The painter captures by reference, so it is valid only during this call.
    return FinishControlMessage(h, msg, wParam, lParam, Edits(), s,
                                [&](HDC hdc) { Paint(h, hdc, s); });
}

} // namespace tq::controls
