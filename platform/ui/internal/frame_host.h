// FrameHost: the main window inside a frame window's client area that carries the frame's menu
// bar, its toolbars (dockable at any side, or floating) and its status bar around the view. It
// sends the commands of the menu, the buttons and the accelerator keys to the frame, runs the
// update handlers of a popup menu as it opens, and turns the close box into the frame's
// OnClose. Internal to the platform layer.
#pragma once

#include <span>

#include <QMainWindow>

#include "platform/ui/frame_resources.h"

class CFrameWnd;
class QKeySequence;
class QMenuBar;

// The key of an accelerator entry.
QKeySequence SequenceOf(const ACCEL& accel);

class FrameHost : public QMainWindow {
public:
    // Fills the client area of frameWindow, the frame's top-level widget.
    FrameHost(CFrameWnd* pFrame, QWidget* frameWindow, QWidget* client);

    CFrameWnd* frame() const { return m_pFrame; }
    // Stops all calls to the frame.
    void detach() { m_pFrame = nullptr; }

    // Sends the command to the frame whose main window holds origin (a menu item's, a button's
    // or an accelerator's action).
    static void RouteCommand(QObject* origin, UINT nID);

    // Takes the menu bar over.
    void setMenu(QMenuBar* bar);
    // The keys send their commands while the frame window is active, and so do the desktop's
    // own keys for the framework's commands (New, Open, Save, Quit, Undo, Copy, Help ...).
    void addAccelerators(std::span<const ACCEL> entries);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchPopups(QWidget* menu);

    CFrameWnd* m_pFrame;
    QWidget* m_frameWindow;
};
