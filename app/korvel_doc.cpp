#include "app/korvel_doc.h"

#include "app/korvel_view.h"
#include "platform/core/archive.h"

IMPLEMENT_DYNCREATE(CKorvelDoc, 1)

void CKorvelDoc::Serialize(CArchive& ar) {
    POSITION pos = GetFirstViewPosition();
    auto* pView = static_cast<CKorvelView*>(GetNextView(pos));
    pView->m_grid.Serialize(ar);
    m_bForeignFile = ar.IsLoading() && pView->m_grid.LastReadWasText();
}

// After New and after Open (also of a file that is refused, which forgets the last run) the
// status bar no longer tells the outcome of a run, and the study of a run ends.
BOOL CKorvelDoc::OnNewDocument() {
    EndStudy();
    const BOOL bDone = CDocument::OnNewDocument();
    ShowIdleMessage();
    return bDone;
}

BOOL CKorvelDoc::OnOpenDocument(LPCTSTR lpszPathName) {
    // An empty file is opened without reading: it is no text map.
    m_bForeignFile = FALSE;
    EndStudy();
    const BOOL bDone = CDocument::OnOpenDocument(lpszPathName);
    ShowIdleMessage();
    return bDone;
}

void CKorvelDoc::ShowIdleMessage() {
    POSITION pos = GetFirstViewPosition();
    if (auto* pView = static_cast<CKorvelView*>(GetNextView(pos))) {
        pView->ShowIdleMessage();
    }
}

void CKorvelDoc::EndStudy() {
    POSITION pos = GetFirstViewPosition();
    if (auto* pView = static_cast<CKorvelView*>(GetNextView(pos))) {
        pView->EndStudy();
    }
}

// After an open the framework gives the document the file's path and name (and the file goes
// to the recent-file list); a text map keeps the name only.
void CKorvelDoc::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU) {
    CDocument::SetPathName(lpszPathName, bAddToMRU);
    if (m_bForeignFile) {
        m_bForeignFile = FALSE;
        ClearPathName();
    }
}
