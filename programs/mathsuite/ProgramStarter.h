#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// How the launcher starts a program: as a process of its own that goes on when the launcher
// ends. Tests put a recorder in its place.
struct StartResult {
    bool started = false;
    qint64 processId = 0;
    QString error;   // why it did not start
};

using ProgramStarter = std::function<StartResult(const QString& executable, const QStringList& arguments)>;

// The real one: the executable itself, no shell between, the launcher's working folder.
StartResult startDetached(const QString& executable, const QStringList& arguments);
