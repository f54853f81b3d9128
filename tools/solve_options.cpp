/*
 * Turns the command line into a SolveOptions and prints the usage, both from two tables of rows:
 * SOLVE_SETTINGS here and the outputs behind SolveOutputs. ParseOptions builds getopt_long's
 * tables from them, and a code that comes back leads through SettingOf or OutputOf to the row that
 * stores the value or refuses it. A value is judged alone as it is read; what depends on other
 * options waits for CheckCombination after the last one, so those checks do not depend on the
 * order of the options. The first refusal ends the parse with false and its reason in error.
 */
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
#include "tools/solve_compare.h"
#include "tools/solve_output_table.h"
#include "tools/solve_texts.h"
#include "worksheet/sheet_fit.h"

namespace {

constexpr int DEFAULT_DELAY_MS = 33;  // as the window's default delay
constexpr long MAX_NEW_PITCH = 256;   // the largest pitch a map file may have
constexpr long MAX_SET_SHEETS = 99;   // a set's sheets are numbered with two digits

// What getopt_long returns for options with no letter: a setting's row after the letters, an
// output's row after the settings.
constexpr int SETTING_CODES = 0x100;
// The bases lie 0x100 apart and above the character codes, so a letter, a setting and an output
// cannot share a code while each table has at most 256 rows.
constexpr int OUTPUT_CODES = 0x200;
constexpr int VERSION_CODE = 0x300;

// Reads a decimal number at text and moves text past it, so that the caller can go on with the
// separator or test for the end. On failure text stays where it was.
bool ParseNumber(const char*& text, long& value) {
    // strtol would skip leading blanks and take a plus sign; this test refuses both, so " 5" and
    // "+5" are no numbers here.
    if (!(*text >= '0' && *text <= '9') && *text != '-') {
        return false;
    }
    char* end = nullptr;
    // strtol sets errno only when it fails, so an old ERANGE has to be cleared first.
    errno = 0;
    value = std::strtol(text, &end, 10);
    // end == text catches a lone "-". The 32-bit limits let the callers cast the value to LONG or
    // int without loss, also where long has 64 bits.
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
    // The order matters: each test runs only if the one before it passed. For "3,7" the first call
    // stops at the comma, rest++ steps over it and the second call must end at the terminator. For
    // "3" the comma test meets the terminator and the rest is not read. Negative numbers pass, as
    // nothing is compared with a map's size here.
    if (!ParseNumber(rest, x) || *rest++ != ',' || !ParseNumber(rest, y) || *rest != '\0') {
        error =
            SolveText(AFX_TEXT("KorvelSolve", "%1 takes a cell as X,Y, not '%2'"), {option, text});
        return false;
    }
    cell = POINT{LONG(x), LONG(y)};
    return true;
}

// A time of a GIF's frame, for --delay and --hold.
bool ParseMilliseconds(const char* option, const char* text, std::optional<int>& ms,
                       std::string& error) {
    const char* rest = text;
    long value = 0;
    // The minus sign is refused before the number is read, which leaves only the upper limit to
    // test and turns down "-0" too. The message spells the limit out, so it has to change along
    // with MAX_FRAME_MS.
    if (*rest == '-' || !ParseNumber(rest, value) || *rest != '\0' || value > MAX_FRAME_MS) {
        error =
            SolveText(AFX_TEXT("KorvelSolve", "%1 takes milliseconds from 0 to 655350, not '%2'"),
                      {option, text});
        return false;
    }
    ms = int(value);
    return true;
}

// A whole number from low to high and nothing else, or false with the reason in error.
template <typename T>
bool ParseBounded(const char* option, const char* text, long low, long high,
                  std::optional<T>& value, std::string& error) {
    const char* rest = text;
    long number = 0;
    // Both bounds are allowed values. The cast to T comes after this test, so T has to hold only
    // numbers from low to high.
    if (!ParseNumber(rest, number) || *rest != '\0' || number < low || number > high) {
        error =
            SolveText(AFX_TEXT("KorvelSolve", "%1 takes a whole number from %2 to %3, not '%4'"),
                      {option, std::to_string(low), std::to_string(high), text});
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
    // Only a small x separates the sides: "20x10" gives 20 columns and 10 rows, "20X10" is
    // refused. The limits are tested last, when both numbers are known to have been read.
    if (!ParseNumber(rest, cols) || *rest++ != 'x' || !ParseNumber(rest, rows) || *rest != '\0' ||
        cols < GENERATED_MIN_SIDE || cols > GENERATED_MAX_SIDE || rows < GENERATED_MIN_SIDE ||
        rows > GENERATED_MAX_SIDE) {
        error = SolveText(
            AFX_TEXT("KorvelSolve", "--size takes COLSxROWS, each from %1 to %2, not '%3'"),
            {std::to_string(GENERATED_MIN_SIDE), std::to_string(GENERATED_MAX_SIDE), text});
        return false;
    }
    size = SIZE{LONG(cols), LONG(rows)};
    return true;
}

// Writes straight into the view, whose scale is a plain number and not an optional. CheckOutputs
// therefore finds out whether a scale was asked for by comparing it with a default MapView. The
// message names the limits 1 and 8 itself and must follow MIN_VIEW_SCALE and MAX_VIEW_SCALE.
bool ParseScale(const char* text, MapView& view, std::string& error) {
    const char* rest = text;
    long value = 0;
    if (!ParseNumber(rest, value) || *rest != '\0' || value < MIN_VIEW_SCALE ||
        value > MAX_VIEW_SCALE) {
        error = SolveText(
            AFX_TEXT("KorvelSolve", "--scale takes a whole number from 1 to 8, not '%1'"), {text});
        return false;
    }
    view.scale = int(value);
    return true;
}

// An option that is no output: it sets what the run or the report reads.
struct SolveSetting {
    const char* option;    // "--start", or "-x" for a setting with a letter only
    const char* argument;  // the value's name in the usage; nullptr when it takes none
    // Stores the value in options, or returns false with the reason in error. It gets an empty
    // string, not a null pointer, when the option takes no value.
    bool (*set)(const char* value, SolveOptions& options, std::string& error);
    const char* usage;
};

// A row's place gives its getopt code and its line in the usage, and nothing else depends on it,
// so rows may be moved. The array's size must follow the number of rows: one left empty would have
// a null option, which HasLetter reads. The setters must capture nothing, or they would not
// convert to the plain function pointer.
const std::array<SolveSetting, 21> SOLVE_SETTINGS{{
    {"--start", "X,Y",
     [](const char* value, SolveOptions& options, std::string& error) {
         return ParseCell("--start", value, options.start, error);
     },
     AFX_TEXT("KorvelSolve", "put the start point on cell X,Y first")},
    {"--end", "X,Y",
     [](const char* value, SolveOptions& options, std::string& error) {
         return ParseCell("--end", value, options.end, error);
     },
     AFX_TEXT("KorvelSolve", "put the end point on cell X,Y first")},
    {"--json", nullptr,
     [](const char*, SolveOptions& options, std::string&) { return options.json = true; },
     AFX_TEXT("KorvelSolve", "print one JSON object a map instead of the two lines")},
    {"--delay", "MS",
     [](const char* value, SolveOptions& options, std::string& error) {
         return ParseMilliseconds("--delay", value, options.delayMs, error);
     },
     AFX_TEXT("KorvelSolve", "show each frame of the GIF for MS milliseconds (default 33)")},
    {"--hold", "MS",
     [](const char* value, SolveOptions& options, std::string& error) {
         return ParseMilliseconds("--hold", value, options.holdMs, error);
     },
     AFX_TEXT("KorvelSolve", "show the GIF's last frame for MS milliseconds (default 2000)")},
    {"--trace", nullptr,
     [](const char*, SolveOptions& options, std::string&) { return options.trace = true; },
     AFX_TEXT("KorvelSolve", "animate the trace back cell by cell after the waves")},
    {"--new", "maze|random",
     [](const char* value, SolveOptions& options, std::string& error) {
         if (std::strcmp(value, "maze") != 0 && std::strcmp(value, "random") != 0) {
             error = SolveText(AFX_TEXT("KorvelSolve", "--new takes maze or random, not '%1'"),
                               {value});
             return false;
         }
         // The word itself is kept: empty means that --new was not given, and the checks below
         // compare it with "random".
         options.newKind = value;
         return true;
     },
     AFX_TEXT("KorvelSolve", "make the map instead of reading one: a maze, or random walls")},
    {"--size", "COLSxROWS",
     [](const char* value, SolveOptions& options, std::string& error) {
         return ParseSize(value, options.newSize, error);
     },
     AFX_TEXT("KorvelSolve", "the new map's size, each side 5 to 4096 cells")},
    {"--seed", "N",
     [](const char* value, SolveOptions& options, std::string& error) {
         return ParseBounded("--seed", value, 0, long(SEED_COUNT) - 1, options.seed, error);
     },
     AFX_TEXT("KorvelSolve", "make the new map or the set from seed N (default: a new one)")},
    {"--density", "P",
     [](const char* value, SolveOptions& options, std::string& error) {
         return ParseBounded("--density", value, 0, MAX_WALL_DENSITY, options.density, error);
     },
     AFX_TEXT("KorvelSolve", "walls on P percent of the random map's interior (default 30)")},
    {"--pitch", "P",
     [](const char* value, SolveOptions& options, std::string& error) {
         return ParseBounded("--pitch", value, 1, MAX_NEW_PITCH, options.pitch, error);
     },
     AFX_TEXT("KorvelSolve", "the new map's cell pitch in pixels (default: as for a text map)")},
    {"--scale", "N",
     [](const char* value, SolveOptions& options, std::string& error) {
         return ParseScale(value, options.view, error);
     },
     AFX_TEXT("KorvelSolve", "draw the pictures N times as large, 1 to 8 (default 1)")},
    {"--readable", nullptr,
     [](const char*, SolveOptions& options, std::string&) { return options.view.readable = true; },
     AFX_TEXT("KorvelSolve", "draw the pictures in the readable colours")},
    {"--numbers", nullptr,
     [](const char*, SolveOptions& options, std::string&) { return options.view.numbers = true; },
     AFX_TEXT("KorvelSolve", "draw wave numbers, S and E in cells of 16 pixels or more")},
    {"--lang", "LANG",
     [](const char* value, SolveOptions&, std::string& error) {
         // The language itself is chosen before the options are read, so that their messages
         // come in it (ChooseSolveLanguage).
         if (!IsSolveLanguage(value)) {
             error = SolveText(AFX_TEXT("KorvelSolve", "--lang takes one of %1, not '%2'"),
                               {SolveLanguages(), value});
             return false;
         }
         return true;
     },
     AFX_TEXT("KorvelSolve",
              "show the texts in English (en), Russian (ru), or as they stand (none)")},
    {"--moves", "RULE",
     [](const char* value, SolveOptions& options, std::string& error) {
         // The rule is stored before it is tested; after a failure moves is empty, and the parse
         // ends there.
         options.moves = ParseMoveRule(value);
         if (!options.moves) {
             error = SolveText(AFX_TEXT("KorvelSolve", "--moves takes 8, 8-strict or 4, not '%1'"),
                               {value});
         }
         return options.moves.has_value();
     },
     AFX_TEXT("KorvelSolve", "move by RULE: 8 (default), 8-strict or 4 (see below)")},
    {"--algorithm", "NAME",
     [](const char* value, SolveOptions& options, std::string& error) {
         options.algorithm = ParseAlgorithm(value);
         if (!options.algorithm) {
             error = SolveText(AFX_TEXT("KorvelSolve", "--algorithm takes %1, not '%2'"),
                               {std::string(ALGORITHM_NAMES), value});
         }
         return options.algorithm.has_value();
     },
     AFX_TEXT("KorvelSolve", "search with the algorithm NAME (default lee, see below)")},
    {"--compare", "LIST",
     [](const char* value, SolveOptions& options, std::string& error) {
         // CheckCompare takes an empty list to mean that --compare was not given.
         return ParseAlgorithmList(value, options.compare, error);
     },
     AFX_TEXT("KorvelSolve", "run each algorithm of LIST (a,b,...), print what each cost")},
    {"--front", nullptr,
     [](const char*, SolveOptions& options, std::string&) { return options.view.front = true; },
     AFX_TEXT("KorvelSolve", "draw each wave's front and the arrows of the trace back")},
    {"--unsolved", nullptr,
     [](const char*, SolveOptions& options, std::string&) { return options.unsolved = true; },
     AFX_TEXT("KorvelSolve", "make -o write the map before the run, without its waves")},
    {"--count", "K",
     [](const char* value, SolveOptions& options, std::string& error) {
         return ParseBounded("--count", value, 1, MAX_SET_SHEETS, options.count, error);
     },
     AFX_TEXT("KorvelSolve", "write K worksheets of a set drawn from --seed, no map solved")},
}};

// Serves both ways of leaving a value out: the option as the last word, which getopt_long reports,
// and an empty value as in "--start=", which SetOption finds.
std::string NeedsAValue(const char* option) {
    return SolveText(AFX_TEXT("KorvelSolve", "%1 needs a value"), {option});
}

// Tells "-x" from "--name" by the second character, so an option in the tables must start with a
// dash and have at least one character after it.
bool HasLetter(const char* option) {
    return option[1] != '-';
}

// getopt_long's value for the option in row index of a table whose codes start at base.
int CodeOf(const char* option, size_t index, int base) {
    // "--end" is row 1 of the settings and gets 0x101. An option with a letter gets the letter,
    // because that is what getopt_long returns for it, whatever its row.
    return HasLetter(option) ? option[1] : base + int(index);
}

// getopt_long's tables: every option of both tables, --help and -h, --version.
struct GetoptTables {
    std::vector<option> longOptions;
    std::string letters = ":";  // a missing value is told apart from an unknown option

    // Add("--start", true, 0x100) makes a long option "start" with a required argument; Add("-x",
    // true, 'x') appends "x:" to the letters and makes no use of the code. The long name points
    // into the caller's string, which has to outlive the table.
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

// Goes through the rows with the same indexes and bases as SettingOf and OutputOf, which is what
// lets a returned code find its row again.
GetoptTables MakeGetoptTables() {
    GetoptTables tables;
    for (size_t i = 0; i < SOLVE_SETTINGS.size(); ++i) {
        const SolveSetting& setting = SOLVE_SETTINGS[i];
        tables.Add(setting.option, setting.argument != nullptr,
                   CodeOf(setting.option, i, SETTING_CODES));
    }
    const std::span<const SolveOutput> outputs = SolveOutputs();
    for (size_t i = 0; i < outputs.size(); ++i) {
        // An output takes a value in every case: the path to write to.
        tables.Add(outputs[i].option, true, CodeOf(outputs[i].option, i, OUTPUT_CODES));
    }
    tables.Add("-h", false, 'h');
    tables.Add("--help", false, 'h');
    tables.Add("--version", false, VERSION_CODE);
    // getopt_long finds the end of the array by this row of zeros, so it must come last.
    tables.longOptions.push_back({nullptr, 0, nullptr, 0});
    return tables;
}

// Works the code of each row out again until one matches. The result is null for the code of an
// output, of --help or of --version.
const SolveSetting* SettingOf(int code) {
    for (size_t i = 0; i < SOLVE_SETTINGS.size(); ++i) {
        if (CodeOf(SOLVE_SETTINGS[i].option, i, SETTING_CODES) == code) {
            return &SOLVE_SETTINGS[i];
        }
    }
    return nullptr;
}

// The counterpart of SettingOf for the outputs, with their own base.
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
    // After a failure optopt holds the code of an option that was recognised, the letter of an
    // unknown short option, or 0 for an unknown long one. The steps below tell these cases apart.
    const char* name = NameOf(optopt);
    if (result == ':') {
        return name != nullptr ? NeedsAValue(name)
                               : SolveText(AFX_TEXT("KorvelSolve", "an option needs a value"));
    }
    // The option is known and no value is missing, so it was given one it does not take, as in
    // "--json=1".
    if (name != nullptr) {
        return SolveText(AFX_TEXT("KorvelSolve", "%1 takes no value"), {name});
    }
    // An unknown letter: "-q" is named from optopt, since it may stand among other letters in one
    // word.
    if (optopt != 0) {
        return SolveText(AFX_TEXT("KorvelSolve", "unknown option %1"),
                         {std::string("-") + char(optopt)});
    }
    // For an unknown long option only the word itself is left, and optind already points past it.
    // The part from the equals sign on is cut off, so "--sise=5x5" is reported as "--sise";
    // without the sign the whole word stays.
    const std::string given = optind - 1 < argc ? argv[optind - 1] : "";
    return SolveText(AFX_TEXT("KorvelSolve", "unknown option %1"),
                     {given.substr(0, given.find('='))});
}

// Takes the codes of the two tables only. ParseOptions has to deal with help, version and
// getopt_long's errors first, because a code that is no setting is taken for an output and its row
// is used without a test for null.
bool SetOption(int code, const char* value, SolveOptions& options, std::string& error) {
    if (const SolveSetting* setting = SettingOf(code)) {
        // An option without an argument also arrives with an empty value, so the row has to say
        // whether one was due.
        if (setting->argument != nullptr && *value == '\0') {
            error = NeedsAValue(setting->option);
            return false;
        }
        return setting->set(value, options, error);
    }
    const SolveOutput& output = *OutputOf(code);
    if (*value == '\0') {
        error = NeedsAValue(output.option);
        return false;
    }
    // The row tells whether this output may go to standard output; a name of "-" is refused here
    // for the others.
    if (!output.standardOutput && std::strcmp(value, STANDARD_STREAM) == 0) {
        error = SolveText(AFX_TEXT("KorvelSolve", "%1 cannot write to standard output"),
                          {output.option});
        return false;
    }
    // The row's path is a pointer to the member of SolveOptions that holds this output's file
    // name. An output given twice keeps the last name.
    options.*output.path = value;
    return true;
}

// --count and what goes with it: the worksheets alone, of maps made as --new, --size and
// --density say (or a set's own), from --seed.
bool CheckWorksheetSet(const SolveOptions& options, std::string& error) {
    if (options.worksheetPath.empty()) {
        error = SolveText(AFX_TEXT("KorvelSolve", "--count needs --worksheet OUT.pdf"));
        return false;
    }
    if (!options.seed) {
        error =
            SolveText(AFX_TEXT("KorvelSolve", "--count needs --seed N: the set is drawn from it"));
        return false;
    }
    // Empty optionals mean "not given", so even a start point of 0,0 counts as given here.
    if (!options.maps.empty() || options.start || options.end || options.pitch || options.json) {
        error = SolveText(AFX_TEXT("KorvelSolve",
                                   "--count makes the set's maps and writes their worksheets only: "
                                   "no map file, --start, --end, --pitch or --json goes with it"));
        return false;
    }
    // Comparing the member pointers picks out the worksheet's own row; any other output with a
    // path is refused, even though no map file is named.
    for (const SolveOutput& output : SolveOutputs()) {
        if (output.path != &SolveOptions::worksheetPath && !(options.*output.path).empty()) {
            error = SolveText(AFX_TEXT("KorvelSolve", "%1 takes one map only"), {output.option});
            return false;
        }
    }
    // Without --new the kind is empty, so --density is refused then too, and not only with a maze.
    if (options.density && options.newKind != "random") {
        error = SolveText(AFX_TEXT("KorvelSolve", "--density needs --new random"));
        return false;
    }
    // A size is tested only when one was given. If it has no place on the sheet, the user gets
    // SheetRefusal's reason after the option's name.
    if (options.newSize && !PlaceOnSheet(options.newSize->cx, options.newSize->cy)) {
        error =
            "--size: " + SheetRefusal(options.newSize->cx, options.newSize->cy, SheetTranslation());
        return false;
    }
    return true;
}

// --new and the options that go with it.
bool CheckNewMap(const SolveOptions& options, std::string& error) {
    // This has to come first: with --count the seed, and also a size, may stand without --new,
    // which the next test would refuse.
    if (options.count) {
        return CheckWorksheetSet(options, error);
    }
    if (options.newKind.empty()) {
        if (options.newSize || options.seed || options.density || options.pitch) {
            error = SolveText(
                AFX_TEXT("KorvelSolve", "--size, --seed, --density and --pitch need --new"));
            return false;
        }
        return true;
    }
    if (!options.maps.empty()) {
        error = SolveText(AFX_TEXT("KorvelSolve", "--new makes the map: no map file goes with it"));
        return false;
    }
    // A single new map has no default size, and the pitch test further down reads newSize without
    // asking again.
    if (!options.newSize) {
        error = SolveText(AFX_TEXT("KorvelSolve", "--new needs --size COLSxROWS"));
        return false;
    }
    if (options.density && options.newKind != "random") {
        error = SolveText(AFX_TEXT("KorvelSolve", "--density needs --new random"));
        return false;
    }
    if (options.pitch) {
        // Size and pitch may each be allowed and still make too large a picture together, so they
        // can be tested only once both are known. The pitch and the gap that follows from it are
        // the same in both directions. Without --pitch nothing is tested here.
        const int gap = TextMapGap(*options.pitch);
        if (!CGridMap::IsAcceptableGeometry(options.newSize->cx, options.newSize->cy,
                                            *options.pitch, *options.pitch, gap, gap)) {
            error = SolveText(AFX_TEXT("KorvelSolve",
                                       "--pitch %1 makes the picture of the new map larger than "
                                       "a map may have"),
                              {std::to_string(*options.pitch)});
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
    std::string list = names.empty() ? "" : names.front();
    // Joins all names but the last, which gets the "or". For --a, --b and --c the loop makes "--a,
    // --b" and the text below "--a, --b or --c"; with two names the loop adds nothing. Writing i +
    // 1 < size() keeps an empty list from wrapping round, as size() - 1 would.
    for (size_t i = 1; i + 1 < names.size(); ++i) {
        list += std::string(", ") + names[i];
    }
    return names.size() < 2 ? list
                            : SolveText(AFX_TEXT("KorvelSolve", "%1 or %2"), {list, names.back()});
}

// Whether an output of the rows that the test picks is asked for.
bool Asks(const SolveOptions& options, bool (*picked)(const SolveOutput&)) {
    // An output counts as asked for when its path is not empty, which holds because SetOption
    // refuses empty values.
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
        error = SolveText(AFX_TEXT("KorvelSolve", "only one output can go to standard output"));
        return false;
    }
    // The same test decides whether the option is allowed and which outputs the message lists, so
    // the two cannot disagree. It captures nothing, as Asks and OptionsOf take a plain function
    // pointer.
    const auto timed = [](const SolveOutput& output) { return output.timed; };
    if (options.delayMs && !Asks(options, timed)) {
        error = SolveText(
            AFX_TEXT("KorvelSolve", "--delay needs %1: only the GIF's frames have a timing"),
            {OptionsOf(timed)});
        return false;
    }
    if (options.holdMs && !Asks(options, timed)) {
        error = SolveText(
            AFX_TEXT("KorvelSolve", "--hold needs %1: only the GIF's frames have a timing"),
            {OptionsOf(timed)});
        return false;
    }
    const auto animated = [](const SolveOutput& output) { return output.animates; };
    if (options.trace && !Asks(options, animated)) {
        error = SolveText(AFX_TEXT("KorvelSolve", "--trace needs %1"), {OptionsOf(animated)});
        return false;
    }
    const auto drawn = [](const SolveOutput& output) { return output.drawsView; };
    // A default view to compare with: a --scale equal to the default looks like none given and
    // passes without a picture.
    const MapView plain;
    if (!options.DrawsView() &&
        (options.view.scale != plain.scale || options.view.readable || options.view.numbers)) {
        error = SolveText(AFX_TEXT("KorvelSolve", "--scale, --readable and --numbers need %1"),
                          {OptionsOf(drawn)});
        return false;
    }
    if (!options.DrawsView() && options.view.front) {
        error = SolveText(AFX_TEXT("KorvelSolve", "--front needs %1"), {OptionsOf(drawn)});
        return false;
    }
    if (options.maps.size() > 1) {
        // Reached only with two maps or more, where a single output name would have to serve them
        // all.
        for (const SolveOutput& output : outputs) {
            if (output.oneMapOnly && !(options.*output.path).empty()) {
                error =
                    SolveText(AFX_TEXT("KorvelSolve", "%1 takes one map only"), {output.option});
                return false;
            }
        }
    }
    return true;
}

// --compare runs several algorithms and prints their costs; with one algorithm and a picture of
// it asked for, it draws the map's own run beside that one's.
bool CheckCompare(const SolveOptions& options, std::string& error) {
    if (options.compare.empty()) {
        return true;
    }
    // An output whose row has no writeComparison cannot show two runs, so it is refused whatever
    // the list holds.
    const auto undrawn = [](const SolveOutput& output) {
        return output.writeComparison == nullptr;
    };
    if (Asks(options, undrawn)) {
        error = SolveText(
            AFX_TEXT("KorvelSolve", "--compare prints what each run cost: %1 does not go with it"),
            {OptionsOf(undrawn)});
        return false;
    }
    if (options.trace) {
        error = SolveText(AFX_TEXT("KorvelSolve",
                                   "--trace animates the trace back of one run: it does not go "
                                   "with --compare"));
        return false;
    }
    const auto drawn = [](const SolveOutput& output) { return output.writeComparison != nullptr; };
    // Drawing splits the rules: with a picture the list must have one algorithm and --algorithm
    // may name the map's own run; without one the list may be of any length and --algorithm is
    // refused. "--compare lee,hadlock" with a picture fails with the count 2.
    const bool drawing = Asks(options, drawn);
    if (drawing && options.compare.size() > 1) {
        error = SolveText(AFX_TEXT("KorvelSolve",
                                   "%1 of a comparison draws two runs side by side: --compare "
                                   "takes one algorithm with it, not %2"),
                          {OptionsOf(drawn), std::to_string(options.compare.size())});
        return false;
    }
    if (options.algorithm && !drawing) {
        error = SolveText(AFX_TEXT(
            "KorvelSolve", "--compare names its algorithms: --algorithm does not go with it"));
        return false;
    }
    return true;
}

// The order of the checks decides which message a user sees when several things are wrong, since
// the first failure ends them.
bool CheckCombination(const SolveOptions& options, std::string& error) {
    if (!CheckNewMap(options, error) || !CheckCompare(options, error)) {
        return false;
    }
    // A map can come from a file, from --new or from a set; at least one of them is needed.
    if (options.maps.empty() && options.newKind.empty() && !options.count) {
        error = SolveText(AFX_TEXT("KorvelSolve", "no map file given"));
        return false;
    }
    // A worksheet asks for and answers with the wave numbers that only Lee's run writes.
    if (!options.worksheetPath.empty() && options.RunAlgorithm() != Algorithm::Lee) {
        error = SolveText(AFX_TEXT("KorvelSolve",
                                   "--worksheet numbers the cells by Lee's waves: --algorithm %1 "
                                   "does not go with it"),
                          {std::string(AlgorithmName(options.RunAlgorithm()))});
        return false;
    }
    if (options.unsolved && options.outPath.empty()) {
        error = SolveText(
            AFX_TEXT("KorvelSolve", "--unsolved needs -o: it writes the map before the run"));
        return false;
    }
    // Standard input may be one of several maps, but a second "-" would find it already read to
    // its end.
    if (std::count(options.maps.begin(), options.maps.end(), STANDARD_STREAM) > 1) {
        error = SolveText(AFX_TEXT("KorvelSolve", "standard input can be read only once"));
        return false;
    }
    if (!CheckOutputs(options, error)) {
        return false;
    }
    // Comes after CheckOutputs, so several maps with an output for one map are told about that
    // output and not about --json.
    if (options.maps.size() > 1 && !options.json) {
        error = SolveText(AFX_TEXT("KorvelSolve", "several maps need --json"));
        return false;
    }
    return true;
}

void PrintOption(std::FILE* out, const std::string& option, const char* argument,
                 const char* usage) {
    const std::string form = argument ? option + " " + argument : option;
    // A form too long for its column has the usage on a line of its own, under the others'.
    constexpr int COLUMN = 17;
    // "--new maze|random" has exactly 17 characters and still fits on one line. For a longer form
    // the empty string is padded to the same width, so the usage starts in the same column either
    // way.
    if (int(form.size()) > COLUMN) {
        std::fprintf(out, "  %s\n  %-*s %s\n", form.c_str(), COLUMN, "", SolveText(usage).c_str());
    } else {
        std::fprintf(out, "  %-*s %s\n", COLUMN, form.c_str(), SolveText(usage).c_str());
    }
}

}  // namespace

bool SolveOptions::WritesStandardOutput() const {
    return std::any_of(SolveOutputs().begin(), SolveOutputs().end(),
                       [this](const SolveOutput& o) { return this->*o.path == STANDARD_STREAM; });
}

bool SolveOptions::DrawsView() const {
    return Asks(*this, [](const SolveOutput& output) { return output.drawsView; });
}

int SolveOptions::DelayMs() const {
    // The optional keeps "--delay 0" apart from no --delay: 0 stays 0, and only a missing value
    // becomes the default.
    return delayMs.value_or(DEFAULT_DELAY_MS);
}

RunAnimation SolveOptions::Animation() const {
    // The hold falls back in the same way, on its own default and not on the delay.
    return RunAnimation{DelayMs(), trace, holdMs.value_or(LAST_FRAME_HOLD_MS)};
}

bool ParseOptions(int argc, char** argv, SolveOptions& options, std::string& error) {
    // Has to live as long as the loop, which hands getopt_long pointers into it.
    const GetoptTables tables = MakeGetoptTables();
    // Keeps getopt_long from printing messages of its own; Misuse words them instead.
    opterr = 0;
    // getopt_long keeps its place in this global, so a scan has to be started at the first
    // argument.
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
            // Help and version are only noted and the loop goes on, so a bad option after them
            // still fails the parse.
            options.help = true;
        } else if (code == VERSION_CODE) {
            options.version = true;
        } else if (!SetOption(code, optarg ? optarg : "", options, error)) {
            return false;
        }
    }
    // getopt_long has moved the words that are no options to the end of argv, so maps may stand
    // between options. A lone "-" counts as such a word and ends up here as a map.
    options.maps.assign(argv + optind, argv + argc);
    // Help and version skip the combined checks; otherwise "--help" alone would be refused for
    // having no map.
    return options.help || options.version || CheckCombination(options, error);
}

void PrintUsage(std::FILE* out) {
    std::fputs(
        SolveText(
            AFX_TEXT(
                "KorvelSolve",
                "usage: korvel-solve [OPTION]... MAP.map\n"
                "       korvel-solve --json [--start X,Y] [--end X,Y] MAP.map...\n"
                "       korvel-solve --new maze|random --size COLSxROWS [--seed N] [--density P]\n"
                "                    [--pitch P] [OPTION]...\n"
                "       korvel-solve --worksheet OUT.pdf --seed N --count K [--new maze|random]\n"
                "                    [--size COLSxROWS] [--density P] [--moves RULE]\n"
                "Runs the wave search on the map and prints its result and path. A map named - is\n"
                "read from standard input; an output named - goes to standard output, which then\n"
                "carries no result.\n"))
            .c_str(),
        out);
    // The lists come from the tables, so a new row shows up here without a change; only --help and
    // --version, which have no row, are written out below.
    for (const SolveSetting& setting : SOLVE_SETTINGS) {
        PrintOption(out, setting.option, setting.argument, setting.usage);
    }
    for (const SolveOutput& output : SolveOutputs()) {
        PrintOption(out, output.option, output.argument, output.usage);
    }
    PrintOption(out, "-h, --help", nullptr, AFX_TEXT("KorvelSolve", "print this help"));
    PrintOption(out, "--version", nullptr, AFX_TEXT("KorvelSolve", "print the version"));
    std::fputs(SolveText(AFX_TEXT("KorvelSolve",
                                  "With --png, --gif or --frames, --compare takes one algorithm "
                                  "and draws its run\n"
                                  "right of the map's own (--algorithm, default lee), the two "
                                  "stepping together.\n"))
                   .c_str(),
               out);
    // The algorithms are spelled out again in this text, so a new one has to be added both here
    // and in ALGORITHM_NAMES.
    std::fputs(SolveText(AFX_TEXT("KorvelSolve",
                                  "Rules: 8 is the eight neighbours, a diagonal open unless both "
                                  "side cells of its\n"
                                  "corner are walls; 8-strict opens it only when neither is; 4 is "
                                  "the four sides.\n"
                                  "Algorithms: lee, bidirectional, hadlock, astar, soukup, mikami "
                                  "and akers.\n"
                                  "Options take their value as --opt VALUE or --opt=VALUE.\n"
                                  "Exit status: 0 after a run, 1 on a usage error, 2 when a map is "
                                  "refused or a file\n"
                                  "cannot be read or written.\n"))
                   .c_str(),
               out);
}
