// CPrintInfo: one print job of a view, from its preparation to its last page: whether it goes
// to the default printer without a dialog, the pages, and the printer chosen. The printer's
// device context draws on the page, its origin at the top-left of the printable area.
#pragma once

#include <memory>

#include "platform/core/types.h"

class PrintJob;

class CPrintInfo {
public:
    CPrintInfo();
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    BOOL m_bDirect = FALSE;  // the default printer, without the print dialog
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    std::unique_ptr<PrintJob> m_pJob;
};
