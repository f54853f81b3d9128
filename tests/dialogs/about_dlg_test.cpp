/*
 * Opens the About dialog modally and checks its texts, icon, first focus and ways of closing. The
 * callback given to RunModal() works on the dialog while it is open, so Look() copies what it
 * shows into an AboutSeen, and the checks run on that copy after the dialog has closed.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/about_dlg.h"
#include "tests/dialogs/dialog_driver.h"
#include "version.h"

namespace {

struct AboutSeen {
    QString caption;
    QStringList texts;
    QImage icon;
    QString focus;
};

AboutSeen Look(QDialog& dlg) {
    AboutSeen seen{dlg.windowTitle(), {}, {}, FocusName()};
    for (QLabel* pLabel : dlg.findChildren<QLabel*>()) {
        // A label with a pixmap is taken as the icon and any other as text; with two pixmaps the
        // last found would win.
        if (!pLabel->pixmap().isNull()) {
            seen.icon = pLabel->pixmap().toImage();
        } else {
            seen.texts << pLabel->text();
        }
    }
    return seen;
}

TEST(AboutDlgTest, ShowsTheProgramAndItsIconAndOkCloses) {
    CAboutDlg about;
    AboutSeen seen;
    const int nResult = RunModal(about, [&](QDialog& dlg) {
        seen = Look(dlg);
        QTest::mouseClick(Control<QPushButton>(dlg, IDOK), Qt::LeftButton);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(seen.caption, "About Korvel");
    EXPECT_TRUE(seen.texts.contains("Korvel Version 1.0"));
    EXPECT_TRUE(seen.texts.contains(
        "Визуальное представление волнового алгоритма поиска кратчайшего пути."));
    // The credits: the licence and the project's address.
    EXPECT_TRUE(seen.texts.contains("© 2026 Korvel developers, MIT License"));
    EXPECT_TRUE(seen.texts.contains(KORVEL_HOMEPAGE));
    // The contains() checks above would miss an extra label; the count does not.
    EXPECT_EQ(seen.texts.size(), 4);
    EXPECT_EQ(seen.focus, QString::number(IDOK));
    ASSERT_EQ(seen.icon.size(), QSize(32, 32));
    // The small map: red ring, black end cell, blue path, cyan start cell, green cells.
    EXPECT_EQ(seen.icon.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(seen.icon.pixelColor(5, 5), QColor(Qt::black));
    EXPECT_EQ(seen.icon.pixelColor(9, 9), QColor(Qt::blue));
    EXPECT_EQ(seen.icon.pixelColor(13, 13), QColor(Qt::blue));
    EXPECT_EQ(seen.icon.pixelColor(25, 25), QColor(Qt::cyan));
    EXPECT_EQ(seen.icon.pixelColor(17, 9), QColor(Qt::green));
}

TEST(AboutDlgTest, EscAndTheCloseBoxClose) {
    CAboutDlg about;
    // The same dialog object is run twice, so it must be able to open again after closing.
    EXPECT_EQ(RunModal(about, [](QDialog& dlg) { QTest::keyClick(&dlg, Qt::Key_Escape); }),
              IDCANCEL);
    EXPECT_EQ(RunModal(about, [](QDialog& dlg) { dlg.close(); }), IDCANCEL);
}

}  // namespace
