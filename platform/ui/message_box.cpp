/*
 * Builds a modal QMessageBox from the bit fields of nType and turns the button clicked into an ID
 * code. The caption comes from AfxGetAppName, which prefers a name set by AfxSetAppName to Qt's.
 */
#include "platform/ui/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <optional>
#include <string>

#include "platform/ui/dialog_template.h"

namespace {

// Each field is a number to be masked out and compared, not a set of flags: 0x0124 is MB_YESNO,
// MB_ICONQUESTION and MB_DEFBUTTON2.
constexpr UINT MB_TYPEMASK = 0x000F;
constexpr UINT MB_ICONMASK = 0x00F0;
constexpr UINT MB_DEFMASK = 0x0F00;

// Optional, so that a name set to an empty text still differs from none set.
std::optional<std::string>& AppName() {
    static std::optional<std::string> name;
    return name;
}

QMessageBox::Icon IconOf(UINT nType) {
    switch (nType & MB_ICONMASK) {
        case MB_ICONSTOP:
            return QMessageBox::Critical;
        case MB_ICONQUESTION:
            return QMessageBox::Question;
        case MB_ICONINFORMATION:
            return QMessageBox::Information;
        case MB_ICONEXCLAMATION:
            return QMessageBox::Warning;
        default:
            return (nType & MB_TYPEMASK) == MB_YESNOCANCEL || (nType & MB_TYPEMASK) == MB_YESNO
                       ? QMessageBox::Question
                       : QMessageBox::Warning;
    }
}

}  // namespace

int AfxMessageBox(LPCTSTR lpszText, UINT nType) {
    // An open modal dialog comes first, so that the box belongs to it; with no active window
    // either, the box has no owner.
    QWidget* pOwner = QApplication::activeModalWidget();
    if (!pOwner) {
        pOwner = QApplication::activeWindow();
    }
    const bool bCancel = (nType & MB_TYPEMASK) == MB_YESNOCANCEL;
    const bool bQuestion = bCancel || (nType & MB_TYPEMASK) == MB_YESNO;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    if (bQuestion) {
        buttons = QMessageBox::Yes | QMessageBox::No;
        if (bCancel) {
            buttons |= QMessageBox::Cancel;
        }
    }
    QMessageBox box(IconOf(nType), QString::fromUtf8(AfxGetAppName()), QString::fromUtf8(lpszText),
                    buttons, pOwner);
    // The text is shown as it stands: a file's name or line that looks like markup is no markup.
    box.setTextFormat(Qt::PlainText);
    if (bQuestion) {
        box.setDefaultButton((nType & MB_DEFMASK) == MB_DEFBUTTON2 ? QMessageBox::No
                                                                   : QMessageBox::Yes);
        // Esc and the close box count as a click on this button, so clickedButton() below covers
        // them too.
        box.setEscapeButton(bCancel ? QMessageBox::Cancel : QMessageBox::No);
    }
    box.exec();
    if (!bQuestion) {
        return IDOK;
    }
    if (box.clickedButton() == box.button(QMessageBox::Yes)) {
        return IDYES;
    }
    if (!bCancel) {
        return IDNO;
    }
    return box.clickedButton() == box.button(QMessageBox::No) ? IDNO : IDCANCEL;
}

LPCTSTR AfxGetAppName() {
    // Static, so that the returned pointer outlives the call; it holds until a later call reads
    // Qt's name again.
    static std::string qtName;
    if (AppName()) {
        return AppName()->c_str();
    }
    qtName = QCoreApplication::applicationName().toStdString();
    return qtName.c_str();
}

void AfxSetAppName(LPCTSTR lpszName) {
    // The text is copied, so the caller's buffer may go. Pointers got earlier from AfxGetAppName
    // may no longer hold.
    AppName() = lpszName;
}
