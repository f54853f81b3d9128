// CDocument: what the program opens and saves, shown by its views. It has a title, the path
// of its file and a modified mark; the framework's New, Open, Save and Save As go through its
// virtual functions, and its data through Serialize. Before a modified document is replaced or
// closed the framework asks whether to save it (SaveModified).
#pragma once

#include <exception>
#include <string>
#include <vector>

#include "platform/core/file.h"
#include "platform/core/types.h"
#include "platform/ui/cmd_target.h"

class CDocTemplate;
class CView;

// A place in a document's list of views; null past the end.
using POSITION = struct POSITION__*;

class CDocument : public CCmdTarget {
public:
    CDocument() = default;
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;
    ~CDocument() override;

    // A new document: forgets the path. TRUE. What the document holds stays, and so does its
    // modified mark.
    virtual BOOL OnNewDocument();
    // Loads the document from the file: Serialize with a loading archive, except for an empty
    // file, which is opened without reading; then the document is unmodified. A failure is
    // reported in the framework's words ("Unexpected file format." when the reader refuses the
    // contents) and leaves the mark as it was; FALSE then.
    virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
    // Stores the document into memory with Serialize and writes it to the file through a
    // temporary file beside it, which replaces the old file only once it is complete; then the
    // document is unmodified. Only a regular file or a new name is written: anything else (a
    // pipe, a device, a directory) is refused at once. A failure is reported and leaves any old
    // file and the mark as they were; FALSE then.
    virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);
    // Saves under lpszPathName, or, when it is null, under a name asked for in the Save As
    // dialog (offered as the path, or the title with the template's extension unless it ends
    // with it already). When that is the document's file and another program has changed it
    // since it was read or last saved (its modification time or size differ), asks "<name> has
    // been changed by another program. Overwrite it?" first, and No saves nothing. On success
    // with bReplace the document takes the path and its name as title; on failure it keeps
    // both.
    virtual BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE);
    // Save: Save As when the document has no file, or its file is gone or read-only.
    BOOL DoFileSave();
    // Before the document is replaced or closed: when it is modified, asks "Save changes to
    // <file name or title>?" with Yes, No and Cancel. TRUE to go on: unmodified, No, or Yes and
    // the save succeeded. FALSE after Cancel or a Yes whose save failed or was cancelled.
    virtual BOOL SaveModified();

    BOOL IsModified() const { return m_bModified; }
    // The frames that show the document mark their title while it is modified.
    void SetModifiedFlag(BOOL bModified = TRUE);
    virtual void ReportSaveLoadException(LPCTSTR lpszPathName, std::exception_ptr e, BOOL bSaving,
                                         UINT nIDPDefault);

    const std::string& GetTitle() const { return m_strTitle; }
    // Also the caption of the frames that show the document.
    virtual void SetTitle(LPCTSTR lpszTitle);
    const std::string& GetPathName() const { return m_strPathName; }
    // Takes the full path and the file's name as title; with bAddToMRU the file goes to the top
    // of the application's recent-file list.
    virtual void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE);
    // Forgets the file but keeps the title, so the next Save asks for a name: for a document
    // read from a file that it cannot write back in the same format.
    void ClearPathName() { m_strPathName.clear(); }

    void AddView(CView* pView);
    void RemoveView(CView* pView);
    POSITION GetFirstViewPosition() const;
    // The view at pos, and pos moved on to the next one.
    CView* GetNextView(POSITION& rPosition) const;

    void OnFileSave();
    void OnFileSaveAs();

protected:
    BOOL OnCommandTable(UINT nID, int nCode, CCmdUI* pCmdUI) override;

private:
    friend class CDocTemplate;
    void UpdateFrameCounts();
    // Whether the save onto pathName may go on: TRUE unless it is the document's file, another
    // program changed it, and the user answers No.
    BOOL ConfirmOverwrite(const std::string& pathName) const;

    static const CmdEntry<CDocument> s_commands[];

    std::string m_strTitle;
    std::string m_strPathName;
    CDocTemplate* m_pDocTemplate = nullptr;
    std::vector<CView*> m_views;
    BOOL m_bModified = FALSE;
    FileStamp m_fileStamp;  // the document's file when it was read or last saved
};
