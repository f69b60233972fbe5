/*
 * Lets the user edit the six vendor fields of the software record held by the owner window. One
 * table ties each edit control to a field's offset and size; OnInitDialog fills the edits from it
 * and OnOK writes them back through it. The record changes only on OK, so cancelling leaves it as
 * it was.
 */
#include "analyses/sftwredl.h"

#include "analyses/sftwrewn.h"

#include "resources/resource.h"

#include <cstddef>
#include <cstring>
#include <string>

namespace {

// The edits with their fields: the limit is the field's size less its NUL.
struct VendorEdit {
    int id;
    size_t offset;
    int size;
};
// Entry i belongs to edits_[i], and the loops assume six of each.
const VendorEdit kVendorEdits[6] = {
    {IDC_SHOP_INFO_CATEGORY, offsetof(SoftwareRecord, category), 32},
    {IDC_SHOP_INFO_PRICE, offsetof(SoftwareRecord, retailPrice), 8},
    {IDC_SHOP_INFO_DATE, offsetof(SoftwareRecord, releaseDate), 11},
    {IDC_SHOP_INFO_COMPANY, offsetof(SoftwareRecord, company), 64},
    {IDC_SHOP_INFO_PHONE, offsetof(SoftwareRecord, phone), 15},
    {IDC_SHOP_INFO_SUPPORT, offsetof(SoftwareRecord, supportPhone), 15},
};

char* Field(SoftwareRecord& record, const VendorEdit& e) {
    return reinterpret_cast<char*>(&record) + e.offset;
}

} // namespace

CShopperInfoDlg::CShopperInfoDlg(CShopperWnd* owner)
    : CDialog(IDD_SHOPPER_INFO, owner), owner_(owner) {}

CShopperInfoDlg::~CShopperInfoDlg() {
    // Detaching keeps the CEdit destructors from destroying windows they merely wrap.
    for (CEdit& edit : edits_)
        if (edit.m_hWnd) edit.Detach(); // the dialog's windows, not ours
}

BOOL CShopperInfoDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (int i = 0; i < 6; ++i) {
        const VendorEdit& e = kVendorEdits[i];
        HWND edit = ::GetDlgItem(m_hWnd, e.id);
        ASSERT(edit != nullptr);
        if (!edit || !edits_[i].Attach(edit)) continue;
        edits_[i].LimitText(e.size - 1);
        if (owner_) {
            // A file's field need not end in a NUL: at most size - 1 characters are shown.
            const char* field = Field(owner_->Record, e);
            std::string text(field, strnlen(field, size_t(e.size - 1)));
            edits_[i].SetWindowText(text.c_str());
        }
    }
    return TRUE;
}

void CShopperInfoDlg::OnOK() {
    if (owner_)
        for (int i = 0; i < 6; ++i) {
            const VendorEdit& e = kVendorEdits[i];
            char* field = Field(owner_->Record, e);
            // Clearing the whole field leaves no remains of a longer old text behind the new NUL.
            std::memset(field, 0, size_t(e.size));
            if (edits_[i].m_hWnd) edits_[i].GetWindowText(field, e.size);
        }
    CDialog::OnOK();
}
