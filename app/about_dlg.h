// CAboutDlg: the About box, with the program's icon, name, version and purpose. Nothing is
// read back from it.
#pragma once

#include "dialog.h"
#include "resource.h"

class CAboutDlg : public CDialog {
public:
    enum { IDD = IDD_ABOUTBOX };

    CAboutDlg();
};
