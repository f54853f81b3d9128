/*
 * Sorts command-line arguments into flags and a file name, and settles on opening the file only at
 * the last parameter.
 */
#include "platform/ui/command_line_info.h"

#include <string_view>

void CCommandLineInfo::ParseParam(LPCTSTR pszParam, BOOL bFlag, BOOL bLast) {
    if (bFlag) {
        if (std::string_view(pszParam) == "p") {
            m_nShellCommand = FilePrint;
        }
    } else if (m_strFileName.empty()) {
        m_strFileName = pszParam;
    }
    // Waiting for the last parameter lets "p" win on either side of the name: "-p a.txt" and
    // "a.txt -p" both stay FilePrint.
    if (bLast && m_nShellCommand == FileNew && !m_strFileName.empty()) {
        m_nShellCommand = FileOpen;
    }
}

BOOL CCommandLineInfo::IsFlagName(LPCTSTR pszName) {
    return std::string_view(pszName) == "p" ? TRUE : FALSE;
}

BOOL CCommandLineInfo::IsFlag(LPCTSTR pszArg) {
    const std::string_view arg(pszArg);
    // "-x" and "/p" are flags; "/home/a" and a lone "-" are not.
    return arg.size() > 1 && (arg[0] == '-' || (arg[0] == '/' && IsFlagName(pszArg + 1))) ? TRUE
                                                                                          : FALSE;
}
