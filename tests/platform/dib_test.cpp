/*
 * Pins down the bitmap functions of the platform layer: row stride, creation, refusal and
 * deletion. CreateDIBSection has to accept an 8-bit uncompressed header with either sign of height
 * and give memory for all padded rows. For a header or usage it cannot serve it returns null and
 * leaves the caller's bits pointer alone. The refusal cases each depart in one respect from a
 * valid 8 x 8 header.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/core/dib.h"

namespace {

// The stride is in bytes, with the row's bits rounded up to a multiple of 32. For example, 33
// pixels of 1 bit round up to 64 bits, 8 bytes, and 3 pixels of 24 bits are 72 bits, rounded up to
// 96, 12 bytes.
struct StrideCase {
    const char* name;
    LONG width;
    WORD bitCount;
    long long stride;
};

void PrintTo(const StrideCase& c, std::ostream* os) {
    *os << c.name;
}

class DibStrideTest : public testing::TestWithParam<StrideCase> {};

TEST_P(DibStrideTest, RoundsRowsUpToFourBytes) {
    EXPECT_EQ(DibStride(GetParam().width, GetParam().bitCount), GetParam().stride);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, DibStrideTest,
    testing::Values(StrideCase{"OnePixel", 1, 8, 4}, StrideCase{"FourPixels", 4, 8, 4},
                    StrideCase{"FivePixels", 5, 8, 8}, StrideCase{"Width51", 51, 8, 52},
                    StrideCase{"Width256", 256, 8, 256}, StrideCase{"Width2047", 2047, 8, 2048},
                    StrideCase{"OneBit33", 33, 1, 8}, StrideCase{"TrueColour3", 3, 24, 12},
                    StrideCase{"LargestPicture", 16384, 8, 16384}),
    [](const testing::TestParamInfo<StrideCase>& info) { return std::string(info.param.name); });

// A negative height means that the rows are stored from the top down, a positive one from the
// bottom up.
BITMAPINFOHEADER Header(LONG width, LONG height) {
    BITMAPINFOHEADER h{};
    h.biSize = sizeof(BITMAPINFOHEADER);
    h.biWidth = width;
    h.biHeight = height;
    h.biPlanes = 1;
    h.biBitCount = 8;
    h.biCompression = BI_RGB;
    h.biClrUsed = 256;
    h.biClrImportant = 256;
    return h;
}

// A header followed by its colour table, as the bitmap's users allocate it.
struct Info {
    // The colours have to follow the header directly, because get() passes the pair as a
    // BITMAPINFO, whose table starts right after its header.
    BITMAPINFOHEADER header;
    RGBQUAD colors[256];
    const BITMAPINFO* get() const { return reinterpret_cast<const BITMAPINFO*>(this); }
};

TEST(CreateDIBSection, GivesWritablePixelMemoryForEveryRow) {
    // The sign sets only the row order. Both heights need 7 rows of 52 bytes, 51 rounded up to
    // four, so 364 bytes with the last at index 363.
    for (const LONG height : {-7, 7}) {
        Info info{Header(51, height), {}};
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(nullptr, info.get(), DIB_RGB_COLORS, &bits, nullptr, 0);
        ASSERT_NE(bitmap, nullptr);
        ASSERT_NE(bits, nullptr);
        // The whole padded block is the bitmap's: write it all and read the last byte back.
        std::memset(bits, 0x5A, 52 * 7);
        EXPECT_EQ(static_cast<BYTE*>(bits)[52 * 7 - 1], 0x5A);
        EXPECT_TRUE(DeleteObject(bitmap));
    }
}

struct RefusedHeader {
    const char* name;
    BITMAPINFOHEADER header;
    UINT usage;
};

void PrintTo(const RefusedHeader& c, std::ostream* os) {
    *os << c.name;
}

class CreateDIBSectionRefusal : public testing::TestWithParam<RefusedHeader> {};

TEST_P(CreateDIBSectionRefusal, GivesNoBitmapAndLeavesTheBitsPointer) {
    Info info{GetParam().header, {}};
    int marker = 0;
    // Points at a real object, so that a refusal which stores null is noticed as well as one which
    // stores a block.
    void* bits = &marker;
    EXPECT_EQ(CreateDIBSection(nullptr, info.get(), GetParam().usage, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(bits, &marker);
}

BITMAPINFOHEADER With(BITMAPINFOHEADER h, WORD bitCount, DWORD compression) {
    h.biBitCount = bitCount;
    h.biCompression = compression;
    return h;
}

// INT32_MIN has no positive counterpart in 32 bits, so a row count cannot be had by negating it;
// the case wants it refused like a height of 0.
INSTANTIATE_TEST_SUITE_P(
    Headers, CreateDIBSectionRefusal,
    testing::Values(RefusedHeader{"ZeroWidth", Header(0, -8), DIB_RGB_COLORS},
                    RefusedHeader{"NegativeWidth", Header(-8, -8), DIB_RGB_COLORS},
                    RefusedHeader{"ZeroHeight", Header(8, 0), DIB_RGB_COLORS},
                    RefusedHeader{"SmallestHeight", Header(8, INT32_MIN), DIB_RGB_COLORS},
                    RefusedHeader{"TrueColour", With(Header(8, -8), 24, BI_RGB), DIB_RGB_COLORS},
                    RefusedHeader{"Compressed", With(Header(8, -8), 8, 1), DIB_RGB_COLORS},
                    RefusedHeader{"PaletteIndices", Header(8, -8), 1}),
    [](const testing::TestParamInfo<RefusedHeader>& info) { return std::string(info.param.name); });

TEST(DeleteObject, RefusesANullBitmap) {
    EXPECT_FALSE(DeleteObject(nullptr));
}

}  // namespace
