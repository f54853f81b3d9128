#include "picture/gif_encoder.h"

#include <gif_lib.h>

#include <algorithm>

#include "picture/encoded_bytes.h"
#include "picture/picture_libraries.h"

namespace {

// giflib's output function: the bytes are appended to the encoder's block of memory. When
// memory runs out, writing fewer bytes than given makes giflib report a write error.
int AppendBytes(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<std::vector<BYTE>*>(gif->UserData);
    return AppendEncodedBytes(*out, data, size_t(length)) ? length : 0;
}

// giflib copies the first count colours it is given (a power of two) into a map object of its
// own.
ColorMapObject* MakeColorMap(const GifFunctions& lib, const GifPalette& palette, int count) {
    GifColorType colors[256];
    for (size_t i = 0; i < size_t(count); ++i) {
        colors[i] = GifColorType{palette[i].red, palette[i].green, palette[i].blue};
    }
    return lib.GifMakeMapObject(count, colors);
}

// The bits of the frame's highest index, at least the 2 that the compression starts from.
int CodeBits(const GifFrame& frame, int width, int height) {
    BYTE highest = 0;
    for (int y = 0; y < height; ++y) {
        const BYTE* line = frame.pixels + size_t(y) * frame.stride;
        highest = std::max(highest, *std::max_element(line, line + width));
    }
    int bits = 2;
    while (highest >> bits != 0) {
        ++bits;
    }
    return bits;
}

// The application extension that makes viewers loop the animation forever.
bool PutLoopExtension(const GifFunctions& lib, GifFileType* gif) {
    static const GifByteType NAME[] = "NETSCAPE2.0";
    static const GifByteType LOOP_FOREVER[] = {1, 0, 0};
    return lib.EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           lib.EGifPutExtensionBlock(gif, 11, NAME) == GIF_OK &&
           lib.EGifPutExtensionBlock(gif, 3, LOOP_FOREVER) == GIF_OK &&
           lib.EGifPutExtensionTrailer(gif) == GIF_OK;
}

}  // namespace

GifEncoder::GifEncoder(int width, int height, const GifPalette& palette)
    : m_pLib(Gif()), m_nWidth(width), m_nHeight(height) {
    int error = 0;
    m_pGif = m_pLib == nullptr ? nullptr : m_pLib->EGifOpen(&m_data, AppendBytes, &error);
    if (m_pGif == nullptr) {
        m_bFailed = true;
        return;
    }
    m_pLib->EGifSetGifVersion(m_pGif, true);
    ColorMapObject* colors = MakeColorMap(*m_pLib, palette, 256);
    const bool started = colors != nullptr &&
                         m_pLib->EGifPutScreenDesc(m_pGif, width, height, 8, 0, colors) == GIF_OK &&
                         PutLoopExtension(*m_pLib, m_pGif);
    m_pLib->GifFreeMapObject(colors);
    if (!started) {
        Fail();
    }
}

GifEncoder::~GifEncoder() {
    if (m_pGif != nullptr) {
        m_pLib->EGifCloseFile(m_pGif, nullptr);
    }
}

bool GifEncoder::Fail() {
    m_bFailed = true;
    m_data.clear();
    return false;
}

BOOL GifEncoder::AddFrame(const GifFrame& frame) {
    if (m_bFailed) {
        return FALSE;
    }
    const RECT& rc = frame.rect;
    if (rc.left < 0 || rc.top < 0 || rc.right > m_nWidth || rc.bottom > m_nHeight ||
        rc.left >= rc.right || rc.top >= rc.bottom) {
        return Fail();
    }
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = frame.delay;
    control.TransparentColor = frame.transparent;
    GifByteType extension[4];
    m_pLib->EGifGCBToExtension(&control, extension);
    if (m_pLib->EGifPutExtension(m_pGif, GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension) !=
        GIF_OK) {
        return Fail();
    }

    const int width = int(rc.right - rc.left);
    const int height = int(rc.bottom - rc.top);
    const int bits = CodeBits(frame, width, height);
    ColorMapObject* colors = nullptr;
    if (frame.palette != nullptr &&
        (colors = MakeColorMap(*m_pLib, *frame.palette, 1 << bits)) == nullptr) {
        return Fail();
    }
    // giflib takes an image's code size from the bits of its colour table; an image of the
    // global table has the table tell the bits of the image while its descriptor is written.
    if (colors == nullptr) {
        m_pGif->SColorMap->BitsPerPixel = bits;
    }
    bool written = m_pLib->EGifPutImageDesc(m_pGif, int(rc.left), int(rc.top), width, height, false,
                                            colors) == GIF_OK;
    m_pGif->SColorMap->BitsPerPixel = 8;
    m_pLib->GifFreeMapObject(colors);
    for (int y = 0; written && y < height; ++y) {
        // giflib takes the line as non-const but only reads it.
        auto* line = const_cast<GifPixelType*>(frame.pixels + size_t(y) * frame.stride);
        written = m_pLib->EGifPutLine(m_pGif, line, width) == GIF_OK;
    }
    return written ? TRUE : Fail();
}

BOOL GifEncoder::Finish(std::vector<BYTE>& gif) {
    gif.clear();
    if (m_pGif == nullptr) {
        return FALSE;
    }
    // giflib does not report a failure to write the trailer byte, so it is looked for.
    constexpr BYTE TRAILER = 0x3B;
    const bool closed = m_pLib->EGifCloseFile(m_pGif, nullptr) == GIF_OK;
    m_pGif = nullptr;
    if (!closed || m_bFailed || m_data.empty() || m_data.back() != TRAILER) {
        m_data.clear();
        return FALSE;
    }
    gif.swap(m_data);
    return TRUE;
}
