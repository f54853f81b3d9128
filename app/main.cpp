// korvel: the program's entry point.
#include <cstdio>
#include <optional>
#include <string_view>

#include "app/korvel_app.h"
#include "platform/ui/command_line_info.h"
#include "platform/ui/string_table.h"
#include "platform/ui/translation.h"
#include "platform/ui/win_app.h"
#include "res/resource.h"
#include "res/resources.h"
#include "version.h"

namespace {

// The program's name: its translations are the resources korvel_<language>.qm.
constexpr char PROGRAM[] = "korvel";

void PrintUsage() {
    std::fputs(AfxLoadString(IDS_USAGE).c_str(), stdout);
}

void PrintVersion() {
    std::puts("korvel " KORVEL_VERSION);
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
    UINT nError = 0;
    if (nFiles > 1) {
        nError = IDS_ONE_MAP_FILE;
    } else if (bPrint && nFiles == 0) {
        nError = IDS_PRINT_NEEDS_MAP;
    }
    if (nError == 0) {
        return std::nullopt;
    }
    std::fputs(AfxLoadString(nError).c_str(), stderr);
    std::fputs(AfxLoadString(IDS_USAGE).c_str(), stderr);
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    RegisterResources();
    AfxLoadTranslation(PROGRAM);
    if (const std::optional<int> status = AnswerCommandLine(argc, argv)) {
        return *status;
    }
    return AfxWinMain(theApp, argc, argv);
}
