#include "resources.h"

#include "dialogs.h"
#include "resource.h"
#include "resource_table.h"
#include "shell_resources.h"

#include "korvel.xpm"

void RegisterResources() {
    AfxRegisterDialogTemplate(g_dlgAboutBox);
    AfxRegisterDialogTemplate(g_dlgSizes);
    AfxRegisterDialogTemplate(g_dlgDelay);
    AfxRegisterIcon(IDR_MAINFRAME, korvel_xpm);
    AfxRegisterStrings(g_stringTable);
    AfxRegisterMenu(g_menuMainFrame);
    AfxRegisterAccelerators(g_accelMainFrame);
    AfxRegisterToolBar(g_toolBarMainFrame);
}
