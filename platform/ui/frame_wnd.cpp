/*
 * Builds the frame window around a FrameHost, which carries the menu, bars and view, and sends
 * commands through the active view, the frame and the application. LoadFrame starts creation,
 * which calls back into OnCreate and from there OnCreateClient and CreateView; InitialUpdateFrame
 * then fills and shows the result. The host exists only between OnCreate and DestroyWindow, so
 * methods that can run outside that time test for null. The frame deletes its views but merely
 * lists its control bars, which belong to others.
 */
#include "platform/ui/frame_wnd.h"

#include <algorithm>

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QToolBar>

#include "platform/ui/cmd_ui.h"
#include "platform/ui/control_bar.h"
#include "platform/ui/document.h"
#include "platform/ui/frame_resources.h"
#include "platform/ui/internal/client_widget.h"
#include "platform/ui/internal/control_bar_widget.h"
#include "platform/ui/internal/drop_files.h"
#include "platform/ui/internal/frame_host.h"
#include "platform/ui/internal/menu_items.h"
#include "platform/ui/internal/window_widget.h"
#include "platform/ui/key_state.h"
#include "platform/ui/resource_table.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/string_table.h"
#include "platform/ui/view.h"
#include "platform/ui/win_app.h"

namespace {

// Asks a command's update handler only whether the command is enabled.
class TestCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override {
        m_bEnabled = bOn != FALSE;
        m_bEnableChanged = TRUE;
    }

    // Starts true, so a command that has no update handler counts as enabled.
    bool m_bEnabled = true;
};

}  // namespace

// One pair of handlers serves both bars: OnBarCheck receives the command's identifier and the
// update handler reads it from pCmdUI, and each looks up the bar with that same identifier.
const CmdEntry<CFrameWnd> CFrameWnd::s_commands[] = {
    {ID_VIEW_STATUS_BAR, &CFrameWnd::OnUpdateControlBarMenu},
    {ID_VIEW_STATUS_BAR, ID_VIEW_STATUS_BAR, &CFrameWnd::OnBarCheck},
    {ID_VIEW_TOOLBAR, &CFrameWnd::OnUpdateControlBarMenu},
    {ID_VIEW_TOOLBAR, ID_VIEW_TOOLBAR, &CFrameWnd::OnBarCheck},
    {ID_INDICATOR_CAPS, &CFrameWnd::OnUpdateKeyIndicator},
    {ID_INDICATOR_NUM, &CFrameWnd::OnUpdateKeyIndicator},
    {ID_INDICATOR_SCRL, &CFrameWnd::OnUpdateKeyIndicator},
};

CFrameWnd::CFrameWnd() = default;

// The window goes first, while the views still exist. The bars may outlive the frame, so their
// back pointers are cleared.
CFrameWnd::~CFrameWnd() {
    DestroyWindow();
    for (CView* pView : m_views) {
        delete pView;
    }
    for (CControlBar* pBar : m_bars) {
        pBar->m_pFrame = nullptr;
    }
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                          CCreateContext* pContext) {
    // The identifier and the context must be stored before Create, because OnCreate runs inside it
    // and reads both.
    m_nIDResource = nIDResource;
    AfxExtractSubString(m_strTitle, AfxLoadString(nIDResource).c_str(), 0);
    m_pCreateContext = pContext;
    const RECT rectDefault{CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT};
    const BOOL bCreated =
        Create(nullptr, m_strTitle.c_str(), dwDefaultStyle & ~WS_CHILD, rectDefault, pParentWnd, 0);
    // The context belongs to the caller and is not kept beyond creation.
    m_pCreateContext = nullptr;
    if (!bCreated) {
        return FALSE;
    }
    // Accelerators wait until here because they attach to the host, which OnCreate has just made.
    if (const AcceleratorTemplate* pAccel = AfxFindAccelerators(nIDResource)) {
        m_pHost->addAccelerators(pAccel->entries);
    }
    if (const char* const* xpm = AfxFindIcon(nIDResource)) {
        m_hWnd->setWindowIcon(QIcon(QPixmap(xpm)));
    }
    return TRUE;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    // One missing dimension replaces both. An available area of 1920 by 1040 gives a frame of 1440
    // by 780; the fixed size stands in when there is no screen.
    if (cs.cx <= 0 || cs.cy <= 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QSize available = screen != nullptr ? screen->availableSize() : QSize(1024, 768);
        cs.cx = available.width() * 3 / 4;
        cs.cy = available.height() * 3 / 4;
    }
    return CWnd::PreCreateWindow(cs);
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1) {
        return -1;
    }
    // The host must exist before OnCreateClient, since CreateView places the new view in it.
    m_pHost = new FrameHost(this, m_hWnd, m_hWnd->client());
    if (QMenuBar* bar = LoadMenuBar(m_nIDResource)) {
        m_pHost->setMenu(bar);
    }
    return OnCreateClient(lpCreateStruct, m_pCreateContext) ? 0 : -1;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
    // A frame without a view class is valid and simply stays empty, so this counts as success.
    if (pContext == nullptr || pContext->m_pNewViewClass == nullptr) {
        return TRUE;
    }
    return CreateView(pContext) != nullptr ? TRUE : FALSE;
}

CView* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID) {
    CObject* pObject = pContext->m_pNewViewClass->CreateObject();
    auto* pView = dynamic_cast<CView*>(pObject);
    if (pView == nullptr) {
        delete pObject;
        return nullptr;
    }
    // The view is listed before its window is made, so if Create fails the frame still owns it and
    // its destructor deletes it.
    m_views.push_back(pView);
    // Joining the document before Create lets code that runs during the view's creation reach the
    // document.
    if (pContext->m_pCurrentDoc != nullptr) {
        pContext->m_pCurrentDoc->AddView(pView);
    }
    if (!pView->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, nID)) {
        return nullptr;
    }
    m_pHost->setCentralWidget(pView->GetSafeHwnd());
    // The first view made becomes the active one, and later views do not displace it.
    if (m_pViewActive == nullptr) {
        m_pViewActive = pView;
    }
    return pView;
}

BOOL CFrameWnd::DestroyWindow() {
    // Clearing the pointer lets this run twice, as when OnClose has destroyed the window and the
    // destructor calls it again.
    if (m_pHost != nullptr) {
        m_pHost->detach();
        m_pHost = nullptr;
    }
    return CWnd::DestroyWindow();
}

void CFrameWnd::OnClose() {
    CDocument* pDocument = GetActiveDocument();
    if (pDocument != nullptr && !pDocument->SaveModified()) {
        return;
    }
    CWinApp* pApp = AfxGetApp();
    // Settled before the window is destroyed, so the answer does not depend on what destruction
    // changes.
    const bool bMain = pApp != nullptr && pApp->m_pMainWnd == this;
    DestroyWindow();
    if (bMain) {
        AfxPostQuitMessage(0);
    }
}

void CFrameWnd::OnDropFiles(HDROP hDropInfo) {
    if (m_hWnd != nullptr) {
        m_hWnd->activateWindow();
    }
    CWinApp* pApp = AfxGetApp();
    // The index 0xFFFFFFFF asks for the number of files instead of a name.
    if (pApp == nullptr || DragQueryFile(hDropInfo, 0xFFFFFFFFu, nullptr, 0) == 0) {
        return;
    }
    // The first call returns the length without the terminator. For "/tmp/a.map" that is 10, and
    // the second call is told 11, the extra place being the string's own terminator.
    std::string path(DragQueryFile(hDropInfo, 0, nullptr, 0), '\0');
    DragQueryFile(hDropInfo, 0, path.data(), UINT(path.size() + 1));
    pApp->OpenDocumentFile(path.c_str());
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL bMakeVisible) {
    // Views are updated before the frame is shown, so it appears with its contents ready.
    for (CView* pView : m_views) {
        pView->OnInitialUpdate();
    }
    if (bMakeVisible) {
        int nCmdShow = -1;
        CWinApp* pApp = AfxGetApp();
        if (pApp != nullptr && pApp->m_pMainWnd == this) {
            nCmdShow = pApp->m_nCmdShow;
            // The start-up show state is used once; with -1 left behind, later calls show the
            // frame with SW_SHOW.
            pApp->m_nCmdShow = -1;
        }
        ActivateFrame(nCmdShow);
    }
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::ActivateFrame(int nCmdShow) {
    ShowWindow(nCmdShow == -1 ? SW_SHOW : nCmdShow);
    if (m_hWnd != nullptr && IsWindowVisible()) {
        m_hWnd->activateWindow();
    }
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    if (m_hWnd == nullptr) {
        return;
    }
    const QString frameTitle = QString::fromStdString(m_strTitle);
    const CDocument* pDoc = GetActiveDocument();
    const bool bModified = pDoc != nullptr && pDoc->IsModified();
    QString title = frameTitle;
    QString shown = frameTitle;
    if (bAddToTitle && (GetStyle() & FWS_ADDTOTITLE) && pDoc != nullptr) {
        // Qt's marker "[*]" shows as "*" while the window is modified and as nothing else; a
        // "[*]" of the document's own title is doubled, which shows it as it is.
        QString docTitle = QString::fromStdString(pDoc->GetTitle());
        // This must be built before the next line, whose replace changes docTitle in place. For a
        // modified "a.map" in the frame "Editor", shown is "a.map* - Editor" and title is
        // "a.map[*] - Editor".
        shown = docTitle + (bModified ? "*" : "") + " - " + frameTitle;
        title = docTitle.replace("[*]", "[*][*]") + "[*] - " + frameTitle;
    }
    m_hWnd->setWindowTitle(title);
    m_hWnd->setWindowModified(bModified);
    // A screen reader names the main window by the title it shows.
    if (m_pHost != nullptr) {
        m_pHost->setAccessibleName(shown);
    }
}

CDocument* CFrameWnd::GetActiveDocument() const {
    return m_pViewActive != nullptr ? m_pViewActive->GetDocument() : nullptr;
}

// Sends the identifier along the same route twice, first to ask whether it is enabled and then to
// run it. Keys and other sources that show no grey state are thus held to the same rule as menu
// items.
BOOL CFrameWnd::OnCommand(UINT nID) {
    TestCmdUI state;
    state.m_nID = nID;
    OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state);
    if (!state.m_bEnabled) {
        return FALSE;
    }
    return OnCmdMsg(nID, CN_COMMAND, nullptr);
}

// The first taker ends the search, for update queries as well as commands, so a view's handler
// hides the frame's or application's handler for the same identifier.
BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI) {
    if (m_pViewActive != nullptr && m_pViewActive->OnCmdMsg(nID, nCode, pCmdUI)) {
        return TRUE;
    }
    if (CWnd::OnCmdMsg(nID, nCode, pCmdUI)) {
        return TRUE;
    }
    CWinApp* pApp = AfxGetApp();
    return pApp != nullptr && pApp->OnCmdMsg(nID, nCode, pCmdUI) ? TRUE : FALSE;
}

BOOL CFrameWnd::OnCommandTable(UINT nID, int nCode, CCmdUI* pCmdUI) {
    return DispatchCmdMsg(this, s_commands, nID, nCode, pCmdUI) ||
           CWnd::OnCommandTable(nID, nCode, pCmdUI);
}

void CFrameWnd::OnIdleUpdateCmdUI() {
    // Works on a copy, because an update handler that adds or removes a bar would invalidate
    // iterators into m_bars.
    const std::vector<CControlBar*> bars = m_bars;
    for (CControlBar* pBar : bars) {
        if (pBar->IsVisible()) {
            pBar->OnUpdateCmdUI(this, TRUE);
        }
    }
}

void CFrameWnd::EnableDocking(DWORD dwDockStyle) {
    // Only the side bits are kept. DockControlBar reads them when called, so this must come first;
    // bars already docked are not moved.
    m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY;
}

void CFrameWnd::DockControlBar(CControlBar* pBar) {
    auto* toolBar = qobject_cast<QToolBar*>(pBar->m_pWidget->widget);
    if (toolBar == nullptr || m_pHost == nullptr) {
        return;
    }
    // A bar allowing left and top in a frame allowing every side docks at the top and may be
    // dragged to either. With no side in common it is not docked at all.
    const DWORD dwAllowed = pBar->GetDockStyle() & m_dwDockStyle;
    const struct {
        DWORD dwAlign;
        Qt::ToolBarArea area;
    } sides[] = {{CBRS_ALIGN_TOP, Qt::TopToolBarArea},
                 {CBRS_ALIGN_BOTTOM, Qt::BottomToolBarArea},
                 {CBRS_ALIGN_LEFT, Qt::LeftToolBarArea},
                 {CBRS_ALIGN_RIGHT, Qt::RightToolBarArea}};
    Qt::ToolBarAreas areas;
    for (const auto& side : sides) {
        if (dwAllowed & side.dwAlign) {
            areas |= side.area;
        }
    }
    toolBar->setAllowedAreas(areas);
    for (const auto& side : sides) {
        if (dwAllowed & side.dwAlign) {
            // Keeps a hidden bar hidden across docking. isHidden is asked because isVisible is
            // false for every bar until the frame itself is shown.
            const bool bShown = !toolBar->isHidden();
            m_pHost->addToolBar(side.area, toolBar);
            toolBar->setVisible(bShown);
            return;
        }
    }
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) const {
    const auto it = std::find_if(m_bars.begin(), m_bars.end(), [nID](const CControlBar* pBar) {
        return pBar->GetDlgCtrlID() == nID;
    });
    return it != m_bars.end() ? *it : nullptr;
}

// The change happens at once, as the delay argument is ignored.
void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL) {
    if (pBar->m_pWidget->widget != nullptr) {
        pBar->m_pWidget->widget->setVisible(bShow != FALSE);
    }
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText) {
    // The cast also yields null when there is no such bar, so the text is then dropped.
    if (auto* pBar = dynamic_cast<CStatusBar*>(GetControlBar(AFX_IDW_STATUS_BAR))) {
        pBar->SetWindowText(lpszText);
    }
}

void CFrameWnd::OnBarCheck(UINT nID) {
    if (CControlBar* pBar = GetControlBar(nID)) {
        ShowControlBar(pBar, !pBar->IsVisible(), FALSE);
    }
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI) {
    if (const CControlBar* pBar = GetControlBar(pCmdUI->m_nID)) {
        pCmdUI->SetCheck(pBar->IsVisible() ? 1 : 0);
    }
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI) {
    int nVirtKey = 0;
    switch (pCmdUI->m_nID) {
        case ID_INDICATOR_CAPS:
            nVirtKey = VK_CAPITAL;
            break;
        case ID_INDICATOR_NUM:
            nVirtKey = VK_NUMLOCK;
            break;
        case ID_INDICATOR_SCRL:
            nVirtKey = VK_SCROLL;
            break;
        default:
            return;
    }
    // The low bit of the key state is the lock's toggle; the high bit would only tell whether the
    // key is held down.
    pCmdUI->Enable((GetKeyState(nVirtKey) & 1) != 0);
}

void CFrameWnd::AddControlBar(CControlBar* pBar) {
    m_bars.push_back(pBar);
}

void CFrameWnd::RemoveControlBar(CControlBar* pBar) {
    // Removing a bar that is not listed changes nothing.
    m_bars.erase(std::remove(m_bars.begin(), m_bars.end(), pBar), m_bars.end());
}
