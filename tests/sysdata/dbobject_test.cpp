/*
 * Exercises DBObject on real files in a temporary DOS drive: a four-byte header with kind and
 * record size, then fixed-size records. Several tests build a file with MakeFile, open it through
 * another DBObject and follow the return codes, 1 for success and 0 for failure, together with
 * CurrentRecord. That position is the index of the record the next forward read takes, so it
 * stands one past a record just read by GetNext, GetLast or Find. A file made over an old one
 * takes its place at Close, which is why writers close before anything is read back.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "file_size_limit.h"
#include "sysdata/dbobject.h"
#include "temp_machine.h"

namespace {

constexpr uint16_t Kind = 100;
constexpr uint16_t Size = 243; // a software record

// A plain char array has no padding, so the struct is exactly 243 bytes and can be handed to
// DBObject as a whole record.
struct Record {
    char bytes[Size];
};

// The record starts zero-filled, so a short title is followed by NULs. A title of 243 characters
// or more is cut and leaves no terminator.
Record Titled(const std::string& title) {
    Record r{};
    std::memcpy(r.bytes, title.data(), std::min<size_t>(title.size(), Size));
    return r;
}

std::string TitleOf(const Record& r) {
    // Bounded by Size because a completely filled record has no NUL to stop at.
    return std::string(r.bytes, strnlen(r.bytes, Size));
}

// A file with the given records, and extra bytes after them.
void MakeFile(TempMachine& machine, const char* path, std::initializer_list<const char*> titles,
              size_t extra = 0) {
    // A failed ASSERT leaves only this helper, not the calling test, which carries on with
    // whatever file exists.
    DBObject db;
    ASSERT_EQ(db.Create(path, Kind, Size), 1);
    for (const char* t : titles) {
        Record r = Titled(t);
        ASSERT_EQ(db.Append(&r), 1);
    }
    // Has to come before the read below, which needs the finished file to add the extra bytes to.
    db.Close();
    if (extra) {
        std::string bytes = machine.ReadDosFile(path) + std::string(extra, 'x');
        ASSERT_TRUE(machine.WriteDosFile(path, bytes));
    }
}

class DBObjectFile : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no test sees another's files.
    TempMachine machine{TempMachine::Layout::Drives};
};

TEST_F(DBObjectFile, CreateAppendAndReopen) {
    DBObject db;
    ASSERT_EQ(db.Create("C:\\SHOP.SFW", Kind, Size), 1);
    Record r = Titled("Word Processor");
    ASSERT_EQ(db.Append(&r), 1);
    EXPECT_EQ(db.RecordCount(), 1);
    EXPECT_EQ(db.Close(), 1);
    // Closing an object that is already closed reports 0 and does no harm.
    EXPECT_EQ(db.Close(), 0);

    const std::string bytes = machine.ReadDosFile("C:\\SHOP.SFW");
    ASSERT_EQ(bytes.size(), 247u);
    // The explicit length keeps the NUL bytes in the string. Numbers are stored low byte first, so
    // F3 00 reads as 0x00F3.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x64\x00\xF3\x00", 4)); // kind 100, size 243

    ASSERT_EQ(db.Open("C:\\SHOP.SFW", Kind, Size), 1);
    EXPECT_EQ(db.RecordCount(), 1);
    EXPECT_EQ(db.CurrentRecord(), 0);
    Record got{};
    ASSERT_EQ(db.GetFirst(&got), 1);
    EXPECT_EQ(TitleOf(got), "Word Processor");
    // After the last record GetNext fails and leaves the buffer alone.
    Record untouched = Titled("untouched");
    EXPECT_EQ(db.GetNext(&untouched), 0);
    EXPECT_EQ(TitleOf(untouched), "untouched");
}

TEST_F(DBObjectFile, OpenRefusesAnotherKindOrSize) {
    MakeFile(machine, "C:\\BOARD.ADV", {"Board"});
    // Three bytes, one short of a full header.
    machine.WriteDosFile("C:\\SHORT.ADV", std::string("\x64\x00\xF3", 3));
    struct Case {
        const char* path;
        uint16_t kind, size;
    } cases[] = {
        {"C:\\BOARD.ADV", 101, Size},  {"C:\\BOARD.ADV", Kind, 242}, {"C:\\BOARD.ADV", Kind, 0},
        {"C:\\SHORT.ADV", Kind, Size}, {"C:\\NONE.ADV", Kind, Size},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A new object for each case, so the closed state and zero count below come from the
        // failed Open alone.
        DBObject db;
        EXPECT_EQ(db.Open(c.path, c.kind, c.size), 0);
        EXPECT_FALSE(db.IsOpen());
        EXPECT_EQ(db.RecordCount(), 0);
        Record r{};
        EXPECT_EQ(db.GetFirst(&r), 0);
    }
}

TEST_F(DBObjectFile, CountsIncludeTheHeaderInTheDivision) {
    // The count is file size over record size with the header left in: 4 + 3 * 243 + 238 = 971,
    // and 971 / 243 gives 3. One more byte makes 972 = 4 * 243, which counts as 4.
    MakeFile(machine, "C:\\A971.SFW", {"one", "two", "three"}, 238); // 971 bytes
    MakeFile(machine, "C:\\A972.SFW", {"one", "two", "three"}, 239); // 972 bytes
    DBObject db;
    ASSERT_EQ(db.Open("C:\\A971.SFW", Kind, Size), 1);
    EXPECT_EQ(db.RecordCount(), 3);
    // Opens a second file on an object that still has the first one open; no Close is needed in
    // between.
    ASSERT_EQ(db.Open("C:\\A972.SFW", Kind, Size), 1);
    EXPECT_EQ(db.RecordCount(), 4);
    Record r{};
    EXPECT_EQ(db.GetLast(&r), 0); // the fourth record is short for a sequential read
    // Find reads the short record as far as it goes and compares it as zero-filled.
    ASSERT_EQ(db.Find(std::string(64, 'x').c_str(), &r), 1);
    // The fourth record starts at 4 + 3 * 243 = 733, so 972 - 733 = 239 bytes are there and the
    // last four stay zero.
    EXPECT_EQ(TitleOf(r), std::string(239, 'x'));
    EXPECT_EQ(db.CurrentRecord(), 4);
    EXPECT_EQ(db.Find("yyy", &r), 0);
}

TEST_F(DBObjectFile, PositionsAndUpdate) {
    MakeFile(machine, "C:\\ABC.SFW", {"alpha", "beta", "gamma"});
    DBObject db;
    ASSERT_EQ(db.Open("C:\\ABC.SFW", Kind, Size), 1);
    Record r{};
    ASSERT_EQ(db.GetLast(&r), 1);
    EXPECT_EQ(TitleOf(r), "gamma");
    // Three records and position 3: GetLast leaves the position behind the last record.
    EXPECT_EQ(db.CurrentRecord(), 3);
    // GetPrev steps back first and then reads without moving on. From 3 it goes to 2 and returns
    // gamma again, then to 1 and returns beta.
    ASSERT_EQ(db.GetPrev(&r), 1);
    EXPECT_EQ(TitleOf(r), "gamma");
    ASSERT_EQ(db.GetPrev(&r), 1);
    EXPECT_EQ(TitleOf(r), "beta");
    EXPECT_EQ(db.CurrentRecord(), 1);
    EXPECT_EQ(db.Goto(-1), 0);
    // Valid positions are 0 to 2 here; the record count itself is already refused.
    EXPECT_EQ(db.Goto(3), 0);

    // Update rewrites the record read last.
    ASSERT_EQ(db.Goto(0), 1);
    ASSERT_EQ(db.GetNext(&r), 1);
    ASSERT_EQ(db.GetNext(&r), 1);
    Record changed = Titled("BETA");
    // Two reads from 0 leave the position at 2, so the record rewritten is number 1. The position
    // stays at 2 and the next read gives gamma.
    ASSERT_EQ(db.Update(&changed), 1);
    EXPECT_EQ(db.CurrentRecord(), 2);
    ASSERT_EQ(db.GetNext(&r), 1);
    EXPECT_EQ(TitleOf(r), "gamma");
    db.Close();

    ASSERT_EQ(db.Open("C:\\ABC.SFW", Kind, Size), 1);
    const char* want[] = {"alpha", "BETA", "gamma"};
    for (const char* w : want) {
        // Works without GetFirst because Open puts the position at 0.
        ASSERT_EQ(db.GetNext(&r), 1);
        EXPECT_EQ(TitleOf(r), w);
    }
}

TEST_F(DBObjectFile, FindComparesTheLeadingSixtyFourCharacters) {
    const std::string long64(64, 'K');
    MakeFile(machine, "C:\\FIND.SFW",
             {"Spreadsheet", "Word Processor", "Word Processor Deluxe", (long64 + " first").c_str(),
              (long64 + " second").c_str()});
    DBObject db;
    ASSERT_EQ(db.Open("C:\\FIND.SFW", Kind, Size), 1);
    struct Case {
        std::string key;
        int result;
        std::string title;
        int32_t current;
    } cases[] = {
        {"word processor", 1, "Word Processor", 2},
        {"WORD PROCESSOR DELUXE", 1, "Word Processor Deluxe", 3},
        {"word", 0, "", 5},
        {long64 + " second", 1, long64 + " first", 4}, // equal over the first 64
        {"", 0, "", 5},
    };
    // The same object serves all cases. A failed search ends at 5, the record count, yet the next
    // one finds record 4, so Find starts from the beginning. Case is ignored, a mere prefix such
    // as "word" does not match, and a failure leaves the buffer untouched.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Record r = Titled("untouched");
        EXPECT_EQ(db.Find(c.key.c_str(), &r), c.result);
        EXPECT_EQ(TitleOf(r), c.result ? c.title : "untouched");
        EXPECT_EQ(db.CurrentRecord(), c.current);
    }
}

TEST_F(DBObjectFile, CreateInAMissingDirectoryFails) {
    DBObject db;
    EXPECT_EQ(db.Create("C:\\NODIR\\X.SFW", Kind, Size), 0);
    EXPECT_FALSE(db.IsOpen());
    EXPECT_FALSE(machine.DosFileExists("C:\\NODIR\\X.SFW"));
}

TEST_F(DBObjectFile, WritesThatFailAreReported) {
    // A file name that leads to a device with no space left.
    const std::string host = machine.HostPath("C:\\FULL.SFW");
    // Writing to /dev/full fails with "no space left", so Create already fails on its header.
    ASSERT_EQ(symlink("/dev/full", host.c_str()), 0);
    DBObject db;
    EXPECT_EQ(db.Create("C:\\FULL.SFW", Kind, Size), 0);
    EXPECT_FALSE(db.IsOpen());
    struct stat st;
    // Uses lstat because stat would follow the link and describe the device instead.
    ASSERT_EQ(lstat(host.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)); // the device is written to, never replaced
}

TEST_F(DBObjectFile, AFileMadeAnewReplacesTheOldOneOnlyWhenWhole) {
    MakeFile(machine, "C:\\SHOP.SFW", {"Old One", "Old Two"});
    const std::string before = machine.ReadDosFile("C:\\SHOP.SFW");
    // Until it is closed, the old file is what others read.
    int status = RunWithFileSizeLimit(before.size() + 3 * Size, [] {
        DBObject db;
        if (db.Create("C:\\SHOP.SFW", Kind, Size) != 1) return 1;
        Record r = Titled("New");
        int appended = 0;
        for (int i = 0; i < 10; ++i)
            appended += db.Append(&r);
        if (appended == 10) return 2;
        return db.Close() == 0 ? 0 : 3; // a record the disk did not take fails the close
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(machine.ReadDosFile("C:\\SHOP.SFW"), before);

    DBObject db;
    ASSERT_EQ(db.Create("C:\\SHOP.SFW", Kind, Size), 1);
    Record r = Titled("New");
    ASSERT_EQ(db.Append(&r), 1);
    EXPECT_EQ(machine.ReadDosFile("C:\\SHOP.SFW"), before);
    EXPECT_EQ(db.Close(), 1);
    ASSERT_EQ(db.Open("C:\\SHOP.SFW", Kind, Size), 1);
    EXPECT_EQ(db.RecordCount(), 1);
}

} // namespace
