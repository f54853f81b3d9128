// A program's translations as a table made at build time from the .ts files
// (res/make_text_table.cpp), for a program without Qt: korvel-solve shows its texts in the
// language korvel shows its own in, from the same translations.
#pragma once

#include <span>
#include <string>
#include <vector>

// One translated text. A text with a count (plural forms) has no place in a table: the tool
// that makes it refuses one.
struct TableText {
    const char* language;  // "en", "ru" ...
    const char* context;
    const char* source;
    const char* translation;
};

class CTextTable {
public:
    explicit CTextTable(std::span<const TableText> texts) : m_texts(texts) {}

    // The languages the table translates into.
    std::vector<std::string> Languages() const;
    // The language looked up from now on; empty: none, the source strings.
    void SetLanguage(std::string language) { m_strLanguage = std::move(language); }

    // The source string's translation in its context, the source string when there is none.
    std::string Translate(const char* context, const char* source) const;

private:
    const TableText* Find(const char* context, const char* source) const;

    std::span<const TableText> m_texts;
    std::string m_strLanguage;
};
