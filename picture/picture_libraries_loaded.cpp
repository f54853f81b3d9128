#include <dlfcn.h>

#include <cstdio>

#include "picture/picture_libraries.h"

// The sonames of the libraries of the headers the encoders are built with.
static_assert(ZLIB_VER_MAJOR == 1, "zlib's soname is libz.so.1");
static_assert(PNG_LIBPNG_VER_SONUM == 16, "libpng's soname is libpng16.so.16");
static_assert(GIFLIB_MAJOR == 5 && GIFLIB_MINOR >= 1, "giflib's soname is libgif.so.7");

namespace {

#define KORVEL_LOOK_UP(name) \
    ok = ok && (table.name = reinterpret_cast<decltype(table.name)>(::dlsym(library, #name)));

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

// Opens the library and fills the table from it, once; null when either fails.
template <typename Table>
const Table* Load(const char* soname) {
    static const Table* const loaded = [soname]() -> const Table* {
        static Table table;
        void* library = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr || !LookUp(library, table)) {
            std::fprintf(stderr, "%s\n", ::dlerror());
            return nullptr;
        }
        return &table;
    }();
    return loaded;
}

}  // namespace

const ZlibFunctions* Zlib() {
    return Load<ZlibFunctions>("libz.so.1");
}

const PngFunctions* Png() {
    return Load<PngFunctions>("libpng16.so.16");
}

const GifFunctions* Gif() {
    return Load<GifFunctions>("libgif.so.7");
}
