// GridSoak: the map window inside its top-level host, driven by a long random sequence of the
// user's actions (mouse strokes through the client widget, the map commands, scrolling, sizing,
// saving and reloading), each followed by the checks of soak_checks.h. The sequence comes from
// a seeded generator: a seed and an action count reproduce it exactly. The actions are split
// by kind: the mouse (grid_soak_mouse.cpp), the commands and files (grid_soak_commands.cpp), the
// scroll bars and the window's size (grid_soak_window.cpp).
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <QPoint>
#include <QRect>

#include "grid_test_util.h"
#include "grid_window_fixture.h"

class GridSoak : public GridWindowTest {
protected:
    struct Action {
        const char* name;
        int weight;
        void (GridSoak::*run)();
    };

    void SetUp() override;
    void TearDown() override;

    // Runs count actions drawn from the seed. Stops at the first action after which a check
    // fails, naming the seed and the action's index.
    void RunSoak(unsigned seed, long count);

private:
    // A stroke as the soak expects the window to take it: the pressed cell, whether the press
    // was accepted, the cell of the last accepted move, and the cursor's clip rectangle in
    // client coordinates.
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
    void ShowHidePath();
    void EraseWaves();
    void ClearAll();
    void Sizes();
    void SaveAndReload();
    void ScrollMessage();
    void Resize();

    // A stroke with the drawing code, as the point commands set it; checks what it commits.
    void DoStroke(BYTE code);
    // Presses somewhere in the client area; false when the client area is empty.
    bool BeginStroke(Stroke& s);
    void BeginStrokeAt(Stroke& s, QPoint at);
    void MoveStroke(Stroke& s, QPoint at);
    void ExpectStrokeCommitted(const Stroke& s, const GridState& before, BYTE code);

    // The Sizes command with the user's choice of list positions: a new map size rebuilds the
    // map, else a new pitch or gap re-pitches it. With bNewMap the map size always changes.
    void ApplySizes(bool bNewMap);
    // Reads the map file's bytes into the window as Open does.
    void Reload(const std::vector<BYTE>& file);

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
    std::filesystem::path m_dir;
    std::vector<BYTE> m_lastSaved;
    // Runs that found a path, found no route, spread every wave without meeting the start.
    long m_runOutcomes[3] = {};
};
