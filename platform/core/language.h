// The language the user reads: the languages the locale asks for, in order of preference, and
// the one of a program's translations to show for them. Korvel and korvel-solve choose alike.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The translation shown when the locale asks for no language that has one.
inline constexpr char FALLBACK_LANGUAGE[] = "en";
// The value of --lang that shows the source strings, untranslated.
inline constexpr char SOURCE_LANGUAGE_OPTION[] = "none";

// The locale's languages as Qt reads them from the environment: the entries of LANGUAGE (a list
// separated by colons) when it is set and not empty, else the first of LC_ALL, LC_MESSAGES and
// LANG that is, as given ("ru_RU.UTF-8", "uk", "C" ...); none when none is set.
std::vector<std::string> LocaleLanguages();

// The translation to show: the first preferred language whose language part ("ru" of
// "ru_RU.UTF-8" or "ru-RU") is one of available, else FALLBACK_LANGUAGE.
std::string ChooseLanguage(std::span<const std::string> preferred,
                           std::span<const std::string> available);

// The language a program shows, given the languages its translations are into: the one the
// command line's last --lang ("--lang VALUE" or "--lang=VALUE", before a "--") that names one of
// them names, "" (the source strings) for --lang none; when none names either, the locale's
// choice (ChooseLanguage of LocaleLanguages). A --lang that names neither is for the program's
// check of its command line to refuse.
std::string ChooseProgramLanguage(int argc, char** argv, std::span<const std::string> available);
// Whether --lang takes the value: one of the available languages, or "none".
bool IsLanguageOption(std::string_view value, std::span<const std::string> available);
// The values --lang takes, as a message lists them: "en, ru, none".
std::string LanguageOptions(std::span<const std::string> available);
// The arguments after the program's name without the --lang options (and their values) that
// ChooseProgramLanguage reads.
std::vector<std::string> WithoutLanguageOption(int argc, char** argv);
