/*
 * Keeps one map and answers the page's calls by changing it, searching it or turning it into
 * bytes. Edits share one path: change m_map, call Edited() so the old run's steps can no longer be
 * asked for, then hand the history a drawing taken from the changed map. A drag runs Press, Move,
 * Release; until Release the map's cells stay untouched and only marks go back to the page. Run
 * sets m_bRan, which LastStep and Gif depend on.
 */
#include "web/web_map.h"

#include <cstdint>
#include <new>
#include <utility>

#include "map/map_drag.h"
#include "map/map_drawing.h"
#include "map/map_generator.h"
#include "map/map_picture.h"
#include "map/run_gif.h"
#include "map/run_study.h"
#include "picture/png_encoder.h"
#include "platform/core/archive.h"
#include "platform/core/memory_exception.h"

namespace {

constexpr char MESSAGE_FORMAT[] = "Unexpected file format.";
constexpr char MESSAGE_MEMORY[] = "Insufficient memory to perform operation.";

// Pixel 2 is read from bytes 6 to 8 and written to bytes 8 to 11, with alpha 255 for full opacity.
std::vector<BYTE> ToRgba(const RgbImage& image) {
    std::vector<BYTE> rgba(size_t(image.width) * image.height * 4);
    for (size_t i = 0, j = 0; i < image.rgb.size(); i += 3, j += 4) {
        rgba[j] = image.rgb[i];
        rgba[j + 1] = image.rgb[i + 1];
        rgba[j + 2] = image.rgb[i + 2];
        rgba[j + 3] = 255;
    }
    return rgba;
}

// COLORREF holds red in its low byte, so the ends swap: pure red 0x0000FF becomes 0xFF0000.
int ToRgbNumber(COLORREF color) {
    return (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
}

}  // namespace

WebMap::WebMap() {
    NewMap();
}

void WebMap::NewMap() {
    m_map.Init(32, 32, 8, 8, 1, 1);
    m_history.Reset(TakeDrawing(m_map));
    m_bRan = false;
    m_bDragging = false;
}

std::string WebMap::Open(const std::vector<BYTE>& bytes) {
    if (bytes.empty()) {
        return "";
    }
    try {
        CMemFile file(bytes);
        CArchive ar(&file, CArchive::load);
        m_map.Serialize(ar);
    } catch (const CArchiveException&) {
        return MESSAGE_FORMAT;
    } catch (const CMemoryException&) {
        return MESSAGE_MEMORY;
    }
    // Reached only after a complete read; a caught error leaves the history, the run flag and the
    // drag as they were.
    m_history.Reset(TakeDrawing(m_map));
    m_bRan = false;
    m_bDragging = false;
    return "";
}

std::vector<BYTE> WebMap::Save() {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    m_map.Serialize(ar);
    return file.Data();
}

std::vector<BYTE> WebMap::Picture() const {
    return ToRgba(ComposePicture(m_map));
}

int WebMap::Run() {
    // Drops an unfinished drag without writing its cells; a later Release returns false.
    m_bDragging = false;
    m_map.FindPath();
    m_history.Rebase(TakeDrawing(m_map));
    m_bRan = true;
    return m_map.m_nPathLength;
}

int WebMap::LastStep() const {
    if (!m_bRan || !m_map.Study().IsActive()) {
        return -1;
    }
    return m_map.Study().LastStep();
}

std::vector<BYTE> WebMap::Step(int i) const {
    return ToRgba(m_map.Study().Picture(i));
}

long long WebMap::Generate(bool bMaze, int density, long long seed) {
    if (m_map.m_nCols < GENERATED_MIN_SIDE || m_map.m_nRows < GENERATED_MIN_SIDE) {
        return -1;
    }
    // The remainder keeps the seed below SEED_COUNT: SEED_COUNT itself becomes 0, so the seed
    // returned can differ from the one passed.
    const std::uint32_t used = seed < 0 ? NewSeed() : std::uint32_t(seed % SEED_COUNT);
    try {
        const GeneratedMap made =
            bMaze ? GenerateMaze(m_map.m_nCols, m_map.m_nRows, used)
                  : GenerateRandomWalls(m_map.m_nCols, m_map.m_nRows, density, used);
        PutDrawing(m_map, GeneratedDrawing(made, m_map.m_nCellWidth, m_map.m_nCellHeight,
                                           m_map.m_nBorderX, m_map.m_nBorderY));
        Edited();
        m_history.Record(TakeDrawing(m_map));
        return made.seed;
    } catch (const std::bad_alloc&) {
        return -1;
    }
}

std::vector<BYTE> WebMap::Gif(int delayMs) const {
    std::vector<BYTE> gif;
    if (m_bRan) {
        EncodeRunGif(m_map, delayMs, MapView{}, gif);
    }
    return gif;
}

std::vector<BYTE> WebMap::Png() const {
    std::vector<BYTE> png;
    EncodePng(ComposePicture(m_map), png);
    return png;
}

void WebMap::Mark(std::vector<int>& marks, POINT cell, COLORREF color) const {
    RECT rc;
    m_map.GetCellBlock(cell.x, cell.y, &rc);
    marks.insert(marks.end(),
                 {int(rc.left), int(rc.top), int(rc.right), int(rc.bottom), ToRgbNumber(color)});
}

std::vector<int> WebMap::Press(int x, int y) {
    std::vector<int> marks;
    POINT cell;
    if (x < 0 || y < 0 || !CellAtPixel(m_map, x, y, cell)) {
        return marks;
    }
    Mark(marks, cell, DRAG_LINE_END_COLOR);
    // Null means the drag draws with the brush; otherwise Release stores the final cell through
    // this pointer.
    m_pMovingPoint = DraggedPoint(m_map, m_nBrush);
    m_ptAnchor = cell;
    m_ptCurrent = cell;
    m_bDragging = true;
    return marks;
}

std::vector<int> WebMap::Move(int x, int y) {
    std::vector<int> marks;
    POINT cell;
    // Leaving the cells keeps m_ptCurrent, so Release ends at the last cell reached.
    if (!m_bDragging || x < 0 || y < 0 || !CellAtPixel(m_map, x, y, cell)) {
        return marks;
    }
    m_ptPrevious = m_ptCurrent;
    m_ptCurrent = cell;
    for (const MarkedCell& marked :
         DragMoveMarks(m_pMovingPoint != nullptr, m_ptAnchor, m_ptPrevious, m_ptCurrent)) {
        COLORREF color = DRAG_LINE_COLOR;
        if (marked.mark == DragMark::map) {
            // Cells lie row by row: with 32 columns, cell (3, 2) is index 67. Its stored colour
            // wipes an earlier mark.
            color = m_map.GetCodeColor(
                m_map.m_pCells[size_t(marked.cell.y) * m_map.m_nCols + marked.cell.x]);
        } else if (marked.mark == DragMark::lineEnd) {
            color = DRAG_LINE_END_COLOR;
        }
        Mark(marks, marked.cell, color);
    }
    return marks;
}

bool WebMap::Release() {
    if (!m_bDragging) {
        return false;
    }
    m_bDragging = false;
    // Runs before the moving point is overwritten, while it still holds its old position.
    for (const CodedCell& coded :
         DragCommitCells(m_pMovingPoint, m_ptAnchor, m_ptCurrent, m_nBrush)) {
        m_map.SetCell(coded.cell.x, coded.cell.y, coded.code);
    }
    if (m_pMovingPoint != nullptr) {
        *m_pMovingPoint = m_ptCurrent;
    }
    Edited();
    return m_history.Record(TakeDrawing(m_map)) != FALSE;
}

void WebMap::Undo() {
    if (m_history.CanUndo()) {
        // The history steps back only after the map has taken the drawing, so an exception in
        // PutDrawing leaves its position unchanged. The drawing is moved from last and must not be
        // read afterwards.
        MapDrawing drawing = m_history.PrepareUndo();
        PutDrawing(m_map, drawing);
        m_history.Undo(std::move(drawing));
        Edited();
    }
}

void WebMap::Redo() {
    if (m_history.CanRedo()) {
        MapDrawing drawing = m_history.PrepareRedo();
        PutDrawing(m_map, drawing);
        m_history.Redo(std::move(drawing));
        Edited();
    }
}

bool WebMap::ClearAll() {
    m_map.Clear(TRUE);
    // Ends the run's study even when Record finds nothing changed.
    Edited();
    return m_history.Record(TakeDrawing(m_map)) != FALSE;
}
