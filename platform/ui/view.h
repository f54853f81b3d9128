// CView: a window in a frame that shows its document and takes the commands first: what its
// own tables do not handle goes on to the document. It paints through OnDraw, and prints
// through the framework's standard printing: OnPreparePrinting, then each page through
// OnPrint (which draws with OnDraw) between OnBeginPrinting and OnEndPrinting.
#pragma once

#include "platform/ui/cmd_target.h"
#include "platform/ui/print_info.h"
#include "platform/ui/wnd.h"

class CDC;
class CDocument;
class CFrameWnd;

class CView : public CWnd {
public:
    CView() = default;
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    // The frame that the view was made in; null without a window.
    CFrameWnd* GetParentFrame() const;

    // The first update, each time a document is set up in the frame (at start, after New and
    // after Open): the base invalidates the whole view with its background erased.
    virtual void OnInitialUpdate();
    virtual void OnDraw(CDC* pDC) = 0;
    void OnPaint() override;
    BOOL OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI) override;

    // TRUE to go on printing; the base prepares nothing and goes on.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    // The standard preparation: the print dialog, or the default printer without it for
    // ID_FILE_PRINT_DIRECT; FALSE when the dialog was cancelled.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    // Before the first page, with the printer's context, which tells the printer's measures
    // (GetDeviceCaps) but draws nothing yet.
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    // Before each page (pInfo set) or paint: the base stops printing after the first page
    // when no page count was set. An override that stops before the first page prints nothing.
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    // ID_FILE_PRINT and ID_FILE_PRINT_DIRECT: prints the view's pages. A printer that cannot
    // start the job is reported.
    void OnFilePrint();

private:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
};
