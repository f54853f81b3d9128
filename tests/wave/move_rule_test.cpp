/*
 * Checks the names of the move rules and which single moves each rule allows. The names are read
 * back through the parser, and near misses must be refused. The moves all start from the centre of
 * one small map and are judged under the three rules side by side, so a row of the table shows
 * where the rules part.
 */
#include <gtest/gtest.h>

#include "tests/support/test_map.h"
#include "wave/move_rule.h"

namespace {

TEST(MoveRule, NamesReadBackAndNothingElseReads) {
    for (const MoveRule rule : MOVE_RULES) {
        EXPECT_EQ(ParseMoveRule(MoveRuleName(rule)), rule);
    }
    // Matching is exact: neither a trailing space nor another case is forgiven.
    for (const char* text : {"", "8 ", "eight", "4-strict", "8-Strict"}) {
        EXPECT_FALSE(ParseMoveRule(text).has_value()) << text;
    }
}

struct Move {
    const char* name;
    int dx, dy;
    bool eight, strict, four;
};

void PrintTo(const Move& m, std::ostream* os) {
    *os << m.name;
}

class LegalMove : public testing::TestWithParam<Move> {};

// From the centre of:   # . .
//                       . x #
//                       . # .
TEST_P(LegalMove, FollowsTheRule) {
    // The centre is (2, 2), with walls at (1, 1), (3, 2) and (2, 3). Going up right to (3, 1)
    // passes the wall at (3, 2) only, while going down right to (3, 3) passes between two.
    const TestMap map = ParseMap({"#####", "##..#", "#..##", "#.#.#", "#####"});
    const Move& m = GetParam();
    const BYTE* cells = map.cells.data();
    EXPECT_EQ(IsLegalMove(cells, map.cols, MoveRule::Eight, 2, 2, m.dx, m.dy), m.eight);
    EXPECT_EQ(IsLegalMove(cells, map.cols, MoveRule::EightStrict, 2, 2, m.dx, m.dy), m.strict);
    EXPECT_EQ(IsLegalMove(cells, map.cols, MoveRule::Four, 2, 2, m.dx, m.dy), m.four);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, LegalMove,
    testing::Values(Move{"UpToAFreeCell", 0, -1, true, true, true},
                    Move{"RightIntoAWall", 1, 0, false, false, false},
                    Move{"UpLeftIntoAWall", -1, -1, false, false, false},
                    Move{"UpRightPastOneWall", 1, -1, true, false, false},
                    Move{"DownLeftPastOneWall", -1, 1, true, false, false},
                    Move{"DownRightBetweenTwoWalls", 1, 1, false, false, false},
                    Move{"NoMoveAtAll", 0, 0, false, false, false}),
    [](const testing::TestParamInfo<Move>& info) { return std::string(info.param.name); });

}  // namespace
