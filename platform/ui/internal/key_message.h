// The modifiers held as of the key message a window is handling, the message's own key counted
// (down while its own press is handled, up while its release is), as GetKeyState tells them to
// the key handlers whatever order the window system reports a modifier's own key in.
#pragma once

#include <optional>

#include <Qt>

class QKeyEvent;

// While it lives, GetKeyState answers for the modifiers as of the event.
class HandledKeyMessage {
public:
    explicit HandledKeyMessage(const QKeyEvent* event);
    ~HandledKeyMessage();
    HandledKeyMessage(const HandledKeyMessage&) = delete;
    HandledKeyMessage& operator=(const HandledKeyMessage&) = delete;

    // The modifiers of the message being handled; none outside a key handler.
    static std::optional<Qt::KeyboardModifiers> Modifiers();

private:
    std::optional<Qt::KeyboardModifiers> m_outer;
};
