/*
 * Builds Qt menus from menu templates and connects them with the command system in both
 * directions. Choosing an item sends its identifier through FrameHost to the frame. When a popup
 * opens, UpdateMenuItems walks it with a single MenuCmdUI, whose overrides change the action at
 * the current index. The identifier stored as an action's data is what the update pass reads.
 */
#include "platform/ui/internal/menu_items.h"

#include <QActionGroup>
#include <QVariant>

#include "platform/ui/frame_resources.h"
#include "platform/ui/internal/frame_host.h"
#include "platform/ui/string_table.h"
#include "platform/ui/translation.h"

namespace {

QString MenuText(LPCTSTR lpszText) {
    return QString::fromStdString(AfxTranslate(AFX_CONTEXT_MENU, lpszText));
}

void AddItems(QWidget* menu, std::span<const MenuItemTemplate> items) {
    for (const MenuItemTemplate& item : items) {
        // The popup list is tested first, so a submenu may have any text or identifier; only an
        // entry without a popup counts as a separator when its text is null.
        if (!item.popup.empty()) {
            auto* popup = new QMenu(MenuText(item.lpszText), menu);
            AddItems(popup, item.popup);
            // Adding an action does not hand over ownership; the submenu lives as long as its
            // parent menu.
            menu->addAction(popup->menuAction());
        } else if (item.lpszText == nullptr) {
            auto* separator = new QAction(menu);
            separator->setSeparator(true);
            menu->addAction(separator);
        } else {
            QAction* action = NewMenuItem(menu, item.nID, MenuText(item.lpszText));
            action->setEnabled((item.nFlags & MF_GRAYED) == 0);
            menu->addAction(action);
        }
    }
}

// A radio mark is a check mark in an exclusive group of the item's own; an item without a mark
// shows no mark at all, as an unchecked menu item does.
void SetMark(QAction* action, bool bOn, bool bRadio) {
    if (bOn && bRadio) {
        // Updates run at every opening, so the group made the first time is found again as the
        // action's child instead of piling up.
        QActionGroup* group = action->findChild<QActionGroup*>();
        if (group == nullptr) {
            group = new QActionGroup(action);
        }
        action->setActionGroup(group);
    } else if (action->actionGroup() != nullptr) {
        action->setActionGroup(nullptr);
    }
    action->setCheckable(bOn);
    action->setChecked(bOn);
}

}  // namespace

QMenuBar* LoadMenuBar(UINT nIDResource) {
    const MenuTemplate* pTemplate = AfxFindMenu(nIDResource);
    if (pTemplate == nullptr) {
        return nullptr;
    }
    auto* bar = new QMenuBar;
    AddItems(bar, pTemplate->items);
    return bar;
}

QAction* NewMenuItem(QWidget* menu, UINT nID, const QString& text) {
    auto* action = new QAction(text, menu);
    action->setData(nID);
    std::string prompt;
    // Only the first part of the command's string is the prompt.
    AfxExtractSubString(prompt, AfxLoadString(nID).c_str(), 0);
    action->setStatusTip(QString::fromStdString(prompt));
    QObject::connect(action, &QAction::triggered, action,
                     [action, nID] { FrameHost::RouteCommand(action, nID); });
    return action;
}

UINT MenuCommandOf(const QAction* action) {
    return action->data().toUInt();
}

QAction* MenuCmdUI::item() const {
    const QList<QAction*> actions = m_pMenu->actions();
    // The unsigned comparison also covers an empty menu: 0 < 0 fails and the result is null.
    return m_nIndex < UINT(actions.size()) ? actions[m_nIndex] : nullptr;
}

void MenuCmdUI::Enable(BOOL bOn) {
    if (QAction* action = item()) {
        action->setEnabled(bOn != FALSE);
    }
    CCmdUI::Enable(bOn);
}

void MenuCmdUI::SetCheck(int nCheck) {
    if (QAction* action = item()) {
        SetMark(action, nCheck != 0, false);
    }
}

void MenuCmdUI::SetRadio(BOOL bOn) {
    if (QAction* action = item()) {
        SetMark(action, bOn != FALSE, true);
    }
}

void UpdateMenuItems(QMenu* popup, CCmdTarget* pTarget) {
    MenuCmdUI state(popup);
    state.m_nIndexMax = UINT(popup->actions().size());
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        const QAction* action = popup->actions()[state.m_nIndex];
        // The index counts separators and submenus too, so that item() finds the same action: for
        // New, separator, Open the handlers run at 0 and 2.
        if (action->isSeparator() || action->menu() != nullptr) {
            continue;
        }
        state.m_nID = MenuCommandOf(action);
        state.DoUpdate(pTarget, TRUE);
    }
}
