/*
 * Puts two operating system records side by side, item by item, and counts the items compared and
 * the differences found. CompareOperatingSystems runs the General, DOS, Windows and OS/2 sections
 * in that order, and each of the last three returns at once when neither record has its part.
 * Within those three, a head variable passes by reference through the items, so that they share
 * one section title and a blank line closes a section that showed something. With expanded at 0,
 * items that are equal on both sides are left out. The counters sit behind a reference in
 * OsComparison, so they change although the struct itself is passed as const.
 */
#include "analyses/os_compare.h"

#include "analyses/diff_items.h"
#include "resources/resource.h"

void CompareGeneralSection(CTextOutput& out, const OsComparison& c, int16_t expanded) {
    // The members are filled by position, loaded before compared in each pair, so a swapped pair
    // would put its values in the wrong columns.
    DiffGeneralItems items{c.loadedFileName,    c.comparedFileName,      c.loaded.platform,
                           c.compared.platform, c.loaded.collectionDate, c.compared.collectionDate};
    CompareGeneralItems(out, items, false, expanded, c.counts);
}

namespace {

// The path of the command interpreter and its file's size, date and time: one item.
void CompareComspecItem(CTextOutput& out, const OsDiffRecord& l, const OsDiffRecord& r,
                        int16_t& head, int16_t expanded, int16_t& differences) {
    // The path and the file text are judged together: the item differs when either of them does,
    // so an interpreter with the same path but another size or date still shows up.
    bool differ =
        !DiffTextsEqual(l.comspec, r.comspec) || !DiffTextsEqual(l.comspecFile, r.comspecFile);
    // Returning before head is touched keeps a section with nothing to show free of a title.
    if (!differ && !expanded) return;
    PutDiffSectionHead(out, head, IDS_OSDIFF_DOS_SUMMARY);
    if (differ) {
        // One difference is added even when the path and the file text both differ.
        AddToCounter(differences, 1);
        // The former colour is kept and put back after the last line of the item, or whatever
        // follows would come out in red too.
        COLORREF previous = out.SetColor(kDiffRed);
        // Output to a file also gets an asterisk in the head column, so the difference is marked
        // there by more than the colour.
        if (out.IsFile()) out.PutChar(kDiffHeadColumn, '*', OUT_ALIGN_LEFT);
        out.PutString(kDiffItemColumn, IDS_DOS_COMSPEC, OUT_ALIGN_LEFT);
        out.PutText(kDiffLoadedColumn, l.comspec, OUT_ALIGN_LEFT);
        out.PutText(kDiffComparedColumn, r.comspec, OUT_ALIGN_LEFT);
        out.NewLine();
        // The size, date and time go below the two paths, as the second part of the same item.
        PutWrappedPair(out, l.comspecFile, r.comspecFile, ' ');
        out.SetColor(previous);
    } else {
        // Equal texts get this far in the expanded form only, with the label in black and the
        // values in blue.
        out.PutStringColored(kDiffItemColumn, IDS_DOS_COMSPEC, kDiffBlack, OUT_ALIGN_LEFT);
        out.PutTextColored(kDiffLoadedColumn, l.comspec, kDiffBlue, OUT_ALIGN_LEFT);
        out.PutTextColored(kDiffComparedColumn, r.comspec, kDiffBlue, OUT_ALIGN_LEFT);
        out.NewLine();
        PutWrappedPair(out, l.comspecFile, r.comspecFile, ' ');
    }
}

} // namespace

void CompareDosSection(CTextOutput& out, const OsComparison& c, int16_t expanded) {
    const OsDiffRecord& l = c.loaded;
    const OsDiffRecord& r = c.compared;
    if (!l.dosPresent && !r.dosPresent) return;
    // An alias into the caller's counts; every item below gets it, to be raised when the two
    // values differ.
    int16_t& n = c.counts.differences;
    int16_t head = 0;
    const UINT h = IDS_OSDIFF_DOS_SUMMARY;
    CompareTextItem(out, l.dosVersion, r.dosVersion, head, h, IDS_DOS_DOS_VERSION, expanded, n);
    CompareComspecItem(out, l, r, head, expanded, n);
    CompareTextItem(out, l.bootDrive, r.bootDrive, head, h, IDS_DOS_BOOT_DRIVE, expanded, n);
    // The character passed to the long text items follows the kind of value: a blank for plain
    // text here, and in the OS/2 section a semicolon for path lists, a backslash for single file
    // paths and a comma for the autostart list.
    CompareLongTextItem(out, l.dosPublisher, r.dosPublisher, head, h, IDS_DOS_PUBLISHER, ' ',
                        expanded, n);
    CompareLongTextItem(out, l.dosLocation, r.dosLocation, head, h, IDS_DOS_DOS_LOADED_IN, ' ',
                        expanded, n);
    CompareTextItem(out, l.lastDrive, r.lastDrive, head, h, IDS_DOS_LAST_DRIVE, expanded, n);
    CompareTextItem(out, l.files, r.files, head, h, IDS_DOS_FILES, expanded, n);
    CompareTextItem(out, l.buffers, r.buffers, head, h, IDS_DOS_BUFFERS, expanded, n);
    CompareTextItem(out, l.print, r.print, head, h, IDS_DOS_PRINT, expanded, n);
    CompareTextItem(out, l.share, r.share, head, h, IDS_DOS_SHARE, expanded, n);
    // Ten items are compared above and one of them counts twice, so 10 + 1 = 11. The number is
    // kept by hand and must be raised along with any new item.
    AddToCounter(c.counts.items, 11); // the Comspec item holds two texts
    // head is still 0 when no item was put out, and then no blank line is left behind.
    if (head) out.NewLine();
}

void CompareWindowsSection(CTextOutput& out, const OsComparison& c, int16_t expanded) {
    const OsDiffRecord& l = c.loaded;
    const OsDiffRecord& r = c.compared;
    // One present side is enough. The other then takes part with the values its record was cleared
    // to, so "3.1" against "--" is a difference like any other. A skipped section adds nothing to
    // the item count.
    if (!l.windowsPresent && !r.windowsPresent) return;
    int16_t& n = c.counts.differences;
    int16_t head = 0;
    // Does for a group title what head does for the section title: the items of one group share it
    // by reference.
    int16_t group = 0;
    const UINT h = IDS_OSDIFF_WINDOWS_SUMMARY;
    // The two unit texts for the number items: keyboard, cursor and double click rates are given
    // in milliseconds, the timeouts in seconds.
    const UINT ms = IDS_OSDIFF_MILLISECONDS;
    const UINT sec = IDS_OSDIFF_SECONDS;

    UINT g = IDS_WIN_SETUP;
    CompareTextSubItem(out, l.windowsVersion, r.windowsVersion, head, group, h, g,
                       IDS_OSDIFF_VERSION, expanded, n);
    CompareLongTextSubItem(out, l.loadString, r.loadString, head, group, h, g, IDS_WIN_LOAD_STRING,
                           ' ', expanded, n);
    CompareLongTextSubItem(out, l.systemDriver, r.systemDriver, head, group, h, g,
                           IDS_WIN_OPERATING_SYSTEM, ' ', expanded, n);
    CompareLongTextSubItem(out, l.networkDriver, r.networkDriver, head, group, h, g,
                           IDS_WIN_NETWORK_DRIVER, ' ', expanded, n);
    CompareLongTextSubItem(out, l.language, r.language, head, group, h, g, IDS_WIN_LANGUAGE, ' ',
                           expanded, n);
    CompareTextSubItem(out, l.diskAccess32, r.diskAccess32, head, group, h, g,
                       IDS_WIN_32_BIT_ACCESS, expanded, n);
    CompareLongTextSubItem(out, l.shell, r.shell, head, group, h, g, IDS_WIN_SHELL, ' ', expanded,
                           n);

    // Each new group needs its state back at 0 together with a new title in g; without the reset
    // its items would count as a continuation of the group before.
    group = 0;
    g = IDS_WIN_KEYBOARD;
    CompareLongTextSubItem(out, l.keyboardType, r.keyboardType, head, group, h, g,
                           IDS_WIN_KEYBOARD_TYPE, ' ', expanded, n);
    CompareFormattedIntSubItem(out, l.keyboardSpeed, r.keyboardSpeed, ms, head, group, h, g,
                               IDS_WIN_KEYBOARD_SPEED, expanded, n);

    group = 0;
    g = IDS_WIN_DISPLAY;
    CompareLongTextSubItem(out, l.displayDriver, r.displayDriver, head, group, h, g,
                           IDS_WIN_DISPLAY_DRIVER, ' ', expanded, n);
    CompareFormattedIntSubItem(out, l.cursorBlinkRate, r.cursorBlinkRate, ms, head, group, h, g,
                               IDS_WIN_CURSOR_BLINK_RATE, expanded, n);
    CompareFormattedIntSubItem(out, l.screenSaveTimeout, r.screenSaveTimeout, sec, head, group, h,
                               g, IDS_WIN_SCREEN_SAVER, expanded, n);

    group = 0;
    g = IDS_WIN_MOUSE;
    CompareLongTextSubItem(out, l.mouseDriver, r.mouseDriver, head, group, h, g,
                           IDS_WIN_MOUSE_DRIVER, ' ', expanded, n);
    CompareFormattedIntSubItem(out, l.doubleClickSpeed, r.doubleClickSpeed, ms, head, group, h, g,
                               IDS_WIN_DBL_CLK_SPEED, expanded, n);

    group = 0;
    g = IDS_WIN_DEVICES;
    CompareLongTextSubItem(out, l.device, r.device, head, group, h, g, IDS_WIN_CURRENT_DEVICE, ' ',
                           expanded, n);
    CompareTextSubItem(out, l.spooler, r.spooler, head, group, h, g, IDS_WIN_SPOOLER_ENABLED,
                       expanded, n);
    CompareFormattedIntSubItem(out, l.deviceNotSelectedTimeout, r.deviceNotSelectedTimeout, sec,
                               head, group, h, g, IDS_WIN_NOT_SEL_TIMEOUT, expanded, n);
    CompareFormattedIntSubItem(out, l.transmissionRetryTimeout, r.transmissionRetryTimeout, sec,
                               head, group, h, g, IDS_WIN_RETRY_TIMEOUT, expanded, n);
    CompareIntSubItem(out, l.fontCount, r.fontCount, head, group, h, g, IDS_OSDIFF_NUMBER_OF_FONTS,
                      expanded, n);
    // By group that is 7 + 2 + 3 + 2 + 5 = 19, whether or not the items were shown.
    AddToCounter(c.counts.items, 19); // every item compared is counted
    if (head) out.NewLine();
}

void CompareOs2Section(CTextOutput& out, const OsComparison& c, int16_t expanded) {
    const OsDiffRecord& l = c.loaded;
    const OsDiffRecord& r = c.compared;
    // The flag is set for a record only after its CONFIG.SYS copy was read, so an OS/2 file
    // without a readable copy counts as absent here.
    if (!l.os2Present && !r.os2Present) return;
    int16_t& n = c.counts.differences;
    int16_t head = 0;
    const UINT h = IDS_OSDIFF_OS_2_SUMMARY;
    CompareTextItem(out, l.os2Version, r.os2Version, head, h, IDS_OSDIFF_VERSION, expanded, n);
    CompareLongTextItem(out, l.autostart, r.autostart, head, h, IDS_DOS_AUTOSTART, ',', expanded,
                        n);
    CompareIntItem(out, l.os2Buffers, r.os2Buffers, head, h, IDS_DOS_OS2_BUFFERS, expanded, n);
    CompareLongTextItem(out, l.os2Comspec, r.os2Comspec, head, h, IDS_DOS_OS2_COMSPEC, ' ',
                        expanded, n);
    CompareLongTextItem(out, l.os2Shell, r.os2Shell, head, h, IDS_DOS_OS_2_SHELL, '\\', expanded,
                        n);
    CompareLongTextItem(out, l.protShell, r.protShell, head, h, IDS_DOS_PROTSHELL, '\\', expanded,
                        n);
    CompareLongTextItem(out, l.dosSetting, r.dosSetting, head, h, IDS_DOS_DOS, ' ', expanded, n);
    CompareLongTextItem(out, l.delDir, r.delDir, head, h, IDS_DOS_DELDIR, ' ', expanded, n);
    CompareLongTextItem(out, l.devInfo, r.devInfo, head, h, IDS_DOS_DEVINFO_DISPLAY, ' ', expanded,
                        n);
    CompareFormattedIntItem(out, l.diskCache, r.diskCache, IDS_OSDIFF_K, head, h, IDS_DOS_DISKCACHE,
                            expanded, n);
    // The three search paths are the only grouped items of this section; the items before and
    // after them stand directly under the section title.
    int16_t group = 0;
    const UINT g = IDS_DOS_PATHS;
    CompareLongTextSubItem(out, l.path, r.path, head, group, h, g, IDS_DOS_EXECUTABLE, ';',
                           expanded, n);
    CompareLongTextSubItem(out, l.libPath, r.libPath, head, group, h, g, IDS_DOS_LIBRARY, ';',
                           expanded, n);
    CompareLongTextSubItem(out, l.dPath, r.dPath, head, group, h, g, IDS_DOS_DATA, ';', expanded,
                           n);
    CompareLongTextItem(out, l.ifs, r.ifs, head, h, IDS_DOS_IFS_FILE_SYSTEMS, ' ', expanded, n);
    CompareLongTextItem(out, l.keys, r.keys, head, h, IDS_DOS_KEYS, ' ', expanded, n);
    CompareIntItem(out, l.maxWait, r.maxWait, head, h, IDS_DOS_MAXWAIT, expanded, n);
    CompareLongTextItem(out, l.memMan, r.memMan, head, h, IDS_DOS_MEMORY_MANAGER, ' ', expanded, n);
    CompareTextItem(out, l.printMonBufSize, r.printMonBufSize, head, h, IDS_DOS_PRINT_BUFFER_SIZE,
                    expanded, n);
    CompareTextItem(out, l.protectOnly, r.protectOnly, head, h, IDS_DOS_PROTECT_ONLY, expanded, n);
    CompareLongTextItem(out, l.swapPath, r.swapPath, head, h, IDS_DOS_SWAP_FILE_PATH, '\\',
                        expanded, n);
    CompareIntItem(out, l.threads, r.threads, head, h, IDS_DOS_MAX_THREADS, expanded, n);
    // Ten items before the paths, the three paths and eight after them make 21.
    AddToCounter(c.counts.items, 21);
    if (head) out.NewLine();
}

// Each section decides for itself whether it applies, so the calls need no conditions here; their
// order is the order on the screen and in the report.
void CompareOperatingSystems(CTextOutput& out, const OsComparison& c, int16_t expanded) {
    CompareGeneralSection(out, c, expanded);
    CompareDosSection(out, c, expanded);
    CompareWindowsSection(out, c, expanded);
    CompareOs2Section(out, c, expanded);
}
