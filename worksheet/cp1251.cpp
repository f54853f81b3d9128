#include "worksheet/cp1251.h"

namespace {

struct Mapped {
    char32_t code;
    unsigned char byte;
};

// The characters outside ASCII and the Cyrillic alphabet that the code page holds and texts use.
constexpr Mapped PUNCTUATION[] = {
    {U'\u00A0', 0xA0}, {U'\u00AB', 0xAB}, {U'\u00BB', 0xBB}, {U'\u2013', 0x96},
    {U'\u2014', 0x97}, {U'\u2018', 0x91}, {U'\u2019', 0x92}, {U'\u201C', 0x93},
    {U'\u201D', 0x94}, {U'\u2026', 0x85}, {U'\u2116', 0xB9},
};

// The next character of the UTF-8 text, from at; at moves past it.
char32_t NextCharacter(std::string_view text, size_t& at) {
    const unsigned char lead = text[at++];
    const int more = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t code = more == 0 ? lead : lead & (0x3F >> more);
    for (int i = 0; i < more && at < text.size(); ++i) {
        code = code << 6 | (text[at++] & 0x3F);
    }
    return code;
}

char ByteOf(char32_t code) {
    if (code < 0x80) {
        return char(code);
    }
    if (code >= U'\u0410' && code <= U'\u044F') {
        return char(0xC0 + (code - U'\u0410'));
    }
    if (code == U'\u0401') {
        return char(0xA8);
    }
    if (code == U'\u0451') {
        return char(0xB8);
    }
    for (const Mapped& mapped : PUNCTUATION) {
        if (mapped.code == code) {
            return char(mapped.byte);
        }
    }
    return '?';
}

}  // namespace

std::string ToCp1251(std::string_view utf8) {
    std::string text;
    for (size_t at = 0; at < utf8.size();) {
        text += ByteOf(NextCharacter(utf8, at));
    }
    return text;
}
