#include "picture/png_frame_encoder.h"

#include <algorithm>
#include <new>

#include "picture/picture_libraries.h"
#include "picture/png_output.h"

namespace {

// About this many bytes of rows a band: small enough that a frame's few changed cells leave most
// bands as they were, large enough that a band's block header and flush marker cost little.
constexpr size_t BAND_BYTES = 16384;

// A zlib stream's header for a 32 KiB window at the fastest level, and the empty final block that
// ends the bands' blocks.
constexpr BYTE ZLIB_HEADER[] = {0x78, 0x01};
constexpr BYTE FINAL_BLOCK[] = {0x03, 0x00};

void AppendBigEndian(std::vector<BYTE>& out, uLong value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(BYTE(value >> shift));
    }
}

}  // namespace

PngFrameEncoder::PngFrameEncoder() : m_pZlib(Zlib()) {
    // Raw deflate (no header of its own), matching runs only at a low level: the frames' rows are
    // long runs of a few colours.
    m_bZipReady =
        m_pZlib != nullptr && m_pZlib->deflateInit2_(&m_zip, 1, Z_DEFLATED, -15, 8, Z_RLE,
                                                     ZLIB_VERSION, int(sizeof(z_stream))) == Z_OK;
}

PngFrameEncoder::~PngFrameEncoder() {
    if (m_bZipReady) {
        m_pZlib->deflateEnd(&m_zip);
    }
}

BOOL PngFrameEncoder::Encode(const RgbImage& frame, const std::vector<RECT>& changed,
                             std::vector<BYTE>& png) {
    png.clear();
    if (!m_bZipReady || frame.width <= 0 || frame.height <= 0) {
        return FALSE;
    }
    try {
        bool taken = !m_bWhole && frame.width == m_nWidth && frame.height == m_nHeight;
        for (size_t i = 0; taken && i < changed.size(); ++i) {
            taken = TakePart(frame, changed[i]);
        }
        if ((taken || TakeWhole(frame)) && DeflateStale() && WritePng(png)) {
            // After a frame of too many colours the next is taken whole, to find out whether
            // its own colours fit a palette again.
            m_bWhole = !m_bPalette;
            return TRUE;
        }
    } catch (const std::bad_alloc&) {
    }
    png.clear();
    m_bWhole = true;
    return FALSE;
}

bool PngFrameEncoder::TakeWhole(const RgbImage& frame) {
    const size_t pixels = size_t(frame.width) * frame.height;
    std::vector<BYTE> indices(pixels);
    // The palette so far first, so that the rows of unchanged pixels keep their bytes; then the
    // frame's colours alone; then RGB.
    auto indexAll = [&] {
        const BYTE* p = frame.rgb.data();
        for (size_t i = 0; i < pixels; ++i, p += 3) {
            const int index = m_palette.IndexOf(p);
            if (index < 0) {
                return false;
            }
            indices[i] = BYTE(index);
        }
        return true;
    };
    const bool kept = m_bPalette;
    if (!kept) {
        m_palette.Clear();
    }
    m_bPalette = indexAll();
    if (!m_bPalette && kept) {
        m_palette.Clear();
        m_bPalette = indexAll();
    }
    m_nWidth = frame.width;
    m_nHeight = frame.height;
    m_nBitDepth = m_bPalette ? BitDepthFor(m_palette.Count()) : 8;
    m_nRowBytes =
        1 + (m_bPalette ? (size_t(m_nWidth) * m_nBitDepth + 7) / 8 : size_t(m_nWidth) * 3);
    m_nBandRows = int(std::max<size_t>(1, BAND_BYTES / m_nRowBytes));
    // Every row's filter byte stays 0: no filter, which suits runs of a colour best.
    m_rows.assign(m_nRowBytes * m_nHeight, 0);
    const BYTE* p = frame.rgb.data();
    for (int y = 0; y < m_nHeight; ++y) {
        BYTE* row = m_rows.data() + size_t(y) * m_nRowBytes;
        for (int x = 0; x < m_nWidth; ++x, p += 3) {
            PutPixel(row, x, p, indices[size_t(y) * m_nWidth + x]);
        }
    }
    m_bands.assign(size_t((m_nHeight + m_nBandRows - 1) / m_nBandRows), Band{});
    return true;
}

bool PngFrameEncoder::TakePart(const RgbImage& frame, const RECT& part) {
    const int left = std::max<int>(part.left, 0);
    const int top = std::max<int>(part.top, 0);
    const int right = std::min<int>(part.right, m_nWidth);
    const int bottom = std::min<int>(part.bottom, m_nHeight);
    const int indices = 1 << m_nBitDepth;
    for (int y = top; y < bottom; ++y) {
        BYTE* row = m_rows.data() + size_t(y) * m_nRowBytes;
        const BYTE* p = frame.rgb.data() + (size_t(y) * m_nWidth + left) * 3;
        for (int x = left; x < right; ++x, p += 3) {
            const int index = m_bPalette ? m_palette.IndexOf(p) : 0;
            if (index < 0 || index >= indices) {
                return false;
            }
            PutPixel(row, x, p, index);
        }
        m_bands[size_t(y / m_nBandRows)].stale = true;
    }
    return true;
}

void PngFrameEncoder::PutPixel(BYTE* row, int x, const BYTE* rgb, int index) const {
    BYTE* pixels = row + 1;
    if (!m_bPalette) {
        std::copy_n(rgb, 3, pixels + size_t(x) * 3);
    } else if (m_nBitDepth == 8) {
        pixels[x] = BYTE(index);
    } else {
        // The first pixel of a byte in its highest bits.
        const size_t bit = size_t(x) * m_nBitDepth;
        const int shift = 8 - m_nBitDepth - int(bit % 8);
        const int mask = ((1 << m_nBitDepth) - 1) << shift;
        BYTE& b = pixels[bit / 8];
        b = BYTE((b & ~mask) | (index << shift));
    }
}

size_t PngFrameEncoder::BandBytes(size_t band) const {
    const int first = int(band) * m_nBandRows;
    return size_t(std::min(m_nBandRows, m_nHeight - first)) * m_nRowBytes;
}

bool PngFrameEncoder::DeflateStale() {
    for (size_t i = 0; i < m_bands.size(); ++i) {
        Band& band = m_bands[i];
        if (!band.stale) {
            continue;
        }
        const size_t length = BandBytes(i);
        BYTE* rows = m_rows.data() + i * size_t(m_nBandRows) * m_nRowBytes;
        if (m_pZlib->deflateReset(&m_zip) != Z_OK) {
            return false;
        }
        // Room for the worst case and the flush marker; a sync flush ends the band on a byte
        // boundary without ending the stream.
        band.deflated.resize(m_pZlib->deflateBound(&m_zip, uLong(length)) + 16);
        m_zip.next_in = rows;
        m_zip.avail_in = uInt(length);
        m_zip.next_out = band.deflated.data();
        m_zip.avail_out = uInt(band.deflated.size());
        if (m_pZlib->deflate(&m_zip, Z_SYNC_FLUSH) != Z_OK || m_zip.avail_in != 0 ||
            m_zip.avail_out == 0) {
            return false;
        }
        band.deflated.resize(band.deflated.size() - m_zip.avail_out);
        band.adler = m_pZlib->adler32(1, rows, uInt(length));
        band.stale = false;
    }
    return true;
}

bool PngFrameEncoder::WritePng(std::vector<BYTE>& png) {
    std::vector<BYTE> stream(std::begin(ZLIB_HEADER), std::end(ZLIB_HEADER));
    uLong adler = 1;
    for (size_t i = 0; i < m_bands.size(); ++i) {
        const Band& band = m_bands[i];
        stream.insert(stream.end(), band.deflated.begin(), band.deflated.end());
        adler = i == 0 ? band.adler
                       : m_pZlib->adler32_combine(adler, band.adler, z_off_t(BandBytes(i)));
    }
    stream.insert(stream.end(), std::begin(FINAL_BLOCK), std::end(FINAL_BLOCK));
    AppendBigEndian(stream, adler);

    return WritePngFile(m_nWidth, m_nHeight, m_bPalette ? &m_palette : nullptr, m_nBitDepth, stream,
                        png);
}
