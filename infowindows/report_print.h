// Printing text line by line on the default printer of WIN.INI: the page layout every printout
// shares (66 line heights to the page, 61 lines on it, "Courier New"), the page footer and the
// "Printing" progress window.
#pragma once

#include <afxwin.h>

// The short name (8.3) of the report last opened or being printed; the progress window shows it.
extern char CurrentReportName[13];

// The GDI calls the print loop makes, in one place so that a test can record them.
struct PrinterCalls {
    HDC (*createDC)(LPCSTR driver, LPCSTR device, LPCSTR port, const void* init);
    BOOL (*deleteDC)(HDC hdc);
    int (*getDeviceCaps)(HDC hdc, int index);
    int (*startDoc)(HDC hdc, const DOCINFO* doc);
    int (*escape)(HDC hdc, int escape, int countIn, LPCSTR inData, void* outData);
    int (*endDoc)(HDC hdc);
    int (*abortDoc)(HDC hdc);
    HGDIOBJ (*selectObject)(HDC hdc, HGDIOBJ object);
    BOOL (*textOut)(HDC hdc, int x, int y, LPCSTR text, int count);
    int (*drawText)(HDC hdc, LPCSTR text, int count, RECT* rect, UINT format);
};
// The real calls; a test swaps in its own and puts these back.
extern PrinterCalls Printer;
const PrinterCalls& RealPrinterCalls();

// The three parts of WIN.INI's device entry: the device name ends at the first comma, the
// driver and the port each at a comma or a blank. False when a part is missing.
struct PrinterName {
    char device[80] = "";
    char driver[80] = "";
    char port[80] = "";
};
bool ParsePrinterDevice(const char* entry, PrinterName& name);

// The progress window: "Now printing %s -\nPrinting page %d of %d" while the job is built.
class CPrintStatusWnd : public CWnd {
public:
    CPrintStatusWnd();
    ~CPrintStatusWnd() override;

    int16_t Page = 0;
    int16_t TotalPages = 0;
    char DocumentName[13] = "";

protected:
    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintProgress(WPARAM page, LPARAM total);
    DECLARE_MESSAGE_MAP()
};

// True when WIN.INI names a printer in all three parts; otherwise the user is told, once.
bool PrinterIsNamed();

struct PrintOptions {
    const char* documentName = ""; // the StartDoc document name (at most 127 characters)
    bool footer = true;            // "- %d -" centred at the foot of each page
    bool progress = true;          // the progress window, naming CurrentReportName
};

// Prints every line of a multi-line edit. Returns true when the job reached the printer; each
// failure has been reported once (no printer: one message and nothing printed; a failing print
// call: the job is abandoned and its message shown).
bool PrintEditLines(HWND edit, const PrintOptions& options);

// Pages a text of lineCount lines fills, 61 lines to the page; an empty text fills one page.
int PrintedPageCount(int lineCount);
