// What a page drew, read back from its metafile: every text with its place, alignment and the
// colour in effect, and every line; plus the helpers the page tests share.
#pragma once

#include "render/globals.h"
#include "render/voutput.h"
#include "sysdata/load_data.h"
#include "sysdata/system_record.h"
#include "sysdata/windows_sections.h"

#include "data_file_builder.h"
#include "temp_machine.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct DrawnText {
    int x = 0, y = 0;
    std::string text;
    UINT align = 0; // TA_LEFT, TA_RIGHT or TA_CENTER
    COLORREF color = 0;
};

struct DrawnLine {
    int x1, y1, x2, y2;
    bool operator==(const DrawnLine& o) const {
        return x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2;
    }
};

struct DrawnPage {
    bool made = false; // a metafile exists at the path
    uint32_t extent = 0;
    std::vector<DrawnText> texts;
    std::vector<DrawnLine> lines;

    int Width() const { return int(extent & 0xFFFF); }
    int Height() const { return int(extent >> 16); }
    // The first text equal to text; null when none is.
    const DrawnText* Find(const std::string& text) const;
    // The texts of the row at y, left to right in drawing order, joined by "|".
    std::string Row(int y) const;
};

// Reads a metafile at a DOS path back.
DrawnPage ReadDrawnPage(const char* path);
// Renders page kind of the current system as the information windows do.
DrawnPage RenderDrawnPage(int kind, uint16_t device = 0);
// Draws through a screen output onto a fresh metafile; the extent is the output's.
DrawnPage DrawOnScreen(const std::function<void(CScreenOutput&)>& draw);
// Writes through a file output into a fresh file and returns its bytes.
std::string WriteToFile(const std::function<void(CFileOutput&)>& draw);

// Screen positions of the 8 x 16 cell grid: the text's reference x of a column, the top of a row.
constexpr int ColumnX(int column) {
    return column * 8 + 2;
}
constexpr int RowY(int row) {
    return row * 16;
}

// A machine of its own with the program's current system reset; the loaded file goes when the
// test ends.
class PageTest : public ::testing::Test {
protected:
    PageTest();
    ~PageTest() override;

    // A fresh system to set fields on before Load; its records start at their defaults.
    SystemData& System() { return *system_; }
    // Stores the records of System() and what extra adds into a data file, and loads it as the
    // program's current file.
    void Load(const std::function<void(tqtest::DataFileBuilder&)>& extra = {});
    // Loads one of the installed sample files.
    void LoadSample(const char* name);

    TempMachine machine_;
    std::unique_ptr<SystemData> system_;
};
