// The resource compiler on small scripts served from memory.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "builtins.h"
#include "compiler.h"

namespace {

using Files = std::map<std::string, std::string>;

// Compiles "t.rc" from files; returns "" or the error text.
std::string Compile(const Files& files, rc::Script* script) {
    rc::CompileOptions options;
    // A quoted include of ids.h is therefore looked up as inc/ids.h, which is the key a test must
    // use in its map.
    options.includeDirs = {"inc"};
    // The map is captured by reference, which is enough because the reader is used only during the
    // CompileScript call below. Returning false stands for a file that cannot be opened.
    options.reader = [&files](const std::string& path, std::string* content) {
        auto it = files.find(path);
        if (it == files.end()) return false;
        *content = it->second;
        return true;
    };
    rc::Diagnostic error;
    // The text has the form "t.rc:5: error: ...", and the tests compare against it literally.
    if (!rc::CompileScript("t.rc", options, script, &error)) return error.Text();
    return "";
}

std::string CompileOk(const std::string& text, rc::Script* script, Files files = {}) {
    files["t.rc"] = text;
    return Compile(files, script);
}

// WS_CHILD (0x40000000) with WS_VISIBLE (0x10000000), the base style of a control.
constexpr uint32_t kChildVisible = 0x50000000;

} // namespace

TEST(RcStrings, EscapesAndQuotesAsTheResourceCompilerReadsThem) {
    // The wanted text is a std::string and not a char pointer because one case contains a NUL,
    // which a C string comparison would stop at.
    struct Case {
        const char* literal;
        std::string want;
    };
    // Only known escapes are replaced, and case matters: \t is a tab, while \T in a path stays two
    // characters. The hex \x41 and the octal \101 both give A. The \a of a menu text becomes byte
    // 8 (\b), not the C bell character.
    const Case cases[] = {
        {R"("plain")", "plain"},
        {R"("say ""hi""")", "say \"hi\""},
        {R"("a\tb\nc\\d\"e")", "a\tb\nc\\d\"e"},
        {R"("C:\TQORVANE\DATA")", "C:\\TQORVANE\\DATA"}, // not escapes: the backslash stays
        {R"("\x41\101\0")", std::string("AA\0", 3)},
        {R"("menu\aright")", "menu\bright"},
        {R"("trailing  ")", "trailing  "},
        {R"("")", ""},
        {R"(L"wide prefix")", "wide prefix"},
        {"\"caf\xe9\"", "caf\xe9"}, // cp1252 bytes pass through
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.literal);
        rc::Script s;
        ASSERT_EQ(CompileOk(std::string("STRINGTABLE\nBEGIN\n 7 ") + c.literal + "\nEND\n", &s),
                  "");
        // Checked before the lookup because operator[] would quietly insert an empty entry for a
        // missing id.
        ASSERT_EQ(s.strings.count(7), 1u);
        EXPECT_EQ(s.strings[7].text, c.want);
    }
}

TEST(RcStrings, Utf8CodePageConvertsToCp1252) {
    rc::Script s;
    ASSERT_EQ(
        CompileOk("#pragma code_page(65001)\nSTRINGTABLE { 1 \"caf\xc3\xa9 \xe2\x80\x94\" }\n", &s),
        "");
    // U+00E9 is byte E9 in cp1252, and U+2014, three bytes in UTF-8, becomes the single byte 97.
    EXPECT_EQ(s.strings[1].text, "caf\xe9 \x97");
    // U+4E2D has no place in cp1252, so the compile must fail instead of storing a substitute
    // character.
    EXPECT_NE(CompileOk("#pragma code_page(65001)\nSTRINGTABLE { 1 \"\xe4\xb8\xad\" }\n", &s), "");
}

TEST(RcPreprocessor, DefinesIncludesConditionalsAndComments) {
    // The C struct in the header must be passed over without an error, while the defines around it
    // count. windows.h is not in the map, so its include has to succeed without the reader. The
    // #if 0 part holds an unclosed string and a nested #if: skipped text is not checked for
    // strings, but nested conditionals must still be paired.
    const Files files = {
        {"inc/ids.h", "#pragma once\n#define IDS_BASE 500\n#define IDS_NEXT (IDS_BASE + 1)\n"
                      "#define IDS_MASK (0x10 | 0x01)\nstruct NotRead { int x; };\n"},
        {"t.rc", "#include \"ids.h\"\n#include \"ids.h\"\n#include <windows.h>\n"
                 "#define LOCAL 9\n"
                 "/* a comment\n   over lines */\n"
                 "STRINGTABLE // trailing comment\nBEGIN\n"
                 "  IDS_BASE, \"base // not a comment\"\n"
                 "  IDS_NEXT \"next\"\n"
                 "  IDS_MASK \"mask\"\n"
                 "#ifdef LOCAL\n  LOCAL \"local\"\n#else\n  LOCAL \"wrong\"\n#endif\n"
                 "#ifndef LOCAL\n  1 \"skipped\"\n#elif IDS_BASE == 500 && defined(IDS_NEXT)\n"
                 "  2 \"elif\"\n#endif\n"
                 "#if 0\n  this is not read \"at all\n#if 1\n#endif\n#endif\n"
                 "#undef LOCAL\n#ifdef LOCAL\n 3 \"undef failed\"\n#endif\n"
                 "END\n"},
    };
    rc::Script s;
    ASSERT_EQ(Compile(files, &s), "");
    std::map<uint16_t, std::string> got;
    // Just the texts are copied out, so the whole table can be compared at once. That also catches
    // an extra id, such as 1 or 3 from a branch that should have been skipped.
    for (const auto& [id, e] : s.strings)
        got[id] = e.text;
    // IDS_NEXT is 500 + 1, and IDS_MASK is 0x10 | 0x01 = 17.
    const std::map<uint16_t, std::string> want = {
        {500, "base // not a comment"}, {501, "next"}, {17, "mask"}, {9, "local"}, {2, "elif"}};
    EXPECT_EQ(got, want);
    // Each file is listed once in the order it was first opened, though ids.h is included twice.
    // windows.h does not appear.
    EXPECT_EQ(s.files, (std::vector<std::string>{"t.rc", "inc/ids.h"}));
}

TEST(RcPreprocessor, IfArithmeticWrapsAndRefusesWhatItCannotDo) {
    // Values are signed 64-bit and wrap: (1 << 63) * 2 leaves 0, and negating 1 << 63 gives the
    // same value back. The product of four 0x7FFFFFFF overflows too, but odd factors keep it odd
    // and so not zero. Dividing 1 << 63 by -1 has no 64-bit result and is an error, for the
    // remainder as well. Division rounds toward zero, so -7 / 2 is -3 with remainder -1.
    struct Case {
        // A std::string because the nesting cases are built at run time. Depth 100 must work,
        // while 100000 signs or 200000 parentheses must end in an error and not exhaust the stack.
        std::string condition;
        const char* want; // "1", "0" or the error
    } cases[] = {
        {"(1 << 63) * 2 == 0", "1"},
        {"-(1 << 63) == (1 << 63)", "1"},
        {"0x7FFFFFFF * 0x7FFFFFFF * 0x7FFFFFFF * 0x7FFFFFFF != 0", "1"},
        {"(1 << 63) - 1 > 0", "1"},
        {"(1 << 63) / -1", "t.rc:2: error: division overflows in #if"},
        {"(1 << 63) % -1", "t.rc:2: error: division overflows in #if"},
        {"7 / (3 - 3)", "t.rc:2: error: division by zero in #if"},
        {"-7 / 2 == -3 && -7 % 2 == -1", "1"},
        {std::string(200000, '(') + "1" + std::string(200000, ')'),
         "t.rc:2: error: #if expression nested too deeply"},
        {std::string(100000, '-') + "1", "t.rc:2: error: #if expression nested too deeply"},
        {std::string(100, '(') + "1" + std::string(100, ')') + " == 1", "1"},
    };
    for (const Case& c : cases) {
        // Cut to 40 characters because the longest condition has 400001.
        SCOPED_TRACE(c.condition.substr(0, 40));
        rc::Script s;
        std::string got = CompileOk("\n#if " + c.condition +
                                        "\nSTRINGTABLE { 1 \"yes\" }\n#else\nSTRINGTABLE { 1 "
                                        "\"no\" }\n#endif\n",
                                    &s);
        // An empty result means the script compiled, and the text of string 1 then tells which
        // branch was taken. Error text is left as it is for the comparison.
        if (got.empty()) got = s.strings.at(1).text == "yes" ? "1" : "0";
        EXPECT_EQ(got, c.want);
    }
}

TEST(RcPreprocessor, CrLfLineEnds) {
    rc::Script s;
    // The carriage return must not become part of the value of A, or the id in the table would not
    // parse as 4.
    ASSERT_EQ(CompileOk("#define A 4\r\n#ifdef A\r\nSTRINGTABLE\r\nBEGIN\r\n A \"x\"\r\nEND\r\n"
                        "#endif\r\n",
                        &s),
              "");
    EXPECT_EQ(s.strings[4].text, "x");
    EXPECT_EQ(CompileOk("\r\n\r\nSTRINGTABLE\r\nBEGIN\r\n 1 \"x\r\nEND\r\n", &s),
              "t.rc:5: error: string is not closed on its line");
}

TEST(RcMenu, PopupsItemsAndOptions) {
    rc::Script s;
    ASSERT_EQ(
        CompileOk("#define ID_OPEN 100\n"
                  "Main MENU DISCARDABLE\nBEGIN\n"
                  "  POPUP \"&File\"\n  BEGIN\n"
                  "    MENUITEM \"&Open...\\tCtrl+O\", ID_OPEN\n"
                  "    MENUITEM SEPARATOR\n"
                  "    MENUITEM \"A\", 101, CHECKED, GRAYED\n"
                  "    MENUITEM \"B\", 102, INACTIVE MENUBARBREAK\n"
                  "    POPUP \"&More\", MENUBREAK\n    BEGIN\n      MENUITEM \"C\", 103\n    END\n"
                  "  END\n"
                  "  MENUITEM \"&Help\", 104, HELP\n"
                  "END\n",
                  &s),
        "");
    ASSERT_EQ(s.menus.size(), 1u);
    const rc::Menu& m = s.menus[0];
    EXPECT_FALSE(m.name.isNumber);
    // Resource names are stored in upper case, whatever the script wrote.
    EXPECT_EQ(m.name.name, "MAIN");
    ASSERT_EQ(m.items.size(), 2u);
    const rc::MenuItem& file = m.items[0];
    // Flags are compared whole in this test, so a stray extra flag fails as well as a missing one.
    EXPECT_EQ(file.flags, rc::kMenuPopup);
    EXPECT_EQ(file.text, "&File");
    // The separator counts as an item, and the nested popup is a single item whose own entries sit
    // one level down.
    ASSERT_EQ(file.items.size(), 5u);
    // The script holds a backslash and a t, which the compiler turns into a real tab.
    EXPECT_EQ(file.items[0].text, "&Open...\tCtrl+O");
    EXPECT_EQ(file.items[0].id, 100);
    EXPECT_EQ(file.items[1].flags, rc::kMenuSeparator);
    EXPECT_EQ(file.items[2].flags, rc::kMenuChecked | rc::kMenuGrayed);
    // Options may follow each other with or without a comma; this item has none between its two,
    // the one before it does.
    EXPECT_EQ(file.items[3].flags, rc::kMenuInactive | rc::kMenuBarBreak);
    EXPECT_EQ(file.items[4].flags, rc::kMenuPopup | rc::kMenuBreak);
    ASSERT_EQ(file.items[4].items.size(), 1u);
    EXPECT_EQ(file.items[4].items[0].id, 103);
    EXPECT_EQ(m.items[1].flags, rc::kMenuHelp);
}

TEST(RcDialog, ControlStatementsGetTheirClassAndDefaultStyle) {
    struct Case {
        const char* line;
        const char* className;
        uint32_t style;
        const char* text;
    };
    // Each wanted style is the base, the statement's own defaults and the written style combined;
    // NOT takes a default away. EDITTEXT starts with a border and a tab stop, so NOT WS_BORDER
    // with ES_MULTILINE leaves 0x00010004. LISTBOX keeps its border 0x00800000 and notify bit 1,
    // and gains 0x00200000 for the scroll bar and 2 for sorting, which makes 0x00A00003. CONTROL
    // gets no tab stop by itself, and NOT WS_VISIBLE reduces its base to 0x40000000.
    const Case cases[] = {
        {"LTEXT \"t\", -1, 1, 2, 3, 4", "STATIC", kChildVisible | 0x00020000, "t"},
        {"RTEXT \"t\", 5, 1, 2, 3, 4", "STATIC", kChildVisible | 0x00020002, "t"},
        {"CTEXT \"t\", 5, 1, 2, 3, 4, SS_NOPREFIX", "STATIC", kChildVisible | 0x00020081, "t"},
        {"PUSHBUTTON \"t\", 5, 1, 2, 3, 4", "BUTTON", kChildVisible | 0x00010000, "t"},
        {"DEFPUSHBUTTON \"t\", 5, 1, 2, 3, 4", "BUTTON", kChildVisible | 0x00010001, "t"},
        {"CHECKBOX \"t\", 5, 1, 2, 3, 4", "BUTTON", kChildVisible | 0x00010002, "t"},
        {"AUTOCHECKBOX \"t\", 5, 1, 2, 3, 4", "BUTTON", kChildVisible | 0x00010003, "t"},
        {"RADIOBUTTON \"t\", 5, 1, 2, 3, 4", "BUTTON", kChildVisible | 0x4, "t"},
        {"AUTORADIOBUTTON \"t\", 5, 1, 2, 3, 4, WS_GROUP | WS_TABSTOP", "BUTTON",
         kChildVisible | 0x00030009, "t"},
        {"GROUPBOX \"t\", 5, 1, 2, 3, 4", "BUTTON", kChildVisible | 0x7, "t"},
        {"EDITTEXT 5, 1, 2, 3, 4, ES_MULTILINE | NOT WS_BORDER", "EDIT", kChildVisible | 0x00010004,
         ""},
        {"LISTBOX 5, 1, 2, 3, 4, LBS_SORT | WS_VSCROLL", "LISTBOX", kChildVisible | 0x00A00003, ""},
        {"COMBOBOX 5, 1, 2, 3, 4, CBS_DROPDOWNLIST", "COMBOBOX", kChildVisible | 0x00010003, ""},
        {"SCROLLBAR 5, 1, 2, 3, 4, SBS_VERT", "SCROLLBAR", kChildVisible | 0x1, ""},
        {"PUSHBUTTON \"t\", 5, 1, 2, 3, 4, NOT WS_TABSTOP | WS_DISABLED", "BUTTON",
         kChildVisible | 0x08000000, "t"},
        {"CONTROL \"t\", 5, \"MyClass\", WS_BORDER, 1, 2, 3, 4", "MyClass",
         kChildVisible | 0x00800000, "t"},
        {"CONTROL \"t\", 5, button, BS_AUTOCHECKBOX | NOT WS_VISIBLE, 1, 2, 3, 4", "BUTTON",
         0x40000003, "t"},
        {"ICON \"APP\", 5, 1, 2", "STATIC", kChildVisible | 0x3, "APP"},
        {"ICON app, 5, 1, 2, 3, 4, WS_BORDER", "STATIC", kChildVisible | 0x00800003, "APP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        rc::Script s;
        ASSERT_EQ(
            CompileOk(std::string("1 DIALOG 0, 0, 100, 50\nBEGIN\n  ") + c.line + "\nEND\n", &s),
            "");
        ASSERT_EQ(s.dialogs.size(), 1u);
        ASSERT_EQ(s.dialogs[0].controls.size(), 1u);
        const rc::DialogControl& ctl = s.dialogs[0].controls[0];
        // A class keyword such as button is stored in upper case, but a quoted class name keeps
        // its spelling.
        EXPECT_EQ(ctl.className, c.className);
        EXPECT_EQ(ctl.style, c.style) << std::hex << ctl.style;
        // Statements without a text field give an empty text. For ICON the text is the icon's
        // name, raised to upper case when written as a bare word.
        EXPECT_EQ(ctl.text, c.text);
        // Every line uses 1 and 2 as its first coordinates, although they come at different places
        // in the statement: after the id in most, after the style in CONTROL.
        EXPECT_EQ(ctl.x, 1);
        EXPECT_EQ(ctl.y, 2);
    }
}

TEST(RcDialog, HeaderStatements) {
    rc::Script s;
    ASSERT_EQ(
        CompileOk("7 DIALOG -5, 6, 200, 100\n"
                  "STYLE DS_MODALFRAME | WS_POPUP\nCAPTION \"About\"\nFONT 8, \"Helv\"\n"
                  "CLASS \"MyDlg\"\nMENU 3\n"
                  "BEGIN\n  ICON 128, -1, 10, 10\n  LTEXT \"x\", IDC_STATIC, 1, 1, 1, 1\nEND\n"
                  "8 DIALOG 0, 0, 10, 10\nBEGIN\nEND\n",
                  &s),
        "");
    ASSERT_EQ(s.dialogs.size(), 2u);
    const rc::Dialog& d = s.dialogs[0];
    // 0x80000000 is WS_POPUP, 0x00C00000 WS_CAPTION, 0x80 DS_MODALFRAME and 0x40 DS_SETFONT.
    EXPECT_EQ(d.style, 0x80C00000u | 0x80 | 0x40); // CAPTION adds WS_CAPTION, FONT DS_SETFONT
    EXPECT_EQ(d.x, -5);
    EXPECT_EQ(d.cy, 100);
    EXPECT_EQ(d.caption, "About");
    EXPECT_EQ(d.fontName, "Helv");
    EXPECT_EQ(d.pointSize, 8);
    EXPECT_EQ(d.className, "MyDlg");
    EXPECT_TRUE(d.hasMenu);
    EXPECT_EQ(d.menu.number, 3);
    // A number in place of the icon's name is kept as an ordinal and not turned into text.
    EXPECT_EQ(d.controls[0].textOrdinal, 128);
    // Ids are 16 bits wide, so -1 is stored as 0xFFFF. IDC_STATIC below gives the same value
    // without any header being included.
    EXPECT_EQ(d.controls[0].id, 0xFFFF);
    EXPECT_EQ(d.controls[1].id, 0xFFFF);
    EXPECT_EQ(s.dialogs[1].style, 0x80880000u); // no STYLE: WS_POPUP | WS_BORDER | WS_SYSMENU
}

TEST(RcAccelerators, KeysAndFlags) {
    rc::Script s;
    ASSERT_EQ(CompileOk("Keys ACCELERATORS\nBEGIN\n"
                        "  \"^C\", 1\n"
                        "  \"a\", 2\n"
                        "  \"a\", 3, VIRTKEY\n"
                        "  VK_F1, 4, VIRTKEY, SHIFT, CONTROL, ALT, NOINVERT\n"
                        "  65, 5, ASCII\n"
                        "END\n",
                        &s),
              "");
    ASSERT_EQ(s.accelerators.size(), 1u);
    const auto& e = s.accelerators[0].entries;
    ASSERT_EQ(e.size(), 5u);
    // A caret with a letter makes the control character: C is 0x43, less 0x40 gives 3.
    EXPECT_EQ(e[0].key, 3);
    EXPECT_EQ(e[0].flags, 0);
    // Without VIRTKEY the character keeps its case. With it the key is a virtual key code, and
    // letters have those only in upper case, so the same "a" becomes 'A'.
    EXPECT_EQ(e[1].key, 'a');
    EXPECT_EQ(e[2].key, 'A');
    EXPECT_EQ(e[2].flags, rc::kAccelVirtKey);
    EXPECT_EQ(e[3].key, 0x70);
    EXPECT_EQ(e[3].flags, rc::kAccelVirtKey | rc::kAccelShift | rc::kAccelControl | rc::kAccelAlt |
                              rc::kAccelNoInvert);
    EXPECT_EQ(e[4].key, 65);
    EXPECT_EQ(e[4].id, 5);
}

TEST(RcFiles, BitmapDropsTheFileHeaderIconKeepsTheFile) {
    // The first 14 bytes are the file header that the compiler has to strip. What follows is
    // filler, so the match shows that the content is passed on unchanged.
    std::string bmp = "BM" + std::string(12, '\0') + std::string(40, 'i') + "px";
    // The explicit length is needed because the data starts with a NUL and would otherwise give an
    // empty string. Six header bytes announce one icon, followed by its 16-byte directory entry.
    std::string ico = std::string("\0\0\1\0\1\0", 6) + std::string(16, 'd') + "img";
    rc::Script s;
    // The second path is written with a backslash, yet the map has the key with a forward slash,
    // so the compiler must convert separators before it calls the reader.
    ASSERT_EQ(
        CompileOk("1 BITMAP \"pic.bmp\"\nSplash BITMAP \"inc\\\\pic.bmp\"\nApp ICON \"app.ico\"\n",
                  &s, {{"pic.bmp", bmp}, {"inc/pic.bmp", bmp}, {"inc/app.ico", ico}}),
        "");
    ASSERT_EQ(s.raws.size(), 3u);
    // Entry 14 onward is everything after the bitmap file header; raws keep the order of the
    // script.
    EXPECT_EQ(std::string(s.raws[0].data.begin(), s.raws[0].data.end()), bmp.substr(14));
    EXPECT_EQ(s.raws[1].name.name, "SPLASH");
    EXPECT_EQ(s.raws[2].kind, rc::RawKind::Icon);
    EXPECT_EQ(s.raws[2].file, "inc/app.ico"); // found through the include path
    EXPECT_EQ(std::string(s.raws[2].data.begin(), s.raws[2].data.end()), ico);
}

TEST(RcErrors, NameTheFileAndLine) {
    struct Case {
        Files files;
        const char* want;
    };
    // Exactly the 14 header bytes and nothing after them. It is refused as a bitmap for lack of
    // content, and as an icon because it does not start with an icon header.
    const std::string bmpHeaderOnly = "BM" + std::string(12, '\0');
    const Case cases[] = {
        {{{"t.rc", "STRINGTABLE\nBEGIN\n  1 \"a\"\n  2 \"b\n"}},
         "t.rc:4: error: string is not closed"},
        {{{"t.rc", "STRINGTABLE\nBEGIN\n  1 \"a\"\n  1 \"b\"\nEND\n"}},
         "t.rc:4: error: string 1 is defined twice (first at t.rc:3)"},
        {{{"t.rc", "STRINGTABLE\nBEGIN\n  IDS_NOPE \"a\"\nEND\n"}},
         "t.rc:3: error: 'IDS_NOPE' is not defined"},
        {{{"t.rc", "STRINGTABLE\nBEGIN\n  70000 \"a\"\nEND\n"}},
         "t.rc:3: error: string id is out of range"},
        {{{"t.rc", "STRINGTABLE\nBEGIN\n  1 \"" + std::string(256, 'x') + "\"\nEND\n"}},
         "t.rc:3: error: string 1 is longer than 255 characters"},
        {{{"t.rc", "STRINGTABLE\nBEGIN\n  1 \"a\"\n"}}, "t.rc:3: error: STRINGTABLE without END"},
        {{{"t.rc", "STRINGTABLE\nBEGIN\n  1\nEND\n"}},
         "t.rc:4: error: expected a string after the string id, found 'END'"},
        {{{"t.rc", "\n1 RCDATA\nBEGIN\nEND\n"}}, "t.rc:2: error: unknown resource type 'RCDATA'"},
        {{{"t.rc", "1 MENU\nBEGIN\n  MENUITEM \"a\" 5\nEND\n"}},
         "t.rc:3: error: expected ',' after the menu item's text, found '5'"},
        {{{"t.rc", "1 MENU\nBEGIN\n  MENUITEM \"a\", 5, BOLD\nEND\n"}},
         "t.rc:3: error: unknown menu item option 'BOLD'"},
        {{{"t.rc", "1 MENU\nBEGIN\n  ITEM \"a\", 5\nEND\n"}},
         "t.rc:3: error: expected MENUITEM, POPUP or END in the menu, found 'ITEM'"},
        {{{"t.rc", "1 DIALOG 0, 0, 10, 10\nSTYLE WS_POPUP | WS_FANCY\nBEGIN\nEND\n"}},
         "t.rc:2: error: 'WS_FANCY' is not defined"},
        {{{"t.rc", "1 DIALOG 0, 0, 10, 10\nBEGIN\n  BUTTON \"a\", 1, 1, 1, 1, 1\nEND\n"}},
         "t.rc:3: error: expected a control statement or END in the dialog, found 'BUTTON'"},
        {{{"t.rc", "1 DIALOG 0, 0, 10, 10\nBEGIN\n  LTEXT \"a\", 1, 1, 1, 1\nEND\n"}},
         "t.rc:4: error: expected ',' between the control's coordinates, found 'END'"},
        {{{"t.rc", "1 DIALOG 0, 0, 40000, 10\nBEGIN\nEND\n"}},
         "t.rc:1: error: coordinate is out of range"},
        {{{"t.rc", "1 DIALOG 0, 0, 10, 10\nBEGIN\nEND\n1 DIALOG 0, 0, 10, 10\nBEGIN\nEND\n"}},
         "t.rc:4: error: dialog 1 is defined twice"},
        {{{"t.rc", "K ACCELERATORS\nBEGIN\n  \"^C\", 1, VIRTKEY\nEND\n"}},
         "t.rc:3: error: a ^ key cannot be VIRTKEY"},
        {{{"t.rc", "K ACCELERATORS\nBEGIN\n  \"c\", 1, SHIFT\nEND\n"}},
         "t.rc:3: error: SHIFT and CONTROL need VIRTKEY"},
        {{{"t.rc", "K ACCELERATORS\nBEGIN\n  \"abc\", 1\nEND\n"}},
         "t.rc:3: error: accelerator key \"abc\" is not one character or ^letter"},
        {{{"t.rc", "1 BITMAP \"missing.bmp\"\n"}},
         "t.rc:1: error: cannot open bitmap file \"missing.bmp\""},
        {{{"t.rc", "1 BITMAP \"bad.bmp\"\n"}, {"bad.bmp", bmpHeaderOnly}},
         "t.rc:1: error: \"bad.bmp\" is not a bitmap file"},
        {{{"t.rc", "1 ICON \"pic.bmp\"\n"}, {"pic.bmp", bmpHeaderOnly}},
         "t.rc:1: error: \"pic.bmp\" is not an icon file"},
        {{{"t.rc", "#include \"ids.h\"\n"}, {"inc/ids.h", "#define A 1\n#define A 2\n"}},
         "inc/ids.h:2: error: A redefined with a different value"},
        {{{"t.rc", "#include \"nothere.h\"\n"}},
         "t.rc:1: error: cannot open include file \"nothere.h\""},
        {{{"t.rc", "#define F(x) x\n"}}, "t.rc:1: error: function-like macro F is not supported"},
        {{{"t.rc", "#ifdef A\n#else\n#else\n#endif\n"}}, "t.rc:3: error: #else after #else"},
        {{{"t.rc", "\n#endif\n"}}, "t.rc:2: error: #endif without #if"},
        {{{"t.rc", "#ifndef A\nSTRINGTABLE { 1 \"a\" }\n"}},
         "t.rc:3: error: #if without #endif at the end of the file"},
        {{{"t.rc", "#if FOO +\n#endif\n"}}, "t.rc:1: error: cannot evaluate #if expression"},
        {{{"t.rc", "#error stop here\n"}}, "t.rc:1: error: #error stop here"},
        {{{"t.rc", "#warp 9\n"}}, "t.rc:1: error: unknown directive #warp"},
        {{{"t.rc", "STRINGTABLE\nBEGIN\n  1 \"a\" @\nEND\n"}},
         "t.rc:3: error: unexpected character '@'"},
        {{{"t.rc", "STRINGTABLE\nBEGIN\n  08 \"a\"\nEND\n"}}, "t.rc:3: error: bad number '08'"},
        {{{"t.rc", "STRINGTABLE\nBEGIN\n  1 \"\\x\"\nEND\n"}},
         "t.rc:3: error: \\x without hexadecimal digits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files.at("t.rc"));
        rc::Script s;
        std::string got = Compile(c.files, &s);
        // Only the start of the message has to match, so a case may leave off its end: the first
        // one stops at "string is not closed", while the full text goes on. The complete message
        // is printed on failure.
        EXPECT_EQ(got.substr(0, std::string(c.want).size()), c.want) << got;
    }
}

// The compiler's built-in constants must agree with the platform's header where both name one.
TEST(RcBuiltins, AgreeWithThePlatformUserHeader) {
    // The header's path comes in through a macro set by the build. If the file cannot be opened
    // the test is skipped and does not fail.
    std::ifstream in(TQ_WIN_USER_HEADER);
    if (!in) GTEST_SKIP() << "no win/user.h yet";
    // Accepts a define whose value is one plain number, hex or decimal, perhaps in parentheses,
    // with a suffix or a // comment. Group 1 is the name and group 2 the number without its
    // suffix. Macros with parameters and values built from other names do not match, so they are
    // not compared.
    std::regex define(
        R"(^\s*#define\s+([A-Z][A-Z0-9_]*)\s+\(?\s*(-?(?:0[xX][0-9A-Fa-f]+|\d+))[lLuU]*\s*\)?\s*(?://.*)?$)");
    std::string line;
    int compared = 0;
    while (std::getline(in, line)) {
        std::smatch m;
        // The match refers into line, so line must not change while its groups are still in use.
        if (!std::regex_match(line, m, define)) continue;
        uint32_t builtin;
        // Names the compiler does not know are passed over; the check covers only those that both
        // sides define.
        if (!rc::BuiltinConstant(m[1], &builtin)) continue;
        // Going through a 64-bit value lets 0x80000000 parse without overflow and turns -1 into
        // 0xFFFFFFFF. Base 0 takes hex or decimal from the prefix and reads a leading zero as
        // octal.
        uint32_t value = static_cast<uint32_t>(std::stoll(m[2], nullptr, 0));
        EXPECT_EQ(builtin, value) << m[1];
        ++compared;
    }
    // Without this the test would pass even if the pattern matched no line at all.
    EXPECT_GT(compared, 0);
}
