// The dialog templates of the Sizes dialog, the Delay dialog, the export scale and the About box.
#pragma once

#include "platform/ui/dialog_template.h"

extern const DialogTemplate g_dlgAboutBox;
extern const DialogTemplate g_dlgSizes;
extern const DialogTemplate g_dlgDelay;
extern const DialogTemplate g_dlgExportScale;
