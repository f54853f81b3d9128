// The frames of a recorded run as the map window shows them: the map as the run begins with
// its old waves erased, one frame for each wave that adds its cells in the wave's grey (each
// step of another algorithm than Lee's its cells in their labels' greys), and the map after
// the run with its path drawn. Asked for, the back-trace comes between the last two, a frame for
// each cell of the path it adds, as the study's steps of the back-trace show it.
#pragma once

#include <bitset>
#include <functional>
#include <vector>

#include "map/map_view.h"
#include "picture/rgb_image.h"
#include "platform/core/types.h"

class RunRecorder;

struct RunFrame {
    enum Kind { first, wave, trace, last };
    Kind kind;
    // The whole picture: palette indices, one byte a pixel, rows of the bitmap's width.
    const BYTE* pixels;
    // The smallest rectangle around every pixel that changed since the frame before (the first
    // frame: the whole picture); empty when nothing changed.
    RECT changed;
    // A wave frame: the codes its cells now hold (a wave of Lee's, its own number), which every
    // pixel that changed holds.
    std::bitset<256> codes;
    // The last frame: the path overlay, drawn over the pixels in PATH_COLOR; changed surrounds it.
    // A trace frame: the block of the path's cell it adds, drawn so.
    const std::vector<RECT>* path;
};

// Shows every frame of the recorded run, in order, as the run's study (map/run_study.h) composes
// its steps: the map before the first wave, after each wave, with trace the steps of the
// back-trace before its end (none when the run's end shows no path), and as the run left it.
void PlayRun(const RunRecorder& run, const std::function<void(const RunFrame&)>& show,
             bool trace = false);

// The number of frames PlayRun shows for the run: its waves and two, and with trace the steps
// of the back-trace before its end.
size_t FrameCount(const RunRecorder& run, bool trace = false);

// A frame of the run as a view shows it.
struct ViewFrame {
    RunFrame::Kind kind;
    // The whole picture in the view.
    const RgbImage* screen;
    // The smallest rectangle of the screen around every cell that changed since the frame before
    // (the first frame: the whole screen); empty when none did.
    RECT changed;
    // The rectangles of the screen that were painted anew: a block a cell (the first frame: the
    // whole screen). Every pixel that changed lies in one of them.
    const std::vector<RECT>* parts;
};

// Shows every frame of the recorded run, in order, composed from the run's study in the
// view: the same frames as PlayRun, at the view's scale, in its colours, with its labels.
void PlayRunView(const RunRecorder& run, const MapView& view,
                 const std::function<void(const ViewFrame&)>& show, bool trace = false);
