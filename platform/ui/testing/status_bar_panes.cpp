/*
 * Reads a pane's text from the bar's own record, except that a prompt is asked of the QStatusBar,
 * which alone holds it. An index out of range gives an empty text, or ID_SEPARATOR as the
 * identifier.
 */
#include "platform/ui/testing/status_bar_panes.h"

#include <QStatusBar>

#include "platform/ui/internal/control_bar_widget.h"

std::string GetPaneText(const CStatusBar& bar, int nIndex) {
    if (nIndex < 0 || nIndex >= int(bar.m_panes.size())) {
        return std::string();
    }
    const CStatusBar::Pane& pane = bar.m_panes[nIndex];
    const auto* widget = qobject_cast<const QStatusBar*>(bar.m_pWidget->widget);
    if (pane.nID == ID_SEPARATOR && widget != nullptr && !widget->currentMessage().isEmpty()) {
        return widget->currentMessage().toStdString();
    }
    return pane.bEnabled ? pane.text : std::string();
}

UINT GetPaneID(const CStatusBar& bar, int nIndex) {
    return nIndex >= 0 && nIndex < int(bar.m_panes.size()) ? bar.m_panes[nIndex].nID : ID_SEPARATOR;
}
