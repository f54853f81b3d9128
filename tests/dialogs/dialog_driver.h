// Drives a modal dialog through its real controls: the interaction is scheduled before
// DoModal and runs inside the dialog's event loop, with key and mouse events sent by QTest.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <functional>

#include "platform/ui/dialog.h"

// Runs the dialog modally; drive acts on it once it is shown and active and must close it.
int RunModal(CDialog& dlg, const std::function<void(QDialog&)>& drive);

// The control of the open dialog with the identifier, or null.
template <typename T>
T* Control(QDialog& dlg, int nID) {
    return dlg.findChild<T*>(QString::number(nID));
}

struct MessageBoxSeen {
    bool bShown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;  // the buttons' texts
    Qt::TextFormat format = Qt::AutoText;
};

// While it lives, records the first message box that opens and closes it with Enter.
class MessageBoxWatch {
public:
    MessageBoxWatch();
    const MessageBoxSeen& Seen() const { return m_seen; }

private:
    QTimer m_timer;
    MessageBoxSeen m_seen;
};

// Gives the window the activation back, as the window system does when a box over it closes.
void Reactivate(QWidget& window);
// Alt with a letter, as a mnemonic is typed.
void PressAltWith(QWidget& window, QChar letter);

// Picks the entry with the text by keyboard: Home, then Down until it is current.
void SelectEntry(QComboBox* pCombo, const QString& text);
// Replaces the edit box's text by typing: select all, then the keys of the text.
void TypeText(QLineEdit* pEdit, const QString& text);
// The object name of the widget with the keyboard focus, empty when none has it.
QString FocusName();
