#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "map/map.h"
#include "map/run_recorder.h"
#include "tests/support/child_process.h"
#include "tests/support/file_bytes.h"
#include "tests/support/reader_wait_clock.h"
#include "tests/support/special_file.h"
#include "tests/tools/solver_fixture.h"
#include "tools/solve_output_table.h"
#include "tools/solve_outputs.h"

namespace fs = std::filesystem;

// An output's row as a test's parameter reads: its option.
void PrintTo(const SolveOutput& output, std::ostream* os) {
    *os << output.option;
}

namespace {

// A failure to write; "DIR" in an argument stands for the test's directory.
struct WriteCase {
    const char* name;
    std::vector<std::string> args;
    const char* stdoutRedirect;  // empty: collected
    const char* message;         // what stderr says
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class KorvelSolveWriteFailure : public SolverTest, public testing::WithParamInterface<WriteCase> {};

TEST_P(KorvelSolveWriteFailure, ExitsWithTwoAndSaysWhy) {
    const WriteCase& c = GetParam();
    fs::create_directory(m_dir / "sub");
    fs::create_directories(m_dir / "frames" / "0003.png");
    fs::create_symlink("nowhere", m_dir / "dangling");
    std::vector<std::string> args;
    for (std::string arg : c.args) {
        if (arg.rfind("DIR", 0) == 0) {
            arg = m_dir.string() + arg.substr(3);
        }
        args.push_back(arg);
    }
    std::string message = c.message;
    if (message.find("DIR") != std::string::npos) {
        message.replace(message.find("DIR"), 3, m_dir.string());
    }
    const Outcome o = RunWith(args, "", c.stdoutRedirect);
    EXPECT_EQ(o.status, 2) << o.err;
    EXPECT_NE(o.err.find(message), std::string::npos) << o.err;
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, KorvelSolveWriteFailure,
    testing::Values(
        WriteCase{"LinesToAFullOutput",
                  {EXAMPLES_DIR "/maze.map"},
                  ">/dev/full",
                  "standard output: No space left on device"},
        WriteCase{"JsonToAFullOutput",
                  {"--json", EXAMPLES_DIR "/maze.map"},
                  ">/dev/full",
                  "standard output: No space left on device"},
        WriteCase{"HelpToAFullOutput", {"--help"}, ">/dev/full", "standard output"},
        WriteCase{"LinesToAClosedOutput", {EXAMPLES_DIR "/maze.map"}, ">&-", "standard output"},
        WriteCase{"DirectoryAsMap", {"DIR/sub"}, "", "sub: is a directory"},
        WriteCase{"DirectoryAsMapWithJson", {"--json", "DIR/sub"}, "", "sub: is a directory"},
        WriteCase{"DirectoryAsAFrame",
                  {"--frames", "DIR/frames", EXAMPLES_DIR "/maze.map"},
                  "",
                  "frames: holds 0003.png, which is no frame"},
        WriteCase{"FileAsFrames",
                  {"--frames", "/dev/full", EXAMPLES_DIR "/maze.map"},
                  "",
                  "/dev/full: not a directory"},
        WriteCase{"FramesOntoADanglingLink",
                  {"--frames", "DIR/dangling", EXAMPLES_DIR "/maze.map"},
                  "",
                  "DIR/dangling: is a dangling link"},
        WriteCase{"FramesWhereNoDirectoryCanBeMade",
                  {"--frames", "DIR/none/frames", EXAMPLES_DIR "/maze.map"},
                  "",
                  "frames: the folder DIR/none does not exist"}),
    [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

// Each output that writes one file, by its row in korvel-solve's table of outputs.
std::vector<SolveOutput> FileOutputs() {
    std::vector<SolveOutput> outputs;
    for (const SolveOutput& output : SolveOutputs()) {
        if (output.standardOutput) {
            outputs.push_back(output);
        }
    }
    return outputs;
}

// The option without its leading dashes, the dashes within it (--png-before) as underscores.
std::string OutputName(const testing::TestParamInfo<SolveOutput>& info) {
    const std::string option = info.param.option;
    std::string name = option.substr(option.find_first_not_of('-'));
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

class KorvelSolveFileOutput : public SolverTest, public testing::WithParamInterface<SolveOutput> {};

TEST_P(KorvelSolveFileOutput, FailuresExitWithTwoAndSayWhy) {
    const std::string dir = m_dir.string();
    fs::create_directory(m_dir / "sub");
    WriteFileBytes(m_dir / "plain", {});
    struct Failure {
        std::string target;
        const char* stdoutRedirect;
        std::string message;
    };
    for (const Failure& f : {
             Failure{"/dev/full", "", "/dev/full: disk full"},
             Failure{"-", ">/dev/full", "standard output: No space left on device"},
             Failure{dir + "/sub", "", dir + "/sub: is a directory"},
             Failure{dir + "/none/out", "",
                     dir + "/none/out: the folder " + dir + "/none does not exist"},
             Failure{dir + "/plain/out", "", dir + "/plain/out: " + dir + "/plain is not a folder"},
         }) {
        const Outcome o =
            RunWith({GetParam().option, f.target, EXAMPLES_DIR "/maze.map"}, "", f.stdoutRedirect);
        EXPECT_EQ(o.status, 2) << f.target << ": " << o.err;
        EXPECT_NE(o.err.find("korvel-solve: " + f.message), std::string::npos) << o.err;
    }
}

// Written over an old file, with a file size limit that stops the write before its end (the
// limit's signal ignored by korvel-solve itself): the old file stays as it was and no temporary
// file is left. The limit is worked out from the size of
// this output of the map, written whole first: the whole blocks of 512 bytes (the shell's unit)
// below it.
TEST_P(KorvelSolveFileOutput, CutWriteLeavesTheOldFileIntact) {
    // Walls scattered over the map, so that even its compressed picture takes several blocks.
    CGridMap grid;
    grid.Init(96, 96, 8, 8, 1, 1);
    for (int y = 3; y < 93; ++y) {
        for (int x = 3; x < 93; ++x) {
            if ((unsigned(x * 31 + y * 17) * 2654435761u) >> 29 == 0) {
                grid.SetCell(x, y, CELL_WALL);
            }
        }
    }
    const std::string map = StoreMapFile(grid, "big.map");
    const fs::path target = m_dir / "old";
    const Outcome whole = Run({GetParam().option, target.string(), map});
    ASSERT_EQ(whole.status, 0) << whole.err;
    const std::uintmax_t size = fs::file_size(target);
    const std::uintmax_t blocks = (size - 1) / 512;
    ASSERT_GE(blocks, 1u) << "the output is too small to be cut: " << size << " bytes";

    const std::vector<BYTE> old(1000, 'x');
    WriteFileBytes(target, old);
    const Outcome o = RunWith({GetParam().option, target.string(), map},
                              "ulimit -f " + std::to_string(blocks), "");
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find(target.string() + ": larger than the file size limit allows"),
              std::string::npos)
        << o.err;
    EXPECT_EQ(ReadFileBytes(target.string()), old);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(m_dir)) {
        left.push_back(entry.path().filename().string());
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"big.map", "old", "stderr", "stdout"}));
}

// Ended by SIGINT or SIGTERM half way, the write leaves the old file as it was and no temporary
// file beside it.
TEST_P(KorvelSolveFileOutput, InterruptedWriteLeavesTheOldFileIntact) {
    RunRecorder run;
    LoadMap(run, EXAMPLES_DIR "/maze.map");
    run.FindPath();
    const fs::path target = m_dir / "old";
    const std::vector<BYTE> old(1000, 'x');
    for (const int signal : {SIGINT, SIGTERM}) {
        WriteFileBytes(target, old);
        const int ended = SignalEndingChild([&] {
            RaiseAtTheFileSizeLimit(signal, 200);
            GetParam().write(run, SolveOptions(), target.string());
            return 0;
        });
        EXPECT_EQ(ended, signal);
        EXPECT_EQ(ReadFileBytes(target.string()), old);
        EXPECT_EQ(DirectoryEntries(m_dir.string()), std::vector<std::string>{"old"});
    }
}

// A symbolic link to a file is written through, the link kept, as Save writes one; a link to
// nothing is refused and stays as it was, with no file made where it points.
TEST_P(KorvelSolveFileOutput, WritesThroughALinkAndRefusesADanglingOne) {
    const std::string map = EXAMPLES_DIR "/maze.map";
    ASSERT_EQ(Run({GetParam().option, (m_dir / "direct").string(), map}).status, 0);
    WriteFileBytes(m_dir / "linked", std::vector<BYTE>(10, 'x'));
    fs::create_symlink("linked", m_dir / "link");
    fs::create_symlink("nowhere", m_dir / "dangling");

    const Outcome through = Run({GetParam().option, (m_dir / "link").string(), map});
    EXPECT_EQ(through.status, 0) << through.err;
    EXPECT_TRUE(fs::is_symlink(m_dir / "link"));
    EXPECT_EQ(ReadFileBytes((m_dir / "linked").string()),
              ReadFileBytes((m_dir / "direct").string()));

    const std::string dangling = (m_dir / "dangling").string();
    const Outcome refused = Run({GetParam().option, dangling, map});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("korvel-solve: " + dangling + ": is a dangling link\n"),
              std::string::npos)
        << refused.err;
    EXPECT_EQ(fs::read_symlink(m_dir / "dangling"), "nowhere");
    EXPECT_FALSE(fs::exists(m_dir / "nowhere"));
}

// A pipe that nothing reads: the write gives up after the wait, on the test's clock, with the
// reason that korvel-solve prints after the pipe's name; the pipe stays, with nothing beside it.
TEST_P(KorvelSolveFileOutput, APipeThatNothingReadsFailsAfterTheWait) {
    const std::string target =
        MakeSpecialFile(SpecialFile::PipeWithoutReader, m_dir.string(), "target");
    RunRecorder run;
    LoadMap(run, EXAMPLES_DIR "/maze.map");
    run.FindPath();
    const ReaderWaitClock clock;
    try {
        GetParam().write(run, SolveOptions(), target);
        ADD_FAILURE() << "written to a pipe that nothing reads";
    } catch (const FileFailure& e) {
        EXPECT_EQ(e.Path(), target);
        EXPECT_STREQ(e.what(), "nothing reads the pipe");
    }
    EXPECT_EQ(clock.Waited(), READER_WAIT_MS);
    EXPECT_TRUE(fs::is_fifo(target));
    std::vector<std::string> entries;
    for (const auto& entry : fs::directory_iterator(m_dir)) {
        entries.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(entries, std::vector<std::string>{"target"});
}

INSTANTIATE_TEST_SUITE_P(Outputs, KorvelSolveFileOutput, testing::ValuesIn(FileOutputs()),
                         OutputName);

// A map larger than the memory the solver may use (its cells and bitmap alone are 32 MB): a
// message and exit status 2, not an abort.
TEST_F(SolverTest, OutOfMemoryExitsWithTwoAndSaysSo) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
#else
    CGridMap grid;
    grid.Init(4096, 4096, 1, 1, 0, 0);
    const std::string map = StoreMapFile(grid, "huge.map");
    const Outcome o = RunWith({map}, "ulimit -v 30000", "");
    EXPECT_EQ(o.status, 2) << o.err;
    EXPECT_NE(o.err.find("huge.map: out of memory"), std::string::npos) << o.err;
    EXPECT_EQ(o.out, "");
#endif
}

}  // namespace
