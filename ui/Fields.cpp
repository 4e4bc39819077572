/*
 * Turns the text of number fields into values, trying the locale's decimal separator first and the
 * field's second one after it. The read functions end in a reader that throws on malformed text,
 * while parseDecimal returns nothing. readTruncated builds on readDecimal and adds a range check.
 */
#include "ui/Fields.h"

#include "ui/Language.h"

#include "common/Fault.h"
#include "common/FieldReaders.h"

#include <QLineEdit>
#include <QLocale>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

// The separator tried after the locale's one; the locale's own when there is no other.
char writtenSeparator(Separators accepted)
{
    switch (accepted) {
    case Separators::LocaleOrPoint: return '.';
    case Separators::LocaleOrComma: return ',';
    case Separators::Locale: break;
    }
    return localeSeparator();
}

}  // namespace

char localeSeparator()
{
    // Asks the system's locale, so a default QLocale set by the program has no effect here.
    const QString point = QLocale::system().decimalPoint();
    return point.size() == 1 && point[0].unicode() < 128 ? char(point[0].unicode()) : '.';
}

// The refusal comes from the last reading, so its message carries the field's text exactly
// as a reading in the locale alone would.
double readDecimal(const QLineEdit* edit, Separators accepted)
{
    const std::string text = edit->text().toStdString();
    if (const auto value = parseDouble(text, localeSeparator()))
        return *value;
    // With LocaleOrPoint in a comma locale, "0.5" fails above and is read here as 0.5. With Locale
    // alone this repeats the same separator, just to raise the fault.
    return readDouble(text, writtenSeparator(accepted));
}

long double readDecimalExtended(const QLineEdit* edit, Separators accepted)
{
    const std::string text = edit->text().toStdString();
    if (const auto value = parseExtended(text, localeSeparator()))
        return *value;
    return readExtended(text, writtenSeparator(accepted));
}

std::optional<double> parseDecimal(const QLineEdit* edit, Separators accepted)
{
    const std::string text = edit->text().toStdString();
    if (const auto value = parseDouble(text, localeSeparator()))
        return value;
    return parseDouble(text, writtenSeparator(accepted));
}

int readTruncated(const QLineEdit* edit, Separators accepted)
{
    const double value = std::trunc(readDecimal(edit, accepted));
    // Checked before the cast, which is undefined for values outside int. The negated form also
    // refuses NaN, whose comparisons are all false. -2.7 has become -2 by now.
    if (!(value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max()))
        Fault::invalidOperation();
    return static_cast<int>(value);
}

QString decimalDefault(const char* text)
{
    QString shown = QString::fromUtf8(text);
    if (interfaceLanguage() == InterfaceLanguage::English)
        shown.replace(u',', QChar::fromLatin1(localeSeparator()));
    return shown;
}
