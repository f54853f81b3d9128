#include "resources.h"

#include "dialogs.h"
#include "resource.h"
#include "resource_table.h"

#include "korvel.xpm"

void RegisterResources() {
    AfxRegisterDialogTemplate(g_dlgAboutBox);
    AfxRegisterDialogTemplate(g_dlgSizes);
    AfxRegisterDialogTemplate(g_dlgDelay);
    AfxRegisterIcon(IDR_MAINFRAME, korvel_xpm);
}
