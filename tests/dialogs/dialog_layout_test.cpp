/*
 * Compares the geometry of the open dialogs' controls with positions given in dialog units. Each
 * test runs a dialog, copies font and rectangles while it is open, and closes it with Escape.
 * DialogUnits, built from the dialog's own font, turns the expected units into pixels, so the
 * numbers hold for whichever font was chosen.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <optional>

#include "app/about_dlg.h"
#include "app/delay_dlg.h"
#include "app/sizes_dlg.h"
#include "res/resource.h"
#include "tests/dialogs/dialog_driver.h"

namespace {

// Dialog units in pixels from the dialog font: x by a quarter of the average character width
// of the alphabet, y by an eighth of the font height.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font) {
        const QFontMetrics metrics(font);
        const double alphabet =
            metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        // The base width is rounded to whole pixels before it is scaled. An alphabet 312 pixels
        // wide gives 6, so X(50) is 50 * 6 / 4 = 75; a font height of 13 makes Y(14) 22.75,
        // rounded to 23.
        m_baseX = std::lround(alphabet / 52.0);
        m_baseY = metrics.height();
    }
    int X(int units) const { return int(std::lround(units * m_baseX / 4.0)); }
    int Y(int units) const { return int(std::lround(units * m_baseY / 8.0)); }
    QRect Rect(int x, int y, int cx, int cy) const {
        // Both edges are converted and the size follows from them, so it can differ by a pixel
        // from the converted width. With a base of 6, x = 5 and cx = 5 run from 8 to 15, which is
        // 7 wide, though X(5) is 8. The - 1 is there because QRect counts its bottom right point
        // as inside.
        return QRect(QPoint(X(x), Y(y)), QPoint(X(x + cx) - 1, Y(y + cy) - 1));
    }

private:
    long m_baseX;
    int m_baseY;
};

TEST(DialogLayoutTest, TheFontIsTheTemplatesOrTheSystemSansSerifAtEightPoints) {
    CDelayDlg delay;
    QFont font;
    RunModal(delay, [&](QDialog& dlg) {
        font = dlg.font();
        QTest::keyClick(&dlg, Qt::Key_Escape);
    });
    EXPECT_EQ(font.pointSize(), 8);
    // The family depends on the fonts installed on the machine, so the expectation is chosen the
    // same way.
    const QString expected = QFontDatabase::families().contains("MS Sans Serif")
                                 ? QString("MS Sans Serif")
                                 : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    EXPECT_EQ(font.family(), expected);
}

TEST(DialogLayoutTest, SizesControlsStandWhereTheTemplateSays) {
    CSizesDlg sizes;
    QSize client;
    QRect ok, cancel, mapWidth, border;
    // Empty until the dialog is open, because the units need its font.
    std::optional<DialogUnits> units;
    RunModal(sizes, [&](QDialog& dlg) {
        units.emplace(dlg.font());
        client = dlg.size();
        ok = Control<QPushButton>(dlg, IDOK)->geometry();
        cancel = Control<QPushButton>(dlg, IDCANCEL)->geometry();
        mapWidth = Control<QComboBox>(dlg, IDC_MAP_WIDTH)->geometry();
        border = Control<QComboBox>(dlg, IDC_BORDER)->geometry();
        QTest::keyClick(&dlg, Qt::Key_Escape);
    });
    // If no dialog opened, the lambda never filled units, and using it below would be undefined.
    ASSERT_TRUE(units);
    EXPECT_EQ(client, QSize(units->X(162), units->Y(124)));
    EXPECT_EQ(ok, units->Rect(28, 100, 50, 14));
    EXPECT_EQ(cancel, units->Rect(83, 100, 50, 14));
    // A combo box's template height is that of its opened list, not of its field.
    EXPECT_EQ(mapWidth.topLeft(), QPoint(units->X(16), units->Y(24)));
    // The difference of two converted edges, as in Rect, not X(48), which may round differently.
    EXPECT_EQ(mapWidth.width(), units->X(64) - units->X(16));
    EXPECT_LT(mapWidth.height(), units->Y(111 / 2));
    EXPECT_EQ(border.topLeft(), QPoint(units->X(97), units->Y(74)));
}

TEST(DialogLayoutTest, DelayAndAboutControlsStandWhereTheTemplateSays) {
    CDelayDlg delay;
    QRect edit, ok;
    QSize client;
    std::optional<DialogUnits> units;
    RunModal(delay, [&](QDialog& dlg) {
        units.emplace(dlg.font());
        client = dlg.size();
        edit = Control<QLineEdit>(dlg, IDC_DELAY)->geometry();
        ok = Control<QPushButton>(dlg, IDOK)->geometry();
        QTest::keyClick(&dlg, Qt::Key_Escape);
    });
    ASSERT_TRUE(units);
    EXPECT_EQ(client, QSize(units->X(186), units->Y(95)));
    EXPECT_EQ(edit, units->Rect(10, 20, 90, 14));
    EXPECT_EQ(ok, units->Rect(129, 7, 50, 14));

    CAboutDlg about;
    QRect icon, aboutOk;
    RunModal(about, [&](QDialog& dlg) {
        // Replaces the Delay dialog's units with ones from this dialog's font.
        units.emplace(dlg.font());
        client = dlg.size();
        for (QLabel* pLabel : dlg.findChildren<QLabel*>()) {
            // The icon is found as the label that carries a pixmap; text labels have none.
            if (!pLabel->pixmap().isNull()) {
                icon = pLabel->geometry();
            }
        }
        aboutOk = Control<QPushButton>(dlg, IDOK)->geometry();
        QTest::keyClick(&dlg, Qt::Key_Escape);
    });
    EXPECT_EQ(client, QSize(units->X(217), units->Y(101)));
    EXPECT_EQ(aboutOk, units->Rect(178, 7, 32, 14));
    // An icon control takes the size of its icon.
    EXPECT_EQ(icon, QRect(units->X(11), units->Y(17), 32, 32));
}

}  // namespace
