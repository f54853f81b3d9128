// A --frames run cut short, then a good one into the same folder: SIGINT and SIGTERM (raised by
// the writing process itself, half way) and the file size limit leave the folder as it was; a
// run killed outright leaves its staging folder, which the next run removes since its process
// is gone; a run still going keeps its own while another writes the frames.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/file_bytes.h"
#include "tests/tools/solver_fixture.h"
#include "tools/frames_folder.h"

namespace fs = std::filesystem;

namespace {

enum class Cut {
    bySignal,         // the writing process raises the signal after two frames
    byFileSizeLimit,  // korvel-solve under a file size limit that its first frame passes
    byNothing,        // a run of this process still goes on, its staging folder in the folder
};

struct CutCase {
    const char* name;
    Cut cut;
    int signal;     // for Cut::bySignal
    bool existing;  // the folder holds an earlier run's frames; else it is made by the cut run
    bool leftOver;  // the cut run leaves its staging folder (a process killed outright)
};

void PrintTo(const CutCase& c, std::ostream* os) {
    *os << c.name;
}

const std::string MAZE = EXAMPLES_DIR "/maze.map";

class KorvelSolveInterrupted : public SolverTest, public testing::WithParamInterface<CutCase> {
protected:
    // The folder's entries and each one's bytes, folders as empty.
    std::vector<std::pair<std::string, std::vector<BYTE>>> Contents(const fs::path& dir) const {
        std::vector<std::pair<std::string, std::vector<BYTE>>> contents;
        for (const std::string& name : DirectoryEntries(dir.string())) {
            const fs::path path = dir / name;
            contents.emplace_back(
                name, fs::is_directory(path) ? std::vector<BYTE>{} : ReadFileBytes(path.string()));
        }
        return contents;
    }
};

TEST_P(KorvelSolveInterrupted, LeaveTheFolderToTheNextRun) {
    const CutCase& c = GetParam();
    const fs::path frames = m_dir / "frames";
    const fs::path reference = m_dir / "reference";
    ASSERT_EQ(Run({"--frames", reference.string(), MAZE}).status, 0);
    if (c.existing) {
        // An earlier run's frames, of another map, so that they differ from the good run's.
        ASSERT_EQ(Run({"--frames", frames.string(), EXAMPLES_DIR "/open.map"}).status, 0);
    }
    const auto before = c.existing ? Contents(frames) : decltype(Contents(frames)){};

    std::unique_ptr<FramesFolder> going;
    switch (c.cut) {
        case Cut::bySignal:
            EXPECT_EQ(SignalEndingChild([&] {
                          FramesFolder folder(frames.string());
                          folder.Store(0, std::vector<BYTE>(100, 'a'));
                          folder.Store(1, std::vector<BYTE>(100, 'b'));
                          ::raise(c.signal);
                          return 0;
                      }),
                      c.signal);
            break;
        case Cut::byFileSizeLimit: {
            const Outcome cut = RunWith({"--frames", frames.string(), MAZE}, "ulimit -f 1", "");
            EXPECT_EQ(cut.status, 2);
            EXPECT_NE(cut.err.find("larger than the file size limit allows"), std::string::npos)
                << cut.err;
            break;
        }
        case Cut::byNothing:
            going = std::make_unique<FramesFolder>(frames.string());
            break;
    }
    auto after = c.existing || fs::exists(frames) ? Contents(frames) : before;
    if (c.leftOver || going) {
        ASSERT_FALSE(after.empty());
        EXPECT_EQ(after.front().first.rfind(".korvel-frames-", 0), 0u) << after.front().first;
        after.erase(after.begin());
    }
    EXPECT_EQ(after, before);
    EXPECT_EQ(fs::exists(frames), c.existing || c.leftOver || going);

    const Outcome good = Run({"--frames", frames.string(), MAZE});
    EXPECT_EQ(good.status, 0) << good.err;
    auto written = Contents(frames);
    if (going) {
        // The run still going keeps its staging folder, and clears it away when it ends.
        ASSERT_FALSE(written.empty());
        EXPECT_EQ(written.front().first.rfind(".korvel-frames-" + std::to_string(::getpid()), 0),
                  0u);
        written.erase(written.begin());
        going.reset();
        EXPECT_EQ(DirectoryEntries(frames.string()).size(), written.size());
    }
    EXPECT_EQ(written, Contents(reference));
}

INSTANTIATE_TEST_SUITE_P(
    Frames, KorvelSolveInterrupted,
    testing::Values(CutCase{"Interrupted", Cut::bySignal, SIGINT, true, false},
                    CutCase{"Terminated", Cut::bySignal, SIGTERM, true, false},
                    CutCase{"InterruptedInAFolderItMade", Cut::bySignal, SIGINT, false, false},
                    CutCase{"Killed", Cut::bySignal, SIGKILL, true, true},
                    CutCase{"KilledInAFolderItMade", Cut::bySignal, SIGKILL, false, true},
                    CutCase{"CutByTheFileSizeLimit", Cut::byFileSizeLimit, 0, true, false},
                    CutCase{"BesideARunStillGoing", Cut::byNothing, 0, true, false}),
    [](const testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

}  // namespace
