// The picture of an exercise's question in a view, the same in the window and the page: the
// question's map at the face's pitch, with the waves the session shows (ExerciseSession::
// ShownCells), the trace so far drawn as a path, and the marks, drawn by a small pixel art
// inside each cell's block: the learner's marks as a dot; once the next wave is checked the
// cells missed outlined and the wrong ones crossed, the right ones keeping their dot over the
// true wave; the cell to number framed; a wrong step of the trace crossed.
#pragma once

#include "exercise/exercise_session.h"
#include "map/map_view.h"
#include "picture/rgb_image.h"

// The colours of the marks, apart from the greys of the waves and the points of both tables.
constexpr COLORREF EXERCISE_MARK_COLOR = RGB(0, 64, 255);
constexpr COLORREF EXERCISE_MISSED_COLOR = RGB(255, 128, 0);
constexpr COLORREF EXERCISE_WRONG_COLOR = RGB(230, 0, 0);

// The size of a cell and its gaps in bitmap pixels, as the face shows maps.
struct ExercisePitch {
    int cellWidth = 1;
    int cellHeight = 1;
    int borderX = 0;
    int borderY = 0;
};

// Where the question's cells stand at the pitch, with no codes: for what needs only their places
// (the keyboard cursor's outline).
CellLayout ExerciseGeometry(const ExerciseSession& session, const ExercisePitch& pitch);
// The question's cells as shown (cells: ShownCells()) at the pitch.
CellLayout ExerciseLayout(const ExerciseSession& session, const std::vector<BYTE>& cells,
                          const ExercisePitch& pitch);

// The part area (picture pixels of the view) of the question's picture with its marks; empty
// when the session has no question.
RgbImage ComposeExerciseView(const ExerciseSession& session, const ExercisePitch& pitch,
                             const MapView& view, const RECT& area);

// Draws a cross, two diagonals thickness pixels wide, and a dot, a filled square a third of the
// block's smaller side, inside a block of width × height picture pixels; the part off the image
// is left out.
void DrawCross(RgbImage& image, int left, int top, int width, int height, int thickness,
               COLORREF color);
void DrawDot(RgbImage& image, int left, int top, int width, int height, COLORREF color);
// The thickness of a mark's lines in a block: an eighth of its smaller side, at least 1.
int MarkThickness(int width, int height);
