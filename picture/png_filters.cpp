#include "picture/png_filters.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int FILTERS = 5;

int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) {
        return a;
    }
    return pb <= pc ? b : c;
}

// The prediction of byte i by the filter: a the byte bpp to the left, b the byte above, c the
// byte above a; missing neighbours are 0.
int Prediction(PngFilter filter, int a, int b, int c) {
    switch (filter) {
        case PngFilter::none:
            return 0;
        case PngFilter::sub:
            return a;
        case PngFilter::up:
            return b;
        case PngFilter::average:
            return (a + b) / 2;
        case PngFilter::paeth:
            return Paeth(a, b, c);
    }
    return 0;
}

}  // namespace

PngRows::PngRows(const BYTE* rows, size_t stride, size_t rowBytes, int bpp)
    : m_pRows(rows), m_nStride(stride), m_nRowBytes(rowBytes), m_nBpp(bpp) {}

void PngRows::FilterAs(PngFilter filter, const BYTE* row, const BYTE* above, BYTE* out) const {
    out[0] = BYTE(filter);
    BYTE* bytes = out + 1;
    if (filter == PngFilter::none) {
        std::memcpy(bytes, row, m_nRowBytes);
        return;
    }
    const size_t bpp = size_t(m_nBpp);
    for (size_t i = 0; i < m_nRowBytes; ++i) {
        const int a = i >= bpp ? row[i - bpp] : 0;
        const int b = above != nullptr ? above[i] : 0;
        const int c = i >= bpp && above != nullptr ? above[i - bpp] : 0;
        bytes[i] = BYTE(row[i] - Prediction(filter, a, b, c));
    }
}

bool PngRows::Filter(RowFilters choice, int y, BYTE* out) const {
    const BYTE* row = m_pRows + size_t(y) * m_nStride;
    const BYTE* above = y > 0 ? row - m_nStride : nullptr;
    // A row equal to the one above becomes zeros either way: no sum is less than theirs.
    if (above != nullptr && std::memcmp(row, above, m_nRowBytes) == 0) {
        out[0] = BYTE(PngFilter::up);
        std::memset(out + 1, 0, m_nRowBytes);
        return true;
    }
    if (choice == RowFilters::repeatsUp) {
        FilterAs(PngFilter::none, row, above, out);
        return false;
    }
    // The sums of all five filters in one pass over the row, then the least one written.
    std::array<long long, FILTERS> sums{};
    const size_t bpp = size_t(m_nBpp);
    for (size_t i = 0; i < m_nRowBytes; ++i) {
        const int a = i >= bpp ? row[i - bpp] : 0;
        const int b = above != nullptr ? above[i] : 0;
        const int c = i >= bpp && above != nullptr ? above[i - bpp] : 0;
        for (int f = 0; f < FILTERS; ++f) {
            const auto filtered =
                static_cast<signed char>(row[i] - Prediction(PngFilter(f), a, b, c));
            sums[size_t(f)] += std::abs(int(filtered));
        }
    }
    const auto least = std::min_element(sums.begin(), sums.end());
    FilterAs(PngFilter(least - sums.begin()), row, above, out);
    return false;
}
