#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

// Script options written as a list of UTF-8 literals: args({"--set", "EditFce=x^2"}).
inline QStringList args(std::initializer_list<const char*> list)
{
    QStringList result;
    for (const char* a : list)
        result << QString::fromUtf8(a);
    return result;
}
