/*
 * Turns a running field number into a pointer into the packed record by offset arithmetic. One
 * template serves both the const and the writable BoardField.
 */
#include "analyses/board_record.h"

#include <cstddef>

namespace {

template <class Record, class Char> Char* FieldOf(Record& board, int i, int* size) {
    Char* field = nullptr;
    int bytes = 0;
    if (i == 0) {
        field = board.boardName;
        bytes = sizeof board.boardName;
    } else if (i == 1) {
        field = board.manufacturer;
        bytes = sizeof board.manufacturer;
    } else if (i >= 2 && i < 18) {
        // The four digit rows follow one another, 5 bytes a field.
        field = reinterpret_cast<Char*>(&board) + offsetof(BoardRecord, irq) + (i - 2) * 5;
        bytes = 5;
    } else if (i >= 18 && i < BOARD_TEXT_FIELDS) {
        // The 11-byte fields run without a gap from ioPort to romAlternate2End: i = 24 gives 208 +
        // 6 * 11 = 274, the start of memory.
        field = reinterpret_cast<Char*>(&board) + offsetof(BoardRecord, ioPort) + (i - 18) * 11;
        bytes = 11;
    }
    // For an index out of range the size is 0, beside the null pointer.
    if (size) *size = bytes;
    return field;
}

} // namespace

char* BoardField(BoardRecord& board, int i, int* size) {
    return FieldOf<BoardRecord, char>(board, i, size);
}

const char* BoardField(const BoardRecord& board, int i, int* size) {
    return FieldOf<const BoardRecord, const char>(board, i, size);
}
