/*
 * Supplies the toolbar layout: the button IDs and separators in a fixed order, joined with the XPM
 * picture under the main frame's resource ID.
 */
#include "platform/ui/framework_ids.h"
#include "res/resource.h"
#include "res/shell_resources.h"

#include "res/toolbar.xpm"

namespace {

constexpr UINT BUTTONS[] = {
    ID_FILE_OPEN,         ID_FILE_SAVE,        ID_SEPARATOR,      ID_PATH_SIZES,
    ID_SEPARATOR,         ID_PATH_RUN,         ID_PATH_DELAY,     ID_PATH_SHOWHIDE,
    ID_PATH_ERASE_WAVES,  ID_SEPARATOR,        ID_POINT_WALL,     ID_POINT_PASSABLE,
    ID_POINT_END,         ID_POINT_START,      ID_SEPARATOR,      ID_PATH_WAVE_BACK,
    ID_PATH_WAVE_FORWARD, ID_PATH_STUDY_START, ID_PATH_STUDY_END, ID_PATH_REPLAY,
    ID_SEPARATOR,         ID_APP_ABOUT,
};

}  // namespace

// BUTTONS is not copied here by hand, so reordering buttons means editing that array.
const ToolBarTemplate g_toolBarMainFrame{IDR_MAINFRAME, 16, 15, toolbar_xpm, BUTTONS};
