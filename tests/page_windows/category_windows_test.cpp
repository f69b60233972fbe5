// Hardware Detail and Device Capabilities: every page made once at opening, the list switching
// between the files already made, Tab between the list and OK, and no page file left behind.
#include "page_window_test.h"

#include "data_file_builder.h"
#include "infowindows/device_caps_wnd.h"
#include "infowindows/hardware_detail_wnd.h"
#include "infowindows/info_messages.h"
#include "render/dump0.h"
#include "render/page_kinds.h"
#include "render/page_renderer.h"
#include "sysdata/system_record.h"
#include "sysdata/windows_sections.h"
#include "tq/dialogs.h"
#include "tq/host.h"

#include "resource.h"

#include "crt/stdio.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> ListTexts(HWND list) {
    std::vector<std::string> texts;
    int n = (int)::SendMessage(list, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; ++i) {
        char buf[256] = "";
        ::SendMessage(list, LB_GETTEXT, (WPARAM)i, (LPARAM)buf);
        texts.push_back(buf);
    }
    return texts;
}

const std::vector<std::string> kHardwareCategories = {
    "Main System", "Video",      "Memory", "Hard Drives",   "Floppy Drives", "COM Ports",
    "LPT Ports",   "Sound Card", "CD ROM", "Input Devices", "FAX",
};

} // namespace

class CategoryWindows : public PageWindowTest {
protected:
    // The bytes a fresh rendering of the page gives, for telling which page a file holds.
    std::string Rendered(int kind, uint32_t device = 0) {
        const char* path = "C:\\EXPECTED.WMF";
        uint32_t extent = device;
        RenderPageToMetafile(kind, path, &extent);
        std::string bytes = Machine().ReadDosFile(path);
        crt::remove(path);
        return bytes;
    }
    std::string Shown(const CMetafileScrollView& pane) {
        return Machine().ReadDosFile(std::string(pane.MetafilePath));
    }
};

TEST_F(CategoryWindows, HardwareDetailMakesElevenPagesOnceAndLeavesNoneOnClosing) {
    // What the system makes once and keeps (colour brushes, realised fonts) comes with the first
    // showing of every page; one round first, so that what a window leaves behind can be counted.
    if (CWnd* first = Command(ID_CONFIG_HARDWARE, SLOT_HARDWARE_DETAIL)) {
        for (int i = 1; i < 11; ++i)
            Key("down");
        first->DestroyWindow();
    }
    Idle();
    for (const char* sample : kSamples) {
        SCOPED_TRACE(sample);
        ASSERT_TRUE(LoadSample(sample));
        const ProgramResources before = CountResources();
        ASSERT_EQ(before.pageFiles, 0);

        auto* w =
            static_cast<CHardwareDetailWnd*>(Command(ID_CONFIG_HARDWARE, SLOT_HARDWARE_DETAIL));
        ASSERT_TRUE(w && ::IsWindow(w->m_hWnd));
        HWND hwnd = w->m_hWnd;
        EXPECT_EQ(WindowMenuItems(), std::vector<std::string>{"Hardware Detail"});
        HWND list = Child(hwnd, IDC_CATEGORY_LIST);
        EXPECT_EQ(ListTexts(list), kHardwareCategories);
        const std::vector<std::string> made = PageFiles();
        EXPECT_EQ(made.size(), 11u);
        ASSERT_EQ(w->Pages().size(), 11u);
        EXPECT_EQ(::GetFocus(), list);
        EXPECT_EQ(::SendMessage(list, LB_GETCURSEL, 0, 0), 0);

        // Down through the list and back to the top: each entry shows the page of its kind from
        // the file made at opening, and no file is made or lost.
        MessageLog log;
        log.Watch(hwnd);
        for (int i = 0; i < 11; ++i) {
            SCOPED_TRACE(i);
            if (i > 0) {
                ASSERT_TRUE(tq::host::PressKey("down"));
            }
            tq::host::RunUntilIdle();
            EXPECT_EQ(::SendMessage(list, LB_GETCURSEL, 0, 0), i);
            EXPECT_EQ(std::string(w->Pane.MetafilePath), std::string(w->Pages()[size_t(i)]));
            EXPECT_EQ(Shown(w->Pane), Rendered(PAGE_MAIN_SYSTEM + i));
        }
        ASSERT_TRUE(tq::host::PressKey("home"));
        tq::host::RunUntilIdle();
        EXPECT_EQ(std::string(w->Pane.MetafilePath), std::string(w->Pages()[0]));
        EXPECT_EQ(PageFiles(), made);
        // Each move told the window through LBN_SELCHANGE of the list, and nothing else did.
        const std::vector<MessageStep> moves(11, {WM_COMMAND, IDC_CATEGORY_LIST, kAnyLParam});
        ExpectSequence(log, moves);
        for (const RecordedMessage& m : log.Entries())
            if (m.message == WM_COMMAND) {
                EXPECT_EQ(HIWORD(m.lParam), LBN_SELCHANGE);
            }
        // The command again raises the open window and makes nothing.
        EXPECT_EQ(Command(ID_CONFIG_HARDWARE, SLOT_HARDWARE_DETAIL), w);
        EXPECT_EQ(PageFiles(), made);

        ::SendMessage(hwnd, WM_COMMAND, IDC_INFO_OK, 0);
        EXPECT_FALSE(::IsWindow(hwnd));
        EXPECT_EQ(ChildWindowSlots[SLOT_HARDWARE_DETAIL], nullptr);
        EXPECT_TRUE(WindowMenuItems().empty());
        EXPECT_EQ(CountResources(), before);
    }
}

TEST_F(CategoryWindows, ClickOnAnEntryShowsItsPageAndTabMovesBetweenListAndOk) {
    ASSERT_TRUE(LoadSample("DESK486.TQD"));
    auto* w = static_cast<CHardwareDetailWnd*>(Command(ID_CONFIG_HARDWARE, SLOT_HARDWARE_DETAIL));
    ASSERT_TRUE(w);
    HWND hwnd = w->m_hWnd;
    HWND list = Child(hwnd, IDC_CATEGORY_LIST);
    HWND ok = Child(hwnd, IDC_INFO_OK);
    Screenshot("hardware_detail");

    // A click on the fourth entry (Hard Drives) sends LBN_SELCHANGE.
    RECT item;
    ::SendMessage(list, LB_GETITEMRECT, 3, (LPARAM)&item);
    POINT at = {item.left + 5, (item.top + item.bottom) / 2};
    ::ClientToScreen(list, &at);
    tq::host::Click(at.x, at.y);
    tq::host::RunUntilIdle();
    EXPECT_EQ(::SendMessage(list, LB_GETCURSEL, 0, 0), 3);
    EXPECT_EQ(std::string(w->Pane.MetafilePath), std::string(w->Pages()[3]));

    const struct {
        const char* key;
        HWND focus;
    } steps[] = {{"tab", ok}, {"tab", list}, {"shift+tab", ok}, {"tab", list}};
    for (const auto& s : steps) {
        ASSERT_TRUE(tq::host::PressKey(s.key));
        tq::host::RunUntilIdle();
        EXPECT_EQ(::GetFocus(), s.focus) << s.key;
    }
    // Enter on OK closes the window and its pages go.
    ASSERT_TRUE(tq::host::PressKey("tab"));
    ASSERT_TRUE(tq::host::PressKey("space"));
    tq::host::RunUntilIdle();
    EXPECT_FALSE(::IsWindow(hwnd));
    EXPECT_TRUE(PageFiles().empty());
}

TEST_F(CategoryWindows, DeviceCapabilitiesMakesOnePagePerDeviceRecord) {
    bool sawDevices = false;
    for (const char* sample : kSamples) {
        SCOPED_TRACE(sample);
        ASSERT_TRUE(LoadSample(sample));
        const int count = LoadedDeviceRecordCount();
        EXPECT_EQ(count, CurrentWindowsBlocks.deviceCapsCount);
        EXPECT_EQ(MenuItemEnabled(2, ID_WINOS_DEVICE_CAPABILITIES), count > 0);
        CWnd* opened = Command(ID_WINOS_DEVICE_CAPABILITIES, SLOT_DEVICE_CAPABILITIES);
        if (count == 0) {
            EXPECT_EQ(opened, nullptr);
            EXPECT_TRUE(PageFiles().empty());
            continue;
        }
        sawDevices = true;
        auto* w = static_cast<CDeviceCapsWnd*>(opened);
        ASSERT_TRUE(w);
        HWND hwnd = w->m_hWnd;
        RECT r;
        ::GetWindowRect(hwnd, &r);
        EXPECT_EQ(r.right - r.left, 580);
        HWND list = Child(hwnd, IDC_CATEGORY_LIST);
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i)
            names.push_back(FieldText(CurrentWindowsBlocks.DeviceCaps(i).deviceName));
        EXPECT_EQ(ListTexts(list), names);
        EXPECT_EQ(names[0], "Display");
        const std::vector<std::string> made = PageFiles();
        EXPECT_EQ(made.size(), size_t(count));
        EXPECT_EQ(Shown(w->Pane), Rendered(PAGE_DEVICE_CAPS, 0));

        // The last entry shows the page of the last device index.
        ASSERT_EQ(::GetFocus(), list);
        ASSERT_TRUE(tq::host::PressKey("end"));
        tq::host::RunUntilIdle();
        EXPECT_EQ(::SendMessage(list, LB_GETCURSEL, 0, 0), count - 1);
        EXPECT_EQ(Shown(w->Pane), Rendered(PAGE_DEVICE_CAPS, uint32_t(count - 1)));
        EXPECT_EQ(PageFiles(), made);
        if (std::string(sample) == "DESK486.TQD") Screenshot("device_capabilities");

        ::SendMessage(hwnd, WM_CLOSE, 0, 0);
        EXPECT_FALSE(::IsWindow(hwnd));
        EXPECT_TRUE(PageFiles().empty());
    }
    EXPECT_TRUE(sawDevices);
}

TEST_F(CategoryWindows, DeviceCapabilitiesWithoutRecordsShowsNothingAndMakesNoFile) {
    // A file without device records: the item is greyed and the command does nothing.
    SystemData fresh;
    tqtest::DataFileBuilder builder("C:\\NODEVICE.TQD");
    builder.Records(fresh);
    ASSERT_TRUE(builder.Ok());
    ASSERT_TRUE(LoadDataFile(builder.Path(), Frame(), FALSE));
    ASSERT_EQ(LoadedDeviceRecordCount(), 0);
    EXPECT_FALSE(MenuItemEnabled(2, ID_WINOS_DEVICE_CAPABILITIES));
    EXPECT_EQ(Command(ID_WINOS_DEVICE_CAPABILITIES, SLOT_DEVICE_CAPABILITIES), nullptr);
    EXPECT_TRUE(WindowMenuItems().empty());

    // Made all the same, the window stays with an empty list and an empty pane.

    auto* w = new CDeviceCapsWnd("Device Capabilities", Frame());
    HWND hwnd = w->m_hWnd;
    tq::host::RunUntilIdle();
    HWND list = Child(hwnd, IDC_CATEGORY_LIST);
    EXPECT_EQ(::SendMessage(list, LB_GETCOUNT, 0, 0), 0);
    EXPECT_TRUE(w->Pane.MetafilePath.IsEmpty());
    EXPECT_TRUE(PageFiles().empty());
    // A selection change with nothing in the list changes nothing.
    ::SetFocus(list);
    ASSERT_TRUE(tq::host::PressKey("down"));
    tq::host::RunUntilIdle();
    EXPECT_TRUE(w->Pane.MetafilePath.IsEmpty());
    ::SendMessage(hwnd, WM_CLOSE, 0, 0);
    EXPECT_FALSE(::IsWindow(hwnd));
}

namespace {

// A Hardware Detail window whose creation gives up after its pages were made.
class CFailingHardwareWnd : public CHardwareDetailWnd {
public:
    explicit CFailingHardwareWnd(CWnd* parent) {
        CreateCategoryWindow("Hardware Detail", parent, 590);
    }
    static size_t pagesMade;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT cs) {
        if (CHardwareDetailWnd::OnCreate(cs) == -1) return -1;
        pagesMade = Pages().size();
        return -1;
    }
    DECLARE_MESSAGE_MAP()
};
size_t CFailingHardwareWnd::pagesMade = 0;

BEGIN_MESSAGE_MAP(CFailingHardwareWnd, CHardwareDetailWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

} // namespace

TEST_F(CategoryWindows, CreationThatFailsPartWayLeavesNoPageFile) {
    ASSERT_TRUE(LoadSample("DESK486.TQD"));
    auto* w = new CFailingHardwareWnd(Frame());
    EXPECT_EQ(CFailingHardwareWnd::pagesMade, 11u);
    EXPECT_EQ(w->IsValid(), 0);
    EXPECT_FALSE(::IsWindow(w->m_hWnd));
    delete w; // the creator's to delete
    EXPECT_TRUE(PageFiles().empty());
}
