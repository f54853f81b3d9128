// CChildControl: a control of the system's own (a button, an edit box) placed in a window of the
// program outside any dialog, as a panel holds one. It stands at a rectangle of the parent's
// client area; its text is UTF-8, shown as given (the program translates it first). Before
// creation and after the parent's end every operation does nothing. CButton and CEdit are its
// kinds.
#pragma once

#include <memory>
#include <string>

#include "platform/core/types.h"

class CWnd;

class CChildControl {
public:
    CChildControl();
    CChildControl(const CChildControl&) = delete;
    CChildControl& operator=(const CChildControl&) = delete;
    virtual ~CChildControl();

    BOOL IsCreated() const;
    int GetDlgCtrlID() const { return m_nID; }
    void SetWindowText(LPCTSTR lpszString);
    std::string GetWindowText() const;
    void EnableWindow(BOOL bEnable);
    BOOL IsWindowEnabled() const;
    // SW_SHOW or SW_HIDE.
    void ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    void MoveWindow(int x, int y, int nWidth, int nHeight);
    // The keyboard focus to the control.
    void SetFocus();
    // The size the control needs for its text in the system's style.
    SIZE GetIdealSize() const;
    // What a screen reader says of it, beside its text.
    void SetAccessibleText(LPCTSTR lpszName, LPCTSTR lpszDescription);

private:
    // The kinds make their widgets and reach them through it (internal/child_control_access.h).
    friend struct ChildControlAccess;
    struct Holder;
    std::unique_ptr<Holder> m_holder;
    int m_nID = 0;
};
