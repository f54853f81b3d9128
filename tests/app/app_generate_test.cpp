// "Лабиринт..." and "Случайные стены...": the dialogs, the map they make at the size asked for
// and at the map's pitch while the picture fits, the seed and any new pitch in the status bar,
// the end point's place.
#include <QString>

#include "map/map_drawing.h"
#include "map/map_generator.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/internal/client_widget.h"
#include "platform/ui/internal/window_widget.h"
#include "platform/ui/testing/status_bar_panes.h"
#include "res/resource.h"
#include "tests/app/app_fixture.h"
#include "tests/support/soak_checks.h"

namespace {

const QStringList PATH = {"Путь"};

class AppGenerateTest : public AppTest {
protected:
    std::string MessagePane() const { return GetPaneText(Frame()->m_wndStatusBar, ID_SEPARATOR); }

    // The map holds the generated one, at the pitch and gaps given, and the window shows it.
    void ExpectMap(const GeneratedMap& map, SIZE cell, SIZE border) const {
        const MapState state = Map();
        ExpectGeometry(state, {map.cols, map.rows}, cell, border, map.end, map.start);
        EXPECT_EQ(state.cells, map.cells);
        Settle();
        EXPECT_EQ(ScreenMismatch(Grid(), Grid().m_hWnd->client()->surface()), "");
    }
};

// A seed the dialog offered: a whole number in the seeds' range.
void ExpectSeed(const QString& shown) {
    bool bNumber = false;
    const qulonglong seed = shown.toULongLong(&bNumber);
    EXPECT_TRUE(bNumber) << shown.toStdString();
    EXPECT_LT(seed, SEED_COUNT);
}

TEST_F(AppGenerateTest, MazeMakesTheSeedsMazeAtTheMapsSizeAndPitch) {
    ASSERT_TRUE(Start());
    Grid().m_nDelay = 0;
    AnswerSizes({{IDC_MAP_WIDTH, "64"}, {IDC_MAP_HEIGHT, "48"}, {IDC_CELL_WIDTH, "5"}}, IDOK);
    Choose(PATH, ID_PATH_SIZES);
    Doc()->SetModifiedFlag(FALSE);

    GeneratorFields shown;
    AnswerGenerator({.seed = "2026"}, IDOK, &shown);
    Choose(PATH, ID_PATH_MAZE);
    EXPECT_EQ(shown.cols, "64");
    EXPECT_EQ(shown.rows, "48");
    ExpectSeed(shown.seed);
    EXPECT_FALSE(shown.bRandomEnd);
    ExpectMap(GenerateMaze(64, 48, 2026), {5, 8}, {1, 1});
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(MessagePane(), "Лабиринт построен, зерно 2026");

    // The start lies within the wave limit: the run finds it.
    Choose(PATH, ID_PATH_RUN);
    EXPECT_GT(Grid().m_nPathLength, 0);
    EXPECT_LE(Grid().m_nPathLength, int(MAX_WAVE));
}

// The sides typed make the map; the pitch stays while the picture fits, and otherwise becomes
// the largest that fits, which the status bar names.
struct SizeCase {
    const char* name;
    bool bMaze;
    QString cols, rows;
    SIZE cell, border;
    const char* message;
};

void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.name;
}

class AppGenerateSizeTest : public AppGenerateTest, public testing::WithParamInterface<SizeCase> {};

TEST_P(AppGenerateSizeTest, TheSidesTypedMakeTheMapAtAPitchThatFits) {
    const SizeCase& c = GetParam();
    ASSERT_TRUE(Start());
    AnswerGenerator({.cols = c.cols, .rows = c.rows, .seed = "7", .density = "20"}, IDOK);
    Choose(PATH, c.bMaze ? ID_PATH_MAZE : ID_PATH_RANDOM_WALLS);
    const int nCols = c.cols.toInt();
    const int nRows = c.rows.toInt();
    ExpectMap(c.bMaze ? GenerateMaze(nCols, nRows, 7) : GenerateRandomWalls(nCols, nRows, 20, 7),
              c.cell, c.border);
    EXPECT_EQ(MessagePane(), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, AppGenerateSizeTest,
    testing::Values(
        SizeCase{"LessonMaze", true, "15", "11", {8, 8}, {1, 1}, "Лабиринт построен, зерно 7"},
        SizeCase{
            "LargestAtThePitch", true, "128", "100", {8, 8}, {1, 1}, "Лабиринт построен, зерно 7"},
        SizeCase{"TooWideForThePitch",
                 true,
                 "200",
                 "150",
                 {5, 5},
                 {1, 1},
                 "Лабиринт построен, зерно 7; ячейка уменьшена до 5 × 5, чтобы карта поместилась"},
        SizeCase{"LargestMaze",
                 true,
                 "4096",
                 "4096",
                 {1, 1},
                 {0, 0},
                 "Лабиринт построен, зерно 7; ячейка уменьшена до 1 × 1, чтобы карта поместилась"},
        SizeCase{"WallsOfAnotherSize",
                 false,
                 "40",
                 "25",
                 {8, 8},
                 {1, 1},
                 "Случайные стены расставлены, зерно 7"},
        SizeCase{"WallsTooTallForThePitch",
                 false,
                 "30",
                 "300",
                 {3, 3},
                 {0, 0},
                 "Случайные стены расставлены, зерно 7; ячейка уменьшена до 3 × 3, чтобы карта "
                 "поместилась"}),
    [](const testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

// The box places the end at random, as the seed draws it; both dialogs offer the last choice.
TEST_F(AppGenerateTest, TheEndPointsBoxPlacesItAtRandomAndIsOfferedAgain) {
    ASSERT_TRUE(Start());
    AnswerGenerator({.cols = "15", .rows = "11", .seed = "40", .bRandomEnd = true}, IDOK);
    Choose(PATH, ID_PATH_MAZE);
    ExpectMap(GenerateMaze(15, 11, 40, EndPlacement::Random), {8, 8}, {1, 1});

    GeneratorFields shown;
    AnswerGenerator({.seed = "41", .density = "25", .bRandomEnd = true}, IDOK, &shown);
    Choose(PATH, ID_PATH_RANDOM_WALLS);
    EXPECT_TRUE(shown.bRandomEnd);
    EXPECT_EQ(shown.cols, "15");
    EXPECT_EQ(shown.rows, "11");
    const GeneratedMap walls = GenerateRandomWalls(15, 11, 25, 41, EndPlacement::Random);
    ExpectMap(walls, {8, 8}, {1, 1});

    AnswerGenerator({.seed = "42"}, IDCANCEL, &shown);
    Choose(PATH, ID_PATH_MAZE);
    EXPECT_TRUE(shown.bRandomEnd);
    ExpectMap(walls, {8, 8}, {1, 1});
}

TEST_F(AppGenerateTest, RandomWallsTakeTheDensityAndOfferTheLastOneAgain) {
    ASSERT_TRUE(Start());
    GeneratorFields shown;
    AnswerGenerator({.seed = "77", .density = "12"}, IDOK, &shown);
    Choose(PATH, ID_PATH_RANDOM_WALLS);
    ExpectSeed(shown.seed);
    EXPECT_EQ(shown.density, "30");
    const GeneratedMap walls = GenerateRandomWalls(32, 32, 12, 77);
    ExpectMap(walls, {8, 8}, {1, 1});
    EXPECT_EQ(MessagePane(), "Случайные стены расставлены, зерно " + std::to_string(walls.seed));

    AnswerGenerator({.seed = "78", .density = "50"}, IDCANCEL, &shown);
    Choose(PATH, ID_PATH_RANDOM_WALLS);
    EXPECT_EQ(shown.density, "12");
    ExpectMap(walls, {8, 8}, {1, 1});
}

// With the walls shutting the end in, the next seed is taken, and the status bar names it.
TEST_F(AppGenerateTest, RandomWallsNameTheSeedTheyTook) {
    ASSERT_TRUE(Start());
    std::uint32_t seed = 0;
    while (GenerateRandomWalls(32, 32, 90, seed).seed == seed) {
        ++seed;
    }
    AnswerGenerator({.seed = QString::number(seed), .density = "90"}, IDOK);
    Choose(PATH, ID_PATH_RANDOM_WALLS);
    const GeneratedMap walls = GenerateRandomWalls(32, 32, 90, seed);
    ExpectMap(walls, {8, 8}, {1, 1});
    EXPECT_EQ(MessagePane(), "Случайные стены расставлены, зерно " + std::to_string(walls.seed));
}

TEST_F(AppGenerateTest, CancelMakesNothingAndRecordsNoEdit) {
    ASSERT_TRUE(Start());
    const MapState before = Map();
    AnswerGenerator({.cols = "15", .rows = "11", .seed = "5"}, IDCANCEL);
    Choose(PATH, ID_PATH_MAZE);
    EXPECT_EQ(Map(), before);
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_FALSE(View()->m_history.CanUndo());
}

TEST_F(AppGenerateTest, EachDialogOffersAFreshSeed) {
    ASSERT_TRUE(Start());
    GeneratorFields first, second;
    AnswerGenerator({.seed = "5"}, IDCANCEL, &first);
    Choose(PATH, ID_PATH_MAZE);
    AnswerGenerator({.seed = "5"}, IDCANCEL, &second);
    Choose(PATH, ID_PATH_MAZE);
    EXPECT_NE(first.seed, second.seed);
}

// A map file may hold a map narrower than a maze can be: the dialogs offer the smallest side
// the generators make in its place, and the map made replaces it.
TEST_F(AppGenerateTest, AMapSmallerThanFiveCellsASideIsOfferedTheSmallestSide) {
    const std::string small = WriteMap("small.map", 4, 9, 8, 8, 1, 1, {1, 1}, {2, 7});
    ASSERT_TRUE(Start({small}));
    Glance(PATH);
    EXPECT_TRUE(MenuItem(ID_PATH_MAZE)->isEnabled());
    EXPECT_TRUE(MenuItem(ID_PATH_RANDOM_WALLS)->isEnabled());
    GeneratorFields shown;
    AnswerGenerator({.seed = "3"}, IDOK, &shown);
    Choose(PATH, ID_PATH_MAZE);
    EXPECT_EQ(shown.cols, "5");
    EXPECT_EQ(shown.rows, "9");
    ExpectMap(GenerateMaze(5, 9, 3), {8, 8}, {1, 1});
}

}  // namespace
