/*
 * Shows HTML in a single reusable text browser, made on the first call and again after the user
 * has closed it; each call replaces title and page.
 */
#include "platform/ui/help_window.h"

#include <QPointer>
#include <QTextBrowser>

#include "platform/ui/internal/window_widget.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"

namespace {

constexpr int WIDTH = 640;
constexpr int HEIGHT = 600;

QPointer<QTextBrowser>& HelpWindow() {
    // QPointer turns null when the window is destroyed, so a closed window is never reused.
    static QPointer<QTextBrowser> window;
    return window;
}

}  // namespace

void AfxShowHelp(LPCTSTR lpszTitle, const std::string& html) {
    QPointer<QTextBrowser>& window = HelpWindow();
    if (window == nullptr) {
        const CWnd* pMainWnd = AfxGetMainWnd();
        window = new QTextBrowser(pMainWnd != nullptr ? pMainWnd->GetSafeHwnd() : nullptr);
        // Without this flag a browser with a parent would be embedded in the main window.
        window->setWindowFlag(Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose);
        // Keeps a clicked link from replacing the page.
        window->setOpenLinks(false);
        window->setOpenExternalLinks(false);
        window->resize(WIDTH, HEIGHT);
    }
    const QString title = QString::fromUtf8(lpszTitle);
    window->setWindowTitle(title);
    window->setAccessibleName(title);
    window->setHtml(QString::fromStdString(html));
    window->show();
    window->raise();
    window->activateWindow();
}
