// Printer DCs: PDF output per job, handed to a file or the host's print queue.
#pragma once

#include "gdi/dc.h"

#include <cairo.h>
#include <memory>
#include <string>

namespace tq::gdi {

struct PrintJob {
    std::string pdfPath;
    std::string queue; // LP: the host queue; empty for the PDF driver
    std::string title;
    cairo_surface_t* pdf = nullptr;
    int pages = 0;
    ~PrintJob() {
        if (pdf) cairo_surface_destroy(pdf);
    }
};

// A printer DC (or an information-only one) for a WIN.INI printer; nullptr for an unknown
// driver.
std::unique_ptr<DC> CreatePrinterDC(const char* driver, const char* device, const char* port,
                                    bool informationOnly);

} // namespace tq::gdi
