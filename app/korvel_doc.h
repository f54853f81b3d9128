// CKorvelDoc: the document. It holds no data: opening and saving pass the archive to the map of
// its one view. A map read from a text grid map keeps the file's name as title but not its path,
// since saving writes the map's own format: Save then asks for a name. The view marks the
// document modified when the drawing changes.
#pragma once

#include "platform/ui/document.h"

class CKorvelDoc : public CDocument {
    DECLARE_DYNCREATE(CKorvelDoc)

public:
    void Serialize(CArchive& ar) override;
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE) override;

private:
    void ShowIdleMessage();

    // The file just read is in a format that Save does not write.
    BOOL m_bForeignFile = FALSE;
};
