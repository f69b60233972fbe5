// Small helpers of the record-library window tests (Setup Advisor, Software Shopper).
#pragma once

#include <afxwin.h>

#include "commdlg.h"
#include "tq/dialogs.h"

#include <string>

// The file dialog takes a name and OK.
inline tq::dialogs::Answer ChooseFile(std::string name) {
    return [name](HWND dlg, tq::ModalKind) {
        ::SetDlgItemText(dlg, edt1, name.c_str());
        ::PostMessage(dlg, WM_COMMAND, IDOK, 0);
    };
}

inline std::string Text(CWnd& control) {
    CString text;
    control.GetWindowText(text);
    return (LPCSTR)text;
}

inline std::string ListText(CListBox& list, int i) {
    CString text;
    list.GetText(i, text);
    return (LPCSTR)text;
}
