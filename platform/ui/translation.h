// The program's texts in the user's language. Every text of the resource tables is a source
// string: AFX_TEXT marks it where it stands, so that lupdate finds it, and the platform looks it
// up in the translation when it shows it (menus in AFX_CONTEXT_MENU, the string table in
// AFX_CONTEXT_STRINGS, dialog templates in AFX_CONTEXT_DIALOG). Without a translation, or
// when the translation lacks a text, the source string shows as it stands.
#pragma once

#include <string>
#include <vector>

#include "platform/core/text.h"
#include "platform/core/types.h"

constexpr char AFX_CONTEXT_MENU[] = "Menu";
constexpr char AFX_CONTEXT_STRINGS[] = "StringTable";
constexpr char AFX_CONTEXT_DIALOG[] = "Dialog";
// The framework's own messages about the command line.
constexpr char AFX_CONTEXT_COMMAND_LINE[] = "CommandLine";

// Loads the translation of the program named lpszName (the resource
// ":/i18n/<name>_<language>.qm") for the language the locale prefers among those the resources
// hold, English when it prefers none of them (platform/core/language.h), or for lpszLanguage
// when given (empty: the source strings). Qt's own texts (the file dialog, the message boxes'
// buttons) follow from Qt's translations of the same language once the application object
// exists. Returns the language loaded, empty for the source strings.
std::string AfxLoadTranslation(LPCTSTR lpszName, LPCTSTR lpszLanguage = nullptr);

// Loads the translation that the command line asks for with --lang (a language, or "none" for
// the source strings), else the one the locale asks for: AfxLoadTranslation. A --lang that
// names no translation is left to the check of the command line, which refuses it.
std::string AfxLoadTranslationOf(LPCTSTR lpszName, int argc, char* argv[]);
// Whether --lang takes the value: a language of the translations of the program last loaded,
// or "none".
bool AfxIsLanguageOption(LPCTSTR lpszValue);
// The values --lang takes, as a list for a message: "en, ru, none".
std::string AfxLanguageOptions();

// The translation of a source string in its context; the source string without one.
std::string AfxTranslate(LPCTSTR lpszContext, LPCTSTR lpszText);
// The same for a source string marked AFX_TEXT_N: the plural form that the count takes, its
// "%n" replaced by the count.
std::string AfxTranslateCount(LPCTSTR lpszContext, LPCTSTR lpszText, long nCount);

// The languages a program's translations are into, from its resources
// ":/i18n/<name>_<language>.qm".
std::vector<std::string> AfxTranslationLanguages(LPCTSTR lpszName);

// Installs Qt's own translations for the loaded language into the application object; called
// by the framework once that object exists.
void AfxInstallQtTranslation();
