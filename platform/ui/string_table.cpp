/*
 * Maps identifiers to source strings and hands them out translated and filled in. Translation
 * happens at each lookup, not at registration, so a translation loaded later applies from the next
 * call on. Arguments go in after translation, which lets a translation place "%1" and "%2" in its
 * own order.
 */
#include "platform/ui/string_table.h"

#include <map>

#include "platform/ui/translation.h"

namespace {

// Built on first use, so registering works even during static initialisation.
std::map<UINT, LPCTSTR>& Strings() {
    static std::map<UINT, LPCTSTR> strings;
    return strings;
}

}  // namespace

void AfxRegisterStrings(std::span<const StringResource> strings) {
    for (const StringResource& s : strings) {
        Strings()[s.nID] = s.lpszText;
    }
}

std::string AfxLoadString(UINT nID) {
    const auto it = Strings().find(nID);
    return it == Strings().end() ? std::string() : AfxTranslate(AFX_CONTEXT_STRINGS, it->second);
}

BOOL AfxExtractSubString(std::string& rString, LPCTSTR lpszFullString, int iSubString, char chSep) {
    // Cleared before the source is copied, so lpszFullString must not point into rString.
    rString.clear();
    if (lpszFullString == nullptr || iSubString < 0) {
        return FALSE;
    }
    const std::string full(lpszFullString);
    size_t begin = 0;
    // Each round moves begin past one separator. In "Open a file\nOpen", field 1 starts at 12 and
    // runs to the end; field 2 finds no separator and fails. An empty field between two separators
    // succeeds with an empty string.
    for (int i = 0; i < iSubString; ++i) {
        begin = full.find(chSep, begin);
        if (begin == std::string::npos) {
            return FALSE;
        }
        ++begin;
    }
    const size_t end = full.find(chSep, begin);
    rString = full.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    return TRUE;
}

std::string AfxFormatString1(UINT nIDS, LPCTSTR lpsz1) {
    return AfxFormatStrings(nIDS, {lpsz1 != nullptr ? lpsz1 : ""});
}

std::string AfxFormatStrings(UINT nIDS, std::initializer_list<std::string> args) {
    return FormatText(AfxLoadString(nIDS), args);
}

std::string AfxFormatCount(UINT nIDS, long nCount, std::initializer_list<std::string> args) {
    // Looks up the source string itself, because AfxLoadString would translate it without the
    // count.
    const auto it = Strings().find(nIDS);
    return it == Strings().end()
               ? std::string()
               : FormatText(AfxTranslateCount(AFX_CONTEXT_STRINGS, it->second, nCount), args);
}

std::string AfxFormatText(LPCTSTR lpszContext, LPCTSTR lpszText,
                          std::initializer_list<std::string> args) {
    return FormatText(AfxTranslate(lpszContext, lpszText), args);
}

std::string AfxFormatTextCount(LPCTSTR lpszContext, LPCTSTR lpszText, long nCount,
                               std::initializer_list<std::string> args) {
    return FormatText(AfxTranslateCount(lpszContext, lpszText, nCount), args);
}
