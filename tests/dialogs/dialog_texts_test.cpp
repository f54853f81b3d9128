// Each dialog read back under each language (the source strings, English, Russian): its
// caption and controls show the language's texts, and every text fits its control at the
// dialog's font, wrapped where the control wraps.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>

#include "app/about_dlg.h"
#include "app/delay_dlg.h"
#include "app/generator_dlg.h"
#include "app/maze_dlg.h"
#include "app/random_walls_dlg.h"
#include "app/sizes_dlg.h"
#include "platform/ui/framework_ids.h"
#include "platform/ui/message_box.h"
#include "platform/ui/string_table.h"
#include "platform/ui/translation.h"
#include "tests/dialogs/dialog_driver.h"

namespace {

// One dialog to be read in each language. The two text arrays are indexed by the position in
// LANGUAGES, so all three must keep the same order.
struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<CDialog>()> make;
    // The caption and the text of one control of it in the source strings, English, Russian.
    const char* captions[3];
    int nControlID;
    const char* controlTexts[3];
};

const DialogCase DIALOGS[] = {
    {"About",
     [] { return std::make_unique<CAboutDlg>(); },
     {"About Korvel", "About Korvel", "О программе Korvel"},
     IDOK,
     {"OK", "OK", "ОК"}},
    {"Sizes",
     [] { return std::make_unique<CSizesDlg>(); },
     {"Размеры", "Sizes", "Размеры"},
     IDCANCEL,
     {"Cancel", "Cancel", "Отмена"}},
    {"Delay",
     [] { return std::make_unique<CDelayDlg>(); },
     {"Введите задержку:", "Enter the delay:", "Введите задержку:"},
     IDCANCEL,
     {"Cancel", "Cancel", "Отмена"}},
    {"Maze",
     [] { return std::make_unique<CGeneratorDlg>(); },
     {"Лабиринт", "Maze", "Лабиринт"},
     IDC_RANDOM_END,
     {"&Конечная точка в случайной клетке", "&End point in a random cell",
      "&Конечная точка в случайной клетке"}},
    {"RandomWalls",
     [] { return std::make_unique<CRandomWallsDlg>(); },
     {"Случайные стены", "Random Walls", "Случайные стены"},
     IDCANCEL,
     {"Cancel", "Cancel", "Отмена"}},
    // The Maze dialog says what the maze holds under the rule: its longer text, and its shorter.
    {"MazeUnderTheEnginesRule",
     [] { return std::make_unique<CMazeDlg>(MoveRule::Eight); },
     {"Лабиринт", "Maze", "Лабиринт"},
     IDCANCEL,
     {"Cancel", "Cancel", "Отмена"}},
    {"MazeUnderSideMoves",
     [] { return std::make_unique<CMazeDlg>(MoveRule::Four); },
     {"Лабиринт", "Maze", "Лабиринт"},
     IDCANCEL,
     {"Cancel", "Cancel", "Отмена"}},
};

// The empty name selects the source strings. The position here is the second test parameter and
// the index into a case's captions and controlTexts.
const char* const LANGUAGES[] = {"", "en", "ru"};

// A text that does not fit its control, with the size it needs and the size it has.
struct Misfit {
    QString text;
    QSize need;
    QSize have;
};

// Measures the texts of an open dialog against the sizes its controls have. The result holds
// copies of texts and sizes, so it can be reported after the dialog is gone.
std::vector<Misfit> Misfits(QDialog& dlg) {
    std::vector<Misfit> misfits;
    auto check = [&](const QString& text, QSize need, QSize have) {
        if (need.width() > have.width() || need.height() > have.height()) {
            misfits.push_back({text, need, have});
        }
    };
    for (QLabel* pLabel : dlg.findChildren<QLabel*>()) {
        if (pLabel->text().isEmpty()) {
            continue;
        }
        // An ampersand marks a mnemonic in a label only when the label has a buddy; otherwise it
        // is drawn and takes up width.
        const int nFlags = Qt::TextWordWrap | (pLabel->buddy() ? Qt::TextShowMnemonic : 0);
        // The rectangle has the label's own width and practically no limit in height, so the
        // answer is the height the wrapped text needs. A text that wraps to two lines of 15 pixels
        // needs 30 and misfits a label 20 high; a single word wider than the label shows up as too
        // much width.
        const QRect need = pLabel->fontMetrics().boundingRect(QRect(0, 0, pLabel->width(), 100000),
                                                              nFlags, pLabel->text());
        check(pLabel->text(), need.size(), pLabel->size());
    }
    for (QPushButton* pButton : dlg.findChildren<QPushButton*>()) {
        const QStyle* pStyle = pButton->style();
        // The button margin is counted once as the total for both sides, the frame once for each
        // side: a margin of 6 and a frame of 1 add 8 pixels. Only the width gets this addition;
        // the height is compared for the bare text.
        const int nMargins =
            pStyle->pixelMetric(QStyle::PM_ButtonMargin, nullptr, pButton) +
            2 * pStyle->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, pButton);
        const QRect text =
            pButton->fontMetrics().boundingRect(QRect(), Qt::TextShowMnemonic, pButton->text());
        check(pButton->text(), QSize(text.width() + nMargins, text.height()), pButton->size());
    }
    // The check boxes, whose texts follow their indicators.
    for (QCheckBox* pBox : dlg.findChildren<QCheckBox*>()) {
        const QStyle* pStyle = pBox->style();
        const int nIndicator = pStyle->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, pBox) +
                               pStyle->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, pBox);
        const QRect text =
            pBox->fontMetrics().boundingRect(QRect(), Qt::TextShowMnemonic, pBox->text());
        check(pBox->text(), QSize(text.width() + nIndicator, text.height()), pBox->size());
    }
    // The group boxes, whose titles run through their top line after an indent.
    for (QWidget* pWidget : dlg.findChildren<QWidget*>()) {
        // Labels and buttons, check boxes among them, were measured above. Of the remaining
        // widgets only those with an accessible name are taken, and that name is measured as the
        // title.
        if (qobject_cast<QLabel*>(pWidget) || qobject_cast<QAbstractButton*>(pWidget) ||
            pWidget->accessibleName().isEmpty()) {
            continue;
        }
        const QFontMetrics metrics = pWidget->fontMetrics();
        const QString title = pWidget->accessibleName();
        // Two average characters of indent, the title, one space and 2 pixels. With an average of
        // 6, a title of 50 and a space of 3 that makes 12 + 50 + 3 + 2 = 67 pixels.
        const int nNeed = 2 * metrics.averageCharWidth() + metrics.horizontalAdvance(title) +
                          metrics.horizontalAdvance(u' ') + 2;
        check(title, QSize(nNeed, metrics.height()), pWidget->size());
    }
    return misfits;
}

// The parameter pairs an index into DIALOGS with an index into LANGUAGES.
class DialogTextsTest : public testing::TestWithParam<std::tuple<int, int>> {
protected:
    void SetUp() override { AfxLoadTranslation("korvel", LANGUAGES[std::get<1>(GetParam())]); }
    // The translation is shared by the whole program, so each test puts the source strings back
    // for those that follow.
    void TearDown() override { AfxLoadTranslation("korvel", ""); }
};

TEST_P(DialogTextsTest, ShowsTheLanguagesTextsAndEachFitsItsControl) {
    const DialogCase& c = DIALOGS[std::get<0>(GetParam())];
    const int nLanguage = std::get<1>(GetParam());
    // Made only here, after SetUp has loaded the language, so that texts fetched during
    // construction are in that language too.
    const std::unique_ptr<CDialog> pDlg = c.make();
    QString caption, controlText;
    std::vector<Misfit> misfits;
    RunModal(*pDlg, [&](QDialog& dlg) {
        caption = dlg.windowTitle();
        // QAbstractButton covers both kinds of control the table names: push buttons and the Maze
        // dialog's check box.
        controlText = Control<QAbstractButton>(dlg, c.nControlID)->text();
        misfits = Misfits(dlg);
        QTest::keyClick(&dlg, Qt::Key_Escape);
    });
    EXPECT_EQ(caption, QString::fromUtf8(c.captions[nLanguage]));
    EXPECT_EQ(controlText, QString::fromUtf8(c.controlTexts[nLanguage]));
    // Each misfit is a failure of its own, so one run lists all the texts that are too large along
    // with both sizes.
    for (const Misfit& m : misfits) {
        ADD_FAILURE() << "\"" << m.text.toStdString() << "\" needs " << m.need.width() << "x"
                      << m.need.height() << " and has " << m.have.width() << "x" << m.have.height();
    }
}

// The ranges exclude their ends, so they cover exactly the valid indices: 7 dialogs in 3 languages
// give 21 tests. A new row in either table is picked up without a change here.
INSTANTIATE_TEST_SUITE_P(DialogsAndLanguages, DialogTextsTest,
                         testing::Combine(testing::Range(0, int(std::size(DIALOGS))),
                                          testing::Range(0, int(std::size(LANGUAGES)))),
                         [](const testing::TestParamInfo<std::tuple<int, int>>& info) {
                             // A test name cannot end in an empty language, so that one is spelled
                             // out: "About_source" beside "About_en".
                             const char* language = LANGUAGES[std::get<1>(info.param)];
                             return std::string(DIALOGS[std::get<0>(info.param)].name) +
                                    (*language ? std::string("_") + language
                                               : std::string("_source"));
                         });

struct QuestionCase {
    const char* name;
    const char* language;
    const char* text;
    // Kept in the order QStringList::sort gives, by character code, where "&" comes before
    // letters: "&No", "&Yes", "Cancel".
    QStringList buttons;  // sorted
};

void PrintTo(const QuestionCase& c, std::ostream* os) {
    *os << c.name;
}

class QuestionTextsTest : public testing::TestWithParam<QuestionCase> {
protected:
    void SetUp() override { AfxLoadTranslation("korvel", GetParam().language); }
    void TearDown() override { AfxLoadTranslation("korvel", ""); }
};

// The save question: the program's text and Qt's own buttons in one language.
TEST_P(QuestionTextsTest, TheSaveQuestionAndItsButtonsSpeakTheLanguage) {
    const QuestionCase& c = GetParam();
    MessageBoxSeen seen;
    {
        // The watch must exist before the question opens, because AfxMessageBox returns only once
        // the box is closed, and it is the watch's timer that closes it. What it saw is copied out
        // before the watch goes.
        MessageBoxWatch watch;
        AfxMessageBox(AfxFormatString1(AFX_IDP_ASK_TO_SAVE, "maze.map").c_str(),
                      MB_YESNOCANCEL | MB_ICONQUESTION);
        seen = watch.Seen();
    }
    ASSERT_TRUE(seen.bShown);
    EXPECT_EQ(seen.text, QString::fromUtf8(c.text));
    // The order of the buttons in a box depends on the platform's style, so only the set of texts
    // is compared.
    seen.buttons.sort();
    EXPECT_EQ(seen.buttons, c.buttons);
}

// Without a translation this question is English, unlike the program's own dialogs, whose source
// strings are Russian; the first two rows therefore expect the same texts.
INSTANTIATE_TEST_SUITE_P(
    Languages, QuestionTextsTest,
    testing::Values(
        QuestionCase{"source", "", "Save changes to maze.map?", {"&No", "&Yes", "Cancel"}},
        QuestionCase{"en", "en", "Save changes to maze.map?", {"&No", "&Yes", "Cancel"}},
        QuestionCase{"ru", "ru", "Сохранить изменения в maze.map?", {"&Да", "&Нет", "Отмена"}}),
    [](const testing::TestParamInfo<QuestionCase>& info) { return std::string(info.param.name); });

}  // namespace
