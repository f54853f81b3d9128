#include "key_state.h"

#include <QGuiApplication>

#include "frame_resources.h"

#ifdef KORVEL_HAVE_X11
#include <X11/XKBlib.h>
#endif

SHORT GetKeyState(int nVirtKey) {
#ifdef KORVEL_HAVE_X11
    const char* indicator = nullptr;
    switch (nVirtKey) {
        case VK_CAPITAL:
            indicator = "Caps Lock";
            break;
        case VK_NUMLOCK:
            indicator = "Num Lock";
            break;
        case VK_SCROLL:
            indicator = "Scroll Lock";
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
    Bool on = False;
    const Atom name = XInternAtom(display, indicator, True);
    if (name == None || !XkbGetNamedIndicator(display, name, nullptr, &on, nullptr, nullptr)) {
        return 0;
    }
    return on ? 1 : 0;
#else
    (void)nVirtKey;
    return 0;
#endif
}
