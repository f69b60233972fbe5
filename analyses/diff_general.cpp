/*
 * Writes the General section of a comparison and caps the difference figure for the summary. The
 * section keeps a head flag of its own, already set, and hands platform and date to the item
 * routines, which may count a difference but add no item.
 */
#include "analyses/diff_general.h"

#include "analyses/diff_items.h"
#include "resources/resource.h"

void CompareGeneralItems(CTextOutput& out, const DiffGeneralItems& items, bool longPlatform,
                         int16_t expanded, DiffCounts& counts) {
    if (out.IsFile()) {
        out.PutString(kDiffHeadColumn, IDS_DIFF_ITEM, OUT_ALIGN_LEFT);
        out.PutString(kDiffLoadedColumn, IDS_DIFF_LOADED, OUT_ALIGN_LEFT);
        out.PutString(kDiffComparedColumn, IDS_DIFF_COMPARED, OUT_ALIGN_LEFT);
        out.NewLine();
        out.PutCharRun('-', 70);
        out.AdvanceRows(1);
    }
    out.PutString(kDiffHeadColumn, IDS_DIFF_GENERAL, OUT_ALIGN_LEFT);
    out.NewLine();
    // The head is already out, so the flag starts at 1 and the items below skip it; starting at 0,
    // a differing platform would print the head again.
    int16_t sectionHead = 1;

    out.PutStringColored(kDiffItemColumn, IDS_DIFF_FILENAME, kDiffBlack, OUT_ALIGN_LEFT);
    out.PutTextColored(kDiffLoadedColumn, items.loadedFileName, kDiffBlue, OUT_ALIGN_LEFT);
    out.PutTextColored(kDiffComparedColumn, items.comparedFileName, kDiffBlue, OUT_ALIGN_LEFT);
    out.NewLine();

    if (longPlatform)
        CompareLongTextItem(out, items.loadedPlatform, items.comparedPlatform, sectionHead,
                            IDS_DIFF_GENERAL, IDS_DIFF_PLATFORM, ' ', expanded, counts.differences);
    else
        CompareTextItem(out, items.loadedPlatform, items.comparedPlatform, sectionHead,
                        IDS_DIFF_GENERAL, IDS_DIFF_PLATFORM, expanded, counts.differences);
    CompareTextItem(out, items.loadedDate, items.comparedDate, sectionHead, IDS_DIFF_GENERAL,
                    IDS_CMOS_DATE, expanded, counts.differences);
    out.AdvanceRows(1);
}

// Platform and date can raise differences without raising items: 40 differing items plus these two
// give 42, shown as 40.
int16_t SummaryDifferences(const DiffCounts& counts) {
    return counts.differences > counts.items ? counts.items : counts.differences;
}
