// CPaintDC: the device context of one paint: it begins painting the window's invalid region
// (erasing it first when that was asked for) and ends painting when it goes.
#pragma once

#include "platform/core/types.h"
#include "platform/ui/dc.h"

class CWnd;

struct PAINTSTRUCT {
    HDC hdc;
    // TRUE when the background still needs erasing: erasing was asked for and OnEraseBkgnd
    // did not do it.
    BOOL fErase;
    // The bounding rectangle of the region being painted, in client coordinates.
    RECT rcPaint;
};

class CPaintDC : public CDC {
public:
    // Takes the invalid region as the region being painted and validates it; drawing is
    // clipped to it.
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps{};

private:
    CWnd* m_pWnd;
};
