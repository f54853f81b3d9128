#include "tests/app/printed_page.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include "map/map.h"
#include "map/map_picture.h"
#include "tests/support/png_file.h"

RgbImage RasterisePdfPage(const std::string& pdf, int dpi) {
    const std::string prefix = pdf + ".page";
    QProcess process;
    process.start("pdftoppm",
                  {"-r", QString::number(dpi), "-f", "1", "-l", "1", "-png", "-singlefile",
                   QString::fromStdString(pdf), QString::fromStdString(prefix)});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftoppm failed on " << pdf << ": "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    try {
        return ReadPngFile(prefix + ".png");
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
        return {};
    }
}

RECT InkBox(const RgbImage& page) {
    RECT box{page.width, page.height, 0, 0};
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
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
    return RECT{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

void ExpectPageShowsMap(const RgbImage& page, const CGridMap& map, const RECT& printable) {
    int nPath = 0;
    ExpectPageShowsPicture(page, ComposePicture(map), map, printable, &nPath);
    EXPECT_EQ(nPath, map.m_bShowPath ? std::max(map.m_nPathLength - 1, 0) : 0);
}

void ExpectPageShowsPicture(const RgbImage& page, const RgbImage& picture, const CGridMap& map,
                            const RECT& printable, int* pPathCells) {
    ASSERT_GT(picture.width, 0);
    const RECT box = InkBox(page);
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    ASSERT_GT(width, 0) << "the page is blank";

    // Proportions kept, filling the printable area one way, centred in it.
    const int areaWidth = printable.right - printable.left;
    const int areaHeight = printable.bottom - printable.top;
    EXPECT_NEAR(double(width) / height, double(picture.width) / picture.height, 0.01);
    // The page is laid out in the printer's pixels and rasterised in others: a few pixels of
    // rounding.
    EXPECT_TRUE(std::abs(width - areaWidth) <= 4 || std::abs(height - areaHeight) <= 4)
        << width << " x " << height << " in " << areaWidth << " x " << areaHeight;
    EXPECT_LE(std::abs((box.left - printable.left) - (printable.right - box.right)), 4);
    EXPECT_LE(std::abs((box.top - printable.top) - (printable.bottom - box.bottom)), 4);

    // The middle of every cell's block shows the picture's colour there.
    int nPath = 0;
    for (int y = 0; y < map.m_nRows; ++y) {
        for (int x = 0; x < map.m_nCols; ++x) {
            RECT block;
            map.GetCellBlock(x, y, &block);
            const int px = (block.left + block.right) / 2;
            const int py = (block.top + block.bottom) / 2;
            const COLORREF expected = PixelAt(picture, px, py);
            const int ox = box.left + int((px + 0.5) * width / picture.width);
            const int oy = box.top + int((py + 0.5) * height / picture.height);
            const COLORREF shown = PixelAt(page, ox, oy);
            nPath += expected == PATH_COLOR ? 1 : 0;
            if (shown != expected) {
                ADD_FAILURE() << "cell (" << x << "," << y << ") shows #" << std::hex << shown
                              << " on the page, #" << expected << " in the picture";
                return;
            }
        }
    }
    if (pPathCells != nullptr) {
        *pPathCells = nPath;
    }
}
