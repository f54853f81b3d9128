// Registers the program's resources with the platform layer, which finds them by identifier:
// the dialog templates, the icon and the string table. The resources of the commands (menu,
// accelerators, toolbar, prompts) are made from their rows in app/ (app/command_resources.h).
// Called once at start-up, before the first dialog or window is made.
#pragma once

void RegisterResources();
