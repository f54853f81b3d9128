// The framework's question box and files dropped on a window.
#include <functional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include "platform/ui/internal/drop_files.h"
#include "platform/ui/internal/window_widget.h"
#include "platform/ui/message_box.h"
#include "tests/platform/ui/window_fixture.h"

namespace {

// Acts on the next message box once it is shown.
void OnNextBox(std::function<void(QMessageBox*)> act) {
    // AfxMessageBox does not return until the box is answered, so this must be called first; the
    // timer then polls from within the box's own event loop. It is on the heap because it outlives
    // this function.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            timer->stop();
            // The running lambda belongs to the timer's connection, so deletion waits until
            // control is back in the event loop.
            timer->deleteLater();
            act(box);
        }
    });
    timer->start();
}

struct AnswerCase {
    const char* name;
    std::function<void(QMessageBox*)> answer;
    int nExpected;
};

class QuestionBoxTest : public testing::TestWithParam<AnswerCase> {};

TEST_P(QuestionBoxTest, GivesTheAnswerChosen) {
    AfxSetAppName("Prog");
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int nButtons = 0;
    // Capturing locals by reference works because this runs while AfxMessageBox is still waiting.
    // The box's properties are copied out here, before the answer closes it.
    OnNextBox([&](QMessageBox* box) {
        title = box->windowTitle();
        icon = box->icon();
        nButtons = int(box->buttons().size());
        GetParam().answer(box);
    });
    EXPECT_EQ(AfxMessageBox("Save changes to a.map?", MB_YESNOCANCEL), GetParam().nExpected);
    EXPECT_EQ(title, "Prog");
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(nButtons, 3);
}

// The key cases fix the defaults: Enter answers Yes and Escape answers Cancel.
INSTANTIATE_TEST_SUITE_P(
    Answers, QuestionBoxTest,
    testing::Values(
        AnswerCase{"Yes", [](QMessageBox* b) { b->button(QMessageBox::Yes)->click(); }, IDYES},
        AnswerCase{"No", [](QMessageBox* b) { b->button(QMessageBox::No)->click(); }, IDNO},
        AnswerCase{"Cancel", [](QMessageBox* b) { b->button(QMessageBox::Cancel)->click(); },
                   IDCANCEL},
        AnswerCase{"Enter", [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Return); }, IDYES},
        AnswerCase{"Escape", [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }, IDCANCEL}),
    [](const testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

class DropProbe : public CWnd {
public:
    void OnDropFiles(HDROP hDropInfo) override {
        // The index 0xFFFFFFFF asks for the number of files instead of a path.
        const UINT nFiles = DragQueryFile(hDropInfo, 0xFFFFFFFFu, nullptr, 0);
        for (UINT i = 0; i < nFiles; ++i) {
            // A null buffer yields the path's length without the terminator; the next call
            // therefore passes one more than the string's size.
            std::string path(DragQueryFile(hDropInfo, i, nullptr, 0), '\0');
            DragQueryFile(hDropInfo, i, path.data(), UINT(path.size() + 1));
            m_dropped.push_back(path);
        }
        m_nDrops++;
    }

    std::vector<std::string> m_dropped;
    int m_nDrops = 0;
};

// Plays a drag as Qt does: a widget that refuses the enter event gets no drop. Returns true if
// both were accepted.
bool DragOnto(QWidget* widget, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
    return drop.isAccepted();
}

TEST(DropFilesTest, AWindowThatAcceptsFilesHearsOfTheLocalOnesInOrderOnceTheDropIsOver) {
    DropProbe wnd;
    ASSERT_TRUE(wnd.Create(nullptr, "drop", 0, CRect(0, 0, 200, 100), nullptr, 0));
    EXPECT_FALSE(wnd.GetSafeHwnd()->acceptDrops());
    wnd.DragAcceptFiles();
    EXPECT_TRUE(wnd.GetSafeHwnd()->acceptDrops());

    // A drag with no local file in it is refused on entering.
    EXPECT_FALSE(DragOnto(wnd.GetSafeHwnd(), {QUrl("https://example.org/a.map")}));
    EXPECT_TRUE(DragOnto(wnd.GetSafeHwnd(),
                         {QUrl::fromLocalFile("/tmp/b c.map"), QUrl("https://example.org/a.map"),
                          QUrl::fromLocalFile("/tmp/d.map")}));
    // The drop has been accepted, but the window's handler runs later, from the event loop.
    EXPECT_EQ(wnd.m_nDrops, 0);
    QApplication::processEvents();
    EXPECT_EQ(wnd.m_nDrops, 1);
    // The web address in the middle is left out and the two local paths keep their order.
    EXPECT_EQ(wnd.m_dropped, (std::vector<std::string>{"/tmp/b c.map", "/tmp/d.map"}));

    wnd.DragAcceptFiles(FALSE);
    EXPECT_FALSE(wnd.GetSafeHwnd()->acceptDrops());
}

TEST(DropFilesTest, DragQueryFileCutsThePathToTheBuffer) {
    HDROP__ drop{{"/maps/maze.map"}};
    EXPECT_EQ(DragQueryFile(&drop, 0xFFFFFFFFu, nullptr, 0), 1u);
    char buffer[6];
    // Six bytes hold "/maps" and the terminator, yet the return value is the full length of 14,
    // which lets a caller notice the cut.
    EXPECT_EQ(DragQueryFile(&drop, 0, buffer, sizeof buffer), 14u);
    EXPECT_STREQ(buffer, "/maps");
    // The one file has index 0, so index 1 is out of range and gives 0.
    EXPECT_EQ(DragQueryFile(&drop, 1, buffer, sizeof buffer), 0u);
}

}  // namespace
