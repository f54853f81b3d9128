/*
 * Paints the map picture first and the learner's marks over it. ComposeExerciseView takes the
 * shown cells and the trace from the session, has ComposeView draw the requested area, then picks
 * the marks by question kind and session state. Marks are placed through BlockOf with the same
 * pitch, scale and area as the map, so they land on their cells.
 */
#include "exercise/exercise_picture.h"

#include <algorithm>

#include "map/front_marks.h"

namespace {

// Drops pixels off the image, so DrawCross may run over the edge when the area cuts a block. A
// pixel is three bytes, red first.
void SetPixel(RgbImage& image, int x, int y, COLORREF color) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
        return;
    }
    BYTE* p = &image.rgb[(size_t(y) * image.width + x) * 3];
    p[0] = GetRValue(color);
    p[1] = GetGValue(color);
    p[2] = GetBValue(color);
}

// Where a cell's block stands in the image of the area, and its size.
struct Block {
    int left, top, width, height;
};

// Turns a map index into picture pixels relative to the area's corner. With 20 columns, cellWidth
// 10, borderX 1 and scale 2, index 43 is column 3, row 2: left is 60 minus area.left and width is
// 18. Left or top is negative for a block that begins before the area.
Block BlockOf(const ExercisePitch& pitch, const MapView& view, const RECT& area, int index,
              int cols) {
    const int s = view.scale;
    return Block{(index % cols) * pitch.cellWidth * s - int(area.left),
                 (index / cols) * pitch.cellHeight * s - int(area.top),
                 (pitch.cellWidth - pitch.borderX) * s, (pitch.cellHeight - pitch.borderY) * s};
}

}  // namespace

int MarkThickness(int width, int height) {
    return std::max(1, std::min(width, height) / 8);
}

// Works in the largest centred square and leaves a margin of one thickness above and below. With
// side 16 and thickness 2, rows 2 to 13 are drawn; in row 2 one stroke covers columns 1 and 2, its
// mirror 14 and 13.
void DrawCross(RgbImage& image, int left, int top, int width, int height, int thickness,
               COLORREF color) {
    const int side = std::min(width, height);
    const int x0 = left + (width - side) / 2;
    const int y0 = top + (height - side) / 2;
    for (int i = thickness; i < side - thickness; ++i) {
        for (int t = 0; t < thickness; ++t) {
            SetPixel(image, x0 + i + t - thickness / 2, y0 + i, color);
            SetPixel(image, x0 + side - 1 - i - t + thickness / 2, y0 + i, color);
        }
    }
}

void DrawDot(RgbImage& image, int left, int top, int width, int height, COLORREF color) {
    const int side = std::max(1, std::min(width, height) / 3);
    const int x0 = left + (width - side) / 2;
    const int y0 = top + (height - side) / 2;
    FillImageRect(image, RECT{x0, y0, x0 + side, y0 + side}, color);
}

CellLayout ExerciseGeometry(const ExerciseSession& session, const ExercisePitch& pitch) {
    const GeneratedMap& map = session.Map();
    return CellLayout{nullptr,          map.cols,      map.rows,     pitch.cellWidth,
                      pitch.cellHeight, pitch.borderX, pitch.borderY};
}

CellLayout ExerciseLayout(const ExerciseSession& session, const std::vector<BYTE>& cells,
                          const ExercisePitch& pitch) {
    CellLayout layout = ExerciseGeometry(session, pitch);
    // The layout keeps a pointer into cells, so the vector must outlive it and not be resized
    // meanwhile.
    layout.cells = cells.data();
    return layout;
}

RgbImage ComposeExerciseView(const ExerciseSession& session, const ExercisePitch& pitch,
                             const MapView& view, const RECT& area) {
    // Map() needs at least one question, so this test must come before any use of it.
    if (session.QuestionCount() == 0) {
        return RgbImage{};
    }
    const std::vector<BYTE> cells = session.ShownCells();
    const CellLayout layout = ExerciseLayout(session, cells, pitch);
    const GeneratedMap& map = session.Map();
    const int cols = map.cols;
    // The trace's cells between the two points as the path's blocks.
    std::vector<RECT> trace;
    for (const POINT cell : session.Trace()) {
        const BYTE code = map.cells[size_t(cell.y * cols + cell.x)];
        if (code != CELL_START && code != CELL_END) {
            // Unlike BlockOf's, these rectangles are in unscaled map pixels; ComposeView is given
            // the view and area along with them.
            const LONG left = cell.x * pitch.cellWidth;
            const LONG top = cell.y * pitch.cellHeight;
            trace.push_back(RECT{left, top, left + pitch.cellWidth - pitch.borderX,
                                 top + pitch.cellHeight - pitch.borderY});
        }
    }
    RgbImage image = ComposeView(layout, view, area, trace);
    const auto mark = [&](int index, auto draw) {
        const Block b = BlockOf(pitch, view, area, index, cols);
        draw(b.left, b.top, b.width, b.height, MarkThickness(b.width, b.height));
    };
    const auto dot = [&](int index) {
        mark(index, [&](int l, int t, int w, int h, int) {
            DrawDot(image, l, t, w, h, EXERCISE_MARK_COLOR);
        });
    };
    const ExerciseAnswer* answer = session.LastAnswer();
    // Shown is set right after an answer is recorded, so the last answer then belongs to this
    // question. Once finished the flag is false, and the session has cleared its marks, so no dots
    // appear.
    const bool shown = session.State() == ExerciseState::Shown && answer != nullptr;
    switch (session.Kind()) {
        case ExerciseKind::NextWave:
            if (!shown) {
                std::for_each(session.Marks().begin(), session.Marks().end(), dot);
                break;
            }
            std::for_each(answer->wave.right.begin(), answer->wave.right.end(), dot);
            for (const int index : answer->wave.missed) {
                mark(index, [&](int l, int t, int w, int h, int thick) {
                    OutlineBlock(image, l, t, w, h, thick, EXERCISE_MISSED_COLOR);
                });
            }
            for (const int index : answer->wave.wrong) {
                mark(index, [&](int l, int t, int w, int h, int thick) {
                    DrawCross(image, l, t, w, h, thick, EXERCISE_WRONG_COLOR);
                });
            }
            break;
        case ExerciseKind::NumberCell: {
            const POINT cell = session.AskedCell();
            mark(int(cell.y) * cols + int(cell.x), [&](int l, int t, int w, int h, int thick) {
                OutlineBlock(image, l, t, w, h, thick, EXERCISE_MARK_COLOR);
            });
            break;
        }
        case ExerciseKind::TraceBack:
            // The last answer may stem from an earlier question, hence the index test. The cross
            // goes away with the next right step, which becomes the last answer.
            if (answer != nullptr && !answer->right &&
                answer->question == session.QuestionIndex() &&
                session.State() == ExerciseState::Asking) {
                mark(int(answer->cell.y) * cols + int(answer->cell.x),
                     [&](int l, int t, int w, int h, int thick) {
                         DrawCross(image, l, t, w, h, thick, EXERCISE_WRONG_COLOR);
                     });
            }
            break;
        case ExerciseKind::PathLength:
            break;
    }
    return image;
}
