// CCommandLineInfo: what the command line asks the program to do at start: make a new
// document, open a file, or print a file and end.
#pragma once

#include <string>

#include "platform/core/types.h"

class CCommandLineInfo {
public:
    enum { FileNew, FileOpen, FilePrint };

    virtual ~CCommandLineInfo() = default;

    // One parameter, given without its leading '-' or '/' when bFlag. The first file name
    // opens that file; the flag "p" prints it instead and ends. Other flags are ignored.
    virtual void ParseParam(LPCTSTR pszParam, BOOL bFlag, BOOL bLast);
    // Whether the text after '/' names a flag; "/" also begins every absolute path.
    static BOOL IsFlagName(LPCTSTR pszName);
    // Whether the argument is a flag, as ParseCommandLine tells them from file names: '-' and
    // something more, or '/' and a flag name.
    static BOOL IsFlag(LPCTSTR pszArg);

    int m_nShellCommand = FileNew;
    std::string m_strFileName;
};
