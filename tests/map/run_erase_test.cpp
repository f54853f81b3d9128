// A run erases the waves before it from the record of the run that left them, and by a pass over
// every cell when the cells hold waves that no recorded run gave them. Whatever happened to the
// map since the last run, the run leaves what it leaves after Clear(FALSE), which erases every
// wave number in one pass.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "map/map_drawing.h"
#include "map/map_generator.h"
#include "tests/map/map_test_util.h"

namespace {

// Rooms joined by doors, so that an edit can shut waves of the last run away from the next.
const std::vector<std::string> ROOMS = {
    "##################", "#E.....#.........#", "#......#.........#", "#..........#.....#",
    "#......#...#.....#", "####.###...#######", "#......#...#.....#", "#......#.........#",
    "#......#...#....S#", "##################",
};

// A map with its history that stops its runs after wave nStopAfter, as Esc does in the window
// (0: never).
class TestedMap : public FollowedMap {
public:
    int nStopAfter = 0;

protected:
    int OnWave() override { return nStopAfter != 0 && m_pWave->m_nWave >= nStopAfter ? 1 : 0; }
};

// The cells of a map that another run left in the rooms, its waves in them.
std::vector<BYTE> FileWithWaves() {
    CGridMap other;
    DrawMap(other, ROOMS);
    other.EditCells({{POINT{4, 5}, CELL_WALL}}, nullptr, POINT{});
    other.EditCells({{POINT{1, 1}, CELL_FREE}, {POINT{14, 2}, CELL_END}}, &other.m_ptEnd,
                    POINT{14, 2});
    other.FindPath();
    return Store(other);
}

void WallAt(CGridMap& map, int x, int y) {
    map.EditCells({{POINT{x, y}, CELL_WALL}}, nullptr, POINT{});
}

struct EraseCase {
    const char* name;
    // What happens between the first run and the second.
    std::function<void(TestedMap&)> between;
};

void PrintTo(const EraseCase& c, std::ostream* os) {
    *os << c.name;
}

const EraseCase CASES[] = {
    {"NothingChanged", [](TestedMap&) {}},
    {"ADoorWalledUp", [](TestedMap& m) { WallAt(m, 4, 5); }},
    {"TheEndMovedBehindAWall",
     [](TestedMap& m) {
         WallAt(m, 4, 5);
         m.EditCells({{POINT{1, 1}, CELL_FREE}, {POINT{14, 2}, CELL_END}}, &m.m_ptEnd,
                     POINT{14, 2});
     }},
    {"TheStartMovedIntoTheWaves",
     [](TestedMap& m) {
         m.EditCells({{POINT{16, 8}, CELL_FREE}, {POINT{2, 3}, CELL_START}}, &m.m_ptStart,
                     POINT{2, 3});
     }},
    {"WallsPaintedOverWavesThenUndone",
     [](TestedMap& m) {
         WallAt(m, 4, 5);
         WallAt(m, 9, 3);
         m.history.Undo(m);
     }},
    {"AnEditUndoneAndRedone",
     [](TestedMap& m) {
         WallAt(m, 4, 5);
         m.history.Undo(m);
         m.history.Redo(m);
     }},
    {"AnotherRunBetween",
     [](TestedMap& m) {
         WallAt(m, 4, 5);
         m.FindPath();
         m.history.Undo(m);
     }},
    {"ARunStoppedAfterItsFourthWave",
     [](TestedMap& m) {
         WallAt(m, 4, 5);
         m.nStopAfter = 4;
         m.FindPath();
         m.nStopAfter = 0;
         m.history.Undo(m);
     }},
    {"ARunStoppedWithAWallLeft",
     [](TestedMap& m) {
         m.nStopAfter = 4;
         m.FindPath();
         m.nStopAfter = 0;
         WallAt(m, 4, 5);
     }},
    {"AMapWithWavesRead", [](TestedMap& m) { Load(m, FileWithWaves()); }},
    {"AMapWithWavesReadThenEdited",
     [](TestedMap& m) {
         Load(m, FileWithWaves());
         WallAt(m, 9, 3);
     }},
    {"ANewPitch", [](TestedMap& m) { m.SetCellGeometry(4, 4, 1, 1); }},
    // A cell that no run reached, a wall.
    {"AWaveNumberSetInACell", [](TestedMap& m) { m.SetCell(7, 1, 77); }},
    {"TheWavesErased", [](TestedMap& m) { m.Clear(FALSE); }},
    {"EverythingCleared", [](TestedMap& m) { m.Clear(TRUE); }},
    {"AMazePutIn",
     [](TestedMap& m) {
         m.PutDrawing(GeneratedDrawing(GenerateMaze(m.m_nCols, m.m_nRows, 4711), 8, 8, 1, 1));
     }},
};

class RunErase : public testing::TestWithParam<EraseCase> {};

TEST_P(RunErase, LeavesWhatARunAfterAFullEraseLeaves) {
    TestedMap byRecord;
    TestedMap byPass;
    for (TestedMap* map : {&byRecord, &byPass}) {
        DrawMap(*map, ROOMS);
        map->history.Reset(TakeDrawing(*map));
        map->FindPath();
        ASSERT_GT(map->m_nPathLength, 0);
        GetParam().between(*map);
    }
    ASSERT_EQ(Cells(byRecord), Cells(byPass));
    byPass.Clear(FALSE);

    byRecord.FindPath();
    byPass.FindPath();

    EXPECT_EQ(Cells(byRecord), Cells(byPass));
    EXPECT_EQ(byRecord.m_nPathLength, byPass.m_nPathLength);
    EXPECT_EQ(Snapshot(byRecord).path, Snapshot(byPass).path);
    EXPECT_EQ(byRecord.m_pWave->m_record.Counts(), byPass.m_pWave->m_record.Counts());
    byRecord.EnsureBitmap();
    ExpectBitmapShowsMap(byRecord);
}

INSTANTIATE_TEST_SUITE_P(Between, RunErase, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<EraseCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
