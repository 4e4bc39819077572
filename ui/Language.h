#pragma once

#include <QString>

#include <optional>

// The interface language of this run. Original shows exactly the programs' own texts, Czech
// and English mixed as each panel has them; Czech and English show every text in one language.
enum class InterfaceLanguage { Original, Czech, English };

InterfaceLanguage interfaceLanguage();
void setInterfaceLanguage(InterfaceLanguage language);

// The language the run was asked for with --language, if it was.
std::optional<InterfaceLanguage> requestedLanguage();
void setRequestedLanguage(std::optional<InterfaceLanguage> language);

// "original", "cs", "en" and back; nothing for any other text.
QString languageName(InterfaceLanguage language);
std::optional<InterfaceLanguage> languageFromName(const QString& name);

// The language every program of the suite starts in, kept in the suite's settings
// (organisation and application "mathsuite", key "interface/language"); Original when
// nothing is stored or what is stored is not a language. storeLanguage is false when the
// settings file could not be read or written (a folder in its place, no permission).
InterfaceLanguage storedLanguage();
bool storeLanguage(InterfaceLanguage language);
QString languageSettingsFile();

// "cs" or "en": the language of texts that exist only in these two (help pages, the
// launcher). Original follows the desktop's locale: Czech there, English elsewhere.
QString twoLanguageCode();
