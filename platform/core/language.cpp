/*
 * Settles which translation a program shows, from its command line or else from the environment.
 * ForEachArgument is the one reader of --lang: ChooseProgramLanguage keeps the last valid value it
 * reports and WithoutLanguageOption keeps the other arguments, so both agree on what belongs to
 * the option. With no valid value, LocaleLanguages supplies the preferences that ChooseLanguage
 * matches.
 */
#include "platform/core/language.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr char LANGUAGE_OPTION[] = "--lang";

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Calls visit for each argument after the program's name, with the value when the argument is
// a --lang option (its value, when it is the next argument, is taken with it), else nullptr.
// The arguments from a "--" on are plain ones.
template <typename Visit>
void ForEachArgument(int argc, char** argv, Visit visit) {
    const size_t length = std::strlen(LANGUAGE_OPTION);
    bool bOptions = true;
    for (int i = 1; i < argc; ++i) {
        // Once false it stays false; the "--" itself is visited as a plain argument.
        bOptions = bOptions && std::strcmp(argv[i], "--") != 0;
        if (bOptions && std::strcmp(argv[i], LANGUAGE_OPTION) == 0) {
            // A --lang with nothing after it still gets a non-null value, so it counts as an
            // option and not as a plain argument.
            visit(i, i + 1 < argc ? argv[i + 1] : "");
            ++i;
        } else if (bOptions && std::strncmp(argv[i], LANGUAGE_OPTION, length) == 0 &&
                   argv[i][length] == '=') {
            visit(i, argv[i] + length + 1);
        } else {
            visit(i, nullptr);
        }
    }
}

}  // namespace

std::vector<std::string> LocaleLanguages() {
    std::vector<std::string> languages;
    const std::string list = Variable("LANGUAGE");
    if (!list.empty()) {
        for (size_t begin = 0; begin <= list.size();) {
            // The last entry has no colon, so npos is cut to the size; otherwise end + 1 would
            // wrap to 0 and the loop start over. For "uk::ru" end is 2, 3 and 6: the empty middle
            // entry is skipped.
            const size_t end = std::min(list.find(':', begin), list.size());
            if (end > begin) {
                languages.push_back(list.substr(begin, end - begin));
            }
            begin = end + 1;
        }
        return languages;
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string value = Variable(name); !value.empty()) {
            languages.push_back(std::move(value));
            break;
        }
    }
    return languages;
}

std::string ChooseLanguage(std::span<const std::string> preferred,
                           std::span<const std::string> available) {
    for (const std::string& locale : preferred) {
        // With no separator the position is npos and the whole name is compared, as for "uk".
        const std::string_view language =
            std::string_view(locale).substr(0, locale.find_first_of("-_.@"));
        if (std::find(available.begin(), available.end(), language) != available.end()) {
            return std::string(language);
        }
    }
    return FALLBACK_LANGUAGE;
}

std::string ChooseProgramLanguage(int argc, char** argv, std::span<const std::string> available) {
    const char* chosen = nullptr;
    ForEachArgument(argc, argv, [&](int, const char* option) {
        // A value that is not valid leaves an earlier choice standing: "--lang ru --lang xx" gives
        // ru where only ru is available.
        if (option != nullptr && IsLanguageOption(option, available)) {
            chosen = option;
        }
    });
    if (chosen == nullptr) {
        return ChooseLanguage(LocaleLanguages(), available);
    }
    return std::string_view(chosen) == SOURCE_LANGUAGE_OPTION ? "" : chosen;
}

bool IsLanguageOption(std::string_view value, std::span<const std::string> available) {
    return value == SOURCE_LANGUAGE_OPTION ||
           std::find(available.begin(), available.end(), value) != available.end();
}

std::string LanguageOptions(std::span<const std::string> available) {
    std::string list;
    for (const std::string_view language : available) {
        list += std::string(language) + ", ";
    }
    // Each language brought its own comma, so with none available the list is just the source
    // option.
    return list + SOURCE_LANGUAGE_OPTION;
}

std::vector<std::string> WithoutLanguageOption(int argc, char** argv) {
    std::vector<std::string> args;
    ForEachArgument(argc, argv, [&](int i, const char* option) {
        if (option == nullptr) {
            args.emplace_back(argv[i]);
        }
    });
    return args;
}
