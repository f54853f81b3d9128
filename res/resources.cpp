#include "res/resources.h"

#include "platform/ui/resource_table.h"
#include "res/dialogs.h"
#include "res/resource.h"
#include "res/shell_resources.h"

#include "res/korvel.xpm"

void RegisterResources() {
    for (const DialogTemplate* dialog : g_dialogs) {
        AfxRegisterDialogTemplate(*dialog);
    }
    AfxRegisterIcon(IDR_MAINFRAME, korvel_xpm);
    AfxRegisterStrings(g_stringTable);
    AfxRegisterMenu(g_menuMainFrame);
    AfxRegisterAccelerators(g_accelMainFrame);
    AfxRegisterToolBar(g_toolBarMainFrame);
}
