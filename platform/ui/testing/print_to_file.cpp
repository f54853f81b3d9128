/*
 * Stores the output path for print jobs, null becoming an empty path.
 */
#include "platform/ui/testing/print_to_file.h"

#include "platform/ui/internal/test_seams.h"

void AfxSetPrintToFile(LPCTSTR lpszPath) {
    PrintOutputFile() = QString::fromUtf8(lpszPath != nullptr ? lpszPath : "");
}
