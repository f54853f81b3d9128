// Printing shows the map: the page printed to a PDF file, rasterised, against the map's picture.
#include <string>

#include <QPrintDialog>

#include "platform/ui/framework_ids.h"
#include "platform/ui/testing/print_to_file.h"
#include "res/resource.h"
#include "tests/app/app_fixture.h"
#include "tests/app/printed_page.h"

namespace {

// Used both to rasterise the page and to work out the printable area: the two must agree, or the
// map would be looked for at the wrong pixels.
constexpr int DPI = 100;

struct PrintCase {
    const char* name;
    int cols, rows, cellWidth, cellHeight, gap;
};

void PrintTo(const PrintCase& c, std::ostream* os) {
    *os << c.name;
}

class AppPrintTest : public AppTest, public testing::WithParamInterface<PrintCase> {};

TEST_P(AppPrintTest, CtrlPPrintsTheWholeMapWithItsPathScaledToThePage) {
    const PrintCase& c = GetParam();
    const std::string map = WriteMap("print.map", c.cols, c.rows, c.cellWidth, c.cellHeight, c.gap,
                                     c.gap, {1, 1}, {c.cols - 2, c.rows - 2});
    ASSERT_TRUE(Start({map}));
    // Makes the window smaller than each map's picture in at least one direction (480 by 240, 160
    // by 480 and 480 by 180 pixels), so printing just the visible part would fail.
    FrameWidget()->resize(300, 200);
    Settle();
    Grid().m_nDelay = 0;
    // A wall down column 3 that leaves one gap, at row rows - 2, forces the path to bend. With 20
    // rows the wall covers rows 1 to 17 and the path passes at row 18.
    Stroke({3, 1}, {3, c.rows - 3});
    Click(ID_PATH_RUN);
    ASSERT_GT(Grid().m_nPathLength, 1);

    const std::string pdf = TempPath("page.pdf");
    AfxSetPrintToFile(pdf.c_str());
    WhenModal<QPrintDialog>([](QPrintDialog* dialog) { dialog->accept(); });
    Press(Qt::Key_P, Qt::ControlModifier);
    const RgbImage page = RasterisePdfPage(pdf, DPI);
    ASSERT_GT(page.width, 0);
    ExpectPageShowsMap(page, Grid(), PrintableArea(DPI));
}

INSTANTIATE_TEST_SUITE_P(Maps, AppPrintTest,
                         testing::Values(PrintCase{"Wide", 40, 20, 12, 12, 2},
                                         PrintCase{"Tall", 16, 48, 10, 10, 1},
                                         PrintCase{"OblongCells", 30, 30, 16, 6, 1}),
                         [](const testing::TestParamInfo<PrintCase>& info) {
                             return std::string(info.param.name);
                         });

using AppPrintPageTest = AppTest;

TEST_F(AppPrintPageTest, AHiddenPathIsNotPrinted) {
    ASSERT_TRUE(Start());
    Grid().m_nDelay = 0;
    Click(ID_PATH_RUN);
    Click(ID_PATH_SHOWHIDE);
    // The command toggles, so this makes sure that it hid the path the run had shown;
    // ExpectPageShowsMap then compares the page with a grid whose path is off.
    ASSERT_FALSE(Grid().m_bShowPath);
    const std::string pdf = TempPath("nopath.pdf");
    AfxSetPrintToFile(pdf.c_str());
    WhenModal<QPrintDialog>([](QPrintDialog* dialog) { dialog->accept(); });
    Press(Qt::Key_P, Qt::ControlModifier);
    ExpectPageShowsMap(RasterisePdfPage(pdf, DPI), Grid(), PrintableArea(DPI));
}

}  // namespace
