// CClientDC: a device context for drawing on a window's client area outside painting; it is
// given back when it goes. With CS_OWNDC it is the window's own context, origin included.
#pragma once

#include "platform/ui/dc.h"

class CWnd;

class CClientDC : public CDC {
public:
    // On a window that does not exist the context draws nothing.
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

private:
    CWnd* m_pWnd;
};
