// The pieces the two record-library windows (Setup Advisor, Software Shopper) share: the index
// of files beside their sorted title list, loading it from a directory of DBObject files whose
// records begin with a 64-byte title, finding a record by its listed title, entering the
// directory a settings key names, and asking to save a changed record.
#pragma once

#include <afxwin.h>

#include <cstdint>
#include <string>

class DBObject;

// One movable global block, locked while its window lives: a u16 count and 3000 slots of 13
// bytes (a file name in 8.3 form), slot k naming the file of list item k. The list and the index
// change together, position for position.
class TitleFileIndex {
public:
    static constexpr int MaxEntries = 3000;
    static constexpr int SlotSize = 13;
    static constexpr int BlockSize = 2 + MaxEntries * SlotSize; // 39002

    TitleFileIndex() = default;
    ~TitleFileIndex() { Free(); }
    TitleFileIndex(const TitleFileIndex&) = delete;
    TitleFileIndex& operator=(const TitleFileIndex&) = delete;

    bool Allocate(); // zero-filled and locked; false when the memory cannot be had
    void Free();
    bool Allocated() const { return data_ != nullptr; }

    int Count() const;
    const char* Slot(int i) const; // "" outside the count
    // Adds title to list and file at the position the list gave it: the position, or -1 when
    // the index is full or the list refused the title (LB_ERR, LB_ERRSPACE).
    int Add(CListBox& list, const char* title, const char* file);
    // Removes list item and slot; the slots after it move down, the freed last one is cleared.
    void RemoveAt(CListBox& list, int position);
    int FindFile(const char* file) const; // the first slot naming file (any case), or -1

private:
    void SetCount(int count);
    HGLOBAL handle_ = nullptr;
    uint8_t* data_ = nullptr;
};

// A record's title: its first 64 bytes, at most 63 characters (a file's need not end in a NUL).
constexpr int RECORD_TITLE_SIZE = 64;

// Lists every record of every file matching pattern in the current directory (folder is its
// path) that opens with kind and recordSize, while the index has room.
void LoadTitleFiles(TitleFileIndex& index, CListBox& list, const char* folder, const char* pattern,
                    uint16_t kind, uint16_t recordSize);

// The first record of the open file whose title, as the list shows it, is title ignoring case;
// record holds recordSize bytes. As DBObject::Find, but a title that fills its whole field is
// compared as listed.
bool FindRecordByTitle(DBObject& file, uint16_t recordSize, const char* title, void* record);

// Reads Directories / key of the settings file into directory (size bytes) and makes it the
// current directory. When it is empty (warning icon) or cannot be entered (error icon) the
// message missingId is shown over owner with owner's title, and the result is false.
bool EnterRecordDirectory(CWnd& owner, const char* key, UINT missingId, char* directory, int size);

// Shows string id in a message box over owner, captioned with owner's title.
int MessageBoxWithTitle(CWnd& owner, UINT id, UINT type);

// The directory without trailing backslashes (a root keeps its one).
std::string WithoutTrailingBackslash(const char* directory);

// "File has been changed.  Do you want to save it?": IDYES, IDNO or IDCANCEL.
int AskToSaveChanges(CWnd& owner);

// 1 when what owner holds may be dropped: nothing changed, the user chose No, or Yes and save()
// succeeded; 0 on Cancel or a failed save.
template <class Save> int SaveOrDiscardChanges(CWnd& owner, bool changed, Save save) {
    if (!changed) return 1;
    switch (AskToSaveChanges(owner)) {
    case IDYES:
        return save() ? 1 : 0;
    case IDNO:
        return 1;
    default:
        return 0;
    }
}
