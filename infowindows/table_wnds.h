// The table windows: one table page of the loaded system in a CSimpleWnd, with the table's column
// captions drawn in the band above the pane. Each is created by its command of the main frame,
// which then calls ShowContents, AddCaptions and SetShrinkable(0, 0); the pane owns the page's
// one "MF" file and deletes it when the window closes.
#pragma once

#include "infowindows/simplewn.h"

#include <afxwin.h>

// One caption of a table's band, at (x, y) from the client area's top-left corner.
struct TableCaption {
    int x, y;
    const char* text;
};

// What distinguishes one table window from another.
struct TableWindowLayout {
    int pageKind;
    int bandHeight;
    const TableCaption* captions;
    int captionCount;
};

class CTableWnd : public CSimpleWnd {
public:
    // Renders the window's page kind into a new "MF" file and hands it to the pane; the band
    // keeps the height the constructor gave it.
    virtual void ShowContents();
    // Adds the table's captions (AddCaption), in the table's order.
    virtual void AddCaptions();

    const TableWindowLayout& Layout() const { return layout_; }

protected:
    // The band height is set before the window is made, so the first layout already uses it.
    CTableWnd(const TableWindowLayout& layout, LPCSTR title, CWnd* parent);

private:
    const TableWindowLayout& layout_;
};

class CIrqWnd : public CTableWnd {
public:
    CIrqWnd(LPCSTR title, CWnd* parent);
};
class CTsrWnd : public CTableWnd {
public:
    CTsrWnd(LPCSTR title, CWnd* parent);
};
class CIntVectorWnd : public CTableWnd {
public:
    CIntVectorWnd(LPCSTR title, CWnd* parent);
};
class CIoMapWnd : public CTableWnd {
public:
    CIoMapWnd(LPCSTR title, CWnd* parent);
};
class CDeviceDriversWnd : public CTableWnd {
public:
    CDeviceDriversWnd(LPCSTR title, CWnd* parent);
};
class CBiosDataWnd : public CTableWnd {
public:
    CBiosDataWnd(LPCSTR title, CWnd* parent);
};
class CHardDriveTableWnd : public CTableWnd {
public:
    CHardDriveTableWnd(LPCSTR title, CWnd* parent);
};
class CDriveListWnd : public CTableWnd {
public:
    CDriveListWnd(LPCSTR title, CWnd* parent);
};
