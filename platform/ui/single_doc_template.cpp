/*
 * Opens documents for a program that keeps a single one. The first call that succeeds makes the
 * document and its frame, and later calls load into the same document object. Since m_pOnlyDoc is
 * set only after loading has succeeded, a failed first call deletes what it made and the next call
 * starts afresh.
 */
#include "platform/ui/single_doc_template.h"

#include "platform/ui/document.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/win_app.h"

CSingleDocTemplate::~CSingleDocTemplate() {
    delete m_pOnlyDoc;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible) {
    CWinApp* pApp = AfxGetApp();
    CDocument* pDocument = m_pOnlyDoc;
    CFrameWnd* pFrame = nullptr;
    const bool bCreated = pDocument == nullptr;
    if (bCreated) {
        pDocument = CreateNewDocument();
        if (pDocument == nullptr) {
            return nullptr;
        }
        pFrame = CreateNewFrame(pDocument);
        if (pFrame == nullptr) {
            delete pDocument;
            return nullptr;
        }
    } else {
        // A reused document is shown by the application's main window. Without an application, or
        // when that window is no CFrameWnd, pFrame stays null and the update at the end is left
        // out.
        pFrame = pApp != nullptr ? dynamic_cast<CFrameWnd*>(pApp->m_pMainWnd) : nullptr;
    }

    if (lpszPathName == nullptr) {
        SetDefaultTitle(pDocument);
        if (!pDocument->OnNewDocument()) {
            if (bCreated) {
                delete pFrame;
                delete pDocument;
            }
            return nullptr;
        }
    } else {
        if (!pDocument->OnOpenDocument(lpszPathName)) {
            if (bCreated) {
                delete pFrame;
                delete pDocument;
            }
            return nullptr;
        }
        pDocument->SetPathName(lpszPathName);
    }

    m_pOnlyDoc = pDocument;
    if (bCreated && pApp != nullptr && pApp->m_pMainWnd == nullptr) {
        pApp->m_pMainWnd = pFrame;
    }
    if (pFrame != nullptr) {
        pFrame->InitialUpdateFrame(pDocument, bMakeVisible);
    }
    return pDocument;
}

BOOL CSingleDocTemplate::SaveAllModified() {
    return m_pOnlyDoc == nullptr || m_pOnlyDoc->SaveModified() ? TRUE : FALSE;
}
