// The program's texts in the user's language. Every text of the resource tables is a source
// string: AFX_TEXT marks it where it stands, so that lupdate finds it, and the platform looks it
// up in the translation when it shows it (menus in AFX_CONTEXT_MENU, the string table in
// AFX_CONTEXT_STRINGS, dialog templates in AFX_CONTEXT_DIALOG). Without a translation, or
// when the translation lacks a text, the source string shows as it stands.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/core/types.h"

// A source string of the translations, in its context; the program sees the text unchanged.
#define AFX_TEXT(context, text) text

constexpr char AFX_CONTEXT_MENU[] = "Menu";
constexpr char AFX_CONTEXT_STRINGS[] = "StringTable";
constexpr char AFX_CONTEXT_DIALOG[] = "Dialog";

// The language to show, from the locale's languages in order of preference (as Qt reads them
// from LANGUAGE, LC_ALL, LC_MESSAGES and LANG: "ru-RU", "en-GB", "C" ...): the first whose
// language part is one of the languages given; empty, for the source strings, when none is.
std::string AfxChooseLanguage(std::span<const std::string> preferred,
                              std::span<const std::string_view> available);

// Loads the translation of the program named lpszName (the resource
// ":/i18n/<name>_<language>.qm") for the language the locale prefers among those the resources
// hold, or for lpszLanguage when given (empty: the source strings). Qt's own texts (the file
// dialog, the message boxes' buttons) follow from Qt's translations of the same language once
// the application object exists. Returns the language loaded, empty for the source strings.
std::string AfxLoadTranslation(LPCTSTR lpszName, LPCTSTR lpszLanguage = nullptr);

// The translation of a source string in its context; the source string without one.
std::string AfxTranslate(LPCTSTR lpszContext, LPCTSTR lpszText);

// Installs Qt's own translations for the loaded language into the application object; called
// by the framework once that object exists.
void AfxInstallQtTranslation();
