// GridSoak: the whole program, its map window driven by a long random sequence of the user's
// actions (mouse strokes through the map window's client widget, the map commands through the
// frame to the view, the Sizes dialog, the map generators, saving and reloading through the
// document, scrolling, sizing the main window, undo and redo), each followed by the checks of
// soak_checks.h. The sequence comes from a seeded generator: a seed and an action count reproduce
// it exactly. The actions are split by kind: the mouse (grid_soak_mouse.cpp), the commands and
// files (grid_soak_commands.cpp), the scroll bars and the window's size (grid_soak_window.cpp).
#pragma once

#include <random>
#include <string>
#include <vector>

#include <QPoint>
#include <QRect>

#include "tests/app/app_fixture.h"
#include "tests/grid/grid_window_state.h"
#include "tests/map/map_test_util.h"

class GridSoak : public AppTest {
protected:
    struct Action {
        const char* name;
        int weight;
        void (GridSoak::*run)();
    };

    // Starts the program, sets the delay to 0 in its dialog and saves the map once under the
    // soak's file name.
    void SetUp() override;
    void TearDown() override;

    // Runs count actions drawn from the seed. Stops at the first action after which a check
    // fails, naming the seed and the action's index.
    void RunSoak(unsigned seed, long count);

private:
    // A stroke as the soak expects the window to take it: the pressed cell, whether the press
    // was accepted, the cell of the last accepted move, and the cursor's clip rectangle on the
    // screen, which stays where the press put it.
    struct Stroke {
        bool accepted = false;
        POINT anchor{};
        POINT current{};
        QRect clip;
    };

    static const Action s_actions[];

    void LineStroke();
    void PointDrag();
    void StrokeInterruptedByANewMap();
    void StrokeAcrossACommand();
    void SerpentineRun();
    void Run();
    void UndoRedo();
    void ShowHidePath();
    void EraseWaves();
    void ClearAll();
    void Sizes();
    // "Лабиринт..." or "Случайные стены..." with a seed and density of the soak's choice, or
    // cancelled.
    void Generate();
    void SaveAndReload();
    void FailedSave();
    void ScrollMessage();
    void Resize();

    // The drawing code through its point command.
    void SelectCode(BYTE code);
    // A stroke with the drawing code, as the point commands set it; checks what it commits.
    void DoStroke(BYTE code);
    // Presses somewhere in the client area; false when the client area is empty.
    bool BeginStroke(Stroke& s);
    void BeginStrokeAt(Stroke& s, QPoint at);
    void MoveStroke(Stroke& s, QPoint at);
    void ExpectStrokeCommitted(const Stroke& s, const GridWindowState& before, BYTE code);

    // The Sizes command with the user's choice of list positions: a new map size rebuilds the
    // map, else a new pitch or gap re-pitches it. With bNewMap the map size always changes.
    void ApplySizes(bool bNewMap);
    // Opens the soak's map file as a recent file or Open does.
    void Reload();

    // A command as the menu, a toolbar button or a key gives it to the frame.
    void Command(UINT nID);
    SIZE ClientSize() const;
    // Mouse events on the map window's client widget, at client points.
    void PressAt(QPoint at);
    void MoveTo(QPoint at);
    void ReleaseAt(QPoint at);

    int Uniform(int lo, int hi);
    bool Chance(int percent) { return Uniform(0, 99) < percent; }
    // A pixel of the cell's pitch, gaps included, in client coordinates.
    QPoint PointIn(POINT cell);
    POINT InteriorCell();
    POINT RingCell();
    QPoint PressPoint();
    QPoint MovePoint();
    // A table position leaning towards the small entries, so that most maps stay small.
    int SmallIndex(int count);

    std::mt19937 m_rng;
    // The surface shows exactly the map, the path and the background: false after a stroke
    // painted over a shown path, until the next full repaint.
    bool m_bScreenExact = true;
    std::string m_mapFile;
    // Runs that found a path, found no route, spread every wave without meeting the start.
    long m_runOutcomes[3] = {};
};
