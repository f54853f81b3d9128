// korvel: the program's entry point.
#include <cstdio>
#include <optional>
#include <string_view>

#include "app/korvel_app.h"
#include "platform/ui/command_line_info.h"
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
    "--version    show the version and end\n";

void PrintUsage() {
    std::fputs(USAGE, stdout);
}

void PrintVersion() {
    std::fputs("korvel " KORVEL_VERSION "\n" KORVEL_LICENSE_TEXT, stdout);
}

// The arguments that the program answers on the spot, without a window: each ends it with 0.
struct Answer {
    std::string_view arg;
    void (*print)();
};
constexpr Answer ANSWERS[] = {
    {"-h", PrintUsage},
    {"--help", PrintUsage},
    {"--version", PrintVersion},
};

// What the command line asks before any window exists: the exit status when it is answered
// here (an answer above, or a usage error with the usage on standard error), none when the
// program is to start.
std::optional<int> AnswerCommandLine(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        for (const Answer& answer : ANSWERS) {
            if (argv[i] == answer.arg) {
                answer.print();
                return 0;
            }
        }
    }
    int nFiles = 0;
    bool bPrint = false;
    for (int i = 1; i < argc; ++i) {
        if (!CCommandLineInfo::IsFlag(argv[i])) {
            ++nFiles;
        } else if (std::string_view(argv[i] + 1) == "p") {
            bPrint = true;
        }
    }
    const char* error = nullptr;
    if (nFiles > 1) {
        error = "korvel: only one map file can be given\n";
    } else if (bPrint && nFiles == 0) {
        error = "korvel: -p needs the map file to print\n";
    }
    if (error == nullptr) {
        return std::nullopt;
    }
    std::fputs(error, stderr);
    std::fputs(USAGE, stderr);
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = AnswerCommandLine(argc, argv)) {
        return *status;
    }
    RegisterResources();
    return AfxWinMain(theApp, argc, argv);
}
