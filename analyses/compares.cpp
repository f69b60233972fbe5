/*
 * Lets the user move benchmark files between a list of free files and a list of numbered slots.
 * While the dialog is open the two list boxes hold the whole state: a move takes a name out of one
 * and puts it into the other, and slot names are read back out of the item text. The owner's file
 * names are read when the dialog opens and changed in OnOK, after the settings file has taken
 * them.
 */
#include "analyses/compares.h"

#include "analyses/benchmark_file.h"
#include "analyses/perforwn.h"
#include "render/globals.h"
#include "sysdata/text_helpers.h"

#include "crt/dos.h"

#include <cstdio>
#include <cstring>

// The number is padded to three characters, so the name starts at index 3: slot 7 with A.PRF gives
// "7  A.PRF". CompareSlotFileName cuts at that same place, so the width must change in both.
std::string CompareSlotItem(int slot, const std::string& fileName) {
    char number[16];
    std::snprintf(number, sizeof number, "%-3d", slot);
    return number + fileName;
}

std::string CompareSlotFileName(const std::string& item) {
    return item.size() > 3 ? item.substr(3) : "";
}

BEGIN_MESSAGE_MAP(CCompareSystemsDlg, CDialog)
    ON_BN_CLICKED(IDC_COMPARE_ADD, OnAdd)
    ON_BN_CLICKED(IDC_COMPARE_REMOVE, OnRemove)
    ON_LBN_DBLCLK(IDC_COMPARE_UNSELECTED_LIST, AddSelected)
    ON_LBN_DBLCLK(IDC_COMPARE_SELECTED_LIST, RemoveSelected)
    ON_LBN_SELCHANGE(IDC_COMPARE_SELECTED_LIST, ShowSelectedDescription)
    ON_LBN_SELCHANGE(IDC_COMPARE_UNSELECTED_LIST, ShowUnselectedDescription)
END_MESSAGE_MAP()

CCompareSystemsDlg::CCompareSystemsDlg(CPerformanceWnd* owner)
    : CDialog(IDD_COMPARE_SYSTEMS, owner), owner_(owner) {}

BOOL CCompareSystemsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The lists must be attached before they are filled below, and the buttons before they load
    // their bitmaps.
    BOOL attached =
        SelectedList.SubclassDlgItem(IDC_COMPARE_SELECTED_LIST, this) &&
        UnselectedList.SubclassDlgItem(IDC_COMPARE_UNSELECTED_LIST, this) &&
        AddButton.SubclassDlgItem(IDC_COMPARE_ADD, this) &&
        RemoveButton.SubclassDlgItem(IDC_COMPARE_REMOVE, this) &&
        UnselectedDescription.SubclassDlgItem(IDC_COMPARE_UNSELECTED_DESCRIPTION, this) &&
        SelectedDescription.SubclassDlgItem(IDC_COMPARE_SELECTED_DESCRIPTION, this);
    ASSERT(attached);
    BOOL loaded = AddButton.LoadBitmaps("IDB_RGTARRU", "IDB_RGTARRD", "IDB_RGTARRF") &&
                  RemoveButton.LoadBitmaps("IDB_LFTARRU", "IDB_LFTARRD", "IDB_LFTARRF");
    ASSERT(loaded);
    (void)attached;
    (void)loaded;

    std::string directory;
    if (!EnterPrfDirectory(&directory)) {
        MessageBoxById(IDS_PERF_COULD_NOT_FIND_PRF_DIRECTORY, MB_ICONERROR, nullptr);
    } else {
        crt::find_t found;
        // The pattern has no directory, so the search depends on EnterPrfDirectory having been
        // called first.
        unsigned rc = crt::_dos_findfirst("*.prf", _A_ARCH, &found);
        if (rc != 0) MessageBoxById(IDS_COMPARE_COULD_NOT_FIND_PRF_FILES, MB_ICONERROR, nullptr);
        for (; rc == 0; rc = crt::_dos_findnext(&found))
            UnselectedList.AddString(std::string(found.name, strnlen(found.name, 13)).c_str());
    }
    for (int slot = 1; slot <= kComparisonSlots; ++slot) {
        // fileNames counts slots from 1, as the shown numbers do; the items of the list box count
        // from 0.
        std::string name = owner_ ? owner_->Data.fileNames[slot] : "";
        if (!name.empty()) {
            for (int at = 0; at < UnselectedList.GetCount(); ++at) {
                CString item;
                UnselectedList.GetText(at, item);
                // Case is ignored, since file names that differ only in case are the same file. A
                // file that already has a slot leaves the free list, so it is not offered twice.
                if (lstrcmpi(item, name.c_str()) != 0) continue;
                UnselectedList.DeleteString(at);
                break;
            }
        }
        SelectedList.AddString(CompareSlotItem(slot, name).c_str());
    }
    SelectedList.SetCurSel(0);
    UnselectedList.SetCurSel(0);
    // Setting a selection from code sends no LBN_SELCHANGE, so both descriptions have to be filled
    // by hand.
    ShowSelectedDescription();
    ShowUnselectedDescription();
    return TRUE;
}

std::string CCompareSystemsDlg::SlotText(int slot) {
    CString text;
    SelectedList.GetText(slot, text);
    return (LPCSTR)text;
}

// A list box cannot change an item's text, so the item is deleted and inserted again at its place.
// The selection is lost with it, and callers set it anew. slot counts from 0, the number shown
// from 1.
void CCompareSystemsDlg::SetSlot(int slot, const std::string& fileName) {
    SelectedList.DeleteString(slot);
    SelectedList.InsertString(slot, CompareSlotItem(slot + 1, fileName).c_str());
}

void CCompareSystemsDlg::OnAdd() {
    if (UnselectedList.GetCurSel() == LB_ERR) {
        MessageBoxById(IDS_COMPARE_SELECT_SYSTEM_TO_ADD, MB_OK, nullptr);
        return;
    }
    AddSelected();
}

// Also runs straight from a double click, without the message of OnAdd, and so checks the
// selections itself. The target is the selected slot, or the first empty one when none is
// selected.
void CCompareSystemsDlg::AddSelected() {
    int target = SelectedList.GetCurSel();
    const int count = SelectedList.GetCount();
    if (target == LB_ERR)
        for (int slot = 0; slot < count && target == LB_ERR; ++slot)
            if (CompareSlotFileName(SlotText(slot)).empty()) target = slot;
    if (target == LB_ERR) return;
    int chosen = UnselectedList.GetCurSel();
    if (chosen == LB_ERR) return;
    CString name;
    UnselectedList.GetText(chosen, name);
    UnselectedList.DeleteString(chosen);
    std::string previous = CompareSlotFileName(SlotText(target));
    // The file that held the slot goes back to the free list instead of being lost.
    if (!previous.empty()) UnselectedList.AddString(previous.c_str());
    SetSlot(target, (LPCSTR)name);

    // Moves on to the first empty slot, so that repeated adds fill the slots in turn; when all are
    // full the selection stays on the one just filled.
    int next = target;
    for (int slot = 0; slot < count; ++slot)
        if (CompareSlotFileName(SlotText(slot)).empty()) {
            next = slot;
            break;
        }
    SelectedList.SetCurSel(next);
    // Deleting the chosen item left the free list without a selection, so its description goes
    // too.
    UnselectedDescription.SetWindowText("");
    ShowSelectedDescription();
}

void CCompareSystemsDlg::OnRemove() {
    if (SelectedList.GetCurSel() == LB_ERR) {
        MessageBoxById(IDS_COMPARE_SELECT_SYSTEM_TO_REMOVE, MB_OK, nullptr);
        return;
    }
    RemoveSelected();
}

void CCompareSystemsDlg::RemoveSelected() {
    int slot = SelectedList.GetCurSel();
    if (slot == LB_ERR) return;
    std::string name = CompareSlotFileName(SlotText(slot));
    // An empty slot has no name to give back; going on would add a blank item to the free list.
    if (name.empty()) return;
    UnselectedList.AddString(name.c_str());
    SetSlot(slot, "");
    SelectedList.SetCurSel(slot);
    ShowSelectedDescription();
}

void CCompareSystemsDlg::ShowDescription(const std::string& fileName, CStatic& field) {
    if (fileName.empty()) {
        field.SetWindowText("");
        return;
    }
    std::string directory;
    if (!EnterPrfDirectory(&directory)) {
        MessageBoxById(IDS_PERF_COULD_NOT_FIND_PRF_DIRECTORY, MB_ICONERROR, nullptr);
        return;
    }
    char description[128] = "";
    std::string path = directory + "\\" + fileName;
    // A file that cannot be read or has no header line shows an empty description, without a
    // message.
    if (ReadPrfDescription(path.c_str(), description, sizeof description) != 0) description[0] = 0;
    field.SetWindowText(description);
}

void CCompareSystemsDlg::ShowSelectedDescription() {
    int slot = SelectedList.GetCurSel();
    ShowDescription(slot == LB_ERR ? "" : CompareSlotFileName(SlotText(slot)), SelectedDescription);
}

void CCompareSystemsDlg::ShowUnselectedDescription() {
    int chosen = UnselectedList.GetCurSel();
    CString name;
    if (chosen != LB_ERR) UnselectedList.GetText(chosen, name);
    // Without a selection name is still empty, which clears the field.
    ShowDescription((LPCSTR)name, UnselectedDescription);
}

void CCompareSystemsDlg::OnOK() {
    if (!owner_) {
        MessageBox("CPerformanceWnd does not exist", nullptr, MB_OK);
        EndDialog(IDCANCEL);
        return;
    }
    // A slot list that is not whole would empty slots the user never touched: nothing changes.
    if (SelectedList.GetCount() != kComparisonSlots) {
        EndDialog(IDCANCEL);
        return;
    }
    std::string names[kPerformanceSystems];
    // names[0] stays empty: slot entries begin at index 1, as in the owner's fileNames.
    for (int slot = 0; slot < kComparisonSlots; ++slot)
        names[slot + 1] = CompareSlotFileName(SlotText(slot));
    std::string key = ComparisonKeyText(names);
    // The settings are stored first. If that fails the dialog ends as cancelled and the window
    // keeps its old slots, so the two do not drift apart.
    if (!WritePrivateProfileString("settings", "prf", key.c_str(), SettingsFileName)) {
        EndDialog(IDCANCEL);
        return;
    }
    for (int i = 1; i <= kComparisonSlots; ++i)
        owner_->Data.fileNames[i] = names[i];
    EndDialog(IDOK);
}

void CCompareSystemsDlg::OnCancel() {
    EndDialog(IDCANCEL);
}
