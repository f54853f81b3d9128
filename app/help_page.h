// HelpPage: the program's help as one HTML page, made from the resources the window itself
// uses, so that it always tells what the program does: each menu with its commands, their keys
// from the accelerator table and their prompts from the string table; then the mouse and the
// keys of the map window, how the wave search finds its path, the rules of moves and the
// algorithms of the Lee family, and a legend of the map's colours, in the bitmap's table and in
// the readable one.
#pragma once

#include <string>

std::string HelpPage();
