#pragma once

class QLineEdit;

// Reading a panel's plain number fields in the locale of the desktop (see
// common/FieldReaders.h for what a plain decimal number is). A text that is not one throws
// the field's fault, which the guard shows.

// Which decimal separators a field accepts. A panel whose default texts are written with
// the point accepts the point as well in a comma locale; otherwise it would refuse its own
// defaults.
enum class Separators { Locale, LocaleOrPoint };

// The locale's decimal separator. One that is not a single byte cannot occur in a field
// read byte by byte, so the point stands in for it.
char localeSeparator();

double readDecimal(const QLineEdit* edit, Separators accepted = Separators::Locale);
long double readDecimalExtended(const QLineEdit* edit, Separators accepted = Separators::Locale);

// A plain decimal number with its fraction cut off toward zero; beyond the 32-bit range
// the truncation itself fails, as the processor's would.
int readTruncated(const QLineEdit* edit, Separators accepted = Separators::Locale);
