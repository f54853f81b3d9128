// korvel: the program's entry point.
#include "app/korvel_app.h"
#include "platform/ui/win_app.h"
#include "res/resources.h"
#include "version.h"

namespace {

constexpr char USAGE[] =
    "usage: korvel [MAP.map]\n"
    "       korvel -p MAP.map\n"
    "\n"
    "Shows, wave by wave, how the wave (Lee) algorithm finds a shortest path on a cell map.\n"
    "MAP.map      open this map instead of the default map\n"
    "-p MAP.map   print the map on one page to the default printer and end\n"
    "-h, --help   show this text and end\n"
    "--version    show the version and end\n"
    "Qt's own options (-platform NAME, -display DISPLAY ...) are taken as well.\n";

constexpr CommandLineTexts COMMAND_LINE{USAGE, "korvel " KORVEL_VERSION "\n" KORVEL_LICENSE_TEXT};

}  // namespace

int main(int argc, char* argv[]) {
    RegisterResources();
    return AfxWinMain(theApp, argc, argv, COMMAND_LINE);
}
