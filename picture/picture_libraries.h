// The functions of zlib, libpng and giflib that the picture encoders call, through tables filled
// when a picture is first encoded, so that a program that writes no picture loads none of the
// three libraries. Where the system has shared libraries, each is opened by its soname, the one
// of the headers it was built with (the package depends on them); the browser page's module has
// them linked in (picture_libraries_linked.cpp). Each table names its functions once, in the
// list below, as the C library spells them (platform/core/library_table.h).
#pragma once

#include <gif_lib.h>
#include <png.h>
#include <zlib.h>

#include "platform/core/library_table.h"

#define KORVEL_ZLIB_FUNCTIONS(F) \
    F(adler32)                   \
    F(adler32_combine)           \
    F(deflate)                   \
    F(deflateBound)              \
    F(deflateEnd)                \
    F(deflateInit2_)             \
    F(deflateReset)              \
    F(deflateTune)

#define KORVEL_PNG_FUNCTIONS(F) \
    F(png_create_info_struct)   \
    F(png_create_write_struct)  \
    F(png_destroy_write_struct) \
    F(png_error)                \
    F(png_get_io_ptr)           \
    F(png_set_IHDR)             \
    F(png_set_PLTE)             \
    F(png_set_longjmp_fn)       \
    F(png_set_write_fn)         \
    F(png_write_chunk)          \
    F(png_write_info)

#define KORVEL_GIF_FUNCTIONS(F) \
    F(EGifCloseFile)            \
    F(EGifGCBToExtension)       \
    F(EGifOpen)                 \
    F(EGifPutExtension)         \
    F(EGifPutExtensionBlock)    \
    F(EGifPutExtensionLeader)   \
    F(EGifPutExtensionTrailer)  \
    F(EGifPutImageDesc)         \
    F(EGifPutLine)              \
    F(EGifPutScreenDesc)        \
    F(EGifSetGifVersion)        \
    F(GifFreeMapObject)         \
    F(GifMakeMapObject)

struct ZlibFunctions {
    KORVEL_ZLIB_FUNCTIONS(KORVEL_FUNCTION_MEMBER)
};
struct PngFunctions {
    KORVEL_PNG_FUNCTIONS(KORVEL_FUNCTION_MEMBER)
};
struct GifFunctions {
    KORVEL_GIF_FUNCTIONS(KORVEL_FUNCTION_MEMBER)
};

// The library's table, loaded at the first call; null when the library or one of its functions
// cannot be had (the reason is written to standard error once), and then every time after.
const ZlibFunctions* Zlib();
const PngFunctions* Png();
const GifFunctions* Gif();
