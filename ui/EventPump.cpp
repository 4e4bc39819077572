#include "ui/EventPump.h"

#include "ui/ScriptMode.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>

namespace EventPump {

bool noWait() { return scriptNoWait(); }

void processPendingEvents() { QCoreApplication::processEvents(); }

void pause(int milliseconds)
{
    if (milliseconds <= 0)
        return;
    if (noWait()) {
        // The pause takes no time, but what would have been handled during it still is:
        // a command posted meanwhile runs here, at the same step as with the real pause.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return;
    }
    // A sleeping thread takes no input: clicks and keys stay queued until the command
    // hands over control, but timers and painting go on, so the window stays drawn.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void pauseHandlingEvents(int milliseconds)
{
    if (milliseconds <= 0)
        return;
    if (noWait()) {
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void waitForKey(bool& keyAwaited)
{
    keyAwaited = true;
    if (ScriptSession* session = ScriptSession::current()) {
        // A script answers with its next --key, running the actions before it meanwhile; a
        // script without one left answers at once rather than wait for a keyboard that
        // may not exist.
        session->takeKeyAction();
        keyAwaited = false;
        return;
    }
    if (noWait()) {
        keyAwaited = false;
        return;
    }
    while (keyAwaited)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void waitForTick(QTimer& timer, const bool& tickSeen)
{
    if (noWait()) {
        // The tick comes now: the timer's own handlers run as on a real tick.
        if (!tickSeen)
            QMetaObject::invokeMethod(&timer, "timeout", Qt::DirectConnection);
        return;
    }
    while (!tickSeen)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace EventPump
