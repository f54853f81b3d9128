#include "key_state.h"

#include <QGuiApplication>

#include "frame_resources.h"

#ifdef KORVEL_HAVE_X11
#include <X11/XKBlib.h>
#endif

SHORT GetKeyState(int nVirtKey) {
#ifdef KORVEL_HAVE_X11
    int nLock = 0;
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
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display == nullptr) {
        return 0;
    }
    // The indicators' names are looked up once; the program has one display.
    static const char* const kNames[] = {"Caps Lock", "Num Lock", "Scroll Lock"};
    static Atom names[3] = {None, None, None};
    if (names[nLock] == None) {
        names[nLock] = XInternAtom(display, kNames[nLock], True);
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
