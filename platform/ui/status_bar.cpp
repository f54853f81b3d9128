/*
 * Keeps a list of panes beside a row of Qt labels and copies the first into the second.
 * SetIndicators builds both, the label named "paneN" standing for entry N. A later change of text,
 * state or width goes into the entry first and from there to the label through ShowPane or
 * SizePane. OnUpdateCmdUI gives each indicator pane a short-lived updater, through which the
 * command's handler reaches those same entries. Create must run before SetIndicators, because the
 * labels are children of the QStatusBar it makes.
 */
#include "platform/ui/status_bar.h"

#include <algorithm>

#include <QFontMetrics>
#include <QLabel>
#include <QStatusBar>

#include "platform/ui/cmd_ui.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/internal/control_bar_widget.h"
#include "platform/ui/internal/frame_host.h"
#include "platform/ui/string_table.h"

// The update of one indicator pane: enabling shows its text.
class StatusCmdUI : public CCmdUI {
public:
    StatusCmdUI(CStatusBar* pBar, int nIndex) : m_pBar(pBar), m_nPane(nIndex) {}

    void Enable(BOOL bOn) override {
        m_pBar->EnablePane(m_nPane, bOn != FALSE);
        // Set for disabling as well as enabling: either way the handler has decided.
        m_bEnableChanged = TRUE;
    }

    // Leaves the enabled state alone: a text set on a disabled pane is stored and appears once the
    // pane is enabled.
    void SetText(LPCTSTR lpszText) override { m_pBar->SetPaneText(m_nPane, lpszText); }

private:
    CStatusBar* m_pBar;
    int m_nPane;
};

namespace {

// Finds the label by its object name, so index 2 looks for "pane2". Null without a bar or for an
// index that has no label, which ShowPane and SetPaneName rely on as their range check.
QLabel* PaneLabel(QWidget* bar, int nIndex) {
    return bar != nullptr ? bar->findChild<QLabel*>(QStringLiteral("pane%1").arg(nIndex)) : nullptr;
}

// The names a screen reader gives the framework's panes.
constexpr struct {
    UINT nID;
    UINT nIDName;
} FRAMEWORK_PANE_NAMES[] = {{ID_SEPARATOR, AFX_IDS_MESSAGE_PANE},
                            {ID_INDICATOR_CAPS, AFX_IDS_CAPS_PANE},
                            {ID_INDICATOR_NUM, AFX_IDS_NUM_PANE},
                            {ID_INDICATOR_SCRL, AFX_IDS_SCRL_PANE}};

// The bare width of the text in the label's font; SizePane adds the margin.
int TextWidth(const QLabel* label, const std::string& text) {
    return QFontMetrics(label->font()).horizontalAdvance(QString::fromStdString(text));
}

}  // namespace

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    if (!BeginCreate(pParentWnd, dwStyle, nID)) {
        return FALSE;
    }
    // GetParentFrame is used without a null check, so this must stay behind the BeginCreate test.
    FrameHost* host = GetParentFrame()->GetHost();
    auto* bar = new QStatusBar(host);
    bar->setObjectName(QString::number(nID));
    host->setStatusBar(bar);
    // A prompt replaces the program's text in the message pane, which afterwards shows the
    // idle message again.
    QObject::connect(bar, &QStatusBar::messageChanged, bar, [this](const QString& message) {
        // Looked up at each message, since the panes are made after this connection and
        // SetIndicators may replace them.
        const int nPane = CommandToIndex(ID_SEPARATOR);
        // An empty message means that a prompt has gone. Ignoring it keeps the text that
        // SetWindowText stores right after clearing the prompt.
        if (!message.isEmpty() && nPane >= 0) {
            SetPaneText(nPane, AfxLoadString(AFX_IDS_IDLEMESSAGE).c_str());
        }
    });
    m_pWidget->widget = bar;
    EndCreate();
    return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
    auto* bar = qobject_cast<QStatusBar*>(m_pWidget->widget);
    if (bar == nullptr || lpIDArray == nullptr || nIDCount < 0) {
        return FALSE;
    }
    // The old labels are found by index, so they go before the list is cleared. They are deleted
    // at once because the new labels take the same names, and a lookup could otherwise find an old
    // one.
    for (int i = 0; i < int(m_panes.size()); ++i) {
        delete PaneLabel(bar, i);
    }
    m_panes.clear();
    for (int i = 0; i < nIDCount; ++i) {
        const UINT nID = lpIDArray[i];
        auto* label = new QLabel(bar);
        label->setObjectName(QStringLiteral("pane%1").arg(i));
        if (nID == ID_SEPARATOR) {
            // The entry is added before ShowPane reads it. Its width stays 0, as SizePane passes
            // over the message pane.
            m_panes.push_back({nID, AfxLoadString(AFX_IDS_IDLEMESSAGE), true, SBPS_NORMAL, 0});
            // A message wider than the pane is cut off rather than pushing the other panes out.
            label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            bar->addWidget(label, 1);
        } else {
            const std::string text = AfxLoadString(nID);
            m_panes.push_back({nID, text, true, SBPS_NORMAL, TextWidth(label, text)});
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            label->setAlignment(Qt::AlignCenter);
            // Qt lets a temporary message cover ordinary widgets but not permanent ones, so the
            // indicators stay visible beside a prompt.
            bar->addPermanentWidget(label);
            SizePane(i);
        }
        for (const auto& name : FRAMEWORK_PANE_NAMES) {
            if (name.nID == nID) {
                label->setAccessibleName(QString::fromStdString(AfxLoadString(name.nIDName)));
            }
        }
        ShowPane(i);
    }
    return TRUE;
}

void CStatusBar::ShowPane(int nIndex) {
    if (QLabel* label = PaneLabel(m_pWidget->widget, nIndex)) {
        const Pane& pane = m_panes[nIndex];
        // Disabling empties only the label; the entry keeps the text for the next enabling.
        const QString text = pane.bEnabled ? QString::fromStdString(pane.text) : QString();
        // Qt tells screen readers of every description set, changed or not, and the panes are
        // set at each idle time: only a new text is told.
        if (label->text() != text) {
            label->setText(text);
        }
        if (label->accessibleDescription() != text) {
            label->setAccessibleDescription(text);
        }
    }
}

void CStatusBar::SizePane(int nIndex) {
    QLabel* label = PaneLabel(m_pWidget->widget, nIndex);
    if (label != nullptr && m_panes[nIndex].nID != ID_SEPARATOR) {
        // A text 30 pixels wide in a font whose average character takes 6 gives 30 + 2 * 6 = 42.
        label->setFixedWidth(m_panes[nIndex].cxWidth +
                             2 * QFontMetrics(label->font()).averageCharWidth());
    }
}

// Text and enabled state stay as they were, so a pane with a new identifier shows its old text
// until that is set anew.
void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth) {
    if (nIndex < 0 || nIndex >= int(m_panes.size())) {
        return;
    }
    Pane& pane = m_panes[nIndex];
    pane.nID = nID;
    pane.nStyle = nStyle;
    pane.cxWidth = std::max(0, cxWidth);
    SizePane(nIndex);
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const {
    // The caller's variables stay untouched for a bad index, so they need values beforehand.
    if (nIndex < 0 || nIndex >= int(m_panes.size())) {
        return;
    }
    nID = m_panes[nIndex].nID;
    nStyle = m_panes[nIndex].nStyle;
    cxWidth = m_panes[nIndex].cxWidth;
}

int CStatusBar::CommandToIndex(UINT nIDFind) const {
    for (int i = 0; i < int(m_panes.size()); ++i) {
        if (m_panes[i].nID == nIDFind) {
            return i;
        }
    }
    return -1;
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText) {
    if (nIndex < 0 || nIndex >= int(m_panes.size())) {
        return FALSE;
    }
    m_panes[nIndex].text = lpszNewText != nullptr ? lpszNewText : "";
    ShowPane(nIndex);
    return TRUE;
}

// The name is held by the label alone and is lost when SetIndicators makes new labels.
void CStatusBar::SetPaneName(int nIndex, LPCTSTR lpszName) {
    if (QLabel* label = PaneLabel(m_pWidget->widget, nIndex)) {
        label->setAccessibleName(QString::fromUtf8(lpszName));
    }
}

void CStatusBar::SetWindowText(LPCTSTR lpszString) {
    const int nPane = CommandToIndex(ID_SEPARATOR);
    if (nPane < 0) {
        return;
    }
    // The prompt has to go first, as it would otherwise go on covering the new text.
    if (auto* bar = qobject_cast<QStatusBar*>(m_pWidget->widget)) {
        bar->clearMessage();
    }
    SetPaneText(nPane, lpszString);
}

void CStatusBar::EnablePane(int nIndex, bool bEnabled) {
    // No range check: the index must be that of an existing pane, as the loop in OnUpdateCmdUI
    // ensures.
    m_panes[nIndex].bEnabled = bEnabled;
    ShowPane(nIndex);
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL) {
    for (int i = 0; i < int(m_panes.size()); ++i) {
        if (m_panes[i].nID == ID_SEPARATOR) {
            continue;
        }
        StatusCmdUI state(this, i);
        state.m_nID = m_panes[i].nID;
        // Position and count include the message pane: with a separator, CAPS and NUM, CAPS is
        // index 1 of 3.
        state.m_nIndex = UINT(i);
        state.m_nIndexMax = UINT(m_panes.size());
        state.DoUpdate(pTarget, FALSE);
    }
}
