// Memory running out in a step that makes a picture or a copy of the map: every large
// allocation fails through the test allocator while the user copies, prints, answers the save
// question with Yes, drops a file, runs another algorithm than Lee's, undoes or redoes. The
// framework's out-of-memory message, the map and the document as they were, and the same step
// works once memory is back.
#include <filesystem>
#include <functional>
#include <string>

#include <QApplication>
#include <QClipboard>
#include <QPrintDialog>

#include "platform/ui/testing/print_to_file.h"
#include "res/resource.h"
#include "tests/app/app_fixture.h"
#include "tests/support/failing_allocator.h"

namespace {

// The map's cells take 256 KiB and its picture 12 MiB; what the program allocates besides
// them while it copies, prints, saves, opens or undoes stays below this.
constexpr int SIDE = 512;
constexpr size_t LARGE = 200 << 10;

class AppMemoryTest;

struct MemoryCase {
    const char* name;
    // Before memory runs short: brings the program to the step.
    std::function<void(AppMemoryTest&)> prepare;
    // The step, done once with memory running short and once without.
    std::function<void(AppMemoryTest&)> step;
    // After the step done with memory: whether it took effect.
    std::function<bool(AppMemoryTest&)> done;
    bool bModified;  // the document is modified before the step
};

void PrintTo(const MemoryCase& c, std::ostream* os) {
    *os << c.name;
}

class AppMemoryTest : public AppTest, public testing::WithParamInterface<MemoryCase> {
public:
    void Undo() const { Press(Qt::Key_Z, Qt::ControlModifier); }
    void Redo() const { Press(Qt::Key_Y, Qt::ControlModifier); }
    void Print() const {
        WhenModal<QPrintDialog>([](QPrintDialog* dialog) { dialog->accept(); });
        Press(Qt::Key_P, Qt::ControlModifier);
    }
    bool Printed() const { return std::filesystem::exists(m_pdf); }
    void DrawWall() const { Stroke({5, 3}, {5, 40}); }

    std::string m_map;
    std::string m_other;
    std::string m_pdf;
};

TEST_P(AppMemoryTest, AStepWithoutMemoryIsGivenUpAndTheMapStays) {
    const MemoryCase& c = GetParam();
    m_map = WriteMap("large.map", SIDE, SIDE, 4, 4, 1, 1, {1, 1}, {SIDE - 2, SIDE - 2});
    m_other = WriteMap("other.map", SIDE + 88, SIDE, 4, 4, 1, 1, {1, 1}, {SIDE - 2, 9});
    m_pdf = TempPath("page.pdf");
    AfxSetPrintToFile(m_pdf.c_str());
    ASSERT_TRUE(Start({m_map}));
    Grid().m_nDelay = 0;
    c.prepare(*this);
    ASSERT_EQ(Doc()->IsModified() != FALSE, c.bModified);
    QApplication::clipboard()->setText("held before");
    const MapState before = Map();
    const std::vector<char> file = ReadBytes(m_map);

    {
        const MessageBoxes boxes;
        {
            const FailingAllocations failing(0, LARGE);
            c.step(*this);
            Settle();
            EXPECT_TRUE(failing.Failed());
        }
        ASSERT_FALSE(boxes.Texts().empty());
        EXPECT_EQ(boxes.Texts().back(), "Insufficient memory to perform operation.");
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Map(), before);
    EXPECT_EQ(Doc()->GetPathName(), m_map);
    EXPECT_EQ(Doc()->IsModified() != FALSE, c.bModified);
    EXPECT_EQ(ReadBytes(m_map), file);
    EXPECT_EQ(QApplication::clipboard()->text(), "held before");
    EXPECT_FALSE(Printed());
    EXPECT_FALSE(c.done(*this));

    // Memory is back: the same step works.
    const MessageBoxes boxes;
    c.step(*this);
    Settle();
    EXPECT_TRUE(c.done(*this));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, AppMemoryTest,
    testing::Values(
        MemoryCase{
            "Copy", [](AppMemoryTest&) {},
            [](AppMemoryTest& t) { t.Press(Qt::Key_C, Qt::ControlModifier); },
            [](AppMemoryTest&) { return QApplication::clipboard()->image().width() == SIDE * 4; },
            false},
        MemoryCase{"Print", [](AppMemoryTest&) {}, [](AppMemoryTest& t) { t.Print(); },
                   [](AppMemoryTest& t) { return t.Printed(); }, false},
        // Yes to the question before another map opens: the save fails, so nothing opens.
        MemoryCase{"SaveQuestion", [](AppMemoryTest& t) { t.DrawWall(); },
                   [](AppMemoryTest& t) { t.Drop({t.m_other}); },
                   [](AppMemoryTest& t) { return t.Map().map.cx == SIDE + 88; }, true},
        MemoryCase{"Drop", [](AppMemoryTest&) {}, [](AppMemoryTest& t) { t.Drop({t.m_other}); },
                   [](AppMemoryTest& t) { return t.Map().map.cx == SIDE + 88; }, false},
        // A run of another algorithm than Lee's searches before it changes the map.
        MemoryCase{"RunOfAnotherAlgorithm",
                   [](AppMemoryTest& t) { t.Grid().m_algorithm = Algorithm::Hadlock; },
                   [](AppMemoryTest& t) { t.Press(Qt::Key_F5); },
                   [](AppMemoryTest& t) { return t.Grid().m_searchRecord.IsActive(); }, false},
        MemoryCase{
            "Undo", [](AppMemoryTest& t) { t.DrawWall(); }, [](AppMemoryTest& t) { t.Undo(); },
            [](AppMemoryTest& t) { return t.Grid().m_pCells[size_t(10) * SIDE + 5] == CELL_FREE; },
            true},
        MemoryCase{
            "Redo",
            [](AppMemoryTest& t) {
                t.DrawWall();
                t.Undo();
            },
            [](AppMemoryTest& t) { t.Redo(); },
            [](AppMemoryTest& t) { return t.Grid().m_pCells[size_t(10) * SIDE + 5] == CELL_WALL; },
            true}),
    [](const testing::TestParamInfo<MemoryCase>& info) { return std::string(info.param.name); });

}  // namespace
