/*
 * Runs segments through LineDDA and checks the points it hands to its callback. Rasterise collects
 * the points of one segment in a local vector. The tests compare that vector with a written-out
 * list, or pass the two ends to ExpectWellFormedLine, which checks properties a line must have
 * without fixing which of two equally near points is chosen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/line_dda.h"

namespace {

struct Point {
    int x, y;
    bool operator==(const Point&) const = default;
};

void PrintTo(const Point& p, std::ostream* os) {
    *os << "(" << p.x << "," << p.y << ")";
}

// The data argument carries the address of Rasterise's vector, so the cast holds only for calls
// made by the LineDDA call given that address.
void Collect(int x, int y, LPARAM data) {
    reinterpret_cast<std::vector<Point>*>(data)->push_back({x, y});
}

std::vector<Point> Rasterise(Point from, Point to) {
    std::vector<Point> points;
    // EXPECT is used because the ASSERT macros need a function that returns void.
    EXPECT_TRUE(LineDDA(from.x, from.y, to.x, to.y, Collect, reinterpret_cast<LPARAM>(&points)));
    return points;
}

int Sign(int v) {
    return (v > 0) - (v < 0);
}

// Checks the four things line tracing relies on: the count, the first point, the step shape
// of the points followed by the end, and that the same ends give the same points.
void ExpectWellFormedLine(Point from, Point to) {
    // Adds both ends to every failure message below; the sweep over nearby ends calls this
    // function over a thousand times.
    SCOPED_TRACE(testing::Message()
                 << "from (" << from.x << "," << from.y << ") to (" << to.x << "," << to.y << ")");
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    // A tie counts as x-major, which is harmless since both axes have the same length then.
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const std::vector<Point> points = Rasterise(from, to);

    // The end is left out, so (0,0) to (7,3) must give max(7, 3) = 7 points. A wrong count stops
    // here, before the per-step checks.
    ASSERT_EQ(points.size(), size_t(std::max(std::abs(dx), std::abs(dy))));
    if (points.empty()) {
        return;
    }
    EXPECT_EQ(points.front(), from);

    // Adding the end puts the last step, from the final reported point to the end, under the same
    // rules as the others.
    std::vector<Point> line = points;
    line.push_back(to);
    for (size_t i = 1; i < line.size(); ++i) {
        const int stepX = line[i].x - line[i - 1].x;
        const int stepY = line[i].y - line[i - 1].y;
        const int major = xMajor ? stepX : stepY;
        const int minor = xMajor ? stepY : stepX;
        // The longer axis must move by exactly one towards the end at each step, which rules out
        // gaps and repeated points.
        EXPECT_EQ(major, xMajor ? Sign(dx) : Sign(dy)) << "step " << i;
        const int minorSign = xMajor ? Sign(dy) : Sign(dx);
        // The shorter axis may stay or move by one, but never away from the end.
        EXPECT_TRUE(minor == 0 || minor == minorSign) << "step " << i << " minor " << minor;
        EXPECT_GE(line[i].x, std::min(from.x, to.x));
        EXPECT_LE(line[i].x, std::max(from.x, to.x));
        EXPECT_GE(line[i].y, std::min(from.y, to.y));
        EXPECT_LE(line[i].y, std::max(from.y, to.y));
    }
    EXPECT_EQ(Rasterise(from, to), points);
}

TEST(LineDDA, ZeroLengthReportsNothing) {
    EXPECT_TRUE(Rasterise({3, 4}, {3, 4}).empty());
}

TEST(LineDDA, StraightLinesLeaveOutTheEnd) {
    EXPECT_EQ(Rasterise({2, 5}, {7, 5}),
              (std::vector<Point>{{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}));
    EXPECT_EQ(Rasterise({7, 5}, {2, 5}),
              (std::vector<Point>{{7, 5}, {6, 5}, {5, 5}, {4, 5}, {3, 5}}));
    EXPECT_EQ(Rasterise({4, 9}, {4, 6}), (std::vector<Point>{{4, 9}, {4, 8}, {4, 7}}));
    EXPECT_EQ(Rasterise({1, 1}, {4, 4}), (std::vector<Point>{{1, 1}, {2, 2}, {3, 3}}));
    EXPECT_EQ(Rasterise({0, 0}, {-3, 3}), (std::vector<Point>{{0, 0}, {-1, 1}, {-2, 2}}));
}

struct EndPair {
    const char* name;
    Point from;
    Point to;
};

void PrintTo(const EndPair& c, std::ostream* os) {
    *os << c.name;
}

class LineDDAOctant : public testing::TestWithParam<EndPair> {};

TEST_P(LineDDAOctant, MeetsTheLineRequirements) {
    ExpectWellFormedLine(GetParam().from, GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(
    EndPairs, LineDDAOctant,
    testing::Values(
        EndPair{"EastShallowDown", {0, 0}, {7, 3}}, EndPair{"SouthSteepRight", {0, 0}, {3, 7}},
        EndPair{"SouthSteepLeft", {0, 0}, {-3, 7}}, EndPair{"WestShallowDown", {0, 0}, {-7, 3}},
        EndPair{"WestShallowUp", {0, 0}, {-7, -3}}, EndPair{"NorthSteepLeft", {0, 0}, {-3, -7}},
        EndPair{"NorthSteepRight", {0, 0}, {3, -7}}, EndPair{"EastShallowUp", {0, 0}, {7, -3}},
        EndPair{"ExactDiagonal", {1, 1}, {4, 4}}, EndPair{"ExactAntiDiagonal", {9, 2}, {2, 9}},
        EndPair{"OneByFour", {1, 1}, {4, 2}}, EndPair{"OneByFourBack", {4, 2}, {1, 1}},
        EndPair{"Horizontal", {2, 5}, {7, 5}}, EndPair{"Vertical", {6, 8}, {6, 1}},
        EndPair{"SingleStep", {5, 5}, {6, 4}}, EndPair{"LongShallow", {1, 126}, {126, 1}},
        EndPair{"NegativeCoordinates", {-20, -3}, {-5, -11}}),
    [](const testing::TestParamInfo<EndPair>& info) { return std::string(info.param.name); });

// Every end pair within a small square around two starting points.
TEST(LineDDA, MeetsTheLineRequirementsForEveryNearbyEnd) {
    // Offsets from -12 to 12 on both axes give 625 ends for each start, the zero-length line among
    // them.
    for (const Point from : {Point{0, 0}, Point{5, -2}}) {
        for (int dx = -12; dx <= 12; ++dx) {
            for (int dy = -12; dy <= 12; ++dy) {
                ExpectWellFormedLine(from, {from.x + dx, from.y + dy});
            }
        }
    }
}

}  // namespace
