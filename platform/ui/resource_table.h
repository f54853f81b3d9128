// The program's resources by identifier: its dialog templates and its icons, registered once
// at start-up, before the first dialog or window is made.
#pragma once

#include "platform/core/types.h"
#include "platform/ui/dialog_template.h"

// The template must outlive every dialog made from it.
void AfxRegisterDialogTemplate(const DialogTemplate& dialogTemplate);
// Null when no template has the identifier.
const DialogTemplate* AfxFindDialogTemplate(UINT nID);

// An icon as an XPM image, kept by pointer.
void AfxRegisterIcon(UINT nID, const char* const* xpm);
// Null when no icon has the identifier.
const char* const* AfxFindIcon(UINT nID);
