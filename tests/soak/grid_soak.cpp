#include "grid_soak.h"

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <sstream>

#include <QApplication>

#include "client_widget.h"
#include "soak_checks.h"
#include "window_widget.h"

namespace {

// The action under way, written out when the process dies of a signal, so that even a crash
// names the seed and the action.
char s_crashNote[200];
size_t s_crashNoteLength = 0;

void OnFatalSignal(int sig) {
    (void)!::write(STDERR_FILENO, s_crashNote, s_crashNoteLength);
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

std::string Reproduce(unsigned seed, long index) {
    std::ostringstream out;
    out << "reproduce with SOAK_SEED=" << seed << " SOAK_ACTIONS=" << index + 1;
    return out.str();
}

QtMessageHandler s_previousHandler = nullptr;

// The offscreen platform cannot grab the mouse and says so at every capture.
void QuietAboutGrabs(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.contains(QStringLiteral("grabbing the mouse"))) {
        s_previousHandler(type, context, text);
    }
}

}  // namespace

const GridSoak::Action GridSoak::s_actions[] = {
    {"line stroke", 28, &GridSoak::LineStroke},
    {"point drag", 14, &GridSoak::PointDrag},
    {"stroke interrupted by a new map", 2, &GridSoak::StrokeInterruptedByANewMap},
    {"stroke across a command", 2, &GridSoak::StrokeAcrossACommand},
    {"run", 8, &GridSoak::Run},
    {"serpentine and run", 1, &GridSoak::SerpentineRun},
    {"show/hide path", 4, &GridSoak::ShowHidePath},
    {"erase waves", 4, &GridSoak::EraseWaves},
    {"clear all", 2, &GridSoak::ClearAll},
    {"sizes", 6, &GridSoak::Sizes},
    {"save and reload", 5, &GridSoak::SaveAndReload},
    {"scroll", 18, &GridSoak::ScrollMessage},
    {"resize", 9, &GridSoak::Resize},
};

void GridSoak::SetUp() {
    s_previousHandler = qInstallMessageHandler(&QuietAboutGrabs);
    GridWindowTest::SetUp();
    std::string pattern = testing::TempDir() + "korvel-soak-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_dir = pattern;
}

void GridSoak::TearDown() {
    std::filesystem::remove_all(m_dir);
    GridWindowTest::TearDown();
    qInstallMessageHandler(s_previousHandler);
}

void GridSoak::RunSoak(unsigned seed, long count) {
    m_rng.seed(seed);
    // As the Delay dialog set to 0: the waves follow each other without a pause.
    m_grid.m_nDelay = 0;
    int total = 0;
    for (const Action& a : s_actions) {
        total += a.weight;
    }
    struct sigaction handler {};
    handler.sa_handler = &OnFatalSignal;
    struct sigaction previous[std::size(kFatalSignals)];
    for (size_t i = 0; i < std::size(kFatalSignals); ++i) {
        ::sigaction(kFatalSignals[i], &handler, &previous[i]);
    }

    std::vector<long> done(std::size(s_actions), 0);
    for (long i = 0; i < count; ++i) {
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
        s_crashNoteLength = std::min(sizeof s_crashNote - 1, size_t(std::max(n, 0)));
        SCOPED_TRACE(where.str());

        (this->*action.run)();
        QApplication::processEvents();

        for (const std::string& violation :
             {MapRuleViolation(m_grid), BitmapMismatch(m_grid),
              m_bScreenExact ? ScreenMismatch(m_grid, m_grid.m_hWnd->client()->surface())
                             : std::string()}) {
            if (!violation.empty()) {
                ADD_FAILURE() << violation;
                break;
            }
        }
        if (HasFailure()) {
            ADD_FAILURE() << "the soak stopped after " << where.str() << "; " << Reproduce(seed, i);
            break;
        }
        ++done[a];
    }

    for (size_t i = 0; i < std::size(kFatalSignals); ++i) {
        ::sigaction(kFatalSignals[i], &previous[i], nullptr);
    }
    std::cout << "soak, seed " << seed << ":";
    for (size_t a = 0; a < std::size(s_actions); ++a) {
        std::cout << (a == 0 ? " " : ", ") << s_actions[a].name << " " << done[a];
    }
    std::cout << "; runs: " << m_runOutcomes[0] << " found a path, " << m_runOutcomes[1]
              << " no route, " << m_runOutcomes[2] << " reached the wave limit\n";
}

int GridSoak::Uniform(int lo, int hi) {
    return lo + static_cast<int>(m_rng() % static_cast<unsigned>(hi - lo + 1));
}

int GridSoak::SmallIndex(int count) {
    return std::min(Uniform(0, count - 1), Uniform(0, count - 1));
}

QPoint GridSoak::PointIn(POINT cell) {
    return QPoint(
        cell.x * m_grid.m_nCellWidth + Uniform(0, m_grid.m_nCellWidth - 1) - m_grid.m_nScrollX,
        cell.y * m_grid.m_nCellHeight + Uniform(0, m_grid.m_nCellHeight - 1) - m_grid.m_nScrollY);
}

POINT GridSoak::InteriorCell() {
    return POINT{Uniform(1, m_grid.m_nCols - 2), Uniform(1, m_grid.m_nRows - 2)};
}

POINT GridSoak::RingCell() {
    const int cols = m_grid.m_nCols;
    const int rows = m_grid.m_nRows;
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
