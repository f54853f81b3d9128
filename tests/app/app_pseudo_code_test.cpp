// View > Pseudo-code: the panel beside the map window with the pseudo-code of the algorithm, the
// line of the step shown picked out as the user steps through a run, read as a screen reader
// reads it and as it is painted.
#include <string>
#include <vector>

#include <QAccessible>

#include "app/pseudo_code_panel.h"
#include "map/run_study.h"
#include "platform/ui/internal/window_widget.h"
#include "platform/ui/string_table.h"
#include "platform/ui/testing/surface.h"
#include "res/resource.h"
#include "search/pseudo_code.h"
#include "tests/app/app_fixture.h"

namespace {

const std::string MAZE = std::string(KORVEL_EXAMPLES) + "/maze.map";
const QStringList VIEW = {"&View"};
constexpr COLORREF PICKED = RGB(0, 0, 255);

// How the user gets to the step: from the end of the run, with the keys.
enum class Reach { start, firstWave, lastWave, firstTrace, end };

struct PseudoCodeCase {
    const char* name;
    bool bRoute;  // the maze, else a map whose start point is walled in
    Reach reach;
    PseudoCodePhase phase;
};

void PrintTo(const PseudoCodeCase& c, std::ostream* os) {
    *os << c.name;
}

class AppPseudoCodeTest : public AppTest, public testing::WithParamInterface<PseudoCodeCase> {
protected:
    CPseudoCodePanel& Panel() const { return View()->m_code; }

    // What a screen reader reads of the panel.
    QString Accessible(QAccessible::Text kind) const {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(Panel().m_hWnd);
        return node != nullptr ? node->text(kind) : QString();
    }

    // Lee's pseudo-code as the program shows it, a line each.
    static std::vector<std::string> LeeLines() {
        std::vector<std::string> lines;
        std::string line;
        const std::string text = AfxLoadString(IDS_PSEUDO_CODE_LEE);
        for (int i = 0; AfxExtractSubString(line, text.c_str(), i); ++i) {
            lines.push_back(line);
        }
        return lines;
    }

    // The panel's pixel in the margin bar's column, half-way down line i's row.
    COLORREF BarPixel(int i) const {
        const RECT row = Panel().GetLineRect(i);
        return GetSurfacePixel(&Panel(), 4, int(row.top + row.bottom) / 2);
    }
};

}  // namespace

TEST_P(AppPseudoCodeTest, TheStepShownPicksOutItsLine) {
    const PseudoCodeCase& c = GetParam();
    if (c.bRoute) {
        ASSERT_TRUE(Start({MAZE}));
    } else {
        // The start point (8, 8) behind walls at (7, 7), (8, 7) and (7, 8).
        ASSERT_TRUE(Start({WriteMap("walled.map", 10, 10, 8, 8, 1, 1, {1, 1}, {8, 8})}));
        Stroke(POINT{7, 7}, POINT{8, 7});
        Stroke(POINT{7, 8}, POINT{7, 8});
    }
    EXPECT_FALSE(Panel().IsWindowVisible());
    Choose(VIEW, ID_VIEW_PSEUDO_CODE);
    ASSERT_TRUE(Panel().IsWindowVisible());
    const std::vector<std::string> lines = LeeLines();
    EXPECT_EQ(Panel().GetLines(), lines);
    EXPECT_EQ(Panel().GetPickedLine(), -1);
    EXPECT_EQ(Accessible(QAccessible::Description), "");

    Grid().m_nDelay = 0;
    Click(ID_PATH_RUN);
    ASSERT_TRUE(Grid().IsStudying());
    ASSERT_EQ(Grid().m_nPathLength > 0, c.bRoute);
    switch (c.reach) {
        case Reach::start:
            Press(Qt::Key_Home, Qt::ControlModifier);
            break;
        case Reach::firstWave:
            Press(Qt::Key_Home, Qt::ControlModifier);
            Press(Qt::Key_Right, Qt::ControlModifier);
            break;
        case Reach::lastWave:
            Press(c.bRoute ? Qt::Key_PageUp : Qt::Key_End, Qt::ControlModifier);
            break;
        case Reach::firstTrace:
            Press(Qt::Key_PageUp, Qt::ControlModifier);
            Press(Qt::Key_Right, Qt::ControlModifier);
            break;
        case Reach::end:
            Press(Qt::Key_End, Qt::ControlModifier);
            break;
    }
    Settle();
    const int nLine = PseudoCodeLine(Algorithm::Lee, c.phase);
    ASSERT_GE(nLine, 0);
    ASSERT_LT(nLine, int(lines.size()));
    EXPECT_EQ(Panel().GetPickedLine(), nLine);
    EXPECT_EQ(Accessible(QAccessible::Name),
              QString::fromUtf8(AfxLoadString(ID_VIEW_PSEUDO_CODE).c_str()).section(u'\n', 1));
    EXPECT_EQ(Accessible(QAccessible::Description),
              QString::fromUtf8(lines[size_t(nLine)].c_str()));
    // The line's bar is painted in the margin, and no other line's.
    for (int i = 0; i < int(lines.size()); ++i) {
        EXPECT_EQ(BarPixel(i) == PICKED, i == nLine) << "line " << i;
    }
    // Erasing the waves ends the study: no line is picked out any more.
    Choose({"Путь"}, ID_PATH_ERASE_WAVES);
    EXPECT_EQ(Panel().GetPickedLine(), -1);
    EXPECT_EQ(Accessible(QAccessible::Description), "");
}

INSTANTIATE_TEST_SUITE_P(
    Steps, AppPseudoCodeTest,
    testing::Values(
        PseudoCodeCase{"BeforeTheFirstWave", true, Reach::start, PseudoCodePhase::Start},
        PseudoCodeCase{"AWave", true, Reach::firstWave, PseudoCodePhase::Step},
        PseudoCodeCase{"TheWaveThatMetTheStart", true, Reach::lastWave, PseudoCodePhase::Met},
        PseudoCodeCase{"AStepOfTheTrace", true, Reach::firstTrace, PseudoCodePhase::Trace},
        PseudoCodeCase{"TheEnd", true, Reach::end, PseudoCodePhase::End},
        PseudoCodeCase{"TheLastWaveOfNoRoute", false, Reach::lastWave, PseudoCodePhase::NoRoute}),
    [](const testing::TestParamInfo<PseudoCodeCase>& info) {
        return std::string(info.param.name);
    });

// The panel stands at the map window's right, as high as the view, as wide as its longest line
// but never more than half the view; the map window and the waves panel share the rest.
TEST_F(AppTest, ThePseudoCodeStandsBesideTheMap) {
    ASSERT_TRUE(Start({MAZE}));
    Choose({"&View"}, ID_VIEW_WAVES);
    Choose({"&View"}, ID_VIEW_PSEUDO_CODE);
    Settle();
    CPseudoCodePanel& panel = View()->m_code;
    RECT view;
    View()->GetWindowRect(&view);
    RECT grid;
    Grid().GetWindowRect(&grid);
    RECT bars;
    View()->m_bars.GetWindowRect(&bars);
    RECT code;
    panel.GetWindowRect(&code);
    EXPECT_EQ(code.left, grid.right);
    EXPECT_EQ(code.left, bars.right);
    EXPECT_EQ(code.right, view.right);
    EXPECT_EQ(code.top, view.top);
    EXPECT_EQ(code.bottom, view.bottom);
    EXPECT_EQ(code.right - code.left,
              std::min<LONG>(panel.GetIdealWidth(), (view.right - view.left) / 2));
    EXPECT_GT(panel.GetIdealWidth(), 0);
    Choose({"&View"}, ID_VIEW_PSEUDO_CODE);
    Settle();
    EXPECT_FALSE(panel.IsWindowVisible());
    Grid().GetWindowRect(&grid);
    EXPECT_EQ(grid.right, view.right);
}

// Every algorithm's pseudo-code has a line for every phase of its run, and the lines of the
// phases that end its search say so: the one that goes to the back-trace, the one of no route
// and the back-trace itself.
TEST_F(AppTest, EachAlgorithmsPseudoCodeHasTheLinesOfItsPhases) {
    ASSERT_TRUE(Start());
    const struct {
        PseudoCodePhase phase;
        const char* words;  // in the line, or none
    } PHASES[] = {
        {PseudoCodePhase::Start, nullptr},          {PseudoCodePhase::Step, nullptr},
        {PseudoCodePhase::Met, "к обратному ходу"}, {PseudoCodePhase::NoRoute, "пути нет"},
        {PseudoCodePhase::Trace, "обратный ход"},   {PseudoCodePhase::End, nullptr},
    };
    for (const Algorithm algorithm : ALGORITHMS) {
        std::string line;
        std::vector<std::string> lines;
        const std::string text = AfxLoadString(PseudoCodeTextId(algorithm));
        while (AfxExtractSubString(line, text.c_str(), int(lines.size()))) {
            lines.push_back(line);
        }
        for (const auto& [phase, words] : PHASES) {
            const int nLine = PseudoCodeLine(algorithm, phase);
            ASSERT_GE(nLine, 0) << AlgorithmName(algorithm);
            ASSERT_LT(nLine, int(lines.size())) << AlgorithmName(algorithm);
            if (words != nullptr) {
                EXPECT_NE(lines[size_t(nLine)].find(words), std::string::npos)
                    << AlgorithmName(algorithm) << ": " << lines[size_t(nLine)];
            }
        }
    }
}
