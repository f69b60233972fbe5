// Data collection: dialog 104 asks for the new file's name and description, the collector runs
// in its DOS window under a temporary name in the data directory, and the file it leaves is
// completed from the Windows side (description, platform, the Windows-side sections) and made
// current. A collection that leaves no valid file changes nothing: the loaded system and the
// file of the typed name stay as they were.
#pragma once

#include <afxwin.h>

class CMainFrame;

// Dialog 104 "Enter .TQD Information". On OK the name is an upper-cased 8.3 name with the
// extension TQD (a "0000" number replaced by the next free one) and the user agreed to replace
// a file of that name in the data directory.
class CDataFileInfoDlg : public CDialog {
public:
    // name: 13 characters; description: 40.
    CDataFileInfoDlg(CWnd* parent, char* name, char* description);
    BOOL OnInitDialog() override;

protected:
    void OnOK() override;

private:
    char* name_;
    char* description_;
};

// Dialog 127 "Data Collection Information", shown after a collection unless the settings say
// not to.
class CCollectionInfoDlg : public CDialog {
public:
    explicit CCollectionInfoDlg(CWnd* parent);

protected:
    void OnOK() override;
};

// The message that refuses a typed data-file name, or nullptr for a name dialog 104 accepts
// (upper-cased, ".TQD" appended in place; 13 characters of room).
const char* CheckDataFileName(char* name);

// The next free numbered name for a name whose four characters before the dot are "0000":
// "SYS0000.TQD" gives "SYS0001.TQD" in a directory without a match, one above the highest
// number found otherwise. directory: where to look (nullptr: the current directory). FALSE when
// the numbers are used up to 9999.
BOOL NextNumberedDataFileName(const char* name, char* output, size_t size,
                              const char* directory = nullptr);

// Runs dialog 104 and the collection. 1 when a file was collected and loaded, 0 when the
// collection failed (the loaded system stays), interactive when dialog 104 was cancelled.
int CollectData(int interactive, CMainFrame* frame);

// The temporary name the collector writes under, in the data directory.
extern const char CollectionTemporaryName[];

// Replaces target by source, which is then removed: target's old bytes stay until all of
// source's are written beside it. FALSE when that failed (target is then as it was).
BOOL ReplaceFileWith(const char* source, const char* target);
