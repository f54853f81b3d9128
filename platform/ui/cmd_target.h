// CCmdTarget: an object that handles commands. A class lists its handlers in a small static
// table of CmdEntry ({ID_X, &CClass::OnX}), hands it to DispatchCmdMsg from its
// OnCommandTable, and passes what the table does not take on to its base class's table.
// Objects that forward commands to others (a view to its document, a frame to its view and the
// application) do so in OnCmdMsg. A child window tells its parent what happened to it with a
// notification: OnCmdMsg of the parent with the child's identifier and a positive code. A
// notification that carries a value goes through the parent's OnNotify (platform/ui/wnd.h) with
// a record that begins with an NMHDR; its handler gets that record.
#pragma once

#include <span>
#include <type_traits>

#include "platform/core/object.h"
#include "platform/core/types.h"

class CCmdUI;
class WindowWidget;

// The head of every notification record: the window that sends it, its identifier, the code.
struct NMHDR {
    WindowWidget* hwndFrom;
    UINT_PTR idFrom;
    UINT code;
};

// The notification being handled: its record, and the result the handler may set.
struct AFX_NOTIFY {
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

// What OnCmdMsg is asked to do with a command.
constexpr int CN_COMMAND = 0;             // run the command's handler
constexpr int CN_UPDATE_COMMAND_UI = -1;  // run the command's update handler on pCmdUI
constexpr int CN_FIND_HANDLER = -2;       // only tell whether a command handler exists
// Codes above CN_COMMAND are the notifications of child windows.

class CCmdTarget : public CObject {
public:
    // Offers the command to the objects that may handle it, in order, until one takes it; TRUE
    // when one did. The base offers it to this object's own tables.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI);

protected:
    // This object's own handlers: its class's table, then its base classes'. The base has none.
    virtual BOOL OnCommandTable(UINT nID, int nCode, CCmdUI* pCmdUI);
};

template <class T>
struct CmdEntry {
    // The handler of one command.
    constexpr CmdEntry(UINT id, void (T::*pfn)()) : nID(id), nLastID(id), pfnCommand(pfn) {}
    // The handler of the commands first to last, which it is given.
    constexpr CmdEntry(UINT first, UINT last, void (T::*pfn)(UINT))
        : nID(first), nLastID(last), pfnRange(pfn) {}
    // The update handler of one command.
    constexpr CmdEntry(UINT id, void (T::*pfn)(CCmdUI*)) : nID(id), nLastID(id), pfnUpdate(pfn) {}
    // The handler of the notification with the code from the child window with the identifier.
    constexpr CmdEntry(int code, UINT id, void (T::*pfn)())
        : nID(id), nLastID(id), nCode(code), pfnCommand(pfn) {}
    // The handler of a notification that carries a record: it gets the record and the result.
    constexpr CmdEntry(int code, UINT id, void (T::*pfn)(NMHDR*, LRESULT*))
        : nID(id), nLastID(id), nCode(code), pfnNotify(pfn) {}

    UINT nID;
    UINT nLastID;
    int nCode = CN_COMMAND;  // CN_COMMAND, or the notification that the entry handles
    void (T::*pfnCommand)() = nullptr;
    void (T::*pfnRange)(UINT) = nullptr;
    void (T::*pfnUpdate)(CCmdUI*) = nullptr;
    void (T::*pfnNotify)(NMHDR*, LRESULT*) = nullptr;
};

// The command whose handler is running, 0 outside any; handlers shared by several commands
// tell them apart by it.
UINT AfxGetCurrentCommandID();

// The notification with a record that is being delivered, null outside one.
const AFX_NOTIFY* AfxGetCurrentNotify();

// Makes the notification current for as long as it lives.
class CurrentNotifyScope {
public:
    explicit CurrentNotifyScope(const AFX_NOTIFY* pNotify);
    ~CurrentNotifyScope();
    CurrentNotifyScope(const CurrentNotifyScope&) = delete;
    CurrentNotifyScope& operator=(const CurrentNotifyScope&) = delete;

private:
    const AFX_NOTIFY* m_pPrevious;
};

// Makes nID the current command for as long as it lives.
class CurrentCommandScope {
public:
    explicit CurrentCommandScope(UINT nID);
    ~CurrentCommandScope();
    CurrentCommandScope(const CurrentCommandScope&) = delete;
    CurrentCommandScope& operator=(const CurrentCommandScope&) = delete;

private:
    UINT m_nPrevious;
};

// Looks the command up in the table and does what nCode asks with the first entry that fits;
// TRUE when one did. An entry for a notification with a record fits only while such a
// notification is delivered, and one without a record only when none is.
template <class T>
BOOL DispatchCmdMsg(T* pTarget, std::span<const CmdEntry<std::type_identity_t<T>>> table, UINT nID,
                    int nCode, CCmdUI* pCmdUI) {
    for (const CmdEntry<T>& entry : table) {
        if (nID < entry.nID || nID > entry.nLastID) {
            continue;
        }
        if ((nCode == CN_UPDATE_COMMAND_UI) != (entry.pfnUpdate != nullptr)) {
            continue;
        }
        if (entry.nCode != (nCode > CN_COMMAND ? nCode : CN_COMMAND)) {
            continue;
        }
        const AFX_NOTIFY* pNotify = nCode > CN_COMMAND ? AfxGetCurrentNotify() : nullptr;
        if ((entry.pfnNotify != nullptr) != (pNotify != nullptr)) {
            continue;
        }
        if (nCode == CN_UPDATE_COMMAND_UI) {
            (pTarget->*entry.pfnUpdate)(pCmdUI);
        } else if (nCode >= CN_COMMAND) {
            CurrentCommandScope scope(nID);
            // What the handler itself sends carries its own record, or none.
            CurrentNotifyScope handled(nullptr);
            if (entry.pfnNotify != nullptr) {
                (pTarget->*entry.pfnNotify)(pNotify->pNMHDR, pNotify->pResult);
            } else if (entry.pfnCommand != nullptr) {
                (pTarget->*entry.pfnCommand)();
            } else {
                (pTarget->*entry.pfnRange)(nID);
            }
        }
        return TRUE;
    }
    return FALSE;
}
