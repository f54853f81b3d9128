/*
 * Chooses a language, loads the program's translation into it from the resources, and looks texts
 * up there. One shared state holds the language and both translators for the whole run.
 * AfxLoadTranslation may run before the application object exists, but Qt's own texts can only be
 * installed after that, so AfxInstallQtTranslation then has to be called again. An empty language
 * means that texts stay as written in the program.
 */
#include "platform/ui/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <vector>

namespace {

constexpr char RESOURCE_FOLDER[] = ":/i18n";

// The loaded translations. The program's own is asked directly, so that texts translate
// before the application object exists (the usage of --help); Qt's own is installed into it.
struct Translations {
    std::string language;
    QTranslator program;
    QTranslator qt;
    bool bQtInstalled = false;
};

Translations& State() {
    static Translations translations;
    return translations;
}

// The languages the resources hold a translation of the program into, from the file names
// "<name>_<language>.qm".
std::vector<std::string> AvailableLanguages(const QString& name) {
    std::vector<std::string> languages;
    const QString prefix = name + u'_';
    for (const QString& file :
         QDir(RESOURCE_FOLDER).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files)) {
        // For the name "maze" the prefix "maze_" is cut from "maze_de.qm", then the three
        // characters ".qm", which leaves "de".
        languages.push_back(file.mid(prefix.size()).chopped(3).toStdString());
    }
    return languages;
}

}  // namespace

// The order of the preferences decides, not that of the available languages. Only the part before
// the first separator is compared, so "de-AT" and "de_DE.UTF-8" both look for "de", and an
// available entry has to be such a bare language to match. Without a match the result is empty.
std::string AfxChooseLanguage(std::span<const std::string> preferred,
                              std::span<const std::string_view> available) {
    for (const std::string& locale : preferred) {
        const std::string_view language =
            std::string_view(locale).substr(0, locale.find_first_of("-_.@"));
        if (std::find(available.begin(), available.end(), language) != available.end()) {
            return std::string(language);
        }
    }
    return {};
}

std::string AfxLoadTranslation(LPCTSTR lpszName, LPCTSTR lpszLanguage) {
    Translations& state = State();
    const QString name = QString::fromUtf8(lpszName);
    std::string language;
    // A language given by the caller is not looked up among the available ones; whether its file
    // loads decides.
    if (lpszLanguage != nullptr) {
        language = lpszLanguage;
    } else {
        const std::vector<std::string> languages = AvailableLanguages(name);
        const std::vector<std::string_view> available(languages.begin(), languages.end());
        std::vector<std::string> preferred;
        for (const QString& locale : QLocale::system().uiLanguages()) {
            preferred.push_back(locale.toStdString());
        }
        language = AfxChooseLanguage(preferred, available);
    }
    const QString file = name + u'_' + QString::fromStdString(language);
    if (language.empty() || !state.program.load(file, RESOURCE_FOLDER)) {
        language.clear();
        // Loading an empty name clears the translator. Without it, a translation loaded earlier
        // would stay in use when no language was chosen.
        state.program.load(QString());
    }
    // Set before the call below, which reads it to pick Qt's file.
    state.language = language;
    AfxInstallQtTranslation();
    return language;
}

std::string AfxTranslate(LPCTSTR lpszContext, LPCTSTR lpszText) {
    if (lpszText == nullptr) {
        return {};
    }
    const QString translated = State().program.translate(lpszContext, lpszText);
    // The translator returns an empty string for a text it does not know, and the text itself then
    // stands in.
    return translated.isEmpty() ? std::string(lpszText) : translated.toStdString();
}

void AfxInstallQtTranslation() {
    Translations& state = State();
    if (QCoreApplication::instance() == nullptr) {
        return;
    }
    // The old translation is taken out before the language is looked at, so going back to no
    // language also returns Qt's texts to the original, and the translator is not reloaded while
    // installed.
    if (state.bQtInstalled) {
        QCoreApplication::removeTranslator(&state.qt);
        state.bQtInstalled = false;
    }
    if (state.language.empty()) {
        return;
    }
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // For "de" this loads "qtbase_de" from Qt's own folder. When that fails only Qt's texts stay
    // untranslated; the program's translation is not affected.
    if (state.qt.load(QStringLiteral("qtbase_") + QString::fromStdString(state.language), folder)) {
        state.bQtInstalled = QCoreApplication::installTranslator(&state.qt);
    }
}
