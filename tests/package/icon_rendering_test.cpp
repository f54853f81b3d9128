// The scalable icon as Qt's SVG module draws it, against the 48 x 48 picture the icon theme gets
// from the same 32 x 32 pixel art. At 48 pixels a source pixel spans one and a half target
// pixels, so only the target pixels that lie wholly inside one source pixel (two of every three
// along each side) have a colour of their own; the ones across an edge are blends and are left
// out.
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include "tests/support/png_file.h"

namespace {

constexpr int SIZE = 48;

QImage RenderSvg() {
    QSvgRenderer renderer(QStringLiteral(KORVEL_ICON_SVG));
    EXPECT_TRUE(renderer.isValid());
    QImage image(SIZE, SIZE, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

bool InsideOneSourcePixel(int i) {
    return i % 3 != 1;
}

TEST(ScalableIcon, DrawsTheThemePictureInQtsRenderer) {
    const QImage svg = RenderSvg();
    const RgbImage png = ReadPngFile(KORVEL_ICON_48);
    ASSERT_EQ(png.width, SIZE);
    ASSERT_EQ(png.height, SIZE);
    int compared = 0;
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            if (!InsideOneSourcePixel(x) || !InsideOneSourcePixel(y)) {
                continue;
            }
            const COLORREF expected = PixelAt(png, x, y);
            const QRgb actual = svg.pixel(x, y);
            EXPECT_EQ(RGB(qRed(actual), qGreen(actual), qBlue(actual)), expected)
                << "at (" << x << ", " << y << ")";
            ++compared;
        }
    }
    EXPECT_EQ(compared, SIZE * SIZE * 4 / 9);
}

}  // namespace
