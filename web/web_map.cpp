/*
 * Holds the page's map and turns plain numbers and names into edits, runs and RGBA pictures. Edits
 * from the pointer, the keys, the generator and the history all go to m_map, whose callbacks
 * update the history and the changed and unsaved flags. Run() fills the studies that the step,
 * text and cost methods read, with LastStep() as their common gate: below 0 there are no steps to
 * show. A pointer edit goes through Press(), Move() and Release(), and only the last writes cells;
 * until then the page gets marks to lay over its picture.
 */
#include "web/web_map.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <utility>

#include "map/cursor_outline.h"
#include "map/map_drag.h"
#include "map/map_drawing.h"
#include "map/map_generator.h"
#include "map/map_picture.h"
#include "map/run_gif.h"
#include "map/run_outcome.h"
#include "map/run_pair.h"
#include "map/run_study.h"
#include "map/step_pane.h"
#include "map/step_pseudo_code.h"
#include "map/study_view.h"
#include "picture/png_encoder.h"
#include "platform/core/archive.h"
#include "platform/core/memory_exception.h"
#include "search/route_search.h"
#include "wave/move_rule.h"
#include "web/page_marks.h"
#include "web/rgba_pixels.h"

namespace {

// Open() returns one of these identifiers for a failure and an empty string otherwise.
constexpr char MESSAGE_FORMAT[] = "AFX_IDP_FAILED_INVALID_FORMAT";
constexpr char MESSAGE_MEMORY[] = "AFX_IDP_FAILED_MEMORY_ALLOC";

}  // namespace

void WebMap::FollowedMap::OnDrawingChanged(const DrawingChange& change) {
    try {
        bChanged = history.Follow(change, *this) != FALSE;
    } catch (const std::bad_alloc&) {
        // With no memory to compare or record the change, it counts as one, so that unsaved work
        // is not missed.
        bChanged = true;
    }
    // Once set, the flag stays set through later changes that alter nothing. A drawing read from a
    // file sets bChanged but not this.
    bModified = bModified || (bChanged && change.kind != DrawingChangeKind::read);
}

void WebMap::FollowedMap::OnMapRebuilt() {
    // The keys' marks are stored by cell number, which depends on the column count: number 40 is
    // column 8 of row 1 in a map 32 wide, but column 0 of row 2 in one 20 wide. Marks and moves
    // under way therefore end here, and the cursor is brought inside the new size.
    cursor.Cancel();
    keyMarks.clear();
    cursor.MoveTo(KeptInside(cursor.Cell(), m_nCols, m_nRows));
}

// The map's making is a change of its drawing that leaves nothing unsaved.
WebMap::WebMap() {
    m_map.Init(32, 32, 8, 8, 1, 1);
    // Must follow Init(), because the history takes the drawing as it now stands for its starting
    // point.
    m_map.history.Reset(TakeDrawing(m_map));
    m_map.bModified = false;
}

std::string WebMap::Open(const std::vector<BYTE>& bytes) {
    // Empty input is not an error: the map stays as it was and the answer is the same as for
    // success.
    if (bytes.empty()) {
        return "";
    }
    try {
        CMemFile file(bytes);
        CArchive ar(&file, CArchive::load);
        m_map.Serialize(ar);
    } catch (const CArchiveException& e) {
        m_strReason = e.m_strReason;
        return MESSAGE_FORMAT;
    } catch (const CMemoryException&) {
        // Cleared so that the reason of an earlier failure does not stay with this one.
        m_strReason.clear();
        return MESSAGE_MEMORY;
    }
    // Reached only when the load did not throw, so after a failure m_bRan and m_bDragging keep
    // their values.
    m_map.bModified = false;
    m_bRan = false;
    m_bDragging = false;
    return "";
}

// Does not clear bModified itself: producing the bytes does not yet count as keeping them.
std::vector<BYTE> WebMap::Save() {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    m_map.Serialize(ar);
    return file.Data();
}

void WebMap::SetView(int scale, bool readable, bool numbers, bool front) {
    // A scale out of bounds is moved to the nearer limit, not refused. CellAt() and MoveCursor()
    // divide by it, so the lower limit must stay above 0.
    m_view = MapView{std::clamp(scale, MIN_VIEW_SCALE, MAX_VIEW_SCALE), readable, numbers, front};
}

int WebMap::ViewWidth() const {
    return ViewSize(m_view, LayoutOf(m_map)).cx;
}

int WebMap::ViewHeight() const {
    return ViewSize(m_view, LayoutOf(m_map)).cy;
}

// Composed from the cells in every view, the bitmap's own included (the same pixels as the
// bitmap's, map/map_view.h), so that showing a map never builds its bitmap.
std::vector<BYTE> WebMap::Picture(const RECT& area) const {
    return ToRgba(ComposeView(LayoutOf(m_map), m_view, area, PathOverlay(m_map)));
}

std::vector<BYTE> WebMap::Cells(const RECT& area) const {
    // The empty overlay leaves out the path that Picture() lays over the cells.
    return ToRgba(ComposeView(LayoutOf(m_map), m_view, area, {}));
}

bool WebMap::SetMoves(const std::string& name) {
    const std::optional<MoveRule> rule = ParseMoveRule(name);
    // An unknown name changes nothing and is reported by the result; SetAlgorithm() works the same
    // way.
    if (rule) {
        m_map.m_moveRule = *rule;
    }
    return rule.has_value();
}

std::string WebMap::Moves() const {
    return std::string(MoveRuleName(m_map.m_moveRule));
}

bool WebMap::SetAlgorithm(const std::string& name) {
    const std::optional<Algorithm> algorithm = ParseAlgorithm(name);
    if (algorithm) {
        m_map.m_algorithm = *algorithm;
    }
    return algorithm.has_value();
}

std::string WebMap::AlgorithmOf() const {
    return std::string(AlgorithmName(m_map.m_algorithm));
}

bool WebMap::SetSecond(const std::string& name) {
    // An empty name switches the comparison off. Either choice counts from the next Run(), which
    // sets m_bCompared.
    if (name.empty()) {
        m_second.reset();
        return true;
    }
    const std::optional<Algorithm> algorithm = ParseAlgorithm(name);
    if (algorithm) {
        m_second = algorithm;
    }
    return algorithm.has_value();
}

std::string WebMap::Second() const {
    return m_second ? std::string(AlgorithmName(*m_second)) : std::string();
}

// A comparison's copies are run first, from the map as it is before its own run.
int WebMap::Run() {
    // A drag under way is dropped unwritten, so the Release() that follows returns false.
    m_bDragging = false;
    // Fixed for this run, so that choosing another second algorithm afterwards does not change how
    // its results are read.
    m_bCompared = m_second.has_value();
    if (m_bCompared) {
        m_comparison.RunCopiesOf(m_map, *m_second);
    }
    m_map.FindPath();
    m_bRan = true;
    return m_map.m_nPathLength;
}

const RunRecorder& WebMap::Side(int side) const {
    // Any side other than 1, and side 1 without a comparison, means the map's own run.
    return side == 1 && m_bCompared ? m_comparison.Second() : m_map;
}

int WebMap::SideStepOf(int side, int i) const {
    // A comparison counts its steps over both runs, so the common step has to be turned into the
    // side's own. A single run's step is used as it is.
    return m_bCompared ? SideStep(Side(side).Study(), i) : i;
}

std::string WebMap::Outcome(int side) const {
    const RunRecorder& run = Side(side);
    // The kind follows from the path length and the stopped flag alone. OutcomeNumber() makes the
    // same call, so its number fits this text when both are asked for the same side.
    switch (RunOutcomeOf(run.m_nPathLength, run.m_pWave->m_bStopped).kind) {
        case RunOutcome::found:
            return "IDS_RUN_FOUND";
        case RunOutcome::noRoute:
            return "IDS_RUN_NO_ROUTE";
        case RunOutcome::limit:
            return "IDS_RUN_LIMIT";
        case RunOutcome::stopped:
            break;
    }
    return "IDS_RUN_STOPPED";
}

int WebMap::OutcomeNumber(int side) const {
    const RunRecorder& run = Side(side);
    return RunOutcomeOf(run.m_nPathLength, run.m_pWave->m_bStopped).nNumber;
}

std::optional<CostsMessage> WebMap::StudiedCosts(int side) const {
    // In a comparison LastStep() needs both studies, so one side alone gives no costs either.
    return LastStep() < 0 ? std::nullopt : CostsMessageOf(Side(side).Study());
}

std::string WebMap::Costs(int side) const {
    const std::optional<CostsMessage> message = StudiedCosts(side);
    if (!message) {
        return "";
    }
    switch (message->kind) {
        case CostsMessage::gaveUp:
            return "IDS_RUN_GAVE_UP";
        case CostsMessage::noRoute:
            return "IDS_RUN_COSTS_NO_ROUTE";
        case CostsMessage::costs:
            break;
    }
    return "IDS_RUN_COSTS";
}

std::string WebMap::RunAlgorithm(int side) const {
    return std::string(AlgorithmName(Side(side).Study().GetAlgorithm()));
}

std::vector<int> WebMap::CostsNumbers(int side) const {
    const std::optional<CostsMessage> message = StudiedCosts(side);
    return message ? message->numbers : std::vector<int>();
}

bool WebMap::ShowsWaveCaption(int side, int i) const {
    return LastStep() >= 0 && Side(side).Study().ShowsWaveCaption(SideStepOf(side, i));
}

int WebMap::CaptionWave(int side, int i) const {
    // The side's step number is itself the caption's wave number; it has a meaning only where
    // ShowsWaveCaption() is true for the same side and step.
    return SideStepOf(side, i);
}

std::string WebMap::StepText(int side, int i) const {
    if (LastStep() < 0) {
        return "";
    }
    // StepTextCount() and StepTextNumbers() derive their values from the same pane, so all three
    // must be asked with the same side and step.
    switch (StepPaneOf(Side(side).Study(), SideStepOf(side, i)).kind) {
        case StepPane::wave:
            return "IDS_STEP_WAVE";
        case StepPane::waveMet:
            return "IDS_STEP_WAVE_MET";
        case StepPane::search:
            return "IDS_STEP_SEARCH";
        case StepPane::searchMet:
            return "IDS_STEP_SEARCH_MET";
        case StepPane::trace:
            break;
    }
    return "IDS_STEP_TRACE";
}

int WebMap::StepTextCount(int side, int i) const {
    return LastStep() < 0 ? 0 : StepPaneOf(Side(side).Study(), SideStepOf(side, i)).nCount;
}

std::vector<int> WebMap::StepTextNumbers(int side, int i) const {
    return LastStep() < 0 ? std::vector<int>()
                          : StepPaneOf(Side(side).Study(), SideStepOf(side, i)).numbers;
}

int WebMap::LastStep() const {
    // Both conditions are needed: a run must have been made since the last file was opened, and
    // its study must be active.
    if (!m_bRan || !m_map.Study().IsActive()) {
        return -1;
    }
    if (m_bCompared) {
        const RunStudy& second = m_comparison.Second().Study();
        // Both runs must have steps, or neither is shown step by step.
        return second.IsActive() ? PairLastStep(m_map.Study(), second) : -1;
    }
    return m_map.Study().LastStep();
}

int WebMap::LastWaveJump(int i) const {
    // In a comparison the map's own run, side 0, decides the jump, as it also does for
    // TraceEndJump() and PseudoCodeLine().
    return LastStep() < 0 ? -1 : m_map.Study().LastWaveJump(SideStepOf(0, i));
}

int WebMap::TraceEndJump(int i) const {
    return LastStep() < 0 ? -1 : m_map.Study().TraceEndJump(SideStepOf(0, i));
}

std::string WebMap::PseudoCodeText() const {
    // Asks the study and not m_algorithm, which SetAlgorithm() can change after the run.
    switch (m_map.Study().GetAlgorithm()) {
        case Algorithm::Lee:
            return "IDS_PSEUDO_CODE_LEE";
        case Algorithm::Bidirectional:
            return "IDS_PSEUDO_CODE_BIDIRECTIONAL";
        case Algorithm::Hadlock:
            return "IDS_PSEUDO_CODE_HADLOCK";
        case Algorithm::AStar:
            return "IDS_PSEUDO_CODE_ASTAR";
        case Algorithm::Soukup:
            return "IDS_PSEUDO_CODE_SOUKUP";
        case Algorithm::Mikami:
            return "IDS_PSEUDO_CODE_MIKAMI";
        case Algorithm::Akers:
            break;
    }
    return "IDS_PSEUDO_CODE_AKERS";
}

int WebMap::PseudoCodeLine(int i) const {
    return LastStep() < 0 ? -1 : StepPseudoCodeLine(m_map.Study(), SideStepOf(0, i));
}

// The caller keeps i between 0 and LastStep(); the text methods check for steps themselves, this
// one does not.
std::vector<BYTE> WebMap::Step(int side, int i, const RECT& area) const {
    const RunRecorder& run = Side(side);
    return ToRgba(ComposeStudiedStep(run, run.Study(), SideStepOf(side, i), m_view, area));
}

POINT WebMap::ScrollForStep(int i, const RECT& sight) const {
    if (LastStep() < 0) {
        // With no steps the sight stays where it is.
        return POINT{sight.left, sight.top};
    }
    return ::ScrollForStep(m_map, m_map.Study(), SideStepOf(0, i), m_view, sight);
}

// Returns the seed the map was made from, or -1 when the map is too small or memory runs out. The
// density matters only for random walls.
long long WebMap::Generate(bool bMaze, int density, long long seed) {
    if (m_map.m_nCols < GENERATED_MIN_SIDE || m_map.m_nRows < GENERATED_MIN_SIDE) {
        return -1;
    }
    // A negative seed asks for a new one. Others are brought into range by the remainder, so
    // SEED_COUNT + 5 makes the same map as 5.
    const std::uint32_t used = seed < 0 ? NewSeed() : std::uint32_t(seed % SEED_COUNT);
    try {
        // The new map is complete before PutDrawing() touches the old one, so running out of
        // memory while making it leaves the drawing alone.
        const GeneratedMap made =
            bMaze ? GenerateMaze(m_map.m_nCols, m_map.m_nRows, used)
                  : GenerateRandomWalls(m_map.m_nCols, m_map.m_nRows, density, used);
        m_map.PutDrawing(GeneratedDrawing(made, m_map.m_nCellWidth, m_map.m_nCellHeight,
                                          m_map.m_nBorderX, m_map.m_nBorderY));
        Edited();
        return made.seed;
    } catch (const std::bad_alloc&) {
        return -1;
    }
}

namespace {

// The file the encoder writes, or nothing when it fails or its pictures do not fit the module's
// memory (a vector too long for it reads as std::length_error).
template <typename Encode>
std::vector<BYTE> EncodedOrEmpty(Encode encode) {
    std::vector<BYTE> file;
    try {
        if (!encode(file)) {
            // An encoder that fails midway may have written part of a file, which must not pass
            // for a whole one.
            file.clear();
        }
    } catch (const std::bad_alloc&) {
        file.clear();
    } catch (const std::length_error&) {
        file.clear();
    }
    return file;
}

}  // namespace

std::vector<BYTE> WebMap::Gif(int delayMs) const {
    return EncodedOrEmpty([&](std::vector<BYTE>& gif) {
        if (Compared()) {
            return EncodeComparisonGif(m_comparison, RunAnimation{delayMs}, m_view,
                                       PairLayout::sideBySide, gif) != FALSE;
        }
        // Before any run this is false, so the result is empty.
        return m_bRan && EncodeRunGif(m_map, RunAnimation{delayMs}, m_view, gif);
    });
}

std::vector<BYTE> WebMap::Png() const {
    return EncodedOrEmpty([&](std::vector<BYTE>& png) {
        // Takes the fullest picture there is: the end of the comparison, else the end of the run,
        // else the plain map. Unlike Gif(), it therefore has something to encode without a run.
        const RgbImage picture =
            Compared()        ? ComposeComparisonEnd(m_comparison, m_view, PairLayout::sideBySide)
            : LastStep() >= 0 ? ComposeRunEnd(m_map, m_map.Study(), m_view)
                              : ComposePicture(m_map, m_view);
        return EncodePng(picture, png) != FALSE;
    });
}

// Adds five integers to the list: the cell's four sides in view pixels and its colour. A block
// from 8 to 16 at scale 3 spans 24 to 48. The page has to read the list in fives.
void WebMap::Mark(std::vector<int>& marks, POINT cell, int color) const {
    RECT rc;
    m_map.GetCellBlock(cell.x, cell.y, &rc);
    const int s = m_view.scale;
    marks.insert(marks.end(),
                 {int(rc.left) * s, int(rc.top) * s, int(rc.right) * s, int(rc.bottom) * s, color});
}

bool WebMap::CellAt(int x, int y, POINT& cell) const {
    // A zoomed pixel lies in the bitmap pixel of its block, which the drag rules take.
    return x >= 0 && y >= 0 &&
           CellAtPixel(m_map, x / m_view.scale, y / m_view.scale, cell) != FALSE;
}

std::vector<int> WebMap::Press(int x, int y) {
    std::vector<int> marks;
    POINT cell;
    if (!CellAt(x, y, cell)) {
        return marks;
    }
    Mark(marks, cell, ToRgbNumber(DRAG_LINE_END_COLOR));
    // Null means that the drag draws a line with the brush; otherwise it carries the point
    // referred to. Move() and Release() both go by this.
    m_pMovingPoint = DraggedPoint(m_map, m_nBrush);
    m_ptAnchor = cell;
    m_ptCurrent = cell;
    m_bDragging = true;
    return marks;
}

std::vector<int> WebMap::Move(int x, int y) {
    std::vector<int> marks;
    POINT cell;
    if (!m_bDragging || !CellAt(x, y, cell)) {
        return marks;
    }
    // The old cell is saved before it is overwritten, because DragMoveMarks() needs both to tell
    // which marks to take back and which to add.
    m_ptPrevious = m_ptCurrent;
    m_ptCurrent = cell;
    // A cell put back shows its code's colour, or its number too where the view shows numbers.
    const bool bLabels = ShowsNumbers(m_view, LayoutOf(m_map));
    for (const MarkedCell& marked :
         DragMoveMarks(m_pMovingPoint != nullptr, m_ptAnchor, m_ptPrevious, m_ptCurrent)) {
        // The colour of a plain line cell, kept unless one of the branches below applies.
        int color = ToRgbNumber(DRAG_LINE_COLOR);
        if (marked.mark == DragMark::map) {
            const BYTE code = m_map.m_pCells[size_t(marked.cell.y) * m_map.m_nCols + marked.cell.x];
            // One colour cannot show a cell with a number in it, so MARK_CELLS takes the colour's
            // place there.
            color = bLabels ? MARK_CELLS : ToRgbNumber(ColorsOf(m_view).code[code]);
        } else if (marked.mark == DragMark::lineEnd) {
            color = ToRgbNumber(DRAG_LINE_END_COLOR);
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
    // Cleared first, as the flag is set by the callback during the edit. If no change is
    // announced, an old value would otherwise be returned. ClearAll() does the same.
    m_map.bChanged = false;
    m_map.EditCells(DragCommitCells(m_pMovingPoint, m_ptAnchor, m_ptCurrent, m_nBrush),
                    m_pMovingPoint, m_ptCurrent);
    Edited();
    return m_map.bChanged;
}

void WebMap::Undo() {
    // With nothing to undo, Edited() is not called either.
    if (m_map.history.CanUndo()) {
        m_map.history.Undo(m_map);
        Edited();
    }
}

void WebMap::Redo() {
    if (m_map.history.CanRedo()) {
        m_map.history.Redo(m_map);
        Edited();
    }
}

bool WebMap::ClearAll() {
    m_map.bChanged = false;
    m_map.Clear(TRUE);
    Edited();
    return m_map.bChanged;
}

// The first key shows the cursor where it stands; a move without Shift writes a line under way
// first, as the map window does.
bool WebMap::MoveCursor(int move, bool shift, int sightHeight) {
    // Keys are ignored while the pointer drags, so the two ways of drawing do not mix.
    if (m_bDragging || move < int(CursorMove::Left) || move > int(CursorMove::PageDown)) {
        return false;
    }
    if (!m_bCursorShown) {
        m_bCursorShown = true;
        return false;
    }
    CellCursor& cursor = m_map.cursor;
    // With Shift held the second call is skipped, which keeps the line under way open. Without
    // Shift, the result tells whether that line was written.
    bool bShowMap = !shift && CursorShiftReleased();
    // The sight's height in whole rows, at least 1, so that a page key still has a distance when
    // less than one row is in sight.
    const int pageRows = std::max(1, sightHeight / (m_map.m_nCellHeight * m_view.scale));
    const POINT from = cursor.Cell();
    const POINT to = MovedCursor(from, CursorMove(move), m_map.m_nCols, m_map.m_nRows, pageRows);
    // Shift draws a line only while no point is being carried; a carried point moves the same way
    // with or without it.
    if (shift && !CarryingPoint()) {
        if (!cursor.IsDrawing()) {
            Edited();
            // The first step of a line marks the cell it leaves, since ShiftMove() is given only
            // the cell it goes to.
            MarkKeyCells({{from, DragMark::lineEnd}});
            bShowMap = true;
        }
        MarkKeyCells(cursor.ShiftMove(m_map, to, m_nBrush));
    } else {
        if (CarryingPoint()) {
            // Passing from as both anchor and previous cell treats each key as a drag one move
            // long.
            MarkKeyCells(DragMoveMarks(true, from, from, to));
        }
        cursor.MoveTo(to);
    }
    return bShowMap;
}

bool WebMap::CursorEnter() {
    // A line being drawn with Shift is ended by releasing Shift, not by Enter.
    if (!m_bCursorShown || m_bDragging || m_map.cursor.IsDrawing()) {
        return false;
    }
    Edited();
    if (const std::optional<CursorEdit> edit = m_map.cursor.Enter(m_map, m_nBrush)) {
        EditAtCursor(*edit);
    } else {
        // No edit came of this Enter, so the cell is only marked.
        MarkKeyCells({{m_map.cursor.Cell(), DragMark::line}});
    }
    return true;
}

bool WebMap::CursorPutBack() {
    // With nothing to put back the marks are left alone.
    if (!m_map.cursor.PutBack()) {
        return false;
    }
    m_map.keyMarks.clear();
    return true;
}

bool WebMap::CursorShiftReleased() {
    const std::optional<CursorEdit> edit = m_map.cursor.ShiftReleased(m_map, m_nBrush);
    // No edit means that there was nothing to write, and MoveCursor() relies on this to call here
    // on each move without Shift.
    if (!edit) {
        return false;
    }
    EditAtCursor(*edit);
    return true;
}

void WebMap::EditAtCursor(const CursorEdit& edit) {
    // The marks previewed the edit and must go, or KeyMarks() would go on laying them over the
    // written cells.
    m_map.keyMarks.clear();
    m_map.EditCells(edit.cells, edit.pPoint, edit.to);
    Edited();
}

void WebMap::MarkKeyCells(const std::vector<MarkedCell>& marks) {
    for (const MarkedCell& marked : marks) {
        // Cells are numbered row by row: column 3 of row 2 in a map 32 wide is 2 * 32 + 3 = 67.
        const size_t index = size_t(marked.cell.y) * m_map.m_nCols + marked.cell.x;
        // A cell back to its map look loses its entry, while any other mark replaces the one
        // before, so a cell has at most one.
        if (marked.mark == DragMark::map) {
            m_map.keyMarks.erase(index);
        } else {
            m_map.keyMarks[index] = marked.mark;
        }
    }
}

std::vector<int> WebMap::KeyMarks() const {
    std::vector<int> marks;
    for (const auto& [index, mark] : m_map.keyMarks) {
        // Reverses the numbering of MarkKeyCells(): with 32 columns, 67 gives column 3 and row 2.
        // This holds only while the column count is the one the marks were made with.
        const POINT cell{LONG(index % m_map.m_nCols), LONG(index / m_map.m_nCols)};
        Mark(marks, cell,
             ToRgbNumber(mark == DragMark::line ? DRAG_LINE_COLOR : DRAG_LINE_END_COLOR));
    }
    return marks;
}

std::vector<int> WebMap::CursorOutlineMarks() const {
    return m_bCursorShown ? OutlineMarks(LayoutOf(m_map), m_view, CursorCell())
                          : std::vector<int>{};
}

POINT WebMap::ScrollForCursor(const RECT& sight) const {
    const CellLayout layout = LayoutOf(m_map);
    // Worked out even while the cursor is hidden, unlike the outline itself.
    return ScrollToShow(CursorOutlineBounds(layout, m_view, CursorCell()), sight,
                        ViewSize(m_view, layout));
}

BYTE WebMap::CursorCode(int i) const {
    const POINT cell = CursorCell();
    // A negative i asks for the map's own cell, which is also the answer when there are no steps.
    if (i >= 0 && LastStep() >= 0) {
        return m_map.Study().ShownCode(i, cell.x, cell.y);
    }
    return m_map.m_pCells[size_t(cell.y) * m_map.m_nCols + cell.x];
}

std::string WebMap::CursorCellKind(int i) const {
    return CodeKind(CursorCode(i));
}

std::string WebMap::CodeKind(BYTE code) {
    // Waves are tested first, as they cover many codes; a code that is neither a wave nor a named
    // cell counts as free.
    if (IsWaveCode(code)) {
        return "wave";
    }
    switch (code) {
        case CELL_START:
            return "start";
        case CELL_END:
            return "end";
        case CELL_WALL:
            return "wall";
        default:
            return "free";
    }
}

int WebMap::CursorCellWave(int i) const {
    const BYTE code = CursorCode(i);
    // A wave's code is its number, and 0 stands for a cell without one.
    return IsWaveCode(code) ? int(code) : 0;
}
