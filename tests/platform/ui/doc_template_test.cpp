// The single-document template: the one document, frame and view that New and Open reuse, and
// a frame that cannot be made.
#include <string>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include "platform/ui/document.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/framework_ids.h"
#include "platform/ui/internal/window_widget.h"
#include "platform/ui/single_doc_template.h"
#include "platform/ui/string_table.h"
#include "platform/ui/view.h"
#include "platform/ui/win_app.h"

namespace {

constexpr UINT RESOURCE_ID = 902;
// The template's string is split at the line breaks: the first part is the frame's title, and the
// second, the document name, is empty, so a new document takes the "Untitled" text. %1 is filled
// with the name of the file.
constexpr StringResource STRINGS[] = {
    {RESOURCE_ID, "Test Frame\n\nTest\nTest Files(*.tst)\n.tst\nTest.Document\nTest Document"},
    {AFX_IDS_UNTITLED, "Untitled"},
    {AFX_IDP_FAILED_TO_CREATE_DOC, "Failed to create empty document."},
    {AFX_IDP_FAILED_INVALID_PATH, "%1\nCannot find this file."},
};

// The template makes document, frame and view from their runtime classes, which is why each class
// here needs the DYNCREATE macros.
class TestDoc : public CDocument {
    DECLARE_DYNCREATE(TestDoc)
};
IMPLEMENT_DYNCREATE(TestDoc, 1)

class TestView : public CView {
    DECLARE_DYNCREATE(TestView)

public:
    void OnDraw(CDC*) override {}
    void OnInitialUpdate() override {
        CView::OnInitialUpdate();
        // Counted so that tests can tell a reused view that was updated again from one that was
        // left alone.
        ++m_nInitialUpdates;
    }
    int m_nInitialUpdates = 0;
};
IMPLEMENT_DYNCREATE(TestView, 1)

class TestFrame : public CFrameWnd {
    DECLARE_DYNCREATE(TestFrame)
};
IMPLEMENT_DYNCREATE(TestFrame, 1)

// A frame whose bars cannot be made.
class FailingFrame : public CFrameWnd {
    DECLARE_DYNCREATE(FailingFrame)

public:
    // The base class runs first, so the failure comes when the frame is already partly set up;
    // returning -1 then makes the creation of the window fail.
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override {
        CFrameWnd::OnCreate(lpCreateStruct);
        return -1;
    }
};
IMPLEMENT_DYNCREATE(FailingFrame, 1)

// The text of the next message box, which it closes.
QString* WatchMessageBox() {
    // Call this before the step that opens the box: that step blocks in the box's own event loop,
    // where the timer fires. The caller deletes the string, and may do so only after a box has
    // been seen, because the timer writes to it until then.
    auto* text = new QString;
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, text] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            *text = box->text();
            // Ends the box's event loop, which lets the blocked call in the test go on.
            box->done(QMessageBox::Ok);
            timer->stop();
            // Deleted later, since the timer is still sending its signal here.
            timer->deleteLater();
        }
    });
    timer->start();
    return text;
}

bool AnyWindowShown() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            return true;
        }
    }
    return false;
}

class DocTemplateTest : public testing::Test {
protected:
    void SetUp() override {
        // Registered before any template is used, as titles and messages are looked up by these
        // numbers.
        AfxRegisterStrings(STRINGS);
        AfxWinInit(&m_app, {});
    }
    void TearDown() override { m_app.ExitInstance(); }

    CWinApp m_app{"test"};
};

TEST_F(DocTemplateTest, NewTwiceReusesTheDocumentFrameAndViewAndUpdatesTheViewEachTime) {
    // Not deleted by the test: AddDocTemplate hands the template over to the application.
    auto* pTemplate = new CSingleDocTemplate(RESOURCE_ID, RUNTIME_CLASS(TestDoc),
                                             RUNTIME_CLASS(TestFrame), RUNTIME_CLASS(TestView));
    m_app.AddDocTemplate(pTemplate);
    // A null path asks for a new, empty document.
    CDocument* pDoc = pTemplate->OpenDocumentFile(nullptr);
    ASSERT_NE(pDoc, nullptr);
    auto* pFrame = dynamic_cast<CFrameWnd*>(m_app.m_pMainWnd);
    ASSERT_NE(pFrame, nullptr);
    auto* pView = dynamic_cast<TestView*>(pFrame->GetActiveView());
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->m_nInitialUpdates, 1);
    EXPECT_EQ(pFrame->GetSafeHwnd()->windowHandle()->title(), "Untitled - Test Frame");
    EXPECT_TRUE(pFrame->GetSafeHwnd()->isVisible());

    // FALSE keeps the path out of the list of recent files. The title takes just the last part of
    // the path.
    pDoc->SetPathName("/tmp/somewhere.tst", FALSE);
    EXPECT_EQ(pFrame->GetSafeHwnd()->windowHandle()->title(), "somewhere.tst - Test Frame");
    pDoc->SetModifiedFlag();
    // The star follows the modified flag at once, with no further call needed.
    EXPECT_EQ(pFrame->GetSafeHwnd()->windowHandle()->title(), "somewhere.tst* - Test Frame");
    pDoc->SetModifiedFlag(FALSE);
    EXPECT_EQ(pFrame->GetSafeHwnd()->windowHandle()->title(), "somewhere.tst - Test Frame");
    // The second New returns the same document, empties its path and runs the view's initial
    // update again, so the count goes from 1 to 2.
    EXPECT_EQ(pTemplate->OpenDocumentFile(nullptr), pDoc);
    EXPECT_EQ(m_app.m_pMainWnd, pFrame);
    EXPECT_EQ(pFrame->GetActiveView(), pView);
    EXPECT_EQ(pView->m_nInitialUpdates, 2);
    EXPECT_EQ(pDoc->GetPathName(), "");
    EXPECT_EQ(pFrame->GetSafeHwnd()->windowHandle()->title(), "Untitled - Test Frame");
}

TEST_F(DocTemplateTest, AFailedOpenLeavesTheDocumentsTitleAndPath) {
    auto* pTemplate = new CSingleDocTemplate(RESOURCE_ID, RUNTIME_CLASS(TestDoc),
                                             RUNTIME_CLASS(TestFrame), RUNTIME_CLASS(TestView));
    m_app.AddDocTemplate(pTemplate);
    CDocument* pDoc = pTemplate->OpenDocumentFile(nullptr);
    ASSERT_NE(pDoc, nullptr);
    pDoc->SetPathName("/tmp/kept.tst", FALSE);
    auto* pView =
        dynamic_cast<TestView*>(dynamic_cast<CFrameWnd*>(m_app.m_pMainWnd)->GetActiveView());

    QString* text = WatchMessageBox();
    // The path does not exist, so the open returns null after its message; the checks below find
    // the earlier title, path and view count unchanged.
    EXPECT_EQ(pTemplate->OpenDocumentFile("/nonexistent/dir/file.tst"), nullptr);
    EXPECT_EQ(*text, "file.tst\nCannot find this file.");
    delete text;
    EXPECT_EQ(pDoc->GetTitle(), "kept.tst");
    EXPECT_EQ(pDoc->GetPathName(), "/tmp/kept.tst");
    EXPECT_EQ(pView->m_nInitialUpdates, 1);
}

TEST_F(DocTemplateTest, AFrameThatCannotBeMadeIsReportedAndLeavesNothing) {
    auto* pTemplate = new CSingleDocTemplate(RESOURCE_ID, RUNTIME_CLASS(TestDoc),
                                             RUNTIME_CLASS(FailingFrame), RUNTIME_CLASS(TestView));
    m_app.AddDocTemplate(pTemplate);
    QString* text = WatchMessageBox();
    // The document is made along with the frame, so when the frame fails the document must go too:
    // the checks below find no main window, no document and nothing visible.
    EXPECT_EQ(pTemplate->OpenDocumentFile(nullptr), nullptr);
    EXPECT_EQ(*text, "Failed to create empty document.");
    delete text;
    EXPECT_EQ(m_app.m_pMainWnd, nullptr);
    EXPECT_EQ(pTemplate->GetOnlyDocument(), nullptr);
    EXPECT_FALSE(AnyWindowShown());
}

}  // namespace
