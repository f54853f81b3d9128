/*
 * Reports the state of keys from two sources: Qt for the modifiers, the X server for the lock
 * lamps and Escape. A query stored in AsyncKeyDownQuery replaces the server for GetAsyncKeyState,
 * and Traffic counts the calls to that function. Where neither source can answer, the result is 0.
 */
#include "platform/ui/key_state.h"

#include <QGuiApplication>

#include "platform/ui/internal/key_message.h"
#include "platform/ui/internal/test_seams.h"

#ifdef KORVEL_HAVE_X11
#include <X11/XKBlib.h>
#include <X11/keysym.h>
#endif

// Returned by reference so that callers can replace it; it starts empty, which leaves the question
// to the window system.
KeyDownQuery& AsyncKeyDownQuery() {
    static KeyDownQuery query;
    return query;
}

WindowSystemTraffic& Traffic() {
    static WindowSystemTraffic traffic;
    return traffic;
}

namespace {

#ifdef KORVEL_HAVE_X11
// The X server's display when the program runs on X11, else null.
Display* X11Display() {
    // There may be no application object yet, and on another platform than X11 the interface is
    // null.
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    return x11 != nullptr ? x11->display() : nullptr;
}
#endif

}  // namespace

SHORT GetKeyState(int nVirtKey) {
    constexpr SHORT DOWN = SHORT(0x8000);
    // Inside a key handler the modifiers kept for that key message win; elsewhere Qt's current
    // ones are used.
    const Qt::KeyboardModifiers held =
        HandledKeyMessage::Modifiers().value_or(QGuiApplication::keyboardModifiers());
    switch (nVirtKey) {
        case VK_SHIFT:
            return (held & Qt::ShiftModifier) ? DOWN : 0;
        case VK_CONTROL:
            return (held & Qt::ControlModifier) ? DOWN : 0;
        case VK_MENU:
            return (held & Qt::AltModifier) ? DOWN : 0;
        default:
            break;
    }
#ifdef KORVEL_HAVE_X11
    int nLock = 0;
    // nLock is the index into both the indicator names and their atoms.
    switch (nVirtKey) {
        case VK_CAPITAL:
            nLock = 0;
            break;
        case VK_NUMLOCK:
            nLock = 1;
            break;
        case VK_SCROLL:
            nLock = 2;
            break;
        default:
            return 0;
    }
    Display* display = X11Display();
    if (display == nullptr) {
        return 0;
    }
    // The indicators' names are looked up once; the program has one display.
    static const char* const NAMES[] = {"Caps Lock", "Num Lock", "Scroll Lock"};
    static Atom names[3] = {None, None, None};
    if (names[nLock] == None) {
        // True asks only for an existing atom. If there is none, None stays stored and the next
        // call asks again.
        names[nLock] = XInternAtom(display, NAMES[nLock], True);
    }
    Bool on = False;
    if (names[nLock] == None ||
        !XkbGetNamedIndicator(display, names[nLock], nullptr, &on, nullptr, nullptr)) {
        return 0;
    }
    return on ? 1 : 0;
#else
    (void)nVirtKey;
    return 0;
#endif
}

SHORT GetAsyncKeyState(int vKey) {
    constexpr SHORT DOWN = SHORT(0x8000);
    // Counted before the query is looked at, so overridden calls count too.
    ++Traffic().keyStateQueries;
    if (const KeyDownQuery& query = AsyncKeyDownQuery()) {
        return query(vKey) ? DOWN : 0;
    }
#ifdef KORVEL_HAVE_X11
    if (vKey != VK_ESCAPE) {
        return 0;
    }
    Display* display = X11Display();
    if (display == nullptr) {
        return 0;
    }
    // The server's map of the keys held down: one bit per key code. Asking for it reads only
    // the reply, so no event is taken from the queue.
    const KeyCode code = XKeysymToKeycode(display, XK_Escape);
    char keys[32];
    // Code 0 means that no key of the keyboard gives Escape.
    if (code == 0 || !XQueryKeymap(display, keys)) {
        return 0;
    }
    // Key code 9, for example, is bit 1 of byte 1: 9 / 8 = 1 and 9 % 8 = 1.
    return (keys[code / 8] & (1 << (code % 8))) != 0 ? DOWN : 0;
#else
    (void)vKey;
    return 0;
#endif
}
