// The attributes of a registered window class, as the window widgets read them.
#pragma once

#include "platform/ui/wnd_class.h"

struct WindowClass {
    UINT style;
    HCURSOR cursor;
    bool hasBackground;
    HICON icon;
};

// The class registered under the name, the default class for a null name, null when there is
// no such class.
const WindowClass* FindWindowClass(LPCTSTR lpszClassName);
