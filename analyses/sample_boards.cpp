/*
 * Builds a fixed set of adapter boards as BoardRecords and stores them in a board file.
 * SampleBoards copies the constant table into zeroed records, WriteSampleBoardFile appends them in
 * table order, and the registered set-up step calls it when a directory is configured and no
 * SAMPLES.ADV is there yet. Registering writes nothing; the disk is touched once the step runs or
 * WriteSampleBoardFile is called directly.
 */
#include "analyses/sample_boards.h"

#include "sysdata/dbobject.h"

#include "tq/kernel.h"

#include <windows.h>

#include <cstring>
#include <initializer_list>
#include <string>

namespace {

// kBoards fills this by position and the eight lists share one type, so an entry in the wrong
// place still compiles; an unused list must stay as {} to keep the later ones aligned.
struct SampleBoard {
    const char* name;
    const char* maker;
    std::initializer_list<const char*> irq, irqAlternates, dma, dmaAlternates, io, ioAlternates,
        memory, memoryAlternates;
    const char* rom[6]; // start and end, alternate 1, alternate 2
};

// Boards of the time, each with its factory setting first and its jumper alternatives after.
const SampleBoard kBoards[] = {
    // A boot ROM socket that may stay empty: only alternates, nothing required.
    {"Tarnwell EtherLink/16",
     "Tarnwell Networks",
     {"10"},
     {"3", "5", "11"},
     {},
     {},
     {"300H"},
     {"280H", "320H", "340H"},
     {},
     {},
     {"", "", "C800H", "CBFFH", "D000H", "D3FFH"}},
    {"SonicVale 16 Audio",
     "Brightfield Audio",
     {"5"},
     {"7", "9", "10"},
     {"1", "5"},
     {"0", "3"},
     {"220H", "388H"},
     {"240H", "260H"},
     {},
     {},
     {}},
    {"Pellarin SCSI-2 Host Adapter",
     "Pellarin Data Systems",
     {"11"},
     {"10", "12", "15"},
     {"5"},
     {"6", "7"},
     {"330H"},
     {"334H", "230H"},
     {},
     {},
     {"DC00H", "DFFFH", "C800H", "CBFFH", "D800H", "DBFFH"}},
    {"Kestrel 14400 Internal Modem",
     "Kestrel Communications",
     {"4"},
     {"3", "5", "9"},
     {},
     {},
     {"3E8H"},
     {"2E8H", "3F8H"},
     {},
     {},
     {}},
    {"FrameCatch Video Capture",
     "Oriel Imaging",
     {"11"},
     {"10", "12", "15"},
     {},
     {},
     {"2A0H"},
     {"2B0H", "300H"},
     {},
     {},
     {}},
};

// Fills rows from the first on and drops texts beyond Rows. Copying at most N - 1 characters never
// writes the last byte, so the fields must be zeroed beforehand to end in a null.
template <size_t Rows, size_t N>
void SetFields(char (&fields)[Rows][N], std::initializer_list<const char*> texts) {
    size_t i = 0;
    for (const char* text : texts)
        if (i < Rows) std::strncpy(fields[i++], text, N - 1);
}

} // namespace

std::vector<BoardRecord> SampleBoards() {
    std::vector<BoardRecord> boards;
    for (const SampleBoard& s : kBoards) {
        BoardRecord b;
        std::memset(&b, 0, sizeof b);
        std::strncpy(b.boardName, s.name, sizeof b.boardName - 1);
        std::strncpy(b.manufacturer, s.maker, sizeof b.manufacturer - 1);
        SetFields(b.irq, s.irq);
        SetFields(b.irqAlternate, s.irqAlternates);
        SetFields(b.dma, s.dma);
        SetFields(b.dmaAlternate, s.dmaAlternates);
        SetFields(b.ioPort, s.io);
        SetFields(b.ioPortAlternate, s.ioAlternates);
        SetFields(b.memory, s.memory);
        SetFields(b.memoryAlternate, s.memoryAlternates);
        char* rom[6] = {b.romStart,           b.romEnd,
                        b.romAlternate1Start, b.romAlternate1End,
                        b.romAlternate2Start, b.romAlternate2End};
        // A board without ROM has {} here, six null pointers that are skipped, while "" copies an
        // empty text; either way the field stays empty. One size serves all six because the ROM
        // fields are equally long.
        for (int i = 0; i < 6; ++i)
            if (s.rom[i]) std::strncpy(rom[i], s.rom[i], sizeof b.romStart - 1);
        boards.push_back(b);
    }
    return boards;
}

int WriteSampleBoardFile(const char* path) {
    DBObject file;
    if (!file.Create(path, BOARD_FILE_KIND, sizeof(BoardRecord))) return 0;
    // The first failed append ends the work with 0; otherwise the result of Close decides.
    for (const BoardRecord& board : SampleBoards())
        if (!file.Append(&board)) return 0;
    return file.Close();
}

void RegisterSampleBoardSetup() {
    tq::RegisterSetupStep("Setup Advisor boards", [](tq::SetupLog& log) {
        char directory[128] = "";
        GetPrivateProfileString("Directories", "Setup Advisor", "", directory, sizeof directory,
                                "TQORVANE.INI");
        // Without a configured directory the step ends silently, neither logging nor creating
        // anything.
        if (!directory[0]) return;
        std::string path = std::string(directory) + "\\SAMPLES.ADV";
        OFSTRUCT of;
        if (OpenFile(path.c_str(), &of, OF_EXIST) != HFILE_ERROR) return; // the user's stays
        if (WriteSampleBoardFile(path.c_str()))
            log.Created("sample board file", path);
        else
            log.Failed("the sample board file", path, "it cannot be written");
    });
}
