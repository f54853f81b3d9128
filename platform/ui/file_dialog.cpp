/*
 * Runs Qt's file dialog behind the framework's interface. The constructor only stores the choices,
 * with null strings kept as empty ones, and DoModal builds a fresh dialog from them on each call.
 * The chosen path replaces the proposed name in the same member, so a second DoModal starts from
 * the last choice.
 */
#include "platform/ui/file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "platform/ui/dialog_template.h"
#include "platform/ui/internal/file_dialog_view.h"
#include "platform/ui/internal/window_widget.h"
#include "platform/ui/win_app.h"

namespace {

// The filters as the dialog shows them: each shown name, with its pattern in parentheses when
// the name does not already end with it.
QStringList FiltersOf(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList filters;
    // Parts go in pairs, and an empty name ends the list: "Maps|*.map||" splits into "Maps",
    // "*.map", "" and "", giving the one filter "Maps (*.map)". A last name without a pattern is
    // dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty()) {
            break;
        }
        filters << (parts[i].endsWith(QLatin1Char(')'))
                        ? parts[i]
                        : parts[i] + QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')'));
    }
    return filters;
}

}  // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName,
                         LPCTSTR lpszFilter, CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog),
      m_strDefExt(lpszDefExt != nullptr ? lpszDefExt : ""),
      m_strPathName(lpszFileName != nullptr ? lpszFileName : ""),
      m_strFilter(lpszFilter != nullptr ? lpszFilter : ""),
      m_pParentWnd(pParentWnd) {}

int CFileDialog::DoModal() {
    // The dialog gets the top-level window around the owner as its parent, or none when the owner
    // has no window yet.
    CWnd* pOwner = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
    QWidget* parent = pOwner != nullptr && pOwner->GetSafeHwnd() != nullptr
                          ? pOwner->GetSafeHwnd()->window()
                          : nullptr;
    QFileDialog dialog(parent, QString::fromStdString(m_strTitle));
    FileKinds kinds;
    dialog.setIconProvider(&kinds);
    FitFileColumns(dialog);
    dialog.setAcceptMode(m_bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(m_bOpenFileDialog ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = FiltersOf(m_strFilter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
    }
    const QString suffix = QString::fromStdString(m_strDefExt);
    if (!m_bOpenFileDialog && !suffix.isEmpty()) {
        dialog.setDefaultSuffix(suffix);
    }
    if (!m_strPathName.empty()) {
        dialog.selectFile(QString::fromStdString(m_strPathName));
    }
    // Cancelling leaves m_strPathName holding the proposed name, so callers must test for IDOK
    // before using GetPathName.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return IDCANCEL;
    }
    QString path = dialog.selectedFiles().first();
    // The platform's own dialog may not add the default extension itself.
    if (!m_bOpenFileDialog && !suffix.isEmpty() && QFileInfo(path).suffix().isEmpty()) {
        // With the extension "map", "town" becomes "town.map", but "town.v2" already has a suffix
        // and stays as it is.
        path += QLatin1Char('.') + suffix;
    }
    m_strPathName = path.toStdString();
    return IDOK;
}
