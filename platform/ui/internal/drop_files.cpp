/*
 * Serves count and path queries from one list, which stays unchanged.
 */
#include "platform/ui/internal/drop_files.h"

#include <algorithm>
#include <cstring>

UINT DragQueryFile(HDROP hDrop, UINT iFile, char* lpszFile, UINT cch) {
    if (iFile == 0xFFFFFFFFu) {
        return UINT(hDrop->files.size());
    }
    if (iFile >= hDrop->files.size()) {
        return 0;
    }
    const std::string& path = hDrop->files[iFile];
    if (lpszFile != nullptr && cch > 0) {
        // One byte is kept for the zero: with cch 4, "/a/b.c" is cut to "/a/", yet 6 is returned.
        const size_t n = std::min(path.size(), size_t(cch) - 1);
        std::memcpy(lpszFile, path.data(), n);
        lpszFile[n] = '\0';
    }
    return UINT(path.size());
}
