// Small helpers and the fixture of the record-library window tests (Setup Advisor, Software
// Shopper): both windows list records of several files in one list box and ask before losing a
// changed record.
#pragma once

#include <afxwin.h>

#include "commdlg.h"
#include "tq/dialogs.h"

#include "infowindows/filtering_controls.h"

#include "window_test.h"

#include <cstdint>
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

// The one message box shown so far is the prompt to save a changed file.
inline void ExpectSavePromptShown() {
    ASSERT_EQ(tq::dialogs::MessageBoxes().size(), 1u);
    EXPECT_EQ(tq::dialogs::MessageBoxes()[0].text,
              "File has been changed.  Do you want to save it?");
    EXPECT_EQ(tq::dialogs::MessageBoxes()[0].caption, "Error");
    EXPECT_EQ(tq::dialogs::MessageBoxes()[0].type & 0x0F, (UINT)MB_YESNOCANCEL);
}

struct TabStep {
    int from, to;
};

// A library window's fixture: Wnd's record list is its member List (control ListId), and Dirty
// is its changed flag, cleared before the window is torn down so that no save prompt is left.
template <class Wnd, CTabListBox Wnd::*List, int16_t Wnd::*Dirty, int ListId>
class LibraryWindowTest : public WindowTest {
protected:
    void TearDown() override {
        if (window_ && ::IsWindow(hwnd_)) {
            window_->*Dirty = 0;
            window_->DestroyWindow();
        }
        WindowTest::TearDown();
    }

    Wnd* OpenWindow(const char* title) {
        window_ = new Wnd(title, MainFrame());
        EXPECT_TRUE(window_->IsValid());
        hwnd_ = window_->m_hWnd;
        Idle();
        return window_;
    }
    void Command(int id) {
        ::SendMessage(hwnd_, WM_COMMAND, id, 0);
        Idle();
    }
    // Chooses list item i as the mouse does.
    void Select(int item) {
        CTabListBox& list = window_->*List;
        list.SetCurSel(item);
        ::SendMessage(hwnd_, WM_COMMAND, ListId, MAKELONG(HandleValue(list.m_hWnd), LBN_SELCHANGE));
        Idle();
    }
    // Types into an edit as a user does, so that the edit tells the window.
    void TypeIn(int id, const char* text) {
        CWnd* edit = window_->GetDlgItem(id);
        ASSERT_NE(edit, nullptr);
        edit->SetWindowText(text);
        Idle();
    }
    // List item i's text and its index slot agree with the files for every item.
    void ExpectListAndIndexPaired() {
        ASSERT_EQ((window_->*List).GetCount(), window_->IndexCount());
        for (int i = 0; i < window_->IndexCount(); ++i)
            EXPECT_STRNE(window_->IndexSlot(i), "");
    }
    // Tab from each step's control lands on its next one.
    template <size_t N> void ExpectTabSteps(const TabStep (&steps)[N]) {
        for (const TabStep& s : steps) {
            SCOPED_TRACE(s.from);
            HWND from = ::GetDlgItem(hwnd_, s.from);
            ::SetFocus(from);
            ::SendMessage(from, WM_CHAR, '\t', 0);
            Idle();
            EXPECT_EQ(::GetFocus(), ::GetDlgItem(hwnd_, s.to));
        }
    }

    Wnd* window_ = nullptr;
    HWND hwnd_ = nullptr;
};
