/*
 * Builds shell commands around korvel-solve, runs them, and reads back what they left in a
 * temporary directory made afresh for each test. SolverCommand quotes the arguments and redirects
 * the streams into files there; Execute runs the line and turns the files into an Outcome. RunWith
 * and RunFed put the source language argument first, so tests can match messages word for word,
 * while RunInLocale leaves it out.
 */
#include "tests/tools/solver_fixture.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "tests/support/file_bytes.h"
#include "tests/support/source_language.h"

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ReportLines(const CGridMap& grid) {
    std::string lines = "result: " + std::to_string(grid.m_nPathLength) + "\npath:";
    for (int i = 0; i < grid.m_nPathLength; ++i) {
        lines += " " + std::to_string(grid.m_path[i].x) + "," + std::to_string(grid.m_path[i].y);
    }
    return lines + "\n";
}

void LoadFile(CGridMap& grid, const fs::path& path) {
    Load(grid, ReadFileBytes(path));
}

// The search goes on behind the inserted value, so a value that holds the word is not replaced
// again: "a" by "aa" turns "a-a" into "aa-aa". The word must not be empty, or the loop would not
// end.
std::string Replaced(std::string text, const std::string& word, const std::string& value) {
    for (size_t at = text.find(word); at != std::string::npos;
         at = text.find(word, at + value.size())) {
        text.replace(at, word.size(), value);
    }
    return text;
}

void SolverTest::SetUp() {
    // mkdtemp writes the name it chose over the X's, so the pattern is the directory's path
    // afterwards.
    std::string pattern = testing::TempDir() + "korvel-solve-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_dir = pattern;
}

void SolverTest::TearDown() {
    fs::remove_all(m_dir);
}

std::string SolverTest::SolverCommand(const std::vector<std::string>& args,
                                      const std::string& stdoutRedirect) const {
    std::string command = std::string("'") + KORVEL_SOLVE + "'";
    for (const std::string& a : args) {
        command += " '" + a + "'";
    }
    command +=
        stdoutRedirect.empty() ? " >'" + (m_dir / "stdout").string() + "'" : " " + stdoutRedirect;
    return command + " 2>'" + (m_dir / "stderr").string() + "'";
}

Outcome SolverTest::Execute(const std::string& command) {
    // When standard output is sent elsewhere nothing writes this file; without the removal an
    // earlier run's output would be read as this one's.
    fs::remove(m_dir / "stdout");
    const int raw = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(raw)) << command;
    return {WEXITSTATUS(raw), ReadText(m_dir / "stdout"), ReadText(m_dir / "stderr")};
}

namespace {

// The arguments after the one that shows the source strings, whatever the caller's locale.
std::vector<std::string> InSourceLanguage(const std::vector<std::string>& args) {
    std::vector<std::string> shown = {SOURCE_LANGUAGE_ARG};
    shown.insert(shown.end(), args.begin(), args.end());
    return shown;
}

}  // namespace

Outcome SolverTest::RunWith(const std::vector<std::string>& args, const std::string& before,
                            const std::string& stdoutRedirect) {
    const std::string command = SolverCommand(InSourceLanguage(args), stdoutRedirect);
    // With exec the solver takes the shell's place and keeps its limits, and a signal that ends it
    // reaches WIFEXITED as such.
    return Execute(before.empty() ? command : before + "; exec " + command);
}

Outcome SolverTest::RunFed(const std::string& feeder, const std::vector<std::string>& args) {
    // A pipeline's status is that of its last command, so the feeder's own failure does not show.
    return Execute(feeder + " | " + SolverCommand(InSourceLanguage(args), ""));
}

Outcome SolverTest::RunInLocale(const std::vector<std::string>& args, const std::string& locale) {
    // These variables would take precedence over LANG.
    return Execute("unset LANGUAGE LC_ALL LC_MESSAGES; export LANG='" + locale + "'; exec " +
                   SolverCommand(args, ""));
}

std::string SolverTest::StoreMapFile(CGridMap& grid, const std::string& name) {
    const fs::path path = m_dir / name;
    WriteFileBytes(path, Store(grid));
    return path.string();
}
