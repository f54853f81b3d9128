// Control bytes of a repeated text shown as their codes, everything else as it was.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/control_bytes.h"

namespace {

struct QuoteCase {
    const char* name;
    // A std::string, since a plain C string would end at the NUL byte that one case holds.
    std::string text;
    const char* quoted;
};

// googletest finds this overload by argument-dependent lookup and prints the name in place of the
// object's raw bytes.
void PrintTo(const QuoteCase& c, std::ostream* os) {
    *os << c.name;
}

class QuoteControlBytesTest : public testing::TestWithParam<QuoteCase> {};

TEST_P(QuoteControlBytesTest, ShowsEachControlByteAsItsCode) {
    EXPECT_EQ(QuoteControlBytes(GetParam().text), GetParam().quoted);
}

// Space and tilde are the neighbours of the replaced bytes 0x1F and 0x7F. The bytes C2 9B are the
// UTF-8 form of the control character U+009B, yet they stay, as both lie above 0x7F.
INSTANTIATE_TEST_SUITE_P(
    Texts, QuoteControlBytesTest,
    testing::Values(QuoteCase{"PlainText", "line 2: the height", "line 2: the height"},
                    QuoteCase{"WindowTitle", "\033]0;TITLE\007", "\\x1B]0;TITLE\\x07"},
                    QuoteCase{"ClearScreen", "\033[2J\033[H", "\\x1B[2J\\x1B[H"},
                    QuoteCase{"LineBreaksAndTabs", "a\tb\r\nc", "a\\x09b\\x0D\\x0Ac"},
                    QuoteCase{"NulAndUnitSeparator", std::string("\0\x1f", 2), "\\x00\\x1F"},
                    QuoteCase{"SpaceAndTildeKept", " ~", " ~"},
                    QuoteCase{"Delete", "a\x7f", "a\\x7F"},
                    QuoteCase{"Utf8Kept", "карта \xc2\x9b.map", "карта \xc2\x9b.map"}),
    [](const testing::TestParamInfo<QuoteCase>& info) { return std::string(info.param.name); });

}  // namespace
