/*
 * Turns a GIF file into plain structures and then into the pictures a viewer would show.
 * ReadGifFile has giflib decode the whole file, copies sizes, colours, pixels and timing out of
 * its memory and closes it, so the result no longer depends on giflib. CompositeFrames works on
 * that copy alone: it paints the frames in order on one screen and keeps a copy after each.
 */
#include "tests/tools/gif_file.h"

#include <gif_lib.h>

#include <cstring>
#include <stdexcept>

namespace {

// A null map gives 256 black entries, and a shorter table is filled up with black, so that any
// BYTE is a valid index.
std::array<COLORREF, 256> Colors(const ColorMapObject* map) {
    std::array<COLORREF, 256> colors{};
    for (int i = 0; map != nullptr && i < map->ColorCount && i < 256; ++i) {
        colors[i] = RGB(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue);
    }
    return colors;
}

bool IsLoopExtension(const ExtensionBlock* blocks, int count) {
    // giflib keeps the name and its data as two blocks, so neighbours are tested as a pair. The
    // data is 1 and a 16-bit repeat count, where 0 means without end.
    for (int i = 0; i + 1 < count; ++i) {
        const ExtensionBlock& b = blocks[i];
        const ExtensionBlock& next = blocks[i + 1];
        if (b.Function == APPLICATION_EXT_FUNC_CODE && b.ByteCount == 11 &&
            std::memcmp(b.Bytes, "NETSCAPE2.0", 11) == 0 && next.ByteCount == 3 &&
            next.Bytes[0] == 1 && next.Bytes[1] == 0 && next.Bytes[2] == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

GifFileContents ReadGifFile(const std::string& path) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (gif == nullptr) {
        throw std::runtime_error(path + ": " + GifErrorString(error));
    }
    if (DGifSlurp(gif) != GIF_OK) {
        // The text is taken before the close, which frees gif along with its error code.
        const std::string message = path + ": " + GifErrorString(gif->Error);
        DGifCloseFile(gif, &error);
        throw std::runtime_error(message);
    }
    GifFileContents contents;
    contents.width = gif->SWidth;
    contents.height = gif->SHeight;
    contents.palette = Colors(gif->SColorMap);
    contents.loops = IsLoopExtension(gif->ExtensionBlocks, gif->ExtensionBlockCount);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        // giflib hangs an extension on the image that follows it, and on the file only when no
        // image follows, so both places are searched.
        contents.loops |= IsLoopExtension(image.ExtensionBlocks, image.ExtensionBlockCount);
        GifFileFrame frame;
        const GifImageDesc& d = image.ImageDesc;
        frame.rect = RECT{d.Left, d.Top, d.Left + d.Width, d.Top + d.Height};
        frame.pixels.assign(image.RasterBits, image.RasterBits + size_t(d.Width) * d.Height);
        frame.hasPalette = d.ColorMap != nullptr;
        frame.palette = frame.hasPalette ? Colors(d.ColorMap) : contents.palette;
        GraphicsControlBlock control{};
        // A frame without a control block keeps the defaults, among them transparent = -1, which
        // no BYTE equals: all of its pixels are drawn.
        if (DGifSavedExtensionToGCB(gif, i, &control) == GIF_OK) {
            frame.delay = control.DelayTime;
            frame.transparent = control.TransparentColor;
            frame.disposal = control.DisposalMode;
        }
        contents.frames.push_back(std::move(frame));
    }
    DGifCloseFile(gif, &error);
    return contents;
}

std::vector<RgbImage> CompositeFrames(const GifFileContents& gif) {
    std::vector<RgbImage> screens;
    RgbImage screen;
    screen.width = gif.width;
    screen.height = gif.height;
    screen.rgb.assign(size_t(gif.width) * gif.height * 3, 0);
    for (const GifFileFrame& frame : gif.frames) {
        const LONG width = frame.rect.right - frame.rect.left;
        for (LONG y = frame.rect.top; y < frame.rect.bottom; ++y) {
            for (LONG x = frame.rect.left; x < frame.rect.right; ++x) {
                const BYTE index =
                    frame.pixels[size_t(y - frame.rect.top) * width + (x - frame.rect.left)];
                if (index == frame.transparent) {
                    continue;
                }
                const COLORREF c = frame.palette[index];
                BYTE* p = screen.rgb.data() + (size_t(y) * gif.width + x) * 3;
                p[0] = GetRValue(c);
                p[1] = GetGValue(c);
                p[2] = GetBValue(c);
            }
        }
        screens.push_back(screen);
    }
    return screens;
}
