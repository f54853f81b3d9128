/*
 * Drives the soak: it draws actions by weight from a seeded generator, runs each through a member
 * pointer and checks the map, the bitmap, the view and, when it can, the screen after every one.
 * The first failure of any kind ends the run with a line that reproduces it. SetUp has to come
 * first, because the actions count on a zero delay and on a map file already saved. A note kept at
 * file scope lets the signal handler name the action when the process dies.
 */
#include "tests/soak/grid_soak.h"

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <sstream>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "app/commands.h"
#include "platform/ui/internal/client_widget.h"
#include "platform/ui/internal/window_widget.h"
#include "res/resource.h"
#include "tests/dialogs/dialog_driver.h"
#include "tests/grid/grid_mouse_event.h"
#include "tests/support/soak_checks.h"

namespace {

// The action under way, written out when the process dies of a signal, so that even a crash
// names the seed and the action.
char s_crashNote[200];
size_t s_crashNoteLength = 0;

// Uses just write, signal and raise, which may be called from a signal handler; the text was
// formatted before the action began. With the default action restored, raising the signal again
// still ends the process with the same signal.
void OnFatalSignal(int sig) {
    (void)!::write(STDERR_FILENO, s_crashNote, s_crashNoteLength);
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

constexpr int FATAL_SIGNALS[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// The index counts from 0 and the result is a count, so a failure in action #41 gives
// SOAK_ACTIONS=42 and the repeated run ends with that very action.
std::string Reproduce(unsigned seed, long index) {
    std::ostringstream out;
    out << "reproduce with SOAK_SEED=" << seed << " SOAK_ACTIONS=" << index + 1;
    return out.str();
}

QtMessageHandler s_previousHandler = nullptr;

// The offscreen platform says so at every capture and every resize of the main window that it
// can neither grab the mouse nor pass on size hints.
void QuietAboutThePlatform(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.startsWith(QStringLiteral("This plugin does not support"))) {
        s_previousHandler(type, context, text);
    }
}

}  // namespace

// The weights are relative, not percentages: they add up to 108, so a line stroke comes up in
// about 26% of the draws. Changing a weight, the order or the number of entries changes the
// sequence that a given seed produces.
const GridSoak::Action GridSoak::s_actions[] = {
    {"line stroke", 28, &GridSoak::LineStroke},
    {"point drag", 14, &GridSoak::PointDrag},
    {"stroke interrupted by a new map", 2, &GridSoak::StrokeInterruptedByANewMap},
    {"stroke across a command", 2, &GridSoak::StrokeAcrossACommand},
    {"run", 8, &GridSoak::Run},
    {"serpentine and run", 1, &GridSoak::SerpentineRun},
    {"undo or redo", 6, &GridSoak::UndoRedo},
    {"show/hide path", 4, &GridSoak::ShowHidePath},
    {"erase waves", 4, &GridSoak::EraseWaves},
    {"clear all", 2, &GridSoak::ClearAll},
    {"sizes", 4, &GridSoak::Sizes},
    {"maze or random walls", 2, &GridSoak::Generate},
    {"save and reload", 3, &GridSoak::SaveAndReload},
    {"failed save", 1, &GridSoak::FailedSave},
    {"scroll", 18, &GridSoak::ScrollMessage},
    {"resize", 9, &GridSoak::Resize},
};

void GridSoak::SetUp() {
    AppTest::SetUp();
    s_previousHandler = qInstallMessageHandler(&QuietAboutThePlatform);
    ASSERT_TRUE(Start());
    // The waves follow each other without a pause.
    WhenModal<QDialog>([](QDialog* dlg) {
        TypeText(Control<QLineEdit>(*dlg, IDC_DELAY), "0");
        Control<QPushButton>(*dlg, IDOK)->click();
    });
    // The command opens the dialog, so the answer above has to be in place before it is sent.
    Command(ID_PATH_DELAY);
    ASSERT_EQ(Grid().m_nDelay, 0);
    // Save As under the soak's name; from then on Save writes there and Open reads it back.
    m_mapFile = TempPath("soak.map");
    ASSERT_TRUE(Doc()->DoSave(m_mapFile.c_str()));
    Settle();
}

void GridSoak::TearDown() {
    AppTest::TearDown();
    // Restored after the base class has closed down, so that messages during the closing are still
    // filtered.
    qInstallMessageHandler(s_previousHandler);
}

void GridSoak::Command(UINT nID) {
    EXPECT_TRUE(Frame()->OnCommand(nID)) << "no handler took command " << nID;
}

SIZE GridSoak::ClientSize() const {
    RECT rc;
    Grid().GetClientRect(&rc);
    return SIZE{rc.right, rc.bottom};
}

namespace {

// The map window fills the view's client area, as the view keeps it.
std::string ViewViolation(const CKorvelView& view) {
    RECT client;
    view.GetClientRect(&client);
    view.ClientToScreen(&client);
    RECT grid;
    view.m_grid.GetWindowRect(&grid);
    if (grid.left != client.left || grid.top != client.top || grid.right != client.right ||
        grid.bottom != client.bottom) {
        std::ostringstream out;
        out << "the map window covers (" << grid.left << "," << grid.top << ")-(" << grid.right
            << "," << grid.bottom << "), the view's client area (" << client.left << ","
            << client.top << ")-(" << client.right << "," << client.bottom << ")";
        return out.str();
    }
    return {};
}

}  // namespace

// The last argument is the set of buttons held once the event has happened, as Qt reports it: left
// after a press and during a move, none after a release.
void GridSoak::PressAt(QPoint at) {
    SendMouse(Grid(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
}

void GridSoak::MoveTo(QPoint at) {
    SendMouse(Grid(), QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
}

void GridSoak::ReleaseAt(QPoint at) {
    SendMouse(Grid(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void GridSoak::RunSoak(unsigned seed, long count) {
    m_rng.seed(seed);
    int total = 0;
    for (const Action& a : s_actions) {
        total += a.weight;
    }
    struct sigaction handler {};
    handler.sa_handler = &OnFatalSignal;
    struct sigaction previous[std::size(FATAL_SIGNALS)];
    for (size_t i = 0; i < std::size(FATAL_SIGNALS); ++i) {
        ::sigaction(FATAL_SIGNALS[i], &handler, &previous[i]);
    }

    std::vector<long> done(std::size(s_actions), 0);
    for (long i = 0; i < count; ++i) {
        // Walks down the weights until the draw falls inside one. A draw of 45 loses 28, 14 and 2,
        // and the remaining 1 is below the next 2, so the fourth action runs. The draw is below
        // the total, so the walk ends inside the table.
        int pick = Uniform(0, total - 1);
        size_t a = 0;
        while (pick >= s_actions[a].weight) {
            pick -= s_actions[a].weight;
            ++a;
        }
        const Action& action = s_actions[a];
        std::ostringstream where;
        where << "seed " << seed << ", action #" << i << " (" << action.name << ")";
        const int n = std::snprintf(s_crashNote, sizeof s_crashNote, "\nsoak died in %s; %s\n",
                                    where.str().c_str(), Reproduce(seed, i).c_str());
        // snprintf returns the length the full text would have, or a negative number on error. A
        // result of 230 is cut to the 199 characters the buffer holds, and an error gives 0.
        s_crashNoteLength = std::min(sizeof s_crashNote - 1, size_t(std::max(n, 0)));
        SCOPED_TRACE(where.str());

        (this->*action.run)();
        // Lets pending events, repaints among them, be handled before the surface is compared.
        QApplication::processEvents();

        const CGrid& grid = Grid();
        for (const std::string& violation :
             {MapRuleViolation(grid), BitmapMismatch(grid), ViewViolation(*View()),
              m_bScreenExact ? ScreenMismatch(grid, grid.m_hWnd->client()->surface())
                             : std::string()}) {
            if (!violation.empty()) {
                ADD_FAILURE() << violation;
                break;
            }
        }
        // Also true for expectations that failed inside the action itself, not just for the
        // violations above. The failed action is not counted in the summary.
        if (HasFailure()) {
            ADD_FAILURE() << "the soak stopped after " << where.str() << "; " << Reproduce(seed, i);
            break;
        }
        ++done[a];
    }

    for (size_t i = 0; i < std::size(FATAL_SIGNALS); ++i) {
        ::sigaction(FATAL_SIGNALS[i], &previous[i], nullptr);
    }
    std::cout << "soak, seed " << seed << ":";
    for (size_t a = 0; a < std::size(s_actions); ++a) {
        std::cout << (a == 0 ? " " : ", ") << s_actions[a].name << " " << done[a];
    }
    std::cout << "; runs: " << m_runOutcomes[0] << " found a path, " << m_runOutcomes[1]
              << " no route, " << m_runOutcomes[2] << " reached the wave limit\n";
}

// Both ends are included and lo must not exceed hi. The standard fixes the output of mt19937 and
// the modulo is plain arithmetic, so a seed gives the same numbers with any library, which the
// standard distributions do not promise.
int GridSoak::Uniform(int lo, int hi) {
    return lo + static_cast<int>(m_rng() % static_cast<unsigned>(hi - lo + 1));
}

// The smaller of two draws: with 10 entries the first comes up 19% of the time and the last 1%.
int GridSoak::SmallIndex(int count) {
    return std::min(Uniform(0, count - 1), Uniform(0, count - 1));
}

// The point may lie outside the client area when the cell is scrolled out of view. With a pitch of
// 10 and a scroll of 12, column 3 gives x from 18 to 27.
QPoint GridSoak::PointIn(POINT cell) {
    return QPoint(
        cell.x * Grid().m_nCellWidth + Uniform(0, Grid().m_nCellWidth - 1) - Grid().m_nScrollX,
        cell.y * Grid().m_nCellHeight + Uniform(0, Grid().m_nCellHeight - 1) - Grid().m_nScrollY);
}

// Leaves out the outermost ring; the ranges need at least 3 columns and 3 rows.
POINT GridSoak::InteriorCell() {
    return POINT{Uniform(1, Grid().m_nCols - 2), Uniform(1, Grid().m_nRows - 2)};
}

// Picks a side first and then a cell on it, so each side has the same chance whatever its length,
// and a corner can come from either of its two sides.
POINT GridSoak::RingCell() {
    const int cols = Grid().m_nCols;
    const int rows = Grid().m_nRows;
    switch (Uniform(0, 3)) {
        case 0:
            return POINT{Uniform(0, cols - 1), 0};
        case 1:
            return POINT{Uniform(0, cols - 1), rows - 1};
        case 2:
            return POINT{0, Uniform(0, rows - 1)};
        default:
            return POINT{cols - 1, Uniform(0, rows - 1)};
    }
}
