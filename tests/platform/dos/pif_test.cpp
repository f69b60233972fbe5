/*
 * Checks the PIF encoder and decoder against fixed byte offsets. MakePif and EncodePif produce a
 * file image; the tests inspect it directly, or alter its bytes and read it back through DecodePif
 * and ReadPifFields.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "tq/dos.h"

using tq::PifRecord;

namespace {

// Writes a field the way the program patches one: blanks over the first bytes, then the text with
// its zero byte.
void Patch(uint8_t* bytes, size_t offset, size_t blanks, const char* text) {
    memset(bytes + offset, ' ', blanks);
    // The copy includes the zero byte, so a reader stops there and the blanks left behind it do
    // not count.
    memcpy(bytes + offset, text, strlen(text) + 1);
}

} // namespace

TEST(Pif, MadeFileHasTheWindowsLayout) {
    PifRecord pif = tq::MakePif("Check Serial Ports", "C:\\TQORVANE\\TQCOM.EXE",
                                "C:\\TQORVANE\\REPORTS", "A B");
    uint8_t b[tq::kPifFileSize];
    tq::EncodePif(pif, b);
    // The title is padded with blanks to 30 characters.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(b) + 0x02, 30), "Check Serial Ports            ");
    EXPECT_STREQ(reinterpret_cast<char*>(b) + 0x24, "C:\\TQORVANE\\TQCOM.EXE");
    EXPECT_STREQ(reinterpret_cast<char*>(b) + 0x65, "C:\\TQORVANE\\REPORTS");
    EXPECT_STREQ(reinterpret_cast<char*>(b) + 0x1C5, "A B");
    EXPECT_STREQ(reinterpret_cast<char*>(b) + 0x171, "MICROSOFT PIFEX");
    EXPECT_STREQ(reinterpret_cast<char*>(b) + 0x187, "WINDOWS 386 3.0");
    EXPECT_STREQ(reinterpret_cast<char*>(b) + 0x205, "WINDOWS 286 3.0");
    // Each heading has a 16-byte name followed by the offset of the next heading, low byte first;
    // 0xFFFF ends the chain.
    EXPECT_EQ(b[0x187 + 16] | b[0x187 + 17] << 8, 0x205); // the chain of headings
    EXPECT_EQ(b[0x205 + 16] | b[0x205 + 17] << 8, 0xFFFF);
    uint8_t sum = 0;
    // Byte 1 is the sum of bytes 0x02 to 0x170, modulo 256.
    for (size_t i = 2; i <= 0x170; ++i)
        sum = static_cast<uint8_t>(sum + b[i]);
    EXPECT_EQ(b[1], sum);
}

TEST(Pif, FieldsReadAsPatched) {
    uint8_t b[tq::kPifFileSize];
    tq::EncodePif(tq::MakePif("Old", "C:\\OLD.EXE", "C:\\", "old"), b);
    Patch(b, 0x24, 62, "C:\\TQORVANE\\tqdata.exe");
    Patch(b, 0x65, 64, "C:\\TQORVANE\\DATA");
    Patch(b, 0x1C5, 64, "SYS0001.TQD /X:NET /N:\"No Description\"");
    PifRecord pif;
    ASSERT_TRUE(tq::DecodePif(b, sizeof b, pif));
    tq::PifInfo f = tq::ReadPifFields(pif);
    EXPECT_EQ(f.title, "Old");
    EXPECT_EQ(f.program, "C:\\TQORVANE\\tqdata.exe");
    EXPECT_EQ(f.startupDirectory, "C:\\TQORVANE\\DATA");
    EXPECT_EQ(f.parameters, "SYS0001.TQD /X:NET /N:\"No Description\"");
}

TEST(Pif, BoundsAndSections) {
    uint8_t b[tq::kPifFileSize] = {};
    PifRecord pif;
    EXPECT_FALSE(tq::DecodePif(b, tq::kPifFileSize - 1, pif)); // a short file is no PIF

    // A field without its zero byte ends at the field's end.
    tq::EncodePif(tq::MakePif("T", "", "", ""), b);
    // Filling all 63 bytes leaves no zero byte inside the field, so the reader has to stop by
    // length.
    memset(b + 0x24, 'X', 63);
    ASSERT_TRUE(tq::DecodePif(b, sizeof b, pif));
    EXPECT_EQ(tq::ReadPifFields(pif).program, std::string(63, 'X'));

    // Without the 386 section the standard parameters count.
    tq::EncodePif(tq::MakePif("T", "C:\\A.EXE", "", "enhanced"), b);
    memcpy(b + 0xA5, "standard", 9);
    // Clears only the heading. The text "enhanced" stays at 0x1C5, so the reader must go by the
    // heading and fall back to the parameters at 0xA5.
    memset(b + 0x187, 0, 22);
    ASSERT_TRUE(tq::DecodePif(b, sizeof b, pif));
    EXPECT_EQ(tq::ReadPifFields(pif).parameters, "standard");
}
