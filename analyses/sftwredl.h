// "Software Shopper: $ Info" (dialog 1036): the vendor fields of the Software Shopper window's
// record. OK writes the six edits into the owner's record; Cancel changes nothing. Editing the
// vendor does not mark the record changed.
#pragma once

#include <afxwin.h>

#include "analyses/software_record.h"

class CShopperWnd;

class CShopperInfoDlg : public CDialog {
public:
    explicit CShopperInfoDlg(CShopperWnd* owner);
    ~CShopperInfoDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CShopperWnd* owner_;
    CEdit edits_[6];
};
