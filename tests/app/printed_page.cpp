/*
 * Checks a printed PDF against what the map, its view and the print layout say should be on it.
 * The PDF's first page is rasterised by a Poppler tool and compared pixel by pixel with a picture
 * composed from the same map, while a second tool extracts its text. Positions pass through three
 * units: the map's bitmap pixels, the layout's millimetres from the printable area's corner, and
 * pixels of the raster. The expected layout is worked out from a default PDF printer, so the PDF
 * has to be printed with that same page setup. Mismatches are recorded as test failures, not
 * thrown.
 */
#include "tests/app/printed_page.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>

#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include "map/map.h"
#include "map/map_picture.h"
#include "map/pixel_font.h"
#include "platform/ui/string_table.h"
#include "tests/support/png_file.h"

namespace {

constexpr double MM_PER_INCH = 25.4;

// Millimetres of the printable area to pixels of the page rasterised at dpi.
struct PageScale {
    RECT printable;
    int dpi;
    // At 254 dpi a point 10 mm in lies 100 pixels right of the printable area's left edge.
    double X(double mm) const { return printable.left + mm * dpi / MM_PER_INCH; }
    double Y(double mm) const { return printable.top + mm * dpi / MM_PER_INCH; }
};

// Blocks until the tool ends and returns its standard output. A failure is recorded and gives an
// empty string, so the caller carries on and must cope with a missing result.
QString RunPoppler(const QString& tool, const QStringList& args) {
    QProcess process;
    process.start(tool, args);
    // False covers a tool that can't be started as well as one still running after 60 seconds.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Where on the page the cell's sample lies, and the picture's pixel there: across the block's
// middle, down a fifth of it, between a path block's ring and the number.
struct CellSample {
    int pageX, pageY;
    COLORREF expected;
};

// Takes one point of the block to both the page and the picture. With a block from 10 to 20 both
// ways and down at 0.2, the point is (15, 12); in a picture twice the bitmap's width that is pixel
// (30, 24). The width's scale serves both axes, so page and picture must share the map's
// proportions.
CellSample SampleOf(const RgbImage& picture, const CGridMap& map, const PrintLayout& layout,
                    const PageScale& to, int x, int y, double down) {
    RECT block;
    map.GetCellBlock(x, y, &block);
    const double bx = (block.left + block.right) / 2.0;
    const double by = block.top + down * (block.bottom - block.top);
    const double scale = double(picture.width) / map.m_nBitmapWidth;
    const double mm = layout.mapWidth / map.m_nBitmapWidth;
    return CellSample{int(to.X(layout.mapLeft + bx * mm)), int(to.Y(layout.mapTop + by * mm)),
                      PixelAt(picture, int(bx * scale), int(by * scale))};
}

// The colours of the page in the block's middle, a share of its side across and down: where its
// label stands, or within the fill of a path block's ring.
size_t MiddleColours(const RgbImage& page, const CGridMap& map, const PrintLayout& layout,
                     const PageScale& to, int x, int y, double share) {
    RECT block;
    map.GetCellBlock(x, y, &block);
    const double mm = layout.mapWidth / map.m_nBitmapWidth;
    const auto across = [&](double f) {
        return int(to.X(layout.mapLeft + (block.left + f * (block.right - block.left)) * mm));
    };
    const auto down = [&](double f) {
        return int(to.Y(layout.mapTop + (block.top + f * (block.bottom - block.top)) * mm));
    };
    std::set<COLORREF> colours;
    // A share of 0.4 scans from 0.3 to 0.7 of the block each way. A block too small for the raster
    // may give no pixels, and so a count of 0.
    for (int py = down(0.5 - share / 2); py < down(0.5 + share / 2); ++py) {
        for (int px = across(0.5 - share / 2); px < across(0.5 + share / 2); ++px) {
            colours.insert(PixelAt(page, px, py));
        }
    }
    return colours.size();
}

}  // namespace

RgbImage RasterisePdfPage(const std::string& pdf, int dpi) {
    const std::string prefix = pdf + ".page";
    // With -singlefile no page number is added to the name, so "a.pdf" gives "a.pdf.page.png".
    RunPoppler("pdftoppm", {"-r", QString::number(dpi), "-f", "1", "-l", "1", "-png", "-singlefile",
                            QString::fromStdString(pdf), QString::fromStdString(prefix)});
    try {
        return ReadPngFile(prefix + ".png");
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
        // The empty image is the sign of failure that callers test through its width.
        return {};
    }
}

std::string PdfText(const std::string& pdf) {
    return RunPoppler("pdftotext", {QString::fromStdString(pdf), "-"}).toStdString();
}

// Bounds every pixel of the part that isn't pure white, with right and bottom exclusive: one dark
// pixel at (5, 7) gives {5, 7, 6, 8}. The part may reach past the page, as it is clipped first.
RECT InkBox(const RgbImage& page, const RECT& part) {
    // Starts inside out, so the first inked pixel sets all four sides and a blank part is still
    // recognisable at the end by left not being below right.
    RECT box{part.right, part.bottom, part.left, part.top};
    for (int y = std::max<int>(part.top, 0); y < std::min<int>(part.bottom, page.height); ++y) {
        for (int x = std::max<int>(part.left, 0); x < std::min<int>(part.right, page.width); ++x) {
            if (PixelAt(page, x, y) != RGB(255, 255, 255)) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
        }
    }
    return box.left < box.right ? box : RECT{};
}

RECT PrintableArea(int dpi) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QRect area = printer.pageLayout().paintRectPixels(dpi);
    // QRect::right() is the last pixel inside, one short of the exclusive edge a RECT holds, hence
    // left plus width.
    return RECT{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

PrintLayout PdfPrintLayout(const CGridMap& map, const MapView& view, const std::string& title) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    // Only the area's size goes in, turned to millimetres; its offset on the page is added later
    // by PageScale.
    return LayOutPrint(LayoutOf(map), area.width() * MM_PER_INCH / printer.resolution(),
                       area.height() * MM_PER_INCH / printer.resolution(), ColorsOf(view), title,
                       [](const char* source) { return AfxFormatText("Worksheet", source, {}); });
}

// A failed assertion or a wrong cell leaves this function only, and pPathCells is then not
// written, so the caller should set it beforehand. It may be null.
void ExpectPageShowsPicture(const RgbImage& page, int dpi, const PrintLayout& layout,
                            const RgbImage& picture, const CGridMap& map, const MapColors& colors,
                            int* pPathCells) {
    ASSERT_GT(picture.width, 0);
    ASSERT_GT(page.width, 0);
    const PageScale to{PrintableArea(dpi), dpi};
    EXPECT_NEAR(layout.mapWidth / layout.mapHeight, double(picture.width) / picture.height, 1e-9);

    // Between the title and the legend the map alone, where the layout puts it. The page is
    // laid out in the printer's pixels and rasterised in others: a few pixels of rounding.
    const RECT band{0, LONG(to.Y(layout.mapTop - 2)), page.width,
                    LONG(to.Y(layout.mapTop + layout.mapHeight + 4))};
    const RECT box = InkBox(page, band);
    ASSERT_LT(box.left, box.right) << "the map is not on the page";
    EXPECT_LE(std::abs(box.left - to.X(layout.mapLeft)), 3);
    EXPECT_LE(std::abs(box.top - to.Y(layout.mapTop)), 3);
    EXPECT_LE(std::abs(box.right - to.X(layout.mapLeft + layout.mapWidth)), 3);
    EXPECT_LE(std::abs(box.bottom - to.Y(layout.mapTop + layout.mapHeight)), 3);

    int nPath = 0;
    // With numbers drawn, the sample moves up from the middle to miss the digits.
    const double down = layout.numbers ? 0.2 : 0.5;
    for (int y = 0; y < map.m_nRows; ++y) {
        for (int x = 0; x < map.m_nCols; ++x) {
            const CellSample sample = SampleOf(picture, map, layout, to, x, y, down);
            const COLORREF shown = PixelAt(page, sample.pageX, sample.pageY);
            nPath += sample.expected == colors.path ? 1 : 0;
            if (shown != sample.expected) {
                ADD_FAILURE() << "cell (" << x << "," << y << ") shows #" << std::hex << shown
                              << " on the page, #" << sample.expected << " in the picture";
                // Stops at the first wrong cell, as a shifted map would otherwise report nearly
                // all of them.
                return;
            }
        }
    }
    if (pPathCells != nullptr) {
        *pPathCells = nPath;
    }
}

void ExpectPrintedMap(const std::string& pdf, int dpi, const CGridMap& map, const MapView& view,
                      const std::string& title) {
    const RgbImage page = RasterisePdfPage(pdf, dpi);
    ASSERT_GT(page.width, 0);
    const PrintLayout layout = PdfPrintLayout(map, view, title);
    const MapColors& colors = ColorsOf(view);
    const RgbImage picture = ComposePicture(map, PrintedView(view, layout));
    int nPath = 0;
    ExpectPageShowsPicture(page, dpi, layout, picture, map, colors, &nPath);
    // A path length of 8 means 7 cells in the path's colour; the max keeps a length of 0 from
    // asking for -1.
    EXPECT_EQ(nPath, map.m_bShowPath ? std::max(map.m_nPathLength - 1, 0) : 0);

    // A number or a letter in the middle of each cell that has one, exactly when the layout
    // draws them; none in any other cell.
    const PageScale to{PrintableArea(dpi), dpi};
    for (int y = 0; y < map.m_nRows; ++y) {
        for (int x = 0; x < map.m_nCols; ++x) {
            const bool labelled =
                layout.numbers && !CellLabel(map.m_pCells[size_t(y) * map.m_nCols + x]).empty();
            const size_t colours = MiddleColours(page, map, layout, to, x, y, labelled ? 0.4 : 0.2);
            // A label needs at least two colours, its own and the fill's. Other cells need exactly
            // one, so a count of 0 fails either way.
            if (labelled ? colours < 2 : colours != 1) {
                ADD_FAILURE() << "cell (" << x << "," << y << ") has " << colours
                              << " colours in its middle";
                return;
            }
        }
    }

    // The title alone above the map, from the printable area's left edge.
    const RECT head = InkBox(page, RECT{0, 0, page.width, LONG(to.Y(layout.mapTop - 2))});
    ASSERT_LT(head.left, head.right) << "no title";
    // The slack is about a millimetre, 6 pixels at 150 dpi, since a letter's ink needn't begin
    // right at its origin.
    EXPECT_LE(std::abs(head.left - to.X(0)), dpi / 25);
    EXPECT_GE(head.top, to.Y(0) - 1);

    // The legend's squares in their colours, each sampled off its label.
    for (size_t i = 0; i < layout.page.boxes.size(); ++i) {
        const SheetBox& square = layout.page.boxes[i];
        const double sx = square.left + square.width * 0.25;
        const double sy = square.top + square.height * 0.2;
        COLORREF expected = square.color;
        // Later boxes lie over earlier ones, so the last box covering the point decides the
        // colour. The search therefore runs to the end without a break and also meets the square
        // itself.
        for (const SheetBox& over : layout.page.boxes) {
            if (sx >= over.left && sx < over.left + over.width && sy >= over.top &&
                sy < over.top + over.height) {
                expected = over.color;
            }
        }
        EXPECT_EQ(PixelAt(page, int(to.X(sx)), int(to.Y(sy))), expected) << "legend box " << i;
    }
    // Ink must begin no nearer than 4 mm below the map. A missing legend fails too, because the
    // empty box has its top at 0.
    EXPECT_GE(InkBox(page, RECT{0, LONG(to.Y(layout.mapTop + layout.mapHeight + 1)), page.width,
                                page.height})
                  .top,
              to.Y(layout.mapTop + layout.mapHeight + 4));

    // The texts are the page's own text, the title first.
    const std::string text = PdfText(pdf);
    // rfind from position 0 matches only at the very start, which makes this a prefix test.
    EXPECT_EQ(text.rfind(title, 0), 0u) << text;
    for (const SheetText& each : layout.page.texts) {
        EXPECT_NE(text.find(each.text), std::string::npos) << each.text << " in " << text;
    }
}
