// The dialog templates of the Sizes dialog, the Delay dialog and the About box.
#pragma once

#include "platform/ui/dialog_template.h"

extern const DialogTemplate g_dlgAboutBox;
extern const DialogTemplate g_dlgSizes;
extern const DialogTemplate g_dlgDelay;
extern const DialogTemplate g_dlgMaze;
extern const DialogTemplate g_dlgRandomWalls;
