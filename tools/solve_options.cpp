#include "tools/solve_options.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

constexpr long MAX_DELAY_MS = 655350;  // a GIF frame shows for at most 65535 hundredths

bool ParseNumber(const char*& text, long& value) {
    if (!(*text >= '0' && *text <= '9') && *text != '-') {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    value = std::strtol(text, &end, 10);
    if (end == text || errno == ERANGE || value < INT32_MIN || value > INT32_MAX) {
        return false;
    }
    text = end;
    return true;
}

// "X,Y": two whole numbers and nothing else.
bool ParseCell(const char* text, POINT& cell) {
    long x = 0;
    long y = 0;
    if (!ParseNumber(text, x) || *text++ != ',' || !ParseNumber(text, y) || *text != '\0') {
        return false;
    }
    cell = POINT{LONG(x), LONG(y)};
    return true;
}

bool ParseDelay(const char* text, int& delayMs) {
    long value = 0;
    if (*text == '-' || !ParseNumber(text, value) || *text != '\0' || value > MAX_DELAY_MS) {
        return false;
    }
    delayMs = int(value);
    return true;
}

// The option takes a value: the next argument, which must not be empty.
bool TakesValue(const std::string& arg) {
    return arg == "-o" || arg == "--png" || arg == "--gif" || arg == "--frames" ||
           arg == "--delay" || arg == "--start" || arg == "--end";
}

bool SetValue(const std::string& option, const char* value, SolveOptions& options,
              std::string& error) {
    if (option == "-o") {
        options.outPath = value;
    } else if (option == "--png") {
        options.pngPath = value;
    } else if (option == "--gif") {
        options.gifPath = value;
    } else if (option == "--frames") {
        options.framesDir = value;
    } else if (option == "--delay") {
        if (!ParseDelay(value, options.delayMs)) {
            error = "--delay takes milliseconds from 0 to 655350, not '" + std::string(value) + "'";
            return false;
        }
    } else {
        POINT cell{};
        if (!ParseCell(value, cell)) {
            error = option + " takes a cell as X,Y, not '" + value + "'";
            return false;
        }
        (option == "--start" ? options.start : options.end) = cell;
    }
    return true;
}

bool CheckCombination(const SolveOptions& options, std::string& error) {
    if (options.maps.empty()) {
        error = "no map file given";
        return false;
    }
    if (options.maps.size() > 1) {
        if (!options.json) {
            error = "several maps need --json";
            return false;
        }
        if (!options.outPath.empty() || !options.pngPath.empty() || options.RecordsFrames()) {
            error = "-o, --png, --gif and --frames take one map only";
            return false;
        }
    }
    return true;
}

}  // namespace

bool ParseOptions(int argc, char** argv, SolveOptions& options, std::string& error) {
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (optionsEnded || arg.empty() || arg[0] != '-') {
            options.maps.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help") {
            options.help = true;
            return true;
        } else if (arg == "--version") {
            options.version = true;
            return true;
        } else if (arg == "--json") {
            options.json = true;
        } else if (TakesValue(arg)) {
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                error = arg + " needs a value";
                return false;
            }
            if (!SetValue(arg, argv[++i], options, error)) {
                return false;
            }
        } else {
            error = "unknown option " + arg;
            return false;
        }
    }
    return CheckCombination(options, error);
}

void PrintUsage(std::FILE* out) {
    std::fputs(
        "usage: korvel-solve [OPTION]... MAP.map\n"
        "       korvel-solve --json [--start X,Y] [--end X,Y] MAP.map...\n"
        "Runs the wave search on the map and prints its result and path.\n"
        "  --start X,Y    put the start point on cell X,Y first\n"
        "  --end X,Y      put the end point on cell X,Y first\n"
        "  --json         print one JSON object a map instead of the two lines\n"
        "  -o OUT.map     write the map after the run\n"
        "  --png OUT.png  write the picture of the map after the run\n"
        "  --gif OUT.gif  write the run as an animated GIF\n"
        "  --delay MS     show each frame of the GIF for MS milliseconds (default 33)\n"
        "  --frames DIR   write the frames of the run as DIR/0000.png, DIR/0001.png, ...\n"
        "  --help         print this help\n"
        "  --version      print the version\n"
        "Exit status: 0 after a run, 1 on a usage error, 2 when a map is refused or a file\n"
        "cannot be read or written.\n",
        out);
}
