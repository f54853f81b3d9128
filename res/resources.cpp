/*
 * Hands the dialogs, icon, strings, menu, accelerators and toolbar to the platform layer in one
 * call.
 */
#include "res/resources.h"

#include "platform/ui/resource_table.h"
#include "res/dialogs.h"
#include "res/resource.h"
#include "res/shell_resources.h"

#include "res/korvel.xpm"

// The icon is given its identifier here because an XPM array holds only picture data, whereas the
// dialog, menu and accelerator templates carry their own.
void RegisterResources() {
    AfxRegisterDialogTemplate(g_dlgAboutBox);
    AfxRegisterDialogTemplate(g_dlgSizes);
    AfxRegisterDialogTemplate(g_dlgDelay);
    AfxRegisterDialogTemplate(g_dlgMaze);
    AfxRegisterDialogTemplate(g_dlgRandomWalls);
    AfxRegisterIcon(IDR_MAINFRAME, korvel_xpm);
    AfxRegisterStrings(g_stringTable);
    AfxRegisterMenu(g_menuMainFrame);
    AfxRegisterAccelerators(g_accelMainFrame);
    AfxRegisterToolBar(g_toolBarMainFrame);
}
