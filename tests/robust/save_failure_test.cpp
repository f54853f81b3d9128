// Saving a map where the file cannot be written: the map goes into memory through its archive
// and from there onto the file, as the program stores it. The failure comes out as the file's
// exception, the map stays exactly as it was and can still be saved elsewhere, and whatever
// the file's place held before (an older map, a device) is left as it was.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "tests/map/map_test_util.h"
#include "tests/support/child_process.h"
#include "tests/support/file_bytes.h"

namespace fs = std::filesystem;

namespace {

constexpr int SAVED = 0;
constexpr int OTHER_EXCEPTION = 1;
constexpr int CHECKS_FAILED = 2;
constexpr int CAUSE_BASE = 10;

// The program's store path: the map into memory, then the memory onto the file.
void SaveMap(CGridMap& grid, const std::string& path) {
    CMemFile memory;
    CArchive ar(&memory, CArchive::store);
    grid.Serialize(ar);
    WriteWholeFile(path, memory.Data());
}

std::vector<BYTE> Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A map with walls, moved points, the waves and the shown path of a run, on a geometry of its
// own: every part of it would show if a failed save touched it.
void DrawBusyMap(CGridMap& grid) {
    grid.Init(48, 32, 5, 6, 2, 2);
    for (int y = 3; y < 28; ++y) {
        grid.SetCell(20, y, CELL_WALL);
    }
    // The points move as a drag moves them: their old cells become free.
    grid.SetCell(grid.m_ptEnd.x, grid.m_ptEnd.y, CELL_FREE);
    grid.SetCell(grid.m_ptStart.x, grid.m_ptStart.y, CELL_FREE);
    grid.m_ptEnd = POINT{4, 25};
    grid.m_ptStart = POINT{40, 5};
    grid.FindPath();
}

void ExpectSameGridState(const GridState& before, const GridState& after) {
    ExpectSameMap(before, after);
    EXPECT_EQ(after.showPath, before.showPath);
    EXPECT_EQ(after.pathLength, before.pathLength);
    EXPECT_TRUE(after.path == before.path) << "the path changed";
}

enum class Place { LockedDirectory, ReadOnlyFile, VanishedDirectory, FullDevice, FillsUp };

struct SaveFailureCase {
    const char* name;
    Place place;
    CFileException::Cause cause;
    // The save runs as an ordinary user, so that permissions apply even to root.
    bool unprivileged;
};

void PrintTo(const SaveFailureCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveFailure : public testing::TestWithParam<SaveFailureCase> {
protected:
    void SetUp() override {
        std::string pattern = testing::TempDir() + "korvel-save-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        fs::permissions(m_dir, fs::perms(0755));
        m_goodDir = m_dir / "good";
        fs::create_directory(m_goodDir);
        fs::permissions(m_goodDir, fs::perms(0777));
        DrawBusyMap(m_grid);
        ASSERT_GT(m_grid.m_nPathLength, 0);
    }

    void TearDown() override {
        for (const auto& entry : fs::recursive_directory_iterator(m_dir)) {
            if (entry.is_directory() && !entry.is_symlink()) {
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
            }
        }
        fs::remove_all(m_dir);
    }

    // Readies the place that the save goes to and returns its path. An older map left there
    // (m_oldFile) is what the failed save must not touch.
    std::string Prepare(Place place) {
        CGridMap older;
        older.Init(32, 32, 8, 8, 1, 1);
        const fs::path dir = m_dir / "maps";
        fs::create_directory(dir);
        m_placeDir = dir;
        m_oldFile = dir / "map.map";
        switch (place) {
            case Place::LockedDirectory:
                SaveMap(older, m_oldFile);
                fs::permissions(m_oldFile, fs::perms(0666));
                fs::permissions(dir, fs::perms(0555));
                return m_oldFile;
            case Place::ReadOnlyFile:
                SaveMap(older, m_oldFile);
                fs::permissions(m_oldFile, fs::perms(0444));
                fs::permissions(dir, fs::perms(0777));
                return m_oldFile;
            case Place::VanishedDirectory: {
                // The map was saved there before; then the directory went, file and all.
                SaveMap(m_grid, m_oldFile);
                fs::remove_all(dir);
                const std::string path = m_oldFile;
                m_oldFile.clear();
                return path;
            }
            case Place::FullDevice:
                m_placeDir.clear();
                m_oldFile.clear();
                return "/dev/full";
            case Place::FillsUp:
                SaveMap(older, m_oldFile);
                return m_oldFile;
        }
        return {};
    }

    CGridMap m_grid;
    fs::path m_dir;
    fs::path m_goodDir;
    fs::path m_placeDir;
    fs::path m_oldFile;
};

TEST_P(SaveFailure, ReportsTheErrorAndChangesNeitherTheMapNorTheOldFile) {
    const SaveFailureCase& c = GetParam();
    const std::string path = Prepare(c.place);
    const std::vector<BYTE> oldBytes = m_oldFile.empty() ? std::vector<BYTE>{} : Slurp(m_oldFile);
    const std::vector<std::string> oldEntries = m_placeDir.empty() || !fs::exists(m_placeDir)
                                                    ? std::vector<std::string>{}
                                                    : DirectoryEntries(m_placeDir);
    struct stat device {};
    ASSERT_EQ(::stat("/dev/full", &device), 0);
    ASSERT_TRUE(S_ISCHR(device.st_mode));

    // The child works on its own copy of the map: the checks on the map are made there.
    const int result = InChild(
        [&] {
            if (c.place == Place::FillsUp) {
                ::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{512, RLIM_INFINITY};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            const GridState before = Snapshot(m_grid);
            int saved = SAVED;
            try {
                SaveMap(m_grid, path);
            } catch (const CFileException& e) {
                saved = CAUSE_BASE + e.m_cause;
            } catch (...) {
                saved = OTHER_EXCEPTION;
            }
            ExpectSameGridState(before, Snapshot(m_grid));
            if (c.place == Place::FillsUp) {
                const rlimit none{RLIM_INFINITY, RLIM_INFINITY};
                ::setrlimit(RLIMIT_FSIZE, &none);
            }
            // The map is whole: saved elsewhere, it reads back as it is.
            const fs::path good = m_goodDir / "map.map";
            EXPECT_NO_THROW(SaveMap(m_grid, good));
            CGridMap reread;
            Load(reread, ReadFileBytes(good));
            EXPECT_EQ(Cells(reread), before.cells);
            EXPECT_EQ(reread.m_ptStart, before.start);
            EXPECT_EQ(reread.m_ptEnd, before.end);
            return testing::Test::HasFailure() ? CHECKS_FAILED : saved;
        },
        c.unprivileged);

    EXPECT_EQ(result, CAUSE_BASE + c.cause);
    if (!m_oldFile.empty()) {
        EXPECT_TRUE(Slurp(m_oldFile) == oldBytes) << "the old map file changed";
    }
    if (c.place == Place::VanishedDirectory) {
        EXPECT_FALSE(fs::exists(m_placeDir)) << "the vanished directory came back";
    } else if (!m_placeDir.empty()) {
        EXPECT_EQ(DirectoryEntries(m_placeDir), oldEntries) << "a file was left beside the map";
    }
    struct stat after {};
    ASSERT_EQ(::stat("/dev/full", &after), 0);
    EXPECT_TRUE(S_ISCHR(after.st_mode)) << "/dev/full is no longer a device";
    EXPECT_EQ(after.st_rdev, device.st_rdev);
}

INSTANTIATE_TEST_SUITE_P(
    Places, SaveFailure,
    testing::Values(
        SaveFailureCase{"DirectoryWithoutWritePermission", Place::LockedDirectory,
                        CFileException::accessDenied, true},
        SaveFailureCase{"ReadOnlyOldFile", Place::ReadOnlyFile, CFileException::accessDenied, true},
        SaveFailureCase{"DirectoryThatVanished", Place::VanishedDirectory,
                        CFileException::fileNotFound, true},
        // No regular file: refused before anything is written.
        SaveFailureCase{"FullDevice", Place::FullDevice, CFileException::notRegularFile, true},
        SaveFailureCase{"FileFillsUpWhileWritten", Place::FillsUp, CFileException::tooLarge,
                        false}),
    [](const testing::TestParamInfo<SaveFailureCase>& info) {
        return std::string(info.param.name);
    });

}  // namespace
