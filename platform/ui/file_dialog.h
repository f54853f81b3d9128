// CFileDialog: the Open or Save As dialog. Open asks for an existing file; Save As asks before
// replacing a file and adds the default extension to a name without one.
#pragma once

#include <string>

#include "platform/core/types.h"

class CWnd;

class CFileDialog {
public:
    // lpszDefExt is without its dot. lpszFilter holds pairs of a shown name and its pattern,
    // each part ended by '|', the whole by a second '|': "Map Files(*.map)|*.map|All Files
    // (*)|*||". The dialog is owned by pParentWnd's window, or by the main window.
    CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                LPCTSTR lpszFilter = nullptr, CWnd* pParentWnd = nullptr);

    // IDOK with a file chosen, else IDCANCEL.
    int DoModal();
    const std::string& GetPathName() const { return m_strPathName; }

    std::string m_strTitle;  // the caption; empty: the platform's

private:
    BOOL m_bOpenFileDialog;
    std::string m_strDefExt;
    std::string m_strPathName;
    std::string m_strFilter;
    CWnd* m_pParentWnd;
};
