// The tables of a program that has the three libraries linked in: the browser page's module,
// which has no shared libraries to open.
#include "picture/picture_libraries.h"

#define KORVEL_LINK(name) table.name = &::name;

const ZlibFunctions* Zlib() {
    static const ZlibFunctions table = [] {
        ZlibFunctions table;
        KORVEL_ZLIB_FUNCTIONS(KORVEL_LINK)
        return table;
    }();
    return &table;
}

const PngFunctions* Png() {
    static const PngFunctions table = [] {
        PngFunctions table;
        KORVEL_PNG_FUNCTIONS(KORVEL_LINK)
        return table;
    }();
    return &table;
}

const GifFunctions* Gif() {
    static const GifFunctions table = [] {
        GifFunctions table;
        KORVEL_GIF_FUNCTIONS(KORVEL_LINK)
        return table;
    }();
    return &table;
}
