// CControlBar: a bar along a side of a frame window, a toolbar or a status bar: its identifier,
// its bar style, whether it is shown, where it may dock, and the update of its items from the
// command handlers while the program is idle.
#pragma once

#include <memory>

#include "platform/core/object.h"
#include "platform/core/types.h"
#include "platform/ui/window_styles.h"

class CFrameWnd;
class CWnd;
struct ControlBarWidget;

// Bar styles. A bar's alignment says at which side it is made and at which sides it may dock.
constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
constexpr DWORD CBRS_BORDER_TOP = 0x0200;
constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;
constexpr DWORD CBRS_TOOLTIPS = 0x0010;      // buttons show the tooltip part of their prompt
constexpr DWORD CBRS_FLYBY = 0x0020;         // the status bar shows a button's prompt on hover
constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0040;  // a floating bar may be reshaped
constexpr DWORD CBRS_ALL = 0xFFFF;

class CControlBar : public CObject {
public:
    CControlBar();
    CControlBar(const CControlBar&) = delete;
    CControlBar& operator=(const CControlBar&) = delete;
    ~CControlBar() override;

    // The bar style: the CBRS_ bits of the style it was made with, and those set since.
    DWORD GetBarStyle() const { return m_dwStyle; }
    virtual void SetBarStyle(DWORD dwStyle);
    // The sides (CBRS_ALIGN_) at which the bar may dock, where the frame allows it too, and
    // whether it can be dragged off to float; 0 keeps it where it is.
    void EnableDocking(DWORD dwDockStyle);
    DWORD GetDockStyle() const { return m_dwDockStyle; }

    UINT GetDlgCtrlID() const { return m_nID; }
    // Whether the bar is shown in its frame (the frame itself may be hidden).
    BOOL IsVisible() const;
    BOOL IsCreated() const;
    CFrameWnd* GetParentFrame() const { return m_pFrame; }

    // Updates the bar's items from the update handlers that pTarget routes to.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) = 0;

protected:
    // Checks that pParentWnd is a frame window that exists and records the bar's parameters;
    // the derived class then makes its widget. FALSE when it cannot be made there.
    BOOL BeginCreate(CWnd* pParentWnd, DWORD dwStyle, UINT nID);
    // Ends creation with the widget made; the bar joins its frame.
    void EndCreate();

    std::unique_ptr<ControlBarWidget> m_pWidget;
    DWORD m_dwStyle = 0;

private:
    friend class CFrameWnd;

    UINT m_nID = 0;
    DWORD m_dwDockStyle = 0;
    CFrameWnd* m_pFrame = nullptr;
};
