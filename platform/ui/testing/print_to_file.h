// For tests: printing without a printer.
#pragma once

#include "platform/core/types.h"

// Sends every print job to this PDF file instead of a printer; null or empty goes back to the
// printers.
void AfxSetPrintToFile(LPCTSTR lpszPath);
