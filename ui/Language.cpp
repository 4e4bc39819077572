#include "ui/Language.h"

#include <QLocale>

namespace {
InterfaceLanguage current = InterfaceLanguage::Original;
}

InterfaceLanguage interfaceLanguage() { return current; }

void setInterfaceLanguage(InterfaceLanguage language) { current = language; }

QString twoLanguageCode()
{
    switch (current) {
    case InterfaceLanguage::Czech: return QStringLiteral("cs");
    case InterfaceLanguage::English: return QStringLiteral("en");
    case InterfaceLanguage::Original: break;
    }
    return QLocale::system().language() == QLocale::Czech ? QStringLiteral("cs") : QStringLiteral("en");
}
