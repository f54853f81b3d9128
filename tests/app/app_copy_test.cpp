// Copy: the whole map's picture on the clipboard, pixel for pixel.
#include <QApplication>
#include <QClipboard>
#include <QImage>

#include "map/map_picture.h"
#include "res/resource.h"
#include "tests/app/app_fixture.h"

namespace {

using AppCopyTest = AppTest;

// Expects the clipboard to hold the picture as an image, pixel for pixel.
void ExpectClipboardHolds(const RgbImage& picture) {
    const QImage image = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB888);
    ASSERT_EQ(image.width(), picture.width);
    ASSERT_EQ(image.height(), picture.height);
    for (int y = 0; y < picture.height; ++y) {
        const uchar* line = image.constScanLine(y);
        const BYTE* expected = picture.rgb.data() + size_t(y) * picture.width * 3;
        for (int x = 0; x < picture.width * 3; ++x) {
            if (line[x] != expected[x]) {
                FAIL() << "pixel (" << x / 3 << "," << y << ") differs";
            }
        }
    }
}

TEST_F(AppCopyTest, CtrlCPutsTheWholeMapWithItsPathOnTheClipboard) {
    const std::string map = WriteMap("copy.map", 96, 64, 10, 7, 2, 1, {1, 1}, {94, 62});
    ASSERT_TRUE(Start({map}));
    FrameWidget()->resize(320, 240);
    Settle();
    Grid().m_nDelay = 0;
    Stroke({5, 1}, {5, 40});
    Click(ID_PATH_RUN);
    ASSERT_TRUE(Grid().m_bShowPath);
    QApplication::clipboard()->clear();

    Press(Qt::Key_C, Qt::ControlModifier);
    const RgbImage picture = ComposePicture(Grid());
    ASSERT_EQ(picture.width, 960);
    ExpectClipboardHolds(picture);
    // The map window shows only a part of it, and the picture has the path.
    RECT client;
    Grid().GetClientRect(&client);
    EXPECT_LT(client.right, 960);
    EXPECT_FALSE(PathOverlay(Grid()).empty());
}

TEST_F(AppCopyTest, CtrlInsertCopiesTooAndAHiddenPathStaysOff) {
    ASSERT_TRUE(Start());
    Grid().m_nDelay = 0;
    Click(ID_PATH_RUN);
    Click(ID_PATH_SHOWHIDE);
    const MapState before = Map();
    Press(Qt::Key_Insert, Qt::ControlModifier);
    ExpectClipboardHolds(ComposePicture(Grid()));
    EXPECT_TRUE(PathOverlay(Grid()).empty());
    EXPECT_EQ(Map(), before);
    EXPECT_FALSE(Doc()->IsModified());
}

}  // namespace
