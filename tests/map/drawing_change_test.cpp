// The one notice of a changed drawing: each operation of the map raises it once, after the
// change, saying what changed; runs, erasing the waves and the path's switch raise none.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "map/map.h"
#include "map/map_drawing.h"
#include "map/map_generator.h"
#include "tests/map/map_test_util.h"
#include "tests/map_files/map_file.h"

namespace {

// A map that keeps every notice it raises, with the map's drawing at the time.
class NoticedMap : public CGridMap {
public:
    std::vector<DrawingChange> changes;
    std::vector<MapDrawing> drawings;

protected:
    void OnDrawingChanged(const DrawingChange& change) override {
        changes.push_back(change);
        drawings.push_back(TakeDrawing(*this));
    }
};

struct NoticeCase {
    const char* name;
    std::function<void(NoticedMap&)> operation;
    int nNotices;  // 0 or 1
    DrawingChangeKind kind;
};

void PrintTo(const NoticeCase& c, std::ostream* os) {
    *os << c.name;
}

class DrawingNotice : public testing::TestWithParam<NoticeCase> {};

TEST_P(DrawingNotice, EachOperationRaisesOneNoticeAfterItsChangeOrNone) {
    NoticedMap map;
    map.Init(12, 10, 4, 4, 1, 1);
    map.EditCells({{{5, 5}, CELL_WALL}}, nullptr, {});
    const POINT end = map.m_ptEnd;
    const POINT start = map.m_ptStart;
    const BYTE endCode = map.m_pCells[end.y * map.m_nCols + end.x];
    map.changes.clear();
    map.drawings.clear();

    GetParam().operation(map);
    ASSERT_EQ(int(map.changes.size()), GetParam().nNotices);
    if (GetParam().nNotices == 0) {
        return;
    }
    const DrawingChange& change = map.changes[0];
    EXPECT_EQ(change.kind, GetParam().kind);
    // Raised once the change is made: the map shows the drawing it leaves.
    EXPECT_EQ(map.drawings[0], TakeDrawing(map));
    if (change.kind != DrawingChangeKind::read) {
        EXPECT_EQ(change.endBefore, end);
        EXPECT_EQ(change.startBefore, start);
        EXPECT_EQ(change.endCodeBefore, endCode);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Operations, DrawingNotice,
    testing::Values(
        NoticeCase{"Line",
                   [](NoticedMap& m) {
                       m.EditCells({{{2, 2}, CELL_WALL}, {{3, 2}, CELL_WALL}}, nullptr, {});
                   },
                   1, DrawingChangeKind::cells},
        NoticeCase{
            "PointMove",
            [](NoticedMap& m) {
                m.EditCells({{m.m_ptEnd, CELL_FREE}, {{4, 4}, CELL_END}}, &m.m_ptEnd, {4, 4});
            },
            1, DrawingChangeKind::points},
        NoticeCase{"LineOverWhatItDraws",
                   [](NoticedMap& m) {
                       m.EditCells({{{5, 5}, CELL_WALL}}, nullptr, {});
                   },
                   0, DrawingChangeKind::cells},
        NoticeCase{"ClearAll", [](NoticedMap& m) { m.Clear(TRUE); }, 1,
                   DrawingChangeKind::everything},
        NoticeCase{"NewSize", [](NoticedMap& m) { m.Init(20, 8, 4, 4, 1, 1); }, 1,
                   DrawingChangeKind::size},
        NoticeCase{"NewPitch", [](NoticedMap& m) { m.SetCellGeometry(6, 5, 2, 1); }, 1,
                   DrawingChangeKind::size},
        NoticeCase{"GeneratedMap",
                   [](NoticedMap& m) {
                       m.PutDrawing(GeneratedDrawing(GenerateMaze(12, 10, 7), 4, 4, 1, 1));
                   },
                   1, DrawingChangeKind::everything},
        NoticeCase{"DrawingOfAnotherSize",
                   [](NoticedMap& m) {
                       m.PutDrawing(GeneratedDrawing(GenerateMaze(15, 11, 7), 4, 4, 1, 1));
                   },
                   1, DrawingChangeKind::size},
        NoticeCase{"Read",
                   [](NoticedMap& m) {
                       CGridMap other;
                       DrawCorridor(other, 4);
                       Load(m, Store(other));
                   },
                   1, DrawingChangeKind::read},
        NoticeCase{"Run", [](NoticedMap& m) { m.FindPath(); }, 0, DrawingChangeKind::cells},
        NoticeCase{"EraseWaves",
                   [](NoticedMap& m) {
                       m.FindPath();
                       m.Clear(FALSE);
                   },
                   0, DrawingChangeKind::cells},
        NoticeCase{"ShowPath", [](NoticedMap& m) { m.ShowPath(!m.m_bShowPath); }, 0,
                   DrawingChangeKind::cells}),
    [](const testing::TestParamInfo<NoticeCase>& info) { return std::string(info.param.name); });

// An edit lists each cell it changed once, with its code before (a wave read as passable) and
// after, and no cell it wrote with the code it had.
TEST(DrawingNoticeOfAnEdit, ListsTheChangedCellsWithTheirCodes) {
    NoticedMap map;
    OpenSixBySix(map, {1, 1}, {4, 4});
    map.FindPath();
    const DWORD waved = 2 * 6 + 2;
    ASSERT_TRUE(IsWaveCode(map.m_pCells[waved]));
    map.changes.clear();
    map.EditCells({{{2, 2}, CELL_WALL}, {{3, 1}, CELL_FREE}, {{2, 2}, CELL_WALL}}, nullptr, {});
    ASSERT_EQ(map.changes.size(), 1u);
    const std::vector<ChangedCell>& cells = map.changes[0].cells;
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].index, waved);
    EXPECT_EQ(cells[0].before, CELL_FREE);
    EXPECT_EQ(cells[0].after, CELL_WALL);
}

// A point dropped on its own cell: the cell freed and written again is no change.
TEST(DrawingNoticeOfAnEdit, APointDroppedOnItsOwnCellChangesNothing) {
    NoticedMap map;
    map.Init(8, 8, 4, 4, 1, 1);
    const POINT start = map.m_ptStart;
    map.changes.clear();
    map.EditCells({{start, CELL_FREE}, {start, CELL_START}}, &map.m_ptStart, start);
    EXPECT_TRUE(map.changes.empty());
    EXPECT_EQ(map.m_pCells[start.y * 8 + start.x], CELL_START);
}

}  // namespace
