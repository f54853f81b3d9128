/*
 * Fills the placeholders in turn, each over the whole text so far, so a "%2" inside the first
 * argument is filled too.
 */
#include "platform/core/text.h"

namespace {

std::string Replaced(std::string text, const std::string& mark, const std::string& value) {
    // The search goes on after the inserted value, so a value that holds its own mark does not
    // loop forever.
    for (size_t at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
    return text;
}

}  // namespace

std::string FormatText(std::string text, std::initializer_list<std::string> args) {
    int n = 1;
    for (const std::string& arg : args) {
        text = Replaced(std::move(text), "%" + std::to_string(n++), arg);
    }
    return text;
}

std::string FormatCount(std::string text, long nCount) {
    return Replaced(std::move(text), "%n", std::to_string(nCount));
}
