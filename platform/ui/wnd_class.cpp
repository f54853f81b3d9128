/*
 * Turns a set of window class attributes into a generated name, and a name back into its
 * attributes. AfxRegisterWndClass adds to the list that FindWindowClass searches, and entries are
 * never removed or changed, so the names and attribute pointers handed out remain usable.
 */
#include "platform/ui/wnd_class.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>

#include "platform/ui/internal/pointer.h"
#include "platform/ui/internal/window_class.h"

namespace {

struct RegisteredClass {
    std::string name;
    WindowClass attributes;
};

// A deque keeps the names where they are as classes are added.
std::deque<RegisteredClass>& Registry() {
    static std::deque<RegisteredClass> registry;
    return registry;
}

}  // namespace

LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon) {
    char name[96];
    // The name doubles as the lookup key. Handles go in as hexadecimal addresses, but the brush
    // only as 1 or 0, so classes differing only in their brush share one entry. Style 0x20 with a
    // brush, no cursor and no icon gives "Afx:20:0:1:0".
    std::snprintf(name, sizeof name, "Afx:%x:%jx:%d:%jx", nClassStyle,
                  static_cast<std::uintmax_t>(reinterpret_cast<std::uintptr_t>(hCursor)),
                  hbrBackground != nullptr ? 1 : 0,
                  static_cast<std::uintmax_t>(reinterpret_cast<std::uintptr_t>(hIcon)));
    for (const RegisteredClass& c : Registry()) {
        if (c.name == name) {
            return c.name.c_str();
        }
    }
    Registry().push_back({name, {nClassStyle, hCursor, hbrBackground != nullptr, hIcon}});
    return Registry().back().name.c_str();
}

const WindowClass* FindWindowClass(LPCTSTR lpszClassName) {
    if (lpszClassName == nullptr) {
        static const WindowClass defaultClass{0, LoadCursor(nullptr, IDC_ARROW), true, nullptr};
        return &defaultClass;
    }
    for (const RegisteredClass& c : Registry()) {
        if (std::strcmp(c.name.c_str(), lpszClassName) == 0) {
            return &c.attributes;
        }
    }
    return nullptr;
}
