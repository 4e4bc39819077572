#pragma once

#include <QString>

// The interface language of this run. Original shows exactly the programs' own texts, Czech
// and English mixed as each panel has them; Czech and English show every text in one language.
enum class InterfaceLanguage { Original, Czech, English };

InterfaceLanguage interfaceLanguage();
void setInterfaceLanguage(InterfaceLanguage language);

// "cs" or "en": the language of texts that exist only in these two (help pages, the
// launcher). Original follows the desktop's locale: Czech there, English elsewhere.
QString twoLanguageCode();
