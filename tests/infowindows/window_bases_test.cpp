// The information-window bases: how each closes and tells the main frame, who deletes the
// object when creation fails, the layout rules, and what open/close cycles leave behind.
#include "infowindows/configwn.h"
#include "infowindows/simplewn.h"
#include "render/page_kinds.h"
#include "render/page_renderer.h"
#include "tq/afx.h"
#include "tq/dialogs.h"

#include "window_test.h"

#include <functional>
#include <string>

namespace {

using InfoWindows = WindowTest;

HWND OkOf(CSimpleWnd* w) {
    return w->OkButton.m_hWnd;
}

// Closes a window as the user or the main frame does.
struct CloseCase {
    const char* how;
    // The fixture is passed along with the window because ClickIn and Key are called on it, while
    // the plain WM_CLOSE road needs only the window.
    std::function<void(InfoWindows&, CSimpleWnd*)> act;
    bool viaClose; // the road passes WM_CLOSE
};

TEST_F(InfoWindows, EveryCloseRoadTellsTheMainFrameWhileTheWindowStillExists) {
    const CloseCase cases[] = {
        {"OK button clicked", [](InfoWindows& t, CSimpleWnd* w) { t.ClickIn(OkOf(w)); }, false},
        {"OK button by space",
         [](InfoWindows& t, CSimpleWnd* w) {
             ::SetFocus(OkOf(w));
             t.Key("space");
         },
         false},
        {"Enter on the window",
         [](InfoWindows& t, CSimpleWnd* w) {
             ::SetFocus(w->m_hWnd);
             t.Key("enter");
         },
         false},
        {"system menu Close",
         [](InfoWindows& t, CSimpleWnd* w) {
             tq::dialogs::QueueAnswer(tq::dialogs::ChooseMenuCommand(SC_CLOSE));
             ::SetFocus(w->m_hWnd);
             t.Key("alt+space");
         },
         true},
        {"WM_CLOSE from the main frame",
         [](InfoWindows&, CSimpleWnd* w) { ::SendMessage(w->m_hWnd, WM_CLOSE, 0, 0); }, true},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.how);
        // Counted before the window is made, so an equal count after closing means the new object
        // is gone and nothing else was left in its place.
        const int objects = tq::afx::LiveWindowObjects();
        auto* w = new CSimpleWnd("Network Info", MainFrame());
        w->ShowPage(PAGE_NETWORK_INFO);
        w->SetShrinkable(0, 0);
        Idle();
        // Handle and page path are both copied while the window lives. Once act has run, w points
        // to a deleted object, so every later check has to work from these copies.
        HWND hwnd = w->m_hWnd;
        ASSERT_TRUE(IsWindow(hwnd));
        std::string page = (const char*)w->Pane.MetafilePath;
        ASSERT_TRUE(Machine().DosFileExists(page));

        MessageLog log;
        // Watching starts only when the window is open and idle, so its creation messages stay out
        // of the log. Both windows go into one log because the order between them is what is
        // tested.
        log.Watch(hwnd);
        log.Watch(MainFrame()->m_hWnd);
        // All the cases share one main frame. Without the clear, the second case would find the
        // title of the first one still in the list and the comparison with a single title would
        // fail.
        TestFrame()->ClosedTitles.clear();
        c.act(*this, w);
        Idle();

        // WM_CHILDCLOSED has to fall between WM_DESTROY and WM_NCDESTROY: by then the window is
        // going for certain, yet its handle in wParam can still be used by the frame. WM_CLOSE is
        // optional for the roads that end the window directly, so seeing it there is no failure.
        const MessageStep closing[] = {
            {WM_CLOSE, 0, 0, c.viaClose ? required : optional, hwnd},
            {WM_DESTROY, 0, 0, required, hwnd},
            {WM_CHILDCLOSED, (WPARAM)hwnd, 0, required, MainFrame()->m_hWnd},
            {WM_NCDESTROY, 0, 0, required, hwnd},
        };
        ExpectSequence(log, closing);
        EXPECT_FALSE(IsWindow(hwnd));
        EXPECT_EQ(TestFrame()->ClosedTitles, std::vector<std::string>{"Network Info"});
        EXPECT_EQ(tq::afx::LiveWindowObjects(), objects); // the object deleted itself
        EXPECT_FALSE(Machine().DosFileExists(page));      // and its page went with the pane
        EXPECT_EQ(::GetWindow(MainFrame()->m_hWnd, GW_HWNDPREV), nullptr); // frame on top
    }
}

TEST_F(InfoWindows, EnterClosesOnlyWhileTheWindowItselfHasTheFocus) {
    auto* w = new CSimpleWnd("Drive List", MainFrame());
    w->ShowPage(PAGE_DRIVE_LIST);
    Idle();
    HWND hwnd = w->m_hWnd;
    ::SetFocus(OkOf(w));
    // Space on the focused OK button closes the window, as the test above shows, but Enter there
    // does not: the key counts only when it reaches the information window itself.
    Key("enter");
    EXPECT_TRUE(IsWindow(hwnd));
    Type("x"); // other characters are ignored too
    ::SetFocus(hwnd);
    Type("x");
    EXPECT_TRUE(IsWindow(hwnd));
    // This closes the window and deletes the object, so only hwnd may be used from here on.
    Key("enter");
    EXPECT_FALSE(IsWindow(hwnd));
}

// A window that gives up in its OnCreate, after the base made its controls.
class CGivingUpWnd : public CSimpleWnd {
public:
    // Create runs inside this class's own constructor, when the object already is a CGivingUpWnd,
    // so the message map below is in force and its OnCreate is reached. The constructor still
    // finishes normally after the failure, which leaves the caller with a whole object that it
    // must delete.
    CGivingUpWnd(CWnd* parent) {
        LPCSTR cls = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, nullptr,
                                         (HBRUSH)::GetStockObject(LTGRAY_BRUSH));
        Create(cls, "Giving Up", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 110, 600, 450), parent,
               0);
    }
    // The override compiles only if the base destructor is virtual, so a delete through a base
    // pointer is counted here as well.
    ~CGivingUpWnd() override { ++deleted; }
    afx_msg int OnCreate(LPCREATESTRUCT cs) {
        // Both paths return -1. The base is called for what it leaves behind: its controls exist
        // by now and have to be torn down with the half-made window.
        if (CSimpleWnd::OnCreate(cs) == -1) return -1;
        return -1; // the valid flag is left for the base to clear
    }
    // Static, because it is read after the object is gone. It keeps its value between windows, so
    // a test sets it to 0 before it counts.
    static int deleted;
    DECLARE_MESSAGE_MAP()
};
int CGivingUpWnd::deleted = 0;
BEGIN_MESSAGE_MAP(CGivingUpWnd, CSimpleWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

// A frame-based window whose creation fails inside its own constructor.
class CFailingFrameWnd : public CInfoFrameWnd {
public:
    // fail_ is set in the initializer list because Create, in the body, runs OnCreate before it
    // returns. Set after Create, the flag would be read before it had a value.
    CFailingFrameWnd(CWnd* owner, bool fail) : fail_(fail) {
        Create(nullptr, "Failing Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 400, 300),
               owner);
    }
    ~CFailingFrameWnd() override { ++deleted; }
    afx_msg int OnCreate(LPCREATESTRUCT cs) {
        if (CInfoFrameWnd::OnCreate(cs) == -1) return -1;
        // Returning -1 from WM_CREATE makes Windows destroy the window and Create fail; 0 lets the
        // window live, which gives the test a successful window of the same class to compare with.
        return fail_ ? -1 : 0;
    }
    static int deleted;

private:
    bool fail_;
    DECLARE_MESSAGE_MAP()
};
int CFailingFrameWnd::deleted = 0;
BEGIN_MESSAGE_MAP(CFailingFrameWnd, CInfoFrameWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

// A window whose class was never registered: no window, no message at all.
class CClasslessWnd : public CSimpleWnd {
public:
    explicit CClasslessWnd(CWnd* parent) {
        Create("No Such Class", "Classless", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
               CRect(40, 110, 600, 450), parent, 0);
    }
};

TEST_F(InfoWindows, AWindowWhoseCreationFailsIsItsCreatorsToDeleteOnce) {
    const int objects = tq::afx::LiveWindowObjects();
    const HWND main = MainFrame()->m_hWnd;
    MessageLog log;
    log.Watch(main);

    CGivingUpWnd::deleted = 0;
    auto* w = new CGivingUpWnd(MainFrame());
    // The object can still be asked after the failure: m_hWnd is null again and IsValid gives 0. A
    // caller must test this after new, since new itself returns a good pointer either way.
    EXPECT_EQ(w->IsValid(), 0);
    EXPECT_EQ(w->m_hWnd, nullptr);
    EXPECT_EQ(CGivingUpWnd::deleted, 0); // it did not delete itself
    delete w;
    // Exactly 1 rules out both a forgotten delete and a second one by the window's own cleanup.
    EXPECT_EQ(CGivingUpWnd::deleted, 1);

    CFailingFrameWnd::deleted = 0;
    auto* f = new CFailingFrameWnd(MainFrame(), true);
    EXPECT_EQ(f->IsValid(), 0);
    EXPECT_EQ(f->m_hWnd, nullptr);
    EXPECT_EQ(CFailingFrameWnd::deleted, 0);
    delete f;
    EXPECT_EQ(CFailingFrameWnd::deleted, 1);
    auto* classless = new CClasslessWnd(MainFrame());
    // No OnCreate ran for this window, so the 0 cannot come from a handler that reported failure.
    // The object must count as not valid without any message having arrived.
    EXPECT_EQ(classless->IsValid(), 0);
    delete classless;
    EXPECT_EQ(tq::afx::LiveWindowObjects(), objects);
    EXPECT_TRUE(PageFiles().empty());

    // Each went through WM_DESTROY, so the frame heard of windows it never listed (and ignores
    // them); nothing is left of either.
    ASSERT_EQ(TestFrame()->ClosedWindows.size(), 2u);
    // The handles are matched loosely because each object's m_hWnd was already null when its
    // constructor returned. Two messages, not three: the classless window never existed and so had
    // nothing to announce.
    const MessageStep heard[] = {
        {WM_CHILDCLOSED, kAnyWParam, 0},
        {WM_CHILDCLOSED, kAnyWParam, 0},
    };
    ExpectSequence(log, heard);

    // A frame-based window that was created deletes itself when it closes.
    auto* ok = new CFailingFrameWnd(MainFrame(), false);
    ASSERT_EQ(ok->IsValid(), 1);
    // Saved before the close, which deletes the object.
    HWND hwnd = ok->m_hWnd;
    ::SendMessage(hwnd, WM_CLOSE, 0, 0);
    Idle();
    EXPECT_FALSE(IsWindow(hwnd));
    // The counter was not reset since the failing frame: 1 from the delete by hand, and 1 more
    // from this window deleting itself.
    EXPECT_EQ(CFailingFrameWnd::deleted, 2);
    EXPECT_EQ(TestFrame()->ClosedWindows.back(), hwnd);
}

// Created with a larger first rectangle than the screen's information windows take.
class CLargeWnd : public CSimpleWnd {
public:
    explicit CLargeWnd(CWnd* parent) {
        LPCSTR cls = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, nullptr,
                                         (HBRUSH)::GetStockObject(LTGRAY_BRUSH));
        // 900 by 700, against the 560 by 340 of CRect(40, 110, 600, 450), which the layout test
        // expects this window to end up with.
        Create(cls, "Large", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 900, 700), parent, 0);
    }
};

MINMAXINFO MinMaxOf(HWND hwnd) {
    // The minimum starts at zero, so any floor read back was written while the message was
    // handled. The maximum is filled in beforehand, as Windows would do it, so that a handler
    // overwriting it is noticed.
    MINMAXINFO info{};
    info.ptMaxTrackSize = {1024, 768};
    ::SendMessage(hwnd, WM_GETMINMAXINFO, 0, (LPARAM)&info);
    return info;
}

TEST_F(InfoWindows, SimpleWindowLayoutAndItsSizeFloors) {
    auto* w = new CSimpleWnd("DOS Summary", MainFrame());
    CRect frame;
    w->GetWindowRect(&frame);
    EXPECT_EQ(frame, CRect(40, 110, 600, 450));
    CRect client;
    w->GetClientRect(&client);
    EXPECT_EQ(w->InitialClientRect, client);

    // Gives a child's place in the parent's client coordinates, so the expected numbers do not
    // depend on where the window stands or how thick its frame is.
    auto placeOf = [](CWnd& child, CWnd* parent) {
        CRect r;
        child.GetWindowRect(&r);
        parent->ScreenToClient(&r);
        return r;
    };
    // Before a page the band is 36 high; after it, 16.
    EXPECT_EQ(placeOf(w->Pane, w), CRect(10, 36, client.right - 10, client.bottom - 44));
    w->ShowPage(PAGE_DOS_SUMMARY);
    EXPECT_EQ(w->CaptionBandHeight, 16);
    // The 44 pixels below the pane are a gap of 10, the button's height of 24 and 10 more down to
    // the edge. Only the top moved with the band, so the page gained 20 pixels.
    EXPECT_EQ(placeOf(w->Pane, w), CRect(10, 16, client.right - 10, client.bottom - 44));
    CRect pane = placeOf(w->Pane, w);
    // OK is centred under the pane. With a client area 552 wide, the pane is 532, (532 - 80) / 2
    // is 226, and the button runs from 10 + 226 = 236 to 316.
    int okLeft = pane.left + (pane.Width() - 80) / 2;
    EXPECT_EQ(placeOf(w->OkButton, w),
              CRect(okLeft, pane.bottom + 10, okLeft + 80, pane.bottom + 34));

    // Taken before SetShrinkable is called, so 400 by 200 are the floors of a window that may
    // shrink.
    MINMAXINFO free = MinMaxOf(w->m_hWnd);
    EXPECT_EQ(free.ptMinTrackSize.x, 400);
    EXPECT_EQ(free.ptMinTrackSize.y, 200);
    EXPECT_EQ(free.ptMaxTrackSize.x, 1024); // the maximum is left as it came
    w->SetShrinkable(0, 0);
    // Axis 0 is the width and 1 the height. An axis of 2 must change neither: the width stays
    // fixed by the call before it and the height floor is still 200.
    w->SetShrinkable(2, 0); // no such axis
    MINMAXINFO fixed = MinMaxOf(w->m_hWnd);
    // A fixed width allows 8 pixels for the frame on top of the first client width, while the
    // fixed height tested below is the client height with nothing added.
    EXPECT_EQ(fixed.ptMinTrackSize.x, client.Width() + 8);
    EXPECT_EQ(fixed.ptMinTrackSize.y, 200);
    w->SetShrinkable(1, 0);
    EXPECT_EQ(MinMaxOf(w->m_hWnd).ptMinTrackSize.y, client.Height());

    // A larger first client area is moved to the usual place at once.
    auto* large = new CLargeWnd(MainFrame());
    large->GetWindowRect(&frame);
    EXPECT_EQ(frame, CRect(40, 110, 600, 450));
    // Here the stored rectangle is the window's new place on the screen, while for w it was a
    // client rectangle starting at 0, 0. Code that reads InitialClientRect must be ready for
    // either origin.
    EXPECT_EQ(large->InitialClientRect, CRect(40, 110, 600, 450));
    large->DestroyWindow();
    w->DestroyWindow();
}

TEST_F(InfoWindows, CaptionsAreDrawnAtTheirPlacesUntilRemoved) {
    auto* w = new CSimpleWnd("IRQ Analysis", MainFrame());
    w->ShowPage(PAGE_IRQ_ANALYSIS);
    // Must come after ShowPage, which sets the band to 16, as the layout test shows.
    w->CaptionBandHeight = 36;
    w->AddCaption(MAKELONG(12, 4), "IRQ");
    w->AddCaption(MAKELONG(120, 4), "Device");
    ASSERT_EQ(w->CaptionTexts.GetSize(), 2);
    // Texts and positions are two lists joined by index, so entry 1 of each belongs to "Device".
    // Adding or removing in one list alone would put captions in the wrong places.
    EXPECT_EQ(w->CaptionPositions[1], (DWORD)MAKELONG(120, 4));
    w->Invalidate();
    Idle();
    // Counts the pixels that are not the light gray background. Rows 4 to 15 lie above the pane,
    // which starts at 16 at the earliest, so nothing of the page is counted. It reads the screen,
    // so the window must have been repainted first.
    auto inked = [&](int x0, int x1) {
        CClientDC dc(w);
        int n = 0;
        for (int y = 4; y < 16; ++y)
            for (int x = x0; x < x1; ++x)
                if (dc.GetPixel(x, y) != RGB(192, 192, 192)) ++n;
        return n;
    };
    EXPECT_GT(inked(12, 40), 0);
    EXPECT_GT(inked(120, 160), 0);
    // The empty gap between the captions shows that the counts above come from text and not from a
    // background of another color.
    EXPECT_EQ(inked(60, 110), 0);
    w->RemoveCaptions();
    w->Invalidate();
    Idle();
    EXPECT_EQ(inked(12, 40), 0);
    w->DestroyWindow();
}

class CTestConfigWnd : public CConfigWnd {
public:
    explicit CTestConfigWnd(CWnd* parent) {
        LPCSTR cls = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, nullptr,
                                         (HBRUSH)::GetStockObject(LTGRAY_BRUSH));
        Create(cls, "Hardware Detail", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 620, 460),
               parent, 0);
    }
};

TEST_F(InfoWindows, CategoryWindowLaysOutItsThreePartsAndTabsBetweenListAndOk) {
    auto* w = new CTestConfigWnd(MainFrame());
    ASSERT_TRUE(w->IsValid());
    CRect client;
    w->GetClientRect(&client);
    const int W = client.Width(), H = client.Height();
    auto placeOf = [&](HWND h) {
        CRect r;
        ::GetWindowRect(h, &r);
        w->ScreenToClient(&r);
        return r;
    };
    // The left column is fixed and only the pane grows with the window. The list spans 10 to 125
    // and OK 22 to 113, both centred on 67.5. The pane starts 10 pixels right of the list and
    // reaches down beside the button.
    EXPECT_EQ(placeOf(w->CategoryListHwnd), CRect(10, 10, 125, H - 44));
    EXPECT_EQ(placeOf(w->OkHwnd), CRect(22, H - 34, 113, H - 10));
    EXPECT_EQ(placeOf(w->Pane.m_hWnd), CRect(135, 10, W - 10, H - 10));
    // The control IDs matter beyond lookup: WM_TABPRESSED carries one in wParam to say which
    // control the key was pressed in.
    EXPECT_EQ(::GetDlgCtrlID(w->CategoryListHwnd), IDC_CATEGORY_LIST);
    EXPECT_EQ(::GetDlgCtrlID(w->OkHwnd), IDC_INFO_OK);
    w->CategoryList.AddString("Main System");
    w->CategoryList.AddString("Video");
    // A count of 2 also shows that the base puts no entries of its own into the list.
    EXPECT_EQ(w->CategoryList.GetCount(), 2);

    MessageLog log;
    log.Watch(w->m_hWnd);
    ::SetFocus(w->m_hWnd); // the window hands the focus on to OK
    EXPECT_EQ(::GetFocus(), w->OkHwnd);
    // Only the list and OK take part, so with two stops Shift+Tab leads to the same control as
    // Tab. Each step starts where the one before it ended.
    const struct {
        const char* key;
        HWND from, to;
    } steps[] = {
        {"tab", w->OkHwnd, w->CategoryListHwnd},
        {"tab", w->CategoryListHwnd, w->OkHwnd},
        {"shift+tab", w->OkHwnd, w->CategoryListHwnd},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.key);
        ASSERT_EQ(::GetFocus(), s.from);
        Key(s.key);
        EXPECT_EQ(::GetFocus(), s.to);
    }
    const MessageStep tabs[] = {
        {WM_TABPRESSED, IDC_INFO_OK, 0},
        {WM_TABPRESSED, IDC_CATEGORY_LIST, 0},
        {WM_TABPRESSED, IDC_INFO_OK, 0},
    };
    ExpectSequence(log, tabs);

    MINMAXINFO info = MinMaxOf(w->m_hWnd);
    EXPECT_EQ(info.ptMinTrackSize.x, 400);
    EXPECT_EQ(info.ptMinTrackSize.y, 200);

    // OK closes it like every information window.
    HWND hwnd = w->m_hWnd;
    ClickIn(w->OkHwnd);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(TestFrame()->ClosedWindows.back(), hwnd);
}

TEST_F(InfoWindows, OpenAndCloseCyclesLeaveNothingBehind) {
    auto cycle = [&] {
        auto* w = new CSimpleWnd("Network Info", MainFrame());
        w->ShowPage(PAGE_NETWORK_INFO);
        w->SetShrinkable(0, 0);
        Idle();
        ::SendMessage(w->m_hWnd, WM_COMMAND, IDC_INFO_OK, 0);
        Idle();
    };
    cycle(); // the first one fills the font and class caches
    const ProgramResources before = CountResources();
    const int objects = tq::afx::LiveWindowObjects();
    for (int i = 0; i < 100; ++i)
        cycle();
    EXPECT_EQ(CountResources(), before);
    EXPECT_EQ(tq::afx::LiveWindowObjects(), objects);
    // The equality above would hold even if the first cycle had left a page file, since it would
    // be in both counts. This rules that out.
    EXPECT_EQ(before.pageFiles, 0);
}

} // namespace

namespace {

// The picture the developer looks at: a single-page window over the stand-in main frame.
TEST_F(InfoWindows, ScreenOfASimpleWindowShowingAPage) {
    auto* w = new CSimpleWnd("Network Info", MainFrame());
    w->ShowPage(PAGE_NETWORK_INFO);
    w->SetShrinkable(0, 0);
    Idle();
    EXPECT_TRUE(w->Pane.Metafile != nullptr);
    Screenshot("simple_window");
    // Scrolls one pane height down, so the second picture shows whether the page is redrawn at its
    // new position.
    w->Pane.SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    Screenshot("simple_window_scrolled");
    auto* config = new CTestConfigWnd(MainFrame());
    config->CategoryList.AddString("Main System");
    config->CategoryList.AddString("Video");
    config->CategoryList.SetCurSel(0);
    char page[144];
    // With a unique number of 0, Windows picks a free name, creates the file and writes the name
    // into page. The renderer then writes over that file.
    GetTempFileName(0, "MF", 0, page);
    uint32_t extent = 0;
    RenderPageToMetafile(PAGE_MAIN_SYSTEM, page, &extent);
    // The extent comes from the renderer and sets the scroll ranges, so rendering has to come
    // first. From here the pane owns the file and deletes it when the window is destroyed.
    config->Pane.SetMetafile(page, extent);
    config->Pane.Invalidate();
    Screenshot("config_window");
    config->DestroyWindow();
    w->DestroyWindow();
}

} // namespace
