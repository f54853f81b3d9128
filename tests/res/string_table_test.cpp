// The program's string table: each identifier names one text, so no text hides another one
// that shares its number.
#include <gtest/gtest.h>

#include <map>

#include "res/shell_resources.h"

namespace {

TEST(StringTableTest, NoTwoTextsShareAnIdentifier) {
    std::map<UINT, const char*> seen;
    for (const StringResource& s : g_stringTable) {
        const auto [at, bInserted] = seen.emplace(s.nID, s.lpszText);
        EXPECT_TRUE(bInserted) << s.nID << ": \"" << s.lpszText << "\" and \"" << at->second
                               << "\"";
    }
}

}  // namespace
