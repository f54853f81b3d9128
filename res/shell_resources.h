// The main frame's resources and the program's string table.
#pragma once

#include <span>

#include "platform/ui/frame_resources.h"
#include "platform/ui/string_table.h"

extern const MenuTemplate g_menuMainFrame;
extern const AcceleratorTemplate g_accelMainFrame;
extern const ToolBarTemplate g_toolBarMainFrame;
extern const std::span<const StringResource> g_stringTable;
