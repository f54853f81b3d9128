// CSingleDocTemplate: the template of a program that shows one document at a time: one
// document, one frame and one view for the whole run, reused by New and Open.
#pragma once

#include "platform/ui/doc_template.h"

class CSingleDocTemplate : public CDocTemplate {
public:
    using CDocTemplate::CDocTemplate;
    ~CSingleDocTemplate() override;

    // The first call makes the document, the frame (the application's main window) and the
    // view. A null path sets the document up as new and untitled; a path loads the file into it
    // and gives it the file's name. Then the view gets its first update. When loading fails the
    // document keeps its title and path; a frame made for it goes again.
    CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
    BOOL SaveAllModified() override;

    CDocument* GetOnlyDocument() const { return m_pOnlyDoc; }

private:
    CDocument* m_pOnlyDoc = nullptr;
};
