// korvel: the program's entry point.
#include <cstdio>
#include <cstring>

#include "korvel_app.h"
#include "resources.h"
#include "version.h"
#include "win_app.h"

namespace {

constexpr char kUsage[] =
    "usage: korvel [MAP.map]\n"
    "       korvel -p MAP.map\n"
    "\n"
    "Shows, wave by wave, how the wave (Lee) algorithm finds a shortest path on a cell map.\n"
    "MAP.map      open this map instead of the default map\n"
    "-p MAP.map   print the map (one blank page) to the default printer and end\n"
    "--help       show this text and end\n"
    "--version    show the version and end\n";

}  // namespace

int main(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::puts("korvel " KORVEL_VERSION);
            return 0;
        }
    }
    RegisterResources();
    return AfxWinMain(theApp, argc, argv);
}
