/*
 * Prints the lines of an edit control as one print job, in a loop that runs to its end before the
 * caller goes on. The printer is found in WIN.INI, a device context and a font are made for it,
 * and each line is fetched from the edit and drawn one line height below the last. Every printer
 * call of the job goes through the replaceable table Printer. The progress window learns of each
 * new page by a sent message and repaints at once. Whatever way the job ends, the PrintJob
 * destructor releases what was acquired.
 */
#include "infowindows/report_print.h"

#include "infowindows/info_messages.h"

#include <cstdio>
#include <cstring>

char CurrentReportName[13] = "";

namespace {

constexpr int kLinesPerPage = 61;
// The first page draws its lines at heights 1 to 61, later pages at 3 to 63, so the footer band
// from 65 to 66 stays free on both.
constexpr int kLineHeightsPerPage = 66;
constexpr int kLineBufferSize = 128;

// Errors of the print calls: a box without owner or caption, as the system shows them.
void PrintError(const char* text) {
    ::MessageBox(nullptr, text, nullptr, MB_OK);
}

// The caller owns the font and must select it out of the device context before deleting it.
HFONT MakePrinterFont(int lineHeight) {
    return ::CreateFont(lineHeight, 0, 0, 0, 400, 0, 0, 0, 0, 4, 0x20, 2, 0x34, "Courier New");
}

// The default ",,," makes a missing entry fail in ParsePrinterDevice, because its device name is
// empty.
bool ReadPrinterName(PrinterName& name) {
    char entry[80];
    ::GetProfileString("windows", "device", ",,,", entry, sizeof entry);
    if (ParsePrinterDevice(entry, name)) return true;
    ::MessageBox(nullptr,
                 "No printer is installed.\nName one in the device entry of the [windows] "
                 "section of WIN.INI.",
                 AfxGetAppName(), MB_OK | MB_ICONEXCLAMATION);
    return false;
}

// One object serves one job. Run may return at any point, since the destructor copes with a device
// context, font or progress window that was never made.
class PrintJob {
public:
    explicit PrintJob(const PrintOptions& options) : options_(options) {}
    ~PrintJob() {
        // The order matters: a font still selected must not be deleted, so the old one goes back
        // first, and the device context is deleted last.
        if (font_) {
            if (dc_) Printer.selectObject(dc_, oldFont_);
            ::DeleteObject(font_);
        }
        if (status_) {
            status_->SendMessage(WM_CLOSE);
            delete status_;
            // The window the print started from is active again, as when a popup goes away.
            if (previousActive_ && ::IsWindow(previousActive_)) ::SetActiveWindow(previousActive_);
        }
        if (dc_) Printer.deleteDC(dc_);
    }

    bool Run(HWND edit) {
        if (!OpenPrinter()) return false;
        const int lines = static_cast<int>(::SendMessage(edit, EM_GETLINECOUNT, 0, 0));
        const int total = PrintedPageCount(lines);
        if (options_.progress) {
            // Read before the progress window is created, because that visible popup can itself
            // become the active window.
            previousActive_ = ::GetActiveWindow();
            status_ = new CPrintStatusWnd;
            std::snprintf(status_->DocumentName, sizeof status_->DocumentName, "%s",
                          CurrentReportName);
            status_->SendMessage(WM_PRINTPROGRESS, 1, total);
        }
        char docName[128];
        std::snprintf(docName, sizeof docName, "%s", options_.documentName);
        DOCINFO doc{};
        doc.cbSize = 10; // the size of the Windows 3.1 record
        doc.lpszDocName = docName;
        doc.lpszOutput = nullptr;
        // When StartDoc fails there is no job to abort, so Run just reports and returns.
        if (Printer.startDoc(dc_, &doc) < 0) {
            PrintError("Error returned on StartDoc");
            return false;
        }
        int page = 1;
        int onPage = 0;
        int top = lineHeight_;
        for (int i = 0; i < lines; ++i) {
            // A page ends with its 61st line, and only a line still to come starts the next.
            if (onPage == kLinesPerPage) {
                // With 62 lines this runs once, before line index 61: page 1 gets its footer and
                // is ejected, and the last line lands on page 2. With 61 lines it never runs, and
                // the code after the loop closes the only page.
                Footer(page);
                if (Printer.escape(dc_, NEWFRAME, 0, nullptr, nullptr) < 0)
                    return Abandon("Error returned on NEWFRAME");
                ++page;
                if (status_) status_->SendMessage(WM_PRINTPROGRESS, page, total);
                Printer.selectObject(dc_, font_); // a new page forgets the font
                onPage = 0;
                top = 3 * lineHeight_;
            }
            char line[kLineBufferSize];
            std::memset(line, 0, sizeof line);
            // The first word holds the room; one byte stays for the terminator.
            WORD room = kLineBufferSize - 1;
            std::memcpy(line, &room, sizeof room);
            int n = static_cast<int>(
                ::SendMessage(edit, EM_GETLINE, i, reinterpret_cast<LPARAM>(line)));
            // EM_GETLINE writes no terminator. For an empty line it returns 0 and the room word is
            // still in the buffer, so n decides what is printed. Characters after the 127th of a
            // line are not printed.
            if (n < 0 || n > kLineBufferSize - 1) n = 0;
            line[n] = '\0';
            Printer.textOut(dc_, 0, top, line, n);
            top += lineHeight_;
            ++onPage;
        }
        Footer(page);
        if (Printer.escape(dc_, NEWFRAME, 0, nullptr, nullptr) < 0)
            return Abandon("Error returned on NEWFRAME before ENDDOC");
        if (Printer.endDoc(dc_) < 0) {
            PrintError("Error returned on EndDoc");
            return false;
        }
        return true;
    }

private:
    bool OpenPrinter() {
        PrinterName name;
        if (!ReadPrinterName(name)) return false;
        dc_ = Printer.createDC(name.driver, name.device, name.port, nullptr);
        if (!dc_) {
            PrintError("Error returned on StartDoc");
            return false;
        }
        // A page 3300 pixels high gives lines of 50 pixels; the division drops any remainder.
        lineHeight_ = Printer.getDeviceCaps(dc_, VERTRES) / kLineHeightsPerPage;
        horzRes_ = Printer.getDeviceCaps(dc_, HORZRES);
        font_ = MakePrinterFont(lineHeight_);
        oldFont_ = Printer.selectObject(dc_, font_);
        return true;
    }

    void Footer(int page) {
        if (!options_.footer) return;
        char text[16];
        std::snprintf(text, sizeof text, "- %d -", page);
        RECT band{0, 65 * lineHeight_, horzRes_, 66 * lineHeight_};
        Printer.drawText(dc_, text, -1, &band, DT_CENTER);
    }

    // The first failing call ends the job: nothing more is sent to the printer.
    bool Abandon(const char* message) {
        Printer.abortDoc(dc_);
        PrintError(message);
        return false;
    }

    // Held by reference: the caller's options, and the name they point to, must live as long as
    // the job.
    const PrintOptions& options_;
    HDC dc_ = nullptr;
    HFONT font_ = nullptr;
    HGDIOBJ oldFont_ = nullptr;
    int lineHeight_ = 0;
    int horzRes_ = 0;
    CPrintStatusWnd* status_ = nullptr;
    HWND previousActive_ = nullptr;
};

} // namespace

const PrinterCalls& RealPrinterCalls() {
    static const PrinterCalls calls{::CreateDC, ::DeleteDC, ::GetDeviceCaps, ::StartDoc,
                                    ::Escape,   ::EndDoc,   ::AbortDoc,      ::SelectObject,
                                    ::TextOut,  ::DrawText};
    return calls;
}

// A changeable copy of the table. The function's static is built on first use, so the copy is
// complete even during start-up.
PrinterCalls Printer = RealPrinterCalls();

// "My Printer,DRV,LPT1:" gives device "My Printer", driver "DRV" and port "LPT1:". Blanks are
// allowed in the device name only. After a false return, name may be partly filled.
bool ParsePrinterDevice(const char* entry, PrinterName& name) {
    name = PrinterName{};
    const char* p = entry;
    const char* comma = std::strchr(p, ',');
    if (!comma) return false;
    size_t n = static_cast<size_t>(comma - p);
    if (n == 0 || n >= sizeof name.device) return false;
    std::memcpy(name.device, p, n);
    p = comma + 1;
    // The driver and the port: each the next run of characters ended by a comma or a blank.
    char* parts[2] = {name.driver, name.port};
    for (char* part : parts) {
        while (*p == ',' || *p == ' ')
            ++p;
        size_t len = std::strcspn(p, ", ");
        // Covers both parts, as driver and port have the same size; 79 characters is the longest
        // that fits with its terminator.
        if (len == 0 || len >= sizeof name.driver) return false;
        std::memcpy(part, p, len);
        part[len] = '\0';
        p += len;
    }
    return true;
}

bool PrinterIsNamed() {
    PrinterName name;
    return ReadPrinterName(name);
}

int PrintedPageCount(int lineCount) {
    if (lineCount <= 0) return 1;
    // Rounds up: 61 lines give 121 / 61 = 1 page, 62 lines give 122 / 61 = 2.
    return (lineCount + kLinesPerPage - 1) / kLinesPerPage;
}

bool PrintEditLines(HWND edit, const PrintOptions& options) {
    PrintJob job(options);
    return job.Run(edit);
}

// ---- The progress window ----

BEGIN_MESSAGE_MAP(CPrintStatusWnd, CWnd)
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTPROGRESS, OnPrintProgress)
END_MESSAGE_MAP()

CPrintStatusWnd::CPrintStatusWnd() {
    LPCSTR cls = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, nullptr,
                                     static_cast<HBRUSH>(::GetStockObject(LTGRAY_BRUSH)));
    CreateEx(0, cls, "Printing", WS_POPUP | WS_CAPTION | WS_DLGFRAME | WS_VISIBLE, 150, 150, 200,
             75, nullptr, nullptr);
}

CPrintStatusWnd::~CPrintStatusWnd() {
    // After WM_CLOSE has destroyed the window the handle is already cleared, so this acts only
    // when the object is deleted with its window still open.
    if (m_hWnd && ::IsWindow(m_hWnd)) DestroyWindow();
}

void CPrintStatusWnd::OnPaint() {
    CPaintDC dc(this);
    dc.SetBkColor(RGB(192, 192, 192));
    char text[96];
    // TotalPages is 0 until the first progress message arrives; a paint before that leaves out the
    // "of" part.
    if (TotalPages > 0)
        std::snprintf(text, sizeof text, "Now printing %s -\nPrinting page %d of %d", DocumentName,
                      Page, TotalPages);
    else
        std::snprintf(text, sizeof text, "Now printing %s -\nPrinting page %d", DocumentName, Page);
    CRect r;
    GetClientRect(&r);
    r.top += 10;
    dc.DrawText(text, -1, &r, DT_CENTER);
}

LRESULT CPrintStatusWnd::OnPrintProgress(WPARAM page, LPARAM total) {
    Page = static_cast<int16_t>(page);
    TotalPages = static_cast<int16_t>(LOWORD(total));
    Invalidate(TRUE);
    UpdateWindow(); // the print loop does not return to the message loop while it prints
    return 0;
}
