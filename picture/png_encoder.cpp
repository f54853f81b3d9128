#include "picture/png_encoder.h"

#include <algorithm>
#include <new>
#include <vector>

#include "picture/palette.h"
#include "picture/picture_libraries.h"
#include "picture/png_filters.h"
#include "picture/png_output.h"

namespace {

// The colours of a picture and each pixel's index among them, when there are few enough.
struct IndexedPicture {
    std::vector<BYTE> indices;  // a byte a pixel, rows top-down
    Palette palette;
    bool indexed = false;  // FALSE: more colours than a palette holds
};

// Gives each pixel the index of its colour; FALSE when the picture has more than 256.
bool IndexColours(const RgbImage& image, IndexedPicture& out) {
    const size_t pixels = size_t(image.width) * image.height;
    out.indices.resize(pixels);
    const BYTE* p = image.rgb.data();
    for (size_t i = 0; i < pixels; ++i, p += 3) {
        const int index = out.palette.IndexOf(p);
        if (index < 0) {
            return false;
        }
        out.indices[i] = BYTE(index);
    }
    out.indexed = true;
    return true;
}

// The picture's rows as the file holds them before filtering: palette indices packed to the
// bit depth (the first pixel of a byte in its highest bits), or RGB.
struct PixelRows {
    const BYTE* rows = nullptr;
    size_t stride = 0;
    size_t rowBytes = 0;
    int bpp = 1;  // the bytes of a pixel, at least 1, as the filters count them
    int bitDepth = 8;
    std::vector<BYTE> packed;  // the rows when the indices take less than a byte
};

PixelRows RowsOf(const RgbImage& image, const IndexedPicture& indexed) {
    PixelRows out;
    const size_t width = size_t(image.width);
    if (!indexed.indexed) {
        out.rows = image.rgb.data();
        out.stride = out.rowBytes = width * 3;
        out.bpp = 3;
        return out;
    }
    out.bitDepth = BitDepthFor(indexed.palette.Count());
    if (out.bitDepth == 8) {
        out.rows = indexed.indices.data();
        out.stride = out.rowBytes = width;
        return out;
    }
    const int depth = out.bitDepth;
    const int perByte = 8 / depth;
    out.rowBytes = (width + size_t(perByte) - 1) / size_t(perByte);
    out.packed.assign(out.rowBytes * size_t(image.height), 0);
    for (int y = 0; y < image.height; ++y) {
        const BYTE* in = indexed.indices.data() + size_t(y) * width;
        BYTE* row = out.packed.data() + size_t(y) * out.rowBytes;
        for (size_t x = 0; x < width; ++x) {
            const int shift = 8 - depth * int(x % size_t(perByte) + 1);
            row[x / size_t(perByte)] |= BYTE(in[x] << shift);
        }
    }
    out.rows = out.packed.data();
    out.stride = out.rowBytes;
    return out;
}

// The rows are filtered and deflated this many rows at a time.
constexpr int BAND_ROWS = 16;
// The trial of the row filters takes every fourth band.
constexpr int TRIAL_EVERY = 4;

// How hard the compressor looks for matches:
// - fastest: zlib's fastest level, for the trial of the row filters;
// - bounded: a bounded match search, so that its time follows the picture's size more than its
//   content, except in a band whose rows all repeat the row above (zeros once filtered), where
//   zlib's best search is used: its matches are runs, the first one found is the longest, and
//   the best search also finds the matches one row back that carry a run across the rows'
//   filter bytes (on a large open map it is 7 % smaller than the bounded one).
enum class Search { fastest, bounded };

// The bounded search. A maze's rows repeat in short stretches: a match of 16 bytes ends the
// search (longer ones are rare, and looking for them takes most of zlib's best level), at most
// 512 earlier strings are compared, a quarter of that once a match of 4 is in hand, and a match
// is weighed against the next one only while it is shorter than 4. On the maze pictures of the
// benchmarks this comes within 9 % of zlib's best level in less time than its default level.
constexpr int GOOD_LENGTH = 4;
constexpr int MAX_LAZY = 4;
constexpr int NICE_LENGTH = 16;
constexpr int MAX_CHAIN = 512;
// zlib's own parameters of its best level.
constexpr int BEST_GOOD_LENGTH = 32;
constexpr int BEST_MAX_LAZY = 258;
constexpr int BEST_NICE_LENGTH = 258;
constexpr int BEST_MAX_CHAIN = 4096;

// A zlib compressor of a PNG's filtered rows, ended when it goes.
class Deflater {
public:
    Deflater(const ZlibFunctions& zlib, Search search) : m_zlib(zlib), m_search(search) {
        const int level = search == Search::fastest ? 1 : Z_BEST_COMPRESSION;
        m_bReady = zlib.deflateInit2_(&m_zip, level, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY,
                                      ZLIB_VERSION, int(sizeof(z_stream))) == Z_OK;
    }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;
    ~Deflater() {
        if (m_bReady) {
            m_zlib.deflateEnd(&m_zip);
        }
    }

    bool Ready() const { return m_bReady; }

    // Deflates the bands of the rows, filtered as the choice has it (bands first, first +
    // every, ...), and hands the stream to sink(bytes, count) piece by piece; FALSE when zlib
    // fails. Throws std::bad_alloc when memory runs out.
    template <typename Sink>
    bool Deflate(const PngRows& rows, int height, RowFilters choice, int every, Sink sink) {
        std::vector<BYTE> band;
        BYTE out[65536];
        const size_t bytes = rows.FilteredBytes();
        for (int first = 0;; first += BAND_ROWS * every) {
            const int last = std::min(height, first + BAND_ROWS);
            band.resize(size_t(last - first) * bytes);
            bool repeats = true;
            for (int y = first; y < last; ++y) {
                repeats &= rows.Filter(choice, y, band.data() + size_t(y - first) * bytes);
            }
            if (m_search == Search::bounded) {
                const int tuned =
                    repeats
                        ? m_zlib.deflateTune(&m_zip, BEST_GOOD_LENGTH, BEST_MAX_LAZY,
                                             BEST_NICE_LENGTH, BEST_MAX_CHAIN)
                        : m_zlib.deflateTune(&m_zip, GOOD_LENGTH, MAX_LAZY, NICE_LENGTH, MAX_CHAIN);
                if (tuned != Z_OK) {
                    return false;
                }
            }
            const int flush = first + BAND_ROWS * every < height ? Z_NO_FLUSH : Z_FINISH;
            m_zip.next_in = band.data();
            m_zip.avail_in = uInt(band.size());
            do {
                m_zip.next_out = out;
                m_zip.avail_out = uInt(sizeof out);
                if (m_zlib.deflate(&m_zip, flush) == Z_STREAM_ERROR) {
                    return false;
                }
                sink(out, sizeof out - m_zip.avail_out);
            } while (m_zip.avail_out == 0);
            if (flush == Z_FINISH) {
                return true;
            }
        }
    }

private:
    const ZlibFunctions& m_zlib;
    z_stream m_zip{};
    Search m_search;
    bool m_bReady = false;
};

// The bytes of the stream of a sample of the rows at zlib's fastest level, filtered as the
// choice has it; 0 when zlib fails.
size_t TrialBytes(const ZlibFunctions& zlib, const PngRows& rows, int height, RowFilters choice) {
    Deflater deflater(zlib, Search::fastest);
    const int every = height > BAND_ROWS * TRIAL_EVERY ? TRIAL_EVERY : 1;
    size_t bytes = 0;
    const bool deflated =
        deflater.Ready() && deflater.Deflate(rows, height, choice, every,
                                             [&](const BYTE*, size_t count) { bytes += count; });
    return deflated ? bytes : 0;
}

// The filters of the rows: neither way of choosing wins on every picture (runs of a colour and
// rows of cells repeated favour repeatsUp, rings of waves on a large open map leastSum), so a
// fast deflate of a sample of the rows filtered each way tells them apart.
RowFilters ChooseFilters(const ZlibFunctions& zlib, const PngRows& rows, int height) {
    const size_t repeats = TrialBytes(zlib, rows, height, RowFilters::repeatsUp);
    const size_t least = TrialBytes(zlib, rows, height, RowFilters::leastSum);
    return least != 0 && least < repeats ? RowFilters::leastSum : RowFilters::repeatsUp;
}

// The zlib stream of the rows, filtered as the choice has it; FALSE when zlib fails.
bool DeflateRows(const ZlibFunctions& zlib, const PngRows& rows, int height, RowFilters choice,
                 std::vector<BYTE>& stream) {
    Deflater deflater(zlib, Search::bounded);
    return deflater.Ready() &&
           deflater.Deflate(rows, height, choice, 1, [&](const BYTE* bytes, size_t count) {
               stream.insert(stream.end(), bytes, bytes + count);
           });
}

}  // namespace

BOOL EncodePng(const RgbImage& image, std::vector<BYTE>& out) {
    out.clear();
    const ZlibFunctions* zlib = Zlib();
    if (image.width <= 0 || image.height <= 0 || zlib == nullptr) {
        return FALSE;
    }
    try {
        IndexedPicture indexed;
        if (!IndexColours(image, indexed)) {
            indexed = IndexedPicture{};  // more colours than a palette holds: RGB
        }
        const PixelRows pixels = RowsOf(image, indexed);
        const PngRows rows(pixels.rows, pixels.stride, pixels.rowBytes, pixels.bpp);
        std::vector<BYTE> stream;
        const RowFilters filters = ChooseFilters(*zlib, rows, image.height);
        if (!DeflateRows(*zlib, rows, image.height, filters, stream)) {
            return FALSE;
        }
        return WritePngFile(image.width, image.height, indexed.indexed ? &indexed.palette : nullptr,
                            pixels.bitDepth, stream, out)
                   ? TRUE
                   : FALSE;
    } catch (const std::bad_alloc&) {
        out.clear();
        return FALSE;
    }
}
