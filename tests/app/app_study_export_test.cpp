// Copy, Export Picture and Print while a step of a run is studied write the step shown: its
// picture is the frame that korvel-solve --frames writes for that step, in the same view.
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPrintDialog>

#include "platform/ui/framework_ids.h"
#include "platform/ui/testing/print_to_file.h"
#include "res/resource.h"
#include "tests/app/app_fixture.h"
#include "tests/app/printed_page.h"
#include "tests/support/png_file.h"

namespace {

const std::string MAZE = std::string(KORVEL_EXAMPLES) + "/maze.map";
const QStringList VIEW = {"&View"};

// The step studied: the map before the first wave, the tenth wave, the map as the run left it.
enum class Studied { first, wave10, end };

// Where the picture goes.
enum class Output { copy, exportPicture };

struct StudiedExportCase {
    const char* name;
    Studied studied;
    Output output;
    bool numbers, readable;
    int scale;           // Export Picture's; Copy writes the actual size
    bool front = false;  // View > Front, korvel-solve --front
};

void PrintTo(const StudiedExportCase& c, std::ostream* os) {
    *os << c.name;
}

class AppStudyExportTest : public AppTest {
protected:
    // The maze in the view, run without pauses, and the step studied; the frame korvel-solve
    // writes for that step in the view at the scale.
    RgbImage StudyMaze(Studied studied, bool numbers, bool readable, int scale,
                       bool front = false) {
        const std::string dir = TempPath("frames");
        const std::string command = std::string("'") + KORVEL_SOLVE + "' --frames '" + dir +
                                    "' --scale " + std::to_string(scale) +
                                    (numbers ? " --numbers" : "") +
                                    (readable ? " --readable" : "") + (front ? " --front" : "") +
                                    " '" + MAZE + "' >/dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        EXPECT_TRUE(Start({MAZE}));
        if (numbers) {
            Choose(VIEW, ID_VIEW_WAVE_NUMBERS);
        }
        if (readable) {
            Choose(VIEW, ID_VIEW_READABLE_COLORS);
        }
        if (front) {
            Choose(VIEW, ID_VIEW_FRONT);
        }
        Grid().m_nDelay = 0;
        Click(ID_PATH_RUN);
        Settle();
        EXPECT_TRUE(Grid().IsStudying());
        // A run is studied from its end, the frame after its last wave's.
        int nFrame = Grid().m_study.WaveCount() + 1;
        if (studied != Studied::end) {
            Press(Qt::Key_Home, Qt::ControlModifier);
            nFrame = 0;
        }
        for (; studied == Studied::wave10 && nFrame < 10; ++nFrame) {
            Press(Qt::Key_Right, Qt::ControlModifier);
        }
        char name[32];
        std::snprintf(name, sizeof name, "/%04d.png", nFrame);
        return ReadPngFile(dir + name);
    }

    static RgbImage ClipboardPicture() {
        const QImage image =
            QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB888);
        RgbImage picture;
        picture.width = image.width();
        picture.height = image.height();
        for (int y = 0; y < image.height(); ++y) {
            const uchar* line = image.constScanLine(y);
            picture.rgb.insert(picture.rgb.end(), line, line + size_t(image.width()) * 3);
        }
        return picture;
    }
};

class AppStudyExportTableTest : public AppStudyExportTest,
                                public testing::WithParamInterface<StudiedExportCase> {};

TEST_P(AppStudyExportTableTest, WritesTheFrameOfTheStepShown) {
    const StudiedExportCase& c = GetParam();
    const RgbImage frame = StudyMaze(c.studied, c.numbers, c.readable, c.scale, c.front);
    ASSERT_GT(frame.width, 0);
    RgbImage written;
    if (c.output == Output::copy) {
        QApplication::clipboard()->clear();
        Press(Qt::Key_C, Qt::ControlModifier);
        written = ClipboardPicture();
    } else {
        AnswerScale(QString::number(c.scale));
        AnswerFileDialog(TempPath("step.png"));
        Press(Qt::Key_E, Qt::ControlModifier);
        written = ReadPngFile(TempPath("step.png"));
    }
    EXPECT_EQ(written.width, frame.width);
    EXPECT_EQ(written.height, frame.height);
    EXPECT_TRUE(written.rgb == frame.rgb);
    // Writing it leaves the step shown.
    EXPECT_TRUE(Grid().IsStudying());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, AppStudyExportTableTest,
    testing::Values(StudiedExportCase{"CopyBeforeTheFirstWave", Studied::first, Output::copy, false,
                                      false, 1},
                    StudiedExportCase{"CopyOfWave10InReadableColours", Studied::wave10,
                                      Output::copy, false, true, 1},
                    StudiedExportCase{"ExportOfWave10AtScale3WithNumbers", Studied::wave10,
                                      Output::exportPicture, true, false, 3},
                    StudiedExportCase{"ExportOfTheEndAtScale2", Studied::end, Output::exportPicture,
                                      true, true, 2},
                    StudiedExportCase{"CopyOfWave10WithTheFront", Studied::wave10, Output::copy,
                                      false, false, 1, true},
                    StudiedExportCase{"ExportOfTheEndWithTheFrontAtScale3", Studied::end,
                                      Output::exportPicture, false, true, 3, true}),
    [](const testing::TestParamInfo<StudiedExportCase>& info) {
        return std::string(info.param.name);
    });

constexpr int DPI = 100;

TEST_F(AppStudyExportTest, PrintShowsTheStepShown) {
    const RgbImage frame = StudyMaze(Studied::wave10, false, false, 1);
    const std::string pdf = TempPath("step.pdf");
    AfxSetPrintToFile(pdf.c_str());
    WhenModal<QPrintDialog>([](QPrintDialog* dialog) { dialog->accept(); });
    Press(Qt::Key_P, Qt::ControlModifier);
    int nPath = -1;
    const MapView view = Grid().GetView();
    ExpectPageShowsPicture(RasterisePdfPage(pdf, DPI), DPI,
                           PdfPrintLayout(Grid(), view, Doc()->GetTitle()), frame, Grid(),
                           ColorsOf(view), &nPath);
    EXPECT_EQ(nPath, 0);
}

}  // namespace
