// Platform extras of the framework that have no MFC name: what tests look at and reset.
#pragma once

#include <afxwin.h>

namespace tq::afx {

// How many CWnd objects exist now (made by the program or as temporary objects).
int LiveWindowObjects();
// Forgets every handle map entry and the application object; for a test that starts the window
// system afresh (tq::host::StartForTest) with framework objects left behind.
void ResetForTest();
// Deletes the temporary objects FromHandle made (the framework does this at idle time).
void DeleteTempMaps();

} // namespace tq::afx
