// CDocTemplate: what binds a kind of document to the frame and the view that show it: the
// run-time classes of all three and the resource identifier of the frame's menu, keys, icon
// and document string. The document string holds seven fields separated by line feeds (see
// DocStringIndex).
#pragma once

#include <string>

#include "platform/core/types.h"
#include "platform/ui/cmd_target.h"

class CDocument;
class CFrameWnd;

class CDocTemplate : public CCmdTarget {
public:
    enum DocStringIndex {
        windowTitle,      // the frame's own caption
        docName,          // the title of a new document; empty: "Untitled"
        fileNewName,      // the name of the document type
        filterName,       // the file dialogs' filter, "Name(*.ext)"
        filterExt,        // ".ext", added by Save As to a name without an extension
        regFileTypeId,    // for registering the file type with the shell
        regFileTypeName,  // as above
    };

    CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                 const CRuntimeClass* pViewClass);

    // The field of the document string; FALSE, with rString empty, when it is missing.
    BOOL GetDocString(std::string& rString, DocStringIndex index) const;

    // Opens the file into a document (a new document without a path) and shows it; null when
    // that failed, which has been reported.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) = 0;
    // "Untitled", or the document name of the document string.
    virtual void SetDefaultTitle(CDocument* pDocument);
    // SaveModified of each of the template's documents; FALSE as soon as one says not to go on.
    virtual BOOL SaveAllModified() = 0;

protected:
    // A new document of the template's class, joined to the template; null when it cannot be
    // made.
    CDocument* CreateNewDocument();
    // A new frame with its view for the document; null, after reporting, when it cannot be made.
    CFrameWnd* CreateNewFrame(CDocument* pDoc);

    UINT m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    std::string m_strDocStrings;
};
