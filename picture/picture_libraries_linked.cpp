// The tables of a program that has the three libraries linked in: the browser page's module,
// which has no shared libraries to open.
#include "picture/picture_libraries.h"

namespace {

#define KORVEL_LINK(name) table.name = &::name;

void Link(ZlibFunctions& table) {
    KORVEL_ZLIB_FUNCTIONS(KORVEL_LINK)
}
void Link(PngFunctions& table) {
    KORVEL_PNG_FUNCTIONS(KORVEL_LINK)
}
void Link(GifFunctions& table) {
    KORVEL_GIF_FUNCTIONS(KORVEL_LINK)
}

template <typename Table>
const Table* Linked() {
    static const Table table = [] {
        Table linked;
        Link(linked);
        return linked;
    }();
    return &table;
}

}  // namespace

const ZlibFunctions* Zlib() {
    return Linked<ZlibFunctions>();
}

const PngFunctions* Png() {
    return Linked<PngFunctions>();
}

const GifFunctions* Gif() {
    return Linked<GifFunctions>();
}
