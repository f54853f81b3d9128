#include "tools/run_gif.h"

#include <algorithm>

#include "map/map_picture.h"
#include "picture/gif_encoder.h"
#include "platform/core/rect.h"
#include "tools/run_frames.h"
#include "tools/run_recorder.h"
#include "wave/cell_codes.h"

namespace {

constexpr int LAST_FRAME_DELAY = 200;  // hundredths: the finished run is held for two seconds
// Index 0 is the end point's code, which neither a wave nor the path ever takes, so a frame after
// the first can mark the pixels it leaves unchanged with it.
constexpr BYTE TRANSPARENT = CELL_END;

GifPalette PaletteOf(const RGBQUAD* colors) {
    GifPalette palette;
    for (size_t i = 0; i < palette.size(); ++i) {
        palette[i] = GifColor{colors[i].rgbRed, colors[i].rgbGreen, colors[i].rgbBlue};
    }
    return palette;
}

// The path's entry in the last frame's colour table: the highest wave code, which no wave of a
// run of fewer than 252 waves uses. A run of all 252 waves leaves no entry unused; the last
// frame then shows the path's colour only on the path's own pixels, the others being
// transparent.
constexpr BYTE PATH_INDEX = MAX_WAVE;

// The indices of the changed rectangle: each pixel that changed keeps its index (on the last
// frame, the path's), the others become transparent.
std::vector<BYTE> ChangedPixels(const RunFrame& frame, int width) {
    const RECT& rc = frame.changed;
    const size_t stride = size_t(rc.right - rc.left);
    std::vector<BYTE> pixels(stride * size_t(rc.bottom - rc.top), TRANSPARENT);
    if (frame.kind == RunFrame::last) {
        for (const RECT& block : *frame.path) {
            for (LONG y = block.top; y < block.bottom; ++y) {
                BYTE* row = pixels.data() + size_t(y - rc.top) * stride;
                std::fill(row + (block.left - rc.left), row + (block.right - rc.left), PATH_INDEX);
            }
        }
        return pixels;
    }
    for (LONG y = rc.top; y < rc.bottom; ++y) {
        const BYTE* in = frame.pixels + size_t(y) * width + rc.left;
        BYTE* out = pixels.data() + size_t(y - rc.top) * stride;
        for (size_t x = 0; x < stride; ++x) {
            if (in[x] == frame.code) {
                out[x] = frame.code;
            }
        }
    }
    return pixels;
}

}  // namespace

BOOL EncodeRunGif(const RunRecorder& run, int delayMs, std::vector<BYTE>& gif) {
    const int width = run.m_nBitmapWidth;
    const GifPalette palette = PaletteOf(run.m_pPalette);
    GifPalette lastPalette = palette;
    lastPalette[PATH_INDEX] =
        GifColor{GetRValue(PATH_COLOR), GetGValue(PATH_COLOR), GetBValue(PATH_COLOR)};
    const int delay = (delayMs + 9) / 10;

    GifEncoder encoder(width, run.m_nBitmapHeight, palette);
    bool encoded = true;
    PlayRun(run, [&](const RunFrame& frame) {
        if (!encoded) {
            return;
        }
        GifFrame out;
        out.delay = frame.kind == RunFrame::last ? LAST_FRAME_DELAY : delay;
        std::vector<BYTE> pixels;
        if (frame.kind == RunFrame::first) {
            out.rect = frame.changed;
            out.pixels = frame.pixels;
            out.stride = size_t(width);
        } else if (IsRectEmpty(&frame.changed)) {
            // A frame must hold a pixel: one transparent pixel shows nothing new.
            pixels.assign(1, TRANSPARENT);
            out.rect = RECT{0, 0, 1, 1};
            out.stride = 1;
            out.transparent = TRANSPARENT;
        } else {
            pixels = ChangedPixels(frame, width);
            out.rect = frame.changed;
            out.stride = size_t(frame.changed.right - frame.changed.left);
            out.transparent = TRANSPARENT;
            if (frame.kind == RunFrame::last) {
                out.palette = &lastPalette;
            }
        }
        if (!pixels.empty()) {
            out.pixels = pixels.data();
        }
        encoded = encoder.AddFrame(out);
    });
    return encoded && encoder.Finish(gif);
}
