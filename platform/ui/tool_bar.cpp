/*
 * Turns a toolbar resource into Qt actions and keeps them in step with the state of their
 * commands. Create makes an empty QToolBar and LoadToolBar fills it with an action per button, the
 * command's identifier stored as the action's data. ApplyPrompts and OnUpdateCmdUI read the
 * identifier back from there, so there is no second list of buttons to maintain. A click goes out
 * through FrameHost::RouteCommand, while state comes back through a short-lived ToolCmdUI around
 * each action.
 */
#include "platform/ui/tool_bar.h"

#include <QAction>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>

#include "platform/ui/cmd_ui.h"
#include "platform/ui/frame_resources.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/internal/control_bar_widget.h"
#include "platform/ui/internal/frame_host.h"
#include "platform/ui/internal/tool_button_accessible.h"
#include "platform/ui/string_table.h"

namespace {

// The update of one button: enabling it, and pressing it for a check or a radio mark.
class ToolCmdUI : public CCmdUI {
public:
    explicit ToolCmdUI(QAction* action) : m_action(action) {}

    void Enable(BOOL bOn) override {
        m_action->setEnabled(bOn != FALSE);
        m_bEnableChanged = TRUE;
    }
    // Any value but 0 presses the button. Check and radio look equally pressed; the mark is what
    // tells them apart.
    void SetCheck(int nCheck) override {
        SetToolButtonMark(m_action, ToolButtonMark::Check);
        Press(nCheck != 0);
    }
    void SetRadio(BOOL bOn) override {
        SetToolButtonMark(m_action, ToolButtonMark::Radio);
        Press(bOn != FALSE);
    }

private:
    void Press(bool bDown) {
        // Actions start out not checkable, and Qt shows only a checkable one as checked, so this
        // comes first. setChecked does not emit triggered, so an update sends no command.
        m_action->setCheckable(true);
        m_action->setChecked(bDown);
    }

    QAction* m_action;
};

// The first matching bit wins in the order top, bottom, left, right; a style with none of them
// goes to the top.
Qt::ToolBarArea AreaOf(DWORD dwStyle) {
    if (dwStyle & CBRS_ALIGN_TOP) {
        return Qt::TopToolBarArea;
    }
    if (dwStyle & CBRS_ALIGN_BOTTOM) {
        return Qt::BottomToolBarArea;
    }
    if (dwStyle & CBRS_ALIGN_LEFT) {
        return Qt::LeftToolBarArea;
    }
    if (dwStyle & CBRS_ALIGN_RIGHT) {
        return Qt::RightToolBarArea;
    }
    return Qt::TopToolBarArea;
}

UINT CommandOf(const QAction* action) {
    // LoadToolBar stores no data in separators, so they are recognised by kind.
    return action->isSeparator() ? ID_SEPARATOR : action->data().toUInt();
}

}  // namespace

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    if (!BeginCreate(pParentWnd, dwStyle, nID)) {
        return FALSE;
    }
    InstallToolButtonAccessible();
    FrameHost* host = GetParentFrame()->GetHost();
    auto* toolBar = new QToolBar(host);
    toolBar->setObjectName(QString::number(nID));
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    // The button that shows the buttons a short toolbar has no room for is Qt's own.
    if (auto* more = toolBar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))) {
        // Skipped when Qt has no child of that name, which is internal to Qt.
        more->setAccessibleName(QString::fromStdString(AfxLoadString(AFX_IDS_TOOLBAR_MORE)));
    }
    host->addToolBar(AreaOf(dwStyle), toolBar);
    m_pWidget->widget = toolBar;
    EndCreate();
    return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT nIDResource) {
    auto* toolBar = qobject_cast<QToolBar*>(m_pWidget->widget);
    const ToolBarTemplate* pTemplate = AfxFindToolBar(nIDResource);
    // Tested before anything is deleted, so a failed load leaves the present buttons in place.
    if (toolBar == nullptr || pTemplate == nullptr) {
        return FALSE;
    }
    // actions() returns a copy, so the loop is not disturbed as each deleted action drops out of
    // the toolbar.
    qDeleteAll(toolBar->actions());
    toolBar->setIconSize(QSize(pTemplate->cx, pTemplate->cy));
    for (const ToolBarButton& button : pTemplate->items) {
        const UINT nID = button.nID;
        if (nID == ID_SEPARATOR) {
            toolBar->addSeparator();
            continue;
        }
        auto* action = new QAction(toolBar);
        action->setData(nID);
        SetToolButtonMark(action, ToolButtonMark::None);
        action->setIcon(QIcon(QPixmap(QString::fromUtf8(button.lpszPicture))));
        // With the action as context the connection ends with it, so the captured pointer is not
        // used after its deletion.
        QObject::connect(action, &QAction::triggered, action,
                         [action, nID] { FrameHost::RouteCommand(action, nID); });
        toolBar->addAction(action);
    }
    // Comes after the loop because names and descriptions go on the button widgets, which exist
    // once their actions are in the toolbar.
    ApplyPrompts();
    return TRUE;
}

void CToolBar::SetBarStyle(DWORD dwStyle) {
    // The base class goes first, as ApplyPrompts reads m_dwStyle.
    CControlBar::SetBarStyle(dwStyle);
    ApplyPrompts();
}

void CToolBar::ApplyPrompts() {
    if (m_pWidget->widget == nullptr) {
        return;
    }
    for (QAction* action : m_pWidget->widget->actions()) {
        if (action->isSeparator()) {
            continue;
        }
        const std::string text = AfxLoadString(CommandOf(action));
        std::string prompt;
        std::string tip;
        // "Open a file\nOpen" gives the prompt "Open a file" and the tip "Open"; without a line
        // feed the tip is empty.
        AfxExtractSubString(prompt, text.c_str(), 0);
        AfxExtractSubString(tip, text.c_str(), 1);
        // The empty string also takes away a prompt set under an earlier style.
        action->setStatusTip((m_dwStyle & CBRS_FLYBY) ? QString::fromStdString(prompt) : QString());
        action->setToolTip((m_dwStyle & CBRS_TOOLTIPS) ? QString::fromStdString(tip) : QString());
        // A screen reader names the button by its tooltip and describes it by its prompt,
        // whether or not they are shown.
        if (QWidget* button = qobject_cast<QToolBar*>(m_pWidget->widget)->widgetForAction(action)) {
            button->setAccessibleName(QString::fromStdString(tip));
            button->setAccessibleDescription(QString::fromStdString(prompt));
        }
    }
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    if (m_pWidget->widget == nullptr) {
        return;
    }
    const QList<QAction*> actions = m_pWidget->widget->actions();
    for (int i = 0; i < actions.size(); ++i) {
        if (actions[i]->isSeparator()) {
            continue;
        }
        ToolCmdUI state(actions[i]);
        state.m_nID = CommandOf(actions[i]);
        // Separators count towards position and total: in button, separator, button, the last is
        // index 2 of 3.
        state.m_nIndex = UINT(i);
        state.m_nIndexMax = UINT(actions.size());
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}
