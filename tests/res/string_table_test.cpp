// The program's string table: each identifier names one text, so no text hides another one
// that shares its number, whether it stands in the table or in a command's row.
#include <gtest/gtest.h>

#include <map>

#include "app/commands.h"
#include "res/strings.h"

namespace {

TEST(StringTableTest, NoTwoTextsShareAnIdentifier) {
    std::map<UINT, const char*> seen;
    auto add = [&seen](UINT nID, const char* text) {
        const auto [at, bInserted] = seen.emplace(nID, text);
        EXPECT_TRUE(bInserted) << nID << ": \"" << text << "\" and \"" << at->second << "\"";
    };
    for (const StringResource& s : g_stringTable) {
        add(s.nID, s.lpszText);
    }
    for (const CommandRow& row : COMMANDS) {
        if (row.lpszPrompt != nullptr) {
            add(row.nID, row.lpszPrompt);
        }
    }
}

}  // namespace
