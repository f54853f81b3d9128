// For tests: reading back what a status bar's panes hold, each pane named by its identifier.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/status_bar.h"

// The text the pane made for nID shows now: for the message pane (ID_SEPARATOR) the prompt on
// show, else the idle message; for an indicator its text, or nothing while it is disabled or
// when the bar has no such pane.
std::string GetPaneText(const CStatusBar& bar, UINT nID);
// The identifiers of the panes, in the order they stand from the left.
std::vector<UINT> GetPaneIDs(const CStatusBar& bar);
