/*
 * Keeps recent paths newest first, shows them in a menu and stores them in the application's
 * profile. Add and Remove change only the list in memory; ReadList and WriteList move it from and
 * to the profile, and UpdateMenu rebuilds the entries from it. Neither the menu nor the profile
 * follows a change until those are called.
 */
#include "platform/ui/recent_file_list.h"

#include <algorithm>
#include <cstdio>

#include <QString>
#include <QStringList>

#include "platform/ui/cmd_ui.h"
#include "platform/ui/framework_ids.h"
#include "platform/ui/internal/menu_items.h"
#include "platform/ui/win_app.h"

namespace {

bool IsEntryCommand(UINT nID) {
    return nID >= ID_FILE_MRU_FILE1 && nID <= ID_FILE_MRU_FILE16;
}

}  // namespace

// With nMax 20, /home/work/docs/report.txt (26 characters) becomes /.../docs/report.txt, exactly
// 20; adding work would make 25.
std::string AbbreviatePath(const std::string& path, int nMax) {
    const QString full = QString::fromStdString(path);
    if (full.size() <= nMax) {
        return path;
    }
    const QStringList parts = full.split(QLatin1Char('/'));
    const QString name = parts.last();
    // Keep the trailing directories that still fit after the root and "...".
    QString tail = QLatin1Char('/') + name;
    // Part 0 is what stands before the first slash, so the loop stops above it.
    for (int i = int(parts.size()) - 2; i > 0; --i) {
        const QString longer = QLatin1Char('/') + parts[i] + tail;
        if (4 + longer.size() > nMax) {
            break;
        }
        tail = longer;
    }
    if (4 + tail.size() > nMax) {
        if (name.size() <= nMax) {
            return name.toStdString();
        }
        // A name longer than the whole width keeps its beginning and its end.
        const qsizetype nKept = std::max(nMax - 3, 2);
        // With nMax 10, abcdefghijkl keeps 7 characters, 4 in front and 3 behind: abcd...jkl.
        return (name.left(nKept - nKept / 2) + QStringLiteral("...") + name.right(nKept / 2))
            .toStdString();
    }
    return (QStringLiteral("/...") + tail).toStdString();
}

CRecentFileList::CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat,
                                 int nSize, int nMaxDispLen)
    : m_nStart(nStart),
      m_strSection(lpszSection),
      m_strEntryFormat(lpszEntryFormat),
      m_nSize(nSize),
      m_nMaxDispLen(nMaxDispLen) {}

void CRecentFileList::Add(LPCTSTR lpszPathName) {
    const std::string path(lpszPathName);
    // Dropping an equal path first moves it to the front instead of listing it twice.
    m_names.erase(std::remove(m_names.begin(), m_names.end(), path), m_names.end());
    m_names.insert(m_names.begin(), path);
    if (int(m_names.size()) > m_nSize) {
        m_names.resize(m_nSize);
    }
}

void CRecentFileList::Remove(const std::string& pathName) {
    m_names.erase(std::remove(m_names.begin(), m_names.end(), pathName), m_names.end());
}

std::string CRecentFileList::GetDisplayName(int nIndex) const {
    return AbbreviatePath(m_names[nIndex], m_nMaxDispLen);
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI) {
    auto* pItem = dynamic_cast<MenuCmdUI*>(pCmdUI);
    // Something other than a menu item has no entries to show, so it is only enabled or disabled.
    if (pItem == nullptr) {
        pCmdUI->Enable(!m_names.empty());
        return;
    }
    QMenu* menu = pItem->menu();
    const UINT nFirstID = ID_FILE_MRU_FILE1 + m_nStart;
    const qsizetype nAt = qsizetype(pCmdUI->m_nIndex);
    QList<QAction*> actions = menu->actions();
    // Saved before the placeholder is replaced, so an emptied list can show its text again.
    if (m_strOriginal.empty() && nAt < actions.size()) {
        m_strOriginal = actions[nAt]->text().toStdString();
    }
    // Removes the entries of the last update; the action list is read again because each delete
    // shortens it.
    while (nAt < actions.size() && IsEntryCommand(MenuCommandOf(actions[nAt]))) {
        delete actions[nAt];
        actions = menu->actions();
    }
    QAction* before = nAt < actions.size() ? actions[nAt] : nullptr;
    if (m_names.empty()) {
        QAction* original = NewMenuItem(menu, nFirstID, QString::fromStdString(m_strOriginal));
        original->setEnabled(false);
        menu->insertAction(before, original);
    }
    for (int i = 0; i < GetCount(); ++i) {
        // A '&' of the name is doubled so that it shows instead of marking a mnemonic.
        std::string name = GetDisplayName(i);
        // The search resumes after the doubled pair, or it would find the same '&' again without
        // end.
        for (size_t at = name.find('&'); at != std::string::npos; at = name.find('&', at + 2)) {
            name.insert(at, 1, '&');
        }
        const std::string text = "&" + std::to_string(i + 1) + " " + name;
        menu->insertAction(before, NewMenuItem(menu, nFirstID + i, QString::fromStdString(text)));
    }
    // Moves the index to the last entry inserted: with 4 names at index 5 it becomes 8.
    pCmdUI->m_nIndex += UINT(std::max(GetCount(), 1)) - 1;
    pCmdUI->m_nIndexMax = UINT(menu->actions().size());
    pCmdUI->m_bEnableChanged = TRUE;
}

std::string CRecentFileList::EntryName(int nIndex) const {
    // Entries count from 1: a format of File%d gives File1 for index 0.
    char entry[64];
    std::snprintf(entry, sizeof entry, m_strEntryFormat.c_str(), nIndex + 1);
    return entry;
}

void CRecentFileList::ReadList() {
    m_names.clear();
    CWinApp* pApp = AfxGetApp();
    for (int i = 0; i < m_nSize && pApp != nullptr; ++i) {
        const std::string path = pApp->GetProfileString(m_strSection.c_str(), EntryName(i).c_str());
        // Empty slots are skipped, so gaps in the profile close up.
        if (!path.empty()) {
            m_names.push_back(path);
        }
    }
}

void CRecentFileList::WriteList() const {
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr) {
        return;
    }
    // Slots past the last name are written too, with null.
    for (int i = 0; i < m_nSize; ++i) {
        pApp->WriteProfileString(m_strSection.c_str(), EntryName(i).c_str(),
                                 i < GetCount() ? m_names[i].c_str() : nullptr);
    }
}
