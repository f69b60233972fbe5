/*
 * Checks a board's requested IRQs, DMA channels, I/O ports, memory and ROM addresses against what
 * a system record shows as free, and writes the findings to a text output. RunSetupAnalysis resets
 * the verdict and runs one Analyze function per resource; four of them collect Requests and the
 * free items and let WriteRecommendations choose. The DMA section consults no system data and
 * prints advice instead. The sections share the verdict, which RaiseVerdict only moves upward.
 * WriteSetupReportFile prints the verdict ahead of the sections, so its caller must already have
 * it from an earlier run.
 */
#include "analyses/setadvan.h"

#include "analyses/analysis_report.h"
#include "render/voutput.h"
#include "sysdata/system_record.h"
#include "sysdata/text_helpers.h"

#include "resources/resource.h"
#include "tq/kernel.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr COLORREF kFailureColor = RGB(255, 0, 0);
constexpr int16_t kValueColumn = 28;
// Ten columns right of the first range: C800-CBFF takes nine, which leaves one blank between the
// two.
constexpr int16_t kSecondRangeColumn = 38;
constexpr int16_t kDetailColumn = 2;
constexpr int16_t kStandardColumn = 4;
constexpr int16_t kResourceStatusFree = 2;

// One requested value; a ROM range uses both halves, every other kind only the first.
struct Value {
    int32_t first = 0;
    int32_t last = 0;
    // AddRequest's search relies on this. It compares both halves, so two ROM ranges with the same
    // start but different ends remain separate requests.
    bool operator==(const Value&) const = default;
};

// What a board asks for of one resource. values holds no duplicates, and its first required
// entries are the primaries; texts keeps each typed entry, duplicates included, for display.
// Primaries must be added before alternates, since position is also the order of preference.
struct Requests {
    std::vector<Value> values; // primaries in field order, then the alternates
    std::vector<std::string> texts;
    int required = 0;
};

// A requested value counts once however often it was typed; a primary typed again among the
// alternates stays a primary.
void AddRequest(Requests& r, Value v, const std::string& text, bool primary) {
    r.texts.push_back(text);
    if (std::find(r.values.begin(), r.values.end(), v) != r.values.end()) return;
    r.values.push_back(v);
    if (primary) ++r.required;
}

// The leading decimal digits of a digit field (at most four of them fit).
int32_t DecimalOf(const std::string& text) {
    // "10" gives 1, then 1 * 10 + 0 = 10. Reading stops at the first other character, so a text
    // that does not start with a digit yields 0.
    int32_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string Join(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        if (!text.empty()) text += ", ";
        text += item;
    }
    return text;
}

// The arguments are long to suit the %lX conversions. A format with a single conversion ignores b,
// and a result over 31 characters is cut: 0x220 and 0x22F with "%03lXh-%03lXh" give "220h-22Fh".
std::string Format(const char* format, long a, long b = 0) {
    char text[32];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// Keeps the worst finding whatever order the sections run in: a later DMA check cannot hide an
// earlier IRQ problem. This needs the SETUP_VERDICT values to ascend with severity.
void RaiseVerdict(int16_t* verdict, int16_t to) {
    if (*verdict < to) *verdict = to;
}

// The array reference lets the compiler deduce the row count and field width, so one template
// serves fields of any shape. Blank rows add no request.
template <size_t Rows, size_t N>
void AddDecimalFields(Requests& r, const char (&fields)[Rows][N], bool primary) {
    for (const auto& field : fields) {
        std::string text = BoundedText(field);
        if (!text.empty()) AddRequest(r, {DecimalOf(text), 0}, text, primary);
    }
}

template <size_t Rows, size_t N>
void AddHexFields(Requests& r, const char (&fields)[Rows][N], bool primary) {
    for (const auto& field : fields) {
        std::string text = BoundedText(field);
        if (!text.empty()) AddRequest(r, {HexToLong(text.c_str()), 0}, text, primary);
    }
}

// The section's heading with "None Specified", or with the number of assignments it requires.
void WriteHeading(CTextOutput& out, UINT headingId, const Requests& r) {
    // The number printed is that of distinct primaries, so a board with alternates only is shown
    // as requiring 0, not as "None Specified".
    out.PutString(0, headingId, OUT_ALIGN_LEFT);
    if (r.values.empty())
        out.PutString(kValueColumn, IDS_ADV_NONE_SPECIFIED, OUT_ALIGN_LEFT);
    else
        out.PutFormatInt(kValueColumn, IDS_ADV_ASSIGNMENTS_REQUIRED, int16_t(r.required),
                         OUT_ALIGN_LEFT);
}

void WriteAvailableList(CTextOutput& out, const std::vector<std::string>& items) {
    out.PutString(kDetailColumn, IDS_ADV_AVAILABLE_ASSIGNMENTS, OUT_ALIGN_LEFT);
    if (items.empty())
        out.PutString(kValueColumn, IDS_ADV_NONE_AVAILABLE, OUT_ALIGN_LEFT);
    else
        out.PutText(kValueColumn, Join(items).c_str(), OUT_ALIGN_LEFT);
}

// Ranges two to a line.
void WriteAvailableRanges(CTextOutput& out, const std::vector<std::string>& ranges) {
    out.PutString(kDetailColumn, IDS_ADV_AVAILABLE_ASSIGNMENTS, OUT_ALIGN_LEFT);
    if (ranges.empty()) {
        out.PutString(kValueColumn, IDS_ADV_NONE_AVAILABLE, OUT_ALIGN_LEFT);
        return;
    }
    for (size_t i = 0; i < ranges.size(); ++i) {
        out.PutText(i % 2 == 0 ? kValueColumn : kSecondRangeColumn, ranges[i].c_str(),
                    OUT_ALIGN_LEFT);
        // Breaks the line after each second range, but not after the last, because the caller ends
        // that line itself. Three ranges give two on the first line and one on the next.
        if (i % 2 == 1 && i + 1 < ranges.size()) out.NewLine();
    }
}

// The recommendation rule: each requested value, in its order, that some available item takes,
// until as many as required were found. A board asking nothing of its own (alternates only)
// fails nothing when none of them is free.
template <class Matches, class Shown>
void WriteRecommendations(CTextOutput& out, const Requests& r, Matches matches, Shown shown,
                          int16_t* verdict) {
    out.PutString(kDetailColumn, IDS_ADV_RECOMMENDED_ASSIGNMENTS, OUT_ALIGN_LEFT);
    std::vector<std::string> appended;
    for (const Value& v : r.values) {
        // Since primaries come first, alternates only fill gaps. With 220H and 388H required and
        // 240H and 260H as alternates, a taken 220H yields 388h and 240h, and 260H is not tried.
        // With nothing required the loop runs to the end and lists each match.
        if (r.required > 0 && int(appended.size()) >= r.required) break;
        if (matches(v)) appended.push_back(shown(v));
    }
    const int count = int(appended.size());
    // Enough matches are printed plainly; too few are printed in red and raise the verdict. The
    // count > 0 test sends an alternates-only board without a match to the last branch, which
    // leaves the verdict as it was.
    if (count > 0 && count >= r.required) {
        out.PutText(kValueColumn, Join(appended).c_str(), OUT_ALIGN_LEFT);
    } else if (count > 0) {
        out.PutTextColored(kValueColumn, Join(appended).c_str(), kFailureColor, OUT_ALIGN_LEFT);
        RaiseVerdict(verdict, SETUP_VERDICT_PROBLEM);
    } else if (r.required > 0) {
        out.PutStringColored(kValueColumn, IDS_ADV_PROBLEM_NONE_OF_THE_PREFERRED, kFailureColor,
                             OUT_ALIGN_LEFT);
        RaiseVerdict(verdict, SETUP_VERDICT_PROBLEM);
    } else {
        out.PutString(kValueColumn, IDS_ADV_NONE_AVAILABLE, OUT_ALIGN_LEFT);
    }
}

void WriteRequested(CTextOutput& out, const std::string& text) {
    out.PutString(kDetailColumn, IDS_ADV_REQUESTED_ASSIGNMENTS, OUT_ALIGN_LEFT);
    out.PutText(kValueColumn, text.c_str(), OUT_ALIGN_LEFT);
}

void AnalyzeIrq(const SystemData& system, const BoardRecord& board, CTextOutput& out,
                int16_t* verdict) {
    Requests r;
    AddDecimalFields(r, board.irq, true);
    AddDecimalFields(r, board.irqAlternate, false);

    const sysrec::IrqUsageRecord& irqs = system.record.IrqUsageRecord;
    std::vector<int32_t> free;
    // The entry for IRQ k sits at index 3 + k. The limit of 15 holds even if entryCount is larger,
    // so only IRQs 0 to 15 are considered.
    for (int k = 0; k < irqs.entryCount && k <= 15; ++k)
        if (irqs.entries[3 + k].status == kResourceStatusFree) free.push_back(k);
    std::vector<std::string> freeTexts;
    for (int32_t k : free)
        freeTexts.push_back(std::to_string(k));

    WriteHeading(out, IDS_ADV_IRQ_ASSIGNMENT, r);
    out.NewLine();
    // Free IRQs are listed even when the board requests none, whereas the address sections stop
    // after their heading in that case.
    WriteAvailableList(out, freeTexts);
    if (!r.values.empty()) {
        out.NewLine();
        std::vector<std::string> numbers;
        // Going through DecimalOf shows the number that is actually compared, so a typed "05"
        // appears as 5.
        for (const std::string& t : r.texts)
            numbers.push_back(std::to_string(DecimalOf(t)));
        WriteRequested(out, Join(numbers));
        out.NewLine();
        WriteRecommendations(
            out, r,
            [&](const Value& v) {
                return std::find(free.begin(), free.end(), v.first) != free.end();
            },
            [](const Value& v) { return std::to_string(v.first); }, verdict);
    }
    out.AdvanceRows(2);
}

// Needs no SystemData, because no channel is looked up as free or used. Channels are kept in a
// plain list, primaries before alternates, and no recommendation is made.
void AnalyzeDma(const BoardRecord& board, CTextOutput& out, int16_t* verdict) {
    std::vector<int32_t> requested;
    int required = 0;
    for (const auto& field : board.dma) {
        std::string text = BoundedText(field);
        if (text.empty()) continue;
        requested.push_back(DecimalOf(text));
        ++required;
    }
    for (const auto& field : board.dmaAlternate) {
        std::string text = BoundedText(field);
        if (!text.empty()) requested.push_back(DecimalOf(text));
    }

    out.PutString(0, IDS_ADV_DMA_CHANNEL, OUT_ALIGN_LEFT);
    if (requested.empty()) {
        out.PutString(kValueColumn, IDS_ADV_NONE_SPECIFIED, OUT_ALIGN_LEFT);
        out.AdvanceRows(2);
        return;
    }
    out.PutFormatInt(kValueColumn, IDS_ADV_ASSIGNMENTS_REQUIRED, int16_t(required), OUT_ALIGN_LEFT);
    out.NewLine();
    out.PutString(kDetailColumn, IDS_ADV_CANNOT_TEST_THE_CURRENT_DMA, OUT_ALIGN_LEFT);
    out.NewLine();
    out.PutString(kDetailColumn, IDS_ADV_CHECK_OTHER_DEVICE_DOCUMENTS_BEFORE, OUT_ALIGN_LEFT);
    out.NewLine();
    out.PutString(kDetailColumn, IDS_ADV_STANDARD_ASSIGNMENTS_ARE, OUT_ALIGN_LEFT);
    out.NewLine();
    out.PutString(kStandardColumn, IDS_ADV_FLOPPY_DISK_CONTROLLER, OUT_ALIGN_LEFT);
    out.PutInt(kValueColumn, 2, OUT_ALIGN_LEFT);
    out.NewLine();
    out.PutString(kStandardColumn, IDS_ADV_CASCADE, OUT_ALIGN_LEFT);
    out.PutInt(kValueColumn, 4, OUT_ALIGN_LEFT);
    out.NewLine();
    std::vector<std::string> numbers;
    for (int32_t channel : requested)
        numbers.push_back(std::to_string(channel));
    WriteRequested(out, Join(numbers));
    auto asked = [&](int32_t channel) {
        return std::find(requested.begin(), requested.end(), channel) != requested.end();
    };
    // Alternates are in the requested list too, so a channel 2 or 4 offered merely as an alternate
    // also brings its warning.
    if (asked(2)) {
        out.NewLine();
        out.PutString(kDetailColumn, IDS_ADV_WARNING_FLOPPY_DMA, OUT_ALIGN_LEFT);
    }
    if (asked(4)) {
        out.NewLine();
        out.PutString(kDetailColumn, IDS_ADV_WARNING_CASCADE_DMA, OUT_ALIGN_LEFT);
    }
    // Reached whenever a channel was requested, so the verdict is then at least CHECK; a board
    // without DMA returned earlier and leaves it unchanged.
    RaiseVerdict(verdict, SETUP_VERDICT_CHECK);
    out.AdvanceRows(2);
}

// Compares without regard to case by lowering only the entry's text, so the literal must stay in
// lower case. The length test comes first and keeps the index inside the literal; the cast is
// there because tolower must not be given a negative char.
bool IsUnknownUser(const sysrec::IoMapEntry& e) {
    std::string user = BoundedText(e.userName);
    const char unknown[] = "<unknown>";
    if (user.size() != sizeof unknown - 1) return false;
    for (size_t i = 0; i < user.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(user[i])) != unknown[i]) return false;
    return true;
}

// The requested section of the three address kinds; ranges and matches are the kind's own.
template <class Matches, class Shown>
void WriteAddressSection(CTextOutput& out, UINT headingId, const Requests& r,
                         const std::vector<std::string>& ranges, const std::string& requestedText,
                         Matches matches, Shown shown, int16_t* verdict) {
    // With no request only the heading is written. Both paths end with the same two-row advance,
    // so the next section starts at the same distance.
    WriteHeading(out, headingId, r);
    if (!r.values.empty()) {
        out.NewLine();
        WriteAvailableRanges(out, ranges);
        out.NewLine();
        WriteRequested(out, requestedText);
        out.NewLine();
        WriteRecommendations(out, r, matches, shown, verdict);
    }
    out.AdvanceRows(2);
}

void AnalyzeIoPorts(const SystemData& system, const BoardRecord& board, CTextOutput& out,
                    int16_t* verdict) {
    Requests r;
    AddHexFields(r, board.ioPort, true);
    AddHexFields(r, board.ioPortAlternate, false);

    struct Range {
        uint16_t first, last;
    };
    std::vector<Range> free;
    std::vector<std::string> texts;
    const auto& map = system.lists.ioMap;
    for (int i = 0; i < map.count; ++i) {
        sysrec::IoMapEntry e = map[i];
        // A port range whose user is "<unknown>" counts as available; a range with any other user
        // is passed over.
        if (!IsUnknownUser(e)) continue;
        Range range{uint16_t(e.firstPort), uint16_t(e.lastPort)};
        free.push_back(range);
        texts.push_back(Format("%03lXh-%03lXh", range.first, range.last));
    }
    WriteAddressSection(
        out, IDS_ADV_I_O_PORT_ADDRESS, r, texts, Join(r.texts),
        [&](const Value& v) {
            // A value outside 16 bits cannot be a port and matches nothing. Otherwise both ends of
            // a range belong to it: 300H fits a free 2E0h-31Fh, and would also fit 300h-30Fh.
            if (v.first < 0 || v.first > 0xFFFF) return false;
            for (const Range& range : free)
                if (uint32_t(v.first) >= range.first && uint32_t(v.first) <= range.last)
                    return true;
            return false;
        },
        [](const Value& v) { return Format("%03lXh", v.first); }, verdict);
}

struct Block {
    int32_t start, end;
};

// Shared by the memory and ROM sections. A block is free when its useWord is 0; blocks and texts
// grow together, so the printed list is exactly the set that requests are matched against.
std::vector<Block> FreeBlocks(const SystemData& system, std::vector<std::string>* texts) {
    std::vector<Block> blocks;
    const auto& map = system.lists.baseMemoryMap;
    for (int i = 0; i < map.count; ++i) {
        sysrec::MemoryBlockEntry e = map[i];
        if (e.useWord != 0) continue;
        blocks.push_back({e.startAddress, e.endAddress});
        texts->push_back(Format("%04lX-%04lX", long(e.startAddress), long(e.endAddress)));
    }
    return blocks;
}

bool InBlock(const Block& b, int32_t v) {
    return b.start <= v && v <= b.end;
}

void AnalyzeMemory(const SystemData& system, const BoardRecord& board, CTextOutput& out,
                   int16_t* verdict) {
    Requests r;
    AddHexFields(r, board.memory, true);
    AddHexFields(r, board.memoryAlternate, false);
    std::vector<std::string> texts;
    std::vector<Block> free = FreeBlocks(system, &texts);
    WriteAddressSection(
        out, IDS_ADV_MEMORY_ADDRESS, r, texts, Join(r.texts),
        [&](const Value& v) {
            // A memory request is a single address, so it fits when that address lies in some free
            // block; the block's remaining length is not considered.
            return std::any_of(free.begin(), free.end(),
                               [&](const Block& b) { return InBlock(b, v.first); });
        },
        [](const Value& v) { return Format("%03lXh", long(uint16_t(v.first))); }, verdict);
}

void AnalyzeRom(const SystemData& system, const BoardRecord& board, CTextOutput& out,
                int16_t* verdict) {
    Requests r;
    std::string requestedText;
    const struct {
        const char (&start)[11];
        const char (&end)[11];
    } pairs[] = {{board.romStart, board.romEnd},
                 {board.romAlternate1Start, board.romAlternate1End},
                 {board.romAlternate2Start, board.romAlternate2End}};
    bool primary = true;
    for (const auto& pair : pairs) {
        std::string start = BoundedText(pair.start), end = BoundedText(pair.end);
        // A pair counts only when its end is filled in. The start is not tested, so a blank end
        // drops the whole pair from both the requests and the printed text.
        if (!end.empty()) {
            if (!requestedText.empty()) requestedText += ", ";
            requestedText += start + "-" + end;
            AddRequest(r, {HexToLong(start.c_str()), HexToLong(end.c_str())}, start + "-" + end,
                       primary);
        }
        // Cleared after the first pair even if that one was blank. A board with an empty primary
        // and two alternates therefore requires 0 and can fail nothing here.
        primary = false;
    }
    std::vector<std::string> texts;
    std::vector<Block> free = FreeBlocks(system, &texts);
    WriteAddressSection(
        out, IDS_ADV_ROM_LOCATION, r, texts, requestedText,
        [&](const Value& v) {
            // Both ends must lie in the same block. With C800-CFFF and D800-DFFF free, CC00-DBFF
            // starts and ends in free memory but fails, since the part between is not free.
            return std::any_of(free.begin(), free.end(), [&](const Block& b) {
                return InBlock(b, v.first) && InBlock(b, v.last);
            });
        },
        [](const Value& v) { return Format("%04lX-%04lX", long(v.first), long(v.last)); }, verdict);
}

} // namespace

// The default covers SETUP_VERDICT_OK and any value not named here.
UINT SetupVerdictTextId(int16_t verdict) {
    switch (verdict) {
    case SETUP_VERDICT_CHECK:
        return IDS_ADV_CHECK_DMA_ASSIGNMENTS_CANNOT_BE;
    case SETUP_VERDICT_PROBLEM:
        return IDS_ADV_PROBLEM_NOT_ALL_ASSIGNMENTS_ARE;
    default:
        return IDS_ADV_OK_SEE_RECOMMENDATIONS;
    }
}

void RunSetupAnalysis(const SystemData& system, const BoardRecord& board, CTextOutput& out,
                      int16_t* verdict) {
    *verdict = SETUP_VERDICT_OK;
    // These calls fix the order of the printed sections. The verdict is complete only after the
    // last one, as each may raise it.
    AnalyzeIrq(system, board, out, verdict);
    AnalyzeDma(board, out, verdict);
    AnalyzeIoPorts(system, board, out, verdict);
    AnalyzeMemory(system, board, out, verdict);
    AnalyzeRom(system, board, out, verdict);
}

// Analyses against the global CurrentSystem, so the result depends on the system loaded at the
// time of the call.
void RunSetupAnalysis(const BoardRecord& board, CTextOutput& out, int16_t* verdict) {
    RunSetupAnalysis(CurrentSystem, board, out, verdict);
}

void WriteSetupReportHeading(const BoardRecord& board, CTextOutput& out, int16_t verdict) {
    constexpr int16_t kBoardColumn = 16;
    out.PutReportHeader(IDS_ADV_SETUP_ADVISOR_REPORT);
    out.PutString(0, IDS_ADV_BOARD, OUT_ALIGN_LEFT);
    out.PutText(kBoardColumn, BoundedText(board.boardName).c_str(), OUT_ALIGN_LEFT);
    out.NewLine();
    out.PutString(0, IDS_ADV_MANUF, OUT_ALIGN_LEFT);
    out.PutText(kBoardColumn, BoundedText(board.manufacturer).c_str(), OUT_ALIGN_LEFT);
    out.AdvanceRows(2);
    out.PutString(0, IDS_SHOP_ANALYSIS, OUT_ALIGN_LEFT);
    out.PutString(kBoardColumn, SetupVerdictTextId(verdict), OUT_ALIGN_LEFT);
    out.AdvanceRows(2);
}

int WriteSetupReportFile(const char* path, const BoardRecord& board, int16_t verdict) {
    return WriteAnalysisReport(path, [&](CFileOutput& out) {
        WriteSetupReportHeading(board, out, verdict);
        // The analysis is run again just for its text. Its verdict goes to a throwaway variable,
        // because the heading above has already printed the caller's; the two agree only if board
        // and CurrentSystem have not changed since.
        int16_t ignored = 0;
        RunSetupAnalysis(board, out, &ignored);
    });
}
