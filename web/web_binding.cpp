// The page's binding: WebMap as a JavaScript class. Byte arrays go in as Uint8Array and come
// back as fresh Uint8Array (or Int32Array) copies, so the page never holds a view into the
// module's memory, which moves when it grows.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "web/web_map.h"

namespace {

using emscripten::val;

template <typename T>
val CopyOut(const std::vector<T>& data) {
    return val(emscripten::typed_memory_view(data.size(), data.data())).call<val>("slice");
}

std::vector<BYTE> CopyIn(const val& array) {
    return emscripten::convertJSArrayToNumberVector<BYTE>(array);
}

std::string Open(WebMap& map, const val& bytes) {
    return map.Open(CopyIn(bytes));
}
val Save(WebMap& map) {
    return CopyOut(map.Save());
}
val Picture(const WebMap& map) {
    return CopyOut(map.Picture());
}
val Step(const WebMap& map, int i) {
    return CopyOut(map.Step(i));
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
void SetBrush(WebMap& map, int code) {
    map.SetBrush(BYTE(code));
}

}  // namespace

EMSCRIPTEN_BINDINGS(korvel) {
    emscripten::class_<WebMap>("WebMap")
        .constructor<>()
        .function("newMap", &WebMap::NewMap)
        .function("open", &Open)
        .function("save", &Save)
        .function("wasText", &WebMap::WasText)
        .function("width", &WebMap::Width)
        .function("height", &WebMap::Height)
        .function("cols", &WebMap::Cols)
        .function("rows", &WebMap::Rows)
        .function("picture", &Picture)
        .function("run", &WebMap::Run)
        .function("lastStep", &WebMap::LastStep)
        .function("step", &Step)
        .function("waveCount", &WebMap::WaveCount)
        .function("traceLength", &WebMap::TraceLength)
        .function("cellsOfWave", &WebMap::CellsOfWave)
        .function("cellsUpToWave", &WebMap::CellsUpToWave)
        .function("generate", &Generate)
        .function("gif", &Gif)
        .function("png", &Png)
        .function("setBrush", &SetBrush)
        .function("press", &Press)
        .function("move", &Move)
        .function("release", &WebMap::Release)
        .function("dragging", &WebMap::Dragging)
        .function("canUndo", &WebMap::CanUndo)
        .function("canRedo", &WebMap::CanRedo)
        .function("undo", &WebMap::Undo)
        .function("redo", &WebMap::Redo)
        .function("clearAll", &WebMap::ClearAll);
}
