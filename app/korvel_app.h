// CKorvelApp: the application: it sets up the settings key, the recent-file list and the one
// document template (document, main frame, view), carries out the command line and shows the
// main window, which opens map files dropped on it. Its own commands are the About box and the
// help window.
#pragma once

#include "platform/ui/win_app.h"

class CKorvelApp : public CWinApp {
public:
    BOOL InitInstance() override;

    void OnAppAbout();
    // The help window: the keys, the commands and how the wave search works (HelpPage).
    void OnHelpFinder();

protected:
    BOOL OnCommandTable(UINT nID, int nCode, CCmdUI* pCmdUI) override;

private:
    static const CmdEntry<CKorvelApp> s_commands[];
};

extern CKorvelApp theApp;
