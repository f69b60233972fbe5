// The report viewers and report printing: what a viewer shows of files around its limit, Find,
// Print All, Save As of a cut text, and the print loop against a recording printer.
#include "infowindows/report_print.h"
#include "infowindows/rptwnd.h"
#include "infowindows/slrptwnd.h"
#include "tq/dialogs.h"
#include "infowindows/ext_file_dialog.h"

#include "resource.h"
#include "window_test.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using ReportViewers = WindowTest;

// Ends in a backslash, so a file name can be appended directly.
const char kReports[] = "C:\\TQORVANE\\Reports\\";

// n bytes of text in lines of 60 characters and CR LF.
std::string TextOfSize(size_t n) {
    // Lengths with remainder 60 modulo 62 get the line break, others one more character. For 30999
    // = 499 * 62 + 61 the loop ends at 31000 and the resize takes the LF off again; the CR left at
    // the end becomes a "y", so the text does not stop halfway through a line break. 31000 is
    // exactly 500 full lines.
    std::string s;
    while (s.size() < n)
        s += (s.size() % 62 == 60) ? "\r\n" : "x";
    s.resize(n);
    if (!s.empty() && s.back() == '\r') s.back() = 'y';
    return s;
}

// Numbers the lines from 1 and puts breaks between them but none after the last, so the line count
// is exact. Zero lines give an empty text.
std::string Lines(int n, size_t width = 0) {
    std::string s;
    for (int i = 0; i < n; ++i) {
        if (i) s += "\r\n";
        std::string line = "line " + std::to_string(i + 1);
        // The check comes before the subtraction because size_t is unsigned: a line longer than
        // the width would wrap round to a huge count.
        if (width > line.size()) line.append(width - line.size(), '#');
        s += line;
    }
    return s;
}

// The window must be created before the report is opened. The tests do not delete the viewer; they
// close it with WM_CLOSE.
CReportViewerWnd* NewViewer(const char* file) {
    auto* v = new CReportViewerWnd("*.rpt", "rpt");
    EXPECT_TRUE(v->CreateViewer("Report", CRect(30, 120, 610, 450)));
    v->OpenReport(file);
    return v;
}

std::string EditText(HWND edit) {
    int n = ::GetWindowTextLength(edit);
    // One byte more than the text makes room for the terminator that GetWindowText writes; the
    // resize below takes it off again. The size is asked for first because a report can fill 31000
    // characters.
    std::string s(static_cast<size_t>(n) + 1, '\0');
    ::GetWindowText(edit, s.data(), n + 1);
    s.resize(static_cast<size_t>(n));
    return s;
}

std::string ButtonText(CWnd* w) {
    char buf[32] = "";
    w->GetWindowText(buf, sizeof buf);
    return buf;
}

// The submenu is addressed by position, the second on the bar, but the item by its command, so
// items may move within that menu.
std::string FindMenuText(CWnd* v) {
    char buf[32] = "";
    v->GetMenu()->GetSubMenu(1)->GetMenuString(ID_EDIT_FIND, buf, sizeof buf, MF_BYCOMMAND);
    return buf;
}

bool PrintAllGrey(CWnd* v) {
    return (v->GetMenu()->GetMenuState(ID_FILE_PRINT_ALL, MF_BYCOMMAND) & MF_GRAYED) != 0;
}

// The warning and the cut begin one byte apart. A file of 31000 bytes already raises the warning
// although all of it is shown; at 31001 the last byte is dropped and the text counts as cut.
TEST_F(ReportViewers, OpenReportShowsUpTo31000BytesWithTheWarningFrom31000) {
    const struct {
        size_t size;
        bool warned;
        size_t shown;
        bool cut;
    } cases[] = {{30999, false, 30999, false},
                 {31000, true, 31000, false},
                 {31001, true, 31000, true},
                 {0, false, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        std::string bytes = TextOfSize(c.size);
        Machine().WriteDosFile(std::string(kReports) + "big.rpt", bytes);
        // Cleared for every size, so that the boxes counted below belong to this opening alone.
        tq::dialogs::ClearMessageBoxes();
        CReportViewerWnd* v = NewViewer("big.rpt");
        EXPECT_EQ(EditText(v->ReportEdit()), bytes.substr(0, c.shown));
        EXPECT_EQ(v->ShownTextIsCut(), c.cut);
        EXPECT_STREQ(CurrentReportName, "big.rpt");
        const auto& boxes = tq::dialogs::MessageBoxes();
        ASSERT_EQ(boxes.size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_EQ(boxes[0].text,
                      "Report file is too large.\nOnly a portion will be displayed.");
            EXPECT_EQ(boxes[0].caption, "Warning");
        }
        // The handle is kept now, because it is compared after the viewer has closed.
        HWND hwnd = v->m_hWnd;
        v->SendMessage(WM_CLOSE);
        Idle();
        // The closing is told to the main frame by its handle.
        ASSERT_FALSE(TestFrame()->ClosedWindows.empty());
        EXPECT_EQ(TestFrame()->ClosedWindows.back(), hwnd);
    }
    // A missing file: an empty text and no message.
    tq::dialogs::ClearMessageBoxes();
    CReportViewerWnd* v = NewViewer("none.rpt");
    EXPECT_EQ(EditText(v->ReportEdit()), "");
    EXPECT_TRUE(tq::dialogs::MessageBoxes().empty());
    v->SendMessage(WM_CLOSE);
}

// The search text is given as "Fail" and the file has "FAIL", so a hit proves that case is
// ignored. The find button and the menu item must change their wording together.
TEST_F(ReportViewers, FindIgnoresCaseWrapsToTheSamePlaceAndStartsAgainAfterTyping) {
    const std::string text = "Memory test\r\nResult: FAIL at 0x1000\r\nDone";
    Machine().WriteDosFile(std::string(kReports) + "tqmem.rpt", text);
    CReportViewerWnd* v = NewViewer("tqmem.rpt");
    v->SearchEdit()->SetWindowText("Fail");
    // "Memory test" and its line break take 13 characters and "Result: " takes 8, so the match
    // starts at 21 and the selection ends at 25.
    const DWORD failAt = static_cast<DWORD>(text.find("FAIL"));
    tq::dialogs::ClearMessageBoxes();
    for (int round = 0; round < 2; ++round) { // the second Find wraps to the same place
        SCOPED_TRACE(round);
        v->SendMessage(WM_COMMAND, ID_EDIT_FIND);
        // EM_GETSEL returns the start in the low word and the end in the high word, which is
        // enough for a text this short.
        DWORD sel = static_cast<DWORD>(::SendMessage(v->ReportEdit(), EM_GETSEL, 0, 0));
        EXPECT_EQ(LOWORD(sel), failAt);
        EXPECT_EQ(HIWORD(sel), failAt + 4);
        EXPECT_EQ(ButtonText(v->FindButton()), "Find Next");
        EXPECT_EQ(FindMenuText(v), "Find Next");
    }
    EXPECT_TRUE(tq::dialogs::MessageBoxes().empty());

    // Typing resets the button and the search; a text that is not there is said at once.
    v->SearchEdit()->SetWindowText("Pass");
    EXPECT_EQ(ButtonText(v->FindButton()), "Find");
    EXPECT_EQ(FindMenuText(v), "Find");
    v->SendMessage(WM_COMMAND, ID_EDIT_FIND);
    ASSERT_EQ(tq::dialogs::MessageBoxes().size(), 1u);
    // The message quotes the search text in lower case, not as it was typed.
    EXPECT_EQ(tq::dialogs::MessageBoxes()[0].text, "'pass' not found.");
    EXPECT_EQ(tq::dialogs::MessageBoxes()[0].caption, "Warning");
    v->SendMessage(WM_CLOSE);
}

// The plain viewer, with no list, has the command grey. The list viewer is tried with no entry,
// one and two, and only two enable it.
TEST_F(ReportViewers, PrintAllIsOfferedOnlyForTwoListedFilesOrMore) {
    Machine().WriteDosFile(std::string(kReports) + "tqsys.rpt", "System board: Pass\r\n");
    Machine().WriteDosFile(std::string(kReports) + "tqmem.rpt", "Memory: Fail\r\n");
    CReportViewerWnd* plain = NewViewer("tqsys.rpt");
    EXPECT_TRUE(PrintAllGrey(plain));
    plain->SendMessage(WM_CLOSE);

    const struct {
        int entries;
        bool grey;
    } cases[] = {{0, true}, {1, true}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        auto* v = new CReportListViewerWnd("*.rpt", "rpt");
        ASSERT_TRUE(v->CreateViewer("Test Results", CRect(30, 120, 610, 450)));
        v->OpenReportList("tqsys.rpt");
        const char* files[] = {"tqsys.rpt", "tqmem.rpt"};
        const char* labels[] = {"System Board", "Memory"};
        for (int i = 0; i < c.entries; ++i)
            v->AddReportEntry(labels[i], 28, files[i]);
        if (c.entries) {
            // Selecting from the program sends no notification to the parent, so the handler is
            // called by hand. The guard above keeps an empty list from asking for entry -1.
            v->ReportList()->SetCurSel(c.entries - 1);
            v->OnReportSelChange();
            EXPECT_STREQ(CurrentReportName, files[c.entries - 1]);
        }
        // Called after the entries are in, since the expected state follows from their number.
        v->UpdatePrintAll();
        EXPECT_EQ(PrintAllGrey(v), c.grey);
        if (c.entries == 2) {
            v->SearchEdit()->SetWindowText("Fail");
            Screenshot("report_list_viewer");
        }
        v->SendMessage(WM_CLOSE);
    }
}

// The three answers lead to three results: Yes writes all 31001 bytes from the file, No writes the
// 31000 shown, and Cancel writes nothing.
TEST_F(ReportViewers, SaveAsOfACutTextOffersTheWholeFile) {
    const std::string bytes = TextOfSize(31001);
    Machine().WriteDosFile(std::string(kReports) + "big.rpt", bytes);
    CReportViewerWnd* v = NewViewer("big.rpt");
    auto choose = [](const char* name) {
        return [name](HWND dlg, tq::ModalKind) {
            ::SetDlgItemText(dlg, edt1, name);
            ::PostMessage(dlg, WM_COMMAND, IDOK, 0);
        };
    };
    const struct {
        int answer;
        const char* name;
        size_t written; // 0: nothing written
    } cases[] = {{IDYES, "whole.rpt", 31001}, {IDNO, "part.rpt", 31000}, {IDCANCEL, "none.rpt", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tq::dialogs::ClearMessageBoxes();
        tq::dialogs::QueueAnswer(tq::dialogs::PressButton(c.answer));
        // The question about the whole file comes before the file dialog, so its answer is queued
        // first. After Cancel no file dialog is expected, and so no name is queued.
        if (c.answer != IDCANCEL) tq::dialogs::QueueAnswer(choose(c.name));
        v->OnFileSaveAs();
        ASSERT_FALSE(tq::dialogs::MessageBoxes().empty());
        EXPECT_EQ(tq::dialogs::MessageBoxes()[0].text,
                  "Only part of the report file is shown.\nSave the whole file?");
        std::string path = std::string(kReports) + c.name;
        EXPECT_EQ(Machine().DosFileExists(path), c.written != 0);
        if (c.written) {
            // The written file is compared byte for byte with the start of the original, not just
            // by size.
            EXPECT_EQ(Machine().ReadDosFile(path), bytes.substr(0, c.written));
        }
    }
    // The whole file onto itself is refused, and the file stays as it was.
    tq::dialogs::ClearMessageBoxes();
    // Three answers for three windows in turn: save the whole file, name the file itself, agree to
    // overwrite it.
    tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDYES));
    tq::dialogs::QueueAnswer(choose("big.rpt"));
    tq::dialogs::QueueAnswer(tq::dialogs::PressButton(IDYES)); // the overwrite prompt
    v->OnFileSaveAs();
    ASSERT_FALSE(tq::dialogs::MessageBoxes().empty());
    // The refusal is the last box, after the earlier question.
    EXPECT_EQ(tq::dialogs::MessageBoxes().back().text, "A file cannot be copied onto itself.");
    // Agreeing to the overwrite must not have emptied or shortened the source.
    EXPECT_EQ(Machine().ReadDosFile(std::string(kReports) + "big.rpt"), bytes);
    v->SendMessage(WM_CLOSE);
}

// ---- The print loop against a recording printer ----

struct Recorder {
    // Calls are kept in the order they came, so a test can check the sequence as well as the
    // counts.
    std::vector<std::string> events;   // "start", "line Y N", "footer TEXT", "frame", "font", "end"
    std::vector<std::string> progress; // the progress window at each page's end
    // failFrame is the number of the frame that fails, counted from 1. Zero lets every frame
    // succeed, because framesSeen is raised before it is compared.
    int failStartDoc = 0, failFrame = 0, framesSeen = 0, aborts = 0, creates = 0;
    // The first object selected into the printer's context is taken to be the font.
    HGDIOBJ font = nullptr;
};
// The printer callbacks capture nothing, so they reach the running test's recorder through this
// pointer. It is set during a RecordedPrinting test and null outside it.
Recorder* recorder = nullptr;
const HDC kPrinterDc = reinterpret_cast<HDC>(0x7ff0);

// A missing window and a window of another class both end in a null pointer and give "none".
// Otherwise the result reads like "tqsys.rpt 1/2": document, page and total.
std::string ProgressText() {
    HWND w = ::FindWindow(nullptr, "Printing");
    auto* status = dynamic_cast<CPrintStatusWnd*>(CWnd::FromHandlePermanent(w));
    if (!status) return "none";
    return std::string(status->DocumentName) + " " + std::to_string(status->Page) + "/" +
           std::to_string(status->TotalPages);
}

// Stands in for the printer calls, in the order of the structure's members. The page is 3300 units
// high, which at 66 lines gives the 50 units a line that the tests calculate with.
const PrinterCalls kRecording{
    [](LPCSTR, LPCSTR, LPCSTR, const void*) {
        ++recorder->creates;
        return kPrinterDc;
    },
    [](HDC) -> BOOL { return TRUE; },
    [](HDC, int index) { return index == VERTRES ? 3300 : 2550; },
    [](HDC, const DOCINFO*) {
        recorder->events.push_back("start");
        // A negative result is how StartDoc reports failure.
        return recorder->failStartDoc ? -1 : 1;
    },
    [](HDC, int escape, int, LPCSTR, void*) {
        // Other escapes get 0 and leave no event.
        if (escape != NEWFRAME) return 0;
        recorder->events.push_back("frame");
        // Read inside the call, while the progress window still shows the page being finished.
        recorder->progress.push_back(ProgressText());
        // With failFrame 1 the first frame raises the count to 1 and returns the error; with 0 the
        // comparison cannot hold.
        return ++recorder->framesSeen == recorder->failFrame ? -1 : 1;
    },
    [](HDC) {
        recorder->events.push_back("end");
        return 1;
    },
    [](HDC) {
        ++recorder->aborts;
        recorder->events.push_back("abort");
        return 1;
    },
    [](HDC, HGDIOBJ object) -> HGDIOBJ {
        // Selecting the same object again adds another "font" event, which shows whether the font
        // is set anew after a page change. Other objects are not logged.
        if (!recorder->font) recorder->font = object;
        if (object == recorder->font) recorder->events.push_back("font");
        return nullptr;
    },
    [](HDC, int, int y, LPCSTR, int count) -> BOOL {
        recorder->events.push_back("line " + std::to_string(y) + " " + std::to_string(count));
        return TRUE;
    },
    [](HDC, LPCSTR text, int, RECT* r, UINT format) {
        EXPECT_EQ(format, (UINT)DT_CENTER);
        // The footer takes the last of the 66 lines, from 3250 to 3300.
        EXPECT_EQ(r->top, 65 * 50);
        EXPECT_EQ(r->bottom, 66 * 50);
        recorder->events.push_back(std::string("footer ") + text);
        // DrawText returns the height of the text, here one line.
        return 50;
    },
};

class RecordedPrinting : public ReportViewers {
protected:
    void SetUp() override {
        ReportViewers::SetUp();
        // The recorder is in place before the callbacks that use it are installed; TearDown undoes
        // this in the opposite order, putting the real calls back before the pointer is cleared.
        recorder = &rec;
        Printer = kRecording;
    }
    void TearDown() override {
        Printer = RealPrinterCalls();
        recorder = nullptr;
        ReportViewers::TearDown();
    }
    Recorder rec;
};

// The lines of each page, read back from the events: pages[i] = the tops of page i's lines.
struct Pages {
    // The outer vector has one entry a page, the inner ones the y of each line in units of the
    // page.
    std::vector<std::vector<int>> tops;
    std::vector<std::string> footers;
    int fontsAfterFrames = 0;
};
// Rebuilds the pages from the flat event list. For line, frame, font, line, frame it finds two
// pages and one font after a frame.
Pages ReadPages(const std::vector<std::string>& events) {
    Pages p;
    // Page 1 exists from the start, so back() is valid for the first line.
    p.tops.emplace_back();
    bool afterFrame = false;
    for (const std::string& e : events) {
        if (e.rfind("line ", 0) == 0) {
            // A new page opens at the first line after a frame and not at the frame itself; the
            // frame that ends the last page therefore adds no empty one.
            if (afterFrame) p.tops.emplace_back();
            afterFrame = false;
            p.tops.back().push_back(std::stoi(e.substr(5)));
        } else if (e.rfind("footer ", 0) == 0) {
            p.footers.push_back(e.substr(7));
        } else if (e == "frame") {
            afterFrame = true;
        } else if (e == "font" && afterFrame) {
            // Counts a font only between a frame and the next line, which leaves out the selection
            // made before the document starts.
            ++p.fontsAfterFrames;
        }
    }
    return p;
}

// The cases sit around the page limit: 61 lines fill one page, 121 leave the second a line short,
// and 122 fill two without starting a third.
TEST_F(RecordedPrinting, PagesHold61LinesAndNoEmptyPageTrails) {
    const struct {
        int lines; // 0: an empty text, which the edit counts as one empty line
        std::vector<size_t> perPage;
        std::vector<std::string> progress;
    } cases[] = {
        {0, {1}, {"tqsys.rpt 1/1"}},
        {60, {60}, {"tqsys.rpt 1/1"}},
        {61, {61}, {"tqsys.rpt 1/1"}},
        {121, {61, 60}, {"tqsys.rpt 1/2", "tqsys.rpt 2/2"}},
        {122, {61, 61}, {"tqsys.rpt 1/2", "tqsys.rpt 2/2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        Machine().WriteDosFile(std::string(kReports) + "tqsys.rpt", Lines(c.lines));
        CReportViewerWnd* v = NewViewer("tqsys.rpt");
        // Assigning a new Recorder clears events, counters and the remembered font, while the
        // global pointer goes on pointing to the same member.
        rec = Recorder{};
        ::SetActiveWindow(v->m_hWnd);
        v->OnFilePrint();
        EXPECT_EQ(::GetActiveWindow(), v->m_hWnd); // the progress window gives it back
        Pages p = ReadPages(rec.events);
        ASSERT_EQ(p.tops.size(), c.perPage.size());
        std::vector<std::string> footers;
        for (size_t i = 0; i < c.perPage.size(); ++i) {
            EXPECT_EQ(p.tops[i].size(), c.perPage[i]) << "page " << i + 1;
            // 3300 / 66 = 50 a line: page 1 starts one line down, later pages three.
            EXPECT_EQ(p.tops[i].front(), i == 0 ? 50 : 150);
            // Lines follow 50 apart without a gap. A full first page runs from 50 to 3050 and a
            // full later one from 150 to 3150, both above the footer at 3250.
            EXPECT_EQ(p.tops[i].back(), p.tops[i].front() + 50 * int(c.perPage[i] - 1));
            footers.push_back("- " + std::to_string(i + 1) + " -");
        }
        EXPECT_EQ(p.footers, footers);
        EXPECT_EQ(rec.progress, c.progress);
        EXPECT_EQ(p.fontsAfterFrames, int(c.perPage.size()) - 1); // the font again on each page
        // Fatal, because the next lines index the first two events.
        ASSERT_GE(rec.events.size(), 2u);
        EXPECT_EQ(rec.events[0], "font"); // selected before the document starts
        EXPECT_EQ(rec.events[1], "start");
        EXPECT_EQ(rec.events.back(), "end");
        // The progress window must be gone once printing has ended.
        EXPECT_EQ(::FindWindow(nullptr, "Printing"), nullptr);
        v->SendMessage(WM_CLOSE);
    }
}

// The rows fail at successively later points. A device entry without a port creates no context, a
// failed StartDoc has nothing to abort, and a failed frame is followed by one abort. With 70 lines
// the first frame ends page 1 of 2; with 10 it is the last frame before the end of the document,
// which has a message of its own.
TEST_F(RecordedPrinting, FailuresAreReportedOnceAndTheJobAbandoned) {
    const struct {
        const char* device;
        int failStartDoc, failFrame;
        int lines;
        std::vector<std::string> boxes;
        int creates, frames, aborts;
        bool ended;
    } cases[] = {
        {"PDF Printer,PDF",
         0,
         0,
         70,
         {"No printer is installed.\nName one in the device entry of "
          "the [windows] section of WIN.INI."},
         0,
         0,
         0,
         false},
        {"PDF Printer,PDF,FILE:", 1, 0, 70, {"Error returned on StartDoc"}, 1, 0, 0, false},
        {"PDF Printer,PDF,FILE:", 0, 1, 70, {"Error returned on NEWFRAME"}, 1, 1, 1, false},
        {"PDF Printer,PDF,FILE:",
         0,
         1,
         10,
         {"Error returned on NEWFRAME before ENDDOC"},
         1,
         1,
         1,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boxes[0]);
        ::WriteProfileString("windows", "device", c.device);
        Machine().WriteDosFile(std::string(kReports) + "tqsys.rpt", Lines(c.lines));
        CReportViewerWnd* v = NewViewer("tqsys.rpt");
        // Reset first, then set the failures: the other way round the reset would wipe them out.
        rec = Recorder{};
        rec.failStartDoc = c.failStartDoc;
        rec.failFrame = c.failFrame;
        tq::dialogs::ClearMessageBoxes();
        v->OnFilePrint();
        std::vector<std::string> boxes;
        for (const auto& b : tq::dialogs::MessageBoxes())
            boxes.push_back(b.text);
        // Comparing the whole list also catches a second message for the same failure.
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(rec.creates, c.creates);
        EXPECT_EQ(rec.framesSeen, c.frames);
        EXPECT_EQ(rec.aborts, c.aborts);
        // The first row records no event at all, so the list is tested for being empty before its
        // last element is read.
        EXPECT_EQ(!rec.events.empty() && rec.events.back() == "end", c.ended);
        v->SendMessage(WM_CLOSE);
    }
}

// The lines are 200 characters wide and 127 are printed. The rest is dropped and not carried on to
// another line, since there are just two events, at 50 and 100.
TEST_F(RecordedPrinting, ALongLineIsCutAtTheBuffersRoom) {
    Machine().WriteDosFile(std::string(kReports) + "wide.rpt", Lines(2, 200));
    CReportViewerWnd* v = NewViewer("wide.rpt");
    v->OnFilePrint();
    std::vector<std::string> lines;
    for (const auto& e : rec.events)
        if (e.rfind("line ", 0) == 0) lines.push_back(e);
    EXPECT_EQ(lines, (std::vector<std::string>{"line 50 127", "line 100 127"}));
    v->SendMessage(WM_CLOSE);
}

// In "Office Laser,LP, office extra" the device keeps its inner blank, the blank before the port
// is skipped, and the port ends at the next one, giving "office". An entry with an empty port is
// refused.
TEST(PrinterDevice, DeviceNameKeepsBlanksDriverAndPortEndAtACommaOrBlank) {
    const struct {
        const char* entry;
        bool ok;
        const char* device;
        const char* driver;
        const char* port;
    } cases[] = {
        {"PDF Printer,PDF,FILE:", true, "PDF Printer", "PDF", "FILE:"},
        {"Office Laser,LP, office extra", true, "Office Laser", "LP", "office"},
        {"Office Laser,LP,", false, "", "", ""},
        {",,,", false, "", "", ""},
        {"", false, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        PrinterName n;
        EXPECT_EQ(ParsePrinterDevice(c.entry, n), c.ok);
        // For a refused entry the three names are not looked at.
        if (c.ok) {
            EXPECT_STREQ(n.device, c.device);
            EXPECT_STREQ(n.driver, c.driver);
            EXPECT_STREQ(n.port, c.port);
        }
    }
}

// ---- One real job ----

std::string RunText(const std::string& command) {
    // Returns what the command writes to its standard output, or an empty string when it cannot be
    // started.
    std::string out;
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    // The buffer is not terminated by fread, so exactly n bytes are appended.
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    ::pclose(p);
    return out;
}

// This fixture leaves the printer calls alone, so the job runs through to PDF files in the spool
// directory. The 70 lines make pages of 61 and 9; the second file has one page.
TEST_F(ReportViewers, PrintAllWritesOneTwoPagePdfPerListedFile) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftotext";
    Machine().WriteDosFile(std::string(kReports) + "tqsys.rpt", Lines(70));
    Machine().WriteDosFile(std::string(kReports) + "tqmem.rpt", Lines(3));
    auto* v = new CReportListViewerWnd("*.rpt", "rpt");
    ASSERT_TRUE(v->CreateViewer("Test Results", CRect(30, 120, 610, 450)));
    v->OpenReportList("tqsys.rpt");
    v->AddReportEntry("System Board", 28, "tqsys.rpt");
    v->AddReportEntry("Memory", 28, "tqmem.rpt");
    v->AddReportEntry("Floppy Disk", 28, "tqfd.rpt"); // not there: skipped
    v->UpdatePrintAll();
    tq::dialogs::ClearMessageBoxes();
    v->SendMessage(WM_COMMAND, ID_FILE_PRINT_ALL);
    // The missing third file is passed over without a message.
    EXPECT_TRUE(tq::dialogs::MessageBoxes().empty());
    std::vector<std::string> pdfs;
    for (const auto& e : std::filesystem::directory_iterator(Machine().Home() + "/spool"))
        pdfs.push_back(e.path().string());
    // A directory iterator gives no particular order, so the paths are sorted first.
    std::sort(pdfs.begin(), pdfs.end());
    ASSERT_EQ(pdfs.size(), 2u);
    // Takes the PDF of the longer report, whichever place the sorting gave it.
    std::string first = pdfs[0].find("tqmem") != std::string::npos ? pdfs[1] : pdfs[0];
    // The closing "-" sends the text to standard output, where RunText reads it.
    std::string text = RunText("pdftotext -layout '" + first + "' -");
    std::string squeezed; // the footers without the blanks the text layout may drop
    for (char ch : text)
        if (ch != ' ') squeezed += ch;
    // Two pages (one form feed between them and one at the end), each with its footer.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 2);
    EXPECT_NE(text.find("line 1\n"), std::string::npos);
    EXPECT_NE(text.find("line 61"), std::string::npos);
    EXPECT_NE(text.find("line 70"), std::string::npos);
    EXPECT_NE(squeezed.find("-1-"), std::string::npos);
    EXPECT_NE(squeezed.find("-2-"), std::string::npos);
    EXPECT_EQ(squeezed.find("-3-"), std::string::npos);
    EXPECT_LT(squeezed.find("-1-"), squeezed.find('\f'));
    EXPECT_LT(text.find("line 61"), text.find('\f'));
    // Both pages in the one font: "Courier New" one line high (1/66 of 11 inches = 12 points).
    std::string boxes = RunText("pdftotext -bbox '" + first + "' -");
    // Looks for the word between its tags, so "1" does not match inside "61", then goes back to
    // the opening tag for its box. A word that is not found gives 0, which fails the lower bound
    // below.
    auto wordHeight = [&](const std::string& word) {
        size_t at = boxes.find(">" + word + "</word>");
        size_t start = boxes.rfind("<word", at);
        if (at == std::string::npos || start == std::string::npos) return 0.0;
        std::string tag = boxes.substr(start, at - start);
        auto attr = [&](const char* name) {
            size_t p = tag.find(std::string(name) + "=\"");
            // Steps over the name, the equals sign and the opening quote; atof stops at the
            // closing one.
            return p == std::string::npos ? 0.0
                                          : std::atof(tag.c_str() + p + std::strlen(name) + 2);
        };
        return attr("yMax") - attr("yMin");
    };
    // "1" is from the first line of page 1 and "62" from the first line of page 2, so equal
    // heights show that the font was set again after the page change.
    const double first1 = wordHeight("1"), second62 = wordHeight("62");
    EXPECT_GT(first1, 9.0);
    EXPECT_LT(first1, 14.0);
    EXPECT_DOUBLE_EQ(first1, second62);
    EXPECT_GT(text.find("line 62"), text.find('\f'));
    v->SendMessage(WM_CLOSE);
}

} // namespace
