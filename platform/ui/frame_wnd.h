// CFrameWnd: the program's main window: a caption, a menu, accelerator keys, an icon, control
// bars docked at its sides and the view that fills the rest. It receives every command of its
// menu, bars and keys and routes it in the framework's order: the active view (which passes it
// on to its document), then the frame itself, then the application. It shows and hides its
// bars (ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, with check marks) and keeps the lock-key
// indicators of its status bar.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/cmd_target.h"
#include "platform/ui/framework_ids.h"
#include "platform/ui/wnd.h"

class CControlBar;
class CDocTemplate;
class CDocument;
class CView;
class FrameHost;

constexpr DWORD WS_OVERLAPPEDWINDOW = 0x00CF0000;
// The caption shows the active document's title before the frame's own title.
constexpr DWORD FWS_ADDTOTITLE = 0x00008000;
constexpr DWORD AFX_WS_DEFAULT_VIEW = WS_CHILD | WS_VISIBLE | WS_BORDER;

// What a new frame is to show: the class of its view and the document the view belongs to.
struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
};

class CFrameWnd : public CWnd {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Makes the frame window from the resources with the identifier: the caption from the
    // first field of its string, its menu, its accelerators and its icon. OnCreate makes the
    // view that pContext names. FALSE, with no window, when creation failed.
    virtual BOOL LoadFrame(UINT nIDResource,
                           DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    // Gives a frame without a size three quarters of the screen.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Sets up the menu bar and the bar area, then makes the view (OnCreateClient); -1 when the
    // view cannot be made.
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    // Makes a view of the context's class, joined to the context's document; the frame owns it.
    CView* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
    BOOL DestroyWindow() override;
    // The close box and Exit: once the active document may go (SaveModified), destroys the
    // window; for the application's main window this also ends the message loop.
    virtual void OnClose();
    // Files dropped on the frame: the first one opens as Open opens a file. One document is
    // shown at a time, so the others are not opened one after another over it.
    void OnDropFiles(HDROP hDropInfo) override;

    // Gives every view its first update, shows the frame when bMakeVisible (as the application's
    // m_nCmdShow says) and sets the caption.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    virtual void ActivateFrame(int nCmdShow);
    // "<document title> - <frame title>" with FWS_ADDTOTITLE and an active document, else the
    // frame title alone; a modified document's title is marked "<document title>* - ...". The
    // title so shown is also the frame's name to a screen reader.
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);

    CView* GetActiveView() const { return m_pViewActive; }
    CDocument* GetActiveDocument() const;

    // A command of the frame's menu, toolbar or keys. Routed unless an update handler disables
    // it; TRUE when a handler took it. A command that nobody handles does nothing.
    BOOL OnCommand(UINT nID);
    BOOL OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI) override;
    // Updates the items of the shown bars; called while the program is idle.
    void OnIdleUpdateCmdUI();

    // The sides (CBRS_ALIGN_) at which bars may dock.
    void EnableDocking(DWORD dwDockStyle);
    // Docks the bar at the first side, of top, bottom, left and right, that both allow.
    void DockControlBar(CControlBar* pBar);
    CControlBar* GetControlBar(UINT nID) const;
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);

    // Puts the text in the message pane of the status bar, if there is one, until a prompt
    // replaces it.
    void SetMessageText(LPCTSTR lpszText);

    // Shows or hides the bar whose identifier is the command's.
    void OnBarCheck(UINT nID);
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    // Enables an indicator pane while its lock key is on.
    void OnUpdateKeyIndicator(CCmdUI* pCmdUI);

    // The main window inside the frame that carries its menu, bars and view; null without a
    // window.
    FrameHost* GetHost() const { return m_pHost; }

    std::string m_strTitle;

protected:
    BOOL OnCommandTable(UINT nID, int nCode, CCmdUI* pCmdUI) override;

private:
    friend class CControlBar;
    void AddControlBar(CControlBar* pBar);
    void RemoveControlBar(CControlBar* pBar);

    static const CmdEntry<CFrameWnd> s_commands[];

    UINT m_nIDResource = 0;
    CCreateContext* m_pCreateContext = nullptr;  // only while LoadFrame runs
    FrameHost* m_pHost = nullptr;
    CView* m_pViewActive = nullptr;
    std::vector<CView*> m_views;
    std::vector<CControlBar*> m_bars;
    DWORD m_dwDockStyle = 0;
};
