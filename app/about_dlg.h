// CAboutDlg: the About box, with the program's icon, name, version and purpose. Nothing is
// read back from it.
#pragma once

#include "platform/ui/dialog.h"
#include "res/resource.h"

class CAboutDlg : public CDialog {
public:
    enum { IDD = IDD_ABOUTBOX };

    CAboutDlg();
};
