// CRecentFileList: the most recently opened or saved files, newest first, kept in the
// application's profile (one value per entry, named by a pattern such as "File%d" from 1 on) and
// shown in a menu in place of the item of its first command, each entry abbreviated.
#pragma once

#include <string>
#include <vector>

#include "platform/core/types.h"

class CCmdUI;

class CRecentFileList {
public:
    // nStart is the position of the first entry's command after ID_FILE_MRU_FILE1.
    CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize,
                    int nMaxDispLen = 30);

    int GetCount() const { return int(m_names.size()); }
    const std::string& operator[](int nIndex) const { return m_names[nIndex]; }

    // Puts the path at the top; it leaves its old place, and the oldest entry drops out of a
    // full list.
    void Add(LPCTSTR lpszPathName);
    // Takes the path out of the list, wherever it stands now.
    void Remove(const std::string& pathName);
    // The menu text of entry nIndex: its path shortened to nMaxDispLen characters.
    std::string GetDisplayName(int nIndex) const;
    // Replaces the menu's entries, at the position of the item being updated, by the current
    // ones, numbered "&1 " on; with no entries the item shows its first text, disabled.
    void UpdateMenu(CCmdUI* pCmdUI);

    void ReadList();
    void WriteList() const;

private:
    std::string EntryName(int nIndex) const;

    UINT m_nStart;
    std::string m_strSection;
    std::string m_strEntryFormat;
    int m_nSize;
    int m_nMaxDispLen;
    std::vector<std::string> m_names;
    std::string m_strOriginal;  // the text of the menu item that the entries replace
};

// The path shortened to nMax characters: whole when it fits; otherwise with its leading
// directories replaced by "..." ("/.../maps/maze.map"), keeping as many trailing directories as
// fit; the file name alone when not even one does, and a name longer than nMax with "..." in
// its middle.
std::string AbbreviatePath(const std::string& path, int nMax);
