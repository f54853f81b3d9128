// How a map's picture is shown: at a whole-number scale (each bitmap pixel a square block of
// picture pixels, nearest neighbour), through the bitmap's colour table or the readable one, and
// with wave numbers in the cells large enough for them. The window, the exported pictures and
// animations, korvel-solve and the browser page compose their pictures through these functions,
// so that the same map and view give the same pixels everywhere.
#pragma once

#include <string>
#include <vector>

#include "map/map_colors.h"
#include "picture/rgb_image.h"
#include "platform/core/types.h"

class CGridMap;
class SearchRecord;

constexpr int MIN_VIEW_SCALE = 1;
constexpr int MAX_VIEW_SCALE = 8;
// A cell's block shows its label only when it is at least this many picture pixels each way.
constexpr int NUMBERS_MIN_BLOCK = 16;
// A cell A* labelled shows its h under its g when its block is at least this many picture
// pixels each way: room for g at size 2 over h at size 1.
constexpr int NUMBERS_SECOND_LINE_BLOCK = 24;

// The largest picture a view may make of a map, as large as the map's own bitmap may be: so
// many pixels a side, so many in all. A larger one is refused before anything is allocated.
constexpr int MAX_PICTURE_SIDE = 16384;
constexpr long long MAX_PICTURE_PIXELS = 64LL << 20;

// The scales the window's zoom steps through, in order.
constexpr int VIEW_SCALES[] = {1, 2, 3, 4, 6, 8};

// The scale steps places after scale in VIEW_SCALES (before it for negative steps), held at the
// ends; a scale between two of the list steps from the one below it.
int ZoomedScale(int scale, int steps);

struct MapView {
    int scale = 1;          // MIN_VIEW_SCALE to MAX_VIEW_SCALE; a print may compose at more
    bool readable = false;  // the readable colour table instead of the bitmap's
    bool numbers = false;   // wave numbers, "S" and "E" in cells large enough
    bool front = false;     // a studied step's front and the back-trace's arrows (map/step_front.h)
};

// The cell codes of a map and the geometry of its picture, as a picture is composed from them.
struct CellLayout {
    const BYTE* cells = nullptr;  // cols × rows codes, row by row
    int cols = 0;
    int rows = 0;
    int cellWidth = 1;  // pitch in bitmap pixels
    int cellHeight = 1;
    int borderX = 0;  // gap columns at the right of each cell, gap rows at its bottom
    int borderY = 0;
    // The run of another algorithm than Lee's whose labels the cells' wave codes show (the
    // cells of a studied step, map/study_view.h): its labelled cells show the search's own
    // numbers. None: the codes are the numbers, as a map's own cells hold them.
    const SearchRecord* search = nullptr;
};

CellLayout LayoutOf(const CGridMap& map);

const MapColors& ColorsOf(const MapView& view);

// TRUE when the view shows labels on the layout's cells: numbers asked for and each cell's
// block, scaled, at least NUMBERS_MIN_BLOCK pixels wide and high.
bool ShowsNumbers(const MapView& view, const CellLayout& layout);

// TRUE when the view's picture is the bitmap itself through its colour table: scale 1, the
// bitmap's colours, no labels and no front marks.
bool IsBitmapView(const MapView& view, const CellLayout& layout);

// The size of the whole picture in the view.
SIZE ViewSize(const MapView& view, const CellLayout& layout);

// TRUE when a picture of the size keeps within MAX_PICTURE_SIDE and MAX_PICTURE_PIXELS.
bool PictureFits(long long width, long long height);
// TRUE when the whole picture in the view does.
bool ViewFits(const MapView& view, const CellLayout& layout);
// The largest scale, MIN_VIEW_SCALE to MAX_VIEW_SCALE, at which the whole picture fits; the
// bitmap's own size always does.
int LargestFittingScale(const CellLayout& layout);

// The cell's visible block in picture pixels of the view.
RECT BlockInView(const CellLayout& layout, const MapView& view, POINT cell);

// Where the part in sight (picture pixels of the view, within a picture of the size) is to be so
// that the part asked for shows in it whole: moved the least distance along each axis (a part
// wider than the sight comes to its start), within the picture. Its new top-left corner.
POINT ScrollToShow(const RECT& part, const RECT& sight, SIZE picture);

// The cells whose pitch in the view's picture meets the area: columns left to right - 1, rows
// top to bottom - 1; empty when none does.
RECT CellsMeeting(const CellLayout& layout, const MapView& view, const RECT& area);

// What a cell's block writes when the view shows numbers: a line, and for some cells a second,
// smaller one under it; an empty line writes nothing.
struct BlockLabel {
    std::string text;
    std::string second;
};

// The label that cell (x, y), showing the code, writes in the view: the code's own (a wave's
// number, "S", "E": CellLabel), but where the layout's search labelled the cell, the search's
// own number (its wave, g, detour, level or code, however large), and for A* its h (the rule's
// distance to the target) as a second line where the view's block of a cell is
// NUMBERS_SECOND_LINE_BLOCK pixels or more each way. The one label every painter writes.
BlockLabel BlockLabelOf(const CellLayout& layout, const MapView& view, int x, int y, BYTE code);

// Paints one cell's block, width × height picture pixels with its top-left corner at (left,
// top), in the colour, with the label centred on it; the part off the image is left out.
void PaintBlock(RgbImage& image, int left, int top, int width, int height, COLORREF color,
                const BlockLabel& label);
// Writes the label centred on a block of that colour, as PaintBlock does: its line at the size
// the block gives it (LabelSize), where the line fits (TextFits); the second line, where both fit
// (LinePairSizes), smaller under the first, the two centred together.
void DrawBlockLabel(RgbImage& image, int left, int top, int width, int height,
                    const BlockLabel& label, COLORREF color);

// The width in bitmap pixels of the ring the colours draw round a path block of width × height
// bitmap pixels: a seventh of its smaller side, at least 1; none when the colours have no
// outline or the block is too small to keep a fill inside the ring.
int PathOutlineWidth(const MapColors& colors, int width, int height);

// Paints a block of the path like PaintBlock, scale picture pixels a bitmap pixel: the ring of
// PathOutlineWidth in the outline colour, the rest in the path colour with the label on it.
void PaintPathBlock(RgbImage& image, int left, int top, int width, int height, int scale,
                    const MapColors& colors, const BlockLabel& label);

// The part area (in picture pixels of the view) of the picture of the cells: each cell's block
// in its code's colour with its label (BlockLabelOf) when the view shows them, the gaps in the gap
// colour, and the overlay's rectangles (cell blocks in bitmap pixels, as PathOverlay gives them)
// painted as path blocks, labelled like the cells under them.
RgbImage ComposeView(const CellLayout& layout, const MapView& view, const RECT& area,
                     const std::vector<RECT>& overlay);
