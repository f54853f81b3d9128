// The program's string table: texts by identifier, registered once at start-up. A command's
// string is its prompt, optionally followed by a line feed and its tooltip; a document
// template's string holds its fields separated by line feeds.
#pragma once

#include <initializer_list>
#include <span>
#include <string>

#include "platform/core/types.h"

struct StringResource {
    UINT nID;
    LPCTSTR lpszText;  // UTF-8
};

// The strings must outlive the program's use of them; a later string replaces an earlier one
// with the same identifier.
void AfxRegisterStrings(std::span<const StringResource> strings);
// The string with the identifier, translated (platform/ui/translation.h); empty when there is
// none.
std::string AfxLoadString(UINT nID);
// Field iSubString (from 0) of lpszFullString, the fields separated by chSep; FALSE, with
// rString empty, when there are fewer fields.
BOOL AfxExtractSubString(std::string& rString, LPCTSTR lpszFullString, int iSubString,
                         char chSep = '\n');
// String nIDS with every "%1" replaced by lpsz1.
std::string AfxFormatString1(UINT nIDS, LPCTSTR lpsz1);
// String nIDS with every "%1" replaced by the first argument, "%2" by the second, and so on (up
// to nine).
std::string AfxFormatStrings(UINT nIDS, std::initializer_list<std::string> args);
// String nIDS, marked AFX_TEXT_N, in the plural form that the count takes, with "%n" replaced
// by the count and "%1" ... by the arguments.
std::string AfxFormatCount(UINT nIDS, long nCount, std::initializer_list<std::string> args);
// The same two for a source string of the program's own, translated in its context
// (platform/ui/translation.h).
std::string AfxFormatText(LPCTSTR lpszContext, LPCTSTR lpszText,
                          std::initializer_list<std::string> args);
std::string AfxFormatTextCount(LPCTSTR lpszContext, LPCTSTR lpszText, long nCount,
                               std::initializer_list<std::string> args);
