// korvel: the program's entry point.
#include <string>

#include "app/command_resources.h"
#include "app/korvel_app.h"
#include "platform/ui/string_table.h"
#include "platform/ui/translation.h"
#include "platform/ui/win_app.h"
#include "res/resource.h"
#include "res/resources.h"
#include "version.h"

namespace {

// The program's name: its translations are the resources korvel_<language>.qm.
constexpr char PROGRAM[] = "korvel";
constexpr char VERSION_TEXT[] = "korvel " KORVEL_VERSION "\n" KORVEL_LICENSE_TEXT;

}  // namespace

int main(int argc, char* argv[]) {
    RegisterResources();
    RegisterCommandResources();
    // Before the command line is answered, so that the usage comes in the language chosen.
    AfxLoadTranslationOf(PROGRAM, argc, argv);
    const std::string usage = AfxLoadString(IDS_USAGE);
    const std::string hint = AfxLoadString(IDS_USAGE_HINT);
    return AfxWinMain(theApp, argc, argv,
                      CommandLineTexts{usage.c_str(), VERSION_TEXT, hint.c_str()});
}
