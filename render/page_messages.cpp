/*
 * Sends a page's message either into the report file as a line or to PageWarningHandler, which may
 * be null and is tested before each call; a string that cannot be loaded shows no box.
 */
#include "render/page_messages.h"

#include "sysdata/text_helpers.h"

void (*PageWarningHandler)(const char* text, const char* caption) = nullptr;

void ShowPageWarning(UINT id) {
    char text[StringBufferSize];
    if (LoadString(ResourceHandle, id, text, sizeof text) > 0 && PageWarningHandler)
        PageWarningHandler(text, nullptr);
}

void ReportPageMessage(CTextOutput& out, UINT id) {
    if (!out.IsFile()) {
        ShowPageWarning(id);
        return;
    }
    out.PutString(0, id, OUT_ALIGN_LEFT);
    out.NewLine();
}

void ReportPageOutOfMemory(const char* caption) {
    if (PageWarningHandler) PageWarningHandler(OutOfMemoryText, caption);
}
