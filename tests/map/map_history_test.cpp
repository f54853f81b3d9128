// The undo history on drawings alone: what a change keeps, undo and redo across changes of
// every kind, the limits, and the drawing taken from and put back into a map.
#include <gtest/gtest.h>

#include <vector>

#include "map/map.h"
#include "map/map_history.h"
#include "tests/map/map_test_util.h"

namespace {

MapDrawing Fresh(int cols, int rows, int pitch = 8, int gap = 1) {
    MapDrawing d;
    d.geometry = MapGeometry{cols, rows, pitch, pitch, gap, gap};
    d.cells = RingCells(cols, rows);
    d.end = POINT{1, 1};
    d.start = POINT{cols - 2, rows - 2};
    return d;
}

// An undo or a redo as the program makes one: the drawing got ready, then the step taken.
MapDrawing Undo(CMapHistory& history) {
    MapDrawing drawing = history.PrepareUndo();
    history.Undo(drawing);
    return drawing;
}

MapDrawing Redo(CMapHistory& history) {
    MapDrawing drawing = history.PrepareRedo();
    history.Redo(drawing);
    return drawing;
}

MapDrawing WithWall(MapDrawing d, int x, int y) {
    d.cells[size_t(y) * d.geometry.cols + x] = CELL_WALL;
    return d;
}

// One step of each kind the program records, from the same drawing.
struct EditCase {
    const char* name;
    MapDrawing (*edit)(const MapDrawing&);
};

MapDrawing DrawLine(const MapDrawing& d) {
    MapDrawing e = d;
    for (int x = 3; x <= 9; ++x) {
        e = WithWall(e, x, 5);
    }
    return e;
}

MapDrawing MovePoint(const MapDrawing& d) {
    MapDrawing e = d;
    e.cells[size_t(e.start.y) * e.geometry.cols + e.start.x] = CELL_FREE;
    e.start = POINT{4, 7};
    e.cells[size_t(7) * e.geometry.cols + 4] = CELL_START;
    return e;
}

MapDrawing ClearAll(const MapDrawing& d) {
    return Fresh(d.geometry.cols, d.geometry.rows, d.geometry.cellWidth, d.geometry.borderX);
}

MapDrawing Rebuild(const MapDrawing&) {
    return Fresh(48, 16, 4, 0);
}

MapDrawing Repitch(const MapDrawing& d) {
    MapDrawing e = d;
    e.geometry.cellWidth = 12;
    e.geometry.cellHeight = 5;
    e.geometry.borderX = 3;
    e.geometry.borderY = 3;
    return e;
}

const EditCase EDITS[] = {
    {"Line", DrawLine},   {"PointMove", MovePoint}, {"ClearAll", ClearAll},
    {"Rebuild", Rebuild}, {"Repitch", Repitch},
};

class MapHistoryEdit : public testing::TestWithParam<EditCase> {};

TEST_P(MapHistoryEdit, UndoGivesTheDrawingBeforeAndRedoTheOneAfter) {
    // A drawing with a wall and a moved end point, so that clearing changes it.
    MapDrawing before = WithWall(Fresh(20, 12), 6, 6);
    before.cells[size_t(1) * 20 + 1] = CELL_FREE;
    before.end = POINT{2, 3};
    before.cells[size_t(3) * 20 + 2] = CELL_END;
    const MapDrawing after = GetParam().edit(before);

    CMapHistory history;
    history.Reset(before);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    ASSERT_TRUE(history.Record(after));
    EXPECT_TRUE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());

    EXPECT_EQ(Undo(history), before);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_TRUE(history.CanRedo());
    EXPECT_EQ(Redo(history), after);
    EXPECT_EQ(Undo(history), before);
    EXPECT_EQ(Redo(history), after);
    EXPECT_FALSE(history.CanRedo());
}

INSTANTIATE_TEST_SUITE_P(Kinds, MapHistoryEdit, testing::ValuesIn(EDITS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MapHistory, ADrawingLikeTheLastOneIsNoChange) {
    CMapHistory history;
    history.Reset(Fresh(16, 16));
    EXPECT_FALSE(history.Record(Fresh(16, 16)));
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.GetSize(), 0u);
}

TEST(MapHistory, StepsBackAndForthThroughSeveralChangesAndANewChangeDropsTheRedoSide) {
    std::vector<MapDrawing> drawings{Fresh(16, 16)};
    for (int i = 1; i <= 4; ++i) {
        drawings.push_back(WithWall(drawings.back(), i + 2, 4));
    }
    CMapHistory history;
    history.Reset(drawings[0]);
    for (size_t i = 1; i < drawings.size(); ++i) {
        ASSERT_TRUE(history.Record(drawings[i]));
    }
    for (size_t i = drawings.size() - 1; i > 0; --i) {
        EXPECT_EQ(Undo(history), drawings[i - 1]) << "undo to " << i - 1;
    }
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(Redo(history), drawings[1]);
    EXPECT_EQ(Redo(history), drawings[2]);

    const MapDrawing other = WithWall(drawings[2], 10, 10);
    ASSERT_TRUE(history.Record(other));
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.GetRedoCount(), 0u);
    EXPECT_EQ(Undo(history), drawings[2]);
    EXPECT_EQ(Redo(history), other);
}

TEST(MapHistory, ResetForgetsEveryChange) {
    CMapHistory history;
    history.Reset(Fresh(16, 16));
    history.Record(WithWall(Fresh(16, 16), 3, 3));
    history.Record(WithWall(Fresh(16, 16), 4, 4));
    Undo(history);
    history.Reset(Fresh(32, 32));
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.GetSize(), 0u);
    ASSERT_TRUE(history.Record(WithWall(Fresh(32, 32), 5, 5)));
    EXPECT_EQ(Undo(history), Fresh(32, 32));
}

class MapHistoryOfAMap : public testing::Test {
protected:
    void SetUp() override {
        map.Init(16, 16, 4, 4, 1, 1);
        map.history.Reset(TakeDrawing(map));
    }
    void Wall(int x, int y) { map.EditCells({{{x, y}, CELL_WALL}}, nullptr, {}); }

    FollowedMap map;
};

// A run stamps both points again: the change after it starts from the drawing the run left,
// and undoing it gives that drawing, not the one before the run; so does a change of the whole
// map after a run.
TEST_F(MapHistoryOfAMap, AChangeAfterARunStartsFromTheDrawingTheRunLeft) {
    const MapDrawing fresh = TakeDrawing(map);
    Wall(1, 1);  // over the end point
    map.FindPath();
    const MapDrawing stamped = TakeDrawing(map);
    ASSERT_EQ(stamped.cells[16 + 1], CELL_END);

    Wall(7, 7);
    map.history.Undo(map);
    EXPECT_EQ(TakeDrawing(map), stamped);
    map.history.Undo(map);
    EXPECT_EQ(TakeDrawing(map), fresh);
    EXPECT_FALSE(map.history.CanUndo());

    map.history.Redo(map);
    map.FindPath();
    map.Clear(TRUE);
    map.history.Undo(map);
    EXPECT_EQ(TakeDrawing(map), stamped);
}

// An undo right after a run puts back the edit before it into the drawing the run left.
TEST_F(MapHistoryOfAMap, AnUndoAfterARunKeepsTheStampsOutsideTheChange) {
    Wall(1, 1);  // over the end point
    Wall(5, 5);
    map.FindPath();
    map.history.Undo(map);
    EXPECT_EQ(map.m_pCells[16 + 1], CELL_END);
    EXPECT_EQ(map.m_pCells[5 * 16 + 5], CELL_FREE);
}

// What a stroke hands the history: its own cells, the points, and one step however many cells
// it wrote; a point dropped back on its own cell changes nothing.
TEST_F(MapHistoryOfAMap, AnEditIsOneStepOfItsCellsAndPoints) {
    const MapDrawing fresh = TakeDrawing(map);
    map.EditCells({{{3, 3}, CELL_WALL}, {{4, 3}, CELL_WALL}, {{5, 3}, CELL_WALL}}, nullptr, {});
    const MapDrawing line = TakeDrawing(map);
    map.EditCells({{map.m_ptStart, CELL_FREE}, {{8, 9}, CELL_START}}, &map.m_ptStart, {8, 9});
    const MapDrawing moved = TakeDrawing(map);
    const POINT start = map.m_ptStart;
    map.EditCells({{start, CELL_FREE}, {start, CELL_START}}, &map.m_ptStart, start);
    EXPECT_EQ(map.history.GetUndoCount(), 2u);
    EXPECT_LT(map.history.GetSize(), 512u);

    map.history.Undo(map);
    EXPECT_EQ(TakeDrawing(map), line);
    map.history.Undo(map);
    EXPECT_EQ(TakeDrawing(map), fresh);
    map.history.Redo(map);
    map.history.Redo(map);
    EXPECT_EQ(TakeDrawing(map), moved);
}

TEST(MapHistory, AFewChangedCellsKeepOnlyThoseCells) {
    const MapDrawing big = Fresh(128, 128);
    CMapHistory history;
    history.Reset(big);
    history.Record(DrawLine(big));
    // Seven cells against the 32 KiB of two whole maps.
    EXPECT_LT(history.GetSize(), 7 * 6 + 512u);
    history.Record(Rebuild(big));
    EXPECT_GE(history.GetSize(), 128u * 128);
}

TEST(MapHistory, KeepsAtMostTheLimitOfChangesDroppingTheOldest) {
    std::vector<MapDrawing> drawings{Fresh(40, 40)};
    CMapHistory history;
    history.Reset(drawings[0]);
    const size_t nChanges = CMapHistory::MAX_CHANGES + 5;
    for (size_t i = 1; i <= nChanges; ++i) {
        // Each change moves one wall along the interior.
        MapDrawing next = Fresh(40, 40);
        next = WithWall(next, int(1 + i % 38), int(2 + i / 38 % 36));
        drawings.push_back(next);
        ASSERT_TRUE(history.Record(next)) << i;
    }
    EXPECT_EQ(history.GetUndoCount(), CMapHistory::MAX_CHANGES);
    MapDrawing reached;
    while (history.CanUndo()) {
        reached = Undo(history);
    }
    EXPECT_EQ(reached, drawings[nChanges - CMapHistory::MAX_CHANGES]);
}

TEST(MapHistory, HoldsAtMostTheByteLimitDroppingTheOldest) {
    // Whole-map changes of 2 x 4 MiB each: eight of them cannot all be kept.
    std::vector<MapDrawing> drawings{Fresh(2048, 2048)};
    CMapHistory history;
    history.Reset(drawings[0]);
    for (int i = 1; i <= 10; ++i) {
        drawings.push_back(i % 2 == 1 ? Fresh(2048, 2048, 1, 0) : Fresh(2048, 2048));
        std::fill(drawings.back().cells.begin() + 2048 + 1, drawings.back().cells.end() - 2049,
                  i % 2 == 1 ? CELL_WALL : CELL_FREE);
        ASSERT_TRUE(history.Record(drawings.back()));
        EXPECT_LE(history.GetSize(), CMapHistory::MAX_BYTES) << i;
    }
    const size_t kept = history.GetUndoCount();
    EXPECT_LT(kept, 10u);
    EXPECT_GE(kept, 6u);
    MapDrawing reached;
    while (history.CanUndo()) {
        reached = Undo(history);
    }
    EXPECT_EQ(reached, drawings[10 - kept]);
}

TEST(MapDrawingOfAMap, LeavesTheWavesOutAndKeepsEverythingElse) {
    CGridMap grid;
    OpenSixBySix(grid, {1, 1}, {4, 4});
    grid.SetCell(3, 2, CELL_WALL);
    grid.FindPath();
    ASSERT_GT(grid.m_nPathLength, 0);

    const MapDrawing d = TakeDrawing(grid);
    EXPECT_EQ(d.geometry, (MapGeometry{grid.m_nCols, grid.m_nRows, grid.m_nCellWidth,
                                       grid.m_nCellHeight, grid.m_nBorderX, grid.m_nBorderY}));
    EXPECT_EQ(d.end, grid.m_ptEnd);
    EXPECT_EQ(d.start, grid.m_ptStart);
    std::vector<BYTE> cells = Cells(grid);
    for (BYTE& c : cells) {
        c = c >= 1 && c <= MAX_WAVE ? CELL_FREE : c;
    }
    EXPECT_EQ(d.cells, cells);
}

TEST(MapDrawingOfAMap, PutBackRebuildsForAnotherGeometryAndLeavesNoPath) {
    CGridMap grid;
    DrawCorridor(grid, 5);
    const MapDrawing corridor = TakeDrawing(grid);
    grid.Init(30, 20, 3, 4, 1, 2);
    grid.FindPath();
    ASSERT_TRUE(grid.m_bShowPath);

    grid.PutDrawing(corridor);
    EXPECT_EQ(TakeDrawing(grid), corridor);
    EXPECT_EQ(Cells(grid), corridor.cells);
    EXPECT_FALSE(grid.m_bShowPath);
    EXPECT_EQ(grid.m_nPathLength, 0);
    EXPECT_EQ(grid.m_pWave->m_nCols, corridor.geometry.cols);
    grid.EnsureBitmap();
    ExpectBitmapShowsMap(grid);
}

TEST(MapDrawingOfAMap, PutBackOnTheSameGeometryKeepsBitmapAndEngine) {
    CGridMap grid;
    grid.Init(40, 40, 8, 8, 1, 1);
    const MapDrawing fresh = TakeDrawing(grid);
    grid.SetCell(5, 5, CELL_WALL);
    grid.FindPath();
    const GridState before = Snapshot(grid);

    grid.PutDrawing(fresh);
    const GridState after = Snapshot(grid);
    ExpectSameGeometry(before, after);
    EXPECT_EQ(after.cells, fresh.cells);
    EXPECT_FALSE(after.showPath);
    EXPECT_EQ(after.pathLength, 0);
    grid.EnsureBitmap();
    ExpectBitmapShowsMap(grid);
}

}  // namespace
