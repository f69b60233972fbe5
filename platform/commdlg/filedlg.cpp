// GetOpenFileName and GetSaveFileName: the Windows 3.1 file dialogs over the virtual DOS drives,
// with the filter combo, the directory list, the drives, the hook and its registered messages.
#include "commdlg.h"

#include "commdlg/filter.h"
#include "commdlg/pictures.h"
#include "crt/direct.h"
#include "crt/dos.h"
#include "crt/io.h"
#include "tq/dialogs.h"
#include "tq/kernel.h"
#include "windows.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace tq::commdlg {
namespace {

// Holds the outcome of the latest call for CommDlgExtendedError. Run clears it on entry, and Run
// and TryFinish set it on failure, so a plain Cancel leaves it at 0.
DWORD lastError = 0;

// Every control starts out visible; FileDlgProc hides the Help button and the read-only box during
// WM_INITDIALOG when the caller's flags ask for that.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

// The Windows 3.1 layout, in dialog units.
const tq::DialogItemTemplate kItems[] = {
    {6, 6, 76, 9, stc3, kChild | SS_LEFT, "STATIC", "File &Name:", 0},
    {6, 16, 90, 12, edt1, kChild | WS_BORDER | WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, "EDIT", "",
     0},
    {6, 32, 90, 68, lst1,
     kChild | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_SORT | LBS_NOTIFY | LBS_HASSTRINGS,
     "LISTBOX", "", 0},
    {110, 6, 92, 9, 0xFFFF, kChild | SS_LEFT | WS_GROUP, "STATIC", "&Directories:", 0},
    {110, 18, 92, 9, stc1, kChild | SS_LEFT | SS_NOPREFIX, "STATIC", "", 0},
    {110, 32, 92, 68, lst2,
     kChild | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_HASSTRINGS |
         LBS_OWNERDRAWFIXED,
     "LISTBOX", "", 0},
    {6, 104, 90, 9, stc2, kChild | SS_LEFT | WS_GROUP, "STATIC", "List Files of &Type:", 0},
    {6, 114, 90, 36, cmb1,
     kChild | WS_BORDER | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_HASSTRINGS, "COMBOBOX",
     "", 0},
    {110, 104, 92, 9, stc4, kChild | SS_LEFT | WS_GROUP, "STATIC", "Dri&ves:", 0},
    {110, 114, 92, 68, cmb2,
     kChild | WS_BORDER | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_SORT | CBS_HASSTRINGS |
         CBS_OWNERDRAWFIXED,
     "COMBOBOX", "", 0},
    {208, 6, 50, 14, IDOK, kChild | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, "BUTTON", "OK", 0},
    {208, 24, 50, 14, IDCANCEL, kChild | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON, "BUTTON", "Cancel",
     0},
    {208, 46, 50, 14, pshHelp, kChild | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON, "BUTTON", "&Help",
     0},
    {208, 68, 50, 12, chx1, kChild | WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX, "BUTTON",
     "&Read Only", 0},
};

// The state of one open dialog. It is a local of Run, reached from the dialog procedure through a
// window property, so it stays valid only while the modal call is running.
struct Session {
    // The caller's own structure, not a copy: TryFinish writes its results straight into it, and
    // the hook is handed the same pointer.
    OPENFILENAME* ofn = nullptr;
    bool save = false;
    std::vector<FilterPair> filters;
    // What the file list shows now. It comes from the chosen filter, from wildcards in the initial
    // file name or from wildcards typed by the user, and may hold several patterns.
    std::string pattern = "*.*";
    std::string title;
    // Message numbers registered at run time in Run. The first two go to the hook, the last to the
    // owner window.
    UINT fileOkMsg = 0, selChangeMsg = 0, helpMsg = 0;
    // Drive and directory as they were before the dialog opened. Browsing really changes the
    // current directory, so Run needs these to undo it.
    int startDrive = 0;
    std::string startDir;
};

// The cast to unsigned char in the loop matters: tolower is undefined for negative values, which a
// plain char above 127 may give.
std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return s;
}

// The fallback keeps the result at least three characters long, in the form "C:\". Callers rely on
// that when they take the first three characters as the root or the first one as the drive letter.
std::string CurrentDir() {
    char buf[260];
    return crt::_getcwd(buf, sizeof buf) ? std::string(buf) : std::string("C:\\");
}

bool HasWildcards(const std::string& s) {
    return s.find_first_of("*?") != std::string::npos;
}

// True only for a directory that exists; a path that cannot be expanded counts as no directory.
bool IsDirectory(const std::string& dosPath) {
    std::string full;
    if (!tq::FullDosPath(dosPath, &full)) return false;
    // A root such as "C:\" has no directory entry of its own to search for, so the existence of
    // the drive decides.
    if (full.size() == 3) return tq::DriveExists(full[0]);
    crt::find_t f{};
    // The attribute mask widens the search to directories but still lets ordinary files match, so
    // the attribute found has to be tested as well.
    return crt::_dos_findfirst(full.c_str(), _A_SUBDIR | _A_HIDDEN | _A_SYSTEM, &f) == 0 &&
           (f.attrib & _A_SUBDIR);
}

// Mode 0 asks only whether the name exists, which is also true of a directory, hence the second
// test.
bool FileExists(const std::string& dosPath) {
    return crt::_access(dosPath.c_str(), 0) == 0 && !IsDirectory(dosPath);
}

// Changes drive and directory to a DOS directory path.
bool ChangeTo(const std::string& dir) {
    std::string full;
    if (!tq::FullDosPath(dir, &full) || !IsDirectory(full)) return false;
    // Drives count from 1 here, so 'C' gives 3. The drive has to be changed separately, because
    // _chdir with a drive letter sets that drive's directory without making the drive current.
    if (crt::_chdrive(toupper(static_cast<unsigned char>(full[0])) - 'A' + 1) != 0) return false;
    return crt::_chdir(full.c_str()) == 0;
}

// Returns 0 when no hook is enabled, which callers read as "not handled". Both the flag and the
// pointer are needed for a call.
UINT CallHook(Session* s, HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!(s->ofn->Flags & OFN_ENABLEHOOK) || !s->ofn->lpfnHook) return 0;
    return s->ofn->lpfnHook(dlg, msg, wParam, lParam);
}

// Lists the files of the current directory that match the session's pattern. A change of directory
// must therefore come before this call.
void FillFiles(HWND dlg, Session* s) {
    HWND list = GetDlgItem(dlg, lst1);
    // Drawing is off while the list is emptied and refilled, so that it does not flicker; the
    // repaint is requested once at the end.
    SendMessage(list, WM_SETREDRAW, FALSE, 0);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    // Several patterns may be joined with ';'.
    for (const std::string& p : SplitPatterns(s->pattern))
        SendMessage(list, LB_DIR, 0, reinterpret_cast<LPARAM>(p.c_str()));
    SendMessage(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

// Rebuilds the list as a tree. In "C:\DOS\UTIL" the items are "c:\", "dos" and "util" at depths 0,
// 1 and 2, followed by the subdirectories of UTIL at depth 3. DirectoryOfItem turns an index back
// into a path by this same order, so the two must change together.
void FillDirectories(HWND dlg) {
    std::string cwd = CurrentDir();
    SetDlgItemText(dlg, stc1, Lower(cwd).c_str());
    HWND list = GetDlgItem(dlg, lst2);
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    // The path's parts, from the root down, then the subdirectories of the current one.
    std::vector<std::string> parts;
    parts.push_back(Lower(cwd.substr(0, 3)));
    // Skips the root, for example "C:\", which is already the first part. When the current
    // directory is the root itself, the loop does not run.
    size_t start = 3;
    while (start < cwd.size()) {
        size_t end = cwd.find('\\', start);
        if (end == std::string::npos) end = cwd.size();
        parts.push_back(Lower(cwd.substr(start, end - start)));
        start = end + 1;
    }
    // Each item's data: its depth in the tree (low word) and whether its folder is open.
    for (size_t level = 0; level < parts.size(); ++level) {
        LRESULT at =
            SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(parts[level].c_str()));
        SendMessage(list, LB_SETITEMDATA, static_cast<WPARAM>(at),
                    MAKELONG(static_cast<WORD>(level), 1));
    }
    std::vector<std::string> subs;
    crt::find_t f{};
    // Ordinary files match this search too, so the attribute is checked. The test on the first
    // character leaves out the "." and ".." entries.
    for (unsigned rc = crt::_dos_findfirst("*.*", _A_SUBDIR, &f); rc == 0;
         rc = crt::_dos_findnext(&f))
        if ((f.attrib & _A_SUBDIR) && f.name[0] != '.') subs.push_back(Lower(f.name));
    // The list box has no LBS_SORT style, since sorting would break up the path at the top. The
    // subdirectories are therefore sorted here, before they are added.
    std::sort(subs.begin(), subs.end());
    for (const std::string& d : subs) {
        LRESULT at = SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(d.c_str()));
        SendMessage(list, LB_SETITEMDATA, static_cast<WPARAM>(at),
                    MAKELONG(static_cast<WORD>(parts.size()), 0));
    }
    // Selects the current directory itself, the last of the open folders.
    SendMessage(list, LB_SETCURSEL, parts.size() - 1, 0);
}

// Lists the existing drives from a to z and selects the current one.
void FillDrives(HWND dlg) {
    HWND combo = GetDlgItem(dlg, cmb2);
    SendMessage(combo, CB_RESETCONTENT, 0, 0);
    std::string cwd = CurrentDir();
    for (char d = 'a'; d <= 'z'; ++d) {
        if (!tq::DriveExists(d)) continue;
        char text[4] = {d, ':', 0};
        LRESULT at = SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        // The combo is sorted, so the data must go to the index that CB_ADDSTRING returned.
        // GetDriveType counts drives from 0 (c is 2), unlike _chdrive; DrawPictureItem uses the
        // stored type to choose the picture.
        SendMessage(combo, CB_SETITEMDATA, static_cast<WPARAM>(at), GetDriveType(d - 'a'));
    }
    char current[3] = {static_cast<char>(tolower(static_cast<unsigned char>(cwd[0]))), ':', 0};
    SendMessage(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(current));
}

// Windows 3.1 moves each level of the directory tree this far to the right.
constexpr int kIndent = 8;

// The Directories list and the Drives box: a picture, then the text, highlighted alone.
void DrawPictureItem(const DRAWITEMSTRUCT* d) {
    HDC dc = d->hDC;
    RECT r = d->rcItem;
    HBRUSH window = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
    // The whole item is painted with the window colour first, which also wipes an earlier
    // highlight or focus frame.
    FillRect(dc, &r, window);
    DeleteObject(window);
    // An item number of -1 means there is no item to draw, as in an empty list; the background is
    // enough.
    if (d->itemID == static_cast<UINT>(-1)) return;
    bool combo = d->CtlType == ODT_COMBOBOX;
    char text[160] = {};
    UINT lenMsg = combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN;
    // Text that would not fit the buffer with its terminator is not fetched, and the item stays
    // blank.
    if (SendMessage(d->hwndItem, lenMsg, d->itemID, 0) >= static_cast<LRESULT>(sizeof text)) return;
    SendMessage(d->hwndItem, combo ? CB_GETLBTEXT : LB_GETTEXT, d->itemID,
                reinterpret_cast<LPARAM>(text));
    int x = r.left + 2, height = r.bottom - r.top;
    int y = r.top + (height - kPictureHeight) / 2;
    if (combo) {
        DrawDrive(dc, x, y, static_cast<UINT>(d->itemData));
    } else {
        // The low word is the depth set by FillDirectories: depth 2 moves the folder 16 pixels to
        // the right. The high word chooses the open or closed folder.
        x += LOWORD(d->itemData) * kIndent;
        DrawFolder(dc, x, y, HIWORD(d->itemData) != 0);
    }
    int textX = x + kPictureWidth + 4;
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    int width = static_cast<int>(LOWORD(GetTextExtent(dc, text, static_cast<int>(strlen(text)))));
    // The highlight covers the text with 2 pixels on each side and stops at the item's right edge,
    // so the picture and indent keep the window colour.
    RECT label{textX - 2, r.top, std::min<int>(r.right, textX + width + 2), r.bottom};
    bool selected = (d->itemState & ODS_SELECTED) != 0;
    if (selected) {
        HBRUSH highlight = CreateSolidBrush(GetSysColor(COLOR_HIGHLIGHT));
        FillRect(dc, &label, highlight);
        DeleteObject(highlight);
    }
    COLORREF oldText =
        SetTextColor(dc, GetSysColor(selected                        ? COLOR_HIGHLIGHTTEXT
                                     : (d->itemState & ODS_DISABLED) ? COLOR_GRAYTEXT
                                                                     : COLOR_WINDOWTEXT));
    int oldMode = SetBkMode(dc, TRANSPARENT);
    TextOut(dc, textX, r.top + (height - tm.tmHeight) / 2, text, static_cast<int>(strlen(text)));
    // Mode and colour are put back because the device context belongs to the control, not to this
    // function.
    SetBkMode(dc, oldMode);
    SetTextColor(dc, oldText);
    if (d->itemState & ODS_FOCUS) DrawFocusRect(dc, &label);
}

// Items tall enough for the dialog font and the pictures.
void MeasurePictureItem(HWND dlg, MEASUREITEMSTRUCT* m) {
    HDC dc = GetDC(dlg);
    // A fresh device context holds the system font, so the dialog's font has to be selected before
    // measuring. A null result means the dialog uses the system font, and nothing is selected.
    HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessage(dlg, WM_GETFONT, 0, 0));
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    // The font must be out of the device context again before it is released.
    if (old) SelectObject(dc, old);
    ReleaseDC(dlg, dc);
    m->itemHeight = static_cast<UINT>(std::max<int>(tm.tmHeight, kPictureHeight + 1));
}

// Shows the current directory and drive in all three lists. Call it after ChangeTo or _chdrive,
// since each fill works from the current directory.
void Refill(HWND dlg, Session* s) {
    FillFiles(dlg, s);
    FillDirectories(dlg);
    FillDrives(dlg);
}

// The directory list's item i as a path: the parts up to it (or a subdirectory below the
// current directory).
std::string DirectoryOfItem(HWND dlg, int i) {
    HWND list = GetDlgItem(dlg, lst2);
    int current = static_cast<int>(SendMessage(list, LB_GETCURSEL, 0, 0));
    // The index is resolved against the current directory, so this must run before any ChangeTo
    // and while the list still shows that directory.
    std::string cwd = CurrentDir();
    char text[160];
    // An empty result tells the caller that the item cannot be used.
    if (SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0) >=
        static_cast<LRESULT>(sizeof text))
        return "";
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    // Items up to the current one are the path's parts.
    int parts = 1;
    // Counts the items FillDirectories made from the path: the root, one for each further
    // backslash, and one for the last name. "C:\DOS\UTIL" gives 1 + 1 + 1 = 3, and "C:\" gives 1.
    for (size_t k = 3; k < cwd.size(); ++k)
        if (cwd[k] == '\\') ++parts;
    if (cwd.size() > 3) ++parts;
    (void)current;
    // A part of the path: the current directory is cut after the i-th name. In "C:\DOS\UTIL", item
    // 0 gives "C:\", item 1 "C:\DOS" and item 2 the whole path.
    if (i < parts) {
        std::string path = cwd.substr(0, 3);
        size_t start = 3;
        for (int k = 1; k <= i && start < cwd.size(); ++k) {
            size_t end = cwd.find('\\', start);
            if (end == std::string::npos) end = cwd.size();
            path = cwd.substr(0, end);
            start = end + 1;
        }
        return path;
    }
    // The root already ends in a backslash; a second one is added only below it.
    return cwd.size() > 3 ? cwd + "\\" + text : cwd + text;
}

void SetPatternFromFilter(HWND dlg, Session* s) {
    int i = static_cast<int>(SendDlgItemMessage(dlg, cmb1, CB_GETCURSEL, 0, 0));
    // With no selection the index is negative, and the present pattern stays in use.
    if (i >= 0 && i < static_cast<int>(s->filters.size()))
        s->pattern = s->filters[static_cast<size_t>(i)].pattern;
    SetDlgItemText(dlg, edt1, s->pattern.c_str());
}

// After a refusal the name is selected again, so that what the user types next replaces it.
void SelectNameAgain(HWND dlg) {
    HWND edit = GetDlgItem(dlg, edt1);
    SetFocus(edit);
    // This is the 16-bit form of the message: start and end travel together in lParam, and 0 to
    // 0xFFFF covers the whole text.
    SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
}

// Returns true once EndDialog has been called, whether with success or failure, and false when the
// dialog stays open.
bool TryFinish(HWND dlg, Session* s);

// OK as TryFinish, the file name text selected again whenever the dialog stays.
bool Finish(HWND dlg, Session* s) {
    bool ended = TryFinish(dlg, s);
    // The message boxes and the hook run other code meanwhile, so the window is checked before its
    // edit box is touched.
    if (!ended && IsWindow(dlg)) SelectNameAgain(dlg);
    return ended;
}

// OK with the text of the file name box: a pattern or a directory changes the view; a file
// name ends the dialog once it passes the checks.
bool TryFinish(HWND dlg, Session* s) {
    OPENFILENAME* ofn = s->ofn;
    char buf[260];
    GetDlgItemText(dlg, edt1, buf, sizeof buf);
    std::string typed = buf;
    while (!typed.empty() && typed.back() == ' ')
        typed.pop_back();
    while (!typed.empty() && typed.front() == ' ')
        typed.erase(typed.begin());
    if (typed.empty()) return false;
    // Wildcards never end the dialog. The directory part, if there is one, becomes current, and
    // the rest becomes the new pattern.
    if (HasWildcards(typed)) {
        size_t cut = typed.find_last_of("\\:");
        if (cut != std::string::npos) {
            std::string dir = typed.substr(0, cut + 1);
            // "c:\dos\" loses its final backslash, but "c:\" and "\" keep it, because there it
            // stands for the root.
            if (dir.size() > 1 && dir.back() == '\\' && dir[dir.size() - 2] != ':') dir.pop_back();
            if (!ChangeTo(dir)) {
                MessageBeep(0);
                return false;
            }
            typed = typed.substr(cut + 1);
        }
        s->pattern = typed;
        SetDlgItemText(dlg, edt1, typed.c_str());
        Refill(dlg, s);
        return false;
    }
    // The edit box goes back to the pattern, so that pressing OK again does not name the directory
    // a second time.
    if (IsDirectory(typed)) {
        ChangeTo(typed);
        SetDlgItemText(dlg, edt1, s->pattern.c_str());
        Refill(dlg, s);
        return false;
    }
    std::string name = typed;
    // Only the part after the last separator is searched for a dot: "c:\my.dir\report" still gets
    // the default extension. A name typed as "report." already has a dot and gets none.
    size_t slash = name.find_last_of("\\:");
    std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    if (base.find('.') == std::string::npos && ofn->lpstrDefExt && *ofn->lpstrDefExt)
        name += std::string(".") + ofn->lpstrDefExt;
    std::string full;
    if (!tq::FullDosPath(name, &full)) {
        std::string text = Lower(typed) + "\nThe above file name is invalid.";
        MessageBox(dlg, text.c_str(), s->title.c_str(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    full = Lower(full);
    // For "c:\dos\readme.txt" this is 7, the index where the file name starts. The directory part
    // keeps its final backslash.
    size_t fileAt = full.find_last_of('\\') + 1;
    std::string dir = full.substr(0, fileAt);
    // Requiring the file implies requiring its path. The path is tested first so that the user
    // gets the more exact message.
    if (((ofn->Flags & OFN_PATHMUSTEXIST) || (ofn->Flags & OFN_FILEMUSTEXIST)) &&
        !IsDirectory(dir)) {
        std::string text =
            full + "\nPath does not exist.\nPlease verify the correct path was given.";
        MessageBox(dlg, text.c_str(), s->title.c_str(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    bool exists = FileExists(full);
    if ((ofn->Flags & OFN_FILEMUSTEXIST) && !exists) {
        std::string text =
            full + "\nFile not found.\nPlease verify the correct filename was given.";
        MessageBox(dlg, text.c_str(), s->title.c_str(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // Any answer but Yes keeps the dialog open with nothing written to the caller's structure.
    if (s->save && exists && (ofn->Flags & OFN_OVERWRITEPROMPT)) {
        std::string text = full + "\nThis file already exists.\n\nReplace existing file?";
        if (MessageBox(dlg, text.c_str(), s->title.c_str(), MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
            return false;
    }
    // The result goes into the caller's buffers, within their sizes.
    if (ofn->lpstrFile) {
        // The terminator counts: "c:\dos\readme.txt" has 17 characters and needs a buffer of 18.
        if (full.size() + 1 > ofn->nMaxFile) {
            lastError = FNERR_BUFFERTOOSMALL;
            // Instead of a name, the first two bytes receive the size needed, capped at 65535; a
            // buffer of fewer than two bytes is left alone.
            if (ofn->nMaxFile >= 2) {
                WORD need = static_cast<WORD>(std::min<size_t>(full.size() + 1, 0xFFFF));
                memcpy(ofn->lpstrFile, &need, sizeof need);
            }
            // The dialog ends as a failure, yet the function returns true, since there is no
            // longer a dialog in which to select the name again.
            EndDialog(dlg, FALSE);
            return true;
        }
        memcpy(ofn->lpstrFile, full.c_str(), full.size() + 1);
    }
    std::string title = full.substr(fileAt);
    if (ofn->lpstrFileTitle && ofn->nMaxFileTitle > 0) {
        // Unlike the full path, a title that is too long is cut to fit and is not an error.
        size_t n = std::min<size_t>(title.size(), ofn->nMaxFileTitle - 1);
        memcpy(ofn->lpstrFileTitle, title.data(), n);
        ofn->lpstrFileTitle[n] = 0;
    }
    ofn->nFileOffset = static_cast<WORD>(fileAt);
    // In "c:\dos\readme.txt" the dot is at 6 in the title, so the extension starts at 7 + 6 + 1 =
    // 14. Without a dot the offset points at the terminator, and a name ending in a dot gives 0.
    size_t dot = title.rfind('.');
    if (dot == std::string::npos)
        ofn->nFileExtension = static_cast<WORD>(full.size());
    else if (dot + 1 == title.size())
        ofn->nFileExtension = 0;
    else
        ofn->nFileExtension = static_cast<WORD>(fileAt + dot + 1);
    std::string ext = dot == std::string::npos ? "" : title.substr(dot + 1);
    // The comparison ignores case. Without a default extension the flag is cleared, so a value
    // left from an earlier call does not survive.
    if (ofn->lpstrDefExt && strcasecmp(ext.c_str(), ofn->lpstrDefExt) != 0)
        ofn->Flags |= OFN_EXTENSIONDIFFERENT;
    else
        ofn->Flags &= ~static_cast<DWORD>(OFN_EXTENSIONDIFFERENT);
    // When the box is hidden, the caller's OFN_READONLY bit is left as it was.
    if (!(ofn->Flags & OFN_HIDEREADONLY)) {
        if (IsDlgButtonChecked(dlg, chx1))
            ofn->Flags |= OFN_READONLY;
        else
            ofn->Flags &= ~static_cast<DWORD>(OFN_READONLY);
    }
    if (ofn->nFilterIndex || !s->filters.empty()) {
        int i = static_cast<int>(SendDlgItemMessage(dlg, cmb1, CB_GETCURSEL, 0, 0));
        // The combo counts from 0 and the structure from 1; with nothing selected the caller's
        // value stays.
        if (i >= 0) ofn->nFilterIndex = static_cast<DWORD>(i + 1);
    }
    // The hook may still keep the dialog open.
    if (CallHook(s, dlg, s->fileOkMsg, 0, reinterpret_cast<LPARAM>(ofn))) return false;
    // The chosen file's directory becomes current.
    ChangeTo(dir.size() > 3 ? dir.substr(0, dir.size() - 1) : dir);
    // TRUE is the one result that Run accepts as success.
    EndDialog(dlg, TRUE);
    return true;
}

// The window property links the dialog to its Session: it is set in WM_INITDIALOG and removed in
// WM_NCDESTROY. Apart from measuring and initialisation, a message goes to the hook first, and a
// nonzero answer from it ends the processing here.
BOOL CALLBACK FileDlgProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
    Session* s = reinterpret_cast<Session*>(GetProp(dlg, "tqFileDialog"));
    // The pictured lists are measured while they are made, before WM_INITDIALOG.
    if (msg == WM_MEASUREITEM && (wParam == lst2 || wParam == cmb2)) {
        MeasurePictureItem(dlg, reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
        return TRUE;
    }

    if (msg == WM_INITDIALOG) {
        s = reinterpret_cast<Session*>(lParam);
        SetProp(dlg, "tqFileDialog", reinterpret_cast<HANDLE>(s));
        OPENFILENAME* ofn = s->ofn;
        SetWindowText(dlg, s->title.c_str());
        HWND types = GetDlgItem(dlg, cmb1);
        for (const auto& f : s->filters)
            SendMessage(types, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(f.description.c_str()));
        // The caller counts filters from 1. With three filters, 2 selects index 1, while 0 (not
        // given) and 5 (past the end) both select the first.
        int index = ofn->nFilterIndex ? static_cast<int>(ofn->nFilterIndex) - 1 : 0;
        if (index >= static_cast<int>(s->filters.size())) index = 0;
        if (!s->filters.empty()) {
            SendMessage(types, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
            s->pattern = s->filters[static_cast<size_t>(index)].pattern;
        }
        // This has to happen before Refill, which lists whatever directory is current.
        if (ofn->lpstrInitialDir && *ofn->lpstrInitialDir) ChangeTo(ofn->lpstrInitialDir);
        // The length is bounded by nMaxFile, so a buffer without a terminator is not read past its
        // end.
        std::string initial =
            ofn->lpstrFile && ofn->nMaxFile && ofn->lpstrFile[0]
                ? std::string(ofn->lpstrFile, strnlen(ofn->lpstrFile, ofn->nMaxFile))
                : std::string();
        // An initial name with wildcards overrides the pattern of the selected filter and is shown
        // as the pattern.
        if (HasWildcards(initial)) {
            s->pattern = initial;
            initial.clear();
        }
        SetDlgItemText(dlg, edt1, initial.empty() ? s->pattern.c_str() : initial.c_str());
        Refill(dlg, s);
        if (!(ofn->Flags & OFN_SHOWHELP)) ShowWindow(GetDlgItem(dlg, pshHelp), SW_HIDE);
        if (ofn->Flags & OFN_HIDEREADONLY)
            ShowWindow(GetDlgItem(dlg, chx1), SW_HIDE);
        else
            CheckDlgButton(dlg, chx1, (ofn->Flags & OFN_READONLY) ? 1 : 0);
        if (s->save) {
            // Save As shows the files greyed: they are for reference, not choosing.
            SetDlgItemText(dlg, IDOK, "OK");
        }
        // Here the hook receives the caller's structure as lParam, not the Session pointer that
        // this procedure was given, so CallHook with the original lParam would not do.
        if (ofn->Flags & OFN_ENABLEHOOK && ofn->lpfnHook)
            return ofn->lpfnHook(dlg, msg, wParam, reinterpret_cast<LPARAM>(ofn)) != 0;
        return TRUE;
    }
    // Messages that arrive before WM_INITDIALOG find no property and get the default handling.
    if (!s) return FALSE;
    if (CallHook(s, dlg, msg, wParam, lParam)) return TRUE;
    if (msg == WM_DRAWITEM && (wParam == lst2 || wParam == cmb2)) {
        DrawPictureItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    }
    switch (msg) {
    case WM_COMMAND: {
        int id = static_cast<int>(LOWORD(wParam));
        // In the 16-bit layout the notification code is in the high word of lParam and the
        // control's id is in wParam.
        int code = HIWORD(lParam);
        switch (id) {
        case IDOK:
            Finish(dlg, s);
            return TRUE;
        case IDCANCEL:
            EndDialog(dlg, FALSE);
            return TRUE;
        case pshHelp:
            if (s->ofn->hwndOwner)
                SendMessage(s->ofn->hwndOwner, s->helpMsg, 0, reinterpret_cast<LPARAM>(s->ofn));
            return TRUE;
        case lst1:
            // A single click only copies the name into the edit box and tells the hook; the dialog
            // ends through Finish.
            if (code == LBN_SELCHANGE) {
                int i = static_cast<int>(SendDlgItemMessage(dlg, lst1, LB_GETCURSEL, 0, 0));
                char text[160];
                if (i >= 0 && SendDlgItemMessage(dlg, lst1, LB_GETTEXTLEN, static_cast<WPARAM>(i),
                                                 0) < static_cast<LRESULT>(sizeof text)) {
                    SendDlgItemMessage(dlg, lst1, LB_GETTEXT, static_cast<WPARAM>(i),
                                       reinterpret_cast<LPARAM>(text));
                    SetDlgItemText(dlg, edt1, text);
                }
                CallHook(s, dlg, s->selChangeMsg, lst1,
                         MAKELPARAM(static_cast<WORD>(i), CD_LBSELCHANGE));
            } else if (code == LBN_DBLCLK) {
                // Finish reads the edit box, not the list, so it depends on the selection change
                // having put the name there.
                Finish(dlg, s);
            }
            return TRUE;
        case lst2:
            // Only a double click opens a directory; a single click just moves the selection.
            if (code == LBN_DBLCLK) {
                int i = static_cast<int>(SendDlgItemMessage(dlg, lst2, LB_GETCURSEL, 0, 0));
                if (i >= 0) {
                    std::string dir = DirectoryOfItem(dlg, i);
                    if (!dir.empty() && ChangeTo(dir)) Refill(dlg, s);
                }
            }
            return TRUE;
        case cmb1:
            // A new filter changes the files shown but not the directory or the drive, so the
            // other lists are left alone.
            if (code == CBN_SELCHANGE) {
                SetPatternFromFilter(dlg, s);
                FillFiles(dlg, s);
            }
            return TRUE;
        case cmb2:
            if (code == CBN_SELCHANGE) {
                int i = static_cast<int>(SendDlgItemMessage(dlg, cmb2, CB_GETCURSEL, 0, 0));
                char text[8] = {};
                if (i >= 0)
                    SendDlgItemMessage(dlg, cmb2, CB_GETLBTEXT, static_cast<WPARAM>(i),
                                       reinterpret_cast<LPARAM>(text));
                // Only the drive is changed, so the lists show whatever directory is current on
                // it. If nothing was read or the drive refuses, a beep is the only effect.
                if (text[0] &&
                    crt::_chdrive(toupper(static_cast<unsigned char>(text[0])) - 'A' + 1) == 0)
                    Refill(dlg, s);
                else
                    MessageBeep(0);
            }
            return TRUE;
        }
        return FALSE;
    }
    case WM_NCDESTROY:
        // Only the link is removed; the Session belongs to Run and is not freed here.
        RemoveProp(dlg, "tqFileDialog");
        return FALSE;
    }
    return FALSE;
}

// Runs one dialog from start to end for both public functions. The save flag chooses the default
// title and allows the overwrite question.
BOOL Run(OPENFILENAME* ofn, bool save) {
    lastError = 0;
    // A smaller structure would lack fields that are read and written later, so it is refused
    // before anything else is touched.
    if (!ofn || ofn->lStructSize < sizeof(OPENFILENAME)) {
        lastError = CDERR_STRUCTSIZE;
        return FALSE;
    }
    Session s;
    s.ofn = ofn;
    s.save = save;
    s.filters = ParseFilter(ofn->lpstrFilter);
    s.title = ofn->lpstrTitle && *ofn->lpstrTitle ? ofn->lpstrTitle : (save ? "Save As" : "Open");
    s.fileOkMsg = RegisterWindowMessage(FILEOKSTRING);
    s.selChangeMsg = RegisterWindowMessage(LBSELCHSTRING);
    s.helpMsg = RegisterWindowMessage(HELPMSGSTRING);
    // Taken before the dialog exists, because WM_INITDIALOG may already change the directory.
    s.startDrive = crt::_getdrive();
    s.startDir = CurrentDir();

    tq::DialogTemplate t{};
    t.style = kStyle;
    t.x = 36;
    t.y = 24;
    t.cx = 264;
    t.cy = 134;
    t.caption = s.title.c_str();
    t.className = "";
    t.fontName = "Helv";
    t.pointSize = 8;
    t.items = kItems;
    t.count = sizeof kItems / sizeof kItems[0];
    // The call returns only after the dialog has closed, which is why a pointer to the local
    // Session can be passed.
    int r = tq::dialogs::DialogBoxIndirectParam(ofn->hInstance, t, ofn->hwndOwner, FileDlgProc,
                                                reinterpret_cast<LPARAM>(&s));
    if (r == -1) lastError = CDERR_DIALOGFAILURE;
    // Cancel and a buffer that is too small both end with FALSE; lastError tells them apart for
    // the caller.
    bool ok = r == TRUE && lastError == 0;
    // Cancelled, or asked not to: the directory goes back to where it was.
    if (!ok || (ofn->Flags & OFN_NOCHANGEDIR)) {
        crt::_chdrive(s.startDrive);
        crt::_chdir(s.startDir.c_str());
    }
    return ok ? TRUE : FALSE;
}

} // namespace
} // namespace tq::commdlg

BOOL GetOpenFileName(OPENFILENAME* ofn) {
    return tq::commdlg::Run(ofn, false);
}
BOOL GetSaveFileName(OPENFILENAME* ofn) {
    return tq::commdlg::Run(ofn, true);
}
DWORD CommDlgExtendedError() {
    return tq::commdlg::lastError;
}

// Returns 0 on success, -1 for a name that cannot be used, and otherwise the buffer size needed.
// "c:\dos\readme.txt" with a size of 8 returns 11, ten characters and the terminator, and leaves
// the buffer untouched.
short GetFileTitle(LPCSTR file, LPSTR title, WORD size) {
    if (!file) return -1;
    const char* p = file;
    // Each separator moves the start past itself, so the part after the last one remains;
    // "c:readme.txt" gives "readme.txt".
    for (const char* q = file; *q; ++q)
        if (*q == '\\' || *q == ':' || *q == '/') p = q + 1;
    size_t n = strlen(p);
    // An empty remainder, as after a final backslash, or a wildcard does not name a file.
    if (!*p || strpbrk(p, "*?")) return -1;
    if (!title || size < n + 1) return static_cast<short>(n + 1);
    memcpy(title, p, n + 1);
    return 0;
}
