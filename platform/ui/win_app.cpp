/*
 * Carries a program from its command line to its exit status. AfxWinMain makes the Qt application,
 * answers the command line, then hands over to InitInstance and Run; ExitInstance tears down on
 * both the failed and the normal path. Documents are opened through the first template, after the
 * modified ones have been asked about where an open may replace them. The free functions reach the
 * application through g_pApp, and m_nExitCode gathers the status from whichever step settles it.
 * Settings are read and written through a profile opened anew for each call.
 */
#include "platform/ui/win_app.h"

#include <climits>
#include <csignal>
#include <cstdlib>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QSettings>
#include <QString>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/core/control_bytes.h"
#include "platform/core/language.h"
#include "platform/ui/cmd_ui.h"
#include "platform/ui/command_line_info.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/document.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/framework_ids.h"
#include "platform/ui/internal/command_line_check.h"
#include "platform/ui/internal/print_job.h"
#include "platform/ui/internal/profile.h"
#include "platform/ui/internal/window_widget.h"
#include "platform/ui/message_box.h"
#include "platform/ui/recent_file_list.h"
#include "platform/ui/string_table.h"
#include "platform/ui/translation.h"
#include "platform/ui/view.h"

namespace {

// Set by the constructor, so the free functions work before AfxWinInit; null when no application
// object exists.
CWinApp* g_pApp = nullptr;

// Whether the arguments ask Qt for a platform or a display (-platform NAME, -display NAME).
bool NamesPlatform(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-platform" || arg == "--platform" || arg == "-display" || arg == "--display") {
            return true;
        }
    }
    return false;
}

}  // namespace

// OnOpenRecentFile takes the whole range of IDs and works out the entry from the ID; the update
// handler is bound to the first ID alone.
const CmdEntry<CWinApp> CWinApp::s_commands[] = {
    {ID_APP_EXIT, &CWinApp::OnAppExit},
    {ID_FILE_MRU_FILE1, &CWinApp::OnUpdateRecentFileMenu},
    {ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, &CWinApp::OnOpenRecentFile},
};

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_nCmdShow(SW_SHOW) {
    if (lpszAppName != nullptr) {
        m_strAppName = lpszAppName;
    }
    g_pApp = this;
}

CWinApp::~CWinApp() {
    // An application object made later may have taken the pointer over; its registration must
    // survive this one's end.
    if (g_pApp == this) {
        g_pApp = nullptr;
    }
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::Run() {
    QMetaObject::Connection idle;
    // Qt emits aboutToBlock when the event loop is about to wait, which makes it the idle moment.
    // Modal loops on this thread emit it too, so the bars are also updated while a dialog is open.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
        idle = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock,
                                [this] { OnIdle(0); });
    }
    // A quit posted during InitInstance skips the loop altogether; its code is already in
    // m_nExitCode.
    if (!m_bQuitPosted) {
        m_bRunning = true;
        m_nExitCode = QApplication::exec();
        m_bRunning = false;
    }
    m_bQuitPosted = false;
    // Cut before ExitInstance, so no idle call can reach the main window while it is being
    // deleted.
    QObject::disconnect(idle);
    return ExitInstance();
}

int CWinApp::ExitInstance() {
    if (m_pRecentFileList) {
        m_pRecentFileList->WriteList();
    }
    // The window goes before the templates: a view's destructor calls its document, and the
    // documents go with their templates.
    delete m_pMainWnd;
    m_pMainWnd = nullptr;
    for (CDocTemplate* pTemplate : m_templates) {
        delete pTemplate;
    }
    m_templates.clear();
    m_pRecentFileList.reset();
    return m_nExitCode;
}

BOOL CWinApp::OnIdle(LONG) {
    if (auto* pFrame = dynamic_cast<CFrameWnd*>(m_pMainWnd)) {
        pFrame->OnIdleUpdateCmdUI();
    }
    return FALSE;
}

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey) {
    m_strRegistryKey = lpszRegistryKey;
    // Copies the name as it stands now, so the application name must be settled first, by the
    // constructor or AfxWinInit.
    m_strProfileName = m_strAppName;
    MoveKeyedProfile(m_strRegistryKey, m_strProfileName);
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
    // An earlier list is dropped without being written. With nMaxMRU 0 there is no list at all:
    // additions are ignored and the menu entry is disabled.
    m_pRecentFileList.reset();
    if (nMaxMRU != 0) {
        m_pRecentFileList =
            std::make_unique<CRecentFileList>(0, "Recent File List", "File%d", int(nMaxMRU));
        m_pRecentFileList->ReadList();
    }
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) {
    m_templates.push_back(pTemplate);
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) {
    for (size_t i = 0; i < m_args.size(); ++i) {
        const std::string& arg = m_args[i];
        // Tells the parser that nothing follows: of two arguments, the second has i 1, and 1 + 1
        // equals the size. With no arguments ParseParam is not called and rCmdInfo stays as the
        // caller made it.
        const bool bLast = i + 1 == m_args.size();
        const bool bFlag = CCommandLineInfo::IsFlag(arg.c_str()) != FALSE;
        rCmdInfo.ParseParam(bFlag ? arg.c_str() + 1 : arg.c_str(), bFlag, bLast);
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo) {
    switch (rCmdInfo.m_nShellCommand) {
        case CCommandLineInfo::FileNew:
            // Sent as a command first, so that a handler elsewhere in the routing can take it;
            // s_commands has no entry for New, hence the direct call when nobody does.
            if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr)) {
                OnFileNew();
            }
            // Success is judged by the main window, since neither way of making the document
            // reports a result here.
            return m_pMainWnd != nullptr ? TRUE : FALSE;
        case CCommandLineInfo::FileOpen:
            return OpenDocumentFile(rCmdInfo.m_strFileName.c_str()) != nullptr ? TRUE : FALSE;
        case CCommandLineInfo::FilePrint: {
            // Printing from the command line takes the default printer without asking.
            if (!PrintJob::HasDefaultPrinter()) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                             AfxFormatText(AFX_CONTEXT_COMMAND_LINE,
                                           AFX_TEXT("CommandLine",
                                                    "there is no default printer to print %1 on"),
                                           {QuoteControlBytes(rCmdInfo.m_strFileName)})
                                 .c_str());
                m_nExitCode = 1;
                return FALSE;
            }
            // Set before the file is opened, so that a frame made by the opening finds the hidden
            // state.
            m_nCmdShow = SW_HIDE;
            CDocument* pDoc = OpenDocumentFile(rCmdInfo.m_strFileName.c_str());
            if (pDoc == nullptr) {
                return FALSE;
            }
            POSITION pos = pDoc->GetFirstViewPosition();
            if (CView* pView = pDoc->GetNextView(pos)) {
                pView->OnCmdMsg(ID_FILE_PRINT_DIRECT, CN_COMMAND, nullptr);
            }
            m_nExitCode = 0;
            return FALSE;
        }
        default:
            return TRUE;
    }
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName) {
    // A refusal and a failed open both give null; a caller that must tell them apart makes the two
    // calls itself, as OnOpenRecentFile does.
    return SaveAllModified() ? OpenWithTemplate(lpszFileName) : nullptr;
}

CDocument* CWinApp::OpenWithTemplate(LPCTSTR lpszFileName) {
    return m_templates.empty() ? nullptr : m_templates.front()->OpenDocumentFile(lpszFileName);
}

BOOL CWinApp::SaveAllModified() {
    // Stops at the first refusal; documents saved for earlier templates stay saved.
    for (CDocTemplate* pTemplate : m_templates) {
        if (!pTemplate->SaveAllModified()) {
            return FALSE;
        }
    }
    return TRUE;
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName) {
    if (m_pRecentFileList) {
        m_pRecentFileList->Add(lpszPathName);
        // Written at once, so the entry is kept even if the program ends without reaching
        // ExitInstance.
        m_pRecentFileList->WriteList();
    }
}

BOOL CWinApp::DoPromptFileName(std::string& fileName, UINT nIDSTitle, BOOL bOpenFileDialog,
                               CDocTemplate* pTemplate) {
    if (pTemplate == nullptr && !m_templates.empty()) {
        pTemplate = m_templates.front();
    }
    std::string filter;
    std::string ext;
    if (pTemplate != nullptr) {
        std::string name;
        // Both strings are needed for the template's own line. The name "Text" with the extension
        // ".txt" gives "Text|*.txt|", and the line for all files closes the filter with a double
        // bar. Without a name the extension is not fetched, so no default extension is offered
        // either.
        if (pTemplate->GetDocString(name, CDocTemplate::filterName) && !name.empty() &&
            pTemplate->GetDocString(ext, CDocTemplate::filterExt) && !ext.empty()) {
            filter = name + "|*" + ext + "|";
        }
    }
    // Every file: "*", since a name without a dot is a file too.
    filter += AfxLoadString(AFX_IDS_ALLFILTER) + "|*||";
    // The dialog gets the extension without its dot: ".txt" becomes "txt".
    const std::string defExt = ext.size() > 1 && ext[0] == '.' ? ext.substr(1) : ext;
    CFileDialog dialog(bOpenFileDialog, defExt.c_str(), fileName.c_str(), filter.c_str());
    dialog.m_strTitle = AfxLoadString(nIDSTitle);
    // On cancel fileName keeps what the caller put in it.
    if (dialog.DoModal() != IDOK) {
        return FALSE;
    }
    fileName = dialog.GetPathName();
    return TRUE;
}

std::string CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry,
                                      LPCTSTR lpszDefault) const {
    const std::unique_ptr<QSettings> settings = OpenProfile(m_strProfileName);
    settings->beginGroup(QString::fromUtf8(lpszSection));
    const QVariant value = settings->value(QString::fromUtf8(lpszEntry));
    // Only a missing entry takes the default; one stored as an empty string is returned empty.
    if (!value.isValid()) {
        return lpszDefault != nullptr ? lpszDefault : "";
    }
    return value.toString().toStdString();
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue) const {
    const std::unique_ptr<QSettings> settings = OpenProfile(m_strProfileName);
    settings->beginGroup(QString::fromUtf8(lpszSection));
    if (lpszValue == nullptr) {
        settings->remove(QString::fromUtf8(lpszEntry));
    } else {
        settings->setValue(QString::fromUtf8(lpszEntry), QString::fromUtf8(lpszValue));
    }
    settings->endGroup();
    // setValue and remove may leave the change in memory; sync writes it now, so that status can
    // report a failed write to the caller.
    settings->sync();
    return settings->status() == QSettings::NoError ? TRUE : FALSE;
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault) const {
    const std::string value = GetProfileString(lpszSection, lpszEntry);
    char* end = nullptr;
    const long number = std::strtol(value.c_str(), &end, 10);
    // The whole text must be a number: "12x" stops at the x and gives nDefault. Where long is
    // wider than int, 3000000000 is caught by the range test. A negative entry passes and comes
    // back as its unsigned value, which a cast to int turns back.
    if (value.empty() || *end != '\0' || number < INT_MIN || number > INT_MAX) {
        return UINT(nDefault);
    }
    return UINT(number);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue) const {
    return WriteProfileString(lpszSection, lpszEntry, std::to_string(nValue).c_str());
}

void CWinApp::OnFileNew() {
    if (!m_templates.empty()) {
        m_templates.front()->OpenDocumentFile(nullptr);
    }
}

void CWinApp::OnFileOpen() {
    std::string fileName;
    if (DoPromptFileName(fileName, AFX_IDS_OPENFILE, TRUE, nullptr)) {
        OpenDocumentFile(fileName.c_str());
    }
}

void CWinApp::OnAppExit() {
    if (m_pMainWnd != nullptr && m_pMainWnd->GetSafeHwnd() != nullptr) {
        // QWidget::close sends a close event, which the window may still refuse, for example over
        // unsaved changes.
        m_pMainWnd->GetSafeHwnd()->close();
    }
}

void CWinApp::OnOpenRecentFile(UINT nID) {
    // The third recent-file command gives index 2. An ID below the range wraps around in the
    // unsigned subtraction and turns negative as an int, so the test below rejects it.
    const int nIndex = int(nID - ID_FILE_MRU_FILE1);
    if (!m_pRecentFileList || nIndex < 0 || nIndex >= m_pRecentFileList->GetCount()) {
        return;
    }
    const std::string path = (*m_pRecentFileList)[nIndex];
    // Asked here rather than through OpenDocumentFile, so that a refusal leaves the entry in the
    // list and only a failed open removes it.
    if (!SaveAllModified()) {
        return;
    }
    // The save question's save may have moved the list: the entry goes by its name.
    if (OpenWithTemplate(path.c_str()) == nullptr) {
        m_pRecentFileList->Remove(path);
        m_pRecentFileList->WriteList();
    }
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI) {
    if (m_pRecentFileList) {
        m_pRecentFileList->UpdateMenu(pCmdUI);
    } else {
        pCmdUI->Enable(FALSE);
    }
}

BOOL CWinApp::OnCommandTable(UINT nID, int nCode, CCmdUI* pCmdUI) {
    return DispatchCmdMsg(this, s_commands, nID, nCode, pCmdUI) ||
           CCmdTarget::OnCommandTable(nID, nCode, pCmdUI);
}

CWinApp* AfxGetApp() {
    return g_pApp;
}

CWnd* AfxGetMainWnd() {
    return g_pApp != nullptr ? g_pApp->m_pMainWnd : nullptr;
}

void AfxPostQuitMessage(int nExitCode) {
    // Outside the loop Qt would refuse every later event loop, modal dialogs included.
    if (g_pApp != nullptr && !g_pApp->m_bRunning) {
        g_pApp->m_bQuitPosted = true;
        g_pApp->m_nExitCode = nExitCode;
        return;
    }
    // Makes exec return this code, which Run then stores in m_nExitCode.
    QCoreApplication::exit(nExitCode);
}

void AfxWinInit(CWinApp* pApp, std::vector<std::string> args) {
    // The name given to the constructor wins, then the string resource, then Qt's application
    // name.
    if (pApp->m_strAppName.empty()) {
        pApp->m_strAppName = AfxLoadString(AFX_IDS_APP_TITLE);
    }
    if (pApp->m_strAppName.empty()) {
        pApp->m_strAppName = QCoreApplication::applicationName().toStdString();
    }
    AfxSetAppName(pApp->m_strAppName.c_str());
    pApp->m_args = std::move(args);
    pApp->m_bQuitPosted = false;
    if (qApp != nullptr) {
        // Otherwise Qt could end the loop when a dialog closes while no other window is shown; the
        // end is left to an explicit quit.
        qApp->setQuitOnLastWindowClosed(false);
    }
}

int AfxWinMain(CWinApp& app, int argc, char* argv[], const CommandLineTexts& texts) {
    // A save past the file size limit fails (EFBIG) and is reported as a failed save; the
    // signal would end the program with the edits and leave the temporary file.
    ::signal(SIGXFSZ, SIG_IGN);
    // Worked out before QApplication is made, because its constructor removes the options it knows
    // from argv, and before the variable tested here is set below.
    const bool bNoDisplay = !NamesPlatform(argc, argv) && qEnvironmentVariableIsEmpty("DISPLAY") &&
                            qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                            qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (bNoDisplay) {
        // Qt would end the program before the command line could be answered.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Lives until this function returns, so the widgets that ExitInstance deletes go while Qt is
    // still up.
    QApplication application(argc, argv);
    AfxInstallQtTranslation();
    // A value, 0 included, means that the command line has been dealt with and the program ends;
    // an empty optional means that it is to start.
    if (const std::optional<int> status = AnswerCommandLine(QApplication::arguments(), texts)) {
        return *status;
    }
    if (bNoDisplay) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(QApplication::applicationName()),
                     AfxTranslate(AFX_CONTEXT_COMMAND_LINE,
                                  AFX_TEXT("CommandLine",
                                           "no display to show a window on (DISPLAY is not set)"))
                         .c_str());
        return 1;
    }
    AfxWinInit(&app, WithoutLanguageOption(argc, argv));
    // A FALSE need not be an error: after printing from the command line m_nExitCode is 0.
    // ExitInstance runs either way, to release whatever InitInstance had set up.
    if (!app.InitInstance()) {
        return app.ExitInstance();
    }
    return app.Run();
}
