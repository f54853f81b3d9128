#include "korvel_doc.h"

#include "archive.h"
#include "korvel_view.h"

IMPLEMENT_DYNCREATE(CKorvelDoc, 1)

void CKorvelDoc::Serialize(CArchive& ar) {
    POSITION pos = GetFirstViewPosition();
    auto* pView = static_cast<CKorvelView*>(GetNextView(pos));
    pView->m_grid.Serialize(ar);
    if (ar.IsLoading()) {
        pView->OnMapLoaded();
    }
}

BOOL CKorvelDoc::OnNewDocument() {
    return CDocument::OnNewDocument();
}
