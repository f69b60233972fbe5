// The two bases of every information window: each tells the main frame when its window goes
// away (WM_CHILDCLOSED, while the window still exists), gives derived classes OnCloseHook for
// their clean-up, and decides who deletes the object.
//
// Ownership: a creator makes the object with new; the constructor (or the creator) creates the
// window. Once the window exists the object belongs to it and deletes itself after the window's
// last message. A window whose creation failed, or that gave up during it, has its valid flag
// cleared and never deletes itself: its creator finds IsValid false and deletes it, once.
#pragma once

#include <afxwin.h>

#include <cstdint>

// Window-based information window.
class CInfoChildWnd : public CWnd {
public:
    CInfoChildWnd();

    // 1 while the window exists and has not given up during its creation; 0 when it gave up
    // or was never made (then the creator deletes the object).
    int16_t IsValid() const { return ValidFlag && m_hWnd ? ValidFlag : 0; }
    // Drops what the window made (temporary files, captions, memory); overrides call the base.
    virtual void OnCloseHook();

    int16_t ValidFlag;

    afx_msg void OnDestroy();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Deletes the object when ValidFlag is 1.
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()
};

// Frame-based information window (the Memory, CMOS and analysis windows).
class CInfoFrameWnd : public CFrameWnd {
public:
    CInfoFrameWnd();

    // 0 once the window's creation failed; such an object is its creator's to delete.
    int16_t IsValid() const { return ValidFlag && m_hWnd ? ValidFlag : 0; }
    virtual void OnCloseHook();

    int16_t ValidFlag;

    afx_msg void OnDestroy();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Deletes the object, as a frame does, unless its creation failed.
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()
};
