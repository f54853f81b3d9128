// A map rebuild that runs out of memory: every allocation that a rebuild makes is failed in
// turn. Each failure comes out as CMemoryException and leaves the map, its bitmap, its engine
// and its path exactly as they were, and a run on that map works as on a map never touched.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <vector>

#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "platform/core/memory_exception.h"
#include "tests/map/map_test_util.h"
#include "tests/support/child_process.h"
#include "tests/support/failing_allocator.h"

namespace {

// A map with a wall, moved points, the waves and the shown path of a run.
void DrawBusyMap(CGridMap& grid) {
    grid.Init(40, 30, 5, 6, 2, 1);
    for (int y = 3; y < 26; ++y) {
        grid.SetCell(18, y, CELL_WALL);
    }
    grid.SetCell(grid.m_ptStart.x, grid.m_ptStart.y, CELL_FREE);
    grid.m_ptStart = POINT{33, 6};
    grid.SetCell(33, 6, CELL_START);
    grid.FindPath();
    grid.EnsureBitmap();
}

std::vector<BYTE> OtherMapFile(int nCut) {
    CGridMap other;
    other.Init(64, 48, 3, 3, 1, 1);
    other.SetCell(10, 10, CELL_WALL);
    std::vector<BYTE> file = Store(other);
    file.resize(file.size() - size_t(nCut));
    return file;
}

struct RebuildCase {
    const char* name;
    // The rebuild; it may throw. A rebuild that reads gets the archive over the file.
    std::function<void(CGridMap&, CArchive&)> rebuild;
    // Reading: the bytes of another map cut short by this many (none read when negative).
    // Reading also forgets the path whatever happens.
    int nFileCut;
    // The allocations the rebuild makes: what already has its new size (an engine for the same
    // map size, a bitmap for the same picture size) is kept and needs none.
    long nAllocations;
};

void PrintTo(const RebuildCase& c, std::ostream* os) {
    *os << c.name;
}

class RebuildFailure : public testing::TestWithParam<RebuildCase> {};

TEST_P(RebuildFailure, EachFailedAllocationLeavesTheMapAsItWas) {
    const RebuildCase& c = GetParam();
    CGridMap reference;
    DrawBusyMap(reference);
    ASSERT_GT(reference.m_nPathLength, 0);
    reference.FindPath();
    reference.EnsureBitmap();
    const GridState afterRun = Snapshot(reference);

    long failures = 0;
    for (long nth = 1;; ++nth) {
        SCOPED_TRACE(testing::Message() << "allocation " << nth << " fails");
        CGridMap grid;
        DrawBusyMap(grid);
        const GridState before = Snapshot(grid);
        CMemFile file(c.nFileCut >= 0 ? OtherMapFile(c.nFileCut) : std::vector<BYTE>{});
        CArchive ar(&file, CArchive::load);
        const bool forgetsPath = c.nFileCut >= 0;
        bool outOfMemory = false;
        bool failed = false;
        {
            const FailingAllocations failing(nth);
            try {
                c.rebuild(grid, ar);
            } catch (const CMemoryException&) {
                outOfMemory = true;
            }
            failed = failing.Failed();
        }
        if (!failed) {
            EXPECT_FALSE(outOfMemory);
            break;
        }
        ++failures;
        ASSERT_TRUE(outOfMemory) << "a failed allocation must come out as CMemoryException";
        const GridState after = Snapshot(grid);
        ExpectSameMap(before, after);
        EXPECT_EQ(after.showPath, forgetsPath ? FALSE : before.showPath);
        EXPECT_EQ(after.pathLength, forgetsPath ? 0 : before.pathLength);
        if (!forgetsPath) {
            EXPECT_TRUE(after.path == before.path) << "the path changed";
        }
        ExpectBitmapShowsMap(grid);

        grid.FindPath();
        grid.EnsureBitmap();
        const GridState run = Snapshot(grid);
        // The same map as after the first run, wherever its blocks now lie.
        GridState moved = run;
        moved.bitmap = afterRun.bitmap;
        moved.bits = afterRun.bits;
        moved.info = afterRun.info;
        moved.palette = afterRun.palette;
        moved.wave = afterRun.wave;
        ExpectSameMap(afterRun, moved);
        EXPECT_EQ(run.pathLength, afterRun.pathLength);
        EXPECT_TRUE(run.path == afterRun.path);
        if (HasFatalFailure() || nth > 100) {
            break;
        }
    }
    EXPECT_EQ(failures, c.nAllocations);
}

INSTANTIATE_TEST_SUITE_P(
    Rebuilds, RebuildFailure,
    testing::Values(
        // Cells, header, bitmap pixels and handle, the engine and its map copy, the front it
        // shows and the two lists of its record of a run.
        RebuildCase{"Init", [](CGridMap& g, CArchive&) { g.Init(64, 48, 3, 3, 1, 1); }, -1, 9},
        // The cells only: engine, header and bitmap have their sizes already.
        RebuildCase{"InitOfTheSameSize", [](CGridMap& g, CArchive&) { g.Init(40, 30, 5, 6, 2, 1); },
                    -1, 1},
        // Cells and the engine.
        RebuildCase{"InitOfTheSameBitmapSize",
                    [](CGridMap& g, CArchive&) { g.Init(50, 30, 4, 6, 2, 1); }, -1, 6},
        // Cells, header and bitmap.
        RebuildCase{"SetCellGeometry",
                    [](CGridMap& g, CArchive&) { g.SetCellGeometry(7, 4, 1, 0); }, -1, 4},
        RebuildCase{"ReadingAFile", [](CGridMap& g, CArchive& ar) { g.Serialize(ar); }, 0, 9},
        RebuildCase{"ReadingAShortFile", [](CGridMap& g, CArchive& ar) { g.Serialize(ar); }, 100,
                    9}),
    [](const testing::TestParamInfo<RebuildCase>& info) { return std::string(info.param.name); });

// The engine for the largest map holds its map copy, the front it shows and the record of a
// run's cells (its fronts) no larger than the cells that 252 waves can reach around the end:
// (2 x 252 + 1)^2 entries each; and the record's count and end of each of the 252 waves.
TEST(WaveFronts, TheLargestMapsEngineNeedsNoMoreThanItsWavesReach) {
    const size_t reach = (2 * size_t(MAX_WAVE) + 1) * (2 * size_t(MAX_WAVE) + 1);
    const FailingAllocations counting(0);
    const CWave wave(4096, 4096);
    EXPECT_LE(counting.Bytes(), size_t(4096) * 4096 + reach * sizeof(BYTE*) + reach * sizeof(int) +
                                    2 * size_t(MAX_WAVE) * sizeof(int));
}

// The reproduction of a rebuild under a limit of the address space: a 2048 x 2048 map at pitch
// 4, whose 64 MiB bitmap does not fit, leaves the map as it was and a run works.
TEST(RebuildUnderALimit, AMapThatDoesNotFitLeavesTheOldOne) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit allows";
#else
    const int result = InChild(
        [] {
            CGridMap grid;
            DrawBusyMap(grid);
            const GridState before = Snapshot(grid);
            long pages = 0;
            if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
                if (std::fscanf(statm, "%ld", &pages) != 1) {
                    pages = 0;
                }
                std::fclose(statm);
            }
            if (pages == 0) {
                return 3;
            }
            const rlim_t limit = rlim_t(pages) * 4096 + (40 << 20);
            const rlimit as{limit, limit};
            if (::setrlimit(RLIMIT_AS, &as) != 0) {
                return 4;
            }
            try {
                grid.Init(2048, 2048, 4, 4, 1, 1);
                return 1;
            } catch (const CMemoryException&) {
            }
            const GridState after = Snapshot(grid);
            ExpectSameMap(before, after);
            EXPECT_EQ(after.pathLength, before.pathLength);
            grid.FindPath();
            grid.EnsureBitmap();
            EXPECT_EQ(grid.m_nPathLength, before.pathLength);
            return testing::Test::HasFailure() ? 2 : 0;
        },
        false);
    EXPECT_EQ(result, 0);
#endif
}

}  // namespace
