#pragma once

#include <QString>

#include <algorithm>

// Whether a text has a letter that only Czech of the two languages uses.
inline bool hasCzechLetter(const QString& text)
{
    static const QString diacritics = QStringLiteral("áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ");
    return std::any_of(text.begin(), text.end(), [](QChar c) { return diacritics.contains(c); });
}
