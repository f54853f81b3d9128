#include "message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <optional>
#include <string>

#include "dialog_template.h"

namespace {

constexpr UINT MB_ICONMASK = 0x00F0;

std::optional<std::string>& AppName() {
    static std::optional<std::string> name;
    return name;
}

QMessageBox::Icon IconOf(UINT nType) {
    switch (nType & MB_ICONMASK) {
        case MB_ICONSTOP:
            return QMessageBox::Critical;
        case MB_ICONINFORMATION:
            return QMessageBox::Information;
        default:
            return QMessageBox::Warning;
    }
}

}  // namespace

int AfxMessageBox(LPCTSTR lpszText, UINT nType) {
    QWidget* pOwner = QApplication::activeModalWidget();
    if (!pOwner)
        pOwner = QApplication::activeWindow();
    QMessageBox box(IconOf(nType), QString::fromUtf8(AfxGetAppName()), QString::fromUtf8(lpszText),
                    QMessageBox::Ok, pOwner);
    box.exec();
    return IDOK;
}

LPCTSTR AfxGetAppName() {
    static std::string qtName;
    if (AppName())
        return AppName()->c_str();
    qtName = QCoreApplication::applicationName().toStdString();
    return qtName.c_str();
}

void AfxSetAppName(LPCTSTR lpszName) {
    AppName() = lpszName;
}
