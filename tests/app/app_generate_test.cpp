// "Лабиринт..." and "Случайные стены...": the dialogs, the map they make at the map's size and
// pitch, the seed in the status bar, and when they are offered.
#include <QApplication>
#include <QString>
#include <QTimer>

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

    // The map holds the generated one, at the pitch it had, and the window shows it.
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

    QString shown;
    AnswerGenerator("2026", {}, IDOK, &shown);
    Choose(PATH, ID_PATH_MAZE);
    ExpectSeed(shown);
    ExpectMap(GenerateMaze(64, 48, 2026), {5, 8}, {1, 1});
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(MessagePane(), "Лабиринт построен, зерно 2026");

    // The start lies within the wave limit: the run finds it.
    Choose(PATH, ID_PATH_RUN);
    EXPECT_GT(Grid().m_nPathLength, 0);
    EXPECT_LE(Grid().m_nPathLength, int(MAX_WAVE));
}

TEST_F(AppGenerateTest, RandomWallsTakeTheDensityAndOfferTheLastOneAgain) {
    ASSERT_TRUE(Start());
    QString shownSeed, shownDensity;
    AnswerGenerator("77", "12", IDOK, &shownSeed, &shownDensity);
    Choose(PATH, ID_PATH_RANDOM_WALLS);
    ExpectSeed(shownSeed);
    EXPECT_EQ(shownDensity, "30");
    const GeneratedMap walls = GenerateRandomWalls(32, 32, 12, 77);
    ExpectMap(walls, {8, 8}, {1, 1});
    EXPECT_EQ(MessagePane(), "Случайные стены расставлены, зерно " + std::to_string(walls.seed));

    AnswerGenerator("78", "50", IDCANCEL, &shownSeed, &shownDensity);
    Choose(PATH, ID_PATH_RANDOM_WALLS);
    EXPECT_EQ(shownDensity, "12");
    ExpectMap(walls, {8, 8}, {1, 1});
}

// With the walls shutting the end in, the next seed is taken, and the status bar names it.
TEST_F(AppGenerateTest, RandomWallsNameTheSeedTheyTook) {
    ASSERT_TRUE(Start());
    std::uint32_t seed = 0;
    while (GenerateRandomWalls(32, 32, 90, seed).seed == seed) {
        ++seed;
    }
    AnswerGenerator(QString::number(seed), "90", IDOK);
    Choose(PATH, ID_PATH_RANDOM_WALLS);
    const GeneratedMap walls = GenerateRandomWalls(32, 32, 90, seed);
    ExpectMap(walls, {8, 8}, {1, 1});
    EXPECT_EQ(MessagePane(), "Случайные стены расставлены, зерно " + std::to_string(walls.seed));
}

TEST_F(AppGenerateTest, CancelMakesNothingAndRecordsNoEdit) {
    ASSERT_TRUE(Start());
    const MapState before = Map();
    AnswerGenerator("5", {}, IDCANCEL);
    Choose(PATH, ID_PATH_MAZE);
    EXPECT_EQ(Map(), before);
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_FALSE(View()->m_history.CanUndo());
}

TEST_F(AppGenerateTest, EachDialogOffersAFreshSeed) {
    ASSERT_TRUE(Start());
    QString first, second;
    AnswerGenerator("5", {}, IDCANCEL, &first);
    Choose(PATH, ID_PATH_MAZE);
    AnswerGenerator("5", {}, IDCANCEL, &second);
    Choose(PATH, ID_PATH_MAZE);
    EXPECT_NE(first, second);
}

// A map file may hold a map too small for a maze; the commands are then not offered.
TEST_F(AppGenerateTest, AMapSmallerThanFiveCellsASideOffersNeither) {
    const std::string small = WriteMap("small.map", 4, 9, 8, 8, 1, 1, {1, 1}, {2, 7});
    ASSERT_TRUE(Start({small}));
    Glance(PATH);
    EXPECT_FALSE(MenuItem(ID_PATH_MAZE)->isEnabled());
    EXPECT_FALSE(MenuItem(ID_PATH_RANDOM_WALLS)->isEnabled());
    // Sent all the same, the commands open no dialog and leave the map alone.
    const MapState before = Map();
    bool bDialog = false;
    QTimer::singleShot(0, [&bDialog] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            bDialog = true;
            modal->close();
        }
    });
    Frame()->OnCommand(ID_PATH_RANDOM_WALLS);
    Frame()->OnCommand(ID_PATH_MAZE);
    Settle();
    EXPECT_FALSE(bDialog);
    EXPECT_EQ(Map(), before);

    const std::string large = WriteMap("large.map", 5, 5, 8, 8, 1, 1, {1, 1}, {3, 3});
    OpenFile(large);
    Glance(PATH);
    EXPECT_TRUE(MenuItem(ID_PATH_MAZE)->isEnabled());
    EXPECT_TRUE(MenuItem(ID_PATH_RANDOM_WALLS)->isEnabled());
}

}  // namespace
