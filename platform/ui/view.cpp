/*
 * Gives a document's window its default painting, command routing and print loop. Screen and
 * printer share one drawing path: OnPrepareDC readies the context, then OnDraw draws, directly for
 * a paint and through OnPrint for a page. OnFilePrint calls the overridable print steps in a fixed
 * order, and the flag that OnPrepareDC sets before each page ends its loop.
 */
#include "platform/ui/view.h"

#include "platform/ui/dc.h"
#include "platform/ui/document.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/framework_ids.h"
#include "platform/ui/internal/print_job.h"
#include "platform/ui/internal/window_widget.h"
#include "platform/ui/message_box.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/string_table.h"

CView::~CView() {
    // The document hands out its views, so it must drop this one before the pointer goes stale.
    if (m_pDocument != nullptr) {
        m_pDocument->RemoveView(this);
    }
}

CFrameWnd* CView::GetParentFrame() const {
    return dynamic_cast<CFrameWnd*>(GetParent());
}

void CView::OnInitialUpdate() {
    Invalidate(TRUE);
}

void CView::OnPaint() {
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI) {
    if (CWnd::OnCmdMsg(nID, nCode, pCmdUI)) {
        return TRUE;
    }
    return m_pDocument != nullptr && m_pDocument->OnCmdMsg(nID, nCode, pCmdUI) ? TRUE : FALSE;
}

BOOL CView::OnPreparePrinting(CPrintInfo*) {
    return TRUE;
}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo) {
    QWidget* parent = m_hWnd != nullptr ? m_hWnd->window() : nullptr;
    return pInfo->m_pJob->prepare(pInfo->m_bDirect != FALSE, parent) ? TRUE : FALSE;
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrepareDC(CDC*, CPrintInfo* pInfo) {
    if (pInfo != nullptr) {
        // No page count is ever set, so only the first page is printed.
        pInfo->m_bContinuePrinting = pInfo->m_nCurPage == 1;
    }
}

void CView::OnPrint(CDC* pDC, CPrintInfo*) {
    OnDraw(pDC);
}

void CView::OnFilePrint() {
    CPrintInfo printInfo;
    printInfo.m_bDirect = AfxGetCurrentCommandID() == ID_FILE_PRINT_DIRECT;
    if (!OnPreparePrinting(&printInfo)) {
        return;
    }
    // The printer's context tells its measures from here on; the document starts with its first
    // page, so that a job that prints no page prints nothing.
    PrintJob& job = *printInfo.m_pJob;
    CDC dc;
    dc.Attach(job.dc());
    OnBeginPrinting(&dc, &printInfo);
    // With the base OnPrepareDC, page 1 starts the job and is drawn; page 2 clears the flag and
    // leaves before newPage, so no blank sheet follows.
    for (printInfo.m_nCurPage = 1;; ++printInfo.m_nCurPage) {
        OnPrepareDC(&dc, &printInfo);
        if (!printInfo.m_bContinuePrinting) {
            break;
        }
        if (printInfo.m_nCurPage == 1 && !job.begin()) {
            AfxMessageBox(AfxLoadString(AFX_IDP_FAILED_TO_START_PRINT).c_str());
            break;
        }
        if (printInfo.m_nCurPage > 1) {
            job.newPage();
        }
        OnPrint(&dc, &printInfo);
    }
    // Runs after a failed start too, so an override can release here what it made in
    // OnBeginPrinting. The borrowed context is detached before its job ends.
    OnEndPrinting(&dc, &printInfo);
    dc.Detach();
    job.end();
}
