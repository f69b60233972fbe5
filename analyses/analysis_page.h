// The page of an analysis window: the lines of one run, as a temporary metafile in the pane.
#pragma once

#include <functional>

class CMetafileScrollView;
class CTextOutput;

// Writes body's lines through a CScreenOutput in the page font into a new temporary "MF"
// metafile and hands it with its extent to pane, which shows and later deletes it. A file the
// disk does not take whole gives an empty page; without a temporary file nothing is shown.
void ShowAnalysisPage(CMetafileScrollView& pane, const std::function<void(CTextOutput&)>& body);
