#include "ui/Fields.h"

#include "common/Fault.h"
#include "common/FieldReaders.h"

#include <QLineEdit>
#include <QLocale>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

char localeSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point.size() == 1 && point[0].unicode() < 128 ? char(point[0].unicode()) : '.';
}

double readDecimal(const QLineEdit* edit, Separators accepted)
{
    const std::string text = edit->text().toStdString();
    if (accepted == Separators::Locale)
        return ReadDouble(text, localeSeparator());
    if (const auto value = ParseDouble(text, localeSeparator()))
        return *value;
    return ReadDouble(text, PointSeparator);
}

long double readDecimalExtended(const QLineEdit* edit, Separators accepted)
{
    const std::string text = edit->text().toStdString();
    if (accepted == Separators::Locale)
        return ReadExtended(text, localeSeparator());
    if (const auto value = ParseExtended(text, localeSeparator()))
        return *value;
    return ReadExtended(text, PointSeparator);
}

int readTruncated(const QLineEdit* edit, Separators accepted)
{
    const double value = std::trunc(readDecimal(edit, accepted));
    if (!(value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max()))
        Fault::invalidOperation();
    return static_cast<int>(value);
}
