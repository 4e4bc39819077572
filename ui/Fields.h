#pragma once

#include <QString>

#include <optional>

class QLineEdit;

// Reading a panel's plain number fields in the locale of the desktop (see
// common/FieldReaders.h for what a plain decimal number is). A text that is not one throws
// the field's fault, which the guard shows.

// Which decimal separators a field accepts: always the locale's, and besides it the one
// that the program's own default and preset texts are written with. Without it a default
// ("0.5", "0,9") or a preset ("22,5") would fail on its first click in a locale with the
// other separator. A text that is a number with neither is refused with the same message
// as before. Locale alone is for programs whose texts use no separator at all.
enum class Separators { Locale, LocaleOrPoint, LocaleOrComma };

// The locale's decimal separator. One that is not a single byte cannot occur in a field
// read byte by byte, so the point stands in for it.
char localeSeparator();

double readDecimal(const QLineEdit* edit, Separators accepted = Separators::Locale);

// A default that the program writes with the Czech comma ("0,9"), as the interface shows it:
// in English with the locale's separator, otherwise as written. A field read with
// Separators::LocaleOrComma takes either in every locale.
QString decimalDefault(const char* text);
long double readDecimalExtended(const QLineEdit* edit, Separators accepted = Separators::Locale);

// The same number, or nothing for a text that is not one: for a field whose malformed
// text is not reported.
std::optional<double> parseDecimal(const QLineEdit* edit, Separators accepted = Separators::Locale);

// A plain decimal number with its fraction cut off toward zero; beyond the 32-bit range
// the truncation itself fails, as the processor's would.
int readTruncated(const QLineEdit* edit, Separators accepted = Separators::Locale);
