// LB_DIR, CB_DIR and DlgDirList: a directory's files, subdirectories ("[name]") and the drives
// ("[-c-]") of the virtual DOS machine.
#include "user/controls_internal.h"

#include "crt/direct.h"
#include "crt/dos.h"
#include "tq/kernel.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace tq::controls {

// Returns files first, then subdirectories, then drives; any sorting is left to the list that
// receives them. A null or empty spec means "*.*".
std::vector<std::string> DirectoryEntries(UINT attrs, const char* spec) {
    std::vector<std::string> files, dirs, drives;
    std::string pattern = spec && *spec ? spec : "*.*";
    bool exclusive = (attrs & DDL_EXCLUSIVE) != 0;
    unsigned findAttrs = _A_NORMAL | _A_RDONLY | _A_ARCH;
    if (attrs & DDL_HIDDEN) findAttrs |= _A_HIDDEN;
    if (attrs & DDL_SYSTEM) findAttrs |= _A_SYSTEM;
    // Ordinary files are listed unless DDL_EXCLUSIVE is set without a file attribute.
    // DDL_EXCLUSIVE with DDL_DRIVES, for instance, gives drives alone.
    bool wantFiles = !exclusive || (attrs & (DDL_READONLY | DDL_HIDDEN | DDL_SYSTEM | DDL_ARCHIVE));
    if (wantFiles) {
        crt::find_t f{};
        for (unsigned rc = crt::_dos_findfirst(pattern.c_str(), findAttrs, &f); rc == 0;
             rc = crt::_dos_findnext(&f)) {
            if (f.attrib & (_A_SUBDIR | _A_VOLID)) continue;
            if (exclusive && (attrs & DDL_READONLY) && !(f.attrib & _A_RDONLY)) continue;
            std::string name = f.name;
            for (char& c : name)
                c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
            files.push_back(name);
        }
    }
    if (attrs & DDL_DIRECTORY) {
        // Subdirectories of the pattern's directory, whatever the name part says.
        std::string dir = pattern;
        // "c:\work\*.txt" is cut to "c:\work\" and searched as "c:\work\*.*". A pattern without a
        // separator searches the current directory.
        size_t cut = dir.find_last_of("\\:");
        dir = cut == std::string::npos ? std::string() : dir.substr(0, cut + 1);
        std::string all = dir + "*.*";
        crt::find_t f{};
        for (unsigned rc = crt::_dos_findfirst(all.c_str(), _A_SUBDIR | findAttrs, &f); rc == 0;
             rc = crt::_dos_findnext(&f)) {
            // The search also returns plain files, which are dropped here. "." is skipped but ".."
            // stays, giving "[..]" as the way up.
            if (!(f.attrib & _A_SUBDIR) || strcmp(f.name, ".") == 0) continue;
            std::string name = f.name;
            for (char& c : name)
                c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
            dirs.push_back("[" + name + "]");
        }
    }
    if (attrs & DDL_DRIVES) {
        for (char d = 'a'; d <= 'z'; ++d)
            if (tq::DriveExists(d)) drives.push_back(std::string("[-") + d + "-]");
    }
    std::vector<std::string> out = files;
    out.insert(out.end(), dirs.begin(), dirs.end());
    out.insert(out.end(), drives.begin(), drives.end());
    return out;
}

// Returns the index reported for the last entry, LB_ERR if there was none, or the first negative
// reply, such as LB_ERRSPACE. Entries added before a failure stay in the list.
int FillDirectory(HWND list, UINT attrs, const char* spec, UINT addMessage) {
    int last = LB_ERR;
    for (const std::string& e : DirectoryEntries(attrs, spec)) {
        LRESULT r = SendMessage(list, addMessage, 0, reinterpret_cast<LPARAM>(e.c_str()));
        if (r < 0) return static_cast<int>(r);
        last = static_cast<int>(r);
    }
    return last;
}

} // namespace tq::controls

using namespace tq::controls;

// The directory changes first, because the listing and the path shown in the static control both
// depend on it. If that change fails, the caller's buffer and the controls are untouched. A zero
// listId or staticId skips that control.
int DlgDirList(HWND dlg, LPSTR pathSpec, int listId, int staticId, UINT type) {
    std::string spec = pathSpec && *pathSpec ? pathSpec : "*.*";
    // A directory part changes the current directory; the name part stays as the pattern.
    size_t cut = spec.find_last_of("\\:");
    if (cut != std::string::npos) {
        // "a:" alone switches only the drive. "c:\work\" loses its trailing backslash before the
        // change of directory, while "\" and "c:\" keep it because there it names the root.
        std::string dir = spec.substr(0, cut + 1);
        if (dir.size() == 2 && dir[1] == ':') {
            // Drives are numbered from 1, so "c" becomes 3.
            if (crt::_chdrive(toupper(static_cast<unsigned char>(dir[0])) - 'A' + 1) != 0)
                return FALSE;
        } else if (crt::_chdir(dir.size() > 1 && dir.back() == '\\' && dir[dir.size() - 2] != ':'
                                   ? dir.substr(0, dir.size() - 1).c_str()
                                   : dir.c_str()) != 0) {
            return FALSE;
        }
        spec = spec.substr(cut + 1);
        // A spec that ends in its directory part, such as "c:\work\", leaves no pattern, so all
        // files are listed.
        if (spec.empty()) spec = "*.*";
    }
    if (pathSpec) {
        // The caller's buffer gets the pattern alone, as Windows leaves it.
        memmove(pathSpec, spec.c_str(), spec.size() + 1);
    }
    if (listId) {
        HWND list = GetDlgItem(dlg, listId);
        if (!list) return FALSE;
        SendMessage(list, LB_RESETCONTENT, 0, 0);
        // DDL_POSTMSGS is masked out; the entries are sent, as their strings live only while
        // FillDirectory loops.
        FillDirectory(list, type & ~DDL_POSTMSGS, spec.c_str(), LB_ADDSTRING);
    }
    if (staticId) {
        char cwd[144];
        if (crt::_getcwd(cwd, sizeof cwd)) {
            for (char* p = cwd; *p; ++p)
                *p = static_cast<char>(tolower(static_cast<unsigned char>(*p)));
            SetDlgItemText(dlg, staticId, cwd);
        }
    }
    return TRUE;
}

// TRUE means a directory or drive was chosen. FALSE covers a file, whose name is still copied, as
// well as failures, which leave out unchanged. The caller's buffer must be large enough for the
// selected text.
BOOL DlgDirSelect(HWND dlg, LPSTR out, int listId) {
    HWND list = GetDlgItem(dlg, listId);
    if (!list || !out) return FALSE;
    int i = static_cast<int>(SendMessage(list, LB_GETCURSEL, 0, 0));
    if (i < 0) return FALSE;
    char text[144];
    // LB_GETTEXT copies without a limit, so the length is tested first; 143 characters plus the
    // terminator is the most that fits.
    if (SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0) >=
        static_cast<LRESULT>(sizeof text))
        return FALSE;
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    std::string t = text;
    // Must be tested before the directory form, which also begins with a bracket. "[-c-]" becomes
    // "c:".
    if (t.size() >= 5 && t[0] == '[' && t[1] == '-') {
        t = std::string(1, t[2]) + ":";
        strcpy(out, t.c_str());
        return TRUE;
    }
    if (t.size() >= 2 && t[0] == '[') {
        // "[work]" becomes "work\", ready for a pattern to be appended.
        t = t.substr(1, t.size() - 2) + "\\";
        strcpy(out, t.c_str());
        return TRUE;
    }
    strcpy(out, t.c_str());
    return FALSE;
}
