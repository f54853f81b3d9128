/*
 * Checks AfxParseInt against a table of texts, each with the number it must give or none when it
 * must be refused. For a refusal the test also checks that the output argument was not touched.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "platform/ui/data_exchange.h"

namespace {

struct ParseCase {
    const char* name;
    std::string text;
    std::optional<int> value;  // none: refused
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class ParseIntTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseIntTest, ReadsOrRefuses) {
    const ParseCase& c = GetParam();
    // No case expects -12345, so it shows whether the parser wrote to nValue.
    int nValue = -12345;
    const BOOL bParsed = AfxParseInt(c.text.c_str(), nValue);
    if (c.value) {
        EXPECT_TRUE(bParsed);
        EXPECT_EQ(nValue, *c.value);
    } else {
        EXPECT_FALSE(bParsed);
        EXPECT_EQ(nValue, -12345) << "a refused text must leave the value alone";
    }
}

// Numbers beyond an int are accepted and clamped: -2147483649, one below INT_MIN, gives INT_MIN.
// Spaces and tabs around the number are skipped, but a newline or a no-break space is refused. A
// zero with a sign is refused although "0" and "00" are taken.
const ParseCase CASES[] = {
    {"Plain", "1000", 1000},
    {"Zero", "0", 0},
    {"ZeroWithBlanks", " 0 ", 0},
    {"LeadingZeros", "007", 7},
    {"DoubleZero", "00", 0},
    {"PlusSign", "+5", 5},
    {"MinusSign", "-1", -1},
    {"TabsAround", "\t12\t", 12},
    {"MixedBlanks", " \t 42 \t ", 42},
    {"IntMax", "2147483647", INT_MAX},
    {"IntMin", "-2147483648", INT_MIN},
    {"BeyondIntMaxGivesMax", "99999999999", INT_MAX},
    {"BeyondIntMinGivesMin", "-2147483649", INT_MIN},
    {"Empty", "", std::nullopt},
    {"OnlyBlanks", "  \t ", std::nullopt},
    {"Letters", "abc", std::nullopt},
    {"DigitsThenLetter", "12a", std::nullopt},
    {"MinusZero", "-0", std::nullopt},
    {"PlusZero", "+0", std::nullopt},
    {"SignAlone", "-", std::nullopt},
    {"BlankAfterSign", "- 5", std::nullopt},
    {"TwoNumbers", "1 2", std::nullopt},
    {"TwoSigns", "+-3", std::nullopt},
    {"Hexadecimal", "0x10", std::nullopt},
    {"DecimalPoint", "1.5", std::nullopt},
    {"NewlineBefore", "\n5", std::nullopt},
    {"NoBreakSpace",
     "\xC2\xA0"
     "5",
     std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Texts, ParseIntTest, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<ParseCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
