// A map read from standard input, however much follows it there: the reading stops where a
// binary map's cells end, and a text map is refused once it runs past the largest text map's
// lines, so that an endless stream ends the run either way.
#include <gtest/gtest.h>

#include <string>

#include "map/map.h"
#include "tests/tools/solver_fixture.h"

namespace {

// "MAZE" and "ROOMS" in a feeder stand for the example maps (a binary and a text one).
struct InputCase {
    const char* name;
    const char* feeder;   // the shell command whose output standard input reads
    int status;           // korvel-solve's exit status
    const char* map;      // the example whose two lines the run prints; nullptr: none
    const char* message;  // what standard error says after "korvel-solve: standard input: "
};

void PrintTo(const InputCase& c, std::ostream* os) {
    *os << c.name;
}

std::string Expand(const std::string& text) {
    return Replaced(Replaced(text, "MAZE", "'" EXAMPLES_DIR "/maze.map'"), "ROOMS",
                    "'" EXAMPLES_DIR "/rooms.map'");
}

class KorvelSolveInput : public SolverTest, public testing::WithParamInterface<InputCase> {};

TEST_P(KorvelSolveInput, EndsWhereTheMapDoes) {
    const InputCase& c = GetParam();
    // A reader that kept on reading would run out of this much memory rather than run forever.
#if defined(__SANITIZE_ADDRESS__)
    const std::string limit;
#else
    const std::string limit = "ulimit -v 1000000; ";
#endif
    const Outcome o = RunFed(limit + Expand(c.feeder), {"-"});
    EXPECT_EQ(o.status, c.status) << o.err;
    if (c.map != nullptr) {
        CGridMap solved;
        LoadFile(solved, std::string(EXAMPLES_DIR) + "/" + c.map);
        solved.FindPath();
        EXPECT_EQ(o.out, ReportLines(solved));
        EXPECT_EQ(o.err, "");
    } else {
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err, std::string("korvel-solve: standard input: ") + c.message + "\n");
    }
}

constexpr char REFUSED[] = "not a map file, or a damaged one";
constexpr char PAST_THE_LINES[] =
    "not a map file, or a damaged one: line 4099: more lines than the largest text map has, 4098";

INSTANTIATE_TEST_SUITE_P(
    StandardInput, KorvelSolveInput,
    testing::Values(
        InputCase{"BinaryMapThenEndlessZeros", "cat MAZE /dev/zero", 0, "maze.map", ""},
        InputCase{"EndlessZeros", "cat /dev/zero", 2, nullptr, REFUSED},
        InputCase{"TextMapThenEndlessEmptyLines", "{ cat ROOMS; yes ''; }", 2, nullptr,
                  PAST_THE_LINES},
        InputCase{"TextMapThenEndlessCarriageReturns", "{ cat ROOMS; tr '\\0' '\\r' </dev/zero; }",
                  2, nullptr, PAST_THE_LINES},
        InputCase{"TextMapThenEndlessRows", "{ cat ROOMS; yes '....................'; }", 2,
                  nullptr,
                  "not a map file, or a damaged one: line 15: more rows than the height, 10"},
        // The rooms' 4 header lines and 10 rows, then empty lines up to the 4098th.
        InputCase{"TextMapThenEmptyLinesToTheLast", "{ cat ROOMS; yes '' | head -n 4084; }", 0,
                  "rooms.map", ""}),
    [](const testing::TestParamInfo<InputCase>& info) { return std::string(info.param.name); });

}  // namespace
