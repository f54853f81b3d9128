// Which plural form of a language a count takes: the rules Qt's translations use, so that the
// programs without Qt (korvel-solve, the browser page) choose the same form as the window.
#pragma once

#include <string_view>

// The index of the form that the count takes among the forms of a translation into the
// language: English (and any language without rules of its own here) has two, one and more;
// Russian three: 1, 21, 31 ... (not 11); 2 to 4, 22 to 24 ... (not 12 to 14); and the rest.
int PluralForm(std::string_view language, long nCount);
