// The command line as its users type it: GNU option forms, "-" for standard input and output,
// and the combinations that are usage errors.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "map/map.h"
#include "map/map_picture.h"
#include "tests/map_files/map_file.h"
#include "tests/support/file_bytes.h"
#include "tests/support/png_file.h"
#include "tests/tools/gif_file.h"
#include "tests/tools/solver_fixture.h"

namespace fs = std::filesystem;

namespace {

// What standard output, or a file written, holds.
enum class Holds { nothing, lines, json, usage, map, unsolved, png, gif };

// "DIR" in an argument, a file or a message stands for the test's directory, "MAZE" and "OPEN"
// for the example maps.
struct FormCase {
    // Becomes the end of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    // Each goes through Expand before the run, so DIR may also stand inside a joined form such as
    // -oDIR/a.map or --png=DIR/a.png.
    std::vector<std::string> args;
    // In the table 0 is a run that did its work, 1 a usage error and 2 a file or folder that could
    // not be read or written. For 1 the test also asks for the usage text.
    int status;
    // Checked for failing runs as well: a run whose output folder is missing ends with 2 but has
    // already printed its result lines, while a usage error prints nothing here.
    Holds out;                 // standard output
    // Sought right after the program's name and may be just the beginning of what is said. A
    // newline at its end pins the end too: "unknown option --verbose\n" fails if the message still
    // carries the "=2" that was typed.
    const char* message;       // on standard error; empty: nothing is said there
    // Expanded like the arguments, so MAZE alone names the example map.
    const char* input = "";    // the file standard input reads; empty: none
    // A plain name inside the test's directory, without DIR, as it is not expanded: the arguments
    // say DIR/a.png and this says a.png.
    const char* written = "";  // a file the run must write: .map, .png or .gif
};

// Keeps a failure's report to the case's name instead of a dump of the struct.
void PrintTo(const FormCase& c, std::ostream* os) {
    *os << c.name;
}

// Expand fills in the paths that are known only while the test runs, and ExpectHolds judges
// standard output and a written file by the same rules, so a case names a kind of content rather
// than the content itself.
class KorvelSolveForms : public SolverTest, public testing::WithParamInterface<FormCase> {
protected:
    // The replacements run from the inside out, DIR, then MAZE, then OPEN, and each later one also
    // searches the text put in by those before it. The test directory's path must therefore not
    // contain MAZE or OPEN.
    std::string Expand(const std::string& text) const {
        return Replaced(
            Replaced(Replaced(text, "DIR", m_dir.string()), "MAZE", EXAMPLES_DIR "/maze.map"),
            "OPEN", EXAMPLES_DIR "/open.map");
    }

    // The bytes hold what the case asks for, of examples/maze.map after its run.
    void ExpectHolds(Holds holds, const std::string& bytes) {
        // The reference is a run of the maze in the test itself with the default settings. A case
        // that expects lines, a map or a picture must therefore run MAZE, without options that
        // change the path or the plain view.
        CGridMap solved;
        LoadFile(solved, EXAMPLES_DIR "/maze.map");
        solved.FindPath();
        // The PNG and GIF readers take a path, so the bytes go through a file, even those that
        // came from standard output.
        const fs::path copy = m_dir / "copy";
        WriteFileBytes(copy, std::vector<BYTE>(bytes.begin(), bytes.end()));
        switch (holds) {
            case Holds::nothing:
                EXPECT_EQ(bytes, "");
                break;
            // The whole text has to match, so an extra line on standard output fails the case.
            case Holds::lines:
                EXPECT_EQ(bytes, ReportLines(solved));
                break;
            // The braces are needed because a variable is initialized here, and a switch may not
            // jump past that into a later case.
            case Holds::json: {
                const nlohmann::json line = nlohmann::json::parse(bytes);
                // The name is that of standard input, so this kind suits only cases that read the
                // map from there.
                EXPECT_EQ(line["file"], "-");
                EXPECT_EQ(line["result"], solved.m_nPathLength);
                break;
            }
            case Holds::usage:
                // Only the beginning is fixed: the help text may change after it, but nothing may
                // be printed before it.
                EXPECT_EQ(bytes.rfind("usage: korvel-solve", 0), 0u) << bytes;
                break;
            case Holds::map:
                // Compared byte for byte with the stored form of the map after its run, while the
                // next kind is compared with the example file as it lies on disk.
                EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.end()), Store(solved));
                break;
            case Holds::unsolved:
                EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.end()),
                          ReadFileBytes(EXAMPLES_DIR "/maze.map"));
                break;
            case Holds::png:
                // Pixels are compared, not file bytes, so a different compression of the same
                // picture still passes.
                EXPECT_EQ(ReadPngFile(copy.string()).rgb, ComposePicture(solved).rgb);
                break;
            // A light check: the file must decode, be as wide as the unscaled picture and have at
            // least three frames. Delays and pixels are not looked at, so the case with --delay=50
            // shows only that the option is accepted after the map.
            case Holds::gif: {
                const GifFileContents gif = ReadGifFile(copy.string());
                EXPECT_EQ(gif.width, solved.m_nBitmapWidth);
                EXPECT_GT(gif.frames.size(), 2u);
                break;
            }
        }
    }
};

Holds HoldsByName(const std::string& file) {
    // The last four characters decide: a.png has five, so substr(1) gives .png. A name shorter
    // than four makes the subtraction wrap and substr throw std::out_of_range.
    const std::string ending = file.substr(file.size() - 4);
    // Whatever is neither .map nor .png is taken for a GIF, so a new kind of output needs its own
    // branch here.
    return ending == ".map" ? Holds::map : ending == ".png" ? Holds::png : Holds::gif;
}

// Runs one command line and checks its status, standard output, standard error and, if the case
// names one, the written file. The checks are EXPECTs, so one failing run reports all that
// differs.
TEST_P(KorvelSolveForms, GiveTheirOutcome) {
    const FormCase& c = GetParam();
    std::vector<std::string> args;
    // The table is built before any test has its directory, so the paths can be filled in only
    // here.
    for (const std::string& arg : c.args) {
        args.push_back(Expand(arg));
    }
    // In the shell, exec with nothing but a redirection changes the shell's own standard input,
    // which the commands after it inherit. The single quotes keep a path with spaces whole.
    // Without an input /dev/null ends at once, so a case reading "-" gets an empty file instead of
    // waiting for a terminal.
    const std::string before = *c.input ? "exec <'" + Expand(c.input) + "'" : "exec </dev/null";
    const Outcome o = RunWith(args, before, "");
    EXPECT_EQ(o.status, c.status) << o.err;
    ExpectHolds(c.out, o.out);
    if (*c.message) {
        // The message may stand anywhere in standard error, but the program's name has to come
        // directly before it.
        EXPECT_NE(o.err.find("korvel-solve: " + Expand(c.message)), std::string::npos) << o.err;
    } else {
        // An empty message is a claim too: a run that succeeds but prints a warning fails here.
        EXPECT_EQ(o.err, "");
    }
    // A usage error has to show the usage after its message; for status 2 this is not asked.
    if (c.status == 1) {
        EXPECT_NE(o.err.find("usage: korvel-solve"), std::string::npos) << o.err;
    }
    if (*c.written) {
        // Comes on top of the check of standard output: -oDIR/a.map must print the result lines
        // and also leave the solved map in a.map.
        ExpectHolds(HoldsByName(c.written), ReadText(m_dir / c.written));
    }
}

// Many cases sit on the edge of a rule. --help or --version followed by a bad option is still
// refused, so neither may be acted on before the whole line is read. With --json and --png - the
// picture alone goes to standard output, since a JSON line would spoil it. A GIF keeps a delay as
// 16 bits of hundredths of a second, at most 65,535 or 655,350 ms, so 655351 is the first value
// refused. A new option that clashes with others belongs here with its exact message.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, KorvelSolveForms,
    testing::Values(
        FormCase{"ValueAsTheNextArgument",
                 {"--png", "DIR/a.png", "MAZE"},
                 0,
                 Holds::lines,
                 "",
                 "",
                 "a.png"},
        FormCase{"ValueAfterAnEqualsSign",
                 {"--png=DIR/a.png", "MAZE"},
                 0,
                 Holds::lines,
                 "",
                 "",
                 "a.png"},
        FormCase{
            "LetterWithItsValueJoined", {"-oDIR/a.map", "MAZE"}, 0, Holds::lines, "", "", "a.map"},
        FormCase{"OptionsAfterTheMap",
                 {"MAZE", "--delay=50", "--gif", "DIR/a.gif"},
                 0,
                 Holds::lines,
                 "",
                 "",
                 "a.gif"},
        FormCase{"ShortHelp", {"-h"}, 0, Holds::usage, ""},
        FormCase{"LongHelp", {"--help"}, 0, Holds::usage, ""},
        FormCase{"HelpAfterTheMap", {"MAZE", "--help"}, 0, Holds::usage, ""},
        FormCase{"HelpThenAnUnknownOption",
                 {"--help", "--bogus"},
                 1,
                 Holds::nothing,
                 "unknown option --bogus\n"},
        FormCase{"VersionThenAnUnknownOption",
                 {"--version", "--bogus"},
                 1,
                 Holds::nothing,
                 "unknown option --bogus\n"},
        FormCase{"VersionThenABadValue",
                 {"--version", "--scale=9"},
                 1,
                 Holds::nothing,
                 "--scale takes a whole number from 1 to 8, not '9'"},
        FormCase{"MapFromStandardInput", {"-"}, 0, Holds::lines, "", "MAZE"},
        FormCase{"JsonOfStandardInput", {"--json", "-"}, 0, Holds::json, "", "MAZE"},
        FormCase{"MapToStandardOutput", {"-o", "-", "MAZE"}, 0, Holds::map, ""},
        FormCase{"PictureToStandardOutput", {"--png", "-", "MAZE"}, 0, Holds::png, ""},
        FormCase{"GifToStandardOutput", {"--gif=-", "MAZE"}, 0, Holds::gif, ""},
        FormCase{"JsonGivesWayToAnOutput", {"--json", "--png", "-", "MAZE"}, 0, Holds::png, ""},
        FormCase{"StandardInputToStandardOutput", {"-o", "-", "-"}, 0, Holds::map, "", "MAZE"},
        FormCase{
            "DelayWithoutGif", {"--delay", "40", "MAZE"}, 1, Holds::nothing, "--delay needs --gif"},
        FormCase{"DelayWithFramesOnly",
                 {"--delay=40", "--frames", "DIR/f", "MAZE"},
                 1,
                 Holds::nothing,
                 "--delay needs --gif"},
        FormCase{"ViewWithoutAPicture",
                 {"--readable", "-o", "DIR/a.map", "MAZE"},
                 1,
                 Holds::nothing,
                 "--scale, --readable and --numbers need --png, --png-before, --gif or --frames"},
        FormCase{
            "ViewWithFramesOnly", {"--scale=2", "--frames", "DIR/f", "MAZE"}, 0, Holds::lines, ""},
        FormCase{"FrontWithoutAPicture",
                 {"--front", "-o", "DIR/a.map", "MAZE"},
                 1,
                 Holds::nothing,
                 "--front needs --png, --png-before, --gif or --frames"},
        FormCase{
            "FrontWithFramesOnly", {"--front", "--frames", "DIR/f", "MAZE"}, 0, Holds::lines, ""},
        FormCase{"OneMapOutputWithTwoMaps",
                 {"--png", "DIR/a.png", "MAZE", "OPEN"},
                 1,
                 Holds::nothing,
                 "--png takes one map only"},
        FormCase{
            "FlagGivenAValue", {"--json=yes", "MAZE"}, 1, Holds::nothing, "--json takes no value"},
        FormCase{"EmptyValueAfterAnEqualsSign",
                 {"--png=", "MAZE"},
                 1,
                 Holds::nothing,
                 "--png needs a value"},
        FormCase{
            "ValueMissingAtTheEnd", {"MAZE", "--gif"}, 1, Holds::nothing, "--gif needs a value"},
        FormCase{"UnknownLongOption",
                 {"--verbose=2", "MAZE"},
                 1,
                 Holds::nothing,
                 "unknown option --verbose\n"},
        FormCase{"UnknownLetter", {"-x", "MAZE"}, 1, Holds::nothing, "unknown option -x\n"},
        FormCase{"FramesToStandardOutput",
                 {"--frames", "-", "MAZE"},
                 1,
                 Holds::nothing,
                 "--frames cannot write to standard output"},
        FormCase{"TwoOutputsToStandardOutput",
                 {"-o", "-", "--png", "-", "MAZE"},
                 1,
                 Holds::nothing,
                 "only one output can go to standard output"},
        FormCase{"StandardInputTwice",
                 {"--json", "-", "-"},
                 1,
                 Holds::nothing,
                 "standard input can be read only once",
                 "MAZE"},
        FormCase{"OutputIntoAMissingFolder",
                 {"-o", "DIR/none/a.map", "MAZE"},
                 2,
                 Holds::lines,
                 "DIR/none/a.map: the folder DIR/none does not exist"},
        FormCase{"FramesIntoAMissingFolder",
                 {"--frames", "DIR/none/f", "MAZE"},
                 2,
                 Holds::lines,
                 "DIR/none/f: the folder DIR/none does not exist"},
        FormCase{"MapInAMissingFolder",
                 {"DIR/none/a.map"},
                 2,
                 Holds::nothing,
                 "DIR/none/a.map: the folder DIR/none does not exist"},
        FormCase{"EmptyStandardInput", {"-"}, 2, Holds::nothing, "standard input: not a map file"},
        FormCase{"LanguageEnglish", {"--lang", "en", "MAZE"}, 0, Holds::lines, ""},
        FormCase{"LanguageUntranslated",
                 {"--lang=de", "MAZE"},
                 1,
                 Holds::nothing,
                 "--lang takes one of en, ru, none, not 'de'"},
        FormCase{"LanguageWithoutItsValue",
                 {"MAZE", "--lang"},
                 1,
                 Holds::nothing,
                 "--lang needs a value"},
        FormCase{"UnknownRule",
                 {"--moves", "6", "MAZE"},
                 1,
                 Holds::nothing,
                 "--moves takes 8, 8-strict or 4, not '6'"},
        FormCase{"UnknownAlgorithm",
                 {"--algorithm=dijkstra", "MAZE"},
                 1,
                 Holds::nothing,
                 "--algorithm takes lee, bidirectional, hadlock, astar, soukup, mikami or akers, "
                 "not 'dijkstra'"},
        FormCase{"UnknownAlgorithmToCompare",
                 {"--compare", "lee,astr", "MAZE"},
                 1,
                 Holds::nothing,
                 "--compare takes lee, bidirectional, hadlock, astar, soukup, mikami or akers, "
                 "not 'astr'"},
        FormCase{"CompareWithAnOutput",
                 {"--compare", "lee", "-o", "DIR/a.map", "MAZE"},
                 1,
                 Holds::nothing,
                 "--compare prints what each run cost: -o, --png-before or --worksheet does not "
                 "go with it"},
        FormCase{"CompareWithAnAlgorithm",
                 {"--compare=lee", "--algorithm", "astar", "MAZE"},
                 1,
                 Holds::nothing,
                 "--compare names its algorithms: --algorithm does not go with it"},
        FormCase{"CompareOfTwoMapsWithoutJson",
                 {"--compare", "lee", "MAZE", "OPEN"},
                 1,
                 Holds::nothing,
                 "several maps need --json"},
        FormCase{"UnsolvedWithoutAMapWritten",
                 {"--unsolved", "--png", "DIR/a.png", "MAZE"},
                 1,
                 Holds::nothing,
                 "--unsolved needs -o"},
        FormCase{"UnsolvedMapToStandardOutput",
                 {"--unsolved", "-o", "-", "MAZE"},
                 0,
                 Holds::unsolved,
                 ""},
        FormCase{"WorksheetToStandardOutput",
                 {"--worksheet", "-", "MAZE"},
                 1,
                 Holds::nothing,
                 "--worksheet cannot write to standard output"},
        FormCase{"CountWithoutAWorksheet",
                 {"--count", "2", "--seed", "1"},
                 1,
                 Holds::nothing,
                 "--count needs --worksheet OUT.pdf"},
        FormCase{"CountWithoutASeed",
                 {"--worksheet", "DIR/w.pdf", "--count", "2"},
                 1,
                 Holds::nothing,
                 "--count needs --seed N"},
        FormCase{"CountWithAMapFile",
                 {"--worksheet", "DIR/w.pdf", "--seed", "1", "--count", "2", "MAZE"},
                 1,
                 Holds::nothing,
                 "--count makes the set's maps and writes their worksheets only"},
        FormCase{"CountWithAnotherOutput",
                 {"--worksheet", "DIR/w.pdf", "--seed", "1", "--count=2", "--png", "DIR/a.png"},
                 1,
                 Holds::nothing,
                 "--png takes one map only"},
        FormCase{"CountOfNoSheets",
                 {"--worksheet", "DIR/w.pdf", "--seed", "1", "--count", "0"},
                 1,
                 Holds::nothing,
                 "--count takes a whole number from 1 to 99, not '0'"},
        FormCase{"WorksheetOfTwoMaps",
                 {"--worksheet", "DIR/w.pdf", "--json", "MAZE", "OPEN"},
                 1,
                 Holds::nothing,
                 "--worksheet takes one map only"},
        FormCase{"TraceWithoutAnAnimation",
                 {"--trace", "--png", "DIR/a.png", "MAZE"},
                 1,
                 Holds::nothing,
                 "--trace needs --gif or --frames"},
        FormCase{"HoldWithoutAGif",
                 {"--hold", "500", "--frames", "DIR/f", "MAZE"},
                 1,
                 Holds::nothing,
                 "--hold needs --gif: only the GIF's frames have a timing"},
        FormCase{"HoldPastAGifsLongest",
                 {"--hold=655351", "--gif", "DIR/a.gif", "MAZE"},
                 1,
                 Holds::nothing,
                 "--hold takes milliseconds from 0 to 655350, not '655351'"},
        FormCase{
            "TraceWithFramesOnly", {"--trace", "--frames", "DIR/f", "MAZE"}, 0, Holds::lines, ""},
        FormCase{"WorksheetOfAnotherAlgorithm",
                 {"--worksheet", "DIR/w.pdf", "--algorithm", "astar", "MAZE"},
                 1,
                 Holds::nothing,
                 "--worksheet numbers the cells by Lee's waves: --algorithm astar does not go "
                 "with it"}),
    [](const testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });

}  // namespace
