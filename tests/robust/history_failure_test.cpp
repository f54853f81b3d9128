// The undo history when memory runs out: every allocation that recording a change or getting an
// undo or a redo ready makes is failed in turn. Each failure comes out as std::bad_alloc and
// leaves the history as it was: the same undo and redo steps give the same drawings after it.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <ostream>
#include <vector>

#include "map/map.h"
#include "map/map_history.h"
#include "tests/map/map_test_util.h"
#include "tests/support/failing_allocator.h"

namespace {

MapDrawing DrawingOf(int cols, int rows, int nWalls) {
    CGridMap map;
    map.Init(cols, rows, 4, 4, 1, 1);
    for (int y = 1; y <= nWalls; ++y) {
        map.SetCell(3, y, CELL_WALL);
    }
    return TakeDrawing(map);
}

// A history of two changes, the second taken back: one undo and one redo to be had.
CMapHistory BusyHistory() {
    CMapHistory history;
    history.Reset(DrawingOf(20, 20, 0));
    history.Record(DrawingOf(20, 20, 5));
    history.Record(DrawingOf(30, 20, 0));
    history.Undo(history.PrepareUndo());
    return history;
}

// Every drawing that undoing all and then redoing all goes through.
std::vector<MapDrawing> Walk(CMapHistory& history) {
    std::vector<MapDrawing> drawings;
    while (history.CanUndo()) {
        drawings.push_back(history.PrepareUndo());
        history.Undo(drawings.back());
    }
    while (history.CanRedo()) {
        drawings.push_back(history.PrepareRedo());
        history.Redo(drawings.back());
    }
    return drawings;
}

struct HistoryStep {
    const char* name;
    std::function<void(CMapHistory&)> step;
};

void PrintTo(const HistoryStep& s, std::ostream* os) {
    *os << s.name;
}

class HistoryFailure : public testing::TestWithParam<HistoryStep> {};

TEST_P(HistoryFailure, EachFailedAllocationLeavesTheHistoryAsItWas) {
    CMapHistory reference = BusyHistory();
    const std::vector<MapDrawing> expected = Walk(reference);
    long failures = 0;
    for (long nth = 1; nth < 100; ++nth) {
        SCOPED_TRACE(testing::Message() << "allocation " << nth << " fails");
        CMapHistory history = BusyHistory();
        const size_t nUndo = history.GetUndoCount();
        const size_t nRedo = history.GetRedoCount();
        const size_t nBytes = history.GetSize();
        bool outOfMemory = false;
        bool failed = false;
        {
            const FailingAllocations failing(nth);
            try {
                GetParam().step(history);
            } catch (const std::bad_alloc&) {
                outOfMemory = true;
            }
            failed = failing.Failed();
        }
        if (!failed) {
            break;
        }
        ++failures;
        ASSERT_TRUE(outOfMemory);
        EXPECT_EQ(history.GetUndoCount(), nUndo);
        EXPECT_EQ(history.GetRedoCount(), nRedo);
        EXPECT_EQ(history.GetSize(), nBytes);
        EXPECT_TRUE(Walk(history) == expected);
    }
    EXPECT_GT(failures, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, HistoryFailure,
    testing::Values(
        HistoryStep{"RecordOfCells", [](CMapHistory& h) { h.Record(DrawingOf(20, 20, 9)); }},
        HistoryStep{"RecordOfANewSize", [](CMapHistory& h) { h.Record(DrawingOf(40, 20, 0)); }},
        HistoryStep{"PrepareUndo", [](CMapHistory& h) { h.PrepareUndo(); }},
        HistoryStep{"PrepareRedo", [](CMapHistory& h) { h.PrepareRedo(); }}),
    [](const testing::TestParamInfo<HistoryStep>& info) { return std::string(info.param.name); });

// An edit hands the history the cells it changed: following it on a large map makes no
// allocation of the map's size (no drawing taken to compare), and undoing it still gives the
// drawing before it.
TEST(HistoryOfAnEdit, TakesNoCopyOfTheMap) {
    constexpr int SIDE = 1024;
    FollowedMap map;
    map.Init(SIDE, SIDE, 1, 1, 0, 0);
    map.history.Reset(TakeDrawing(map));
    const MapDrawing before = TakeDrawing(map);
    {
        const FailingAllocations failing(0, size_t(SIDE) * SIDE / 4);
        map.EditCells({{{5, 5}, CELL_WALL}, {{6, 5}, CELL_WALL}}, nullptr, {});
        EXPECT_FALSE(failing.Failed());
    }
    ASSERT_EQ(map.history.GetUndoCount(), 1u);
    map.history.Undo(map);
    EXPECT_TRUE(TakeDrawing(map) == before);
}

}  // namespace
