// For tests: reading back what a status bar's panes hold.
#pragma once

#include <string>

#include "platform/ui/status_bar.h"

// The text the pane shows now: for the message pane the prompt on show, else the idle message;
// for an indicator its text, or nothing while it is disabled.
std::string GetPaneText(const CStatusBar& bar, int nIndex);
// The identifier the pane was made for (ID_SEPARATOR for the message pane).
UINT GetPaneID(const CStatusBar& bar, int nIndex);
