/*
 * Passes each dialog template, the main frame's icon and the whole string table to the platform
 * layer's registration functions.
 */
#include "res/resources.h"

#include "platform/ui/resource_table.h"
#include "res/dialogs.h"
#include "res/resource.h"
#include "res/strings.h"

#include "res/korvel.xpm"

void RegisterResources() {
    for (const DialogTemplate* dialog : g_dialogs) {
        AfxRegisterDialogTemplate(*dialog);
    }
    // The string table's document string has this identifier too; a change of the number must
    // cover both.
    AfxRegisterIcon(IDR_MAINFRAME, korvel_xpm);
    AfxRegisterStrings(g_stringTable);
}
