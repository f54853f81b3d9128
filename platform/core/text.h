// The marks of the texts a program shows, and the filling in of their placeholders. AFX_TEXT
// marks a source string where it stands, so that lupdate takes it into the translations (.ts
// files) under its context; AFX_TEXT_N marks one that holds a count "%n", which the
// translations give in each plural form of their language. Both leave the text as it is: the
// program looks the translation up where it shows the text.
#pragma once

#include <initializer_list>
#include <string>

#define AFX_TEXT(context, text) text
#define AFX_TEXT_N(context, text) text

// The text with every "%1" replaced by the first argument, "%2" by the second, and so on (up to
// nine).
std::string FormatText(std::string text, std::initializer_list<std::string> args);
// The text with every "%n" replaced by the count.
std::string FormatCount(std::string text, long nCount);
