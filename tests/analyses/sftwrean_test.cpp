// The Software Shopper checks and report: packages against the sample systems and systems built
// in code, the report file, and the requirement file's record through DBObject.
#include "analyses/sample_software.h"
#include "analyses/sftwrean.h"
#include "analyses/software_record.h"

#include "render/voutput.h"
#include "sysdata/dbobject.h"
#include "sysdata/load_data.h"
#include "sysdata/system_record.h"

#include "temp_machine.h"
#include "tq/resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Lays the texts out in a character grid as the report file does (right-aligned texts end at
// their column), so expectations read like the page.
class GridOutput : public CTextOutput {
public:
    // Places one text on the row numbered row_, which the base class keeps. A left-aligned text
    // starts at its column; a right-aligned one ends on it, so "640" at column 29 fills columns 27
    // to 29.
    int16_t PutText(int16_t column, const char* text, int16_t align) override {
        // A negative row_ means that no row has been begun, so the text is dropped; as an index it
        // would turn into a huge unsigned number.
        if (row_ < 0) return 0;
        // Rows come into being when a text reaches them, and a jump over several rows fills the
        // gap with empty strings.
        if (size_t(row_) >= rows_.size()) rows_.resize(row_ + 1);
        std::string& line = rows_[row_];
        int length = int(std::strlen(text));
        // A text that does not fit follows what is there, as in the report file.
        int start = align == OUT_ALIGN_RIGHT ? column - length + 1 : column;
        // The size is cast to int because start can be negative for a long right-aligned text near
        // the left edge; an unsigned comparison would take that for a large column. "Need
        // Additional Disk:" with its indent fills columns 0 to 26, so "544 K" just fits in the 32
        // columns, while "9760 K" would begin at 26, is moved to 27 and makes the row 33 long. A
        // left-aligned text is moved two columns further, so that a gap remains.
        if (start < int(line.size()))
            start = align == OUT_ALIGN_RIGHT ? int(line.size()) : int(line.size()) + 2;
        // Start is never inside the existing text here, so the line is padded with blanks first
        // and replace then overwrites nothing but those blanks.
        if (line.size() < size_t(start + length)) line.resize(start + length, ' ');
        line.replace(start, length, text);
        // The result is the length of the text itself, without the padding or the shift put in
        // front of it.
        return int16_t(length);
    }
    // The calls from here to PutCharRun leave no trace in the grid, so the expected texts contain
    // just what goes through PutText.
    void PutGroupCaption(int16_t, int16_t, const char*) override {}
    void PutBracket(int16_t, int16_t) override {}
    void PutReportHeader(UINT) override {}
    void PutHeading(UINT) override {}
    void PutCharRun(char, int16_t) override {}
    COLORREF SetColor(COLORREF color) override { return color; }
    // Answers 0 even though the layout follows the report file, so a caller that asks is told it
    // is not writing to a file.
    int16_t IsFile() override { return 0; }

    // Every row up to the current one, each ended by a line feed.
    std::string Text() const {
        // The row row_ itself is left out, so a text counts only after the output has moved to a
        // later row. The bound check on rows_ is needed because trailing rows that got no text
        // have no entry; they come out as blank lines.
        std::string text;
        for (int r = 0; r < row_; ++r)
            text += (size_t(r) < rows_.size() ? rows_[r] : "") + "\n";
        return text;
    }

private:
    // Reaches to the highest row that received a text, so it can be shorter than row_.
    std::vector<std::string> rows_;
};

using namespace software_flag;

// Builds a package whose needs are just the given flags and sizes. A flag given twice is simply
// set to 1 again, and a size left at 0 is reported as "Not Specified" by the checks.
SoftwareRecord Package(std::initializer_list<Index> flags, int32_t memoryK = 0, int32_t diskK = 0) {
    SoftwareRecord r;
    // Clears every byte, not just the named fields, because the file test later compares whole
    // records with memcmp and the checks would read stray bytes as requirements.
    std::memset(&r, 0, sizeof r);
    SetBoundedText(r.title, "Test Package");
    for (Index f : flags)
        *SoftwareFlag(r, f) = 1;
    r.memoryK = memoryK;
    r.diskK = diskK;
    return r;
}

// Makes one drive entry with all other fields zero. In the cases below kind 5 is a fixed drive and
// kind 2 a floppy, freeMB is in megabytes with a fraction allowed, and a compression of 1 marks
// the drive as compressed.
sysrec::LogicalDriveEntry Drive(int kind, double freeMB, int compression = 0) {
    sysrec::LogicalDriveEntry e{};
    e.driveKind = int16_t(kind);
    e.freeSize = freeMB;
    e.compressionKind = int16_t(compression);
    return e;
}

// Replaces the system's drive list with a copy of the given entries. The list owns its block,
// which has to come from the malloc family: it is released here with free on the next call, and
// through FreeListBlocks at the end of a test.
void SetDrives(const std::vector<sysrec::LogicalDriveEntry>& drives) {
    auto& list = CurrentLists.logicalDrives;
    std::free(list.data);
    // The size is in bytes while count below is in entries, and both must describe the same block.
    // The drives[0] inside sizeof is not evaluated, so an empty vector is allowed.
    list.size = uint32_t(drives.size() * sizeof drives[0]);
    // One byte more than needed, so that an empty list does not ask calloc for zero bytes, where
    // the result may be null or not.
    list.data = static_cast<uint8_t*>(std::calloc(list.size + 1, 1));
    if (!drives.empty()) std::memcpy(list.data, drives.data(), list.size);
    list.count = int(drives.size());
}

// The block of a label: its row and the detail rows under it, up to the next label's row.
std::string Block(const std::string& text, const std::string& label) {
    // Walks the rows once, starts collecting at the first row whose label begins with the given
    // text and stops at the next label. If no row matches, the result is empty, which is what the
    // case without drives expects.
    std::string block;
    bool in = false;
    size_t at = 0;
    while (at < text.size()) {
        // The text must end with a line feed, as GridOutput::Text makes sure. Without one, end
        // would be npos, and end + 1 would wrap to 0 and start the walk over.
        size_t end = text.find('\n', at);
        std::string row = text.substr(at, end - at);
        at = end + 1;
        // Columns 0 to 3 hold the mark and column 4 the first letter of a label. "*   Memory"
        // differs from four blanks at once, "    Memory" has its M in column 4, and "      Have:"
        // is blank in both places, so it counts as a detail row.
        bool labelRow = row.size() > 4 && row.compare(0, 4, "    ") != 0
                            ? true
                            : row.size() > 4 && row[4] != ' ';
        // Tested before the start condition, otherwise the label's own row would end the block it
        // has just opened.
        if (in && labelRow) break;
        // Compares a prefix, so "Disk" picks "Disk Space on Drive 0" and leaves out the block of
        // drive 1. The size test comes first because compare throws when position 4 lies beyond
        // the end of the row.
        if (!in && row.size() > 4 && row.compare(4, label.size(), label) == 0) in = true;
        if (in) block += row + "\n";
    }
    return block;
}

// The checks take the system from global records and lists, so each test sets these with Load or
// Blank before Run. The machine member outlives TearDown, so the lists are released while it still
// exists.
class ShopperChecksTest : public ::testing::Test {
protected:
    void SetUp() override { tq::UseProgramResources(); }
    // SetDrives leaves its block in CurrentLists, so it is released here along with the lists of a
    // loaded sample; no later test then inherits drives or records.
    void TearDown() override {
        FreeListBlocks(CurrentLists);
        ResetSystemData();
    }

    // The assertion ends Load, not the calling test, which goes on to its own checks after the
    // failure has been recorded.
    static void Load(const char* sample) {
        ASSERT_EQ(LoadSystemData((std::string("C:\\TQORVANE\\DATA\\") + sample).c_str()), 1);
    }
    // A system with nothing but its defaults.
    static void Blank() {
        // Needed between the cases of one test as well: the case with no drives at all follows one
        // that sets a compressed drive and would otherwise find it still listed.
        FreeListBlocks(CurrentLists);
        ResetSystemData();
    }
    // Each run gets a new grid, so its text starts at the top whatever ran before. The overall
    // result goes to the caller's variable and the rows are returned.
    static std::string Run(const SoftwareRecord& r, int16_t* result) {
        GridOutput out;
        RunShopperChecks(r, out, result);
        return out.Text();
    }

    TempMachine machine_;
};

// The sample packages against the sample systems: every result, row by row.
TEST_F(ShopperChecksTest, SamplePackagesAgainstTheSamples) {
    const std::vector<SoftwareRecord> packages = SampleSoftware();
    // The results below are matched to the packages by position, five to a row, so a different
    // count must stop the test before the loop reads past the array.
    ASSERT_EQ(packages.size(), 5u);
    struct Row {
        const char* sample;
        // The order is that of SampleSoftware(). Reordering the samples would shift every
        // expectation here, and ReportText relies on the same order when it takes entry 1.
        int16_t results[5]; // writer, spreadsheet, CAD, game, database
    };
    const Row rows[] = {
        // An 8088 with 640 K and two 360K drives: the writer wants its media and the system
        // checked; the others want a better processor.
        {"XT8088.TQD",
         {SHOPPER_RESULT_CHECK, SHOPPER_RESULT_UPGRADE, SHOPPER_RESULT_UPGRADE,
          SHOPPER_RESULT_UPGRADE, SHOPPER_RESULT_UPGRADE}},
        // A 386SX without coprocessor or CD-ROM, under DOS: no Windows for the database.
        {"AT386SX.TQD",
         {SHOPPER_RESULT_CHECK, SHOPPER_RESULT_UPGRADE, SHOPPER_RESULT_UPGRADE,
          SHOPPER_RESULT_CHECK, SHOPPER_RESULT_UPGRADE}},
        // A 486 under Windows with everything: the spreadsheet's coprocessor is optional.
        {"DESK486.TQD",
         {SHOPPER_RESULT_CHECK, SHOPPER_RESULT_UPGRADE_OPTIONAL, SHOPPER_RESULT_CHECK,
          SHOPPER_RESULT_CHECK, SHOPPER_RESULT_CHECK}},
        // A 486 under OS/2 without coprocessor: neither Windows nor CAD.
        {"OS2DEV.TQD",
         {SHOPPER_RESULT_CHECK, SHOPPER_RESULT_UPGRADE, SHOPPER_RESULT_UPGRADE,
          SHOPPER_RESULT_CHECK, SHOPPER_RESULT_UPGRADE}},
    };
    // A system is loaded once and serves all five packages, so this also relies on a run of the
    // checks leaving the system data as it was.
    for (const Row& row : rows) {
        Load(row.sample);
        for (size_t i = 0; i < packages.size(); ++i) {
            SCOPED_TRACE(std::string(row.sample) + " " + packages[i].title);
            // Starts at -1 so that a result left over from the previous package cannot pass for
            // this one.
            int16_t result = -1;
            std::string text = Run(packages[i], &result);
            EXPECT_EQ(result, row.results[i]) << text;
        }
    }
}

// One requirement against one system. The setup is a plain function pointer, so its lambda can
// capture nothing and has to work on the global records.
struct LinesCase {
    const char* sample; // null: a system built by the setup
    void (*setup)();
    SoftwareRecord package;
    // Matched as a prefix by Block, so it may be shorter than the printed label, as "Disk" is, or
    // longer to pick a certain drive.
    const char* label;
    const char* block;
    // The outcome of the whole run, not of the block above. The mouse case shows the difference:
    // its block says "Check", but the fax card asked for in the same package is missing and raises
    // the result to upgrade.
    int16_t result;
};

// Sets the first base and extended entries, in K; any further entries keep what Blank left in
// them.
void Memory(int32_t base, int32_t extended) {
    BaseMemoryRecord.baseK[0] = base;
    BaseMemoryRecord.extendedK[0] = extended;
}

TEST_F(ShopperChecksTest, RequirementLines) {
    // The figures can be followed by hand. For memory, 640 + 3456 + 512 = 4608 exceeds 4000, while
    // 640 + 2848 + 512 = 4000 merely equals it and so fails. For the disk, 19.5 MB lose their
    // fraction, 19 x 1024 = 19456, and 20000 - 19456 leaves 544 K to add.
    const LinesCase cases[] = {
        // Available memory is base + extended + 512 and must exceed the need.
        {nullptr, [] { Memory(640, 3456); }, Package({}, 4000), "Memory",
         "    Memory                              OK\n"
         "      Have:               4608 K\n"
         "      Need:               4000 K\n",
         SHOPPER_RESULT_OK},
        {nullptr, [] { Memory(640, 2848); }, Package({}, 4000), "Memory",
         "*   Memory                              Upgrade\n"
         "      Have:               4000 K\n"
         "      Need:               4000 K\n",
         SHOPPER_RESULT_UPGRADE},
        // Hostile memory figures saturate instead of wrapping to a small sum.
        {nullptr, [] { Memory(INT32_MAX, INT32_MAX); }, Package({}, 4000), "Memory",
         "    Memory                              OK\n"
         "      Have:         2147483647 K\n"
         "      Need:               4000 K\n",
         SHOPPER_RESULT_OK},
        // 19.5 MB free count as 19 x 1024 K.
        {nullptr, [] { SetDrives({Drive(5, 19.5)}); }, Package({}, 0, 20000), "Disk",
         "*   Disk Space on Drive 0               Upgrade\n"
         "      Have:              19456 K\n"
         "      Need:              20000 K\n"
         "      Need Additional Disk:544 K\n",
         SHOPPER_RESULT_UPGRADE},
        // Only the second fixed drive has room: the run is not raised; floppies are skipped.
        {nullptr,
         [] {
             // The floppy gets no number, so the 10 MB drive is drive 0: 10240 K, which is 9760 K
             // short. The next one has 40 x 1024 = 40960 K, enough for the package, so the run
             // ends as OK although the row of drive 0 says "Upgrade".
             SetDrives({Drive(2, 1.0), Drive(5, 10.0), Drive(5, 40.2)});
         },
         Package({}, 0, 20000), "Disk",
         "*   Disk Space on Drive 0               Upgrade\n"
         "      Have:              10240 K\n"
         "      Need:              20000 K\n"
         "      Need Additional Disk:9760 K\n",
         SHOPPER_RESULT_OK},
        {nullptr,
         [] {
             // Asks for the block of the second drive: 40960 - 20000 = 20960 K remain. It has no
             // line about compression, since that mark belongs to drive 0.
             SetDrives({Drive(5, 10.0, 1), Drive(5, 40.2)});
         },
         Package({}, 0, 20000), "Disk Space on Drive 1",
         "    Disk Space on Drive 1               OK\n"
         "      Have:              40960 K\n"
         "      Need:              20000 K\n"
         "      Remaining:         20960 K\n",
         SHOPPER_RESULT_OK},
        // A compressed drive says its space is physical.
        {nullptr, [] { SetDrives({Drive(5, 10.0, 1)}); }, Package({}, 0, 20000), "Disk",
         "*   Disk Space on Drive 0               Upgrade\n"
         "      Have:              10240 K\n"
         "      Need:              20000 K\n"
         "      Need Additional Disk:9760 K\n"
         "      Reported disk space is physical, compression may give more space\n",
         SHOPPER_RESULT_UPGRADE},
        {nullptr, [] {}, Package({}, 0, 20000), "Disk", "", SHOPPER_RESULT_OK},
        // Processor classes.
        {"DESK486.TQD", nullptr, Package({P386, P486}),
         "Processor:", "    Processor:                          OK\n", SHOPPER_RESULT_OK},
        {"DESK486.TQD", nullptr, Package({PPentium}), "Processor:",
         "*   Processor:                          Upgrade\n"
         "      Have:    486\n"
         "      Need:    Pentium\n",
         SHOPPER_RESULT_UPGRADE},
        {"AT386SX.TQD", nullptr, Package({P486, PPentium}), "Processor:",
         "*   Processor:                          Upgrade\n"
         "      Have:    386\n"
         "      Need:    486, Pentium\n",
         SHOPPER_RESULT_UPGRADE},
        // The 8088 to the 80186 are the 8086/88 class.
        {"XT8088.TQD", nullptr, Package({P8086}),
         "Processor:", "    Processor:                          OK\n", SHOPPER_RESULT_OK},
        {"XT8088.TQD", nullptr, Package({P286, P386}), "Processor:",
         "*   Processor:                          Upgrade\n"
         "      Have:    8086/88\n"
         "      Need:    286, 386\n",
         SHOPPER_RESULT_UPGRADE},
        {nullptr, [] { SystemBoardRecord.cpuType = 8; }, Package({P8086}),
         "Processor:", "    Processor:                          OK\n", SHOPPER_RESULT_OK},
        {nullptr, [] { SystemBoardRecord.cpuType = 9; }, Package({P386}), "Processor:",
         "*   Processor:                          Upgrade\n"
         "      Have:    286\n"
         "      Need:    386\n",
         SHOPPER_RESULT_UPGRADE},
        // Floppies: a double-density drive of the size asks to check, the first that decides.
        {nullptr,
         [] {
             // As the expected rows show, type 1 is a 5 1/4 inch double density drive. It has the
             // wanted size but perhaps not the density, hence "Check" and not "OK".
             FloppyDriveRecord[0].driveType = 1;
             FloppyDriveRecord[1].driveType = 4;
         },
         Package({Media525}), "Install Media:",
         "+   Install Media:                      Check\n"
         "      Have:    5 1/4 Double Density\n"
         "      Need:    5 1/4\n"
         "      Check that software comes in double density\n",
         SHOPPER_RESULT_CHECK},
        {nullptr,
         [] {
             // The same two drives with the other size wanted: the first is passed over because
             // its size does not match, and type 4 in the second slot meets the need without a
             // question.
             FloppyDriveRecord[0].driveType = 1;
             FloppyDriveRecord[1].driveType = 4;
         },
         Package({Media35}), "Install Media:", "    Install Media:                      OK\n",
         SHOPPER_RESULT_OK},
        {nullptr, [] { FloppyDriveRecord[0].driveType = 4; }, Package({Media525, MediaCdRom}),
         "Install Media:",
         "*   Install Media:                      Upgrade\n"
         "      Have:    None\n"
         "      Need:    5 1/4 or CD ROM\n",
         SHOPPER_RESULT_UPGRADE},
        {"DESK486.TQD", nullptr, Package({MediaCdRom}), "Install Media:",
         "    Install Media:                      OK\n"
         "      Have:    CD ROM\n"
         "      Need:    CD ROM\n",
         SHOPPER_RESULT_OK},
        // The coprocessor: optional is "Upgrade optional" even with one fitted.
        {"DESK486.TQD", nullptr, Package({NpuOptional}), "Coprocessor:",
         "?   Coprocessor:                        Upgrade optional\n"
         "      Have:    Intel Integrated NPU\n"
         "      Optional?Math coprocessor optional\n"
         "      Performance will be enhanced if you install a math coprocessor\n",
         SHOPPER_RESULT_UPGRADE_OPTIONAL},
        {"AT386SX.TQD", nullptr, Package({NpuRequired}), "Coprocessor:",
         "*   Coprocessor:                        Upgrade\n"
         "      Have:    None\n"
         "      Need:    Math coprocessor required\n"
         "      Performance will be enhanced if you install a math coprocessor\n",
         SHOPPER_RESULT_UPGRADE},
        // The Windows collector's file counts as Windows.
        {"DESK486.TQD", nullptr, Package({OsWindows}), "Operating System:",
         "+   Operating System:                   Check\n"
         "      Have:    DOS 5.0\n"
         "               Windows 3.10\n"
         "      Need:    Windows\n"
         "      Check that the software works with your operating system\n",
         SHOPPER_RESULT_CHECK},
        {"OS2DEV.TQD", nullptr, Package({OsDos, OsOs2}), "Operating System:",
         "+   Operating System:                   Check\n"
         "      Have:    DOS 5.0\n"
         "               OS2 2.10\n"
         "      Need:    MS DOS, OS/2\n"
         "      Check that the software works with your operating system\n",
         SHOPPER_RESULT_CHECK},
        {"XT8088.TQD", nullptr, Package({OsWindows}), "Operating System:",
         "*   Operating System:                   Upgrade\n"
         "      Have:    DOS 3.30\n"
         "      Need:    Windows\n"
         "      Check that the software works with your operating system you purchase\n",
         SHOPPER_RESULT_UPGRADE},
        {"AT386SX.TQD", nullptr, Package({Ems}), "EMS Memory",
         "+   EMS Memory                          Check\n"
         "      Have:    No EMS\n"
         "      Need:    EMS Support\n"
         "      Performance will be enhanced if you install EMS memory\n",
         SHOPPER_RESULT_CHECK},
        {"OS2DEV.TQD", nullptr, Package({Netware, NetOther, Workgroups}), "Network:",
         "+   Network:                            Check\n"
         "      Have:    Netbios\n"
         "      Need:    Netware, Workgroups, Other\n"
         "      If using a network, match version to that required by the package\n",
         SHOPPER_RESULT_CHECK},
        {"DESK486.TQD", nullptr, Package({Sound}), "Sound",
         "+   Sound                               Check\n"
         "      Have:    Unknown\n"
         "      Need:    Sound Card\n"
         "      Check which type of sound cards are supported\n",
         SHOPPER_RESULT_CHECK},
        {"OS2DEV.TQD", nullptr, Package({Sound}), "Sound",
         "+   Sound                               Check\n"
         "      Have:    Adlib\n"
         "      Need:    Sound Card\n"
         "      Check which type of sound cards are supported\n",
         SHOPPER_RESULT_CHECK},
        {nullptr,
         [] {
             // A single sound record can yield several names; the further ones stand in their own
             // rows under the first, without repeating "Have:".
             SoundCardRecord.soundDevice = 5;
             SoundCardRecord.featureFlags = 0x83;
         },
         Package({Sound}), "Sound",
         "+   Sound                               Check\n"
         "      Have:    Sound Blaster\n"
         "               Game Blaster\n"
         "               Adlib\n"
         "      Need:    Sound Card\n"
         "      Check which type of sound cards are supported\n",
         SHOPPER_RESULT_CHECK},
        {"XT8088.TQD", nullptr, Package({Mouse, Fax, CdRom}), "Mouse",
         "+   Mouse                               Check\n"
         "      Have:    None\n"
         "      Need:    Mouse\n",
         SHOPPER_RESULT_UPGRADE},
        {"XT8088.TQD", nullptr, Package({Fax}), "Fax Card",
         "*   Fax Card                            Upgrade\n"
         "      Have:    None\n"
         "      Need:    Fax Card\n",
         SHOPPER_RESULT_UPGRADE},
        {"DESK486.TQD", nullptr, Package({Fax, CdRom, Mouse}), "CD ROM",
         "    CD ROM                              OK\n", SHOPPER_RESULT_OK},
    };
    for (const LinesCase& c : cases) {
        // The trace names the system, the label and the expected block, so a failure can be tied
        // to its case although all of them share one loop.
        SCOPED_TRACE(std::string(c.sample ? c.sample : "built") + " " + c.label + "\n" + c.block);
        // The system is put in place before the setup runs, because loading or resetting
        // afterwards would overwrite what the setup stored.
        if (c.sample)
            Load(c.sample);
        else
            Blank();
        // Null in the cases that use a sample as it is; a case could also name both, and the setup
        // would then alter the loaded sample.
        if (c.setup) c.setup();
        int16_t result = -1;
        std::string text = Run(c.package, &result);
        // The block and the overall result are checked apart, since a row marked "Upgrade" can go
        // with an OK run, as in the case with two fixed drives.
        EXPECT_EQ(Block(text, c.label), c.block) << text;
        EXPECT_EQ(result, c.result);
    }
}

// The joystick and modem are not in the data: each asks to check, whatever came before.
TEST_F(ShopperChecksTest, JoystickAndModemAskToCheckWhateverCameBefore) {
    for (bool earlierUpgrade : {false, true}) {
        SCOPED_TRACE(earlierUpgrade);
        Load("DESK486.TQD");
        SoftwareRecord r = Package({Joystick, Modem});
        // A 486 does not meet a need for a Pentium, so the processor check, which comes before
        // these two, has already raised the result to upgrade.
        if (earlierUpgrade) r.cpuPentium = 1;
        int16_t result = -1;
        std::string text = Run(r, &result);
        EXPECT_EQ(Block(text, "Joystick"), "+   Joystick                            Check\n"
                                           "      Have:    None\n"
                                           "      Need:    Joystick\n");
        EXPECT_EQ(Block(text, "Modem"), "+   Modem                               Check\n"
                                        "      Have:    None\n"
                                        "      Need:    Modem\n");
        // A later "Check" must not lower an earlier upgrade: the rows stay the same in both
        // rounds, and only the overall result differs.
        EXPECT_EQ(result, earlierUpgrade ? SHOPPER_RESULT_UPGRADE : SHOPPER_RESULT_CHECK);
    }
}

TEST_F(ShopperChecksTest, NothingSpecifiedIsOk) {
    Load("DESK486.TQD");
    int16_t result = -1;
    // Compares the complete text, so this also fixes the order of the checks and the rows they
    // print. A need that is not stated gives one unmarked row without details, and the disk need
    // gives a row for drive 0 alone.
    EXPECT_EQ(Run(Package({}), &result), "    Processor:                          Not Specified\n"
                                         "    Coprocessor:                        Not Specified\n"
                                         "    Operating System:                   Not Specified\n"
                                         "    Video:                              Not Specified\n"
                                         "    Memory                              Not Specified\n"
                                         "    EMS Memory                          Not Specified\n"
                                         "    Disk Space on Drive 0               Not Specified\n"
                                         "    Install Media:                      Not Specified\n"
                                         "    Network:                            Not Specified\n"
                                         "    Sound                               Not Specified\n"
                                         "    Mouse                               Not Specified\n"
                                         "    Joystick                            Not Specified\n"
                                         "    Modem                               Not Specified\n"
                                         "    Fax Card                            Not Specified\n"
                                         "    CD ROM                              Not Specified\n");
    EXPECT_EQ(result, SHOPPER_RESULT_OK);
}

// A package's texts need not end in a NUL: the report takes each field to its size.
TEST_F(ShopperChecksTest, ReportText) {
    Load("DESK486.TQD");
    // Entry 1 is the spreadsheet, whose optional coprocessor gives the result asserted below on
    // this 486.
    SoftwareRecord r = SampleSoftware()[1];
    // Fills all eight bytes and so leaves no room for a NUL. The report is expected to show seven
    // nines: the last byte of a field is not taken as text.
    std::memset(r.retailPrice, '9', sizeof r.retailPrice);
    // An empty field is printed as "N/A" instead of a blank.
    std::memset(r.phone, 0, sizeof r.phone);
    int16_t result = -1;
    // The report function does not return a result of its own to compare with, so the checks run
    // here first: their result is handed to it, and their text is kept to compare with the end of
    // the file.
    const std::string checks = Run(r, &result);
    ASSERT_EQ(result, SHOPPER_RESULT_UPGRADE_OPTIONAL);
    ASSERT_EQ(WriteShopperReportFile("C:\\TQORVANE\\Reports\\shopper.rpt", r, result), 0);
    std::string report = machine_.ReadDosFile("C:\\TQORVANE\\Reports\\shopper.rpt");
    size_t start = report.find("Software Title:");
    // Has to stop the test, because substr would throw if given npos. What stands before this
    // title is skipped and not compared.
    ASSERT_NE(start, std::string::npos) << report;
    std::string body = report.substr(start);
    // The file ends its rows with CR and LF while the expectations use LF alone, so the CRs are
    // dropped before comparing.
    std::string lf;
    for (char ch : body)
        if (ch != '\r') lf += ch;
    const std::string summary = "Software Title:\n"
                                "    Ledgerline Spreadsheet 3.1\n"
                                "\n\n"
                                "Software Information:\n"
                                "    Processor:          286, 386, 486\n"
                                "    Coprocessor:        Optional\n"
                                "    Operating System:   MS DOS, Windows\n"
                                "    Video:              Graphics Required\n"
                                "    Memory Required:    2048\n"
                                "    EMS Required:       Yes\n"
                                "    Disk Space:         6144\n"
                                "    Install Media:      3 1/2\n"
                                "    Network:            Not Specified\n"
                                "    Other:              Mouse\n"
                                "\n\n"
                                "Vendor Information:\n"
                                "    Category:           Spreadsheet\n"
                                "    Sug Retail Price:   9999999\n"
                                "    Release Date:       09/01/1992\n"
                                "    Company Name:       Tallyworks Inc.\n"
                                "    Company Phone:      N/A\n"
                                "    Support Number:     (617) 555-0180\n"
                                "\n\n\n"
                                "Analysis:       Upgrade optional\n"
                                "\n";
    // Fatal, because the rest of the test takes the checks to begin right after a summary of
    // exactly this length.
    ASSERT_EQ(lf.substr(0, summary.size()), summary);
    // The checks follow as the window shows them.
    std::string rest = lf.substr(summary.size());
    // Blanks at the end of the file's rows are removed, so padding there does not count as a
    // difference from the grid's text.
    std::string trimmed;
    size_t at = 0;
    while (at < rest.size()) {
        size_t end = rest.find('\n', at);
        // The last row may lack its line feed; it then runs to the end of the text, and end + 1
        // ends the loop.
        if (end == std::string::npos) end = rest.size();
        std::string row = rest.substr(at, end - at);
        while (!row.empty() && row.back() == ' ')
            row.pop_back();
        trimmed += row + "\n";
        at = end + 1;
    }
    // Compares as many characters as the checks have, so anything that follows them in the report
    // does not matter here.
    EXPECT_EQ(trimmed.substr(0, checks.size()), checks);
}

// The record's bytes at their offsets, through a DBObject file, and the sample file.
TEST(SoftwareRecordFile, FieldsAtTheirOffsetsThroughDBObject) {
    TempMachine machine;
    // The two numbers are chosen to show byte order: 640 is 0x0280 and must appear as 80 02, and
    // 0x01020304 has four different bytes and must appear as 04 03 02 01.
    SoftwareRecord r = Package({P386, NpuRequired, Ems, Media525, Fax}, 640, 0x01020304);
    SetBoundedText(r.category, "Game");
    SetBoundedText(r.supportPhone, "123456789012345678"); // cut to 14 characters
    ASSERT_EQ(WriteSoftwareFile("C:\\TQORVANE\\Software\\ONE.SFW", r), 1);
    const std::string bytes = machine.ReadDosFile("C:\\TQORVANE\\Software\\ONE.SFW");
    // Four bytes of header and one record of 243 bytes. Padding added to SoftwareRecord by a
    // changed field or packing would show here first.
    ASSERT_EQ(bytes.size(), 4u + 243u);
    // The second pair, F3 00, is the record size 243 with its low byte first. The explicit length
    // is needed because the string contains NULs.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x64\x00\xF3\x00", 4));
    const std::string rec = bytes.substr(4);
    EXPECT_EQ(rec.substr(0, 13), std::string("Test Package\0", 13));
    // Offsets of the flags that were set, then the outer bytes of the two numbers, 75 and 76 for
    // memory and 80 and 83 for disk. The cast to char lets 0x80 compare equal where char is
    // signed.
    const std::pair<size_t, char> set[] = {{66, 1},          {69, 1}, {79, 1}, {84, 1}, {97, 1},
                                           {75, char(0x80)}, {76, 2}, {80, 4}, {83, 1}};
    for (const auto& [offset, value] : set)
        EXPECT_EQ(rec[offset], value) << offset;
    // A flag the package did not set, to show that its neighbour at 66 was not written too widely.
    EXPECT_EQ(rec[64], 0);
    EXPECT_EQ(rec[98], 'G');
    // The last field: 228 + 15 = 243, so its closing NUL is also the last byte of the record.
    EXPECT_EQ(rec.substr(228, 15), std::string("12345678901234\0", 15));

    DBObject file;
    ASSERT_EQ(file.Open("C:\\TQORVANE\\Software\\ONE.SFW", SOFTWARE_FILE_KIND, 243), 1);
    SoftwareRecord back;
    // The title was stored as "Test Package", so this lookup also shows that Find ignores case.
    ASSERT_EQ(file.Find("TEST PACKAGE", &back), 1);
    // Compares every byte, which works because Package cleared the whole record before filling it.
    EXPECT_EQ(std::memcmp(&back, &r, sizeof r), 0);
    // The same object opens another file next, so the first one is closed before that.
    file.Close();

    ASSERT_EQ(WriteSampleSoftwareFile("C:\\TQORVANE\\Software\\S.SFW"), 1);
    ASSERT_EQ(file.Open("C:\\TQORVANE\\Software\\S.SFW", SOFTWARE_FILE_KIND, 243), 1);
    EXPECT_EQ(file.RecordCount(), 5);
    for (const SoftwareRecord& sample : SampleSoftware()) {
        SCOPED_TRACE(sample.title);
        // Reading starts at the first record after Open and follows the order in which the samples
        // were written, so each one is compared with its own original.
        ASSERT_EQ(file.GetNext(&back), 1);
        EXPECT_EQ(std::memcmp(&back, &sample, sizeof back), 0);
        EXPECT_GT(BoundedText(sample.company).size(), 0u);
    }
}

// The first run installs the samples, and leaves a file the user already has.
TEST(SoftwareRecordFile, FirstRunInstallsTheSamples) {
    // Must come before the machine is made: nothing else happens between that and the reading of
    // the file, so the samples are installed while the machine is being set up.
    RegisterSampleSoftwareSetup();
    TempMachine machine;
    const std::string bytes = machine.ReadDosFile("C:\\TQORVANE\\Software\\SAMPLES.SFW");
    // One header for the whole file, not one per record: 4 + 5 x 243 = 1219 bytes.
    EXPECT_EQ(bytes.size(), 4u + 5u * 243u);
}

} // namespace
