// The System File Editor: a plain-text editor for batch and INI files, with the four copies
// stored in the loaded data file a button away and a Section menu of the text's headings.
#pragma once

#include <afxwin.h>

#include <string>
#include <vector>

// The local file edited (a path), the stored copy shown ("AUTOEXEC.BAT" ...), or "None".
extern char EditedFileName[128];
// 1 for a stored copy or nothing, 0 for a local file.
extern uint8_t EditedFileIsCopy;
// The loaded data file's name without its directory.
extern char DataFileBaseName[13];

class CEditWnd : public CFrameWnd {
public:
    CEditWnd(const char* filePattern, const char* defaultExtension);
    ~CEditWnd() override;

    // The frame: title "System File Editor", menu 122; then ClearFile and the stored AUTOEXEC.BAT.
    BOOL CreateEditor();
    // Loads path as a local file when it exists; otherwise an empty text named "None".
    void ClearFile(const char* path);
    // Loads a file into the text and rebuilds the Section menu from it.
    void LoadFile(const char* path);
    // 1 when the file cannot be shown (missing, or over 31000 bytes; then the user may copy it).
    int CheckFileSize(const char* path, const char* suggestedName);
    // The Section menu from the text's headings: ids 129-200, columns of 15.
    void BuildSectionMenu(const std::string& text);

    HWND TextEdit() const { return textEdit_; }
    CButton* CopyButton(int i) const { return copyButtons_[i]; }
    // The search keys of the Section items ("[name]"), in menu order.
    const std::vector<std::string>& SectionKeys() const { return sectionKeys_; }

    afx_msg void OnFileNew();
    afx_msg void OnFileOpen();
    afx_msg void OnFileSave();
    afx_msg void OnFileSaveAs();
    afx_msg void OnFilePrint();
    afx_msg void OnFileClose();
    afx_msg void OnShowAutoexec();
    afx_msg void OnShowConfigSys();
    afx_msg void OnShowWinIni();
    afx_msg void OnShowSystemIni();

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnClose();
    afx_msg void OnEditUndo();
    afx_msg void OnEditCut();
    afx_msg void OnEditCopy();
    afx_msg void OnEditPaste();
    afx_msg void OnEditDelete();
    DECLARE_MESSAGE_MAP()

    // The question before the text is replaced or the window closes: true to go on (the text
    // was saved, or the user let it go).
    bool SaveChangesFirst();
    // Writes the text as the whole file; false (after a message) when it could not be written.
    bool SaveTextTo(const char* path);
    void ShowStoredCopy(uint16_t section, const char* name);
    void JumpToSection(UINT id);
    void SetText(const std::string& text);
    void EnableSave(bool enable);
    void RepaintFileLine();
    void Layout(int cx, int cy);

    char filePattern_[13] = "";
    char defaultExtension_[4] = "";
    CButton* closeButton_ = nullptr;
    CButton* copyButtons_[4] = {};
    HWND textEdit_ = nullptr;
    HGLOBAL editData_ = nullptr;
    std::vector<std::string> sectionKeys_;
};
