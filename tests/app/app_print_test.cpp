// Printing shows the map: the page printed to a PDF file, rasterised and read as text, against
// the map's picture in the window's colours, the print's layout, its title and its legend.
#include <string>

#include <QPrintDialog>

#include "app/commands.h"
#include "platform/ui/framework_ids.h"
#include "platform/ui/testing/print_to_file.h"
#include "platform/ui/translation.h"
#include "res/resource.h"
#include "tests/app/app_fixture.h"
#include "tests/app/printed_page.h"

namespace {

// High enough that a cell of 4 mm is some 30 pixels on the rasterised page.
constexpr int DPI = 200;

struct PrintCase {
    const char* name;
    int cols, rows, cellWidth, cellHeight, gap;
    bool readable;         // View > Readable Colours
    const char* language;  // "" for the source strings
    const char* viewMenu;  // the View menu's text in the language
    bool numbers;          // a cell comes out 4 mm or more each way
    const char* wallText;  // the legend's text of a wall in the language
};

void PrintTo(const PrintCase& c, std::ostream* os) {
    *os << c.name;
}

class AppPrintTest : public AppTest, public testing::WithParamInterface<PrintCase> {
protected:
    void TearDown() override {
        AfxLoadTranslation("korvel", "");
        AppTest::TearDown();
    }

    void Print(const std::string& pdf) const {
        AfxSetPrintToFile(pdf.c_str());
        WhenModal<QPrintDialog>([](QPrintDialog* dialog) { dialog->accept(); });
        Press(Qt::Key_P, Qt::ControlModifier);
    }
};

TEST_P(AppPrintTest, CtrlPPrintsTheWholeMapWithItsTitleAndLegendScaledToThePage) {
    const PrintCase& c = GetParam();
    ASSERT_EQ(AfxLoadTranslation("korvel", c.language), c.language);
    const std::string map = WriteMap("print.map", c.cols, c.rows, c.cellWidth, c.cellHeight, c.gap,
                                     c.gap, {1, 1}, {c.cols - 2, c.rows - 2});
    ASSERT_TRUE(Start({map}));
    FrameWidget()->resize(300, 200);
    Settle();
    Grid().m_nDelay = 0;
    if (c.readable) {
        Choose({c.viewMenu}, ID_VIEW_READABLE_COLORS);
    }
    // The window's zoom is not the print's.
    Choose({c.viewMenu}, ID_VIEW_ZOOM_IN);
    Stroke({3, 1}, {3, c.rows - 3});
    Click(ID_PATH_RUN);
    ASSERT_GT(Grid().m_nPathLength, 1);
    ASSERT_EQ(Grid().GetView().readable, c.readable);

    const std::string pdf = TempPath("page.pdf");
    Print(pdf);
    EXPECT_EQ(PdfPrintLayout(Grid(), Grid().GetView(), "print.map").numbers, c.numbers);
    ExpectPrintedMap(pdf, DPI, Grid(), Grid().GetView(), "print.map");
    EXPECT_NE(PdfText(pdf).find(c.wallText), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Maps, AppPrintTest,
    testing::Values(
        PrintCase{"Wide", 40, 20, 12, 12, 2, false, "", "&View", true, "Wall"},
        PrintCase{"Tall", 16, 48, 10, 10, 1, false, "", "&View", true, "Wall"},
        PrintCase{"OblongCells", 30, 30, 16, 6, 1, false, "", "&View", false, "Wall"},
        PrintCase{"SmallCellsReadable", 64, 64, 4, 4, 1, true, "", "&View", false, "Wall"},
        PrintCase{"FinePitchReadableInRussian", 40, 20, 2, 2, 0, true, "ru", "&Вид", true, "Стена"},
        PrintCase{"WideInEnglish", 40, 20, 12, 12, 2, false, "en", "&View", true, "Wall"}),
    [](const testing::TestParamInfo<PrintCase>& info) { return std::string(info.param.name); });

using AppPrintPageTest = AppTest;

TEST_F(AppPrintPageTest, AHiddenPathIsNotPrintedAndANewMapIsTitledUntitled) {
    ASSERT_TRUE(Start());
    Grid().m_nDelay = 0;
    Click(ID_PATH_RUN);
    Click(ID_PATH_SHOWHIDE);
    ASSERT_FALSE(Grid().m_bShowPath);
    const std::string pdf = TempPath("nopath.pdf");
    AfxSetPrintToFile(pdf.c_str());
    WhenModal<QPrintDialog>([](QPrintDialog* dialog) { dialog->accept(); });
    Press(Qt::Key_P, Qt::ControlModifier);
    ExpectPrintedMap(pdf, DPI, Grid(), Grid().GetView(), "Untitled");
}

}  // namespace
