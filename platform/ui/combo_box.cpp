/*
 * Gives access to a dialog's combo box by looking the Qt control up again on every call, so no
 * pointer to it is kept.
 */
#include "platform/ui/combo_box.h"

#include <QComboBox>
#include <cassert>

#include "platform/ui/internal/dialog_window.h"

namespace {

QComboBox* ComboBoxOf(CDialog* pDlg, int nIDC) {
    auto* pCombo = qobject_cast<QComboBox*>(DialogWindowOf(pDlg)->Control(nIDC));
    assert(pCombo);
    return pCombo;
}

}  // namespace

int CComboBox::GetCount() const {
    return ComboBoxOf(m_pDlg, m_nIDC)->count();
}

int CComboBox::InsertString(int nIndex, LPCTSTR lpszString) {
    QComboBox* pCombo = ComboBoxOf(m_pDlg, m_nIDC);
    // With 3 entries, -1 and 7 both become 3, the end, while 1 stays 1.
    const int nPosition = nIndex < 0 || nIndex > pCombo->count() ? pCombo->count() : nIndex;
    pCombo->insertItem(nPosition, QString::fromUtf8(lpszString));
    return nPosition;
}
