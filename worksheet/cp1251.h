// The sheet's texts in the one-byte code page of Windows for Cyrillic (CP1251), in which the PDF
// writer sets them: it holds every letter of English and Russian, so that each character of a
// text is one byte of the page's text and a reader of the PDF finds it as it was written.
#pragma once

#include <string>
#include <string_view>

// The text, valid UTF-8, in CP1251; a character the code page lacks becomes '?'.
std::string ToCp1251(std::string_view utf8);
