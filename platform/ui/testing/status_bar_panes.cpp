/*
 * Answers from the bar's own pane list instead of the labels, except that a prompt on show, which
 * only the QStatusBar holds, comes first for the message pane.
 */
#include "platform/ui/testing/status_bar_panes.h"

#include <QStatusBar>

#include "platform/ui/internal/control_bar_widget.h"

std::string GetPaneText(const CStatusBar& bar, UINT nID) {
    const int nIndex = bar.CommandToIndex(nID);
    // A missing pane, a disabled one and an empty one give the same result.
    if (nIndex < 0) {
        return std::string();
    }
    const CStatusBar::Pane& pane = bar.m_panes[nIndex];
    const auto* widget = qobject_cast<const QStatusBar*>(bar.m_pWidget->widget);
    if (pane.nID == ID_SEPARATOR && widget != nullptr && !widget->currentMessage().isEmpty()) {
        return widget->currentMessage().toStdString();
    }
    return pane.bEnabled ? pane.text : std::string();
}

std::vector<UINT> GetPaneIDs(const CStatusBar& bar) {
    std::vector<UINT> ids;
    for (const CStatusBar::Pane& pane : bar.m_panes) {
        ids.push_back(pane.nID);
    }
    return ids;
}
