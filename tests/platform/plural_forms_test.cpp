// Which plural form a count takes, in English and in Russian, as Qt's translations choose it
// (tests/res checks the two agree on every count up to 1000 for the program's own texts).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/core/plural_forms.h"

namespace {

struct PluralCase {
    const char* language;
    long nCount;
    int nForm;
};

void PrintTo(const PluralCase& c, std::ostream* os) {
    *os << c.language << " " << c.nCount;
}

class PluralFormTest : public testing::TestWithParam<PluralCase> {};

TEST_P(PluralFormTest, IsTheLanguagesFormOfTheCount) {
    EXPECT_EQ(PluralForm(GetParam().language, GetParam().nCount), GetParam().nForm);
}

// Russian: 0 клетка (1, 21, 101 ...), 1 клетки (2 to 4, 22 to 24 ...), 2 клеток (the rest,
// 11 to 14 among them); English: 0 cell (1), 1 cells (the rest).
INSTANTIATE_TEST_SUITE_P(
    Counts, PluralFormTest,
    testing::Values(PluralCase{"ru", 0, 2}, PluralCase{"ru", 1, 0}, PluralCase{"ru", 2, 1},
                    PluralCase{"ru", 4, 1}, PluralCase{"ru", 5, 2}, PluralCase{"ru", 11, 2},
                    PluralCase{"ru", 12, 2}, PluralCase{"ru", 14, 2}, PluralCase{"ru", 21, 0},
                    PluralCase{"ru", 22, 1}, PluralCase{"ru", 25, 2}, PluralCase{"ru", 101, 0},
                    PluralCase{"ru", 111, 2}, PluralCase{"ru", 112, 2}, PluralCase{"ru", 123, 1},
                    PluralCase{"ru", 1000000, 2}, PluralCase{"en", 0, 1}, PluralCase{"en", 1, 0},
                    PluralCase{"en", 2, 1}, PluralCase{"en", 21, 1}, PluralCase{"de", 1, 0},
                    PluralCase{"de", 3, 1}),
    [](const testing::TestParamInfo<PluralCase>& info) {
        return std::string(info.param.language) + "_" + std::to_string(info.param.nCount);
    });

}  // namespace
