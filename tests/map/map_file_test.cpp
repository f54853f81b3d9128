/*
 * Runs map files through CGridMap in both directions: a stored grid must have the expected bytes,
 * and a loaded file must give the expected geometry, points, cells and bitmap. A file is ten
 * 32-bit integers followed by one byte a cell, row by row; most cases build one from a MapHeader
 * and cells, bend or shorten it, and hand it to Load. A section of cells that ends early is
 * completed, while a short header, a bad size or point, or a broken ring throws and must leave the
 * grid's map as it was. The last cases check how many bytes of a stream FileBound asks for, judged
 * from its first bytes.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "map/map.h"
#include "map/text_map.h"
#include "platform/core/archive.h"
#include "platform/core/mapped_file.h"
#include "tests/map/map_test_util.h"

namespace {

// The order is columns, rows, pitch, gaps, end point, start point, so the end comes before the
// start. Both points lie in opposite corners of the interior, which runs from 1 to 30 in a map of
// 32 by 32.
constexpr MapHeader DEFAULT{32, 32, 8, 8, 1, 1, 1, 1, 30, 30};

// Works on its own copy, so one whole file can serve for many cuts. A size above the present one
// would append zeros instead of cutting.
std::vector<BYTE> Cut(std::vector<BYTE> bytes, size_t size) {
    bytes.resize(size);
    return bytes;
}

// Cells lie row by row, so (x, y) is at y * cols + x. The arguments are not checked: the cell must
// lie inside the vector.
std::vector<BYTE> WithCell(std::vector<BYTE> cells, int cols, int x, int y, BYTE code) {
    cells[size_t(y) * cols + x] = code;
    return cells;
}

// The bitmap's size is columns times cell width, without the gaps added, because the cell width is
// a pitch that already holds the gap.
void ExpectGeometry(const CGridMap& grid, const MapHeader& h) {
    EXPECT_EQ(grid.m_nCols, h.cols);
    EXPECT_EQ(grid.m_nRows, h.rows);
    EXPECT_EQ(grid.m_nCellWidth, h.cellWidth);
    EXPECT_EQ(grid.m_nCellHeight, h.cellHeight);
    EXPECT_EQ(grid.m_nBorderX, h.borderX);
    EXPECT_EQ(grid.m_nBorderY, h.borderY);
    EXPECT_EQ(grid.m_ptEnd, (POINT{h.endX, h.endY}));
    EXPECT_EQ(grid.m_ptStart, (POINT{h.startX, h.startY}));
    EXPECT_EQ(grid.m_nBitmapWidth, h.cols * h.cellWidth);
    EXPECT_EQ(grid.m_nBitmapHeight, h.rows * h.cellHeight);
    // Guards the two reads through the pointer below it. A failure returns from this helper only,
    // and the calling test goes on.
    ASSERT_NE(grid.m_pWave, nullptr);
    EXPECT_EQ(grid.m_pWave->m_nCols, h.cols);
    EXPECT_EQ(grid.m_pWave->m_nRows, h.rows);
}

TEST(GridStore, DefaultMapIs1064BytesWithTenLittleEndianIntegersFirst) {
    CGridMap grid;
    grid.Init(32, 32, 8, 8, 1, 1);
    const std::vector<BYTE> file = Store(grid);
    // 40 bytes of header and 32 * 32 = 1024 cells make 1064.
    ASSERT_EQ(file.size(), 1064u);
    const std::vector<BYTE> header(file.begin(), file.begin() + 40);
    EXPECT_EQ(header,
              (std::vector<BYTE>{32, 0, 0, 0, 32, 0, 0, 0, 8, 0, 0, 0, 8,  0, 0, 0, 1,  0, 0, 0,
                                 1,  0, 0, 0, 1,  0, 0, 0, 1, 0, 0, 0, 30, 0, 0, 0, 30, 0, 0, 0}));
    EXPECT_EQ(std::vector<BYTE>(file.begin() + 40, file.end()), Cells(grid));
}

// With no map every header field is still zero and no cell follows, so the file is 40 zero bytes.
TEST(GridStore, GridWithoutAMapStoresTheHeaderAlone) {
    CGridMap grid;
    EXPECT_EQ(Store(grid), std::vector<BYTE>(40, 0));
}

TEST(GridStore, TwoStoresOfAnUnchangedMapAreIdentical) {
    CGridMap grid;
    DrawMap(grid, {"#######", "#E.#..#", "#..#.S#", "#.....#", "#######"});
    // The run leaves waves in the cells, so the comparison also covers a map whose cells hold more
    // than what was drawn.
    grid.FindPath();
    EXPECT_EQ(Store(grid), Store(grid));
}

TEST(GridLoad, StoredMapReadsBackWithItsGeometryPointsAndCells) {
    CGridMap source;
    source.Init(20, 12, 5, 6, 2, 0);
    // Every value differs from a default map's, so a field left unread would show. Moving the end
    // takes three steps here: free its old cell (1, 1), write the code at (7, 3) and set the
    // point, since the file holds the codes and the points separately. The start stays where Init
    // put it, at (20 - 2, 12 - 2) = (18, 10).
    source.SetCell(4, 5, CELL_WALL);
    source.SetCell(1, 1, CELL_FREE);
    source.SetCell(7, 3, CELL_END);
    source.m_ptEnd = POINT{7, 3};
    const std::vector<BYTE> file = Store(source);

    CGridMap target;
    target.Init(32, 32, 8, 8, 1, 1);
    Load(target, file);

    ExpectGeometry(target, {20, 12, 5, 6, 2, 0, 7, 3, 18, 10});
    EXPECT_EQ(Cells(target), Cells(source));
    ExpectBitmapShowsMap(target);
}

TEST(GridLoad, MapStoredAfterARunComesBackWithItsWavesAndNoPath) {
    CGridMap source;
    DrawMap(source, {"#######", "#E.#..#", "#..#.S#", "#.....#", "#######"});
    source.FindPath();
    ASSERT_GT(source.m_nPathLength, 0);

    CGridMap target;
    // The target gets a run and a shown path of its own first. On a fresh grid the checks below
    // for a length of 0 and no path shown would pass even if the load left them alone.
    OpenSixBySix(target, {1, 1}, {3, 3});
    target.FindPath();
    ASSERT_TRUE(target.m_bShowPath);
    Load(target, Store(source));

    EXPECT_EQ(Cells(target), Cells(source));
    // The wave starts at the end point, (1, 1), so its right-hand neighbour carries number 1.
    EXPECT_EQ(CellAt(target, 2, 1), 1);
    EXPECT_EQ(target.m_nPathLength, 0);
    EXPECT_FALSE(target.m_bShowPath);
    ExpectBitmapShowsMap(target);
}

// A map read with no waves in it is run twice: the second run's erase must take away the first
// run's waves, though the reader found none.
TEST(GridLoad, AMapReadWithoutWavesIsErasedAfterItsFirstRun) {
    CGridMap source;
    DrawMap(source, {"#######", "#E.#..#", "#..#.S#", "#.....#", "#######"});
    CGridMap grid;
    Load(grid, Store(source));
    grid.FindPath();
    const std::vector<BYTE> first = Cells(grid);
    const int steps = grid.m_nPathLength;
    ASSERT_GT(steps, 0);
    grid.FindPath();
    EXPECT_EQ(grid.m_nPathLength, steps);
    EXPECT_EQ(Cells(grid), first);
}

// A wave number written after the read is erased by the next run like any other: the run gives
// the cell the number of its own wave.
TEST(GridLoad, AWaveCodeSetAfterTheReadIsErasedByTheNextRun) {
    CGridMap grid;
    Load(grid, MapFile(MapHeader{10, 7, 4, 4, 1, 1, 1, 1, 8, 5}));
    grid.SetCell(4, 3, 77);
    grid.FindPath();
    // The wave starts from the end point (1, 1) and the moves include diagonals, so the cell is
    // max(4 - 1, 3 - 1) = 3 steps away.
    EXPECT_EQ(CellAt(grid, 4, 3), 3);
}

// The waves a file holds stay until its map is run, as the window shows them, and the run
// erases them first.
TEST(GridLoad, TheWavesOfAFileAreErasedByTheRun) {
    CGridMap source;
    DrawMap(source, {"#######", "#E.#..#", "#..#.S#", "#.....#", "#######"});
    source.FindPath();
    const std::vector<BYTE> afterRun = Cells(source);
    CGridMap grid;
    Load(grid, Store(source));
    EXPECT_EQ(Cells(grid), afterRun);
    grid.FindPath();
    EXPECT_EQ(grid.m_nPathLength, source.m_nPathLength);
    EXPECT_EQ(Cells(grid), afterRun);
}

// A file read through a mapping of it gives the map that reading it through CFile gives: its
// waves kept, its stray points freed, a short cell section completed.
struct MappedReadCase {
    const char* name;
    std::vector<BYTE> file;
};

std::vector<BYTE> AfterRun() {
    CGridMap source;
    DrawMap(source, {"#######", "#E.#..#", "#..#.S#", "#.....#", "#######"});
    source.FindPath();
    return Store(source);
}

// The 5600 cells reach past 4096, with one stray code on each side of that mark: the end code at
// (9, 40) is cell 2809, and the start code at 79 * 70 - 2 = 5528 is (68, 78), the last interior
// cell. The 17 at (50, 50) is a wave and has to survive the read.
std::vector<BYTE> WithStrayPoints() {
    const MapHeader h{70, 80, 2, 2, 0, 0, 5, 5, 60, 70};
    std::vector<BYTE> cells = RingCells(70, 80, {5, 5}, {60, 70});
    cells[40 * 70 + 9] = CELL_END;
    cells[79 * 70 - 2] = CELL_START;
    cells[50 * 70 + 50] = 17;
    return MapFile(h, cells);
}

class GridMappedRead : public testing::TestWithParam<MappedReadCase> {};

TEST_P(GridMappedRead, GivesTheMapThatAFileReadGives) {
    // mkdtemp writes the directory's final name over the X's in place, so the string must be
    // modifiable, and it is the directory's path from then on.
    std::string pattern = testing::TempDir() + "korvel-mapped-map-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::string path = pattern + "/map.map";
    {
        CFile out(path, CFile::modeCreate | CFile::modeWrite);
        out.Write(GetParam().file.data(), UINT(GetParam().file.size()));
        out.Close();
    }
    CGridMap read;
    CGridMap mapped;
    {
        // The archive is declared after the file it reads from, so it is destroyed first, while
        // the file still exists.
        CFile file(path, CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        read.Serialize(ar);
    }
    {
        // The mapping ends with this block, yet the map is compared and run after it, so the map
        // must hold its own cells and not point into the mapping.
        CMappedFile file(path);
        CArchive ar(&file, CArchive::load);
        mapped.Serialize(ar);
    }
    // The file goes first, because rmdir removes only an empty directory.
    std::remove(path.c_str());
    ::rmdir(pattern.c_str());
    // Both bitmaps are brought up to date before the snapshots, so that the maps are compared in
    // the same state.
    mapped.EnsureBitmap();
    read.EnsureBitmap();
    EXPECT_TRUE(SameMapValues(Snapshot(mapped), Snapshot(read)));
    EXPECT_EQ(Cells(mapped), Cells(read));
    // Running both maps also compares what equal cells do not show, such as whether the old waves
    // are known to need erasing.
    mapped.FindPath();
    read.FindPath();
    EXPECT_EQ(mapped.m_nPathLength, read.m_nPathLength);
    EXPECT_EQ(Cells(mapped), Cells(read));
}

// The short section holds 25 of 70 cells: rows 0 and 1 and half of row 2. Its end code stands at
// (1, 1) while the header puts the end at (3, 2), so this case has a stray point too.
INSTANTIATE_TEST_SUITE_P(
    Files, GridMappedRead,
    testing::Values(MappedReadCase{"Plain", MapFile(MapHeader{40, 30, 3, 3, 1, 1, 1, 1, 38, 28})},
                    MappedReadCase{"AfterARun", AfterRun()},
                    MappedReadCase{"StrayPointsAndAWave", WithStrayPoints()},
                    MappedReadCase{"ShortSection", MapFile(MapHeader{10, 7, 4, 4, 1, 1, 3, 2, 6, 5},
                                                           Cut(RingCells(10, 7), 25))}),
    [](const testing::TestParamInfo<MappedReadCase>& info) {
        return std::string(info.param.name);
    });

// A map large enough for many blocks of 4 KiB: the reader frees the stray points and keeps the
// waves in every one of them, and the erase then takes the waves away, wherever they stand.
struct LargeReadCase {
    const char* name;
    size_t every;  // a stray point or a wave every so many cells
    BYTE code;
};

class GridLargeRead : public testing::TestWithParam<LargeReadCase> {};

// Three copies are kept in step: the cells as filed, as they should be after the read, and as they
// should be after the erase. The last is the plain ring with its two points, since a stray point
// is freed by the read and a wave by the erase.
TEST_P(GridLargeRead, FreesStrayPointsKeepsWavesAndErasesThem) {
    constexpr int SIDE = 150;
    const MapHeader h{SIDE, SIDE, 1, 1, 0, 0, 1, 1, SIDE - 2, SIDE - 2};
    std::vector<BYTE> cells = RingCells(SIDE, SIDE);
    std::vector<BYTE> read = cells;
    std::vector<BYTE> erased = cells;
    // The step decides how many cells change. With 11327 the loop visits cell 0, which is a ring
    // corner and skipped, then 11327 = 75 * 150 + 77, which is (77, 75); the next would be 22654,
    // past the 22500 cells, so exactly one cell changes.
    for (size_t i = 0; i < cells.size(); i += GetParam().every) {
        const size_t x = i % SIDE;
        const size_t y = i / SIDE;
        // A foreign code in the ring would have the whole file refused, and overwriting one of the
        // map's own points would change a different rule from the one under test.
        if (x == 0 || y == 0 || x + 1 == SIDE || y + 1 == SIDE || cells[i] != CELL_FREE) {
            continue;
        }
        cells[i] = GetParam().code;
        read[i] = IsWaveCode(GetParam().code) ? GetParam().code : CELL_FREE;
    }
    CGridMap grid;
    Load(grid, MapFile(h, cells));
    EXPECT_EQ(Cells(grid), read);
    // No run has taken place, so the erase has to find waves that came from the file alone.
    grid.Clear(FALSE);
    EXPECT_EQ(Cells(grid), erased);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, GridLargeRead,
    testing::Values(LargeReadCase{"EndCodeEveryFewCells", 97, CELL_END},
                    LargeReadCase{"StartCodeEveryFewCells", 89, CELL_START},
                    LargeReadCase{"OneStartCodeInTheMiddle", 11327, CELL_START},
                    LargeReadCase{"WaveEveryFewCells", 101, 9},
                    LargeReadCase{"OneWaveInTheMiddle", 11327, MAX_WAVE}),
    [](const testing::TestParamInfo<LargeReadCase>& info) { return std::string(info.param.name); });

TEST(GridLoad, NewGeometryRebuildsTheBitmap) {
    CGridMap grid;
    grid.Init(32, 32, 8, 8, 1, 1);
    const MapHeader h{64, 48, 5, 5, 0, 0, 1, 1, 62, 46};
    Load(grid, MapFile(h));
    ExpectGeometry(grid, h);
    // 64 columns of 5 pixels make 320 and 48 rows of 5 make 240. The height is negative because
    // that is how a Windows bitmap header marks rows stored from the top down.
    EXPECT_EQ(grid.m_pBitmapInfo->bmiHeader.biWidth, 320);
    EXPECT_EQ(grid.m_pBitmapInfo->bmiHeader.biHeight, -240);
    ExpectBitmapShowsMap(grid);
}

// The codes of the points stand at the file's points, not at a new map's.
TEST(GridLoad, HeaderAloneGivesANewMapOfItsSizeWithTheFilesPoints) {
    CGridMap grid;
    grid.Init(32, 32, 8, 8, 1, 1);
    const MapHeader h{10, 7, 4, 4, 1, 1, 3, 2, 6, 5};
    Load(grid, MapFile(h, {}));
    ExpectGeometry(grid, h);
    EXPECT_EQ(Cells(grid), RingCells(10, 7, {3, 2}, {6, 5}));
}

TEST(GridLoad, ShortCellSectionKeepsTheNewMapsCellsBeyondIt) {
    const MapHeader h{10, 7, 4, 4, 1, 1, 3, 2, 6, 5};
    std::vector<BYTE> section = RingCells(10, 7);
    section[1 * 10 + 1] = CELL_FREE;
    // Cell 24, the last one inside the section of 25.
    section[2 * 10 + 4] = CELL_WALL;
    // Cell 53 lies beyond the cut, so this wall must not turn up in the map that is read.
    section[5 * 10 + 3] = CELL_WALL;
    section.resize(25);  // rows 0 and 1 and the first five cells of row 2

    CGridMap grid;
    Load(grid, MapFile(h, section));

    // The end point (3, 2) lies in the section, which holds a free cell there; the start point
    // (6, 5) lies beyond it and gets its code.
    std::vector<BYTE> expected = RingCells(10, 7, {1, 1}, {6, 5});
    // RingCells has put an end code at (1, 1), and the file holds a free cell there. The expected
    // map therefore has no end code at all, although the end point is still (3, 2).
    expected[1 * 10 + 1] = CELL_FREE;
    expected[2 * 10 + 4] = CELL_WALL;
    EXPECT_EQ(Cells(grid), expected);
    ExpectGeometry(grid, h);
}

TEST(GridLoad, BytesAfterTheCellsAreIgnored) {
    CGridMap source;
    source.Init(16, 16, 8, 8, 1, 1);
    source.SetCell(5, 5, CELL_WALL);
    std::vector<BYTE> file = Store(source);
    std::vector<BYTE> longer = file;
    longer.insert(longer.end(), {1, 2, 3, 0, 0, 0, 0, 0, 0});

    CGridMap a;
    CGridMap b;
    Load(a, file);
    Load(b, longer);
    EXPECT_EQ(Cells(a), Cells(b));
    // Storing the map gives the file without the nine extra bytes, so they are not carried along
    // either.
    EXPECT_EQ(Store(b), file);
}

struct RefusedFile {
    const char* name;
    std::vector<BYTE> file;
    // True demands that the exception's cause is endOfFile; false accepts a CArchiveException of
    // whatever cause.
    bool endOfFile;
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of the
// bytes of its file.
void PrintTo(const RefusedFile& c, std::ostream* os) {
    *os << c.name;
}

// A grid in use: its own geometry, an edited map with moved points, the waves and path of a
// run, and a scroll position.
class GridRefusedFile : public testing::TestWithParam<RefusedFile> {
protected:
    void SetUp() override {
        DrawMap(m_grid, {"##########", "#....#...#", "#.##.#.#.#", "#E.#...#S#", "##########"});
        m_grid.SetCellGeometry(6, 5, 1, 2);
        m_grid.FindPath();
        // Without a path the test could not tell whether the load forgets one. A fatal failure
        // here keeps the test body from running.
        ASSERT_GT(m_grid.m_nPathLength, 0);
    }
    CGridMap m_grid;
};

TEST_P(GridRefusedFile, ThrowsAndLeavesTheMapAsItWas) {
    const GridState before = Snapshot(m_grid);
    try {
        Load(m_grid, GetParam().file);
        // Reached only if Load returns normally. It records the failure and leaves the test, so
        // the checks below run only after a CArchiveException.
        FAIL() << "the file was accepted";
    } catch (const CArchiveException& e) {
        if (GetParam().endOfFile) {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
        }
    }
    const GridState after = Snapshot(m_grid);
    ExpectSameMap(before, after);
    // The path's points are unchanged even though its length is 0 below: forgetting a path resets
    // the length and the flag and does not wipe the points.
    EXPECT_EQ(after.path, before.path);
    // The path is forgotten before the first byte is read, refused file or not.
    EXPECT_FALSE(m_grid.m_bShowPath);
    EXPECT_EQ(m_grid.m_nPathLength, 0);
}

const std::vector<BYTE> DEFAULT_FILE = MapFile(DEFAULT);

// The header needs all of its 40 bytes: 24 end after the gaps, 28 after the end's column, 36 after
// the start's column, and 39 miss one byte. Exactly 40 are accepted, as the test of the header
// alone shows.
INSTANTIATE_TEST_SUITE_P(
    CutShort, GridRefusedFile,
    testing::Values(RefusedFile{"Empty", {}, true},
                    RefusedFile{"ThreeBytes", Cut(DEFAULT_FILE, 3), true},
                    RefusedFile{"SizesOnly", Cut(DEFAULT_FILE, 24), true},
                    RefusedFile{"EndXOnly", Cut(DEFAULT_FILE, 28), true},
                    RefusedFile{"StartXOnly", Cut(DEFAULT_FILE, 36), true},
                    RefusedFile{"ThirtyNineBytes", Cut(DEFAULT_FILE, 39), true}),
    [](const testing::TestParamInfo<RefusedFile>& info) { return std::string(info.param.name); });

RefusedFile Refused(const char* name, MapHeader h) {
    return {name, MapFile(h), false};
}

// The picture's limits apply to products of values that are each allowed alone: 113 * 145 = 16385
// is one pixel too wide, and 4096 * 5 = 20480 is too tall. In the last case 16384 by 2049 * 2 =
// 4098 pixels, at a byte each, pass 64 MiB by two rows.
INSTANTIATE_TEST_SUITE_P(
    Geometry, GridRefusedFile,
    testing::Values(Refused("TwoColumns", {2, 32, 8, 8, 1, 1, 1, 1, 1, 30}),
                    Refused("TwoRows", {32, 2, 8, 8, 1, 1, 1, 1, 30, 1}),
                    Refused("NoColumns", {0, 32, 8, 8, 1, 1, 1, 1, 1, 30}),
                    Refused("NegativeRows", {32, -5, 8, 8, 1, 1, 1, 1, 30, 1}),
                    Refused("ZeroCellWidth", {32, 32, 0, 8, 0, 1, 1, 1, 30, 30}),
                    Refused("ZeroCellHeight", {32, 32, 8, 0, 1, 0, 1, 1, 30, 30}),
                    Refused("NegativeCellWidth", {32, 32, -8, 8, 1, 1, 1, 1, 30, 30}),
                    Refused("NegativeGapX", {32, 32, 8, 8, -1, 1, 1, 1, 30, 30}),
                    Refused("NegativeGapY", {32, 32, 8, 8, 1, -1, 1, 1, 30, 30}),
                    Refused("ColumnsBeyond4096", {4097, 3, 1, 1, 0, 0, 1, 1, 4095, 1}),
                    Refused("RowsBeyond4096", {3, 4097, 1, 1, 0, 0, 1, 1, 1, 4095}),
                    Refused("HugeColumns", {INT_MAX, 3, 1, 1, 0, 0, 1, 1, 1, 1}),
                    Refused("PitchBeyond256", {8, 8, 257, 8, 1, 1, 1, 1, 6, 6}),
                    Refused("GapBeyond256", {8, 8, 8, 8, 1, 257, 1, 1, 6, 6}),
                    Refused("PictureWiderThan16384", {113, 8, 145, 1, 0, 0, 1, 1, 6, 6}),
                    Refused("PictureTallerThan16384", {8, 4096, 1, 5, 0, 0, 1, 1, 6, 6}),
                    Refused("PictureBeyond64MiB", {64, 2049, 256, 2, 0, 0, 1, 1, 6, 6})),
    [](const testing::TestParamInfo<RefusedFile>& info) { return std::string(info.param.name); });

// Columns and rows 0 and 31 are the ring, so a point's coordinates must lie from 1 to 30. The
// extreme values check that a point is tested before it is used to find a cell.
INSTANTIATE_TEST_SUITE_P(
    Points, GridRefusedFile,
    testing::Values(Refused("EndOnTheLeftRing", {32, 32, 8, 8, 1, 1, 0, 1, 30, 30}),
                    Refused("EndOnTheTopRing", {32, 32, 8, 8, 1, 1, 1, 0, 30, 30}),
                    Refused("EndOnTheRightRing", {32, 32, 8, 8, 1, 1, 31, 5, 30, 30}),
                    Refused("EndOutsideBelow", {32, 32, 8, 8, 1, 1, 5, 40, 30, 30}),
                    Refused("StartOnTheBottomRing", {32, 32, 8, 8, 1, 1, 1, 1, 30, 31}),
                    Refused("StartNegative", {32, 32, 8, 8, 1, 1, 1, 1, -3, 4}),
                    Refused("StartFarAway", {32, 32, 8, 8, 1, 1, 1, 1, INT_MAX, 4})),
    [](const testing::TestParamInfo<RefusedFile>& info) { return std::string(info.param.name); });

const std::vector<BYTE> RING = RingCells(32, 32);

// The ring is checked as far as the section reaches. In the short case the freed cell (31, 1) is
// cell 63, inside the 70 bytes kept, so the file is refused although most of the ring is absent.
INSTANTIATE_TEST_SUITE_P(
    Ring, GridRefusedFile,
    testing::Values(
        RefusedFile{"FreeCellInTheTopRow", MapFile(DEFAULT, WithCell(RING, 32, 9, 0, CELL_FREE)),
                    false},
        RefusedFile{"EndCodeInTheLeftColumn", MapFile(DEFAULT, WithCell(RING, 32, 0, 12, CELL_END)),
                    false},
        RefusedFile{"WaveInTheRightColumn", MapFile(DEFAULT, WithCell(RING, 32, 31, 30, 7)), false},
        RefusedFile{"FreeCornerAtTheBottom",
                    MapFile(DEFAULT, WithCell(RING, 32, 31, 31, CELL_FREE)), false},
        RefusedFile{"FreeRingCellInAShortSection",
                    MapFile(DEFAULT, Cut(WithCell(RING, 32, 31, 1, CELL_FREE), 70)), false}),
    [](const testing::TestParamInfo<RefusedFile>& info) { return std::string(info.param.name); });

struct AcceptedFile {
    const char* name;
    MapHeader header;
};

void PrintTo(const AcceptedFile& c, std::ostream* os) {
    *os << c.name;
}

class GridAcceptedBounds : public testing::TestWithParam<AcceptedFile> {};

TEST_P(GridAcceptedBounds, AreRead) {
    const MapHeader& h = GetParam().header;
    CGridMap grid;
    Load(grid, MapFile(h));
    ExpectGeometry(grid, h);
    EXPECT_EQ(Cells(grid), RingCells(h.cols, h.rows));
}

// These stand exactly on the limits that the refused cases pass: 4096 * 4 = 16384 pixels to a
// side, and 16384 * (2048 * 2) = 64 MiB. In the smallest map the only interior cell is both the
// end and the start.
INSTANTIATE_TEST_SUITE_P(
    Limits, GridAcceptedBounds,
    testing::Values(AcceptedFile{"SmallestMap", {3, 3, 1, 1, 0, 0, 1, 1, 1, 1}},
                    AcceptedFile{"Columns4096", {4096, 3, 4, 1, 0, 0, 1, 1, 4094, 1}},
                    AcceptedFile{"Rows4096", {3, 4096, 1, 4, 0, 0, 1, 1, 1, 4094}},
                    AcceptedFile{"PitchAndGaps256", {3, 3, 256, 256, 256, 256, 1, 1, 1, 1}},
                    AcceptedFile{"Picture64MiB", {64, 2048, 256, 2, 0, 0, 1, 1, 62, 2046}}),
    [](const testing::TestParamInfo<AcceptedFile>& info) { return std::string(info.param.name); });

TEST(GridLoad, ShortSectionWithoutTheRingsLaterCellsIsAccepted) {
    CGridMap grid;
    // The 37 cells end inside row 1, before its right-hand ring cell at 63. Ring cells the file
    // does not hold are taken from a new map and are no reason to refuse it.
    const std::vector<BYTE> cells = Cut(RingCells(32, 32), 32 + 5);
    Load(grid, MapFile(DEFAULT, cells));
    EXPECT_EQ(Cells(grid), RingCells(32, 32));
}

struct BoundCase {
    const char* name;
    std::vector<BYTE> head;  // the file's first bytes
    size_t bound;
};

void PrintTo(const BoundCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<BYTE> Head(const std::string& text) {
    return std::vector<BYTE>(text.begin(), text.end());
}

// The added bytes are zeros, as a stream that never ends might go on delivering after the map.
std::vector<BYTE> FollowedBy(std::vector<BYTE> file, size_t zeros) {
    file.resize(file.size() + zeros);
    return file;
}

class GridFileBound : public testing::TestWithParam<BoundCase> {};

// Where a read of a map file from an endless stream stops: a binary map after its cells, a text
// map at the largest size of one, a header whose sizes the reader refuses after the header.
TEST_P(GridFileBound, IsWhereTheReaderStops) {
    const BoundCase& c = GetParam();
    EXPECT_EQ(CGridMap::FileBound(c.head.data(), c.head.size()), c.bound);
}

// The columns and rows in the first eight bytes settle a binary map's bound: 20 * 12 cells give 40
// + 240 = 280, whatever follows. If the sizes are out of range or cut off, the bound is the
// header's 40. The four letters "type" are enough for a text map; read as a little-endian column
// count they would exceed a billion, so no acceptable binary map begins with them.
INSTANTIATE_TEST_SUITE_P(
    Heads, GridFileBound,
    testing::Values(
        BoundCase{"BinaryMap", MapFile({20, 12, 5, 6, 2, 0, 1, 1, 18, 10}), 40 + 20 * 12},
        BoundCase{"BinaryMapFollowedByZeros",
                  FollowedBy(MapFile({20, 12, 5, 6, 2, 0, 1, 1, 18, 10}), 5000), 40 + 20 * 12},
        BoundCase{"ColumnsAndRowsAlone", MapFields({4096, 4096}), 40 + 4096 * 4096},
        BoundCase{"SmallestSides", MapFields({3, 3}), 40 + 9},
        BoundCase{"ColumnsPastTheLargest", MapFields({4097, 16}), 40},
        BoundCase{"RowsBelowThree", MapFields({16, 2}), 40},
        BoundCase{"NegativeColumns", MapFields({-16, 16}), 40},
        BoundCase{"HugeSides", MapFields({INT_MAX, INT_MAX}), 40},
        BoundCase{"CutInsideTheRows", Cut(MapFields({16, 16}), 6), 40}, BoundCase{"Empty", {}, 40},
        BoundCase{"TextMap", Head("type octile\nheight 2\nwidth 3\nmap\n...\n...\n"),
                  TEXT_MAP_MAX_BYTES},
        BoundCase{"TextTagAlone", Head("type"), TEXT_MAP_MAX_BYTES}),
    [](const testing::TestParamInfo<BoundCase>& info) { return std::string(info.param.name); });

}  // namespace
