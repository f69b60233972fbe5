// The CMOS window: its texts on every sample and for the edge codes, the name Save As proposes,
// the file it writes and when it may replace one.
#include "infowindows/cmos_wnd.h"

#include "recording_dc.h"
#include "window_test.h"

#include "file_size_limit.h"
#include "infowindows/frame_globals.h"
#include "sysdata/system_record.h"
#include "tq/dialogs.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char* const kSamples[] = {"DESK486.TQD", "AT386SX.TQD", "XT8088.TQD", "OS2DEV.TQD"};

class CmosWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // DataDirectory is a global that the last save test points elsewhere, so it is set again
        // for every test. Names typed without a directory are expected to land here.
        std::snprintf(DataDirectory, sizeof DataDirectory, "%s", "C:\\TQORVANE\\DATA");
    }
    CCmosWnd* Open() {
        auto* w = new CCmosWnd("CMOS Setup Information", MainFrame());
        Idle();
        // EXPECT and not ASSERT, because an ASSERT can only stand in a function that returns void.
        EXPECT_TRUE(w->m_hWnd && ::IsWindow(w->m_hWnd));
        return w;
    }
    void Close(CCmosWnd* w) {
        w->DestroyWindow();
        Idle();
    }
    // Draws straight into a recorder instead of the screen, so texts can be checked with their
    // positions. Finish is called before anything is read back, and each painting gets a recorder
    // of its own, so that texts of an earlier one cannot satisfy a check.
    static void Paint(CCmosWnd* w, RecordingDC& rec) {
        w->PaintContents(rec.dc());
        rec.Finish();
    }
    // Runs Save As with the file dialog given name and OK, then the answers after it.
    void SaveAs(CCmosWnd* w, const std::string& name, std::vector<tq::dialogs::Answer> more = {}) {
        using namespace tq::dialogs;
        // The answers are queued before the command is sent, because the dialog is modal and
        // SendMessage does not return until it has closed. The name is captured by value, as the
        // answer runs later, from inside the dialog. Answers in more follow in order, for prompts
        // that come after OK.
        QueueAnswer(Then([name](HWND dlg) { ::SetDlgItemText(dlg, 1152, name.c_str()); }, IDOK));
        for (auto& a : more)
            QueueAnswer(a);
        ::SendMessage(w->m_hWnd, WM_COMMAND, IDC_CMOS_SAVE_AS, 0);
        Idle();
    }
};

TEST_F(CmosWindow, EverySampleShowsItsRecord) {
    for (const char* sample : kSamples) {
        SCOPED_TRACE(sample);
        ASSERT_TRUE(LoadSample(sample));
        CCmosWnd* w = Open();
        RecordingDC rec;
        Paint(w, rec);
        // The qualified name is the type; the plain one is the global record that the window draws
        // from.
        const sysrec::CmosSettingsRecord& cmos = CmosSettingsRecord;
        EXPECT_TRUE(rec.HasText(cmos.batteryBad ? "Bad" : "Good"));
        char checksum[32];
        // The checksum has at least four digits, so 2Bh would read "Good 002Bh". A bad checksum
        // shows no number at all.
        std::snprintf(checksum, sizeof checksum, "Good %04Xh", unsigned(cmos.checksum));
        EXPECT_TRUE(rec.HasText(cmos.checksumBad ? "Bad! Invalid!" : checksum));
        for (const char* caption : {"Real Time Clock", "Floppy Drives", "Hard Drives",
                                    "Video Adapter", "Memory", "CMOS Status"})
            EXPECT_TRUE(rec.HasText(caption)) << caption;
        // The expected names come from the cmoswnd functions, so this checks only that they are
        // drawn. The names themselves are checked in DriveFloppyVideoAndStatusTexts.
        EXPECT_TRUE(rec.HasText(cmoswnd::FloppyTypeName(cmos.floppyTypes[0])));
        EXPECT_TRUE(rec.HasText(cmoswnd::CmosVideoName(cmos.videoCode)));
        char base[32];
        std::snprintf(base, sizeof base, "%ld K", long(cmos.baseMemoryK));
        EXPECT_TRUE(rec.HasText(base));
        for (int d = 0; d < 2; ++d) {
            char type[32], line[256], size[64];
            std::snprintf(type, sizeof type, "Type %d:", cmos.hardDiskTypes[d]);
            EXPECT_TRUE(rec.HasText(type)) << type;
            cmoswnd::HardDriveTexts(cmos.hardDiskTypes[d], line, sizeof line, size, sizeof size);
            EXPECT_TRUE(rec.HasText(line)) << line;
            // Type 0 and invalid types have no size, and an empty string is no text to look for.
            if (size[0]) {
                EXPECT_TRUE(rec.HasText(size)) << size;
            }
        }
        Close(w);
    }
}

TEST_F(CmosWindow, TheTimeStandsClearOfAFourDigitYear) {
    ASSERT_TRUE(LoadSample("DESK486.TQD"));
    // Written after LoadSample, which fills the record and would replace it, and before the window
    // is opened and painted.
    std::snprintf(CmosSettingsRecord.clockDate, sizeof CmosSettingsRecord.clockDate, "%s",
                  "12/31/1999");
    CCmosWnd* w = Open();
    RecordingDC rec;
    Paint(w, rec);
    const RecordedText* date = rec.Text("12/31/1999");
    const RecordedText* time = rec.Text("Time:");
    ASSERT_TRUE(date && time);
    HDC measure = ::CreateCompatibleDC(nullptr);
    SIZE width{};
    ::GetTextExtentPoint(measure, date->text.c_str(), int(date->text.size()), &width);
    ::DeleteDC(measure);
    // Guards the next check: if measuring failed, a width of 0 would let it pass on the starting
    // positions alone.
    EXPECT_GT(width.cx, 0);
    EXPECT_LT(date->x + width.cx, time->x);
    const RecordedText* clock = rec.Text(CmosSettingsRecord.clockTime);
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock->x - time->x, 40); // the time keeps its place beside its label
    Close(w);
}

TEST_F(CmosWindow, DriveFloppyVideoAndStatusTexts) {
    auto& table = CmosDriveTableRecord.entries;
    // Clears the whole entry before filling it, so fields not named here are 0 whatever the table
    // held before.
    auto set = [&](int t, int cylinders, int heads, int sectors, int park) {
        std::memset(&table[t], 0, sizeof table[t]);
        table[t].cylinders = uint16_t(cylinders);
        table[t].heads = uint8_t(heads);
        table[t].sectorsPerTrack = uint8_t(sectors);
        table[t].parkZone = uint16_t(park);
    };
    set(47, 1024, 16, 63, 1024);
    set(1, 306, 4, 17, 305);
    set(2, 100, 4, 17, 100);    // below 5,000,000 bytes
    set(3, 1025, 16, 63, 1025); // too many cylinders
    set(4, 1024, 65, 63, 1024); // too many heads
    set(5, 1000, 16, 63, 1002); // landing zone beyond cylinders + 1
    struct DriveCase {
        int16_t type;
        const char* line;
        const char* size;
    };
    // Sizes are cylinders x heads x sectors x 512 bytes, in units of 1,048,576 with the fraction
    // dropped. 1024 x 16 x 63 x 512 is 528,482,304, which is 504 MB; 306 x 4 x 17 x 512 is
    // 10,653,696, which gives 10 MB. Entry 2 has only 3,481,600 bytes. Entry 47 has the 1024
    // cylinders still accepted, and entry 3 is one beyond. A negative type must be caught before
    // it is used as an index.
    const DriveCase drives[] = {
        {0, "ESDI, SCSI, or No Drive", ""},       {47, "1024 Cyl X 16 Hd X 63 Sect", "504 MB"},
        {1, "306 Cyl X 4 Hd X 17 Sect", "10 MB"}, {2, "Extended or Invalid Entry", ""},
        {3, "Extended or Invalid Entry", ""},     {4, "Extended or Invalid Entry", ""},
        {5, "Extended or Invalid Entry", ""},     {255, "Extended or Invalid Entry", ""},
        {-1, "Extended or Invalid Entry", ""},    {30000, "Extended or Invalid Entry", ""},
    };
    for (const DriveCase& c : drives) {
        char line[256], size[64];
        // Both buffers are uninitialized in each round, so the function must write an empty size
        // even when there is none to show.
        cmoswnd::HardDriveTexts(c.type, line, sizeof line, size, sizeof size);
        EXPECT_STREQ(line, c.line) << c.type;
        EXPECT_STREQ(size, c.size) << c.type;
    }
    EXPECT_STREQ(cmoswnd::FloppyTypeName(0), "None");
    EXPECT_STREQ(cmoswnd::FloppyTypeName(4), "1.44M(3 1/2\")");
    // A code in range without a name of its own shows its number, while 16, 17 and negative codes
    // are "Unknown".
    EXPECT_STREQ(cmoswnd::FloppyTypeName(5), "Type 5");
    EXPECT_STREQ(cmoswnd::FloppyTypeName(16), "Unknown");
    EXPECT_STREQ(cmoswnd::FloppyTypeName(17), "Unknown");
    EXPECT_STREQ(cmoswnd::FloppyTypeName(-2), "Unknown");
    EXPECT_STREQ(cmoswnd::CmosVideoName(0), "MDA (80 Columns)");
    EXPECT_STREQ(cmoswnd::CmosVideoName(3), "EGA/VGA or beyond");
    EXPECT_STREQ(cmoswnd::CmosVideoName(4), "Unknown");
    EXPECT_STREQ(cmoswnd::CmosVideoName(-1), "Unknown");

    // The window draws them, the size on the type's line and the geometry below it.
    CmosSettingsRecord.hardDiskTypes[0] = 47;
    CmosSettingsRecord.hardDiskTypes[1] = 0;
    CmosSettingsRecord.checksum = 0x1A2B;
    CmosSettingsRecord.checksumBad = 0;
    CmosSettingsRecord.batteryBad = 0;
    CCmosWnd* w = Open();
    RecordingDC good;
    Paint(w, good);
    EXPECT_TRUE(good.HasText("Good 1A2Bh"));
    EXPECT_TRUE(good.HasText("Good"));
    ASSERT_TRUE(good.HasText("504 MB"));
    ASSERT_TRUE(good.HasText("Type 47:"));
    EXPECT_EQ(good.Text("504 MB")->y, good.Text("Type 47:")->y);
    EXPECT_EQ(good.Text("504 MB")->x, w->HardDriveRect.left + 100);
    ASSERT_TRUE(good.HasText("1024 Cyl X 16 Hd X 63 Sect"));
    EXPECT_GT(good.Text("1024 Cyl X 16 Hd X 63 Sect")->y, good.Text("Type 47:")->y);
    EXPECT_TRUE(good.HasText("ESDI, SCSI, or No Drive"));

    // Changed while the window is open: painting has to read the record each time, not a copy made
    // when the window was created.
    CmosSettingsRecord.checksumBad = 1;
    CmosSettingsRecord.batteryBad = 1;
    RecordingDC bad;
    Paint(w, bad);
    EXPECT_TRUE(bad.HasText("Bad! Invalid!"));
    EXPECT_TRUE(bad.HasText("Bad"));
    EXPECT_FALSE(bad.HasText("Good 1A2Bh"));
    Close(w);
}

TEST_F(CmosWindow, SaveAsProposesTheDataFilesNameAndWritesAtMost128Bytes) {
    struct NameCase {
        const char* path;
        const char* proposed;
    };
    // Directory and base name are kept and the extension becomes cmo. "AB" and the empty path have
    // no extension to replace, and give an empty name rather than a guess.
    const NameCase names[] = {
        {"C:\\DATA\\TQPRO.TQD", "C:\\DATA\\TQPRO.cmo"},
        {"C:\\TQORVANE\\DATA\\DESK486.TQD", "C:\\TQORVANE\\DATA\\DESK486.cmo"},
        {"AB", ""},
        {"", ""},
    };
    for (const NameCase& c : names) {
        char name[128];
        cmoswnd::ProposedFileName(c.path, name, sizeof name);
        EXPECT_STREQ(name, c.proposed) << c.path;
    }

    // A stored count beyond the record writes the record's 128 bytes, no more.
    CmosSettingsRecord.cmosByteCount = 500;
    // Each byte holds its own index, so a row that is shifted, repeated or left out shows at once:
    // row 7 must start with 7 x 16 = 112, or 70h.
    for (int i = 0; i < 128; ++i)
        CmosSettingsRecord.cmosBytes[i] = uint8_t(i);
    CCmosWnd* w = Open();
    SaveAs(w, "DESK486.cmo");
    // Nothing pending means that the file dialog really opened and took its answer.
    EXPECT_EQ(tq::dialogs::PendingAnswers(), 0u);
    const std::string file = Machine().ReadDosFile("C:\\TQORVANE\\DATA\\DESK486.cmo");
    EXPECT_NE(file.find("size=128\r\n"), std::string::npos) << file;
    EXPECT_NE(file.find("\r\nbytes0=00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F "),
              std::string::npos);
    EXPECT_NE(file.find("\r\nbytes7=70 71 72 73 74 75 76 77 78 79 7A 7B 7C 7D 7E 7F "),
              std::string::npos);
    // 128 bytes at 16 to a row fill bytes0 to bytes7. A ninth row would mean that the count of 500
    // had been followed past the end of the array.
    EXPECT_EQ(file.find("bytes8="), std::string::npos);
    Close(w);
}

TEST_F(CmosWindow, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
    const std::string path = "C:\\TQORVANE\\DATA\\KEEP.cmo";
    // The file has to exist for the prompt to appear at all, so the test stops here if it cannot
    // be written.
    ASSERT_TRUE(Machine().WriteDosFile(path, "old contents"));
    CCmosWnd* w = Open();
    using namespace tq::dialogs;
    // No to the prompt: the dialog stays open, and is cancelled when nothing more comes.
    SaveAs(w, "KEEP.cmo", {PressButton(IDNO)});
    EXPECT_EQ(PendingAnswers(), 0u);
    EXPECT_EQ(Machine().ReadDosFile(path), "old contents");
    // Yes comes second, because it destroys the old contents that the No case has to find
    // untouched.
    SaveAs(w, "KEEP.cmo", {PressButton(IDYES)});
    EXPECT_EQ(PendingAnswers(), 0u);
    EXPECT_NE(Machine().ReadDosFile(path).find("[CMOS]"), std::string::npos);
    Close(w);
}

TEST_F(CmosWindow, AFailedWriteIsReportedAndWithoutTheDataDirectoryNoDialogOpens) {
    CCmosWnd* w = Open();
    // A disk that takes a few bytes only.
    const int reported = RunWithFileSizeLimit(16, [&]() {
        // Cleared first, so that the search below can only find a box raised by this save.
        tq::dialogs::ClearMessageBoxes();
        SaveAs(w, "FULL.cmo");
        for (const auto& box : tq::dialogs::MessageBoxes())
            if (box.text.find("could not be written") != std::string::npos) return 1;
        return 0;
    });
    EXPECT_EQ(reported, 1);
    // Reporting the failure is not enough: no cut-off file may stay behind under the chosen name.
    EXPECT_FALSE(Machine().DosFileExists("C:\\TQORVANE\\DATA\\FULL.cmo"));

    // Changed with the window already open, so the directory has to be looked up when Save As is
    // chosen.
    std::snprintf(DataDirectory, sizeof DataDirectory, "%s", "C:\\NOWHERE");
    tq::dialogs::ClearMessageBoxes();
    // The counter runs on through the test, so only the difference tells what this command added.
    const int unattended = tq::dialogs::UnattendedAnswers();
    ::SendMessage(w->m_hWnd, WM_COMMAND, IDC_CMOS_SAVE_AS, 0);
    Idle();
    ASSERT_EQ(tq::dialogs::MessageBoxes().size(), 1u);
    EXPECT_NE(tq::dialogs::MessageBoxes()[0].text.find("Could not find DATA directory!"),
              std::string::npos);
    // A file dialog would have needed an unattended answer too and made the difference 2.
    EXPECT_EQ(tq::dialogs::UnattendedAnswers(), unattended + 1); // the message box alone
    Close(w);
}

TEST_F(CmosWindow, Screen) {
    CCmosWnd* w = Open();
    Screenshot("cmos");
    Close(w);
}

} // namespace
