/*
 * Creates documents and frames from run-time classes and reads fields of the document string,
 * which the constructor loads once. A document made here keeps a pointer to its template, through
 * which CDocument finds the default extension when saving. A frame gets the view class, the
 * document and the template in one creation context.
 */
#include "platform/ui/doc_template.h"

#include "platform/ui/document.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/framework_ids.h"
#include "platform/ui/message_box.h"
#include "platform/ui/string_table.h"

CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                           const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource),
      m_pDocClass(pDocClass),
      m_pFrameClass(pFrameClass),
      m_pViewClass(pViewClass),
      m_strDocStrings(AfxLoadString(nIDResource)) {}

BOOL CDocTemplate::GetDocString(std::string& rString, DocStringIndex index) const {
    return AfxExtractSubString(rString, m_strDocStrings.c_str(), index);
}

void CDocTemplate::SetDefaultTitle(CDocument* pDocument) {
    std::string title;
    // A missing field and an empty one both fall back to the untitled string.
    if (!GetDocString(title, docName) || title.empty()) {
        title = AfxLoadString(AFX_IDS_UNTITLED);
    }
    pDocument->SetTitle(title.c_str());
}

CDocument* CDocTemplate::CreateNewDocument() {
    CObject* pObject = m_pDocClass != nullptr ? m_pDocClass->CreateObject() : nullptr;
    auto* pDocument = dynamic_cast<CDocument*>(pObject);
    if (pDocument == nullptr) {
        // An object of another class fails the cast and is destroyed here; deleting null does
        // nothing.
        delete pObject;
        return nullptr;
    }
    pDocument->m_pDocTemplate = this;
    return pDocument;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc) {
    CObject* pObject = m_pFrameClass != nullptr ? m_pFrameClass->CreateObject() : nullptr;
    auto* pFrame = dynamic_cast<CFrameWnd*>(pObject);
    CCreateContext context{m_pViewClass, pDoc, this};
    if (pFrame == nullptr || !pFrame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                                                nullptr, &context)) {
        // Frees both a frame that failed to load and an object that is no frame.
        delete pObject;
        AfxMessageBox(AfxLoadString(AFX_IDP_FAILED_TO_CREATE_DOC).c_str());
        return nullptr;
    }
    return pFrame;
}
