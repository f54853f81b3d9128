/*
 * Loads a translation for one language and looks texts up in it, falling back to the source
 * string. AfxLoadTranslation records the program's name and language in one shared state, which
 * the lookups and the --lang helpers read. Qt's own texts take a separate path through
 * AfxInstallQtTranslation, which does nothing until the application object exists and so has to be
 * called again then.
 */
#include "platform/ui/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <string_view>
#include <vector>

#include "platform/core/language.h"

namespace {

constexpr char RESOURCE_FOLDER[] = ":/i18n";

// The loaded translations. The program's own is asked directly, so that texts translate
// before the application object exists (the usage of --help); Qt's own is installed into it.
struct Translations {
    std::string name;  // the program's, whose translations the resources hold
    // Empty while the source strings are in use.
    std::string language;
    QTranslator program;
    QTranslator qt;
    // Whether qt is now installed in the application object and must be removed before it is
    // loaded again.
    bool bQtInstalled = false;
};

Translations& State() {
    static Translations translations;
    return translations;
}

}  // namespace

std::vector<std::string> AfxTranslationLanguages(LPCTSTR lpszName) {
    std::vector<std::string> languages;
    const QString prefix = QString::fromUtf8(lpszName) + u'_';
    for (const QString& file :
         QDir(RESOURCE_FOLDER).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files)) {
        // For the name "prog", "prog_de.qm" loses its prefix to become "de.qm", then its last
        // three characters, leaving "de".
        languages.push_back(file.mid(prefix.size()).chopped(3).toStdString());
    }
    return languages;
}

std::string AfxLoadTranslation(LPCTSTR lpszName, LPCTSTR lpszLanguage) {
    Translations& state = State();
    state.name = lpszName;
    std::string language;
    // Null lets the locale choose; an empty string is a choice in itself and leads to the source
    // strings.
    if (lpszLanguage != nullptr) {
        language = lpszLanguage;
    } else {
        language = ChooseLanguage(LocaleLanguages(), AfxTranslationLanguages(lpszName));
    }
    const QString file = QString::fromUtf8(lpszName) + u'_' + QString::fromStdString(language);
    if (language.empty() || !state.program.load(file, RESOURCE_FOLDER)) {
        language.clear();
        // A load empties the translator first; of no file it leaves it empty: the source strings.
        (void)state.program.load(QString());
    }
    state.language = language;
    // Called after a failed load too, so that Qt's texts do not stay in the previous language.
    AfxInstallQtTranslation();
    return language;
}

std::string AfxLoadTranslationOf(LPCTSTR lpszName, int argc, char* argv[]) {
    // The pointer passed is not null, so the locale branch of AfxLoadTranslation is not taken
    // here; ChooseProgramLanguage has already decided.
    return AfxLoadTranslation(
        lpszName, ChooseProgramLanguage(argc, argv, AfxTranslationLanguages(lpszName)).c_str());
}

bool AfxIsLanguageOption(LPCTSTR lpszValue) {
    return IsLanguageOption(lpszValue, AfxTranslationLanguages(State().name.c_str()));
}

std::string AfxLanguageOptions() {
    return LanguageOptions(AfxTranslationLanguages(State().name.c_str()));
}

std::string AfxTranslate(LPCTSTR lpszContext, LPCTSTR lpszText) {
    if (lpszText == nullptr) {
        return {};
    }
    const QString translated = State().program.translate(lpszContext, lpszText);
    return translated.isEmpty() ? std::string(lpszText) : translated.toStdString();
}

std::string AfxTranslateCount(LPCTSTR lpszContext, LPCTSTR lpszText, long nCount) {
    const QString translated =
        State().program.translate(lpszContext, lpszText, nullptr, int(nCount));
    // QTranslator picks the plural form but leaves "%n" in place. FormatCount fills it in, for the
    // source string as well.
    return FormatCount(translated.isEmpty() ? std::string(lpszText) : translated.toStdString(),
                       nCount);
}

void AfxInstallQtTranslation() {
    Translations& state = State();
    if (QCoreApplication::instance() == nullptr) {
        return;
    }
    if (state.bQtInstalled) {
        QCoreApplication::removeTranslator(&state.qt);
        state.bQtInstalled = false;
    }
    if (state.language.empty()) {
        return;
    }
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // For "de" this loads "qtbase_de". If it is not found, Qt's texts stay untranslated while the
    // program's own translation remains in use.
    if (state.qt.load(QStringLiteral("qtbase_") + QString::fromStdString(state.language), folder)) {
        state.bQtInstalled = QCoreApplication::installTranslator(&state.qt);
    }
}
