// Every dialog as a screen reader and the keyboard meet it: each field labelled by the text
// standing at it (the label's buddy, Qt's Label relation), and Tab going from control to control
// in the order of the layout, from the first field and round.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/delay_dlg.h"
#include "app/export_scale_dlg.h"
#include "app/maze_dlg.h"
#include "app/random_walls_dlg.h"
#include "app/sizes_dlg.h"
#include "map/map_view.h"
#include "res/resource.h"
#include "tests/dialogs/dialog_driver.h"

namespace {

// The identifier doubles as the widget's object name in decimal, which is how the test finds the
// field. The label is UTF-8 and compared whole, so a colon at its end counts.
struct LabelledField {
    int nID;
    const char* label;
};

struct AccessCase {
    const char* name;
    std::function<std::unique_ptr<CDialog>()> make;
    std::vector<LabelledField> fields;
    std::vector<int> tabOrder;  // from the control that has the focus when the dialog opens
};

void PrintTo(const AccessCase& c, std::ostream* os) {
    *os << c.name;
}

class DialogAccessTest : public testing::TestWithParam<AccessCase> {};

// The texts of the labels that the field's interface names as labelling it.
QStringList LabelsOf(QWidget* pField) {
    // A field with no label gives an empty list and one with two labels gives two entries, so both
    // fail against the single text the test expects.
    QStringList labels;
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(pField);
    for (const auto& [label, relation] : field->relations(QAccessible::Label)) {
        labels << label->text(QAccessible::Name);
    }
    return labels;
}

TEST_P(DialogAccessTest, FieldsHaveTheirLabelsAndTabFollowsTheLayout) {
    // The table holds a factory rather than a dialog, so each case makes a fresh one when its test
    // runs.
    const std::unique_ptr<CDialog> dlg = GetParam().make();
    // The findings are gathered while the dialog is open and judged after it closed: a fatal
    // assertion inside the lambda would return before Escape and leave the dialog open.
    std::vector<QStringList> labels;
    std::vector<QString> visited;
    RunModal(*dlg, [&](QDialog& dialog) {
        for (const LabelledField& field : GetParam().fields) {
            QWidget* pField = dialog.findChild<QWidget*>(QString::number(field.nID));
            labels.push_back(pField != nullptr ? LabelsOf(pField) : QStringList{"(no field)"});
        }
        // The focus is noted before each Tab, and the loop makes one round more than there are
        // stops, so the return to the first is seen. For Delay's three stops it notes IDC_DELAY,
        // IDOK, IDCANCEL and IDC_DELAY again.
        for (size_t i = 0; i <= GetParam().tabOrder.size(); ++i) {
            visited.push_back(FocusName());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    // When no dialog opened, the lambda never ran and the list is empty; stopping here keeps the
    // loop from passing with nothing compared.
    ASSERT_EQ(labels.size(), GetParam().fields.size());
    for (size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i], QStringList{QString::fromUtf8(GetParam().fields[i].label)})
            << GetParam().fields[i].nID;
    }
    std::vector<QString> expected;
    for (const int nID : GetParam().tabOrder) {
        expected.push_back(QString::number(nID));
    }
    // The round ends where it began, so the first stop is expected twice. A case's tabOrder must
    // therefore not be empty.
    expected.push_back(expected.front());
    EXPECT_EQ(visited, expected);
}

// The labels are the source strings, as the test loads no translation. In Sizes two fields share
// "Ширина" and two share "Высота"; that is fine, because each label is looked up from its own
// field.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogAccessTest,
    testing::Values(
        AccessCase{"Sizes",
                   [] { return std::make_unique<CSizesDlg>(); },
                   {{IDC_MAP_WIDTH, "Ширина"},
                    {IDC_MAP_HEIGHT, "Высота"},
                    {IDC_CELL_WIDTH, "Ширина"},
                    {IDC_CELL_HEIGHT, "Высота"},
                    {IDC_BORDER, "Бордюр"}},
                   {IDC_MAP_WIDTH, IDC_MAP_HEIGHT, IDC_CELL_WIDTH, IDC_CELL_HEIGHT, IDC_BORDER,
                    IDOK, IDCANCEL}},
        AccessCase{"Delay",
                   [] { return std::make_unique<CDelayDlg>(); },
                   {{IDC_DELAY, "Задержка (ms):"}},
                   {IDC_DELAY, IDOK, IDCANCEL}},
        AccessCase{"Maze",
                   [] { return std::make_unique<CMazeDlg>(MoveRule::Eight); },
                   {{IDC_MAP_WIDTH, "Ширина:"}, {IDC_MAP_HEIGHT, "Высота:"}, {IDC_SEED, "Зерно:"}},
                   {IDC_MAP_WIDTH, IDC_MAP_HEIGHT, IDC_SEED, IDC_RANDOM_END, IDOK, IDCANCEL}},
        AccessCase{
            "RandomWalls",
            [] { return std::make_unique<CRandomWallsDlg>(); },
            {{IDC_MAP_WIDTH, "Ширина:"},
             {IDC_MAP_HEIGHT, "Высота:"},
             {IDC_SEED, "Зерно:"},
             {IDC_DENSITY, "Плотность стен (%):"}},
            {IDC_MAP_WIDTH, IDC_MAP_HEIGHT, IDC_SEED, IDC_DENSITY, IDC_RANDOM_END, IDOK, IDCANCEL}},
        AccessCase{"ExportScale",
                   [] { return std::make_unique<CExportScaleDlg>(MAX_VIEW_SCALE); },
                   {{IDC_SCALE, "Масштаб:"}},
                   {IDC_SCALE, IDOK, IDCANCEL}}),
    [](const testing::TestParamInfo<AccessCase>& info) { return std::string(info.param.name); });

}  // namespace
