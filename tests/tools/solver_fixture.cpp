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

void SolverTest::SetUp() {
    std::string pattern = testing::TempDir() + "korvel-solve-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_dir = pattern;
}

void SolverTest::TearDown() {
    fs::remove_all(m_dir);
}

Outcome SolverTest::RunWith(const std::vector<std::string>& args, const std::string& before,
                            const std::string& stdoutRedirect) {
    std::vector<std::string> shown = {SOURCE_LANGUAGE_ARG};
    shown.insert(shown.end(), args.begin(), args.end());
    return Execute(shown, before, stdoutRedirect);
}

Outcome SolverTest::RunInLocale(const std::vector<std::string>& args, const std::string& locale) {
    return Execute(args, "unset LANGUAGE LC_ALL LC_MESSAGES; export LANG='" + locale + "'", "");
}

Outcome SolverTest::Execute(const std::vector<std::string>& args, const std::string& before,
                            const std::string& stdoutRedirect) {
    std::string command = std::string("'") + KORVEL_SOLVE + "'";
    for (const std::string& a : args) {
        command += " '" + a + "'";
    }
    const fs::path out = m_dir / "stdout";
    const fs::path err = m_dir / "stderr";
    command += stdoutRedirect.empty() ? " >'" + out.string() + "'" : " " + stdoutRedirect;
    command += " 2>'" + err.string() + "'";
    if (!before.empty()) {
        command = before + "; exec " + command;
    }
    fs::remove(out);
    const int raw = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(raw)) << command;
    return {WEXITSTATUS(raw), ReadText(out), ReadText(err)};
}

std::string SolverTest::StoreMapFile(CGridMap& grid, const std::string& name) {
    const fs::path path = m_dir / name;
    WriteFileBytes(path, Store(grid));
    return path.string();
}
