// The program in each language where its texts are not the resource tables' own: the map
// window's name and description as a screen reader gives them, each count with its noun in the
// count's plural form, and Qt's file dialog, whose folders are named in the language and whose
// columns show their contents whole.
#include <ostream>

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTreeView>

#include "platform/ui/internal/window_widget.h"
#include "platform/ui/translation.h"
#include "tests/app/app_fixture.h"

namespace {

// Checks texts that depend on the loaded language by running the program once per language case.
// Both suites load the translation before starting the program and share a fixture that goes back
// to the source strings afterwards, because the loaded language outlives a single test. One suite
// opens a map of chosen sizes and reads the map window through Qt's accessibility interface. The
// other opens the file dialog by key and inspects its model and list from a callback that runs
// while the dialog is up.
struct DescriptionCase {
    const char* name;
    const char* language;  // "" for the source strings
    // The nouns agree with the last number of each pair, so nRows and nCellHeight select the
    // plural forms, while nCols and nCellWidth stay at 40 and 6 in the cases below.
    int nCols, nRows, nCellWidth, nCellHeight;
    const char* shownName;
    const char* description;
};

void PrintTo(const DescriptionCase& c, std::ostream* os) {
    *os << c.name;
}

class AppLanguageTest : public AppTest {
protected:
    // Runs even after a failed ASSERT in the test body. The program is torn down while its
    // language is still loaded; then the empty language brings the source strings back, or the
    // next test would start in this case's language.
    void TearDown() override {
        AppTest::TearDown();
        AfxLoadTranslation("korvel", "");
    }
};

class MapWindowDescriptionTest : public AppLanguageTest,
                                 public testing::WithParamInterface<DescriptionCase> {};

TEST_P(MapWindowDescriptionTest, NamesTheMapAndItsSizesInTheLanguage) {
    const DescriptionCase& c = GetParam();
    // The result must be the language asked for, so a translation that did not load stops the test
    // here. This comes before Start so that the program comes up in that language.
    ASSERT_EQ(AfxLoadTranslation("korvel", c.language), c.language);
    // The horizontal gap is 1, yet the description must say 6 and not 7 for the width: it gives
    // the cell without its gap. Both points fit the smallest map used, which has 11 rows.
    const std::string path =
        WriteMap("named.map", c.nCols, c.nRows, c.nCellWidth, c.nCellHeight, 1, 0, {1, 1}, {2, 1});
    ASSERT_TRUE(Start({path}));
    // Null if the window has no accessible interface. Qt keeps the interface in its own cache, so
    // it is not deleted here.
    QAccessibleInterface* map = QAccessible::queryAccessibleInterface(Grid().GetSafeHwnd());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->text(QAccessible::Name).toStdString(), c.shownName);
    EXPECT_EQ(map->text(QAccessible::Description).toStdString(), c.description);
}

// Russian has three forms here: 21 takes "клетка", 22 "клетки", and 11 "клеток" although it too
// ends in 1. English has two, and only 1 itself is singular, so 21 gives "cells" and a height of 1
// gives "pixel".
INSTANTIATE_TEST_SUITE_P(Languages, MapWindowDescriptionTest,
                         testing::Values(DescriptionCase{"Source", "", 40, 20, 6, 6, "Карта",
                                                         "40 × 20 клеток, ячейка 6 × 6 пикселей"},
                                         DescriptionCase{"RussianOne", "ru", 40, 21, 6, 1, "Карта",
                                                         "40 × 21 клетка, ячейка 6 × 1 пиксель"},
                                         DescriptionCase{"RussianFew", "ru", 40, 22, 6, 3, "Карта",
                                                         "40 × 22 клетки, ячейка 6 × 3 пикселя"},
                                         DescriptionCase{"RussianMany", "ru", 40, 11, 6, 5, "Карта",
                                                         "40 × 11 клеток, ячейка 6 × 5 пикселей"},
                                         DescriptionCase{"EnglishOne", "en", 40, 21, 6, 1, "Map",
                                                         "40 × 21 cells, cell 6 × 1 pixel"},
                                         DescriptionCase{"EnglishMany", "en", 40, 20, 6, 6, "Map",
                                                         "40 × 20 cells, cell 6 × 6 pixels"}),
                         [](const testing::TestParamInfo<DescriptionCase>& info) {
                             return std::string(info.param.name);
                         });

// The language also serves as the test's name suffix, so it must be unique and, unlike in the
// cases above, cannot be empty.
struct FileDialogCase {
    const char* language;
    const char* folder;  // what the list says a folder is
};

void PrintTo(const FileDialogCase& c, std::ostream* os) {
    *os << c.language;
}

class FileDialogLanguageTest : public AppLanguageTest,
                               public testing::WithParamInterface<FileDialogCase> {};

TEST_P(FileDialogLanguageTest, NamesAFolderInTheLanguageAndShowsEveryColumnWhole) {
    ASSERT_EQ(AfxLoadTranslation("korvel", GetParam().language), GetParam().language);
    ASSERT_TRUE(Start());
    const QString folder = QString::fromStdString(TempPath("maps"));
    // mkpath creates the parent folder as well, so the file below has a place to go.
    ASSERT_TRUE(QDir().mkpath(folder + "/lessons"));
    QFile map(folder + "/maze.map");
    // Opening for writing is enough to create the file. It stays empty, which does no harm: the
    // dialog is cancelled and the file is never read as a map.
    ASSERT_TRUE(map.open(QIODevice::WriteOnly));
    map.close();
    bool bSeen = false;
    // Registered before the key is pressed, and run while the dialog is open. The captures by
    // reference stay valid because Press does not return until the dialog closes, so both ways out
    // of this callback must reject it.
    WhenModal<QFileDialog>([&](QFileDialog* dialog) {
        auto* model = dialog->findChild<QFileSystemModel*>();
        // Looks up the list by the object name it has inside Qt's own dialog; a native dialog
        // would have no such child.
        auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        if (model == nullptr || list == nullptr) {
            // Records the failure without returning, so that the dialog is still closed; an ASSERT
            // would leave it open and Press waiting.
            ADD_FAILURE() << "the dialog has no list of files";
            dialog->reject();
            return;
        }
        // The model reads folders in the background, so the spy is in place before the folder is
        // set and cannot miss the signal.
        QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
        dialog->setDirectory(folder);
        // Waits up to ten seconds. EXPECT and not ASSERT, so that a timeout still reaches the
        // reject at the end.
        EXPECT_TRUE(loaded.wait(10000));
        const QModelIndex lessons = model->index(folder + "/lessons");
        // Column 2 of the file system model holds the kind of the entry.
        EXPECT_EQ(model->data(lessons.siblingAtColumn(2)).toString().toStdString(),
                  GetParam().folder);
        // The size, kind and date of each entry fit their cells.
        for (const QModelIndex& entry : {lessons, model->index(folder + "/maze.map")}) {
            // Column 0, the name, is left out.
            for (int column = 1; column < list->header()->count(); ++column) {
                const QModelIndex cell = entry.siblingAtColumn(column);
                // The comparison is strict because a cell needs some room around its text. An
                // entry that is not laid out has an empty rectangle of width 0 and fails even with
                // an empty text.
                EXPECT_LT(list->fontMetrics().horizontalAdvance(model->data(cell).toString()),
                          list->visualRect(cell).width())
                    << model->data(cell).toString().toStdString();
            }
        }
        // No column goes past the list's right edge.
        EXPECT_LE(list->header()->length(), list->viewport()->width());
        // Set only after the checks have run, so the expectation after Press also fails if the
        // dialog never appeared.
        bSeen = true;
        dialog->reject();
    });
    Press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(bSeen);
}

INSTANTIATE_TEST_SUITE_P(Languages, FileDialogLanguageTest,
                         testing::Values(FileDialogCase{"en", "Folder"},
                                         FileDialogCase{"ru", "Папка"}),
                         [](const testing::TestParamInfo<FileDialogCase>& info) {
                             return std::string(info.param.language);
                         });

}  // namespace
