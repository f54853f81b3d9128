/*
 * Copies the text byte by byte, spelling out control bytes.
 */
#include "platform/core/control_bytes.h"

std::string QuoteControlBytes(std::string_view text) {
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    std::string quoted;
    quoted.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, 0xC3 would be negative and pass for a control byte.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            quoted += "\\x";
            quoted += DIGITS[byte >> 4];
            quoted += DIGITS[byte & 0xF];
        } else {
            quoted += c;
        }
    }
    return quoted;
}
