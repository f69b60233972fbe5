#include "render/page_messages.h"

#include "sysdata/text_helpers.h"

void (*PageWarningHandler)(const char* text, const char* caption) = nullptr;

void ReportPageMessage(CTextOutput& out, UINT id) {
    if (out.IsFile()) {
        out.PutString(0, id, OUT_ALIGN_LEFT);
        out.NewLine();
        return;
    }
    char text[StringBufferSize];
    if (LoadString(ResourceHandle, id, text, sizeof text) > 0 && PageWarningHandler)
        PageWarningHandler(text, nullptr);
}

void ReportPageOutOfMemory(const char* caption) {
    if (PageWarningHandler)
        PageWarningHandler("Out of memory!  Try closing other applications or run again at some "
                           "later time!",
                           caption);
}
