// The page's binding: WebMap as a JavaScript class. Byte arrays go in as Uint8Array and come
// back as fresh Uint8Array (or Int32Array) copies, so the page never holds a view into the
// module's memory, which moves when it grows.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "map/map.h"
#include "map/map_view.h"
#include "platform/core/language.h"
#include "platform/core/plural_forms.h"
#include "search/route_search.h"
#include "wave/move_rule.h"
#include "web/binding_arrays.h"
#include "web/web_map.h"

namespace {

using emscripten::val;

std::string Open(WebMap& map, const val& bytes) {
    return map.Open(CopyIn(bytes));
}
val Save(WebMap& map) {
    return CopyOut(map.Save());
}
// Areas travel as their four sides, as the page measures them.
RECT Area(int left, int top, int right, int bottom) {
    return RECT{left, top, right, bottom};
}
val Picture(const WebMap& map, int left, int top, int right, int bottom) {
    return CopyOut(map.Picture(Area(left, top, right, bottom)));
}
val Cells(const WebMap& map, int left, int top, int right, int bottom) {
    return CopyOut(map.Cells(Area(left, top, right, bottom)));
}
val Step(const WebMap& map, int side, int i, int left, int top, int right, int bottom) {
    return CopyOut(map.Step(side, i, Area(left, top, right, bottom)));
}
// The new top-left corner as two integers, x then y.
val ScrollForStep(const WebMap& map, int i, int left, int top, int right, int bottom) {
    const POINT to = map.ScrollForStep(i, Area(left, top, right, bottom));
    return CopyOut(std::vector<int>{int(to.x), int(to.y)});
}
std::string Reason(const WebMap& map) {
    return map.Reason();
}
// Seeds travel as doubles: JavaScript has no 64-bit integer of embind's kind here.
double Generate(WebMap& map, bool bMaze, int density, double seed) {
    return double(map.Generate(bMaze, density, (long long)seed));
}
val Gif(const WebMap& map, int delayMs) {
    return CopyOut(map.Gif(delayMs));
}
val Png(const WebMap& map) {
    return CopyOut(map.Png());
}
val Press(WebMap& map, int x, int y) {
    return CopyOut(map.Press(x, y));
}
val Move(WebMap& map, int x, int y) {
    return CopyOut(map.Move(x, y));
}
// Points travel as two integers, x then y, as the scrolls do.
val CursorCell(const WebMap& map) {
    const POINT cell = map.CursorCell();
    return CopyOut(std::vector<int>{int(cell.x), int(cell.y)});
}
val KeyMarks(const WebMap& map) {
    return CopyOut(map.KeyMarks());
}
val CursorOutline(const WebMap& map) {
    return CopyOut(map.CursorOutlineMarks());
}
val ScrollForCursor(const WebMap& map, int left, int top, int right, int bottom) {
    const POINT to = map.ScrollForCursor(Area(left, top, right, bottom));
    return CopyOut(std::vector<int>{int(to.x), int(to.y)});
}
void SetBrush(WebMap& map, int code) {
    map.SetBrush(BYTE(code));
}
// How many bytes of a map file the reader takes at most, from its first bytes
// (MAP_FILE_BOUND_HEAD of them).
double MapFileBound(const val& head) {
    const std::vector<BYTE> bytes = CopyIn(head);
    return double(CGridMap::FileBound(bytes.data(), bytes.size()));
}

// The names of the rules of moves and of the algorithms, in their menus' order, the default
// first.
val MoveRuleNames() {
    val names = val::array();
    for (const MoveRule rule : MOVE_RULES) {
        names.call<void>("push", std::string(MoveRuleName(rule)));
    }
    return names;
}
val AlgorithmNames() {
    val names = val::array();
    for (const Algorithm algorithm : ALGORITHMS) {
        names.call<void>("push", std::string(AlgorithmName(algorithm)));
    }
    return names;
}
val CostsNumbers(const WebMap& map, int side) {
    return CopyOut(map.CostsNumbers(side));
}
val StepTextNumbers(const WebMap& map, int side, int i) {
    return CopyOut(map.StepTextNumbers(side, i));
}

// The page's texts choose their language and plural forms by the rules the programs use: the
// browser's languages in order (navigator.languages) against the page's translations.
std::string ChooseLanguageOf(const val& preferred, const val& available) {
    return ChooseLanguage(emscripten::vecFromJSArray<std::string>(preferred),
                          emscripten::vecFromJSArray<std::string>(available));
}
int PluralFormOf(const std::string& language, int nCount) {
    return PluralForm(language, nCount);
}

}  // namespace

EMSCRIPTEN_BINDINGS(korvel) {
    emscripten::function("zoomedScale", &ZoomedScale);
    emscripten::function("chooseLanguage", &ChooseLanguageOf);
    emscripten::function("pluralForm", &PluralFormOf);
    emscripten::function("moveRuleNames", &MoveRuleNames);
    emscripten::function("algorithmNames", &AlgorithmNames);
    emscripten::constant("MARK_CELLS", WebMap::MARK_CELLS);
    emscripten::function("mapFileBound", &MapFileBound);
    emscripten::constant("MAP_FILE_BOUND_HEAD", int(CGridMap::FILE_BOUND_HEAD));
    emscripten::class_<WebMap>("WebMap")
        .constructor<>()
        .function("open", &Open)
        .function("save", &Save)
        .function("reason", &Reason)
        .function("modified", &WebMap::Modified)
        .function("markKept", &WebMap::MarkKept)
        .function("setView", &WebMap::SetView)
        .function("scale", &WebMap::Scale)
        .function("viewWidth", &WebMap::ViewWidth)
        .function("viewHeight", &WebMap::ViewHeight)
        .function("picture", &Picture)
        .function("cells", &Cells)
        .function("setMoves", &WebMap::SetMoves)
        .function("moves", &WebMap::Moves)
        .function("setAlgorithm", &WebMap::SetAlgorithm)
        .function("algorithm", &WebMap::AlgorithmOf)
        .function("setSecond", &WebMap::SetSecond)
        .function("second", &WebMap::Second)
        .function("run", &WebMap::Run)
        .function("compared", &WebMap::Compared)
        .function("outcome", &WebMap::Outcome)
        .function("outcomeNumber", &WebMap::OutcomeNumber)
        .function("costs", &WebMap::Costs)
        .function("runAlgorithm", &WebMap::RunAlgorithm)
        .function("costsNumbers", &CostsNumbers)
        .function("lastStep", &WebMap::LastStep)
        .function("step", &Step)
        .function("showsWaveCaption", &WebMap::ShowsWaveCaption)
        .function("captionWave", &WebMap::CaptionWave)
        .function("stepText", &WebMap::StepText)
        .function("stepTextCount", &WebMap::StepTextCount)
        .function("stepTextNumbers", &StepTextNumbers)
        .function("lastWaveJump", &WebMap::LastWaveJump)
        .function("traceEndJump", &WebMap::TraceEndJump)
        .function("pseudoCodeText", &WebMap::PseudoCodeText)
        .function("pseudoCodeLine", &WebMap::PseudoCodeLine)
        .function("scrollForStep", &ScrollForStep)
        .function("generate", &Generate)
        .function("gif", &Gif)
        .function("png", &Png)
        .function("setBrush", &SetBrush)
        .function("press", &Press)
        .function("move", &Move)
        .function("release", &WebMap::Release)
        .function("dragging", &WebMap::Dragging)
        .function("moveCursor", &WebMap::MoveCursor)
        .function("cursorShown", &WebMap::CursorShown)
        .function("cursorCell", &CursorCell)
        .function("cursorEnter", &WebMap::CursorEnter)
        .function("cursorPutBack", &WebMap::CursorPutBack)
        .function("cursorShiftReleased", &WebMap::CursorShiftReleased)
        .function("carryingPoint", &WebMap::CarryingPoint)
        .function("keyMarks", &KeyMarks)
        .function("cursorOutline", &CursorOutline)
        .function("scrollForCursor", &ScrollForCursor)
        .function("cursorCellKind", &WebMap::CursorCellKind)
        .function("cursorCellWave", &WebMap::CursorCellWave)
        .function("canUndo", &WebMap::CanUndo)
        .function("canRedo", &WebMap::CanRedo)
        .function("undo", &WebMap::Undo)
        .function("redo", &WebMap::Redo)
        .function("clearAll", &WebMap::ClearAll);
}
