/*
 * Holds the actions that go through commands, dialogs and the document. Most of them take a
 * snapshot, work out on their own what the command must leave behind, send it and compare a second
 * snapshot. Answers to dialogs are set up before the command that opens them, with all random
 * choices already made. The checks do not throw: they record failures, which stop the soak after
 * the action. Actions that end in a full repaint set m_bScreenExact again, which lets the soak
 * compare the screen.
 */
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <utility>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "app/commands.h"
#include "app/sizes_dlg.h"
#include "map/map_drawing.h"
#include "map/map_generator.h"
#include "platform/core/file.h"
#include "platform/ui/framework_ids.h"
#include "res/resource.h"
#include "tests/dialogs/dialog_driver.h"
#include "tests/soak/grid_soak.h"
#include "tests/soak/soak_state.h"
#include "tests/support/file_bytes.h"

// Predicts the whole result of a run from a separate distance search over the map, then checks the
// path length, every cell and every step of the path against it.
void GridSoak::Run() {
    const GridWindowState before = Snapshot(Grid());
    const size_t startAt = IndexOf(Grid(), before.start);
    const size_t endAt = IndexOf(Grid(), before.end);

    // The map as the engine gets it: waves erased, both codes stamped at the points.
    TestMap model;
    model.cols = before.cols;
    model.rows = before.rows;
    model.cells = before.cells;
    model.start = before.start;
    model.end = before.end;
    // Numbers left by an earlier run are not obstacles, so they become free. After that, only the
    // two points' own cells may hold anything but a free cell or a wall.
    for (size_t i = 0; i < model.cells.size(); ++i) {
        BYTE& c = model.cells[i];
        if (c >= 1 && c <= MAX_WAVE) {
            c = CELL_FREE;
        }
        if (i != startAt && i != endAt && c != CELL_FREE && c != CELL_WALL) {
            ADD_FAILURE() << "cell (" << i % model.cols << "," << i / model.cols << ") holds "
                          << int(c) << " away from both points before the run";
            return;
        }
    }
    // The end is stamped second, so it wins when both points share a cell; the cell check below
    // tests the end first for the same reason.
    model.cells[startAt] = CELL_START;
    model.cells[endAt] = CELL_END;
    const std::vector<int> dist = Distances(model);
    const int farthest = *std::max_element(dist.begin(), dist.end());
    // Distances count from the end. When both points share a cell the distance would be 0, and -1
    // sends this case to the branch without a path.
    const int toStart = startAt == endAt ? -1 : dist[startAt];
    int expected;
    int complete;  // the waves up to this one reach every cell at their distance
    // A positive result is the path length, 0 means no route and -1 means that the waves ran out.
    // A start at distance 5 gives a length of 5 with waves 1 to 4 complete. Beyond MAX_WAVE the
    // start is not met, and all the waves up to the limit are complete.
    if (toStart > 0) {
        expected = toStart <= MAX_WAVE ? toStart : -1;
        complete = toStart <= MAX_WAVE ? toStart - 1 : MAX_WAVE;
    } else {
        // The start cannot be reached. If the open area ends before the last wave, the search runs
        // dry and reports no route; if it goes on to MAX_WAVE or farther, the limit is what stops
        // the search.
        expected = farthest >= MAX_WAVE ? -1 : 0;
        complete = std::min(farthest, int(MAX_WAVE));
    }

    Command(ID_PATH_RUN);
    // Counts the predicted outcome; the checks below hold the program to the same one.
    ++m_runOutcomes[expected > 0 ? 0 : expected == 0 ? 1 : 2];

    const GridWindowState after = Snapshot(Grid());
    ExpectSameGeometry(before, after);
    EXPECT_EQ(after.scrollX, before.scrollX);
    EXPECT_EQ(after.scrollY, before.scrollY);
    EXPECT_EQ(after.start, before.start);
    EXPECT_EQ(after.end, before.end);
    EXPECT_EQ(after.pathLength, expected);
    EXPECT_EQ(bool(after.showPath), expected > 0);
    if (expected <= 0) {
        EXPECT_TRUE(after.path == before.path) << "a run without a path wrote the path";
    }
    // The order of the tests matters: the points keep their codes although they have distances
    // too, and walls come before any wave number.
    for (size_t i = 0; i < after.cells.size(); ++i) {
        const BYTE code = after.cells[i];
        const int d = dist[i];
        bool right;
        if (i == endAt) {
            right = code == CELL_END;
        } else if (i == startAt) {
            right = code == CELL_START;
        } else if (model.cells[i] == CELL_WALL) {
            right = code == CELL_WALL;
        } else if (d >= 1 && d <= complete) {
            right = code == d;
        } else if (expected > 0 && d == expected) {
            // The search may stop as soon as it meets the start, so the last wave can be partly
            // written. With a length of 5, cells at distance 5 may hold 5 or be free, while those
            // at distance 6 must be free.
            right = code == d || code == CELL_FREE;
        } else {
            right = code == CELL_FREE;
        }
        if (!right) {
            ADD_FAILURE() << "after the run cell (" << i % after.cols << "," << i / after.cols
                          << ") holds " << int(code) << " at distance " << d << " from the end";
            return;
        }
    }
    // The path leaves out the start, so the walk begins there and path[0] is the first step. With
    // a length of 5 the cells must hold 4, 3, 2, 1 and then 0 at the end.
    POINT previous = after.start;
    for (int i = 0; i < std::max(expected, 0); ++i) {
        const POINT p = after.path[i];
        const int dx = p.x - previous.x;
        const int dy = p.y - previous.y;
        const bool step = std::abs(dx) <= 1 && std::abs(dy) <= 1 && (dx != 0 || dy != 0);
        // A diagonal step is barred only when both cells beside it are walls. From (4,4) to (5,5)
        // these are (4,5) and (5,4), and one of them being open is enough.
        const bool open = dx == 0 || dy == 0 || model.At(previous.x, p.y) != CELL_WALL ||
                          model.At(p.x, previous.y) != CELL_WALL;
        if (!step || !open || after.cells[IndexOf(Grid(), p)] != expected - 1 - i) {
            ADD_FAILURE() << "path cell " << i << " (" << p.x << "," << p.y
                          << ") does not lead one wave down from (" << previous.x << ","
                          << previous.y << ")";
            return;
        }
        previous = p;
    }
    if (expected > 0) {
        // The loop leaves the last path cell in previous, so a path of the right length that stops
        // elsewhere is caught here.
        EXPECT_EQ(previous, after.end);
    }
    m_bScreenExact = true;
}

// Undo or redo, when there is something to take back or bring back: the drawing with no waves
// and no path; the opposite command then gives the drawing back as it was.
void GridSoak::UndoRedo() {
    const bool bUndo = Chance(60);
    const CMapHistory& history = View()->m_history;
    // Read before the command, which changes the history.
    const bool bEnabled = bUndo ? history.CanUndo() : history.CanRedo();
    const GridState before = Snapshot(Grid());
    const MapDrawing drawing = TakeDrawing(Grid());
    // Sent straight to the frame, because Command would report a failure when the frame returns
    // FALSE, and that is the right answer when there is nothing to undo or redo.
    EXPECT_EQ(Frame()->OnCommand(bUndo ? ID_EDIT_UNDO : ID_EDIT_REDO), bEnabled ? TRUE : FALSE);
    const GridState after = Snapshot(Grid());
    if (!bEnabled) {
        ExpectSameMap(before, after);
        ExpectSamePath(before, after);
        return;
    }
    // The whole window is repainted.
    m_bScreenExact = true;
    ExpectPathForgotten(after);
    // Going back to an earlier drawing still counts as a change to the document.
    EXPECT_TRUE(Doc()->IsModified());
    for (size_t i = 0; i < after.cells.size(); ++i) {
        if (after.cells[i] >= 1 && after.cells[i] <= MAX_WAVE) {
            ADD_FAILURE() << "cell (" << i % after.cols << "," << i / after.cols << ") holds wave "
                          << int(after.cells[i]) << " after an undo or redo";
            return;
        }
    }
    if (Chance(50)) {
        Command(bUndo ? ID_EDIT_REDO : ID_EDIT_UNDO);
        // A run since the edit may have stamped a point's code into its cell again, over what
        // the edit drew there; the edit brought back draws it once more.
        MapDrawing back = TakeDrawing(Grid());
        // Only the cells of the two points are taken over from the earlier drawing; any other
        // difference still fails. The bounds test covers a drawing that came back smaller, which
        // the comparison then reports.
        for (const POINT p : {drawing.start, drawing.end}) {
            const size_t at = size_t(p.y) * drawing.geometry.cols + p.x;
            if (at < back.cells.size()) {
                back.cells[at] = drawing.cells[at];
            }
        }
        EXPECT_TRUE(back == drawing) << "undo and redo did not come back";
    }
}

// The flag must flip whether or not there is a path to show.
void GridSoak::ShowHidePath() {
    const BOOL old = Grid().m_bShowPath;
    Command(ID_PATH_SHOWHIDE);
    EXPECT_EQ(Grid().m_bShowPath, !old);
    m_bScreenExact = true;
}

// Only the wave numbers go: walls, points, geometry and even the path found from those waves must
// stay.
void GridSoak::EraseWaves() {
    const GridWindowState before = Snapshot(Grid());
    Command(ID_PATH_ERASE_WAVES);
    const GridWindowState after = Snapshot(Grid());
    std::vector<BYTE> cells = before.cells;
    for (BYTE& c : cells) {
        if (c >= 1 && c <= MAX_WAVE) {
            c = CELL_FREE;
        }
    }
    EXPECT_EQ(FirstDifference(after.cells, cells, after.cols), "");
    EXPECT_EQ(after.start, before.start);
    EXPECT_EQ(after.end, before.end);
    ExpectSameGeometry(before, after);
    ExpectSamePath(before, after);
    m_bScreenExact = true;
}

// Clears the contents but keeps the map's size, pitch and scroll position.
void GridSoak::ClearAll() {
    const GridWindowState before = Snapshot(Grid());
    Command(ID_PATH_CLEAR_ALL);
    const GridWindowState after = Snapshot(Grid());
    ExpectFreshMap(after);
    ExpectSameGeometry(before, after);
    ExpectPathForgotten(after);
    EXPECT_EQ(after.scrollX, before.scrollX);
    EXPECT_EQ(after.scrollY, before.scrollY);
    m_bScreenExact = true;
}

// Draws every choice before the dialog opens. The density is drawn for a maze as well, though only
// random walls use it.
void GridSoak::Generate() {
    const bool maze = Chance(50);
    const int seed = Uniform(0, int(SEED_COUNT - 1));
    const int density = Uniform(0, MAX_WALL_DENSITY);
    const bool ok = !Chance(10);
    const bool randomEnd = Chance(30);
    const GridWindowState before = Snapshot(Grid());
    // Mostly the map's own sides, sometimes others that the Sizes dialog lists, so that it
    // opens on them as the soak's sizes expect.
    constexpr int MAP_SIZES = int(std::size(CSizesDlg::s_mapSizes));
    const bool newSides = Chance(30);
    const int cols = newSides ? CSizesDlg::s_mapSizes[SmallIndex(MAP_SIZES)] : before.cols;
    const int rows = newSides ? CSizesDlg::s_mapSizes[SmallIndex(MAP_SIZES)] : before.rows;
    // Captures by value, so the answer carries its own copies of the choices. The density field is
    // filled in only for random walls.
    WhenModal<QDialog>([=](QDialog* dlg) {
        TypeText(Control<QLineEdit>(*dlg, IDC_MAP_WIDTH), QString::number(cols));
        TypeText(Control<QLineEdit>(*dlg, IDC_MAP_HEIGHT), QString::number(rows));
        TypeText(Control<QLineEdit>(*dlg, IDC_SEED), QString::number(seed));
        if (!maze) {
            TypeText(Control<QLineEdit>(*dlg, IDC_DENSITY), QString::number(density));
        }
        Control<QCheckBox>(*dlg, IDC_RANDOM_END)->setChecked(randomEnd);
        Control<QPushButton>(*dlg, ok ? IDOK : IDCANCEL)->click();
    });
    Command(maze ? ID_PATH_MAZE : ID_PATH_RANDOM_WALLS);

    const GridWindowState after = Snapshot(Grid());
    // After Cancel the typed values must have no effect. The screen flag is left alone here, since
    // no repaint is counted on.
    if (!ok) {
        ExpectGeometry(after, before.cols, before.rows, before.cellWidth, before.cellHeight,
                       before.borderX);
        EXPECT_EQ(FirstDifference(after.cells, before.cells, after.cols), "");
        return;
    }
    // The expected pitch and gap are computed from the new sides and the old geometry, as they
    // need not stay the same when the sides change.
    const MapGeometry g = GeneratedGeometry(cols, rows,
                                            {before.cols, before.rows, before.cellWidth,
                                             before.cellHeight, before.borderX, before.borderY});
    ExpectGeometry(after, g.cols, g.rows, g.cellWidth, g.cellHeight, g.borderX);
    const EndPlacement end = randomEnd ? EndPlacement::Random : EndPlacement::Corner;
    // Calls the generator again with the same arguments. This shows that the dialog's values reach
    // it and that its map arrives in the window unchanged; it does not test the generator itself.
    const GeneratedMap made =
        maze ? GenerateMaze(cols, rows, std::uint32_t(seed), end)
             : GenerateRandomWalls(cols, rows, density, std::uint32_t(seed), end);
    EXPECT_EQ(FirstDifference(after.cells, made.cells, after.cols), "");
    EXPECT_EQ(after.start, made.start);
    EXPECT_EQ(after.end, made.end);
    ExpectPathForgotten(after);
    m_bScreenExact = true;
}

void GridSoak::Sizes() {
    ApplySizes(false);
}

// Picks list positions, gives them to the dialog and then expects one of four results: a new map,
// a new pitch or gap on the same map, a refused gap, or no change.
void GridSoak::ApplySizes(bool bNewMap) {
    constexpr int MAP_SIZES = int(std::size(CSizesDlg::s_mapSizes));
    constexpr int CELL_SIZE_TEXTS = int(std::size(CSizesDlg::s_cellSizes));
    constexpr int BORDERS = int(std::size(CSizesDlg::s_borderSizes));
    SIZE sizeMap, sizeCell, sizeBorder;
    Grid().GetGeometry(sizeMap, sizeCell, sizeBorder);

    // The dialog opens on the positions of the current values; the user picks others.
    int width = CSizesDlg::IndexOfMapSize(sizeMap.cx);
    int height = CSizesDlg::IndexOfMapSize(sizeMap.cy);
    int cellWidth = CSizesDlg::IndexOfCellSize(sizeCell.cx);
    int cellHeight = CSizesDlg::IndexOfCellSize(sizeCell.cy);
    int border = CSizesDlg::IndexOfBorder(sizeBorder.cx);
    if (bNewMap) {
        const int oldWidth = width;
        const int oldHeight = height;
        // Draws again until at least one side differs, so the size table needs two or more entries
        // for the loop to end.
        while (width == oldWidth && height == oldHeight) {
            width = SmallIndex(MAP_SIZES);
            height = SmallIndex(MAP_SIZES);
        }
    } else {
        // Each side has a 25% chance of a new draw, which may well land on the current value; such
        // a pick counts as no change.
        width = Chance(25) ? SmallIndex(MAP_SIZES) : width;
        height = Chance(25) ? SmallIndex(MAP_SIZES) : height;
    }
    cellWidth = Chance(30) ? Uniform(0, CELL_SIZE_TEXTS - 1) : cellWidth;
    cellHeight = Chance(30) ? Uniform(0, CELL_SIZE_TEXTS - 1) : cellHeight;
    border = Chance(30) ? Uniform(0, BORDERS - 1) : border;
    // A caller that asks for a new map is never given a cancelled dialog.
    const bool ok = bNewMap || !Chance(10);

    const int cols = CSizesDlg::s_mapSizes[width];
    const int rows = CSizesDlg::s_mapSizes[height];
    const int cw = CSizesDlg::s_cellSizes[cellWidth];
    const int ch = CSizesDlg::s_cellSizes[cellHeight];
    const int b = CSizesDlg::s_borderSizes[border];
    // Compares the sizes themselves, not the list positions.
    const bool sizeChanged = cols != sizeMap.cx || rows != sizeMap.cy;
    const bool geometryChanged =
        !(cw == sizeCell.cx && ch == sizeCell.cy && b == sizeBorder.cx && b == sizeBorder.cy);

    const GridWindowState before = Snapshot(Grid());
    // The dialog opens on the list positions of the current values; the user picks the new
    // ones and closes it.
    const std::pair<int, int> picks[] = {{IDC_MAP_WIDTH, width},
                                         {IDC_MAP_HEIGHT, height},
                                         {IDC_CELL_WIDTH, cellWidth},
                                         {IDC_CELL_HEIGHT, cellHeight},
                                         {IDC_BORDER, border}};
    // Looked up again from the geometry, because the variables above hold the new picks by now.
    const int shown[] = {
        CSizesDlg::IndexOfMapSize(sizeMap.cx), CSizesDlg::IndexOfMapSize(sizeMap.cy),
        CSizesDlg::IndexOfCellSize(sizeCell.cx), CSizesDlg::IndexOfCellSize(sizeCell.cy),
        CSizesDlg::IndexOfBorder(sizeBorder.cx)};
    // Each list is checked before it is changed. The picks are made even when the dialog is then
    // cancelled, so the checks below also prove that Cancel drops them.
    WhenModal<QDialog>([picks, shown, ok](QDialog* dlg) {
        for (size_t i = 0; i < std::size(picks); ++i) {
            auto* combo = Control<QComboBox>(*dlg, picks[i].first);
            EXPECT_EQ(combo->currentIndex(), shown[i]) << "list " << picks[i].first;
            combo->setCurrentIndex(picks[i].second);
        }
        Control<QPushButton>(*dlg, ok ? IDOK : IDCANCEL)->click();
    });
    Command(ID_PATH_SIZES);

    // A new size takes precedence over a new pitch or gap: the map starts afresh with all the
    // picked values, and nothing of the old drawing or path stays.
    if (ok && sizeChanged) {
        const GridWindowState after = Snapshot(Grid());
        ExpectGeometry(after, cols, rows, cw, ch, b);
        ExpectFreshMap(after);
        ExpectPathForgotten(after);
        EXPECT_EQ(after.scrollX, 0);
        EXPECT_EQ(after.scrollY, 0);
    } else if (ok && geometryChanged) {
        // The map window refuses a gap that is not smaller than its pitch.
        const bool accepted = b < cw && b < ch;
        const GridWindowState after = Snapshot(Grid());
        // The gap must be smaller than both pitches: a gap of 2 with a pitch of 10 by 2 is
        // refused, and then the old geometry stays too. An accepted one keeps cells, points and
        // path but scrolls back to the origin.
        if (accepted) {
            ExpectGeometry(after, before.cols, before.rows, cw, ch, b);
            EXPECT_EQ(FirstDifference(after.cells, before.cells, after.cols), "");
            EXPECT_EQ(after.start, before.start);
            EXPECT_EQ(after.end, before.end);
            ExpectSamePath(before, after);
            EXPECT_EQ(after.scrollX, 0);
            EXPECT_EQ(after.scrollY, 0);
        } else {
            ExpectSameMap(before, after);
            ExpectSamePath(before, after);
        }
    } else {
        // Reached after Cancel, or after OK with the values that were already set.
        const GridWindowState after = Snapshot(Grid());
        ExpectSameMap(before, after);
        ExpectSamePath(before, after);
    }
    // Whatever the dialog's result, the view repaints itself and the map window in it.
    m_bScreenExact = true;
}

// The file must match what the caller expects to see, since unsaved edits are dropped.
void GridSoak::Reload() {
    // After edits the framework asks whether to save them first; the file is read as it is.
    if (Doc()->IsModified()) {
        // Set up before the open, because the question comes up while the open is under way.
        AnswerMessageBox(QMessageBox::No);
    }
    EXPECT_NE(theApp.OpenDocumentFile(m_mapFile.c_str()), nullptr);
    EXPECT_FALSE(Doc()->IsModified());
    // The view's update after the open repaints the map window.
    m_bScreenExact = true;
}

void GridSoak::SaveAndReload() {
    // With the file's name known and the file writable, Save asks nothing.
    ASSERT_EQ(Doc()->GetPathName(), m_mapFile);
    const GridWindowState before = Snapshot(Grid());
    // Taken before the save, so that both the file and the reloaded map can be compared with the
    // map as it was in memory.
    const std::vector<BYTE> bytes = Store(Grid());
    // One byte for each cell after 40 others: a map of 10 by 10 takes 140 bytes.
    EXPECT_EQ(bytes.size(), 40 + before.cells.size());
    Command(ID_FILE_SAVE);
    std::vector<BYTE> file;
    // A file that cannot be read becomes a recorded failure, and the reload is skipped because
    // there is nothing to compare.
    try {
        file = ReadFileBytes(m_mapFile);
    } catch (const CFileException& e) {
        ADD_FAILURE() << "the map file could not be read, cause " << e.m_cause;
        return;
    }
    EXPECT_TRUE(file == bytes) << "the file differs from what the map stores";
    Reload();

    const GridWindowState after = Snapshot(Grid());
    ExpectGeometry(after, before.cols, before.rows, before.cellWidth, before.cellHeight,
                   before.borderX);
    EXPECT_EQ(after.borderY, before.borderY);
    EXPECT_EQ(FirstDifference(after.cells, before.cells, after.cols), "");
    EXPECT_EQ(after.start, before.start);
    EXPECT_EQ(after.end, before.end);
    // The path and the scroll position do not survive a reload, while the brush and the delay do.
    ExpectPathForgotten(after);
    EXPECT_EQ(after.scrollX, 0);
    EXPECT_EQ(after.scrollY, 0);
    EXPECT_EQ(after.brush, before.brush);
    EXPECT_EQ(after.delay, before.delay);
    // Storing once more covers the whole stored form, including anything the separate checks above
    // leave out.
    EXPECT_TRUE(Store(Grid()) == bytes) << "the reloaded map stores differently";
}

// Save As onto a place that cannot take the file, a directory that is not there or a full
// device: the program says so, and the map, the document's file and the device stay as they
// were.
void GridSoak::FailedSave() {
    const std::string gone = TempPath("gone");
    // The two places fail at different points: the missing directory stops the file from being
    // opened, while /dev/full opens but refuses the data with a "no space" error.
    const std::string path = Chance(50) ? std::string("/dev/full") : gone + "/soak.map";
    const GridWindowState before = Snapshot(Grid());
    // Has to exist before the save, so that it sees the message the save brings up.
    MessageBoxWatch watch;
    EXPECT_FALSE(Doc()->DoSave(path.c_str())) << path;
    EXPECT_TRUE(watch.Seen().bShown) << "no message for the failed save to " << path;
    const GridWindowState after = Snapshot(Grid());
    ExpectSameMap(before, after);
    ExpectSamePath(before, after);
    // If the document took over the failed name, later saves would go to the wrong place and
    // SaveAndReload would stop at its first check.
    EXPECT_EQ(Doc()->GetPathName(), m_mapFile);
    // The save must not create the directory to make the path work.
    EXPECT_FALSE(std::filesystem::exists(gone));
    struct stat device {};
    // A save that deletes or replaces its target on failure would leave no device here. The
    // structure starts zeroed, so the type check fails as well if stat does.
    EXPECT_EQ(::stat("/dev/full", &device), 0);
    EXPECT_TRUE(S_ISCHR(device.st_mode)) << "/dev/full is no longer a device";
}
