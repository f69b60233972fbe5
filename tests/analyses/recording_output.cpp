/*
 * Stores each piece of text as it is put out and lays out rows only when asked. Lines places the
 * pieces on a grid in the order they came, Text trims that grid into one string, and Row returns a
 * row's records with their colours. None of the three changes the records.
 */
#include "recording_output.h"

#include <cstring>

int16_t RecordingOutput::PutText(int16_t column, const char* text, int16_t) {
    pieces.push_back({row_, column, text, color_});
    NoteColumn(column);
    column_ = int16_t(column + std::strlen(text));
    return int16_t(std::strlen(text));
}

std::vector<std::string> RecordingOutput::Lines() const {
    std::vector<std::string> lines(size_t(row_ + 1));
    for (const RecordedText& p : pieces) {
        if (p.row < 0) continue;
        if (size_t(p.row) >= lines.size()) lines.resize(size_t(p.row) + 1);
        std::string& line = lines[size_t(p.row)];
        // Past its column, a piece follows two blanks, as in a report file.
        if (line.size() > size_t(p.column) && line.find_last_not_of(' ') >= size_t(p.column)) {
            // A piece at column 3 after "ABCDE" gives "ABCDE  X": nothing already written is
            // overwritten, and the row grows instead.
            line.erase(line.find_last_not_of(' ') + 1);
            line += "  " + p.text;
            continue;
        }
        if (line.size() < size_t(p.column) + p.text.size())
            line.resize(size_t(p.column) + p.text.size(), ' ');
        line.replace(size_t(p.column), p.text.size(), p.text);
    }
    return lines;
}

std::string RecordingOutput::Text() const {
    std::vector<std::string> lines = Lines();
    while (!lines.empty() && lines.back().find_first_not_of(' ') == std::string::npos)
        lines.pop_back();
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        // For a blank row the search gives npos, and npos + 1 wraps to 0, so the whole row is
        // erased.
        line.erase(line.find_last_not_of(' ') + 1);
        text += line;
        if (i + 1 < lines.size()) text += "\n";
    }
    return text;
}

std::vector<RecordedText> RecordingOutput::Row(int row) const {
    std::vector<RecordedText> found;
    for (const RecordedText& p : pieces)
        if (p.row == row) found.push_back(p);
    return found;
}
