// The program's string table, but for the prompts and tooltips of its commands, which stand in
// their rows (app/commands.h).
#pragma once

#include <span>

#include "platform/ui/string_table.h"

extern const std::span<const StringResource> g_stringTable;
