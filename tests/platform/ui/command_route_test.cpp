// Command routing through a frame: the active view, its document, the frame, the application;
// update handlers that disable a command; the update of a popup menu as it opens.
#include <string>
#include <vector>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include "platform/ui/cmd_ui.h"
#include "platform/ui/document.h"
#include "platform/ui/frame_resources.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/internal/frame_host.h"
#include "platform/ui/view.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"

namespace {

// Commands and who handles them.
constexpr UINT ID_ALL = 40001;          // view, document, frame, application
constexpr UINT ID_NOT_VIEW = 40002;     // document, frame, application
constexpr UINT ID_FRAME_APP = 40003;    // frame, application
constexpr UINT ID_APP_ONLY = 40004;     // application
constexpr UINT ID_NOBODY = 40005;       // nobody
constexpr UINT ID_DISABLED = 40006;     // view, but the document's update handler disables it
constexpr UINT ID_RANGE_FIRST = 40010;  // 40010 to 40012: the frame, told which
constexpr UINT MENU_ID = 900;

// Shared by all handlers here; each appends who ran, so the order of entries is the order of
// calls. Tests clear it before the calls they measure.
std::vector<std::string> g_log;

class RouteApp : public CWinApp {
public:
    void OnAll() { g_log.push_back("app"); }

protected:
    BOOL OnCommandTable(UINT nID, int nCode, CCmdUI* pCmdUI) override;

private:
    static const CmdEntry<RouteApp> s_commands[];
};

// All four identifiers lead to one handler, so the log tells which object took a command, not
// which command it was.
const CmdEntry<RouteApp> RouteApp::s_commands[] = {
    {ID_ALL, &RouteApp::OnAll},
    {ID_NOT_VIEW, &RouteApp::OnAll},
    {ID_FRAME_APP, &RouteApp::OnAll},
    {ID_APP_ONLY, &RouteApp::OnAll},
};

// The class's own table is asked first. The || stops there when an entry takes the message, so the
// base class sees only what the table left. The other OnCommandTable overrides below work the same
// way.
BOOL RouteApp::OnCommandTable(UINT nID, int nCode, CCmdUI* pCmdUI) {
    return DispatchCmdMsg(this, s_commands, nID, nCode, pCmdUI) ||
           CWinApp::OnCommandTable(nID, nCode, pCmdUI);
}

class RouteDoc : public CDocument {
public:
    void OnAll() { g_log.push_back("document"); }
    // Disabling is the only effect; nothing is logged, so the log stays empty while a command's
    // state is being asked for.
    void OnUpdateDisabled(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }

protected:
    BOOL OnCommandTable(UINT nID, int nCode, CCmdUI* pCmdUI) override;

private:
    static const CmdEntry<RouteDoc> s_commands[];
};

// The last entry takes a CCmdUI*, so it updates the command's state and does not run it. The
// document thus has a say on ID_DISABLED without having a command handler for it.
const CmdEntry<RouteDoc> RouteDoc::s_commands[] = {
    {ID_ALL, &RouteDoc::OnAll},
    {ID_NOT_VIEW, &RouteDoc::OnAll},
    {ID_DISABLED, &RouteDoc::OnUpdateDisabled},
};

BOOL RouteDoc::OnCommandTable(UINT nID, int nCode, CCmdUI* pCmdUI) {
    return DispatchCmdMsg(this, s_commands, nID, nCode, pCmdUI) ||
           CDocument::OnCommandTable(nID, nCode, pCmdUI);
}

class RouteView : public CView {
    // Gives the class the runtime information that RUNTIME_CLASS(RouteView) in SetUp needs, so
    // that the frame can create the view itself.
    DECLARE_DYNCREATE(RouteView)

public:
    void OnDraw(CDC*) override {}
    // Also bound to ID_DISABLED, so a "view" entry for that command would show that it ran in
    // spite of being disabled.
    void OnAll() { g_log.push_back("view"); }

protected:
    BOOL OnCommandTable(UINT nID, int nCode, CCmdUI* pCmdUI) override;

private:
    static const CmdEntry<RouteView> s_commands[];
};

IMPLEMENT_DYNCREATE(RouteView, 1)

const CmdEntry<RouteView> RouteView::s_commands[] = {
    {ID_ALL, &RouteView::OnAll},
    {ID_DISABLED, &RouteView::OnAll},
};

BOOL RouteView::OnCommandTable(UINT nID, int nCode, CCmdUI* pCmdUI) {
    return DispatchCmdMsg(this, s_commands, nID, nCode, pCmdUI) ||
           CView::OnCommandTable(nID, nCode, pCmdUI);
}

class RouteFrame : public CFrameWnd {
public:
    void OnAll() { g_log.push_back("frame"); }
    // Logs the identifier twice, as the argument and as the current command, both counted from the
    // start of the range. Command 40012 gives "frame 2 2"; the two numbers differ if the
    // dispatcher sets only one of them correctly.
    void OnRange(UINT nID) {
        g_log.push_back("frame " + std::to_string(nID - ID_RANGE_FIRST) + " " +
                        std::to_string(AfxGetCurrentCommandID() - ID_RANGE_FIRST));
    }

protected:
    BOOL OnCommandTable(UINT nID, int nCode, CCmdUI* pCmdUI) override;

private:
    static const CmdEntry<RouteFrame> s_commands[];
};

// The range entry includes both of its ends, 40010 and 40012, and its handler takes the identifier
// because one function serves all three.
const CmdEntry<RouteFrame> RouteFrame::s_commands[] = {
    {ID_ALL, &RouteFrame::OnAll},
    {ID_NOT_VIEW, &RouteFrame::OnAll},
    {ID_FRAME_APP, &RouteFrame::OnAll},
    {ID_RANGE_FIRST, ID_RANGE_FIRST + 2, &RouteFrame::OnRange},
};

BOOL RouteFrame::OnCommandTable(UINT nID, int nCode, CCmdUI* pCmdUI) {
    return DispatchCmdMsg(this, s_commands, nID, nCode, pCmdUI) ||
           CFrameWnd::OnCommandTable(nID, nCode, pCmdUI);
}

// The entry without text is the separator, and the menu test finds it by its position, index 2.
// The range item starts grayed so that the test can see an update enable it.
constexpr MenuItemTemplate POPUP[] = {
    {"All", ID_ALL},
    {"Not view", ID_NOT_VIEW},
    {nullptr, 0},
    {"Nobody", ID_NOBODY},
    {"App", ID_APP_ONLY},
    {"Disabled", ID_DISABLED},
    {"Range", ID_RANGE_FIRST + 1, MF_GRAYED},
};
constexpr MenuItemTemplate BAR[] = {{"&Commands", 0, 0, POPUP}};
const MenuTemplate MENU{MENU_ID, BAR};

class CommandRouteTest : public testing::Test {
protected:
    // The menu must be registered before LoadFrame looks it up by MENU_ID. The context names the
    // view class to create and the document to attach it to. The log is cleared last so that
    // nothing from creation counts, and a failed ASSERT here keeps the test body from running.
    void SetUp() override {
        AfxRegisterMenu(MENU);
        CCreateContext context{RUNTIME_CLASS(RouteView), &m_doc, nullptr};
        ASSERT_TRUE(m_frame.LoadFrame(MENU_ID, WS_OVERLAPPEDWINDOW, nullptr, &context));
        g_log.clear();
    }

    // Members are built in this order and destroyed in reverse, so the application and the
    // document exist before the frame and outlive it.
    RouteApp m_app;
    RouteDoc m_doc;
    RouteFrame m_frame;
};

// One command with the expected return value of OnCommand and the expected log; an empty log means
// that no handler ran.
struct RouteCase {
    const char* name;
    UINT nID;
    BOOL bHandled;
    std::vector<std::string> log;
};

void PrintTo(const RouteCase& c, std::ostream* os) {
    *os << c.name;
}

class CommandRouteOrderTest : public CommandRouteTest,
                              public testing::WithParamInterface<RouteCase> {};

TEST_P(CommandRouteOrderTest, TheFirstInTheFrameworksOrderTakesTheCommand) {
    EXPECT_EQ(m_frame.OnCommand(GetParam().nID), GetParam().bHandled);
    // Comparing the whole log also proves that routing stops at the first taker: ID_ALL has four
    // handlers, yet only "view" may appear.
    EXPECT_EQ(g_log, GetParam().log);
}

// ID_NOBODY and ID_DISABLED expect the same outcome for different reasons: the first has no
// handler anywhere, the second has one in the view that the document's update handler blocks.
INSTANTIATE_TEST_SUITE_P(
    Commands, CommandRouteOrderTest,
    testing::Values(RouteCase{"ViewFirst", ID_ALL, TRUE, {"view"}},
                    RouteCase{"ThenTheDocument", ID_NOT_VIEW, TRUE, {"document"}},
                    RouteCase{"ThenTheFrame", ID_FRAME_APP, TRUE, {"frame"}},
                    RouteCase{"ThenTheApplication", ID_APP_ONLY, TRUE, {"app"}},
                    RouteCase{"NobodyDoesNothing", ID_NOBODY, FALSE, {}},
                    RouteCase{"DisabledIsNotRun", ID_DISABLED, FALSE, {}},
                    RouteCase{
                        "ARangeHandlerIsToldItsCommand", ID_RANGE_FIRST + 2, TRUE, {"frame 2 2"}}),
    [](const testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

TEST_F(CommandRouteTest, AnOpeningMenuEnablesExactlyTheItemsThatSomeoneHandles) {
    // BAR has a single entry, so the first action of the menu bar is the popup under test.
    QMenu* popup = m_frame.GetHost()->menuBar()->actions()[0]->menu();
    ASSERT_NE(popup, nullptr);
    // Emitting the signal triggers the update that opening the menu would, without showing it.
    emit popup->aboutToShow();
    // Separators are passed over because they carry no command. An identifier that is not in the
    // menu adds a failure of its own, so the false returned then cannot let an EXPECT_FALSE pass
    // unnoticed.
    auto grayed = [popup](UINT nID) {
        for (const QAction* action : popup->actions()) {
            if (!action->isSeparator() && action->data().toUInt() == nID) {
                return !action->isEnabled();
            }
        }
        ADD_FAILURE() << "no item " << nID;
        return false;
    };
    EXPECT_FALSE(grayed(ID_ALL));
    EXPECT_FALSE(grayed(ID_NOT_VIEW));
    EXPECT_FALSE(grayed(ID_APP_ONLY));
    EXPECT_TRUE(grayed(ID_NOBODY));
    // A handler exists in the view, but the document's update handler has the last word on the
    // item's state.
    EXPECT_TRUE(grayed(ID_DISABLED));
    // Grayed in the resource, enabled once it is known to have a handler.
    EXPECT_FALSE(grayed(ID_RANGE_FIRST + 1));
    EXPECT_TRUE(popup->actions()[2]->isSeparator());
    EXPECT_TRUE(popup->actions()[2]->isEnabled());
    // Finding out whether a command has a handler must not run that handler.
    EXPECT_TRUE(g_log.empty());
}

TEST_F(CommandRouteTest, OutsideHandlersThereIsNoCurrentCommand) {
    EXPECT_EQ(AfxGetCurrentCommandID(), 0u);
    // The "frame 0 0" entry shows that the current command is set while the handler runs; the
    // checks before and after show that it is 0 otherwise.
    m_frame.OnCommand(ID_RANGE_FIRST);
    EXPECT_EQ(g_log, std::vector<std::string>({"frame 0 0"}));
    EXPECT_EQ(AfxGetCurrentCommandID(), 0u);
}

// A parent that takes both the command of an identifier and a notification from the child
// window with the same identifier: each goes to its own handler.
class NotifiedParent : public CCmdTarget {
public:
    static constexpr UINT CHILD = 4096;
    static constexpr UINT OTHER = 4097;  // a child that only notifies
    static constexpr int CHANGED = 1;

    void OnCommand() { g_log.push_back("command"); }
    void OnChildChanged() { g_log.push_back("changed"); }

protected:
    BOOL OnCommandTable(UINT nID, int nCode, CCmdUI* pCmdUI) override;

private:
    static const CmdEntry<NotifiedParent> s_commands[];
};

// An entry with a code in front is for a notification, one with only an identifier for a command.
// CHILD has both, notification first, so a lookup that ignored the code would send its command to
// OnChildChanged.
const CmdEntry<NotifiedParent> NotifiedParent::s_commands[] = {
    {NotifiedParent::CHANGED, NotifiedParent::CHILD, &NotifiedParent::OnChildChanged},
    {NotifiedParent::CHILD, &NotifiedParent::OnCommand},
    {NotifiedParent::CHANGED, NotifiedParent::OTHER, &NotifiedParent::OnChildChanged},
};

BOOL NotifiedParent::OnCommandTable(UINT nID, int nCode, CCmdUI* pCmdUI) {
    return DispatchCmdMsg(this, s_commands, nID, nCode, pCmdUI) ||
           CCmdTarget::OnCommandTable(nID, nCode, pCmdUI);
}

TEST(CommandNotification, GoesToTheHandlerOfItsCodeAndNeverToTheCommandsHandler) {
    NotifiedParent parent;
    g_log.clear();
    EXPECT_TRUE(parent.OnCmdMsg(NotifiedParent::CHILD, NotifiedParent::CHANGED, nullptr));
    EXPECT_TRUE(parent.OnCmdMsg(NotifiedParent::CHILD, CN_COMMAND, nullptr));
    // The identifier matches, but no entry has code 2, so nothing runs and the command handler
    // does not step in.
    EXPECT_FALSE(parent.OnCmdMsg(NotifiedParent::CHILD, NotifiedParent::CHANGED + 1, nullptr));
    EXPECT_EQ(g_log, (std::vector<std::string>{"changed", "command"}));
    // A notification handler is no command handler.
    g_log.clear();
    EXPECT_FALSE(parent.OnCmdMsg(NotifiedParent::OTHER, CN_COMMAND, nullptr));
    EXPECT_FALSE(parent.OnCmdMsg(NotifiedParent::OTHER, CN_FIND_HANDLER, nullptr));
    // CN_FIND_HANDLER only asks whether a command handler exists: TRUE for CHILD, with OnCommand
    // not run, as the empty log shows.
    EXPECT_TRUE(parent.OnCmdMsg(NotifiedParent::CHILD, CN_FIND_HANDLER, nullptr));
    EXPECT_TRUE(g_log.empty());
}

// A notification that carries a value: a record that begins with the NMHDR.
struct NMVALUE {
    // Must stay the first member: the record travels as a pointer to its NMHDR and OnPicked casts
    // that pointer back to NMVALUE.
    NMHDR hdr;
    int nValue;
};

// A parent window with a handler that reads the record, and a plain handler of the same code
// from another child.
class ValueParent : public CWnd {
public:
    static constexpr UINT CHILD = 4096;
    static constexpr UINT PLAIN = 4097;
    static constexpr int PICKED = 3;

    // The cast is valid only because Notify always passes an NMVALUE. A value of 21 logs "picked
    // 21" and sets the result to 42. The nested OnCmdMsg passes no record, so it reaches OnPlain
    // while the outer record is still being handled.
    void OnPicked(NMHDR* pNMHDR, LRESULT* pResult) {
        const int nValue = reinterpret_cast<NMVALUE*>(pNMHDR)->nValue;
        g_log.push_back("picked " + std::to_string(nValue));
        *pResult = nValue * 2;
        // What the handler sends on is a plain notification again.
        OnCmdMsg(PLAIN, PICKED, nullptr);
    }
    void OnPlain() { g_log.push_back("plain"); }

protected:
    BOOL OnCommandTable(UINT nID, int nCode, CCmdUI* pCmdUI) override;

private:
    static const CmdEntry<ValueParent> s_commands[];
};

// Both entries share one code and differ in the child and in the handler's signature, which
// decides whether a record is wanted.
const CmdEntry<ValueParent> ValueParent::s_commands[] = {
    {ValueParent::PICKED, ValueParent::CHILD, &ValueParent::OnPicked},
    {ValueParent::PICKED, ValueParent::PLAIN, &ValueParent::OnPlain},
};

BOOL ValueParent::OnCommandTable(UINT nID, int nCode, CCmdUI* pCmdUI) {
    return DispatchCmdMsg(this, s_commands, nID, nCode, pCmdUI) ||
           CWnd::OnCommandTable(nID, nCode, pCmdUI);
}

// Sends one record through OnNotify and returns the handler's result. The record is a local, so a
// handler must not keep its address.
LRESULT Notify(ValueParent& parent, UINT nFrom, int nCode, int nValue, BOOL* pHandled) {
    NMVALUE record{{nullptr, nFrom, UINT(nCode)}, nValue};
    // Starts at -1 so that a 0 in the unhandled cases proves OnNotify wrote it.
    LRESULT result = -1;
    *pHandled = parent.OnNotify(nFrom, LPARAM(&record), &result);
    return result;
}

TEST(CommandNotification, ARecordReachesItsHandlerWithItsValueAndTheHandlersResultComesBack) {
    ValueParent parent;
    g_log.clear();
    BOOL bHandled = FALSE;
    EXPECT_EQ(Notify(parent, ValueParent::CHILD, ValueParent::PICKED, 21, &bHandled), 42);
    EXPECT_TRUE(bHandled);
    EXPECT_EQ(g_log, (std::vector<std::string>{"picked 21", "plain"}));

    // Another code, or a child whose handler takes no record: not handled, the result 0.
    g_log.clear();
    EXPECT_EQ(Notify(parent, ValueParent::CHILD, ValueParent::PICKED + 1, 5, &bHandled), 0);
    EXPECT_FALSE(bHandled);
    // OnPlain matches the child and the code but takes no record, so a notification that carries
    // one passes it by.
    EXPECT_EQ(Notify(parent, ValueParent::PLAIN, ValueParent::PICKED, 5, &bHandled), 0);
    EXPECT_FALSE(bHandled);
    // Without a record the handler that wants one is not called; nor is it a command handler.
    EXPECT_FALSE(parent.OnCmdMsg(ValueParent::CHILD, ValueParent::PICKED, nullptr));
    EXPECT_FALSE(parent.OnCmdMsg(ValueParent::CHILD, CN_COMMAND, nullptr));
    EXPECT_FALSE(parent.OnCmdMsg(ValueParent::CHILD, CN_FIND_HANDLER, nullptr));
    EXPECT_TRUE(g_log.empty());
    // The current notification must be cleared once dispatch is over, after nested calls too.
    EXPECT_EQ(AfxGetCurrentNotify(), nullptr);
}

}  // namespace
