/*
 * Holds the running program's interface language in memory and keeps a language and a presentation
 * size in persistent settings. The value in memory and the stored one are separate: setting one
 * does not touch the other, so a caller that wants both makes both calls. Values are stored as
 * short texts, and the parsers try the writer's own conversion on each listed enumerator, which
 * keeps the two directions in step. Stored text that matches nothing reads as the default.
 */
#include "ui/Language.h"

#include <QLocale>
#include <QSettings>

namespace {
InterfaceLanguage current = InterfaceLanguage::Original;
std::optional<InterfaceLanguage> requested;

// QSettings cannot be copied; returning the temporary works because C++17 constructs it directly
// in the caller. Reading and writing both come through here and so reach the same store.
QSettings suiteSettings() { return QSettings(QStringLiteral("mathsuite"), QStringLiteral("mathsuite")); }

// A missing key gives an empty string, which matches no language or size, so the callers' value_or
// supplies the default.
QString storedText(const QString& key) { return suiteSettings().value(key).toString(); }

bool storeText(const QString& key, const QString& text)
{
    QSettings settings = suiteSettings();
    settings.setValue(key, text);
    // Only the written file tells: setValue succeeds even where nothing can be kept.
    settings.sync();
    return settings.status() == QSettings::NoError;
}
}  // namespace

InterfaceLanguage interfaceLanguage() { return current; }

void setInterfaceLanguage(InterfaceLanguage language) { current = language; }

std::optional<InterfaceLanguage> requestedLanguage() { return requested; }

void setRequestedLanguage(std::optional<InterfaceLanguage> language) { requested = language; }

QString languageName(InterfaceLanguage language)
{
    switch (language) {
    case InterfaceLanguage::Czech: return QStringLiteral("cs");
    case InterfaceLanguage::English: return QStringLiteral("en");
    case InterfaceLanguage::Original: break;
    }
    return QStringLiteral("original");
}

std::optional<InterfaceLanguage> languageFromName(const QString& name)
{
    // A new enumerator must join this list as well as the switch in languageName, or its stored
    // name would read back as nothing.
    for (InterfaceLanguage language :
         {InterfaceLanguage::Original, InterfaceLanguage::Czech, InterfaceLanguage::English})
        if (name == languageName(language))
            return language;
    return std::nullopt;
}

InterfaceLanguage storedLanguage()
{
    return languageFromName(storedText(QStringLiteral("interface/language"))).value_or(InterfaceLanguage::Original);
}

bool storeLanguage(InterfaceLanguage language)
{
    return storeText(QStringLiteral("interface/language"), languageName(language));
}

QString languageSettingsFile() { return suiteSettings().fileName(); }

QString twoLanguageCode()
{
    switch (current) {
    case InterfaceLanguage::Czech: return QStringLiteral("cs");
    case InterfaceLanguage::English: return QStringLiteral("en");
    case InterfaceLanguage::Original: break;
    }
    return QLocale::system().language() == QLocale::Czech ? QStringLiteral("cs") : QStringLiteral("en");
}

int presentationPercent(PresentationSize size)
{
    switch (size) {
    case PresentationSize::Larger: return 150;
    case PresentationSize::Largest: return 200;
    case PresentationSize::Normal: break;
    }
    return 100;
}

std::optional<PresentationSize> presentationFromText(const QString& text)
{
    // Compares texts, not numbers: "150" gives Larger, while "150 %" or "0150" gives nothing.
    for (PresentationSize size : {PresentationSize::Normal, PresentationSize::Larger, PresentationSize::Largest})
        if (text == QString::number(presentationPercent(size)))
            return size;
    return std::nullopt;
}

PresentationSize storedPresentation()
{
    return presentationFromText(storedText(QStringLiteral("interface/presentation")))
        .value_or(PresentationSize::Normal);
}

bool storePresentation(PresentationSize size)
{
    return storeText(QStringLiteral("interface/presentation"), QString::number(presentationPercent(size)));
}
