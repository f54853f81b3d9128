/*
 * Sets up the help window's page, find bar and shortcuts, and runs its searches. The constructor
 * routes typing, buttons and keys into find(), openFindBar() and escape(). A search keeps no
 * position of its own: find() starts from the page's text cursor and leaves the place found
 * selected there, so the next search goes on from that place or from wherever the reader has
 * clicked since. Whether the find bar is hidden decides what Esc does.
 */
#include "platform/ui/internal/help_window_widget.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <functional>
#include <utility>

#include "platform/ui/framework_ids.h"
#include "platform/ui/string_table.h"

namespace {

QString Text(UINT nID) {
    return QString::fromStdString(AfxLoadString(nID));
}

// The shortcut is a child of window and goes with it. It works while the top-level window is
// active, but not while its parent widget is hidden.
void OnKeys(QWidget* window, const QKeySequence& keys, std::function<void()> act) {
    auto* shortcut = new QShortcut(keys, window);
    QObject::connect(shortcut, &QShortcut::activated, window, std::move(act));
}

}  // namespace

HelpWindowWidget::HelpWindowWidget(QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_page(new QTextBrowser(this)),
      m_findBar(new QWidget(this)),
      m_findText(new QLineEdit(m_findBar)),
      m_notFound(new QLabel(Text(AFX_IDS_HELP_NOT_FOUND), m_findBar)) {
    // Closing deletes the object, so it must be created with new, and a pointer kept elsewhere
    // dangles after close().
    setAttribute(Qt::WA_DeleteOnClose);
    m_page->setObjectName(QStringLiteral("page"));
    m_page->setOpenLinks(false);
    m_page->setOpenExternalLinks(false);

    auto* label = new QLabel(Text(AFX_IDS_HELP_FIND), m_findBar);
    label->setBuddy(m_findText);
    auto* previous = new QPushButton(Text(AFX_IDS_HELP_FIND_PREVIOUS), m_findBar);
    auto* next = new QPushButton(Text(AFX_IDS_HELP_FIND_NEXT), m_findBar);
    m_findText->setObjectName(QStringLiteral("find"));
    m_notFound->setObjectName(QStringLiteral("notFound"));
    // A child hidden by its own call stays hidden when its parent is shown, so opening the bar
    // does not bring out the message.
    m_notFound->hide();
    auto* bar = new QHBoxLayout(m_findBar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(label);
    bar->addWidget(m_findText, 1);
    bar->addWidget(previous);
    bar->addWidget(next);
    bar->addWidget(m_notFound);
    m_findBar->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_page, 1);
    layout->addWidget(m_findBar);

    const auto forward = [this] { find({}, false); };
    const auto backward = [this] { find(QTextDocument::FindBackward, false); };
    // textEdited comes from the user's edits alone, not from setText().
    connect(m_findText, &QLineEdit::textEdited, this, [this] { find({}, true); });
    connect(m_findText, &QLineEdit::returnPressed, this, forward);
    connect(next, &QPushButton::clicked, this, forward);
    connect(previous, &QPushButton::clicked, this, backward);
    // The field emits returnPressed with Shift held too, which would search forward; the shortcut
    // takes the key first. Return and the keypad's Enter are different keys to Qt, hence two
    // shortcuts.
    OnKeys(m_findText, QKeySequence(Qt::SHIFT | Qt::Key_Return), backward);
    OnKeys(m_findText, QKeySequence(Qt::SHIFT | Qt::Key_Enter), backward);
    OnKeys(this, QKeySequence(Qt::Key_F3), forward);
    OnKeys(this, QKeySequence(Qt::SHIFT | Qt::Key_F3), backward);
    OnKeys(this, QKeySequence(Qt::CTRL | Qt::Key_F), [this] { openFindBar(); });
    OnKeys(this, QKeySequence(Qt::Key_Escape), [this] { escape(); });
    OnKeys(this, QKeySequence(Qt::CTRL | Qt::Key_W), [this] { close(); });
}

void HelpWindowWidget::openFindBar() {
    m_findBar->show();
    m_findText->setFocus(Qt::ShortcutFocusReason);
    m_findText->selectAll();
}

void HelpWindowWidget::escape() {
    if (m_findBar->isHidden()) {
        close();
        return;
    }
    m_findBar->hide();
    m_page->setFocus(Qt::ShortcutFocusReason);
}

void HelpWindowWidget::find(QTextDocument::FindFlags flags, bool bFromSelectionStart) {
    const QString text = m_findText->text();
    QTextCursor from = m_page->textCursor();
    if (bFromSelectionStart) {
        // QTextDocument::find() goes on from the end of a selection, or from its start when
        // searching backward. Dropping the selection to its start lets a longer text match in the
        // same place: with "co" selected at 10 to 12, typing "m" searches from 10 and selects 10
        // to 13.
        from.setPosition(from.selectionStart());
    }
    QTextCursor found;
    if (!text.isEmpty()) {
        found = m_page->document()->find(text, from, flags);
        if (found.isNull()) {
            // The second search covers the page from its far end, so a text that occurs once is
            // found again where it already stands, and a null result means that it is nowhere.
            QTextCursor end(m_page->document());
            end.movePosition(flags & QTextDocument::FindBackward ? QTextCursor::End
                                                                 : QTextCursor::Start);
            found = m_page->document()->find(text, end, flags);
        }
    }
    m_notFound->setVisible(!text.isEmpty() && found.isNull());
    if (!found.isNull()) {
        m_page->setTextCursor(found);
    } else {
        // The cursor stays where the search began, without a selection. If "com" was found at 10
        // and a further letter matches nowhere, the cursor waits at 10, and deleting that letter
        // finds "com" there again.
        from.clearSelection();
        m_page->setTextCursor(from);
    }
}
