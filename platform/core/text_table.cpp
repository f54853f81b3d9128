/*
 * Looks texts up by walking the table from its start and comparing the contents of the strings, so
 * the first entry that matches language, context and source wins. A language the table lacks
 * matches nothing, and Translate then returns the source.
 */
#include "platform/core/text_table.h"

#include <algorithm>
#include <cstring>

std::vector<std::string> CTextTable::Languages() const {
    std::vector<std::string> languages;
    for (const TableText& text : m_texts) {
        // Each language is kept once, in the order of its first entry.
        if (std::find(languages.begin(), languages.end(), text.language) == languages.end()) {
            languages.emplace_back(text.language);
        }
    }
    return languages;
}

const TableText* CTextTable::Find(const char* context, const char* source) const {
    for (const TableText& text : m_texts) {
        if (m_strLanguage == text.language && std::strcmp(text.context, context) == 0 &&
            std::strcmp(text.source, source) == 0) {
            return &text;
        }
    }
    return nullptr;
}

std::string CTextTable::Translate(const char* context, const char* source) const {
    const TableText* text = Find(context, source);
    return text != nullptr ? text->translation : source;
}
