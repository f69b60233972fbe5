// Printer DCs. Each job is a PDF (one page per NEWFRAME): the PDF driver writes it to the
// named file or to the spool folder, the LP driver hands it to the host's print queue.
#include "gdi/print.h"

#include "gdi/hostpath.h"

#include <cairo-pdf.h>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <string>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tq::gdi {

namespace {

enum class Driver { None, Pdf, Lp };

// Matches without regard to case and with an optional .DRV ending, so "pdf.drv" and "PDF" are the
// same driver. A bare ".DRV" is not stripped and matches nothing.
Driver DriverOf(const char* name) {
    if (!name) return Driver::None;
    std::string n = name;
    if (n.size() > 4 && strcasecmp(n.c_str() + n.size() - 4, ".DRV") == 0) n.resize(n.size() - 4);
    if (strcasecmp(n.c_str(), "PDF") == 0) return Driver::Pdf;
    if (strcasecmp(n.c_str(), "LP") == 0) return Driver::Lp;
    return Driver::None;
}

// A host queue name: letters, digits and . _ - only, never an option.
bool ValidQueue(const std::string& q) {
    if (q.empty() || q[0] == '-') return false;
    for (char c : q)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-')
            return false;
    return true;
}

// Builds an unused path in the spool folder from the last part of the document name. "C:\DOCS\My
// Report.txt" becomes "My_Report_txt-1.pdf", or -2 if that exists. The cleaned name is capped at
// 40 characters.
std::string SpoolName(const std::string& docName) {
    std::string base = docName;
    size_t slash = base.find_last_of("\\/:");
    if (slash != std::string::npos) base = base.substr(slash + 1);
    std::string clean;
    for (char c : base) {
        if (clean.size() >= 40) break;
        clean += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ? c : '_';
    }
    if (clean.empty()) clean = "document";
    std::string dir = HomeDirectory() + "/spool";
    // The parent comes first because mkdir makes a single level. Results are ignored since the
    // folders usually exist; if they cannot be made, StartDoc sees the error when it creates the
    // PDF.
    mkdir(HomeDirectory().c_str(), 0755);
    mkdir(dir.c_str(), 0755);
    for (int n = 1; n < 100000; ++n) {
        std::string path = dir + "/" + clean + "-" + std::to_string(n) + ".pdf";
        struct stat st;
        if (stat(path.c_str(), &st) != 0) return path;
    }
    return dir + "/" + clean + ".pdf";
}

bool IsPortName(const std::string& port) {
    // FILE:, LPT1:, COM2: ... name devices, not files.
    return port.empty() || port.back() == ':' || strcasecmp(port.c_str(), "NUL") == 0;
}

bool RunLp(const std::string& queue, const std::string& title, const std::string& file) {
    std::string t = title.empty() ? "document" : title;
    // The arguments go to lp directly, with no shell, so spaces and quotes in the title need no
    // escaping. The "--" ends the options, so a file name beginning with a dash is still taken as
    // a file.
    const char* argv[] = {"lp", "-d", queue.c_str(), "-t", t.c_str(), "--", file.c_str(), nullptr};
    pid_t pid;
    if (posix_spawnp(&pid, "lp", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
        return false;
    int status = 0;
    // Blocks until lp exits, so EndDoc waits too. An exit by signal or with a nonzero code counts
    // as failure.
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

std::unique_ptr<DC> CreatePrinterDC(const char* driver, const char* device, const char* port,
                                    bool informationOnly) {
    Driver d = DriverOf(driver);
    if (d == Driver::None) return nullptr;
    std::string p = port ? port : "";
    // The queue name is checked up front for a DC that can print; an information DC never starts a
    // job, so it may name no queue. A trailing colon is dropped first, so "laser:" is checked as
    // "laser".
    if (d == Driver::Lp && !informationOnly) {
        std::string q = p;
        if (!q.empty() && q.back() == ':') q.pop_back();
        if (!ValidQueue(q)) return nullptr;
    }
    auto dc = std::make_unique<DC>();
    dc->kind = informationOnly ? DeviceKind::Info : DeviceKind::Printer;
    dc->caps = PrinterCaps();
    dc->driver = driver;
    dc->device = device ? device : "";
    dc->port = p;
    // 8.5 x 11 inches at 300 dpi: 8.5 * 300 = 2550 and 11 * 300 = 3300. StartDoc and EndDoc bind
    // with the same numbers, so they must change together.
    dc->surfaceWidth = 2550;
    dc->surfaceHeight = 3300;
    return dc;
}

} // namespace tq::gdi

using namespace tq::gdi;

int StartDoc(HDC hdc, const DOCINFO* doc) {
    DC* dc = DCOf(hdc);
    if (!dc || dc->kind != DeviceKind::Printer || dc->job) return SP_ERROR;
    auto job = std::make_unique<PrintJob>();
    job->title = doc && doc->lpszDocName ? doc->lpszDocName : "";
    // The document's own output file wins, then the PDF driver's port if it names a file, then a
    // fresh spool file.
    if (doc && doc->lpszOutput && *doc->lpszOutput && !IsPortName(doc->lpszOutput))
        job->pdfPath = HostPathOf(doc->lpszOutput);
    else if (DriverOf(dc->driver.c_str()) == Driver::Pdf && !IsPortName(dc->port))
        job->pdfPath = HostPathOf(dc->port);
    else
        job->pdfPath = SpoolName(job->title);
    if (DriverOf(dc->driver.c_str()) == Driver::Lp) {
        // A queue is set only for the LP driver; EndDoc takes a nonempty queue as the sign to
        // print the file.
        job->queue = dc->port;
        if (!job->queue.empty() && job->queue.back() == ':') job->queue.pop_back();
    }
    // 8.5 x 11 inches in points; the DC draws in 300-dpi device units.
    job->pdf = cairo_pdf_surface_create(job->pdfPath.c_str(), 612, 792);
    if (cairo_surface_status(job->pdf) != CAIRO_STATUS_SUCCESS) return SP_ERROR;
    if (!job->title.empty())
        cairo_pdf_surface_set_metadata(job->pdf, CAIRO_PDF_METADATA_TITLE, job->title.c_str());
    dc->Bind(job->pdf, 2550, 3300);
    // Maps device units to points on the context that Bind set up: 2550 * 72 / 300 = 612, the page
    // width given to cairo.
    cairo_scale(dc->cr, 72.0 / 300.0, 72.0 / 300.0);
    cairo_set_antialias(dc->cr, CAIRO_ANTIALIAS_DEFAULT);
    // The DC gets its job only once the PDF surface works, so a failed start leaves it without one
    // and StartDoc can be tried again.
    dc->job = std::move(job);
    // The objects selected before the document starts stay selected on its first page.
    dc->ClipChanged();
    return 1;
}

// Only checks that a job is open. The page itself is already there, begun by StartDoc or by the
// previous EndPage.
int StartPage(HDC hdc) {
    DC* dc = DCOf(hdc);
    return dc && dc->job ? 1 : SP_ERROR;
}

int EndPage(HDC hdc) {
    DC* dc = DCOf(hdc);
    if (!dc || !dc->job) return SP_ERROR;
    // The program's abort procedure is asked before the page is emitted. A zero answer discards
    // the whole job and its file, not just this page.
    if (dc->abortProc && !dc->abortProc(hdc, 0)) {
        AbortDoc(hdc);
        return SP_APPABORT;
    }
    cairo_show_page(dc->cr);
    ++dc->job->pages;
    // A new page starts with the DC's defaults: the program selects its font again.
    ResetState(*dc);
    return 1;
}

int EndDoc(HDC hdc) {
    DC* dc = DCOf(hdc);
    if (!dc || !dc->job) return SP_ERROR;
    // Taking the job out first leaves the DC free for another StartDoc, whatever happens below.
    std::unique_ptr<PrintJob> job = std::move(dc->job);
    // The DC lets go of the surface before it is finished, because cairo accepts no drawing on a
    // finished surface.
    dc->Bind(nullptr, 2550, 3300);
    cairo_surface_finish(job->pdf);
    // Finishing writes out the rest of the PDF, so a write error may show only now, and the status
    // must be read before the surface is destroyed.
    bool ok = cairo_surface_status(job->pdf) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(job->pdf);
    job->pdf = nullptr;
    ResetState(*dc);
    if (!ok) return SP_ERROR;
    if (!job->queue.empty()) {
        ok = RunLp(job->queue, job->title, job->pdfPath);
        // The PDF is removed only after lp succeeded; if printing fails, it stays on disk.
        if (ok) std::remove(job->pdfPath.c_str());
    }
    return ok ? 1 : SP_ERROR;
}

int AbortDoc(HDC hdc) {
    DC* dc = DCOf(hdc);
    if (!dc || !dc->job) return SP_ERROR;
    std::unique_ptr<PrintJob> job = std::move(dc->job);
    dc->Bind(nullptr, 2550, 3300);
    // Finishing completes the output before the file is removed below, so nothing is written to it
    // afterwards.
    cairo_surface_finish(job->pdf);
    cairo_surface_destroy(job->pdf);
    job->pdf = nullptr;
    std::remove(job->pdfPath.c_str());
    ResetState(*dc);
    return 1;
}

int SetAbortProc(HDC hdc, ABORTPROC proc) {
    DC* dc = DCOf(hdc);
    if (!dc || dc->kind != DeviceKind::Printer) return SP_ERROR;
    // A null procedure is accepted and turns the check in EndPage off.
    dc->abortProc = proc;
    return 1;
}

int Escape(HDC hdc, int escape, int countIn, LPCSTR inData, void* outData) {
    DC* dc = DCOf(hdc);
    if (!dc) return 0;
    bool printer = dc->kind == DeviceKind::Printer || dc->kind == DeviceKind::Info;
    if (!printer || !dc->caps || dc->caps != PrinterCaps()) return 0;
    switch (escape) {
    case NEWFRAME:
        return EndPage(hdc);
    case ABORTDOC:
        return AbortDoc(hdc);
    case ENDDOC:
        return EndDoc(hdc);
    case STARTDOC: {
        // The name need not be terminated: reading stops at countIn bytes or at the first zero
        // byte. The string outlives the StartDoc call, which copies the title, so the pointer in
        // di is valid long enough.
        std::string name = inData && countIn > 0
                               ? std::string(inData, strnlen(inData, static_cast<size_t>(countIn)))
                               : "";
        DOCINFO di{sizeof(DOCINFO), name.c_str(), nullptr};
        return StartDoc(hdc, &di);
    }
    case SETABORTPROC:
        // For this escape the input pointer is itself the procedure's address, not data to read.
        return SetAbortProc(hdc, reinterpret_cast<ABORTPROC>(const_cast<char*>(inData)));
    case QUERYESCSUPPORT: {
        if (!inData || countIn < 2) return 0;
        int16_t which;
        // Copied bytewise because the input pointer may not be aligned for a 16-bit read.
        std::memcpy(&which, inData, 2);
        switch (which) {
        case NEWFRAME:
        case ABORTDOC:
        case ENDDOC:
        case STARTDOC:
        case SETABORTPROC:
        case QUERYESCSUPPORT:
        case GETPHYSPAGESIZE:
        case GETPRINTINGOFFSET:
            return 1;
        default:
            return 0;
        }
    }
    case GETPHYSPAGESIZE:
    case GETPRINTINGOFFSET:
        if (outData) {
            // The size is in device units, and the zero offset puts the drawing origin at the
            // corner of the sheet. The call returns 1 even when there is no output buffer.
            POINT p = escape == GETPHYSPAGESIZE ? POINT{2550, 3300} : POINT{0, 0};
            std::memcpy(outData, &p, sizeof p);
        }
        return 1;
    default:
        return 0;
    }
}
