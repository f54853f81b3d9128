#include "platform/ui/internal/frame_host.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QVBoxLayout>

#include "platform/ui/frame_wnd.h"
#include "platform/ui/framework_ids.h"
#include "platform/ui/internal/menu_items.h"
#include "platform/ui/internal/virtual_keys.h"

namespace {

// The framework's commands that the desktop has its own keys for: a key of the desktop's
// conventions (QKeySequence's standard keys, which follow the platform's theme) sends the
// command as well as the accelerator table's key.
struct StandardKey {
    UINT nID;
    QKeySequence::StandardKey key;
};
constexpr StandardKey STANDARD_KEYS[] = {
    {ID_FILE_NEW, QKeySequence::New},     {ID_FILE_OPEN, QKeySequence::Open},
    {ID_FILE_SAVE, QKeySequence::Save},   {ID_FILE_SAVE_AS, QKeySequence::SaveAs},
    {ID_FILE_PRINT, QKeySequence::Print}, {ID_APP_EXIT, QKeySequence::Quit},
    {ID_EDIT_UNDO, QKeySequence::Undo},   {ID_EDIT_REDO, QKeySequence::Redo},
    {ID_EDIT_COPY, QKeySequence::Copy},   {ID_EDIT_CUT, QKeySequence::Cut},
    {ID_EDIT_PASTE, QKeySequence::Paste}, {ID_HELP_FINDER, QKeySequence::HelpContents},
};

// The entry's own key first, then the desktop's keys for its command that no entry of the
// table has and no earlier entry took (a key of two actions would send neither).
QList<QKeySequence> KeysOf(const ACCEL& accel, QList<QKeySequence>& taken) {
    QList<QKeySequence> keys{SequenceOf(accel)};
    for (const StandardKey& standard : STANDARD_KEYS) {
        if (standard.nID != accel.cmd) {
            continue;
        }
        for (const QKeySequence& key : QKeySequence::keyBindings(standard.key)) {
            if (!taken.contains(key)) {
                keys << key;
                taken << key;
            }
        }
    }
    return keys;
}

}  // namespace

QKeySequence SequenceOf(const ACCEL& accel) {
    int modifiers = 0;
    if (accel.fVirt & FCONTROL) {
        modifiers |= Qt::ControlModifier;
    }
    if (accel.fVirt & FSHIFT) {
        modifiers |= Qt::ShiftModifier;
    }
    if (accel.fVirt & FALT) {
        modifiers |= Qt::AltModifier;
    }
    return QKeySequence(QtKeyOf(accel.key) | modifiers);
}

FrameHost::FrameHost(CFrameWnd* pFrame, QWidget* frameWindow, QWidget* client)
    : QMainWindow(client, Qt::Widget), m_pFrame(pFrame), m_frameWindow(frameWindow) {
    // A main window is a top-level window of its own unless told to be a plain child.
    setWindowFlags(Qt::Widget);
    setContextMenuPolicy(Qt::NoContextMenu);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(this);
    frameWindow->installEventFilter(this);
}

void FrameHost::RouteCommand(QObject* origin, UINT nID) {
    for (QObject* object = origin; object != nullptr; object = object->parent()) {
        if (auto* host = dynamic_cast<FrameHost*>(object)) {
            if (host->m_pFrame != nullptr) {
                host->m_pFrame->OnCommand(nID);
            }
            return;
        }
    }
}

void FrameHost::setMenu(QMenuBar* bar) {
    setMenuBar(bar);
    watchPopups(bar);
}

void FrameHost::watchPopups(QWidget* menu) {
    for (QAction* action : menu->actions()) {
        QMenu* popup = action->menu();
        if (popup == nullptr) {
            continue;
        }
        connect(popup, &QMenu::aboutToShow, this, [this, popup] {
            if (m_pFrame != nullptr) {
                UpdateMenuItems(popup, m_pFrame);
            }
        });
        // The message pane goes back to the idle message when the menu closes.
        connect(popup, &QMenu::aboutToHide, this, [this] {
            if (auto* bar = findChild<QStatusBar*>()) {
                bar->clearMessage();
            }
        });
        watchPopups(popup);
    }
}

void FrameHost::addAccelerators(std::span<const ACCEL> entries) {
    QList<QKeySequence> taken;
    for (const ACCEL& accel : entries) {
        taken << SequenceOf(accel);
    }
    for (const ACCEL& accel : entries) {
        auto* action = new QAction(this);
        action->setShortcuts(KeysOf(accel, taken));
        action->setShortcutContext(Qt::WindowShortcut);
        const UINT nID = accel.cmd;
        connect(action, &QAction::triggered, action, [action, nID] { RouteCommand(action, nID); });
        m_frameWindow->addAction(action);
    }
}

// The close box (and Exit, which closes the window) becomes the frame's OnClose. It runs once
// the close event is over, since it destroys the window that receives the event.
bool FrameHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_frameWindow && event->type() == QEvent::Close) {
        event->ignore();
        QPointer<FrameHost> self(this);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self] {
                if (self != nullptr && self->m_pFrame != nullptr) {
                    self->m_pFrame->OnClose();
                }
            },
            Qt::QueuedConnection);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
