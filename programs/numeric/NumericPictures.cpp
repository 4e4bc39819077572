/*
 * Builds the formula trees shown by the numeric forms and turns their results into text for the
 * user's locale.
 */
#include "programs/numeric/NumericPictures.h"

#include "common/NumberFormat.h"

#include <QLocale>

namespace {

// Thin spaces around the plus keep n+1 together as one quantity, tighter than the full spaces
// between the terms of a row.
Formula nPlusOne() { return Row({Italic("n"), Text(QStringLiteral("\u2009+\u20091"))}); }

Formula term(const QString& denominator) { return Fraction(Text("4"), Text(denominator)); }

}  // namespace

Formula powerEquationFormula()
{
    // This one node serves as denominator, base and exponent alike; sharing works because drawing
    // never changes it.
    const Formula n = Italic("n");
    return Row({
        Power(Parenthesized(Fraction(nPlusOne(), n)), n),
        Text(" = "),
        Fraction(Power(Parenthesized(nPlusOne()), n), Power(n, n)),
        Text("  ????"),
    });
}

Formula seriesFormula()
{
    const QString minus = QStringLiteral(" \u2212 ");
    return Row({
        Italic("s"),
        Text(" = "),
        term("1"),
        Text(minus),
        term("3"),
        Text(" + "),
        term("5"),
        Text(minus),
        term("7"),
        Text(QStringLiteral(" + \u2026 + ")),
        Power(Parenthesized(Text(QStringLiteral("\u22121"))), Italic("n")),
        Text(QStringLiteral(" \u00b7 ")),
        Fraction(Text("4"), Row({Text("2"), Italic("n"), Text(QStringLiteral("\u2009+\u20091"))})),
    });
}

QString generalInLocale(long double value)
{
    // The format is built with a point and the point then replaced, because the locale's
    // separator need not be a single byte.
    QString text = QString::fromStdString(formatGeneral(value, '.'));
    // A text without a point passes through unchanged.
    text.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return text;
}
