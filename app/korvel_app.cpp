/*
 * Starts the program and answers its two help commands. InitInstance readies the settings and the
 * document template, lets the command line create or open a document through that template, and
 * only then shows the main window. Commands that the table here does not take go on to CWinApp.
 */
#include "app/korvel_app.h"

#include "app/about_dlg.h"
#include "app/help_page.h"
#include "app/korvel_doc.h"
#include "app/korvel_view.h"
#include "app/main_frame.h"
#include "platform/ui/command_line_info.h"
#include "platform/ui/framework_ids.h"
#include "platform/ui/help_window.h"
#include "platform/ui/single_doc_template.h"
#include "platform/ui/string_table.h"
#include "res/resource.h"

CKorvelApp theApp;

const CmdEntry<CKorvelApp> CKorvelApp::s_commands[] = {
    {ID_APP_ABOUT, &CKorvelApp::OnAppAbout},
    {ID_HELP_FINDER, &CKorvelApp::OnHelpFinder},
    {ID_FILE_NEW, &CWinApp::OnFileNew},
    {ID_FILE_OPEN, &CWinApp::OnFileOpen},
};

BOOL CKorvelApp::InitInstance() {
    // The key must be set first, because LoadStdProfileSettings reads the recent files, at most 4,
    // from under it.
    SetRegistryKey("Local AppWizard-Generated Applications");
    LoadStdProfileSettings(4);

    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CKorvelDoc),
                                          RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CKorvelView)));

    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    // The main window is used below, so a command line that fails ends the start here.
    if (!ProcessShellCommand(cmdInfo)) {
        return FALSE;
    }

    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
    m_pMainWnd->DragAcceptFiles();
    return TRUE;
}

void CKorvelApp::OnAppAbout() {
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}

void CKorvelApp::OnHelpFinder() {
    std::string title;
    AfxExtractSubString(title, AfxLoadString(ID_HELP_FINDER).c_str(), 1);
    AfxShowHelp(title.c_str(), HelpPage());
}

BOOL CKorvelApp::OnCommandTable(UINT nID, int nCode, CCmdUI* pCmdUI) {
    return DispatchCmdMsg(this, s_commands, nID, nCode, pCmdUI) ||
           CWinApp::OnCommandTable(nID, nCode, pCmdUI);
}
