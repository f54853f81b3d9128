// The main frame's menu, accelerators and toolbar and the command prompts of the string table,
// made from the rows of the program's commands (app/commands.h) and registered with the
// platform under IDR_MAINFRAME. Called once at start-up, with RegisterResources, before the
// main frame is made.
#pragma once

void RegisterCommandResources();
