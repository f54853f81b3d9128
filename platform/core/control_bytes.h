// Text that a message repeats from its input (a file's line, a file name, an argument), made
// safe to show: a terminal takes control bytes for commands (an escape sequence can retitle the
// window or clear the screen), so every one is shown as its code instead.
#pragma once

#include <string>
#include <string_view>

// The text with each byte below 0x20 and 0x7F written as \xHH (two capital hexadecimal digits);
// every other byte, UTF-8 included, as it is.
std::string QuoteControlBytes(std::string_view text);
