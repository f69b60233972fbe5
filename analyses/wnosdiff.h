// Win/OS Differences: the DOS, Windows and OS/2 set-up of the two systems, four sections, in a
// window built as Config Differences is (see diffwnd.h). It has no focus handler of its own.
#pragma once

#include "analyses/diffwnd.h"
#include "analyses/os_diff_record.h"

class COsDiffWnd : public CDiffWnd {
public:
    COsDiffWnd(LPCSTR title, CWnd* parent);

    OsDiffRecord LoadedRecord;
    OsDiffRecord ComparedRecord;

protected:
    void TakeLoadedSide() override;
    void TakeComparedSide(SystemData& system, const char* path) override;
    void RunSections(CTextOutput& out, int16_t expanded) override;
    const char* LoadedDescription() const override { return LoadedRecord.description; }
    const char* ComparedDescription() const override { return ComparedRecord.description; }
    const char* ReportName() const override { return "osdiff.rpt"; }
    UINT ReportTitleId() const override;
    UINT ReportWindowItem() const override;
    const char* ReportViewerTitle() const override { return "Win/OS Differences Report"; }
};
