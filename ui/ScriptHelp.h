#pragma once

#include <QStringList>

class QWidget;

// What `PROGRAM --help` prints: how to call the program, the script options (from their
// table) and the program's controls as they exist now, the panel's first, each with the
// options it takes and what --set accepts (from the widget table). Every named widget of
// the panel and of the other named windows is listed, once per name.
QStringList scriptHelp(const QString& program, const QWidget& panel);
