// PngFrameEncoder: the frames of an animation as PNG files, fast, for a caller that knows where
// each frame differs from the one before. The rows are deflated in bands, each band on its own
// (the compressor starts afresh for it and ends it on a byte boundary), so that the stream of a
// frame is its bands' streams one after another: a frame deflates again only the bands its
// changes reach and takes the others' bytes from the frame before. The colours keep their
// palette indices from frame to frame, so unchanged rows keep their bytes; a frame is a palette
// picture of the smallest bit depth for the colours met so far, and when these outgrow 256 the
// encoder starts again from the frame's own colours (a frame of more than 256 is RGB, and the
// frame after it is taken whole). Every file decodes to exactly the frame given.
#pragma once

#include <vector>

#include <zlib.h>

#include "picture/palette.h"
#include "picture/rgb_image.h"
#include "platform/core/types.h"

class PngFrameEncoder {
public:
    PngFrameEncoder();
    PngFrameEncoder(const PngFrameEncoder&) = delete;
    PngFrameEncoder& operator=(const PngFrameEncoder&) = delete;
    ~PngFrameEncoder();

    // The frame as the bytes of a PNG file. The first frame, and any of another size, is taken
    // whole; after it only the pixels inside the rectangles, which must hold every pixel that
    // differs from the frame before. FALSE, leaving png empty, when memory runs out; the next
    // frame is then taken whole.
    BOOL Encode(const RgbImage& frame, const std::vector<RECT>& changed, std::vector<BYTE>& png);

private:
    struct Band {
        std::vector<BYTE> deflated;  // its rows' stream, ending on a byte boundary
        uLong adler = 1;             // the checksum of its rows
        bool stale = true;
    };

    // Takes the whole frame: indexes every pixel (with the palette kept unless it is full),
    // chooses the row layout and marks every band stale. FALSE when memory runs out.
    bool TakeWhole(const RgbImage& frame);
    // Takes the rectangle's pixels into the rows and marks their bands stale; FALSE when one has a
    // colour the rows cannot hold at their bit depth.
    bool TakePart(const RgbImage& frame, const RECT& part);
    // Writes pixel x of the row as palette index, or its RGB when the rows are RGB.
    void PutPixel(BYTE* row, int x, const BYTE* rgb, int index) const;
    // The bytes of the band's rows (the last band may hold fewer rows).
    size_t BandBytes(size_t band) const;
    // Deflates the stale bands again; FALSE when zlib fails.
    bool DeflateStale();
    // The file: the header, the bands' streams as one, the checksum; FALSE when libpng fails.
    bool WritePng(std::vector<BYTE>& png);

    const struct ZlibFunctions* m_pZlib;
    z_stream m_zip{};
    bool m_bZipReady = false;
    Palette m_palette;
    bool m_bPalette = false;  // FALSE: the rows are RGB
    int m_nBitDepth = 8;
    int m_nWidth = 0;
    int m_nHeight = 0;
    size_t m_nRowBytes = 0;  // a row's filter byte and its pixels
    int m_nBandRows = 1;
    std::vector<BYTE> m_rows;  // every row as the file holds it before deflating
    std::vector<Band> m_bands;
    bool m_bWhole = true;  // the next frame is taken whole
};
