/*
 * Lets a test act on a dialog or message box although the call that opens it blocks: the action is
 * queued on a timer first and runs in the nested event loop. Each such path ends by forcing the
 * window shut if the action left it open, so a failing test reports instead of hanging. The
 * keyboard helpers check their own result and need the window active, which is why RunModal
 * activates it before handing over.
 */
#include "tests/dialogs/dialog_driver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

int RunModal(CDialog& dlg, const std::function<void(QDialog&)>& drive) {
    QTimer::singleShot(0, [drive] {
        // The guarded pointer turns null if drive destroys the dialog, so the check afterwards
        // never touches a dead object.
        QPointer<QDialog> pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!pDialog) {
            ADD_FAILURE() << "no dialog is open";
            return;
        }
        Reactivate(*pDialog);
        drive(*pDialog);
        if (pDialog && pDialog->isVisible()) {
            ADD_FAILURE() << "the interaction left the dialog open";
            pDialog->done(-2);
        }
    });
    const int nResult = dlg.DoModal();
    // Runs what is still queued, including the timer above if DoModal never entered an event loop,
    // so it cannot fire in a later test.
    QCoreApplication::processEvents();
    return nResult;
}

MessageBoxWatch::MessageBoxWatch() {
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!pBox) {
            return;
        }
        // Stopped before the key is sent, so later boxes are neither recorded nor closed.
        m_timer.stop();
        m_seen = {true, pBox->windowTitle(), pBox->text(), pBox->icon(), {}, pBox->textFormat()};
        for (const QAbstractButton* pButton : pBox->buttons()) {
            m_seen.buttons << pButton->text();
        }
        QTest::keyClick(pBox, Qt::Key_Return);
        if (pBox->isVisible()) {
            ADD_FAILURE() << "Enter did not close the message box";
            pBox->done(0);
        }
    });
    m_timer.start();
}

void Reactivate(QWidget& window) {
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

void PressAltWith(QWidget& window, QChar letter) {
    QTest::sendKeyEvent(QTest::Click, &window, Qt::Key(letter.toUpper().unicode()), QString(letter),
                        Qt::AltModifier);
}

void SelectEntry(QComboBox* pCombo, const QString& text) {
    QTest::keyClick(pCombo, Qt::Key_Home);
    for (int i = 0; i < pCombo->count() && pCombo->currentText() != text; ++i) {
        QTest::keyClick(pCombo, Qt::Key_Down);
    }
    ASSERT_EQ(pCombo->currentText(), text);
}

void TypeText(QLineEdit* pEdit, const QString& text) {
    pEdit->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(pEdit, Qt::Key_A, Qt::ControlModifier);
    // Typing no keys would leave the selected text standing, so an empty text needs Delete.
    if (text.isEmpty()) {
        QTest::keyClick(pEdit, Qt::Key_Delete);
    } else {
        QTest::keyClicks(pEdit, text);
    }
    ASSERT_EQ(pEdit->text(), text);
}

QString FocusName() {
    QWidget* pFocus = QApplication::focusWidget();
    return pFocus ? pFocus->objectName() : QString();
}
