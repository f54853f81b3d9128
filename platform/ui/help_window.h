// AfxShowHelp: the program's help in a window of its own beside the main window, a page of
// simple HTML (headings, paragraphs, tables). The page is shown as given, offline: nothing is
// fetched and no link is followed. Ctrl+F finds text in it; Esc and Ctrl+W close it
// (platform/ui/internal/help_window_widget.h). A second call shows the new page in the same
// window and brings it forward; closing the window destroys it.
#pragma once

#include <string>

#include "platform/core/types.h"

void AfxShowHelp(LPCTSTR lpszTitle, const std::string& html);
