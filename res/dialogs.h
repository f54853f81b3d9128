// The dialog templates: the About box, the Sizes and Delay dialogs, the export scale, the export
// of an animation and the two map generators' dialogs, and the list of them all that the program
// registers.
#pragma once

#include <initializer_list>

#include "platform/ui/dialog_template.h"

extern const DialogTemplate g_dlgAboutBox;
extern const DialogTemplate g_dlgSizes;
extern const DialogTemplate g_dlgDelay;
extern const DialogTemplate g_dlgMaze;
extern const DialogTemplate g_dlgRandomWalls;
extern const DialogTemplate g_dlgExportScale;
extern const DialogTemplate g_dlgExportAnimation;
extern const DialogTemplate g_dlgCompare;
extern const DialogTemplate g_dlgExerciseSet;

// Every dialog template above.
extern const std::initializer_list<const DialogTemplate*> g_dialogs;
