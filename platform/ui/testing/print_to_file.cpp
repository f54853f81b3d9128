#include "print_to_file.h"

#include "internal/test_seams.h"

void AfxSetPrintToFile(LPCTSTR lpszPath) {
    PrintOutputFile() = QString::fromUtf8(lpszPath != nullptr ? lpszPath : "");
}
