#include "tools/solve_options.h"

#include <getopt.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "map/map.h"
#include "map/map_generator.h"
#include "map/text_map.h"
#include "tools/solve_output_table.h"
#include "worksheet/sheet_fit.h"

namespace {

constexpr int DEFAULT_DELAY_MS = 33;   // as the window's default delay
constexpr long MAX_DELAY_MS = 655350;  // a GIF frame shows for at most 65535 hundredths
constexpr long MAX_NEW_PITCH = 256;    // the largest pitch a map file may have
constexpr long MAX_SET_SHEETS = 99;    // a set's sheets are numbered with two digits

// What getopt_long returns for options with no letter: a setting's row after the letters, an
// output's row after the settings.
constexpr int SETTING_CODES = 0x100;
constexpr int OUTPUT_CODES = 0x200;
constexpr int VERSION_CODE = 0x300;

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
bool ParseCell(const char* option, const char* text, std::optional<POINT>& cell,
               std::string& error) {
    const char* rest = text;
    long x = 0;
    long y = 0;
    if (!ParseNumber(rest, x) || *rest++ != ',' || !ParseNumber(rest, y) || *rest != '\0') {
        error = std::string(option) + " takes a cell as X,Y, not '" + text + "'";
        return false;
    }
    cell = POINT{LONG(x), LONG(y)};
    return true;
}

bool ParseDelay(const char* text, std::optional<int>& delayMs, std::string& error) {
    const char* rest = text;
    long value = 0;
    if (*rest == '-' || !ParseNumber(rest, value) || *rest != '\0' || value > MAX_DELAY_MS) {
        error = "--delay takes milliseconds from 0 to 655350, not '" + std::string(text) + "'";
        return false;
    }
    delayMs = int(value);
    return true;
}

// A whole number from low to high and nothing else, or false with the reason in error.
template <typename T>
bool ParseBounded(const char* option, const char* text, long low, long high,
                  std::optional<T>& value, std::string& error) {
    const char* rest = text;
    long number = 0;
    if (!ParseNumber(rest, number) || *rest != '\0' || number < low || number > high) {
        error = std::string(option) + " takes a whole number from " + std::to_string(low) + " to " +
                std::to_string(high) + ", not '" + text + "'";
        return false;
    }
    value = T(number);
    return true;
}

// "COLSxROWS", each side GENERATED_MIN_SIDE to GENERATED_MAX_SIDE.
bool ParseSize(const char* text, std::optional<SIZE>& size, std::string& error) {
    const char* rest = text;
    long cols = 0;
    long rows = 0;
    if (!ParseNumber(rest, cols) || *rest++ != 'x' || !ParseNumber(rest, rows) || *rest != '\0' ||
        cols < GENERATED_MIN_SIDE || cols > GENERATED_MAX_SIDE || rows < GENERATED_MIN_SIDE ||
        rows > GENERATED_MAX_SIDE) {
        error = "--size takes COLSxROWS, each from " + std::to_string(GENERATED_MIN_SIDE) + " to " +
                std::to_string(GENERATED_MAX_SIDE) + ", not '" + text + "'";
        return false;
    }
    size = SIZE{LONG(cols), LONG(rows)};
    return true;
}

bool ParseScale(const char* text, MapView& view, std::string& error) {
    const char* rest = text;
    long value = 0;
    if (!ParseNumber(rest, value) || *rest != '\0' || value < MIN_VIEW_SCALE ||
        value > MAX_VIEW_SCALE) {
        error = "--scale takes a whole number from 1 to 8, not '" + std::string(text) + "'";
        return false;
    }
    view.scale = int(value);
    return true;
}

// An option that is no output: it sets what the run or the report reads.
struct SolveSetting {
    const char* option;    // "--start", or "-x" for a setting with a letter only
    const char* argument;  // the value's name in the usage; nullptr when it takes none
    bool (*set)(const char* value, SolveOptions& options, std::string& error);
    const char* usage;
};

const std::array<SolveSetting, 14> SOLVE_SETTINGS{{
    {"--start", "X,Y",
     [](const char* value, SolveOptions& options, std::string& error) {
         return ParseCell("--start", value, options.start, error);
     },
     "put the start point on cell X,Y first"},
    {"--end", "X,Y",
     [](const char* value, SolveOptions& options, std::string& error) {
         return ParseCell("--end", value, options.end, error);
     },
     "put the end point on cell X,Y first"},
    {"--json", nullptr,
     [](const char*, SolveOptions& options, std::string&) { return options.json = true; },
     "print one JSON object a map instead of the two lines"},
    {"--delay", "MS",
     [](const char* value, SolveOptions& options, std::string& error) {
         return ParseDelay(value, options.delayMs, error);
     },
     "show each frame of the GIF for MS milliseconds (default 33)"},
    {"--new", "maze|random",
     [](const char* value, SolveOptions& options, std::string& error) {
         if (std::strcmp(value, "maze") != 0 && std::strcmp(value, "random") != 0) {
             error = "--new takes maze or random, not '" + std::string(value) + "'";
             return false;
         }
         options.newKind = value;
         return true;
     },
     "make the map instead of reading one: a maze, or random walls"},
    {"--size", "COLSxROWS",
     [](const char* value, SolveOptions& options, std::string& error) {
         return ParseSize(value, options.newSize, error);
     },
     "the new map's size, each side 5 to 4096 cells"},
    {"--seed", "N",
     [](const char* value, SolveOptions& options, std::string& error) {
         return ParseBounded("--seed", value, 0, long(SEED_COUNT) - 1, options.seed, error);
     },
     "make the new map or the set from seed N (default: a new one)"},
    {"--density", "P",
     [](const char* value, SolveOptions& options, std::string& error) {
         return ParseBounded("--density", value, 0, MAX_WALL_DENSITY, options.density, error);
     },
     "walls on P percent of the random map's interior (default 30)"},
    {"--pitch", "P",
     [](const char* value, SolveOptions& options, std::string& error) {
         return ParseBounded("--pitch", value, 1, MAX_NEW_PITCH, options.pitch, error);
     },
     "the new map's cell pitch in pixels (default: as for a text map)"},
    {"--scale", "N",
     [](const char* value, SolveOptions& options, std::string& error) {
         return ParseScale(value, options.view, error);
     },
     "draw the pictures N times as large, 1 to 8 (default 1)"},
    {"--readable", nullptr,
     [](const char*, SolveOptions& options, std::string&) { return options.view.readable = true; },
     "draw the pictures in the readable colours"},
    {"--numbers", nullptr,
     [](const char*, SolveOptions& options, std::string&) { return options.view.numbers = true; },
     "draw wave numbers, S and E in cells of 16 pixels or more"},
    {"--unsolved", nullptr,
     [](const char*, SolveOptions& options, std::string&) { return options.unsolved = true; },
     "make -o write the map before the run, without its waves"},
    {"--count", "K",
     [](const char* value, SolveOptions& options, std::string& error) {
         return ParseBounded("--count", value, 1, MAX_SET_SHEETS, options.count, error);
     },
     "write K worksheets of a set drawn from --seed, no map solved"},
}};

bool HasLetter(const char* option) {
    return option[1] != '-';
}

// getopt_long's value for the option in row index of a table whose codes start at base.
int CodeOf(const char* option, size_t index, int base) {
    return HasLetter(option) ? option[1] : base + int(index);
}

// getopt_long's tables: every option of both tables, --help and -h, --version.
struct GetoptTables {
    std::vector<option> longOptions;
    std::string letters = ":";  // a missing value is told apart from an unknown option

    void Add(const char* name, bool takesValue, int code) {
        if (HasLetter(name)) {
            letters += name[1];
            if (takesValue) {
                letters += ':';
            }
        } else {
            longOptions.push_back(
                {name + 2, takesValue ? required_argument : no_argument, nullptr, code});
        }
    }
};

GetoptTables MakeGetoptTables() {
    GetoptTables tables;
    for (size_t i = 0; i < SOLVE_SETTINGS.size(); ++i) {
        const SolveSetting& setting = SOLVE_SETTINGS[i];
        tables.Add(setting.option, setting.argument != nullptr,
                   CodeOf(setting.option, i, SETTING_CODES));
    }
    const std::span<const SolveOutput> outputs = SolveOutputs();
    for (size_t i = 0; i < outputs.size(); ++i) {
        tables.Add(outputs[i].option, true, CodeOf(outputs[i].option, i, OUTPUT_CODES));
    }
    tables.Add("-h", false, 'h');
    tables.Add("--help", false, 'h');
    tables.Add("--version", false, VERSION_CODE);
    tables.longOptions.push_back({nullptr, 0, nullptr, 0});
    return tables;
}

const SolveSetting* SettingOf(int code) {
    for (size_t i = 0; i < SOLVE_SETTINGS.size(); ++i) {
        if (CodeOf(SOLVE_SETTINGS[i].option, i, SETTING_CODES) == code) {
            return &SOLVE_SETTINGS[i];
        }
    }
    return nullptr;
}

const SolveOutput* OutputOf(int code) {
    const std::span<const SolveOutput> outputs = SolveOutputs();
    for (size_t i = 0; i < outputs.size(); ++i) {
        if (CodeOf(outputs[i].option, i, OUTPUT_CODES) == code) {
            return &outputs[i];
        }
    }
    return nullptr;
}

// The option's name as the user reads it, or nullptr for a code of no option.
const char* NameOf(int code) {
    if (const SolveSetting* setting = SettingOf(code)) {
        return setting->option;
    }
    if (const SolveOutput* output = OutputOf(code)) {
        return output->option;
    }
    return code == 'h' ? "--help" : code == VERSION_CODE ? "--version" : nullptr;
}

// What getopt_long could not take, in words: a value missing or given to an option that takes
// none, or an option it does not know.
std::string Misuse(int result, int argc, char** argv) {
    const char* name = NameOf(optopt);
    if (result == ':') {
        return std::string(name ? name : "option") + " needs a value";
    }
    if (name != nullptr) {
        return std::string(name) + " takes no value";
    }
    if (optopt != 0) {
        return std::string("unknown option -") + char(optopt);
    }
    const std::string given = optind - 1 < argc ? argv[optind - 1] : "";
    return "unknown option " + given.substr(0, given.find('='));
}

bool SetOption(int code, const char* value, SolveOptions& options, std::string& error) {
    if (const SolveSetting* setting = SettingOf(code)) {
        if (setting->argument != nullptr && *value == '\0') {
            error = std::string(setting->option) + " needs a value";
            return false;
        }
        return setting->set(value, options, error);
    }
    const SolveOutput& output = *OutputOf(code);
    if (*value == '\0') {
        error = std::string(output.option) + " needs a value";
        return false;
    }
    if (!output.standardOutput && std::strcmp(value, STANDARD_STREAM) == 0) {
        error = std::string(output.option) + " cannot write to standard output";
        return false;
    }
    options.*output.path = value;
    return true;
}

// --count and what goes with it: the worksheets alone, of maps made as --new, --size and
// --density say (or a set's own), from --seed.
bool CheckWorksheetSet(const SolveOptions& options, std::string& error) {
    if (options.worksheetPath.empty()) {
        error = "--count needs --worksheet OUT.pdf";
        return false;
    }
    if (!options.seed) {
        error = "--count needs --seed N: the set is drawn from it";
        return false;
    }
    if (!options.maps.empty() || options.start || options.end || options.pitch || options.json) {
        error =
            "--count makes the set's maps and writes their worksheets only: no map file, "
            "--start, --end, --pitch or --json goes with it";
        return false;
    }
    for (const SolveOutput& output : SolveOutputs()) {
        if (output.path != &SolveOptions::worksheetPath && !(options.*output.path).empty()) {
            error = std::string(output.option) + " takes one map only";
            return false;
        }
    }
    if (options.density && options.newKind != "random") {
        error = "--density needs --new random";
        return false;
    }
    if (options.newSize && !PlaceOnSheet(options.newSize->cx, options.newSize->cy)) {
        error = "--size: " + SheetRefusal(options.newSize->cx, options.newSize->cy);
        return false;
    }
    return true;
}

// --new and the options that go with it.
bool CheckNewMap(const SolveOptions& options, std::string& error) {
    if (options.count) {
        return CheckWorksheetSet(options, error);
    }
    if (options.newKind.empty()) {
        if (options.newSize || options.seed || options.density || options.pitch) {
            error = "--size, --seed, --density and --pitch need --new";
            return false;
        }
        return true;
    }
    if (!options.maps.empty()) {
        error = "--new makes the map: no map file goes with it";
        return false;
    }
    if (!options.newSize) {
        error = "--new needs --size COLSxROWS";
        return false;
    }
    if (options.density && options.newKind != "random") {
        error = "--density needs --new random";
        return false;
    }
    if (options.pitch) {
        const int gap = TextMapGap(*options.pitch);
        if (!CGridMap::IsAcceptableGeometry(options.newSize->cx, options.newSize->cy,
                                            *options.pitch, *options.pitch, gap, gap)) {
            error = "--pitch " + std::to_string(*options.pitch) +
                    " makes the picture of the new map larger than a map may have";
            return false;
        }
    }
    return true;
}

// The options of the rows that the test picks, as a sentence names them: "--a, --b or --c".
std::string OptionsOf(bool (*picked)(const SolveOutput&)) {
    std::vector<const char*> names;
    for (const SolveOutput& output : SolveOutputs()) {
        if (picked(output)) {
            names.push_back(output.option);
        }
    }
    std::string list;
    for (size_t i = 0; i < names.size(); ++i) {
        list += i == 0 ? "" : i + 1 == names.size() ? " or " : ", ";
        list += names[i];
    }
    return list;
}

// Whether an output of the rows that the test picks is asked for.
bool Asks(const SolveOptions& options, bool (*picked)(const SolveOutput&)) {
    const std::span<const SolveOutput> outputs = SolveOutputs();
    return std::any_of(outputs.begin(), outputs.end(), [&](const SolveOutput& output) {
        return picked(output) && !(options.*output.path).empty();
    });
}

// What the outputs asked for allow, by their rows: one of them on standard output, the view's
// and the timing's options only with an output that takes them, several maps only when none
// of them takes one map only.
bool CheckOutputs(const SolveOptions& options, std::string& error) {
    const std::span<const SolveOutput> outputs = SolveOutputs();
    if (std::count_if(outputs.begin(), outputs.end(), [&](const SolveOutput& output) {
            return options.*output.path == STANDARD_STREAM;
        }) > 1) {
        error = "only one output can go to standard output";
        return false;
    }
    const auto timed = [](const SolveOutput& output) { return output.timed; };
    if (options.delayMs && !Asks(options, timed)) {
        error = "--delay needs " + OptionsOf(timed) + ": only the GIF's frames have a timing";
        return false;
    }
    const auto drawn = [](const SolveOutput& output) { return output.drawsView; };
    const MapView plain;
    if (!Asks(options, drawn) &&
        (options.view.scale != plain.scale || options.view.readable || options.view.numbers)) {
        error = "--scale, --readable and --numbers need " + OptionsOf(drawn);
        return false;
    }
    if (options.maps.size() > 1) {
        for (const SolveOutput& output : outputs) {
            if (output.oneMapOnly && !(options.*output.path).empty()) {
                error = std::string(output.option) + " takes one map only";
                return false;
            }
        }
    }
    return true;
}

bool CheckCombination(const SolveOptions& options, std::string& error) {
    if (!CheckNewMap(options, error)) {
        return false;
    }
    if (options.maps.empty() && options.newKind.empty() && !options.count) {
        error = "no map file given";
        return false;
    }
    if (options.unsolved && options.outPath.empty()) {
        error = "--unsolved needs -o: it writes the map before the run";
        return false;
    }
    if (std::count(options.maps.begin(), options.maps.end(), STANDARD_STREAM) > 1) {
        error = "standard input can be read only once";
        return false;
    }
    if (!CheckOutputs(options, error)) {
        return false;
    }
    if (options.maps.size() > 1 && !options.json) {
        error = "several maps need --json";
        return false;
    }
    return true;
}

void PrintOption(std::FILE* out, const std::string& option, const char* argument,
                 const char* usage) {
    const std::string form = argument ? option + " " + argument : option;
    // A form too long for its column has the usage on a line of its own, under the others'.
    constexpr int COLUMN = 17;
    if (int(form.size()) > COLUMN) {
        std::fprintf(out, "  %s\n  %-*s %s\n", form.c_str(), COLUMN, "", usage);
    } else {
        std::fprintf(out, "  %-*s %s\n", COLUMN, form.c_str(), usage);
    }
}

}  // namespace

bool SolveOptions::WritesStandardOutput() const {
    return std::any_of(SolveOutputs().begin(), SolveOutputs().end(),
                       [this](const SolveOutput& o) { return this->*o.path == STANDARD_STREAM; });
}

int SolveOptions::DelayMs() const {
    return delayMs.value_or(DEFAULT_DELAY_MS);
}

bool ParseOptions(int argc, char** argv, SolveOptions& options, std::string& error) {
    const GetoptTables tables = MakeGetoptTables();
    opterr = 0;
    optind = 1;
    for (;;) {
        const int code =
            getopt_long(argc, argv, tables.letters.c_str(), tables.longOptions.data(), nullptr);
        if (code == -1) {
            break;
        }
        if (code == ':' || code == '?') {
            error = Misuse(code, argc, argv);
            return false;
        }
        if (code == 'h') {
            options.help = true;
            return true;
        }
        if (code == VERSION_CODE) {
            options.version = true;
            return true;
        }
        if (!SetOption(code, optarg ? optarg : "", options, error)) {
            return false;
        }
    }
    options.maps.assign(argv + optind, argv + argc);
    return CheckCombination(options, error);
}

void PrintUsage(std::FILE* out) {
    std::fputs(
        "usage: korvel-solve [OPTION]... MAP.map\n"
        "       korvel-solve --json [--start X,Y] [--end X,Y] MAP.map...\n"
        "       korvel-solve --new maze|random --size COLSxROWS [--seed N] [--density P]\n"
        "                    [--pitch P] [OPTION]...\n"
        "       korvel-solve --worksheet OUT.pdf --seed N --count K [--new maze|random]\n"
        "                    [--size COLSxROWS] [--density P]\n"
        "Runs the wave search on the map and prints its result and path. A map named - is\n"
        "read from standard input; an output named - goes to standard output, which then\n"
        "carries no result.\n",
        out);
    for (const SolveSetting& setting : SOLVE_SETTINGS) {
        PrintOption(out, setting.option, setting.argument, setting.usage);
    }
    for (const SolveOutput& output : SolveOutputs()) {
        PrintOption(out, output.option, output.argument, output.usage);
    }
    PrintOption(out, "-h, --help", nullptr, "print this help");
    PrintOption(out, "--version", nullptr, "print the version");
    std::fputs(
        "Options take their value as --opt VALUE or --opt=VALUE.\n"
        "Exit status: 0 after a run, 1 on a usage error, 2 when a map is refused or a file\n"
        "cannot be read or written.\n",
        out);
}
