/*
 * Picks the form from the count's last digits: in Russian 21 gives 0, 22 gives 1, 12 and 25 give
 * 2.
 */
#include "platform/core/plural_forms.h"

#include <cstdlib>

int PluralForm(std::string_view language, long nCount) {
    const long n = std::labs(nCount);
    if (language == "ru") {
        if (n % 10 == 1 && n % 100 != 11) {
            return 0;
        }
        return n % 10 >= 2 && n % 10 <= 4 && !(n % 100 >= 10 && n % 100 <= 20) ? 1 : 2;
    }
    return n == 1 ? 0 : 1;
}
