// CWinApp: the application object, one per program. Its InitInstance sets the program up:
// the profile (settings) key, the recent-file list, the document templates and what the
// command line asks for; Run is the message loop. It takes the commands that the frame and the
// view leave: New, Open, the recent files and Exit.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/types.h"
#include "platform/ui/cmd_target.h"

class CCommandLineInfo;
class CDocTemplate;
class CDocument;
class CRecentFileList;
class CWnd;

class CWinApp : public CCmdTarget {
public:
    // Without a name the application takes the string AFX_IDS_APP_TITLE at AfxWinInit.
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    // The message loop, with OnIdle each time it has no message left; then ExitInstance, whose
    // result it returns.
    virtual int Run();
    // Writes the recent-file list, destroys the main window and the templates with their
    // documents; returns m_nExitCode.
    virtual int ExitInstance();
    // The work of an idle moment: the main frame's bars are updated. FALSE: nothing is left.
    virtual BOOL OnIdle(LONG lCount);

    // Names the key the settings were kept under: the application's profile lives in the
    // user's configuration folder, in <name>/<name>.conf after the application's name in lower
    // case (~/.config/korvel/korvel.conf); a profile kept under the key (<key>/<name>.conf there)
    // moves there the first time, unless the profile exists already.
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    // Reads the recent-file list of nMaxMRU entries, in section "Recent File List", values
    // "File1" on.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    // The application owns the template from now on.
    void AddDocTemplate(CDocTemplate* pTemplate);
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    // Makes a new document, or opens the file, or opens and prints it (then FALSE, which ends
    // the program). FALSE when that failed.
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);
    // Opens the file into the document, once the document that it replaces may go
    // (SaveAllModified); null when it may not or the file could not be opened.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    // Asks every modified document whether to save it; FALSE when one is not to go.
    virtual BOOL SaveAllModified();
    virtual void AddToRecentFileList(LPCTSTR lpszPathName);
    // Asks for a file in the Open or Save As dialog titled by string nIDSTitle, offering the
    // template's file type and all files. fileName is the name offered and then the one
    // chosen. FALSE when cancelled.
    BOOL DoPromptFileName(std::string& fileName, UINT nIDSTitle, BOOL bOpenFileDialog,
                          CDocTemplate* pTemplate);

    // The profile of the application: the value, or lpszDefault (empty when null) without one.
    std::string GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry,
                                 LPCTSTR lpszDefault = nullptr) const;
    // A null value removes the entry.
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue) const;
    // The entry as a whole number, or nDefault without one or when it is no number.
    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault) const;
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue) const;

    void OnFileNew();
    void OnFileOpen();
    // Closes the main window, which ends the message loop.
    void OnAppExit();
    // Opens the entry of the recent-file list; an entry that fails to open leaves the list,
    // one that is not opened because the current document may not go stays.
    void OnOpenRecentFile(UINT nID);
    void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);

    CWnd* m_pMainWnd = nullptr;  // the main frame; the application destroys it at exit
    int m_nCmdShow;              // how the main frame is first shown
    std::string m_strAppName;
    std::string m_strRegistryKey;
    std::string m_strProfileName;
    std::vector<std::string> m_args;  // the command line, after the program's name
    // The exit status: the message loop's result once Run has run it. Before that 1, the code
    // of a quit posted before the loop, or 0 after a command line that printed its file.
    int m_nExitCode = 1;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;

protected:
    BOOL OnCommandTable(UINT nID, int nCode, CCmdUI* pCmdUI) override;

private:
    friend void AfxPostQuitMessage(int nExitCode);
    friend void AfxWinInit(CWinApp* pApp, std::vector<std::string> args);

    static const CmdEntry<CWinApp> s_commands[];

    // Opens the file through the first template, asking nothing.
    CDocument* OpenWithTemplate(LPCTSTR lpszFileName);

    std::vector<CDocTemplate*> m_templates;
    bool m_bRunning = false;     // Run is in its message loop
    bool m_bQuitPosted = false;  // the loop is to end as soon as it starts
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
// Ends the message loop with the exit code once the current message has been handled; called
// before the loop runs, the loop ends as soon as it starts.
void AfxPostQuitMessage(int nExitCode);
// Readies the framework for the application: its name, which also captions the message boxes,
// and its command line. Needs the Qt application and the registered resources.
void AfxWinInit(CWinApp* pApp, std::vector<std::string> args);
// What the program prints of its command line: the usage (for -h and --help, on standard
// output), what --version prints, each line ending in a newline, and the line that follows a
// usage error's on standard error to point to --help.
struct CommandLineTexts {
    LPCTSTR lpszUsage;
    LPCTSTR lpszVersion;
    LPCTSTR lpszUsageHint;
};
// Runs the program: makes the Qt application, which takes Qt's own options (-platform,
// -display ...); answers -h, --help and --version and refuses an unknown option or what the
// framework's command line cannot take (exit status 1, on standard error a line that says why
// and the hint); then
// AfxWinInit, InitInstance and, when that succeeds, the message loop. Returns the exit status.
// With no display to reach (no DISPLAY or WAYLAND_DISPLAY, no platform asked for), the command
// line is still answered, and a program that is to start says that it has no display.
int AfxWinMain(CWinApp& app, int argc, char* argv[], const CommandLineTexts& texts);
