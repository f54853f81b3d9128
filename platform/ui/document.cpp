/*
 * Holds a document's path, title, modified flag and list of views, and moves its contents to and
 * from files through Serialize. Save commands go through DoFileSave or DoSave, which settle the
 * name, ask ConfirmOverwrite, write with OnSaveDocument and only then adopt the new path. The file
 * stamp taken after opening or saving is what ConfirmOverwrite later compares with the disk.
 * Changes of title, or of the modified state, reach the frames through the views.
 */
#include "platform/ui/document.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <new>

#include "platform/core/archive.h"
#include "platform/core/control_bytes.h"
#include "platform/core/file.h"
#include "platform/core/memory_exception.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/framework_ids.h"
#include "platform/ui/message_box.h"
#include "platform/ui/string_table.h"
#include "platform/ui/view.h"
#include "platform/ui/win_app.h"

namespace {

std::string FileNameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// False for a pipe or device, whatever size it reports, so OnOpenDocument still reads it through
// an archive.
bool IsEmptyFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) &&
           std::filesystem::file_size(path, ec) == 0 && !ec;
}

}  // namespace

const CmdEntry<CDocument> CDocument::s_commands[] = {
    {ID_FILE_SAVE, &CDocument::OnFileSave},
    {ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs},
};

// Views can outlive the document, so their back pointers are cleared rather than left dangling.
CDocument::~CDocument() {
    for (CView* pView : m_views) {
        pView->m_pDocument = nullptr;
    }
}

// With the path empty, the next DoFileSave asks for a name.
BOOL CDocument::OnNewDocument() {
    m_strPathName.clear();
    m_fileStamp = FileStamp{};
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName) {
    try {
        CFile file(lpszPathName, CFile::modeRead);
        // An empty file has nothing for Serialize to read, so it opens successfully without the
        // call.
        if (!IsEmptyFile(lpszPathName)) {
            CArchive ar(&file, CArchive::load);
            Serialize(ar);
        }
        file.Close();
    } catch (...) {
        ReportSaveLoadException(lpszPathName, std::current_exception(), FALSE,
                                AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    // Reached only on success: a failed open leaves the earlier stamp and modified flag as they
    // were. The path is left to the caller.
    m_fileStamp = StampOf(lpszPathName);
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName) {
    try {
        // Serializes into memory first, so an exception thrown by Serialize is reported before
        // WriteWholeFile touches the existing file.
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        Serialize(ar);
        WriteWholeFile(lpszPathName, file.Data());
    } catch (...) {
        ReportSaveLoadException(lpszPathName, std::current_exception(), TRUE,
                                AFX_IDP_FAILED_TO_SAVE_DOC);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::ReportSaveLoadException(LPCTSTR lpszPathName, std::exception_ptr e, BOOL bSaving,
                                        UINT nIDPDefault) {
    UINT nIDP = nIDPDefault;
    std::string name = FileNameOf(lpszPathName != nullptr ? lpszPathName : "");
    std::string reason;
    try {
        // Rethrowing lets the handlers sort the exception by type. One that matches none of the
        // typed handlers ends in the last, empty one and keeps nIDPDefault.
        std::rethrow_exception(e);
    } catch (const CArchiveException& ae) {
        nIDP = AFX_IDP_FAILED_INVALID_FORMAT;
        reason = ae.m_strReason;
    } catch (const std::bad_alloc&) {
        nIDP = AFX_IDP_FAILED_MEMORY_ALLOC;
    } catch (const CFileException& fe) {
        // The file named by the exception takes precedence over the one the caller was working on.
        if (!fe.m_strFileName.empty()) {
            name = FileNameOf(fe.m_strFileName);
        }
        switch (fe.m_cause) {
            case CFileException::fileNotFound:
                nIDP = AFX_IDP_FAILED_INVALID_PATH;
                break;
            case CFileException::accessDenied:
                nIDP = bSaving ? AFX_IDP_FAILED_ACCESS_WRITE : AFX_IDP_FAILED_ACCESS_READ;
                break;
            case CFileException::diskFull:
                nIDP = AFX_IDP_FAILED_DISK_FULL;
                break;
            case CFileException::notRegularFile:
                nIDP = AFX_IDP_FAILED_NOT_REGULAR_FILE;
                break;
            default:
                nIDP = bSaving ? AFX_IDP_FAILED_IO_ERROR_WRITE : AFX_IDP_FAILED_IO_ERROR_READ;
                break;
        }
    } catch (...) {
    }
    // The reader's reason, when it gave one, follows the framework's message; what they repeat
    // of the file has its control bytes quoted.
    const std::string message = AfxFormatString1(nIDP, QuoteControlBytes(name).c_str());
    AfxMessageBox((reason.empty() ? message : message + "\n\n" + QuoteControlBytes(reason)).c_str(),
                  MB_ICONEXCLAMATION);
}

// A null or empty path means asking for a name, starting from the current path. With bReplace
// FALSE the document keeps its path, title and stamp, although OnSaveDocument still clears the
// modified flag. FALSE comes back when the prompt is cancelled, the overwrite refused or the write
// fails.
BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace) {
    std::string newName = lpszPathName != nullptr ? lpszPathName : "";
    if (newName.empty()) {
        newName = m_strPathName;
        if (bReplace && newName.empty()) {
            // The title, cut where it could not go on as a file name, with the extension.
            newName = m_strTitle.substr(0, m_strTitle.find_first_of(" #%;/\\"));
            std::string ext;
            if (m_pDocTemplate != nullptr &&
                m_pDocTemplate->GetDocString(ext, CDocTemplate::filterExt) && !ext.empty() &&
                !newName.ends_with(ext)) {
                newName += ext;
            }
        }
        CWinApp* pApp = AfxGetApp();
        if (pApp == nullptr ||
            !pApp->DoPromptFileName(newName, AFX_IDS_SAVEFILE, FALSE, m_pDocTemplate)) {
            return FALSE;
        }
    }
    if (!ConfirmOverwrite(newName)) {
        return FALSE;
    }
    if (!OnSaveDocument(newName.c_str())) {
        return FALSE;
    }
    if (bReplace) {
        // SetPathName comes first because the stamp is taken of the normalized m_strPathName.
        // Renewing the stamp after the write keeps the document's own save from looking like an
        // outside change next time.
        SetPathName(newName.c_str());
        m_fileStamp = StampOf(m_strPathName);
    }
    return TRUE;
}

// Asks only when the target is the document's own file and its stamp no longer matches the one
// remembered. A negative size means there is no stamp to compare.
BOOL CDocument::ConfirmOverwrite(const std::string& pathName) const {
    if (m_strPathName.empty() || m_fileStamp.size < 0) {
        return TRUE;
    }
    // By name: the file system tells no two pipes or devices apart as the same file.
    std::error_code ec;
    const std::filesystem::path path = std::filesystem::absolute(pathName, ec);
    // SetPathName normalizes the same way, so "/a/b/../c.txt" matches a stored "/a/c.txt".
    if (ec || path.lexically_normal().string() != m_strPathName) {
        return TRUE;
    }
    const FileStamp now = StampOf(m_strPathName);
    if (now.size < 0 || now == m_fileStamp) {
        return TRUE;
    }
    const std::string name = QuoteControlBytes(FileNameOf(m_strPathName));
    // No is the default button, so pressing Enter does not overwrite.
    return AfxMessageBox(AfxFormatString1(AFX_IDP_ASK_TO_OVERWRITE_CHANGED, name.c_str()).c_str(),
                         MB_YESNO | MB_DEFBUTTON2 | MB_ICONEXCLAMATION) == IDYES;
}

BOOL CDocument::DoFileSave() {
    // A path that is missing or not writable also leads to the prompt, with the old path as the
    // proposal.
    if (m_strPathName.empty() || ::access(m_strPathName.c_str(), W_OK) != 0) {
        return DoSave(nullptr);
    }
    return DoSave(m_strPathName.c_str());
}

// TRUE means the caller may go on, including when the user answers No and gives up the changes.
// After Yes, a cancelled prompt or failed save returns FALSE and so stops the caller too.
BOOL CDocument::SaveModified() {
    if (!m_bModified) {
        return TRUE;
    }
    std::string name = m_strPathName.empty() ? m_strTitle : FileNameOf(m_strPathName);
    if (name.empty()) {
        name = AfxLoadString(AFX_IDS_UNTITLED);
    }
    switch (AfxMessageBox(
        AfxFormatString1(AFX_IDP_ASK_TO_SAVE, QuoteControlBytes(name).c_str()).c_str(),
        MB_YESNOCANCEL)) {
        case IDCANCEL:
            return FALSE;
        case IDYES:
            return DoFileSave();
        default:
            return TRUE;
    }
}

void CDocument::OnFileSave() {
    DoFileSave();
}

void CDocument::OnFileSaveAs() {
    DoSave(nullptr);
}

void CDocument::SetModifiedFlag(BOOL bModified) {
    // Compares truth values, so going from 1 to 2 does not refresh the frame titles.
    const BOOL bChanged = (bModified != FALSE) != (m_bModified != FALSE);
    m_bModified = bModified;
    if (bChanged) {
        UpdateFrameCounts();
    }
}

void CDocument::SetTitle(LPCTSTR lpszTitle) {
    m_strTitle = lpszTitle != nullptr ? lpszTitle : "";
    UpdateFrameCounts();
}

void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU) {
    std::error_code ec;
    std::filesystem::path path = std::filesystem::absolute(lpszPathName, ec);
    // If no absolute path can be formed, the name is kept as given. The title set next is the last
    // component of the result.
    m_strPathName = ec ? std::string(lpszPathName) : path.lexically_normal().string();
    SetTitle(FileNameOf(m_strPathName).c_str());
    CWinApp* pApp = AfxGetApp();
    if (bAddToMRU && pApp != nullptr) {
        pApp->AddToRecentFileList(m_strPathName.c_str());
    }
}

void CDocument::UpdateFrameCounts() {
    // Views without a parent frame are skipped.
    for (CView* pView : m_views) {
        if (CFrameWnd* pFrame = pView->GetParentFrame()) {
            pFrame->OnUpdateFrameTitle(TRUE);
        }
    }
}

void CDocument::AddView(CView* pView) {
    m_views.push_back(pView);
    pView->m_pDocument = this;
}

void CDocument::RemoveView(CView* pView) {
    m_views.erase(std::remove(m_views.begin(), m_views.end(), pView), m_views.end());
    // The back pointer is cleared only if it still points here, so a view already joined to
    // another document keeps that link.
    if (pView->m_pDocument == this) {
        pView->m_pDocument = nullptr;
    }
}

// A POSITION is a one-based index disguised as a pointer, which leaves null free to mean the end.
POSITION CDocument::GetFirstViewPosition() const {
    return m_views.empty() ? nullptr : reinterpret_cast<POSITION>(std::uintptr_t{1});
}

CView* CDocument::GetNextView(POSITION& rPosition) const {
    const auto index = reinterpret_cast<std::uintptr_t>(rPosition);
    if (index == 0 || index > m_views.size()) {
        rPosition = nullptr;
        return nullptr;
    }
    // With two views, position 1 returns m_views[0] and moves to 2; position 2 returns m_views[1]
    // and becomes null. Because positions are indexes, removing a view during the walk shifts the
    // later ones down.
    rPosition = index < m_views.size() ? reinterpret_cast<POSITION>(index + 1) : nullptr;
    return m_views[index - 1];
}

BOOL CDocument::OnCommandTable(UINT nID, int nCode, CCmdUI* pCmdUI) {
    // The document's own table is tried first; CCmdTarget gets the command only if that did not
    // handle it.
    return DispatchCmdMsg(this, s_commands, nID, nCode, pCmdUI) ||
           CCmdTarget::OnCommandTable(nID, nCode, pCmdUI);
}
