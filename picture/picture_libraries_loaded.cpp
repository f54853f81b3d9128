#include "picture/picture_libraries.h"

// The sonames of the libraries of the headers the encoders are built with.
static_assert(ZLIB_VER_MAJOR == 1, "zlib's soname is libz.so.1");
static_assert(PNG_LIBPNG_VER_SONUM == 16, "libpng's soname is libpng16.so.16");
static_assert(GIFLIB_MAJOR == 5 && GIFLIB_MINOR >= 1, "giflib's soname is libgif.so.7");

namespace {

// Fills the table from the library; FALSE when one of its functions is missing.
bool LookUp(void* library, ZlibFunctions& table) {
    bool ok = true;
    KORVEL_ZLIB_FUNCTIONS(KORVEL_LOOK_UP)
    return ok;
}
bool LookUp(void* library, PngFunctions& table) {
    bool ok = true;
    KORVEL_PNG_FUNCTIONS(KORVEL_LOOK_UP)
    return ok;
}
bool LookUp(void* library, GifFunctions& table) {
    bool ok = true;
    KORVEL_GIF_FUNCTIONS(KORVEL_LOOK_UP)
    return ok;
}

}  // namespace

const ZlibFunctions* Zlib() {
    return LoadLibraryTable<ZlibFunctions>("libz.so.1", LookUp);
}

const PngFunctions* Png() {
    return LoadLibraryTable<PngFunctions>("libpng16.so.16", LookUp);
}

const GifFunctions* Gif() {
    return LoadLibraryTable<GifFunctions>("libgif.so.7", LookUp);
}
