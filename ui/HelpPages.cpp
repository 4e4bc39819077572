#include "ui/HelpPages.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace {

QString resourceText(const QString& name)
{
    QFile file(QStringLiteral(":/help/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The body of an included section: what lies between <body> and </body>, or the whole
// text when it has none, so that a section is also a page one can open on its own.
QString sectionBody(const QString& text)
{
    const qsizetype open = text.indexOf(QStringLiteral("<body>"));
    const qsizetype close = text.lastIndexOf(QStringLiteral("</body>"));
    if (open < 0 || close < open)
        return text;
    const qsizetype start = open + QStringLiteral("<body>").size();
    return text.mid(start, close - start);
}

}  // namespace

namespace HelpPages {

QString page(const QString& program, const QString& language)
{
    QString text = resourceText(program + QLatin1Char('.') + language + QStringLiteral(".html"));
    // One level of inclusion: sections do not include others.
    static const QRegularExpression include(QStringLiteral("<!--include ([a-z]+)-->"));
    for (QRegularExpressionMatchIterator it = include.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString section = resourceText(match.captured(1) + QLatin1Char('.') + language + QStringLiteral(".html"));
        text.replace(match.captured(0), sectionBody(section));
    }
    return text;
}

QStringList sections() { return {QStringLiteral("formulas"), QStringLiteral("picture")}; }

QStringList programs()
{
    QSet<QString> names;
    for (const QString& file : QDir(QStringLiteral(":/help")).entryList(QDir::Files))
        names.insert(file.section(QLatin1Char('.'), 0, 0));
    for (const QString& section : sections())
        names.remove(section);
    QStringList sorted(names.begin(), names.end());
    sorted.sort();
    return sorted;
}

}  // namespace HelpPages
