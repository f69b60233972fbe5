// BoardRecord: one add-in board's resource requests, the record of a Setup Advisor board file
// (.adv, a DBObject file of kind 100). Every field holds the text as typed, NUL-terminated and
// zero-filled; an empty field requests nothing.
#pragma once

#include "sysdata/text_helpers.h"

#include <cstddef>
#include <cstdint>
#include <string>

constexpr uint16_t BOARD_FILE_KIND = 100;
constexpr int MAX_ADVISOR_BOARDS = 3000;

#pragma pack(push, 1)
struct BoardRecord {
    char boardName[64]; // the key of DBObject::Find
    char manufacturer[64];
    char irq[4][5]; // decimal
    char irqAlternate[4][5];
    char dma[4][5]; // decimal
    char dmaAlternate[4][5];
    char ioPort[3][11]; // hexadecimal, HexToLong
    char ioPortAlternate[3][11];
    char memory[3][11];
    char memoryAlternate[3][11];
    char romStart[11];
    char romEnd[11];
    char romAlternate1Start[11];
    char romAlternate1End[11];
    char romAlternate2Start[11];
    char romAlternate2End[11];
};
#pragma pack(pop)
static_assert(sizeof(BoardRecord) == 406);
static_assert(offsetof(BoardRecord, boardName) == 0);
static_assert(offsetof(BoardRecord, manufacturer) == 64);
static_assert(offsetof(BoardRecord, irq) == 128);
static_assert(offsetof(BoardRecord, irqAlternate) == 148);
static_assert(offsetof(BoardRecord, dma) == 168);
static_assert(offsetof(BoardRecord, dmaAlternate) == 188);
static_assert(offsetof(BoardRecord, ioPort) == 208);
static_assert(offsetof(BoardRecord, ioPortAlternate) == 241);
static_assert(offsetof(BoardRecord, memory) == 274);
static_assert(offsetof(BoardRecord, memoryAlternate) == 307);
static_assert(offsetof(BoardRecord, romStart) == 340);
static_assert(offsetof(BoardRecord, romEnd) == 351);
static_assert(offsetof(BoardRecord, romAlternate1Start) == 362);
static_assert(offsetof(BoardRecord, romAlternate1End) == 373);
static_assert(offsetof(BoardRecord, romAlternate2Start) == 384);
static_assert(offsetof(BoardRecord, romAlternate2End) == 395);

constexpr int BOARD_TEXT_FIELDS = 36; // name, manufacturer, 16 digit and 18 address fields

// Field i (0 = name, 1 = manufacturer, 2-17 the digit fields, 18-35 the address fields, in the
// order of the record) and its size in bytes; null for an i outside 0-35.
char* BoardField(BoardRecord& board, int i, int* size = nullptr);
const char* BoardField(const BoardRecord& board, int i, int* size = nullptr);
