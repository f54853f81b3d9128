// HDROP: the files dropped on a window that accepts them (CWnd::DragAcceptFiles), as its
// OnDropFiles receives them, in the order the drag gave them.
#pragma once

#include <string>
#include <vector>

#include "platform/core/types.h"

struct HDROP__ {
    std::vector<std::string> files;  // full paths
};
using HDROP = HDROP__*;

// With iFile 0xFFFFFFFF the number of files. Otherwise the length of file iFile's path without
// its terminating zero, and, with a buffer, as much of the path as fits into cch characters
// with the zero; 0 when there is no such file.
UINT DragQueryFile(HDROP hDrop, UINT iFile, char* lpszFile, UINT cch);
