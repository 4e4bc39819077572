#pragma once

#include <QString>
#include <QTranslator>

// A text of the launcher's table as the suite's Czech translation gives it, read from the
// compiled translation itself (independently of the language the launcher runs in).
inline QString czechTableText(const char* source)
{
    static QTranslator czech;
    static const bool loaded = czech.load(QStringLiteral("mathsuite_cs"), QStringLiteral(":/i18n"));
    return loaded ? czech.translate("LauncherTable", source) : QString();
}
