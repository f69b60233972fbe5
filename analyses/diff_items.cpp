/*
 * Compares pairs of texts or numbers and prints a pair as label, loaded value and compared value.
 * The exported item functions only pack their heads into an ItemHeads and pass on to one of three
 * shared routines, for text, long text and integers. Each of these tests for equality first, and
 * only when a row is due writes heads, label and values, in that order. The head flags and the
 * difference counter belong to the caller, who carries them from item to item.
 */
#include "analyses/diff_items.h"

#include "sysdata/text_helpers.h"

#include <climits>
#include <cstring>
#include <memory>
#include <new>

namespace {

// Folds a to z only; characters outside ASCII pass unchanged and so must match exactly.
char FoldCase(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// What writes the heads above one item: the section head, and for groups the group head in
// one of its two forms.
struct ItemHeads {
    // A reference to the caller's flag, so a head written for one item stays written for the next.
    int16_t& sectionHead;
    UINT head;
    // Null for an item outside a group; this alone decides the label column and whether a group
    // head is considered.
    int16_t* groupHead = nullptr;
    UINT group = 0;
    bool numbered = false;
    int16_t groupNumber = 0;

    // The section head goes first so that it stands above the group head. Each has its own flag: a
    // second group, whose flag is still 0, gets its group head but no second section head.
    void Write(CTextOutput& out) const {
        PutDiffSectionHead(out, sectionHead, head);
        if (!groupHead || *groupHead) return;
        // In the numbered form group is a format text that takes groupNumber; otherwise it is
        // printed as it stands.
        if (numbered)
            out.PutFormatInt(kDiffItemColumn, group, groupNumber, OUT_ALIGN_LEFT);
        else
            out.PutString(kDiffItemColumn, group, OUT_ALIGN_LEFT);
        out.NewLine();
        *groupHead = 1;
    }
    int16_t LabelColumn() const { return groupHead ? kDiffSubItemColumn : kDiffItemColumn; }
};

// The label row's start of a differing item: heads, count, red, marker, label. Returns the
// colour to set again once the item's rows are written.
COLORREF BeginDifferingItem(CTextOutput& out, const ItemHeads& heads, UINT label,
                            int16_t& differences) {
    // Heads go out before the colour changes, so they keep the colour that was in force.
    heads.Write(out);
    AddToCounter(differences, 1);
    COLORREF previous = out.SetColor(kDiffRed);
    if (out.IsFile()) out.PutChar(kDiffHeadColumn, '*', OUT_ALIGN_LEFT);
    out.PutString(heads.LabelColumn(), label, OUT_ALIGN_LEFT);
    return previous;
}

void BeginEqualItem(CTextOutput& out, const ItemHeads& heads, UINT label) {
    heads.Write(out);
    out.PutStringColored(heads.LabelColumn(), label, kDiffBlack, OUT_ALIGN_LEFT);
}

// An equal pair in the compressed form passes both branches, so not even its heads are written.
void CompareText(CTextOutput& out, const char* loaded, const char* compared, const ItemHeads& heads,
                 UINT label, int16_t expanded, int16_t& differences) {
    if (!DiffTextsEqual(loaded, compared)) {
        COLORREF previous = BeginDifferingItem(out, heads, label, differences);
        // No colour is given here: both values take the red set by BeginDifferingItem, until it is
        // put back below.
        out.PutText(kDiffLoadedColumn, loaded, OUT_ALIGN_LEFT);
        out.PutText(kDiffComparedColumn, compared, OUT_ALIGN_LEFT);
        out.NewLine();
        out.SetColor(previous);
    } else if (expanded) {
        BeginEqualItem(out, heads, label);
        out.PutTextColored(kDiffLoadedColumn, loaded, kDiffBlue, OUT_ALIGN_LEFT);
        out.PutTextColored(kDiffComparedColumn, compared, kDiffBlue, OUT_ALIGN_LEFT);
        out.NewLine();
    }
}

void CompareLongText(CTextOutput& out, const char* loaded, const char* compared,
                     const ItemHeads& heads, UINT label, char breakChar, int16_t expanded,
                     int16_t& differences) {
    if (!DiffTextsEqual(loaded, compared)) {
        COLORREF previous = BeginDifferingItem(out, heads, label, differences);
        // PutLongValues ends its own rows, so no NewLine follows; one more would leave an empty
        // row.
        PutLongValues(out, loaded, compared, breakChar, kDiffRed);
        out.SetColor(previous);
    } else if (expanded) {
        BeginEqualItem(out, heads, label);
        PutLongValues(out, loaded, compared, breakChar, kDiffBlue);
    }
}

// Zero is tested before the format, so a formatted item shows "--" as well, not its format with 0.
// With colored false the value takes the output's current colour, which keeps a differing row red.
void PutIntValue(CTextOutput& out, int16_t column, int16_t value, UINT formatId, bool colored) {
    if (value == 0) {
        if (colored)
            out.PutTextColored(column, "--", kDiffBlue, OUT_ALIGN_LEFT);
        else
            out.PutText(column, "--", OUT_ALIGN_LEFT);
    } else if (formatId) {
        if (colored)
            out.PutFormatIntColored(column, formatId, value, kDiffBlue, OUT_ALIGN_LEFT);
        else
            out.PutFormatInt(column, formatId, value, OUT_ALIGN_LEFT);
    } else {
        if (colored)
            out.PutIntColored(column, value, kDiffBlue, OUT_ALIGN_LEFT);
        else
            out.PutInt(column, value, OUT_ALIGN_LEFT);
    }
}

void CompareInt(CTextOutput& out, int16_t loaded, int16_t compared, UINT formatId,
                const ItemHeads& heads, UINT label, int16_t expanded, int16_t& differences) {
    // Zero is compared like other numbers: 0 against 5 counts as a difference and prints "--"
    // beside 5.
    if (loaded != compared) {
        COLORREF previous = BeginDifferingItem(out, heads, label, differences);
        PutIntValue(out, kDiffLoadedColumn, loaded, formatId, false);
        PutIntValue(out, kDiffComparedColumn, compared, formatId, false);
        out.NewLine();
        out.SetColor(previous);
    } else if (expanded) {
        BeginEqualItem(out, heads, label);
        PutIntValue(out, kDiffLoadedColumn, loaded, formatId, true);
        PutIntValue(out, kDiffComparedColumn, compared, formatId, true);
        out.NewLine();
    }
}

// The next line of a split text, cut out in place; null when none is left.
char* NextLine(char*& cursor) {
    // A null cursor marks the end. "ab\ncd" gives "ab", then "cd", then null; an empty text still
    // gives one empty line first.
    if (!cursor) return nullptr;
    char* line = cursor;
    char* end = std::strchr(cursor, '\n');
    if (end) {
        *end = 0;
        cursor = end + 1;
    } else {
        cursor = nullptr;
    }
    return line;
}

} // namespace

bool DiffTextsEqual(const char* a, const char* b) {
    // Null counts as an empty text, so null and "" are equal.
    if (!a) a = "";
    if (!b) b = "";
    for (;; ++a, ++b) {
        if (FoldCase(*a) != FoldCase(*b)) return false;
        // The two characters have just matched, so a zero in a means that b ends here too.
        if (!*a) return true;
    }
}

void AddToCounter(int16_t& counter, int amount) {
    // The sum is formed in int, where it does not wrap at 16 bits: 32767 + 1 gives 32768 and is
    // held at 32767. A sum below zero becomes 0.
    int sum = int(counter) + amount;
    counter = int16_t(sum > SHRT_MAX ? SHRT_MAX : sum < 0 ? 0 : sum);
}

void PutDiffSectionHead(CTextOutput& out, int16_t& sectionHead, UINT head) {
    if (sectionHead) return;
    out.PutString(kDiffHeadColumn, head, OUT_ALIGN_LEFT);
    out.NewLine();
    sectionHead = 1;
}

void CompareTextItem(CTextOutput& out, const char* loaded, const char* compared,
                     int16_t& sectionHead, UINT head, UINT label, int16_t expanded,
                     int16_t& differences) {
    CompareText(out, loaded, compared, ItemHeads{sectionHead, head}, label, expanded, differences);
}

void CompareTextSubItem(CTextOutput& out, const char* loaded, const char* compared,
                        int16_t& sectionHead, int16_t& groupHead, UINT head, UINT group, UINT label,
                        int16_t expanded, int16_t& differences) {
    CompareText(out, loaded, compared, ItemHeads{sectionHead, head, &groupHead, group}, label,
                expanded, differences);
}

void CompareTextNumberedSubItem(CTextOutput& out, const char* loaded, const char* compared,
                                int16_t& sectionHead, int16_t& groupHead, UINT head,
                                UINT groupFormat, int16_t groupNumber, UINT label, int16_t expanded,
                                int16_t& differences) {
    CompareText(out, loaded, compared,
                ItemHeads{sectionHead, head, &groupHead, groupFormat, true, groupNumber}, label,
                expanded, differences);
}

void CompareLongTextItem(CTextOutput& out, const char* loaded, const char* compared,
                         int16_t& sectionHead, UINT head, UINT label, char breakChar,
                         int16_t expanded, int16_t& differences) {
    CompareLongText(out, loaded, compared, ItemHeads{sectionHead, head}, label, breakChar, expanded,
                    differences);
}

void CompareLongTextSubItem(CTextOutput& out, const char* loaded, const char* compared,
                            int16_t& sectionHead, int16_t& groupHead, UINT head, UINT group,
                            UINT label, char breakChar, int16_t expanded, int16_t& differences) {
    CompareLongText(out, loaded, compared, ItemHeads{sectionHead, head, &groupHead, group}, label,
                    breakChar, expanded, differences);
}

void CompareIntItem(CTextOutput& out, int16_t loaded, int16_t compared, int16_t& sectionHead,
                    UINT head, UINT label, int16_t expanded, int16_t& differences) {
    // Format 0 asks for the bare number.
    CompareInt(out, loaded, compared, 0, ItemHeads{sectionHead, head}, label, expanded,
               differences);
}

void CompareIntSubItem(CTextOutput& out, int16_t loaded, int16_t compared, int16_t& sectionHead,
                       int16_t& groupHead, UINT head, UINT group, UINT label, int16_t expanded,
                       int16_t& differences) {
    CompareInt(out, loaded, compared, 0, ItemHeads{sectionHead, head, &groupHead, group}, label,
               expanded, differences);
}

void CompareFormattedIntItem(CTextOutput& out, int16_t loaded, int16_t compared, UINT formatId,
                             int16_t& sectionHead, UINT head, UINT label, int16_t expanded,
                             int16_t& differences) {
    CompareInt(out, loaded, compared, formatId, ItemHeads{sectionHead, head}, label, expanded,
               differences);
}

void CompareFormattedIntSubItem(CTextOutput& out, int16_t loaded, int16_t compared, UINT formatId,
                                int16_t& sectionHead, int16_t& groupHead, UINT head, UINT group,
                                UINT label, int16_t expanded, int16_t& differences) {
    CompareInt(out, loaded, compared, formatId, ItemHeads{sectionHead, head, &groupHead, group},
               label, expanded, differences);
}

void PutLongValues(CTextOutput& out, const char* loaded, const char* compared, char breakChar,
                   COLORREF color) {
    // The longer value decides for both: lengths 25 and 10 share one row, 26 and 10 go to the
    // wrapped form. Both texts must be non-null, since strlen reads them.
    if (std::strlen(loaded) <= size_t(kDiffValueWidth) &&
        std::strlen(compared) <= size_t(kDiffValueWidth)) {
        out.PutTextColored(kDiffLoadedColumn, loaded, color, OUT_ALIGN_LEFT);
        out.PutTextColored(kDiffComparedColumn, compared, color, OUT_ALIGN_LEFT);
        out.NewLine();
    } else {
        // The colour is not passed on; PutWrappedPair finds it from the texts and arrives at the
        // same red or blue that CompareLongText chose.
        PutWrappedPair(out, loaded, compared, breakChar);
    }
}

void PutWrappedPair(CTextOutput& out, const char* loaded, const char* compared, char breakChar) {
    constexpr size_t kBufferSize = 1024;
    // Each side needs a writable buffer of its own, because NextLine cuts the split text in place.
    std::unique_ptr<char[]> loadedLines(new (std::nothrow) char[kBufferSize]());
    std::unique_ptr<char[]> comparedLines(new (std::nothrow) char[kBufferSize]());
    if (!loadedLines || !comparedLines) return;

    int loadedCount =
        SplitString(loaded, loadedLines.get(), kBufferSize, kDiffValueWidth, breakChar, FALSE);
    int comparedCount =
        SplitString(compared, comparedLines.get(), kBufferSize, kDiffValueWidth, breakChar, FALSE);
    COLORREF color = DiffTextsEqual(loaded, compared) ? kDiffBlue : kDiffRed;
    char* loadedCursor = loadedLines.get();
    char* comparedCursor = comparedLines.get();
    // The side with more lines sets the number of rows: with counts 3 and 1, the compared column
    // is filled on the first row only. That first row is the one the label already stands on.
    while (loadedCount > 0 || comparedCount > 0) {
        if (loadedCount > 0) {
            // A count higher than the lines found leaves this column empty on that row.
            if (char* line = NextLine(loadedCursor))
                out.PutTextColored(kDiffLoadedColumn, line, color, OUT_ALIGN_LEFT);
            --loadedCount;
        }
        if (comparedCount > 0) {
            if (char* line = NextLine(comparedCursor))
                out.PutTextColored(kDiffComparedColumn, line, color, OUT_ALIGN_LEFT);
            --comparedCount;
        }
        out.NewLine();
    }
}
