#include <dlfcn.h>

#include <cstdio>

#include "picture/picture_libraries.h"

// The sonames of the libraries of the headers the encoders are built with.
static_assert(ZLIB_VER_MAJOR == 1, "zlib's soname is libz.so.1");
static_assert(PNG_LIBPNG_VER_SONUM == 16, "libpng's soname is libpng16.so.16");
static_assert(GIFLIB_MAJOR == 5 && GIFLIB_MINOR >= 1, "giflib's soname is libgif.so.7");

namespace {

// Opens the library and has lookUp fill the table from it; null when either fails.
template <typename Table, typename LookUp>
const Table* Load(const char* soname, LookUp lookUp) {
    static Table table;
    void* library = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr || !lookUp(library, table)) {
        std::fprintf(stderr, "%s\n", ::dlerror());
        return nullptr;
    }
    return &table;
}

}  // namespace

#define KORVEL_LOOK_UP(name) \
    ok = ok && (table.name = reinterpret_cast<decltype(table.name)>(::dlsym(library, #name)));

const ZlibFunctions* Zlib() {
    static const ZlibFunctions* const table =
        Load<ZlibFunctions>("libz.so.1", [](void* library, ZlibFunctions& table) {
            bool ok = true;
            KORVEL_ZLIB_FUNCTIONS(KORVEL_LOOK_UP)
            return ok;
        });
    return table;
}

const PngFunctions* Png() {
    static const PngFunctions* const table =
        Load<PngFunctions>("libpng16.so.16", [](void* library, PngFunctions& table) {
            bool ok = true;
            KORVEL_PNG_FUNCTIONS(KORVEL_LOOK_UP)
            return ok;
        });
    return table;
}

const GifFunctions* Gif() {
    static const GifFunctions* const table =
        Load<GifFunctions>("libgif.so.7", [](void* library, GifFunctions& table) {
            bool ok = true;
            KORVEL_GIF_FUNCTIONS(KORVEL_LOOK_UP)
            return ok;
        });
    return table;
}
