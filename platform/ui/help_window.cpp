/*
 * Keeps at most one help window, made when a call finds none and given a new title and page on
 * each call. The QPointer turns null when the widget is destroyed, so the next call makes another.
 */
#include "platform/ui/help_window.h"

#include <QPointer>
#include <QTextBrowser>

#include "platform/ui/internal/help_window_widget.h"
#include "platform/ui/internal/window_widget.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"

namespace {

constexpr int WIDTH = 640;
constexpr int HEIGHT = 600;

QPointer<HelpWindowWidget>& HelpWindow() {
    static QPointer<HelpWindowWidget> window;
    return window;
}

}  // namespace

void AfxShowHelp(LPCTSTR lpszTitle, const std::string& html) {
    QPointer<HelpWindowWidget>& window = HelpWindow();
    if (window == nullptr) {
        const CWnd* pMainWnd = AfxGetMainWnd();
        window = new HelpWindowWidget(pMainWnd != nullptr ? pMainWnd->GetSafeHwnd() : nullptr);
        // Only a new window gets this size; one already open keeps the size the user gave it.
        window->resize(WIDTH, HEIGHT);
    }
    const QString title = QString::fromUtf8(lpszTitle);
    window->setWindowTitle(title);
    window->setAccessibleName(title);
    window->page()->setAccessibleName(title);
    window->page()->setHtml(QString::fromStdString(html));
    window->show();
    window->raise();
    window->activateWindow();
}
