// The names a process makes on its way to an output, removed by SIGINT and SIGTERM before they
// end it: the signal comes at a known point, raised by the child itself.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/made_name.h"
#include "platform/core/signals_held.h"
#include "tests/support/child_process.h"
#include "tests/support/file_bytes.h"

namespace fs = std::filesystem;

namespace {

struct SignalCase {
    const char* name;
    int signal;
    bool ignored;   // the signal is ignored before any name is held
    bool heldBack;  // raised inside a SignalsHeld scope, which goes on to its end
    bool removed;   // the names held are gone afterwards
};

void PrintTo(const SignalCase& c, std::ostream* os) {
    *os << c.name;
}

class MadeNameTest : public testing::TestWithParam<SignalCase> {
protected:
    void SetUp() override {
        std::string pattern = testing::TempDir() + "korvel-made-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string Path(const std::string& name) const { return (m_dir / name).string(); }

    fs::path m_dir;
};

// A file, a folder holding a folder of files, a name given back before the signal and a file
// never held; then the signal.
TEST_P(MadeNameTest, SignalEndsTheProcessAfterRemovingTheNamesHeld) {
    const SignalCase& c = GetParam();
    const int ended = SignalEndingChild([&] {
        if (c.ignored) {
            ::signal(c.signal, SIG_IGN);
        }
        MadeName temp, folder, staging, released;
        WriteFileBytes(Path("kept"), {1});
        WriteFileBytes(Path("temp"), {2});
        temp.Hold(Path("temp"), MadeName::file);
        ::mkdir(Path("made").c_str(), 0777);
        folder.Hold(Path("made"), MadeName::emptyFolder);
        ::mkdir(Path("made/staging").c_str(), 0777);
        staging.Hold(Path("made/staging"), MadeName::folderOfFiles);
        for (int i = 0; i < 300; ++i) {
            WriteFileBytes(Path("made/staging/" + std::to_string(i) + ".png"), {3});
        }
        WriteFileBytes(Path("released"), {4});
        released.Hold(Path("released"), MadeName::file);
        released.Release();
        if (c.heldBack) {
            const SignalsHeld signalsHeld;
            ::raise(c.signal);
            WriteFileBytes(Path("after the raise"), {5});
        } else {
            ::raise(c.signal);
        }
        return 0;
    });
    EXPECT_EQ(ended, c.removed ? c.signal : 0);
    const std::vector<std::string> kept{"kept", "released"};
    const std::vector<std::string> all{"kept", "made", "released", "temp"};
    std::vector<std::string> expected = c.removed ? kept : all;
    if (c.heldBack) {
        expected.insert(expected.begin(), "after the raise");
    }
    EXPECT_EQ(DirectoryEntries(m_dir.string()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Signals, MadeNameTest,
    testing::Values(SignalCase{"Interrupt", SIGINT, false, false, true},
                    SignalCase{"Terminate", SIGTERM, false, false, true},
                    SignalCase{"InterruptHeldBackToTheEndOfAScope", SIGINT, false, true, true},
                    SignalCase{"InterruptIgnored", SIGINT, true, false, false}),
    [](const testing::TestParamInfo<SignalCase>& info) { return std::string(info.param.name); });

}  // namespace
