/*
 * Runs body on a file output over the writer's handle, then commits and turns the outcome into an
 * error code.
 */
#include "analyses/analysis_report.h"

#include "render/voutput.h"

#include "tq/kernel.h"

#include <cerrno>

int WriteAnalysisReport(const char* path, const std::function<void(CFileOutput&)>& body) {
    tq::WholeFileWriter writer(path ? path : "");
    // EIO stands in for a missing error code, since 0 would mean success.
    if (writer.Handle() == HFILE_ERROR) return writer.Error() ? writer.Error() : EIO;
    {
        CFileOutput out;
        out.AttachFile(writer.Handle());
        body(out);
        out.Flush(); // a failed write makes the commit fail
    }
    if (!writer.Commit()) return writer.Error() ? writer.Error() : EIO;
    return 0;
}
