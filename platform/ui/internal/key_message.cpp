/*
 * Keeps the modifiers of the key event being handled in one variable for the whole program. Each
 * object saves the value it finds and puts it back when destroyed, so nested objects must end in
 * reverse order, as local variables do.
 */
#include "platform/ui/internal/key_message.h"

#include <QKeyEvent>

namespace {

std::optional<Qt::KeyboardModifiers> s_modifiers;

// The modifier a key is, if it is one.
Qt::KeyboardModifiers ModifierOfKey(int key) {
    switch (key) {
        case Qt::Key_Shift:
            return Qt::ShiftModifier;
        case Qt::Key_Control:
            return Qt::ControlModifier;
        case Qt::Key_Alt:
            return Qt::AltModifier;
        default:
            return Qt::NoModifier;
    }
}

}  // namespace

HandledKeyMessage::HandledKeyMessage(const QKeyEvent* event) : m_outer(s_modifiers) {
    Qt::KeyboardModifiers held = event->modifiers();
    const Qt::KeyboardModifiers own = ModifierOfKey(event->key());
    // A Shift press reported without ShiftModifier still counts Shift as held, and a Shift release
    // reported with it counts Shift as up.
    if (event->type() == QEvent::KeyPress) {
        held |= own;
    } else {
        held &= ~own;
    }
    s_modifiers = held;
}

HandledKeyMessage::~HandledKeyMessage() {
    s_modifiers = m_outer;
}

std::optional<Qt::KeyboardModifiers> HandledKeyMessage::Modifiers() {
    return s_modifiers;
}
