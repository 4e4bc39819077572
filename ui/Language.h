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

// How large the programs show themselves, for the back row of a classroom: Normal as
// designed; Larger (150 %) with panels one and a half times as large and pictures crisp
// (one device pixel per picture pixel, or 2 × 2 when zoomed); Largest (200 %) with
// everything doubled, each picture pixel a 2 × 2 square.
enum class PresentationSize { Normal, Larger, Largest };

// 100, 150, 200, and back from "100", "150", "200" (nothing for any other text).
int presentationPercent(PresentationSize size);
std::optional<PresentationSize> presentationFromText(const QString& text);

// The size every program starts in, kept beside the language (key
// "interface/presentation"); Normal when nothing (or nothing valid) is stored.
// storePresentation is false when the settings file could not be written.
PresentationSize storedPresentation();
bool storePresentation(PresentationSize size);
