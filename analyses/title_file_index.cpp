/*
 * Pairs a list box with a block of file names, so that item k's file is in slot k, and loads both
 * from the records of matching files. The block holds a 16-bit count followed by fixed-size slots.
 * Add and RemoveAt change list and block together; altering the list in another way breaks the
 * pairing. The remaining helpers find a record by title, enter a configured directory and show
 * messages.
 */
#include "analyses/title_file_index.h"

#include "infowindows/ext_file_dialog.h"
#include "render/globals.h"
#include "sysdata/dbobject.h"
#include "sysdata/text_helpers.h"

#include "crt/dos.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace {

std::string TitleOf(const uint8_t* record, uint16_t recordSize) {
    // Bounds the scan, so a title without a NUL cannot run past the record or the title field.
    const size_t room = recordSize < RECORD_TITLE_SIZE ? recordSize : RECORD_TITLE_SIZE - 1;
    const char* text = reinterpret_cast<const char*>(record);
    return std::string(text, strnlen(text, room));
}

} // namespace

bool TitleFileIndex::Allocate() {
    Free();
    // Zeroed memory makes the count 0, so a fresh index is empty.
    handle_ = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, BlockSize);
    data_ = handle_ ? static_cast<uint8_t*>(GlobalLock(handle_)) : nullptr;
    if (!data_ && handle_) {
        GlobalFree(handle_);
        handle_ = nullptr;
    }
    return data_ != nullptr;
}

void TitleFileIndex::Free() {
    if (handle_) {
        GlobalUnlock(handle_);
        GlobalFree(handle_);
    }
    handle_ = nullptr;
    data_ = nullptr;
}

int TitleFileIndex::Count() const {
    if (!data_) return 0;
    uint16_t count;
    std::memcpy(&count, data_, sizeof count);
    // Clamped so that a count beyond the block's capacity cannot lead past its end.
    return count > MaxEntries ? MaxEntries : count;
}

void TitleFileIndex::SetCount(int count) {
    const uint16_t c = uint16_t(count);
    std::memcpy(data_, &c, sizeof c);
}

const char* TitleFileIndex::Slot(int i) const {
    if (i < 0 || i >= Count()) return "";
    // Points into the block: copy the name if it is needed after an Add, RemoveAt or Free.
    return reinterpret_cast<const char*>(data_ + 2 + i * SlotSize);
}

int TitleFileIndex::Add(CListBox& list, const char* title, const char* file) {
    const int count = Count();
    if (!data_ || count >= MaxEntries) return -1;
    // The list box picks the position, which in a sorted list may be in the middle; the name then
    // goes into the slot of that number.
    const int position = list.AddString(title);
    if (position == LB_ERR || position == LB_ERRSPACE || position < 0) return -1;
    if (position > count) { // the list and the index stay paired
        list.DeleteString(position);
        return -1;
    }
    uint8_t* slot = data_ + 2 + position * SlotSize;
    // Opens a gap. With 5 entries and position 2, slots 2-4 move to 3-5. The areas overlap, hence
    // memmove.
    std::memmove(slot + SlotSize, slot, size_t(count - position) * SlotSize);
    std::memset(slot, 0, SlotSize);
    CopyString(reinterpret_cast<char*>(slot), file, SlotSize);
    SetCount(count + 1);
    return position;
}

void TitleFileIndex::RemoveAt(CListBox& list, int position) {
    const int count = Count();
    if (position < 0 || position >= count) return;
    uint8_t* slot = data_ + 2 + position * SlotSize;
    // Closes the gap. With 5 entries and position 1, slots 2-4 move to 1-3 and the vacated slot 4
    // is zeroed.
    std::memmove(slot, slot + SlotSize, size_t(count - position - 1) * SlotSize);
    std::memset(data_ + 2 + (count - 1) * SlotSize, 0, SlotSize);
    SetCount(count - 1);
    list.DeleteString(position);
}

int TitleFileIndex::FindFile(const char* file) const {
    for (int i = 0; i < Count(); ++i)
        if (lstrcmpi(Slot(i), file) == 0) return i;
    return -1;
}

void LoadTitleFiles(TitleFileIndex& index, CListBox& list, const char* folder, const char* pattern,
                    uint16_t kind, uint16_t recordSize) {
    std::unique_ptr<uint8_t[]> record(new (std::nothrow) uint8_t[recordSize]);
    if (!record) return;
    crt::find_t found;
    // Searches the current directory, as the pattern carries no folder; callers enter the
    // directory first.
    for (unsigned rc = crt::_dos_findfirst(pattern, _A_ARCH, &found); rc == 0;
         rc = crt::_dos_findnext(&found)) {
        char name[13];
        CopyString(name, found.name, sizeof name);
        DBObject file;
        // A file that does not open with this kind and record size is skipped, and the search goes
        // on.
        if (!file.Open((std::string(folder) + "\\" + name).c_str(), kind, recordSize)) continue;
        // Each record becomes an entry, so a file with three records is named in three slots.
        for (int ok = file.GetFirst(record.get()); ok && index.Count() < TitleFileIndex::MaxEntries;
             ok = file.GetNext(record.get()))
            index.Add(list, TitleOf(record.get(), recordSize).c_str(), name);
        file.Close();
    }
}

bool FindRecordByTitle(DBObject& file, uint16_t recordSize, const char* title, void* record) {
    std::unique_ptr<uint8_t[]> work(new (std::nothrow) uint8_t[recordSize]);
    if (!work) return false;
    for (int ok = file.GetFirst(work.get()); ok; ok = file.GetNext(work.get()))
        if (lstrcmpi(TitleOf(work.get(), recordSize).c_str(), title) == 0) {
            std::memcpy(record, work.get(), recordSize);
            return true;
        }
    return false;
}

bool EnterRecordDirectory(CWnd& owner, const char* key, UINT missingId, char* directory, int size) {
    GetPrivateProfileString("Directories", key, "", directory, size, SettingsFileName);
    UINT icon = 0;
    // A missing setting gets the exclamation icon, a directory that cannot be entered the stop
    // icon. On success no box appears.
    if (!directory[0])
        icon = MB_ICONEXCLAMATION;
    else if (!CExtFileDlg::ChangeToDirectory(directory))
        icon = MB_ICONSTOP;
    if (!icon) return true;
    MessageBoxWithTitle(owner, missingId, MB_OK | icon);
    return false;
}

int MessageBoxWithTitle(CWnd& owner, UINT id, UINT type) {
    char text[StringBufferSize] = "";
    LoadString(ResourceHandle, id, text, sizeof text);
    char caption[64] = "";
    owner.GetWindowText(caption, sizeof caption);
    return ::MessageBox(owner.m_hWnd, text, caption, type);
}

std::string WithoutTrailingBackslash(const char* directory) {
    std::string path = directory ? directory : "";
    // Keeps three characters so that a root such as "C:\" stays a root; "C:\SW\" becomes "C:\SW".
    while (path.size() > 3 && path.back() == '\\')
        path.pop_back();
    return path;
}

int AskToSaveChanges(CWnd& owner) {
    // Returns the button pressed: IDYES, IDNO or IDCANCEL.
    return ::MessageBox(owner.m_hWnd, "File has been changed.  Do you want to save it?", "Error",
                        MB_YESNOCANCEL);
}
