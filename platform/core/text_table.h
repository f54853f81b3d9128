// A program's translations as a table made at build time from the .ts files
// (res/make_text_table.cpp), for a program without Qt: korvel-solve shows its texts in the
// language korvel shows its own in, from the same translations.
#pragma once

#include <span>
#include <string>
#include <vector>

// One translated text: the translation, or one for each plural form of its language when its
// source holds a count ("%n").
struct TableText {
    const char* language;  // "en", "ru" ...
    const char* context;
    const char* source;
    std::span<const char* const> forms;
};

class CTextTable {
public:
    explicit CTextTable(std::span<const TableText> texts) : m_texts(texts) {}

    // The languages the table translates into.
    std::vector<std::string> Languages() const;
    // The language looked up from now on; empty: none, the source strings.
    void SetLanguage(std::string language) { m_strLanguage = std::move(language); }
    const std::string& Language() const { return m_strLanguage; }

    // The source string's translation in its context, the source string when there is none.
    std::string Translate(const char* context, const char* source) const;
    // The same for a source string with a count: the form the count takes in the language
    // (platform/core/plural_forms.h), its "%n" replaced by the count.
    std::string TranslateCount(const char* context, const char* source, long nCount) const;

private:
    const TableText* Find(const char* context, const char* source) const;

    std::span<const TableText> m_texts;
    std::string m_strLanguage;
};
