// What korvel-solve's messages repeat of their input (a map's line, a file name, an argument)
// reaches the terminal with its control bytes quoted as \xHH, so that no escape sequence in a
// file can retitle the terminal or clear it; the JSON line keeps its own \u00HH escapes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "tests/support/file_bytes.h"
#include "tests/tools/solver_fixture.h"

namespace {

// "FILE" in an argument or a message stands for the map file the case writes, "DIR" in a
// message for the test's directory.
struct MessageCase {
    const char* name;
    std::string fileName;  // in the test's directory
    std::string text;      // the map file's contents; empty: no file is written
    std::vector<std::string> args;
    int status;
    std::string message;         // the whole of standard error's first line
    std::string jsonError = "";  // with --json: the raw error its line holds
};

void PrintTo(const MessageCase& c, std::ostream* os) {
    *os << c.name;
}

class KorvelSolveMessages : public SolverTest, public testing::WithParamInterface<MessageCase> {};

TEST_P(KorvelSolveMessages, QuoteTheControlBytesTheyRepeat) {
    const MessageCase& c = GetParam();
    const std::string file = (m_dir / c.fileName).string();
    if (!c.text.empty()) {
        WriteFileBytes(file, std::vector<BYTE>(c.text.begin(), c.text.end()));
    }
    std::vector<std::string> args;
    for (const std::string& arg : c.args) {
        args.push_back(Replaced(arg, "FILE", file));
    }
    const Outcome o = Run(args);
    EXPECT_EQ(o.status, c.status);
    const std::string message = Replaced(Replaced(c.message, "FILE", file), "DIR", m_dir.string());
    EXPECT_EQ(o.err.substr(0, o.err.find('\n') + 1), message + "\n");
    for (const char byte : o.err) {
        EXPECT_TRUE(byte == '\n' || (byte >= 0x20 && byte != 0x7F)) << "byte " << int(byte);
    }
    if (!c.jsonError.empty()) {
        EXPECT_EQ(nlohmann::json::parse(o.out)["error"], c.jsonError);
    }
}

const std::string TITLE_HEADER = "type octile\nheight \033]0;TITLE\007\nwidth 3\nmap\n...\n";
const std::string TITLE_REASON =
    "not a map file, or a damaged one: line 2: the height must be a number from 1 to 4094, not ";

INSTANTIATE_TEST_SUITE_P(
    Input, KorvelSolveMessages,
    testing::Values(
        MessageCase{"HeaderThatRetitlesTheTerminal",
                    "title.map",
                    TITLE_HEADER,
                    {"FILE"},
                    2,
                    "korvel-solve: FILE: " + TITLE_REASON + "\"\\x1B]0;TITLE\\x07\""},
        MessageCase{
            "HeaderThatClearsTheScreen",
            "clear.map",
            "type octile\nheight 1\nwidth 3\n\033[2J\033[H\n...\n",
            {"FILE"},
            2,
            "korvel-solve: FILE: not a map file, or a damaged one: line 4: \"map\" expected "
            "here, not \"\\x1B[2J\\x1B[H\""},
        MessageCase{"HeaderInTheJsonLine",
                    "title.map",
                    TITLE_HEADER,
                    {"--json", "FILE"},
                    2,
                    "korvel-solve: FILE: " + TITLE_REASON + "\"\\x1B]0;TITLE\\x07\"",
                    TITLE_REASON + "\"\033]0;TITLE\007\""},
        MessageCase{"FileNameWithAnEscape",
                    "a\033[2Jb.map",
                    "",
                    {"FILE"},
                    2,
                    "korvel-solve: DIR/a\\x1B[2Jb.map: file not found"},
        MessageCase{"ValueWithAnEscape",
                    "",
                    "",
                    {"--start", "1,\033[2J", "x.map"},
                    1,
                    "korvel-solve: --start takes a cell as X,Y, not '1,\\x1B[2J'"},
        MessageCase{"UnknownOptionWithABell",
                    "",
                    "",
                    {"--\007x", "x.map"},
                    1,
                    "korvel-solve: unknown option --\\x07x"}),
    [](const testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });

}  // namespace
