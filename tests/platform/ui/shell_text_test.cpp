// The framework's text handling: the fields of a document string, message arguments, the
// recent-file names shortened for the menu, and the command line.
#include <string>
#include <vector>

#include <QString>

#include <gtest/gtest.h>

#include "platform/ui/command_line_info.h"
#include "platform/ui/recent_file_list.h"
#include "platform/ui/string_table.h"
#include "platform/ui/win_app.h"

namespace {

// The first string has seven fields divided by line breaks, the second of them empty. The other
// two use an argument twice and take the arguments out of order.
constexpr StringResource STRINGS[] = {
    {50001, "Title\n\nType\nFiles(*.x)\n.x\nId\nName"},
    {50002, "%1 twice: %1."},
    {50003, "%2 of %3, %1 (%1)"},
};

// An empty field inside the string is found and returns true; index 7, one past the last, returns
// false and also clears the field left from the call before. An unknown identifier loads as an
// empty string.
TEST(StringTableTest, FieldsOfADocumentStringAndMessageArguments) {
    AfxRegisterStrings(STRINGS);
    const std::string doc = AfxLoadString(50001);
    std::string field;
    EXPECT_TRUE(AfxExtractSubString(field, doc.c_str(), 0));
    EXPECT_EQ(field, "Title");
    EXPECT_TRUE(AfxExtractSubString(field, doc.c_str(), 1));
    EXPECT_EQ(field, "");
    EXPECT_TRUE(AfxExtractSubString(field, doc.c_str(), 4));
    EXPECT_EQ(field, ".x");
    EXPECT_TRUE(AfxExtractSubString(field, doc.c_str(), 6));
    EXPECT_EQ(field, "Name");
    EXPECT_FALSE(AfxExtractSubString(field, doc.c_str(), 7));
    EXPECT_EQ(field, "");
    EXPECT_EQ(AfxLoadString(50999), "");
    // The argument itself contains %1, which must come out unchanged: text put in is not searched
    // for placeholders again.
    EXPECT_EQ(AfxFormatString1(50002, "a%1b"), "a%1b twice: a%1b.");
    EXPECT_EQ(AfxFormatStrings(50003, {"3", "12", "40"}), "12 of 40, 3 (3)");
    // Placeholders without an argument stay in the text as they are.
    EXPECT_EQ(AfxFormatStrings(50003, {"3"}), "%2 of %3, 3 (3)");
    // A text of the program's own, without a translation: its source string, filled in.
    EXPECT_EQ(AfxFormatText("Texts", "%2 of %3, %1 (%1)", {"3", "12", "40"}), "12 of 40, 3 (3)");
}

struct AbbreviateCase {
    const char* name;
    const char* path;
    const char* shown;
};

void PrintTo(const AbbreviateCase& c, std::ostream* os) {
    *os << c.name;
}

class AbbreviatePathTest : public testing::TestWithParam<AbbreviateCase> {};

TEST_P(AbbreviatePathTest, KeepsAsMuchOfTheEndAsFitsInThirtyCharacters) {
    const std::string shown = AbbreviatePath(GetParam().path, 30);
    EXPECT_EQ(shown, GetParam().shown);
    // Counted through QString because the length of a std::string is in bytes, and a Cyrillic
    // letter takes two of them in UTF-8.
    EXPECT_LE(QString::fromStdString(shown).size(), 30);
}

// Leading directories are replaced by "/.../" until the rest fits. In LeadingDirectoriesGo,
// "/.../korvel/maps/maze.map" has 25 characters and "projects/" would make it 34.
// CountedInCharacters keeps a directory that a count of bytes would drop: 23 characters, but 36
// bytes. If "/.../" and the name don't fit together, the name stands alone, and a name that is
// itself too long keeps 14 characters at the start and 13 at the end around "...", which makes 30.
INSTANTIATE_TEST_SUITE_P(
    Paths, AbbreviatePathTest,
    testing::Values(AbbreviateCase{"Short", "/home/u/a.map", "/home/u/a.map"},
                    AbbreviateCase{"ExactlyThirty", "/home/someone/maps/corner.map",
                                   "/home/someone/maps/corner.map"},
                    AbbreviateCase{"LeadingDirectoriesGo",
                                   "/home/someone/projects/korvel/maps/maze.map",
                                   "/.../korvel/maps/maze.map"},
                    AbbreviateCase{"CountedInCharacters", "/home/пользователь/карты/лабиринт.map",
                                   "/.../карты/лабиринт.map"},
                    AbbreviateCase{"OnlyTheName", "/home/u/a-very-long-map-file-name.map",
                                   "a-very-long-map-file-name.map"},
                    AbbreviateCase{"ANameTooLongKeepsItsEnds",
                                   "/m/an-even-longer-map-file-name-than-thirty.map",
                                   "an-even-longer...an-thirty.map"},
                    AbbreviateCase{"ANameWithoutDirectories",
                                   "a-name-from-a-damaged-settings-file-with-no-slash.map",
                                   "a-name-from-a-...-no-slash.map"}),
    [](const testing::TestParamInfo<AbbreviateCase>& info) {
        return std::string(info.param.name);
    });

// The arguments of one command line, without the program's name, and the command and file they
// must give.
struct CommandLineCase {
    const char* name;
    std::vector<std::string> args;
    int nShellCommand;
    const char* file;
};

void PrintTo(const CommandLineCase& c, std::ostream* os) {
    *os << c.name;
}

class CommandLineTest : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, ParsesTheFileAndThePrintSwitch) {
    CWinApp app("test");
    // The arguments are put straight into the application object, so the parsing runs without a
    // real command line.
    app.m_args = GetParam().args;
    CCommandLineInfo info;
    app.ParseCommandLine(info);
    EXPECT_EQ(info.m_nShellCommand, GetParam().nShellCommand);
    EXPECT_EQ(info.m_strFileName, GetParam().file);
}

// "p" is taken as the print switch after a dash or a slash, before or after the file. Other
// arguments with a dash are skipped, but one with a slash is a file name unless it is exactly
// "/p", since absolute paths begin that way: "/pt" opens a file. The first file name is kept and
// later ones are ignored.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineTest,
    testing::Values(
        CommandLineCase{"Nothing", {}, CCommandLineInfo::FileNew, ""},
        CommandLineCase{"AFile", {"maze.map"}, CCommandLineInfo::FileOpen, "maze.map"},
        CommandLineCase{
            "AnAbsolutePath", {"/maps/p.map"}, CCommandLineInfo::FileOpen, "/maps/p.map"},
        CommandLineCase{"DashP", {"-p", "m.map"}, CCommandLineInfo::FilePrint, "m.map"},
        CommandLineCase{"SlashP", {"/p", "m.map"}, CCommandLineInfo::FilePrint, "m.map"},
        CommandLineCase{"PAfterTheFile", {"m.map", "-p"}, CCommandLineInfo::FilePrint, "m.map"},
        CommandLineCase{
            "TheFirstFileCounts", {"a.map", "b.map"}, CCommandLineInfo::FileOpen, "a.map"},
        CommandLineCase{
            "UnknownFlagsAreIgnored", {"-x", "a.map"}, CCommandLineInfo::FileOpen, "a.map"},
        CommandLineCase{"ASlashPathIsNoFlag", {"/pt"}, CCommandLineInfo::FileOpen, "/pt"}),
    [](const testing::TestParamInfo<CommandLineCase>& info) {
        return std::string(info.param.name);
    });

}  // namespace
