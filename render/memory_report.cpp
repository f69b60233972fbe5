/*
 * Writes four memory blocks one below the other: the base memory map, the XMS map, the EMS map and
 * the Windows figures. Each writer takes its numbers from the loaded records and lists, places
 * them at fixed columns and moves three rows on at its end, so the next can start at once. The
 * base map and the Windows block leave no trace, not even a title, when their data is absent. The
 * XMS and EMS heads are written in any case, with no handle rows below them when the list is
 * empty.
 */
#include "render/memory_report.h"

#include "resources/resource.h"

#include "render/dump0.h"
#include "render/string_format.h"
#include "sysdata/system_lists.h"
#include "sysdata/system_record.h"

#include <initializer_list>
#include <string>

namespace {

// Stays on the row it writes, so the caller must move on before the next item. The Windows block
// passes column 24 for its values; the other calls keep 20, the column ItemInt uses too.
void Item(CTextOutput& out, UINT label, const std::string& value, int16_t valueColumn = 20) {
    out.PutString(4, label, OUT_ALIGN_LEFT);
    out.PutText(valueColumn, value.c_str(), OUT_ALIGN_LEFT);
}

void ItemInt(CTextOutput& out, UINT label, int16_t value) {
    out.PutString(4, label, OUT_ALIGN_LEFT);
    out.PutInt(20, value, OUT_ALIGN_LEFT);
}

// Takes a count of kilobytes, not bytes, so 640 gives "640 K".
std::string Kilobytes(int32_t k) {
    return FormatText("%ld K", long(k));
}

// The note of a block: texts separated by CR LF, empty pieces skipped.
void WriteNote(CTextOutput& out, const SectionBlock& notes, int offset) {
    // An offset of 0 or less stands for "no note", and one at or past the end of the block is
    // refused before any text is read. The note then runs from the offset to the next zero byte.
    if (offset <= 0 || !notes.Present() || uint32_t(offset) >= notes.size) return;
    std::string text(notes.Text() + offset);
    size_t start = 0;
    // For "ab\r\n\r\ncd" the pieces start at 0, 4 and 6: "ab", an empty one that is skipped, and
    // "cd". The last piece ends at text.size(), so the step of 2 carries start past it and ends
    // the loop.
    while (start <= text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        if (end > start) {
            out.PutText(12, text.substr(start, end - start).c_str(), OUT_ALIGN_LEFT);
            out.NewLine();
        }
        start = end + 2;
    }
}

void WriteBaseMemoryMap(CTextOutput& out) {
    const SystemLists& lists = CurrentLists;
    if (!lists.baseMemoryMap.Present()) return;
    out.PutString(0, IDS_MEM_BASE_MEMORY_MAP, OUT_ALIGN_LEFT);
    out.AdvanceRows(2);
    Item(out, IDS_MEM_BASE, Kilobytes(BaseMemoryRecord.baseK[0]));
    out.NewLine();
    Item(out, IDS_MEM_FREE, Kilobytes(BaseMemoryRecord.baseK[1]));
    out.NewLine();
    Item(out, IDS_MEM_UMBS, Kilobytes(BaseMemoryRecord.upperK[0]));
    out.AdvanceRows(2);

    for (int i = 0; i < lists.baseMemoryMap.count; ++i) {
        sysrec::MemoryBlockEntry block = lists.baseMemoryMap[i];
        // Block sizes are in bytes here and the division drops the remainder: 1536 bytes show as
        // 1K, and a block below 1024 bytes as 0K.
        out.PutText(4, FormatText("%ldK", long(block.sizeBytes / 1024)).c_str(), OUT_ALIGN_LEFT);
        out.PutText(12, FieldText(block.owner).c_str(), OUT_ALIGN_LEFT);
        out.NewLine();
        // Only the detail lines that the loaded list holds are shown.
        for (int d = 0; d < block.detailCount; ++d) {
            int index = block.firstDetail + d;
            if (index < 0 || index >= lists.baseMemoryMapDetails.count) break;
            sysrec::MemoryMapDetail detail = lists.baseMemoryMapDetails[index];
            out.PutText(12, FieldText(detail.label).c_str(), OUT_ALIGN_LEFT);
            out.PutLong(24, detail.value, OUT_ALIGN_LEFT);
            out.PutText(36, FieldText(detail.text).c_str(), OUT_ALIGN_LEFT);
            out.NewLine();
        }
        // The note follows the detail lines, at the same column 12 as the owner and the detail
        // labels.
        WriteNote(out, lists.baseMemoryMapNotes, block.noteOffset);
    }
    out.AdvanceRows(3);
}

// One extra row of a driver head: a string id for the label and its own copy of the value text.
struct TextItem {
    UINT label;
    std::string text;
};

// The head both drivers share: the title, totals and handles one item a row, the driver's own
// texts (the last followed by an empty row), and the column titles of its handle rows.
void WriteDriverHead(CTextOutput& out, UINT title, int32_t totalK, int32_t availableK,
                     int16_t handles, int16_t handlesAvailable,
                     std::initializer_list<TextItem> texts, UINT secondColumn) {
    out.PutString(0, title, OUT_ALIGN_LEFT);
    out.AdvanceRows(2);
    Item(out, IDS_MEM_TOTAL, Kilobytes(totalK));
    out.AdvanceRows(1);
    Item(out, IDS_MEM_AVAILABLE, Kilobytes(availableK));
    out.AdvanceRows(1);
    ItemInt(out, IDS_MEM_HANDLES, handles);
    out.AdvanceRows(1);
    // Uses the label of the free kilobytes again, this time for the number of free handles; only
    // its place below the handle count tells the two apart.
    ItemInt(out, IDS_MEM_AVAILABLE, handlesAvailable);
    for (const TextItem& t : texts) {
        // The row is advanced before each text, not after it, so the head ends the same way for
        // three texts (XMS) or two (EMS): the AdvanceRows(2) below closes the last one.
        out.AdvanceRows(1);
        Item(out, t.label, t.text);
    }
    out.AdvanceRows(2);
    out.PutString(4, IDS_MEM_HANDLES_COLUMN, OUT_ALIGN_LEFT);
    out.PutString(12, secondColumn, OUT_ALIGN_LEFT);
    out.PutString(20, IDS_MEM_SIZE, OUT_ALIGN_LEFT);
    out.PutString(28, IDS_MEM_OWNER, OUT_ALIGN_LEFT);
    out.NewLine();
}

// The columns of the rows must match the titles that WriteDriverHead puts at 4, 12, 20 and 28.
void WriteXmsMap(CTextOutput& out) {
    const auto& xms = XmsMapInfoRecord;
    WriteDriverHead(out, IDS_MEM_EXTENDED_XMS_MEMORY_MAP, xms.totalK, xms.availableK, xms.handles,
                    xms.handlesAvailable,
                    {{IDS_MEM_HMA, FieldText(xms.hmaText)},
                     {IDS_MEM_DRIVER_REV, FieldText(xms.driverRevisionText)},
                     {IDS_OSDIFF_VERSION, FieldText(xms.versionText)}},
                    IDS_MEM_LOCKS);
    const auto& handles = CurrentLists.xmsMap;
    for (int i = 0; i < handles.count; ++i) {
        sysrec::XmsHandleEntry h = handles[i];
        out.PutText(4, FieldText(h.handleText).c_str(), OUT_ALIGN_LEFT);
        out.PutText(12, FieldText(h.lockCountText).c_str(), OUT_ALIGN_LEFT);
        // sizeK is already in kilobytes and is printed as it stands, unlike the byte sizes of the
        // base memory map.
        out.PutText(20, FormatText("%ldK", long(h.sizeK)).c_str(), OUT_ALIGN_LEFT);
        out.PutText(28, FieldText(h.owner).c_str(), OUT_ALIGN_LEFT);
        out.NewLine();
    }
    out.AdvanceRows(3);
}

void WriteEmsMap(CTextOutput& out) {
    const auto& ems = EmsMapInfoRecord;
    WriteDriverHead(out, IDS_MEM_EXPANDED_EMS_MEMORY_MAP, ems.totalK, ems.availableK, ems.handles,
                    ems.handlesAvailable,
                    {{IDS_MEM_PAGE_FRAME, FieldText(ems.pageFrameText)},
                     {IDS_OSDIFF_VERSION, FieldText(ems.versionText)}},
                    IDS_MEM_PAGES);
    const auto& handles = CurrentLists.emsMap;
    for (int i = 0; i < handles.count; ++i) {
        sysrec::EmsHandleEntry h = handles[i];
        out.PutText(4, FieldText(h.handleText).c_str(), OUT_ALIGN_LEFT);
        out.PutInt(12, h.pageCount, OUT_ALIGN_LEFT);
        // An EMS page is 16 KB, so the size follows from the page count: 12 pages give 192K.
        out.PutText(20, FormatText("%ldK", long(h.pageCount) * 16).c_str(), OUT_ALIGN_LEFT);
        out.PutText(28, FieldText(h.handleName).c_str(), OUT_ALIGN_LEFT);
        out.NewLine();
    }
    out.AdvanceRows(3);
}

void WriteWindowsMemory(CTextOutput& out) {
    sysrec::WindowsInfoRecord info;
    // info is filled by this call, so nothing may read it when the call fails; returning here also
    // keeps the title from standing alone.
    if (!CurrentWindowsBlocks.GetWindowsInfo(&info)) return;
    out.PutString(0, IDS_MEM_WINDOWS_MEMORY, OUT_ALIGN_LEFT);
    out.AdvanceRows(2);
    Item(out, IDS_WIN_FREE_MEM_BELOW_1MB, Kilobytes(info.freeBelow1MK), 24);
    out.AdvanceRows(1);
    Item(out, IDS_WIN_SWAP_SIZE, Kilobytes(info.swapFileK), 24);
    out.AdvanceRows(1);
    out.PutString(4, IDS_WIN_SWAP_FILE_TYPE, OUT_ALIGN_LEFT);
    static const UINT swapTypes[3] = {IDS_WIN_NONE, IDS_WIN_PERMANENT, IDS_WIN_TEMPORARY};
    // The type indexes swapTypes, so it is bounded first: 1 shows the permanent text, while 3 or
    // -1 leaves the label with no value beside it.
    if (info.swapFileType >= 0 && info.swapFileType <= 2)
        out.PutString(24, swapTypes[info.swapFileType], OUT_ALIGN_LEFT);
    out.NewLine();
    Item(out, IDS_WIN_FREE_RESOURCES, FormatText("%d %%", int(info.freeResources)), 24);
    out.NewLine();
    Item(out, IDS_WIN_AVAILABLE_MEMORY, Kilobytes(info.availableK), 24);
    out.AdvanceRows(1);
    Item(out, IDS_WIN_LARGEST_BLOCK, Kilobytes(info.largestFreeK), 24);
    out.AdvanceRows(3);
}

} // namespace

void WriteMemoryReport(CTextOutput& out) {
    WriteBaseMemoryMap(out);
    WriteXmsMap(out);
    WriteEmsMap(out);
    WriteWindowsMemory(out);
}
