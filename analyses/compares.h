// The Select Comparison Systems dialog: the benchmark files of the PRF directory on the left, the
// ten comparison slots of the Rate Performance window on the right, arrows to move files between
// them, and each side's description. OK gives the window its new slots and stores them in the
// settings file.
#pragma once

#include "resources/resource.h"

#include <afxext.h>
#include <afxwin.h>

#include <string>

class CPerformanceWnd;

// A slot's list item: the slot number left-aligned in three characters, then the file name.
std::string CompareSlotItem(int slot, const std::string& fileName);
// The file name of a slot item; empty for an empty slot.
std::string CompareSlotFileName(const std::string& item);

class CCompareSystemsDlg : public CDialog {
public:
    explicit CCompareSystemsDlg(CPerformanceWnd* owner);

    CListBox SelectedList, UnselectedList;
    CBitmapButton AddButton, RemoveButton;
    CStatic UnselectedDescription, SelectedDescription;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg void OnAdd();
    afx_msg void OnRemove();
    afx_msg void AddSelected();
    afx_msg void RemoveSelected();
    afx_msg void ShowSelectedDescription();
    afx_msg void ShowUnselectedDescription();
    DECLARE_MESSAGE_MAP()

private:
    std::string SlotText(int slot);
    void SetSlot(int slot, const std::string& fileName);
    void ShowDescription(const std::string& fileName, CStatic& field);

    CPerformanceWnd* owner_;
};
