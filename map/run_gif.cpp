#include "map/run_gif.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "map/map_picture.h"
#include "map/run_comparison.h"
#include "map/run_frames.h"
#include "map/run_recorder.h"
#include "picture/gif_encoder.h"
#include "platform/core/rect.h"
#include "wave/cell_codes.h"

namespace {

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

// The path's entry in the last frame's colour table: the first wave code that no wave of the
// run uses, the lowest one free, so that the last frame's colour table and code size stay
// small. A run of all 252 waves leaves no entry unused; the last frame then shows the path's
// colour in the highest wave's entry, only on the path's own pixels, the others being
// transparent.
BYTE PathIndex(const RunRecorder& run) {
    return BYTE(std::min<size_t>(run.WaveCounts().size() + 1, MAX_WAVE));
}

// The indices of the changed rectangle: each pixel that changed keeps its index (on the last
// frame, the path's), the others become transparent.
std::vector<BYTE> ChangedPixels(const RunFrame& frame, int width, BYTE pathIndex) {
    const RECT& rc = frame.changed;
    const size_t stride = size_t(rc.right - rc.left);
    std::vector<BYTE> pixels(stride * size_t(rc.bottom - rc.top), TRANSPARENT);
    if (frame.kind == RunFrame::last || frame.kind == RunFrame::trace) {
        for (const RECT& block : *frame.path) {
            for (LONG y = block.top; y < block.bottom; ++y) {
                BYTE* row = pixels.data() + size_t(y - rc.top) * stride;
                std::fill(row + (block.left - rc.left), row + (block.right - rc.left), pathIndex);
            }
        }
        return pixels;
    }
    for (LONG y = rc.top; y < rc.bottom; ++y) {
        const BYTE* in = frame.pixels + size_t(y) * width + rc.left;
        BYTE* out = pixels.data() + size_t(y - rc.top) * stride;
        for (size_t x = 0; x < stride; ++x) {
            if (frame.codes[in[x]]) {
                out[x] = in[x];
            }
        }
    }
    return pixels;
}

// In hundredths of a second, rounded up.
int FrameDelay(RunFrame::Kind kind, const RunAnimation& animation) {
    return ((kind == RunFrame::last ? animation.holdMs : animation.delayMs) + 9) / 10;
}

// The colours of a frame as a colour table and the index of each pixel in it. Index 0 may be
// kept back for the transparent pixels.
class FrameColors {
public:
    explicit FrameColors(bool keepTransparent) : m_nUsed(keepTransparent ? 1 : 0) {
        m_palette.fill(GifColor{0, 0, 0});
    }

    // The colour's index; -1 when the table is full.
    int IndexOf(const BYTE* rgb) {
        const COLORREF color = RGB(rgb[0], rgb[1], rgb[2]);
        if (color == m_lastColor && m_nLast >= 0) {
            return m_nLast;
        }
        int index = -1;
        for (int i = 0; i < int(m_colors.size()); ++i) {
            if (m_colors[i] == color) {
                index = m_nFirst + i;
                break;
            }
        }
        if (index < 0) {
            if (m_nUsed == int(m_palette.size())) {
                return -1;
            }
            m_colors.push_back(color);
            m_palette[m_nUsed] = GifColor{rgb[0], rgb[1], rgb[2]};
            index = m_nUsed++;
        }
        m_lastColor = color;
        m_nLast = index;
        return index;
    }
    const GifPalette& Palette() const { return m_palette; }

private:
    GifPalette m_palette;
    std::vector<COLORREF> m_colors;
    int m_nUsed;
    int m_nFirst = m_nUsed;
    COLORREF m_lastColor = 0;
    int m_nLast = -1;
};

// Shows frames of a view in order, as PlayRunView does.
using ViewPlayer = std::function<void(const std::function<void(const ViewFrame&)>&)>;

// The GIF of the frames of a view: each frame after the first holds only its changed rectangle,
// the pixels that are as they were transparent.
BOOL EncodeViewGif(const ViewPlayer& play, const RunAnimation& animation, std::vector<BYTE>& gif) {
    std::unique_ptr<GifEncoder> encoder;
    RgbImage previous;
    bool encoded = true;
    play([&](const ViewFrame& frame) {
        if (!encoded) {
            return;
        }
        const RgbImage& screen = *frame.screen;
        const bool first = frame.kind == RunFrame::first;
        RECT rc = frame.changed;
        if (IsRectEmpty(&rc)) {
            rc = RECT{0, 0, 1, 1};
        }
        const size_t width = size_t(rc.right - rc.left);
        FrameColors colors(!first);
        std::vector<BYTE> pixels(width * size_t(rc.bottom - rc.top), TRANSPARENT);
        for (LONG y = rc.top; y < rc.bottom && encoded; ++y) {
            const size_t offset = (size_t(y) * screen.width + rc.left) * 3;
            const BYTE* now = screen.rgb.data() + offset;
            const BYTE* before = first ? nullptr : previous.rgb.data() + offset;
            BYTE* out = pixels.data() + size_t(y - rc.top) * width;
            for (size_t x = 0; x < width; ++x, now += 3) {
                if (before != nullptr && std::equal(now, now + 3, before + x * 3)) {
                    continue;
                }
                const int index = colors.IndexOf(now);
                encoded = index >= 0;
                out[x] = BYTE(index);
            }
        }
        if (!encoded) {
            return;
        }
        GifFrame out;
        out.rect = rc;
        out.pixels = pixels.data();
        out.stride = width;
        out.delay = FrameDelay(frame.kind, animation);
        if (first) {
            encoder = std::make_unique<GifEncoder>(screen.width, screen.height, colors.Palette());
            previous = screen;
        } else {
            out.transparent = TRANSPARENT;
            out.palette = &colors.Palette();
            for (LONG y = rc.top; y < rc.bottom; ++y) {
                const size_t offset = (size_t(y) * screen.width + rc.left) * 3;
                std::copy_n(screen.rgb.data() + offset, width * 3, previous.rgb.data() + offset);
            }
        }
        encoded = encoder->AddFrame(out);
    });
    return encoded && encoder != nullptr && encoder->Finish(gif);
}

}  // namespace

BOOL EncodeRunGif(const RunRecorder& run, const RunAnimation& animation, const MapView& view,
                  std::vector<BYTE>& gif) {
    if (!IsBitmapView(view, LayoutOf(run))) {
        return EncodeViewGif(
            [&](const auto& show) { PlayRunView(run, view, show, animation.trace); }, animation,
            gif);
    }
    const int width = run.m_nBitmapWidth;
    const GifPalette palette = PaletteOf(run.m_pPalette);
    GifPalette lastPalette = palette;
    const BYTE pathIndex = PathIndex(run);
    lastPalette[pathIndex] =
        GifColor{GetRValue(PATH_COLOR), GetGValue(PATH_COLOR), GetBValue(PATH_COLOR)};

    GifEncoder encoder(width, run.m_nBitmapHeight, palette);
    bool encoded = true;
    PlayRun(
        run,
        [&](const RunFrame& frame) {
            if (!encoded) {
                return;
            }
            GifFrame out;
            out.delay = FrameDelay(frame.kind, animation);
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
                pixels = ChangedPixels(frame, width, pathIndex);
                out.rect = frame.changed;
                out.stride = size_t(frame.changed.right - frame.changed.left);
                out.transparent = TRANSPARENT;
                if (frame.kind == RunFrame::last || frame.kind == RunFrame::trace) {
                    out.palette = &lastPalette;
                }
            }
            if (!pixels.empty()) {
                out.pixels = pixels.data();
            }
            encoded = encoder.AddFrame(out);
        },
        animation.trace);
    return encoded && encoder.Finish(gif);
}

BOOL EncodeComparisonGif(const RunComparison& comparison, const RunAnimation& animation,
                         const MapView& view, PairLayout layout, std::vector<BYTE>& gif) {
    return EncodeViewGif([&](const auto& show) { PlayComparison(comparison, view, layout, show); },
                         animation, gif);
}
