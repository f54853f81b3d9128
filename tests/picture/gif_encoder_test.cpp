/*
 * Encodes a single frame with GifEncoder and checks the resulting bytes in two ways. FirstCodeSize
 * walks the raw file to its LZW code size byte, and giflib decodes the same bytes through
 * ReadBytes to give back the indices and colour tables. Each case sets the frame's highest index
 * and whether the frame brings a colour table of its own.
 */
#include "picture/gif_encoder.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int WIDTH = 23;
constexpr int HEIGHT = 9;

GifPalette Greys() {
    GifPalette palette;
    for (size_t i = 0; i < palette.size(); ++i) {
        // Red and green differ from those at the same place in the reversed table, so the colour
        // checks can tell the frame's own table from the global one.
        palette[i] = GifColor{BYTE(i), BYTE(255 - i), BYTE(i / 2)};
    }
    return palette;
}

// Pixels of the indices 0 to highest, so that the highest one appears.
std::vector<BYTE> PixelsUpTo(int highest) {
    std::vector<BYTE> pixels(size_t(WIDTH) * HEIGHT);
    for (size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = BYTE(i * 7 % size_t(highest + 1));
    }
    // Multiples of 7 may miss the highest index: for a highest of 6 they would all give 0.
    pixels[pixels.size() / 2] = BYTE(highest);
    return pixels;
}

struct MemoryReader {
    const std::vector<BYTE>* bytes;
    size_t at = 0;
};

int ReadBytes(GifFileType* gif, GifByteType* out, int length) {
    auto* reader = static_cast<MemoryReader*>(gif->UserData);
    // The position never passes the size, so the subtraction cannot wrap; at the end the count is
    // 0.
    const size_t count = std::min(size_t(length), reader->bytes->size() - reader->at);
    std::memcpy(out, reader->bytes->data() + reader->at, count);
    reader->at += count;
    return int(count);
}

// The code size byte of the file's first image: after the screen, its colour table, the
// extensions and the image's descriptor and colour table.
int FirstCodeSize(const std::vector<BYTE>& gif) {
    // Six bytes of signature and seven of screen descriptor, whose flags are byte 10.
    size_t at = 13;
    if (gif[10] & 0x80) {
        // The low three bits n stand for 2^(n+1) entries of three bytes: n = 7 gives 3 << 8 = 768
        // bytes.
        at += 3u << ((gif[10] & 7) + 1);
    }
    while (gif[at] == 0x21) {
        // Past the introducer and label come sub-blocks that each start with their length; a zero
        // length ends them.
        at += 2;
        while (gif[at] != 0) {
            at += gif[at] + 1u;
        }
        ++at;
    }
    const BYTE flags = gif[at + 9];
    at += 10;
    if (flags & 0x80) {
        at += 3u << ((flags & 7) + 1);
    }
    return gif[at];
}

struct CodeSizeCase {
    const char* name;
    int highest;   // the frame's highest index
    bool own;      // with a colour table of its own
    int codeSize;  // the smallest that holds the highest index
};

class GifCodeSizeTest : public testing::TestWithParam<CodeSizeCase> {};

TEST_P(GifCodeSizeTest, AFrameTakesTheSmallestCodeSizeAndTableThatHoldItsIndices) {
    const CodeSizeCase& c = GetParam();
    const GifPalette global = Greys();
    GifPalette own = global;
    std::reverse(own.begin(), own.end());
    const std::vector<BYTE> pixels = PixelsUpTo(c.highest);
    GifEncoder encoder(WIDTH, HEIGHT, global);
    GifFrame frame;
    frame.rect = RECT{0, 0, WIDTH, HEIGHT};
    frame.pixels = pixels.data();
    frame.stride = WIDTH;
    frame.delay = 7;
    frame.palette = c.own ? &own : nullptr;
    ASSERT_TRUE(encoder.AddFrame(frame));
    std::vector<BYTE> gif;
    ASSERT_TRUE(encoder.Finish(gif));

    EXPECT_EQ(FirstCodeSize(gif), c.codeSize);
    MemoryReader reader{&gif};
    int error = 0;
    GifFileType* file = DGifOpen(&reader, ReadBytes, &error);
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(DGifSlurp(file), GIF_OK);
    ASSERT_EQ(file->ImageCount, 1);
    const SavedImage& image = file->SavedImages[0];
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), image.RasterBits));
    const ColorMapObject* colors = image.ImageDesc.ColorMap;
    if (c.own) {
        ASSERT_NE(colors, nullptr);
        // The frame's own table is cut to what the code size can address: highest index 9 needs 4
        // bits, so 16 entries, while the global table keeps 256.
        EXPECT_EQ(colors->ColorCount, 1 << c.codeSize);
        for (int i = 0; i < colors->ColorCount; ++i) {
            EXPECT_EQ(colors->Colors[i].Red, own[size_t(i)].red) << i;
            EXPECT_EQ(colors->Colors[i].Green, own[size_t(i)].green) << i;
            EXPECT_EQ(colors->Colors[i].Blue, own[size_t(i)].blue) << i;
        }
    } else {
        EXPECT_EQ(colors, nullptr);
        EXPECT_EQ(file->SColorMap->ColorCount, 256);
    }
    DGifCloseFile(file, &error);
}

// GIF has no code size below 2, so a highest index of 1 still gives 2; 3 and 4 lie on either side
// of the step from two bits to three.
INSTANTIATE_TEST_SUITE_P(
    HighestIndex, GifCodeSizeTest,
    testing::Values(CodeSizeCase{"OneGlobal", 1, false, 2},
                    CodeSizeCase{"ThreeGlobal", 3, false, 2},
                    CodeSizeCase{"FourGlobal", 4, false, 3},
                    CodeSizeCase{"OneHundredGlobal", 100, false, 7},
                    CodeSizeCase{"AllGlobal", 255, false, 8}, CodeSizeCase{"OneOwn", 1, true, 2},
                    CodeSizeCase{"NineOwn", 9, true, 4}, CodeSizeCase{"AllOwn", 255, true, 8}),
    [](const testing::TestParamInfo<CodeSizeCase>& info) { return std::string(info.param.name); });

}  // namespace
