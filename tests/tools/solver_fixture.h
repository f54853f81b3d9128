// Runs korvel-solve as its users do, in a temporary directory of its own, and the helpers that
// its tests share: maps made, stored and read back in the test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "map/map.h"
#include "platform/core/types.h"
#include "tests/map/map_test_util.h"
#include "tests/support/file_bytes.h"
#include "tests/support/test_map.h"

inline bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline void PrintTo(const RECT& r, std::ostream* os) {
    *os << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

std::string ReadText(const std::filesystem::path& path);
// The two lines korvel-solve prints after the map's run.
std::string ReportLines(const CGridMap& grid);
void LoadFile(CGridMap& grid, const std::filesystem::path& path);
// The text with every word in it replaced by the value.
std::string Replaced(std::string text, const std::string& word, const std::string& value);

class SolverTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the solver with the arguments (each quoted) and collects its status and output.
    Outcome Run(const std::vector<std::string>& args) { return RunWith(args, "", ""); }
    // The same, with shell commands run before it (limits, signals) and its standard output
    // sent where stdoutRedirect says (empty: collected).
    Outcome RunWith(const std::vector<std::string>& args, const std::string& before,
                    const std::string& stdoutRedirect);
    // The same with standard input the output of the shell command feeder, through a pipe.
    Outcome RunFed(const std::string& feeder, const std::vector<std::string>& args);
    // Runs it with the arguments alone, under the locale LANG (no other locale variable set), so
    // that it chooses its language itself.
    Outcome RunInLocale(const std::vector<std::string>& args, const std::string& locale);

    // Stores the map as a file in the test's directory and returns its path.
    std::string StoreMapFile(CGridMap& grid, const std::string& name);

    std::filesystem::path m_dir;

private:
    // Runs the shell command, whose output and errors go to the files that Collect reads.
    Outcome Execute(const std::string& command);
    std::string SolverCommand(const std::vector<std::string>& args,
                              const std::string& stdoutRedirect) const;
};
