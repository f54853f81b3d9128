/*
 * Checks that a Sizes dialog shows the sizes it was given, reads the picked ones back, and reports
 * whether the map size or the geometry changed. A test stores its sizes in the fixture's dialog
 * with Give, RunModal opens that dialog and runs a callback that picks entries and closes it, and
 * the expectations then read the dialog's public members. The parameterised suites share this path
 * and differ in what they pick and how they close. Five lists carry six numbers, since one list
 * holds both gaps.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/sizes_dlg.h"
#include "res/resource.h"
#include "tests/dialogs/dialog_driver.h"

// Stands in the global namespace beside CSize, because GoogleTest's own templates find it by
// argument-dependent lookup, which would not look inside the unnamed namespace below.
bool operator==(const CSize& a, const CSize& b) {
    return a.cx == b.cx && a.cy == b.cy;
}

void PrintTo(const CSize& size, std::ostream* os) {
    *os << "(" << size.cx << ", " << size.cy << ")";
}

namespace {

struct Geometry {
    CSize map, cell, border;
};

// Every size here is an entry of its table, so a dialog given these sizes adds nothing to its
// lists, and list positions equal table positions. The two gaps are equal and show as a single 1.
const Geometry DEFAULT{{32, 32}, {8, 8}, {1, 1}};

// The order ties the results together: Shown, the list cases and the expected texts are compared
// position by position in it.
const int COMBO_IDS[] = {IDC_MAP_WIDTH, IDC_MAP_HEIGHT, IDC_CELL_WIDTH, IDC_CELL_HEIGHT,
                         IDC_BORDER};

// A Sizes dialog given the sizes as the view gives them from the map.
class SizesDlgTest : public testing::Test {
protected:
    void Give(const Geometry& g) {
        m_dlg.m_sizeMap = g.map;
        m_dlg.m_sizeCell = g.cell;
        m_dlg.m_sizeBorder = g.border;
    }

    // The texts the five combo boxes show, in the order of COMBO_IDS.
    static std::vector<QString> Shown(QDialog& dlg) {
        std::vector<QString> shown;
        for (int nID : COMBO_IDS) {
            shown.push_back(Control<QComboBox>(dlg, nID)->currentText());
        }
        return shown;
    }

    // Sends Return to the widget that has the focus, as a real key press would go, and to the
    // dialog itself when nothing has it.
    static void PressOk(QDialog& dlg) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dlg,
                        Qt::Key_Return);
    }

    // What the dialog reports after OK: which kind of change, and the sizes it read back.
    void ExpectReported(BOOL bSizeChanged, BOOL bGeometryChanged, const Geometry& after) const {
        EXPECT_EQ(m_dlg.m_bSizeChanged, bSizeChanged);
        EXPECT_EQ(m_dlg.m_bGeometryChanged, bGeometryChanged);
        EXPECT_EQ(m_dlg.m_sizeMap, after.map);
        EXPECT_EQ(m_dlg.m_sizeCell, after.cell);
        EXPECT_EQ(m_dlg.m_sizeBorder, after.border);
    }

    // GoogleTest builds a new fixture for each test, so no sizes, flags or positions carry over
    // between tests. The dialog object outlives RunModal, which is why its members can be read
    // afterwards.
    CSizesDlg m_dlg;
};

// A zero has two meanings: the first entry, or a size the table lacks. Map size 16 is entry 0 and
// 20 also gives 0, so the result alone cannot tell whether a size is listed. The cell table skips
// from 8 to 10, which puts 10 at position 8 and 16 at position 10.
TEST(SizesDlgTables, IndexOfFindsTheFirstOccurrenceOrGivesZero) {
    EXPECT_EQ(CSizesDlg::IndexOfMapSize(16), 0);
    EXPECT_EQ(CSizesDlg::IndexOfMapSize(128), 7);
    EXPECT_EQ(CSizesDlg::IndexOfMapSize(20), 0);
    EXPECT_EQ(CSizesDlg::IndexOfCellSize(8), 7);
    EXPECT_EQ(CSizesDlg::IndexOfCellSize(10), 8);
    EXPECT_EQ(CSizesDlg::IndexOfCellSize(16), 10);
    EXPECT_EQ(CSizesDlg::IndexOfCellSize(9), 0);
    EXPECT_EQ(CSizesDlg::IndexOfBorder(3), 3);
    EXPECT_EQ(CSizesDlg::IndexOfBorder(4), 0);
    EXPECT_EQ(CSizesDlg::IndexOfBorder(-1), 0);
}

TEST(SizesDlgConstruction, ListPositionsStartAtMinusOne) {
    const CSizesDlg dlg;
    EXPECT_EQ(dlg.m_nMapWidthIndex, -1);
    EXPECT_EQ(dlg.m_nMapHeightIndex, -1);
    EXPECT_EQ(dlg.m_nCellWidthIndex, -1);
    EXPECT_EQ(dlg.m_nCellHeightIndex, -1);
    EXPECT_EQ(dlg.m_nBorderIndex, -1);
}

// The decimal texts of a table's sizes, in its order.
template <typename Table>
std::vector<QString> Texts(const Table& table) {
    std::vector<QString> items;
    for (int n : table) {
        items.push_back(QString::number(n));
    }
    return items;
}

// The lists the dialog shows for the sizes given, in the order of COMBO_IDS.
struct ListsCase {
    const char* name;
    Geometry given;
    std::vector<std::vector<QString>> lists;
};

void PrintTo(const ListsCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds the parameter to the existing fixture; TestWithParam would bring in a
// second testing::Test base.
class SizesListsTest : public SizesDlgTest, public testing::WithParamInterface<ListsCase> {};

// The lists and the tables must stay in step: a list position indexes the table. A given size
// that its table lacks joins that list in order; the other lists stay the tables. No list takes
// typing.
TEST_P(SizesListsTest, ShowTheTablesInOrderWithTheGivenSizesAndTakeNoTyping) {
    const ListsCase& c = GetParam();
    std::vector<std::vector<QString>> lists;
    std::vector<bool> editable;
    Give(c.given);
    RunModal(m_dlg, [&](QDialog& dlg) {
        for (int nID : COMBO_IDS) {
            auto* pCombo = Control<QComboBox>(dlg, nID);
            std::vector<QString> items;
            for (int i = 0; i < pCombo->count(); ++i) {
                items.push_back(pCombo->itemText(i));
            }
            lists.push_back(items);
            editable.push_back(pCombo->isEditable());
        }
        QTest::keyClick(&dlg, Qt::Key_Escape);
    });
    EXPECT_EQ(lists, c.lists);
    for (bool bEditable : editable) {
        EXPECT_FALSE(bEditable);
    }
}

// In the second case 20 lands between 16 and 32, and 9 between 8 and 10. The gaps 1 and 2 differ,
// so they become one entry, 1 × 2, placed after 1 and before 2. The map height 32 and cell height
// 16 are already listed, and their lists stay as the tables have them.
const ListsCase LISTS_CASES[] = {
    {"TheTablesForTheDefaultMap",
     DEFAULT,
     {Texts(CSizesDlg::s_mapSizes), Texts(CSizesDlg::s_mapSizes), Texts(CSizesDlg::s_cellSizes),
      Texts(CSizesDlg::s_cellSizes), Texts(CSizesDlg::s_borderSizes)}},
    {"GivenSizesTheTablesLack",
     {{20, 32}, {9, 16}, {1, 2}},
     {{"16", "20", "32", "48", "64", "80", "96", "112", "128"},
      {"16", "32", "48", "64", "80", "96", "112", "128"},
      {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "12", "16"},
      Texts(CSizesDlg::s_cellSizes),
      {"0", "1", "1 × 2", "2", "3"}}},
};

INSTANTIATE_TEST_SUITE_P(Given, SizesListsTest, testing::ValuesIn(LISTS_CASES),
                         [](const testing::TestParamInfo<ListsCase>& info) {
                             return std::string(info.param.name);
                         });

struct OpenCase {
    const char* name;
    Geometry given;
    std::vector<QString> shown;  // map width, map height, cell width, cell height, border
    BOOL bSizeChanged;
    BOOL bGeometryChanged;
    Geometry after;
};

void PrintTo(const OpenCase& c, std::ostream* os) {
    *os << c.name;
}

class SizesOpenTest : public SizesDlgTest, public testing::WithParamInterface<OpenCase> {};

// The dialog opens on the list entries of the given sizes, and OK without a change reports
// what the lists could not show: nothing, as every list holds its given size.
TEST_P(SizesOpenTest, OpensOnTheGivenSizesAndOkReportsTheDifference) {
    const OpenCase& c = GetParam();
    Give(c.given);
    std::vector<QString> shown;
    const int nResult = RunModal(m_dlg, [&](QDialog& dlg) {
        shown = Shown(dlg);
        PressOk(dlg);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(shown, c.shown);
    ExpectReported(c.bSizeChanged, c.bGeometryChanged, c.after);
}

// In each row the sizes afterwards equal the given ones and both flags stay false. The row with
// 200, 3, 20, 11 and 5 covers an added entry past the end of a table, before its start and between
// two entries: 200 lies above 128, 3 below 16, and 11 between 10 and 12.
const OpenCase OPEN_CASES[] = {
    {"DefaultMap", DEFAULT, {"32", "32", "8", "8", "1"}, FALSE, FALSE, DEFAULT},
    {"TwentyWide",
     {{20, 32}, {8, 8}, {1, 1}},
     {"20", "32", "8", "8", "1"},
     FALSE,
     FALSE,
     {{20, 32}, {8, 8}, {1, 1}}},
    {"MazeOfThirtyThree",
     {{33, 33}, {8, 8}, {1, 1}},
     {"33", "33", "8", "8", "1"},
     FALSE,
     FALSE,
     {{33, 33}, {8, 8}, {1, 1}}},
    {"GapXOneGapYTwo",
     {{32, 32}, {8, 8}, {1, 2}},
     {"32", "32", "8", "8", "1 × 2"},
     FALSE,
     FALSE,
     {{32, 32}, {8, 8}, {1, 2}}},
    {"CellNineNotInTheList",
     {{32, 32}, {9, 8}, {1, 1}},
     {"32", "32", "9", "8", "1"},
     FALSE,
     FALSE,
     {{32, 32}, {9, 8}, {1, 1}}},
    {"EverySizeOutsideItsList",
     {{200, 3}, {20, 11}, {5, 5}},
     {"200", "3", "20", "11", "5"},
     FALSE,
     FALSE,
     {{200, 3}, {20, 11}, {5, 5}}},
    {"LargestEntries",
     {{128, 128}, {16, 16}, {3, 3}},
     {"128", "128", "16", "16", "3"},
     FALSE,
     FALSE,
     {{128, 128}, {16, 16}, {3, 3}}},
};

INSTANTIATE_TEST_SUITE_P(Given, SizesOpenTest, testing::ValuesIn(OPEN_CASES),
                         [](const testing::TestParamInfo<OpenCase>& info) {
                             return std::string(info.param.name);
                         });

// One list changed from the sizes given: the gaps and the cell are the geometry, the map's
// sides its size; a size added to its list leaves the table's entries read back as theirs.
struct ChangeCase {
    const char* name;
    Geometry given;
    int nID;            // the list changed
    const char* entry;  // the entry picked in it
    BOOL bSizeChanged;
    BOOL bGeometryChanged;
    Geometry after;
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class SizesChangeTest : public SizesDlgTest, public testing::WithParamInterface<ChangeCase> {};

TEST_P(SizesChangeTest, OkReportsTheKindOfChange) {
    const ChangeCase& c = GetParam();
    Give(c.given);
    const int nResult = RunModal(m_dlg, [&c](QDialog& dlg) {
        // The entry is picked by its text, because an added size shifts the positions after it.
        SelectEntry(Control<QComboBox>(dlg, c.nID), c.entry);
        PressOk(dlg);
    });
    EXPECT_EQ(nResult, IDOK);
    ExpectReported(c.bSizeChanged, c.bGeometryChanged, c.after);
}

// With width 20 given, the list begins 16, 20, 32, so 32 is at list position 2 but table position
// 1; reading the table by the raw list position would give 48. Entry 16 lies before the added one
// and keeps position 0. Picking a plain border entry sets both gaps, so 2 turns 1 and 2 into 2 and
// 2, while an untouched 1 × 2 comes back as it was.
const ChangeCase CHANGE_CASES[] = {
    {"NewBorderOnlyIsAGeometryChange",
     DEFAULT,
     IDC_BORDER,
     "2",
     FALSE,
     TRUE,
     {{32, 32}, {8, 8}, {2, 2}}},
    {"NewHeightOnlyIsASizeChange",
     DEFAULT,
     IDC_MAP_HEIGHT,
     "48",
     TRUE,
     FALSE,
     {{32, 48}, {8, 8}, {1, 1}}},
    {"NewHeightKeepsGapsThatDiffer",
     {{32, 32}, {8, 8}, {1, 2}},
     IDC_MAP_HEIGHT,
     "48",
     TRUE,
     FALSE,
     {{32, 48}, {8, 8}, {1, 2}}},
    {"ListedWidthAfterTheAddedOne",
     {{20, 32}, {8, 8}, {1, 1}},
     IDC_MAP_WIDTH,
     "32",
     TRUE,
     FALSE,
     {{32, 32}, {8, 8}, {1, 1}}},
    {"ListedWidthBeforeTheAddedOne",
     {{20, 32}, {8, 8}, {1, 1}},
     IDC_MAP_WIDTH,
     "16",
     TRUE,
     FALSE,
     {{16, 32}, {8, 8}, {1, 1}}},
    {"NewPitchKeepsTheUnlistedSizeAndGaps",
     {{33, 33}, {9, 9}, {1, 2}},
     IDC_CELL_WIDTH,
     "10",
     FALSE,
     TRUE,
     {{33, 33}, {10, 9}, {1, 2}}},
    {"ListedGapForGapsThatDiffer",
     {{32, 32}, {8, 8}, {1, 2}},
     IDC_BORDER,
     "2",
     FALSE,
     TRUE,
     {{32, 32}, {8, 8}, {2, 2}}},
};

INSTANTIATE_TEST_SUITE_P(OneList, SizesChangeTest, testing::ValuesIn(CHANGE_CASES),
                         [](const testing::TestParamInfo<ChangeCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(SizesDlgTest, EveryListIsReadBackIntoItsOwnValue) {
    Give(DEFAULT);
    RunModal(m_dlg, [](QDialog& dlg) {
        SelectEntry(Control<QComboBox>(dlg, IDC_MAP_WIDTH), "64");
        SelectEntry(Control<QComboBox>(dlg, IDC_MAP_HEIGHT), "112");
        SelectEntry(Control<QComboBox>(dlg, IDC_CELL_WIDTH), "10");
        SelectEntry(Control<QComboBox>(dlg, IDC_CELL_HEIGHT), "3");
        SelectEntry(Control<QComboBox>(dlg, IDC_BORDER), "0");
        PressOk(dlg);
    });
    EXPECT_EQ(m_dlg.m_sizeMap, CSize(64, 112));
    EXPECT_EQ(m_dlg.m_sizeCell, CSize(10, 3));
    EXPECT_EQ(m_dlg.m_sizeBorder, CSize(0, 0));
    // Nothing was added to the lists, so these are plain table positions: 64 is entry 3 of 16, 32,
    // 48, 64, and 10 is entry 8 because the cell table has no 9.
    EXPECT_EQ(m_dlg.m_nMapWidthIndex, 3);
    EXPECT_EQ(m_dlg.m_nMapHeightIndex, 6);
    EXPECT_EQ(m_dlg.m_nCellWidthIndex, 8);
    EXPECT_EQ(m_dlg.m_nCellHeightIndex, 2);
    EXPECT_EQ(m_dlg.m_nBorderIndex, 0);
}

TEST_F(SizesDlgTest, AnEntryPickedFromTheOpenedListWithTheMouseIsTaken) {
    Give(DEFAULT);
    bool bPopupShown = false;
    RunModal(m_dlg, [&](QDialog& dlg) {
        auto* pCombo = Control<QComboBox>(dlg, IDC_CELL_WIDTH);
        pCombo->setFocus(Qt::MouseFocusReason);
        // F4 opens a combo box's list in Qt, which gives the view a layout from which the entry's
        // rectangle can be taken.
        QTest::keyClick(pCombo, Qt::Key_F4);
        QAbstractItemView* pView = pCombo->view();
        bPopupShown = pView->isVisible();
        // Row 9 is 12: the sizes 1 to 8 fill rows 0 to 7 and 10 is row 8. The rectangle is in
        // viewport coordinates, so the click must go to the viewport and not to the view.
        const QRect item = pView->visualRect(pCombo->model()->index(9, 0));
        QTest::mouseClick(pView->viewport(), Qt::LeftButton, {}, item.center());
        QTest::mouseClick(Control<QPushButton>(dlg, IDOK), Qt::LeftButton);
    });
    EXPECT_TRUE(bPopupShown);
    EXPECT_EQ(m_dlg.m_sizeCell, CSize(12, 8));
    EXPECT_TRUE(m_dlg.m_bGeometryChanged);
}

enum class CloseBy { CancelButton, Escape, CloseBox };

class SizesCancelTest : public SizesDlgTest, public testing::WithParamInterface<CloseBy> {};

// Cancel reads no list, and the given sizes go through the lists and back unchanged, also those
// the tables lack.
TEST_P(SizesCancelTest, CancelKeepsTheOpeningPositions) {
    Give({{20, 32}, {8, 8}, {1, 2}});
    const int nResult = RunModal(m_dlg, [](QDialog& dlg) {
        // Two lists are changed first, so a dialog that read its lists on Cancel would report 128
        // and 2.
        SelectEntry(Control<QComboBox>(dlg, IDC_MAP_WIDTH), "128");
        SelectEntry(Control<QComboBox>(dlg, IDC_CELL_HEIGHT), "2");
        switch (GetParam()) {
            case CloseBy::CancelButton:
                QTest::mouseClick(Control<QPushButton>(dlg, IDCANCEL), Qt::LeftButton);
                break;
            case CloseBy::Escape:
                QTest::keyClick(Control<QComboBox>(dlg, IDC_CELL_HEIGHT), Qt::Key_Escape);
                break;
            case CloseBy::CloseBox:
                // A QDialog treats close() as a rejection, so this way out must give the same
                // result as the Cancel button.
                dlg.close();
                break;
        }
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(m_dlg.m_sizeMap, CSize(20, 32));
    EXPECT_EQ(m_dlg.m_sizeCell, CSize(8, 8));
    EXPECT_EQ(m_dlg.m_sizeBorder, CSize(1, 2));
    EXPECT_FALSE(m_dlg.m_bSizeChanged);
    EXPECT_FALSE(m_dlg.m_bGeometryChanged);
}

// The return type is stated because the literals alone would deduce const char*. The return after
// the switch serves only a value outside the enumerators.
INSTANTIATE_TEST_SUITE_P(Ways, SizesCancelTest,
                         testing::Values(CloseBy::CancelButton, CloseBy::Escape, CloseBy::CloseBox),
                         [](const testing::TestParamInfo<CloseBy>& info) -> std::string {
                             switch (info.param) {
                                 case CloseBy::CancelButton:
                                     return "CancelButton";
                                 case CloseBy::Escape:
                                     return "Escape";
                                 case CloseBy::CloseBox:
                                     return "CloseBox";
                             }
                             return "";
                         });

TEST_F(SizesDlgTest, TabFollowsTheTemplateFromTheFirstList) {
    Give(DEFAULT);
    std::vector<QString> order;
    RunModal(m_dlg, [&](QDialog& dlg) {
        order.push_back(FocusName());
        // Seven steps from the first list pass the four other lists, OK and Cancel and come round
        // to the start again, which the repeated 1000 shows. The target is looked up anew each
        // time because the focus has moved.
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order.push_back(FocusName());
        }
        QTest::keyClick(&dlg, Qt::Key_Escape);
    });
    const std::vector<QString> expected = {"1000", "1001", "1002", "1003",
                                           "1004", "1",    "2",    "1000"};
    EXPECT_EQ(order, expected);
}

// Each label's mnemonic focuses the list after it; the two labels of a letter take turns.
TEST_F(SizesDlgTest, AltWithALabelLetterFocusesItsList) {
    Give(DEFAULT);
    std::vector<QString> heights, widths;
    QString border;
    RunModal(m_dlg, [&](QDialog& dlg) {
        // Two lists share this letter, so the third press must come back to the first; two presses
        // alone would not show the cycle.
        for (int i = 0; i < 3; ++i) {
            PressAltWith(dlg, u'в');
            heights.push_back(FocusName());
        }
        PressAltWith(dlg, u'б');
        border = FocusName();
        for (int i = 0; i < 2; ++i) {
            PressAltWith(dlg, u'ш');
            widths.push_back(FocusName());
        }
        QTest::keyClick(&dlg, Qt::Key_Escape);
    });
    ASSERT_EQ(heights.size(), 3u);
    // Sets leave open which of the two lists the first press reaches; only their alternation is
    // fixed, by the comparison of the third with the first.
    EXPECT_EQ(std::set<QString>(heights.begin(), heights.begin() + 2),
              (std::set<QString>{"1001", "1003"}));
    EXPECT_EQ(heights[2], heights[0]);
    EXPECT_EQ(border, "1004");
    EXPECT_EQ(std::set<QString>(widths.begin(), widths.end()), (std::set<QString>{"1000", "1002"}));
}

}  // namespace
