// CKorvelDoc: the document. It holds no data: opening and saving pass the archive to the map of
// its one view. The view marks it modified when the drawing changes.
#pragma once

#include "document.h"

class CKorvelDoc : public CDocument {
    DECLARE_DYNCREATE(CKorvelDoc)

public:
    void Serialize(CArchive& ar) override;
    BOOL OnNewDocument() override;
};
