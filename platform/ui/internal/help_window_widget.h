// HelpWindowWidget: the help window, a page of HTML shown offline (no link is followed), with a
// find bar below it. Ctrl+F opens the find bar; what is typed there is found as it is typed,
// Enter or F3 finds the next place, Shift+Enter or Shift+F3 the one before, going round at the
// ends of the page, and the bar says when the text is nowhere. Esc hides the find bar, or,
// while it is hidden, closes the window; Ctrl+W closes the window.
#pragma once

#include <QTextDocument>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;

class HelpWindowWidget : public QWidget {
public:
    explicit HelpWindowWidget(QWidget* parent);

    QTextBrowser* page() const { return m_page; }

private:
    void openFindBar();
    // Esc: the find bar goes, or, without it, the window.
    void escape();
    // Selects the next place of the text in the direction of flags, from the selection's start
    // (so that typing grows the place found) or from its end, round the page's ends.
    void find(QTextDocument::FindFlags flags, bool bFromSelectionStart);

    QTextBrowser* m_page;
    QWidget* m_findBar;
    QLineEdit* m_findText;
    QLabel* m_notFound;
};
