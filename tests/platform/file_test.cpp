#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/file.h"
#include "tests/support/child_process.h"
#include "tests/support/file_bytes.h"
#include "tests/support/reader_wait_clock.h"
#include "tests/support/special_file.h"

namespace fs = std::filesystem;

namespace {

std::vector<BYTE> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// A missing or unreadable file gives an empty result and no error, so only a match with non-empty
// content proves that the file is there.
std::vector<BYTE> Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces what the file held. The stream's destructor flushes and closes it, so the bytes can be
// read once this returns.
void Spit(const fs::path& path, const std::vector<BYTE>& data) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
}

// Uses lstat, so a link reports its own type and not its target's. The result holds the type bits
// as well as the permissions; callers mask out the part they want.
mode_t Mode(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode;
}

constexpr int NO_EXCEPTION = 0;
constexpr int OTHER_EXCEPTION = 1;
// Shifts the causes, so that a cause of 0 or 1 is not taken for one of the two results above.
constexpr int CAUSE_BASE = 10;

// Runs body in a child process (as an ordinary user when the tests run as root, so that
// permissions apply) and returns its result: NO_EXCEPTION, OTHER_EXCEPTION, or CAUSE_BASE plus
// the cause of the CFileException it threw.
int CauseInChild(const std::function<void()>& body, bool unprivileged) {
    return InChild(
        [&] {
            // An exception cannot cross from the child to its parent, so each outcome is turned
            // into a number here. CFileException is caught first, as the general handler would
            // lose its cause.
            try {
                body();
            } catch (const CFileException& e) {
                return CAUSE_BASE + e.m_cause;
            } catch (...) {
                return OTHER_EXCEPTION;
            }
            return NO_EXCEPTION;
        },
        unprivileged);
}

class FileTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the six X characters, so it needs a string that it
        // may change.
        std::string pattern = testing::TempDir() + "korvel-file-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        // mkdtemp creates the directory for its owner alone (0700). A child that runs as an
        // ordinary user must be able to enter it too.
        fs::permissions(m_dir, fs::perms(0755));
    }
    void TearDown() override {
        // A test may leave a folder without write permission, and remove_all could not delete its
        // entries. The iterator enters a folder only when it advances, after the owner's rights
        // are back. Links are skipped because the change would follow them to their targets.
        for (const auto& entry : fs::recursive_directory_iterator(m_dir)) {
            if (entry.is_directory() && !entry.is_symlink()) {
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
            }
        }
        fs::remove_all(m_dir);
    }

    fs::path m_dir;
};

// Reading and writing do not share a position: the write goes after "abc", yet the first read
// still starts at byte 0.
TEST(MemFile, ReadsFromItsBeginningAndWriteAppends) {
    CMemFile file(Bytes("abc"));
    file.Write("de", 2);
    EXPECT_EQ(file.Data(), Bytes("abcde"));
    char buffer[8] = {};
    EXPECT_EQ(file.Read(buffer, 2), 2u);
    EXPECT_EQ(std::string(buffer, 2), "ab");
    EXPECT_EQ(file.Read(buffer, 8), 3u);
    EXPECT_EQ(std::string(buffer, 3), "cde");
    EXPECT_EQ(file.Read(buffer, 8), 0u);
}

TEST(MemFile, EmptyFileReadsNothing) {
    CMemFile file;
    char buffer[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(file.Read(buffer, 4), 0u);
    EXPECT_EQ(buffer[0], 'x');
    EXPECT_TRUE(file.Data().empty());
}

TEST_F(FileTest, WrittenFileReadsBackInPieces) {
    const fs::path path = m_dir / "a.bin";
    {
        CFile out(path, CFile::modeCreate | CFile::modeWrite);
        out.Write("hello ", 6);
        out.Write("world", 5);
        // The bytes may still be buffered until this call, so it has to come before the file is
        // opened for reading.
        out.Close();
    }
    CFile in(path, CFile::modeRead);
    char buffer[16] = {};
    EXPECT_EQ(in.Read(buffer, 6), 6u);
    EXPECT_EQ(in.Read(buffer + 6, 16), 5u);
    EXPECT_EQ(in.Read(buffer, 16), 0u);
    EXPECT_EQ(std::string(buffer, 11), "hello world");
}

TEST_F(FileTest, OpeningAMissingFileThrowsFileNotFound) {
    const std::string path = (m_dir / "missing.map").string();
    try {
        CFile file(path, CFile::modeRead);
        FAIL() << "opened a missing file";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
        EXPECT_EQ(e.m_strFileName, path);
    }
}

// On Linux /dev/full can be opened, but each write to it fails as on a full disk. The one byte
// stays in CFile's buffer, so the error first appears when Close flushes it. Write stands outside
// the try block: an exception there would fail the test.
TEST(File, CloseReportsADiskThatIsFull) {
    CFile file("/dev/full", CFile::modeCreate | CFile::modeWrite);
    file.Write("x", 1);
    try {
        file.Close();
        FAIL() << "the buffered byte reached /dev/full";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::diskFull);
    }
}

TEST_F(FileTest, WriteWholeFileCreatesTheFileWithTheUsualPermissions) {
    // Fixes the mode that a new file gets: 0666 without the bits of 022 is 0644. The mask holds
    // for the whole process, so the old one is put back after the write.
    const mode_t mask = ::umask(022);
    const fs::path path = m_dir / "new.map";
    WriteWholeFile(path, Bytes("new map"));
    ::umask(mask);
    EXPECT_EQ(Slurp(path), Bytes("new map"));
    EXPECT_EQ(Mode(path) & 0777, 0644u);
    EXPECT_EQ(DirectoryEntries(m_dir), std::vector<std::string>{"new.map"});
}

TEST_F(FileTest, WriteWholeFileReplacesTheContentAndKeepsThePermissions) {
    const fs::path path = m_dir / "old.map";
    // Longer than the new content, so that a write which kept the old length would leave a visible
    // tail.
    Spit(path, Bytes("a much longer old content"));
    // Differs from the 0644 of a newly created file under the common mask, so kept permissions can
    // be told from fresh ones.
    fs::permissions(path, fs::perms(0640));
    WriteWholeFile(path, Bytes("short"));
    EXPECT_EQ(Slurp(path), Bytes("short"));
    EXPECT_EQ(Mode(path) & 0777, 0640u);
    EXPECT_EQ(DirectoryEntries(m_dir), std::vector<std::string>{"old.map"});
}

// A replaced file keeps its owner and group (given back where the process may: as root, another
// user's file stays theirs) and loses the setuid, setgid and sticky bits.
TEST_F(FileTest, WriteWholeFileKeepsTheOwnerAndDropsTheSpecialBits) {
    const fs::path path = m_dir / "owned.map";
    Spit(path, Bytes("old"));
    const bool root = ::geteuid() == 0;
    // Root gives the file to another user, so that a replacement made as root has to hand it back.
    // An ordinary user cannot give files away, and the test then uses its own ids.
    const uid_t owner = root ? 65534 : ::geteuid();
    const gid_t group = root ? 65534 : ::getegid();
    ASSERT_EQ(::chown(path.c_str(), owner, group), 0);
    // Has to follow chown, which may clear the setuid and setgid bits. 07754 is the three special
    // bits on top of 0754, and only 0754 may survive the write.
    ASSERT_EQ(::chmod(path.c_str(), 07754), 0);
    WriteWholeFile(path, Bytes("new"));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(Slurp(path), Bytes("new"));
    EXPECT_EQ(st.st_uid, owner);
    EXPECT_EQ(st.st_gid, group);
    EXPECT_EQ(st.st_mode & 07777, 0754u);
}

// Names up to the file system's limit of 255 bytes: the temporary file beside the target must
// fit whatever the target's own length, for a new file and for one replaced.
TEST_F(FileTest, WriteWholeFileTakesNamesUpToTheLongestTheFileSystemAllows) {
    for (size_t length = 249; length <= 255; ++length) {
        SCOPED_TRACE(testing::Message() << length << " bytes");
        // The letters and the four bytes of ".map" add up to the length: 245 + 4 = 249 at the
        // start, 251 + 4 = 255 at the end.
        const std::string name = std::string(length - 4, 'm') + ".map";
        const fs::path path = m_dir / name;
        ASSERT_NO_THROW(WriteWholeFile(path, Bytes("first")));
        EXPECT_EQ(Slurp(path), Bytes("first"));
        ASSERT_NO_THROW(WriteWholeFile(path, Bytes("second")));
        EXPECT_EQ(Slurp(path), Bytes("second"));
        EXPECT_EQ(DirectoryEntries(m_dir), std::vector<std::string>{name});
        fs::remove(path);
    }
}

TEST_F(FileTest, WriteWholeFileThroughALinkReplacesTheLinkedFile) {
    const fs::path target = m_dir / "target.map";
    const fs::path link = m_dir / "link.map";
    Spit(target, Bytes("old"));
    fs::create_symlink(target, link);
    WriteWholeFile(link, Bytes("new"));
    // Replacing the path itself would turn the link into a regular file and leave target.map with
    // its old content.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Slurp(target), Bytes("new"));
    EXPECT_EQ(DirectoryEntries(m_dir), (std::vector<std::string>{"link.map", "target.map"}));
}

TEST_F(FileTest, WriteWholeFileIntoAMissingDirectoryThrowsFileNotFound) {
    try {
        WriteWholeFile(m_dir / "no" / "such.map", Bytes("x"));
        FAIL() << "wrote into a missing directory";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
    }
}

TEST_F(FileTest, WriteWholeFileOntoADirectoryThrowsAndLeavesIt) {
    const fs::path dir = m_dir / "dir.map";
    fs::create_directory(dir);
    // An entry inside shows that the folder was neither emptied nor swapped for another one.
    Spit(dir / "inside", Bytes("kept"));
    EXPECT_THROW(WriteWholeFile(dir, Bytes("x")), CFileException);
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_EQ(Slurp(dir / "inside"), Bytes("kept"));
    EXPECT_EQ(DirectoryEntries(m_dir), std::vector<std::string>{"dir.map"});
}

// Targets that are no regular file. The window's save (WriteWholeFile) refuses every one at
// once and leaves it as it was; a command-line tool's (WriteFileOrDevice) writes a pipe or a
// device directly, fails on a pipe that nobody reads after a short wait, and refuses a folder.
// The wait runs on the test's clock.
struct TargetCase {
    SpecialFile target;
    int wholeFileCause;  // WriteWholeFile's cause
    int deviceCause;     // WriteFileOrDevice's cause; -1: written
    DWORD waitedMs;      // how long the writes waited for a reader
};

void PrintTo(const TargetCase& c, std::ostream* os) {
    *os << NameOf(c.target);
}

class NonRegularTarget : public FileTest, public testing::WithParamInterface<TargetCase> {
protected:
    // Makes the target and returns its path; a pipe's reader, when it has one, is m_reader.
    std::string Prepare(SpecialFile target) {
        const std::string path = MakeSpecialFile(target, m_dir.string(), "target");
        if (target == SpecialFile::PipeWithReader) {
            // Without O_NONBLOCK this open would wait for a writer, and the test itself is the one
            // that writes later. The flag stays with the descriptor, so Drain does not block on an
            // empty pipe either.
            m_reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
            EXPECT_GE(m_reader, 0);
        }
        return path;
    }

    // What the pipe's reader can read now.
    std::string Drain() const {
        std::string got;
        char buffer[256];
        ssize_t n = 0;
        // Ends at 0 when no writer has the pipe open, and at -1 when one has but the pipe is
        // empty.
        while ((n = ::read(m_reader, buffer, sizeof buffer)) > 0) {
            got.append(buffer, size_t(n));
        }
        return got;
    }

    void TearDown() override {
        if (m_reader >= 0) {
            ::close(m_reader);
        }
        // This override hides the base version, which still has to run to remove the directory.
        FileTest::TearDown();
    }

    int m_reader = -1;
    ReaderWaitClock m_clock;
};

// Returns -1 when nothing was thrown, the value TargetCase uses for a completed write. Other
// exceptions pass through and fail the test.
int CauseOf(const std::function<void()>& write) {
    try {
        write();
    } catch (const CFileException& e) {
        return e.m_cause;
    }
    return -1;
}

TEST_P(NonRegularTarget, TheWindowsSaveRefusesItAndAToolWritesOnlyPipesAndDevices) {
    const TargetCase& c = GetParam();
    const std::string path = Prepare(c.target);
    const mode_t type = Mode(path) & S_IFMT;
    const std::vector<BYTE> data = Bytes("map bytes");

    EXPECT_EQ(CauseOf([&] { WriteWholeFile(path, data); }), c.wholeFileCause);
    EXPECT_EQ(Mode(path) & S_IFMT, type) << "the target changed";
    if (m_reader >= 0) {
        EXPECT_EQ(Drain(), "") << "the refused save wrote to the pipe";
    }

    EXPECT_EQ(CauseOf([&] { WriteFileOrDevice(path, data); }), c.deviceCause);
    EXPECT_EQ(Mode(path) & S_IFMT, type) << "the target changed";
    if (m_reader >= 0) {
        EXPECT_EQ(Drain(), "map bytes");
    }
    EXPECT_EQ(DirectoryEntries(m_dir), path.starts_with(m_dir.string())
                                           ? std::vector<std::string>{"target"}
                                           : std::vector<std::string>{});
    EXPECT_EQ(m_clock.Waited(), c.waitedMs);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, NonRegularTarget,
    testing::Values(TargetCase{SpecialFile::PipeWithReader, CFileException::notRegularFile, -1, 0},
                    TargetCase{SpecialFile::PipeWithoutReader, CFileException::notRegularFile,
                               CFileException::noReader, READER_WAIT_MS},
                    TargetCase{SpecialFile::Device, CFileException::notRegularFile,
                               CFileException::diskFull, 0},
                    TargetCase{SpecialFile::LinkToDevice, CFileException::notRegularFile, -1, 0},
                    TargetCase{SpecialFile::Directory, CFileException::notRegularFile,
                               CFileException::notRegularFile, 0}),
    [](const testing::TestParamInfo<TargetCase>& info) { return NameOf(info.param.target); });

// A reader that opens the pipe part way through the wait gets every byte, and the write waits
// no longer than until it came.
TEST_F(FileTest, AToolsWriteToAPipeTakesAReaderThatComesDuringTheWait) {
    const std::string path =
        MakeSpecialFile(SpecialFile::PipeWithoutReader, m_dir.string(), "pipe");
    ReaderWaitClock clock;
    int reader = -1;
    clock.At(READER_WAIT_MS / 2, [&] { reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK); });
    EXPECT_EQ(CauseOf([&] { WriteFileOrDevice(path, Bytes("late")); }), -1);
    EXPECT_EQ(clock.Waited(), READER_WAIT_MS / 2);
    ASSERT_GE(reader, 0);
    char buffer[16] = {};
    EXPECT_EQ(::read(reader, buffer, sizeof buffer), 4);
    EXPECT_EQ(std::string(buffer), "late");
    ::close(reader);
}

// A whole-file write that fails over a file that holds "old content": it reports the cause and
// leaves the old file as it was, with nothing beside it.
struct FailedWriteCase {
    const char* name;
    const char* dir;  // the file's folder in the test's folder; empty: the test's folder
    fs::perms dirPerms;
    fs::perms filePerms;
    bool unprivileged;   // the write runs as an ordinary user
    bool limitFileSize;  // the file size limit stops the write part way, after four bytes
    int cause;           // the CFileException's cause; -1: any cause
};

void PrintTo(const FailedWriteCase& c, std::ostream* os) {
    *os << c.name;
}

class FailedWriteTest : public FileTest, public testing::WithParamInterface<FailedWriteCase> {};

TEST_P(FailedWriteTest, LeavesTheOldFile) {
    const FailedWriteCase& c = GetParam();
    // With an empty name this is m_dir itself, and create_directory below then finds the folder in
    // place and does nothing.
    const fs::path dir = *c.dir == '\0' ? m_dir : m_dir / c.dir;
    fs::create_directory(dir);
    const fs::path path = dir / "old.map";
    Spit(path, Bytes("old content"));
    fs::permissions(path, c.filePerms);
    // Comes last, since an ordinary user could not create the file in a folder that is already
    // 0555.
    fs::permissions(dir, c.dirPerms);

    const int result = CauseInChild(
        [&] {
            if (!c.limitFileSize) {
                WriteWholeFile(path, Bytes("new"));
                return;
            }
            ::signal(SIGXFSZ, SIG_IGN);
            // A write past the limit raises SIGXFSZ, which would end the child. With the signal
            // ignored the write fails with an error that can be thrown as an exception. The hard
            // limit drops as well, and an ordinary process cannot raise it again.
            const rlimit limit{4, 4};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            WriteWholeFile(path, std::vector<BYTE>(100000, 'n'));
        },
        c.unprivileged);

    // Results from CAUSE_BASE up mean a CFileException; success (0) and other exceptions (1) lie
    // below it and fail the check.
    if (c.cause < 0) {
        EXPECT_GE(result, CAUSE_BASE);
    } else {
        EXPECT_EQ(result, CAUSE_BASE + c.cause);
    }
    EXPECT_EQ(Slurp(path), Bytes("old content"));
    EXPECT_EQ(DirectoryEntries(dir), std::vector<std::string>{"old.map"});
}

// The first two cases separate the two permissions. In the first the file is writable and only its
// folder stands in the way. In the second the folder is open to all, so a rename over the file
// would work, and the refusal must come from the file's own 0444. Both run unprivileged because
// root is not held back by these modes.
const FailedWriteCase FAILED_WRITE_CASES[] = {
    {"InADirectoryWithoutWritePermission", "locked", fs::perms(0555), fs::perms(0666), true, false,
     CFileException::accessDenied},
    {"OverAReadOnlyFile", "open", fs::perms(0777), fs::perms(0444), true, false,
     CFileException::accessDenied},
    {"ThatFailsWhileWriting", "", fs::perms(0755), fs::perms(0644), false, true, -1},
};

INSTANTIATE_TEST_SUITE_P(WriteWholeFile, FailedWriteTest, testing::ValuesIn(FAILED_WRITE_CASES),
                         [](const testing::TestParamInfo<FailedWriteCase>& info) {
                             return std::string(info.param.name);
                         });

class InterruptedWriteTest : public FileTest, public testing::WithParamInterface<int> {};

// Ended by SIGINT or SIGTERM half way, the write leaves the old file as it was and nothing
// beside it.
TEST_P(InterruptedWriteTest, LeavesTheOldFileAndNoTemporaryFile) {
    const fs::path path = m_dir / "old.map";
    Spit(path, Bytes("old content"));
    const int ended = SignalEndingChild([&] {
        RaiseAtTheFileSizeLimit(GetParam(), 4);
        WriteWholeFile(path, std::vector<BYTE>(100000, 'n'));
        return 0;
    });
    EXPECT_EQ(ended, GetParam());
    EXPECT_EQ(Slurp(path), Bytes("old content"));
    EXPECT_EQ(DirectoryEntries(m_dir), std::vector<std::string>{"old.map"});
}

INSTANTIATE_TEST_SUITE_P(WriteWholeFile, InterruptedWriteTest, testing::Values(SIGINT, SIGTERM),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGINT ? "Interrupted"
                                                                     : "Terminated");
                         });

}  // namespace
