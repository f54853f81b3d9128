// Where korvel-solve writes: a pipe, a device or a link to one as given, directly (a pipe that
// nothing reads fails after a short wait instead of hanging: korvel_solve_write_test.cpp, on the
// test's clock); a folder is refused. One JSON line
// a map even when its output fails; the frames of one run alone in their folder; and stray point
// codes of a map file read as free cells.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "map/map.h"
#include "tests/map_files/map_file.h"
#include "tests/support/file_bytes.h"
#include "tests/support/special_file.h"
#include "tests/tools/solver_fixture.h"

namespace fs = std::filesystem;

namespace {

struct TargetCase {
    SpecialFile target;
    int status;
    const char* message;  // what standard error says; empty: nothing
};

void PrintTo(const TargetCase& c, std::ostream* os) {
    *os << NameOf(c.target);
}

class KorvelSolveTarget : public SolverTest, public testing::WithParamInterface<TargetCase> {};

TEST_P(KorvelSolveTarget, PipesAndDevicesAreWrittenDirectlyAndAFolderIsRefused) {
    const TargetCase& c = GetParam();
    const std::string target = MakeSpecialFile(c.target, m_dir.string(), "target");
    std::string received;
    std::thread reader;
    if (c.target == SpecialFile::PipeWithReader) {
        // The reader opens the pipe as a program reading it would, and reads to its end.
        reader = std::thread([&target, &received] {
            std::ifstream in(target, std::ios::binary);
            received.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        });
    }
    const Outcome o = Run({"-o", target, EXAMPLES_DIR "/maze.map"});
    if (reader.joinable()) {
        reader.join();
    }
    EXPECT_EQ(o.status, c.status) << o.err;
    if (*c.message == '\0') {
        EXPECT_EQ(o.err, "");
    } else {
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
    }
    if (c.target == SpecialFile::PipeWithReader) {
        CGridMap solved;
        LoadFile(solved, EXAMPLES_DIR "/maze.map");
        solved.FindPath();
        const std::vector<BYTE> stored = Store(solved);
        EXPECT_EQ(received, std::string(stored.begin(), stored.end()));
    }
    // Nothing is left beside the target: no temporary file, no replaced link.
    std::vector<std::string> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_dir)) {
        entries.push_back(entry.path().filename().string());
    }
    std::sort(entries.begin(), entries.end());
    const std::vector<std::string> expected =
        c.target == SpecialFile::Device ? std::vector<std::string>{"stderr", "stdout"}
                                        : std::vector<std::string>{"stderr", "stdout", "target"};
    EXPECT_EQ(entries, expected);
    if (c.target == SpecialFile::LinkToDevice) {
        EXPECT_TRUE(fs::is_symlink(target));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, KorvelSolveTarget,
    testing::Values(TargetCase{SpecialFile::PipeWithReader, 0, ""},
                    // Written directly: the device refuses the bytes themselves.
                    TargetCase{SpecialFile::Device, 2, "/dev/full: disk full"},
                    TargetCase{SpecialFile::LinkToDevice, 0, ""},
                    TargetCase{SpecialFile::Directory, 2, "target: is a directory"}),
    [](const testing::TestParamInfo<TargetCase>& info) { return NameOf(info.param.target); });

size_t LineCount(const std::string& text) {
    return size_t(std::count(text.begin(), text.end(), '\n'));
}

TEST_F(SolverTest, AMapWhoseOutputFailsGetsOnlyItsErrorLine) {
    const Outcome o =
        Run({"--json", "-o", (m_dir / "missing" / "x.map").string(), EXAMPLES_DIR "/open.map"});
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(LineCount(o.out), 1u) << o.out;
    EXPECT_NE(o.out.find("\"error\""), std::string::npos) << o.out;
    EXPECT_EQ(o.out.find("\"result\""), std::string::npos) << o.out;
}

// The frames' folder, and what it holds after a run.
class KorvelSolveFrames : public SolverTest {
protected:
    fs::path Frames() const { return m_dir / "frames"; }

    // The names in the folder, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(Frames())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // The folder as an older and longer run left it: 300 frames that say "old".
    void FillWithOldFrames() const {
        fs::create_directory(Frames());
        for (int i = 0; i < 300; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "%04d.png", i);
            std::ofstream(Frames() / name) << "old";
        }
    }

    Outcome RunFrames(const std::string& before = "") {
        return RunWith({"--frames", Frames().string(), EXAMPLES_DIR "/maze.map"}, before, "");
    }
};

TEST_F(KorvelSolveFrames, ANewRunReplacesEveryOldFrame) {
    ASSERT_EQ(RunFrames().status, 0);
    const std::vector<std::string> fresh = Names();
    ASSERT_GT(fresh.size(), 2u);
    ASSERT_LT(fresh.size(), 300u);
    std::vector<std::string> contents;
    for (const std::string& name : fresh) {
        contents.push_back(ReadText(Frames() / name));
    }
    fs::remove_all(Frames());

    FillWithOldFrames();
    const Outcome o = RunFrames();
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(Names(), fresh);
    for (size_t i = 0; i < fresh.size(); ++i) {
        EXPECT_EQ(ReadText(Frames() / fresh[i]), contents[i]) << fresh[i];
    }
}

TEST_F(KorvelSolveFrames, AFolderWithOtherFilesIsRefusedAndKept) {
    FillWithOldFrames();
    std::ofstream(Frames() / "notes.txt") << "mine";
    const std::vector<std::string> before = Names();
    const Outcome o = RunFrames();
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("frames: holds notes.txt, which is no frame"), std::string::npos) << o.err;
    EXPECT_EQ(Names(), before);
    EXPECT_EQ(ReadText(Frames() / "0000.png"), "old");
}

// A write that fails part way leaves the old frames and nothing else, and a folder the run made
// is gone again. The frames grow as the waves spread: a file size limit below the largest
// (in the shell's blocks of 512 bytes) lets the small ones through and stops a later one.
TEST_F(KorvelSolveFrames, AFailedWriteLeavesNoPartialSet) {
    ASSERT_EQ(RunFrames().status, 0);
    std::uintmax_t largest = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(Frames())) {
        largest = std::max(largest, entry.file_size());
    }
    fs::remove_all(Frames());
    ASSERT_GT(largest, 512u);
    const std::string limit = "trap '' XFSZ; ulimit -f " + std::to_string((largest - 1) / 512);

    FillWithOldFrames();
    const std::vector<std::string> before = Names();
    const Outcome o = RunFrames(limit);
    EXPECT_EQ(o.status, 2) << o.err;
    EXPECT_EQ(Names(), before);
    EXPECT_EQ(ReadText(Frames() / "0000.png"), "old");

    fs::remove_all(Frames());
    EXPECT_EQ(RunFrames(limit).status, 2);
    EXPECT_FALSE(fs::exists(Frames()));
}

// The map of a file with a stray end code at (7, 7) and a stray start at (2, 2): both read as free
// cells, and the run finds the route between the header's points.
TEST_F(SolverTest, StrayPointCodesAreReadAsFreeCells) {
    std::vector<BYTE> cells = RingCells(10, 10);
    cells[7 * 10 + 7] = CELL_END;
    cells[2 * 10 + 2] = CELL_START;
    const std::string path = (m_dir / "strays.map").string();
    WriteFileBytes(path, MapFile(MapHeader{10, 10, 8, 8, 1, 1, 1, 1, 8, 8}, cells));
    const Outcome o = Run({"-o", (m_dir / "out.map").string(), path});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out.rfind("result: 7\n", 0), 0u) << o.out;
    const std::vector<BYTE> out = ReadFileBytes(m_dir / "out.map");
    ASSERT_EQ(out.size(), 140u);
    EXPECT_NE(out[40 + 7 * 10 + 7], CELL_END);
    EXPECT_NE(out[40 + 2 * 10 + 2], CELL_START);
}

}  // namespace
