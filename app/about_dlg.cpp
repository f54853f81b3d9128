/*
 * Hands the About box's dialog template to the base class.
 */
#include "app/about_dlg.h"

CAboutDlg::CAboutDlg() : CDialog(IDD) {}
