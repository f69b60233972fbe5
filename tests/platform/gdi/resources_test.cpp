/*
 * Loads bitmaps and icons by ordinal or by name, then draws them on a Canvas to see that they have
 * a size and leave visible pixels. The program's own artwork needs UseProgramResources before the
 * first load. The system icons are shared: loading one twice gives the same handle, and it still
 * draws after DestroyIcon.
 */
#include "gdi_fixture.h"
#include "tq/resources.h"

// The program's own artwork through LoadBitmap and LoadIcon.
TEST(Resources, ProgramBitmapsAndIcons) {
    tq::UseProgramResources();
    struct Case {
        LPCSTR name;
        int width, height;
    };
    const Case cases[] = {
        {MAKEINTRESOURCE(59), 281, 225}, // the splash picture fills its client area
        {MAKEINTRESOURCE(50), 0, 0},
        {MAKEINTRESOURCE(2), 0, 0}, // the tool bar
        {"IDB_UPARRU", 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(IS_INTRESOURCE(k.name)
                         ? std::to_string(LOWORD(reinterpret_cast<uintptr_t>(k.name)))
                         : std::string(k.name));
        HBITMAP bm = LoadBitmap(nullptr, k.name);
        ASSERT_NE(bm, nullptr);
        BITMAP info;
        GetObject(bm, sizeof info, &info);
        EXPECT_GT(info.bmWidth, 0);
        // A zero width in the table means the exact size is not pinned, only that the bitmap is
        // not empty.
        if (k.width) {
            EXPECT_EQ(info.bmWidth, k.width);
            EXPECT_EQ(info.bmHeight, k.height);
        }
        // Blitted, it shows something other than plain white.
        Canvas c(info.bmWidth, info.bmHeight);
        HDC mem = CreateCompatibleDC(c.dc());
        HGDIOBJ old = SelectObject(mem, bm);
        BitBlt(c.dc(), 0, 0, info.bmWidth, info.bmHeight, mem, 0, 0, SRCCOPY);
        EXPECT_GE(c.Ink().right, 0);
        // The bitmap has to leave the memory DC before the deletes, because GDI does not delete a
        // bitmap that is still selected.
        SelectObject(mem, old);
        DeleteDC(mem);
        DeleteObject(bm);
    }
    EXPECT_EQ(LoadBitmap(nullptr, MAKEINTRESOURCE(9999)), nullptr);
    for (int id : {2, 8, 128}) {
        HICON icon = LoadIcon(nullptr, MAKEINTRESOURCE(id));
        ASSERT_NE(icon, nullptr) << id;
        EXPECT_EQ(TqIconSize(icon).cx, 32);
        Canvas c(32, 32);
        EXPECT_TRUE(DrawIcon(c.dc(), 0, 0, icon));
        EXPECT_TRUE(DestroyIcon(icon));
    }
}

TEST(Resources, SystemIcons) {
    for (LPCSTR id : {IDI_APPLICATION, IDI_HAND, IDI_QUESTION, IDI_EXCLAMATION, IDI_ASTERISK}) {
        HICON icon = LoadIcon(nullptr, id);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(LoadIcon(nullptr, id), icon); // one shared icon
        EXPECT_TRUE(DestroyIcon(icon));         // which stays
        // Drawn at offset 1, the 32-pixel icon covers pixels 1 to 32 of the 34, so (1, 1) is its
        // own corner and (17, 17) is near its middle. The grey ground tells a transparent pixel
        // from a white one.
        Canvas c(34, 34);
        RECT all{0, 0, 34, 34};
        HBRUSH grey = CreateSolidBrush(RGB(192, 192, 192));
        FillRect(c.dc(), &all, grey);
        DeleteObject(grey);
        EXPECT_TRUE(DrawIcon(c.dc(), 1, 1, icon));
        EXPECT_EQ(c.At(1, 1), RGB(192, 192, 192)); // the corner shows through
        EXPECT_NE(c.At(17, 17), RGB(192, 192, 192));
    }
}
