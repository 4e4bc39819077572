/*
 * Keeps one recording state for the whole process, which start() resets and offer() advances.
 * After a successful start(), offer() saves the shown picture unless it is null or equal to the
 * last one saved. stop() ends the recording but keeps the count and the first failure, so both can
 * still be read afterwards.
 */
#include "ui/FrameRecorder.h"

#include "ui/PictureSaving.h"
#include "ui/PlaneWindow.h"

#include <QDir>

namespace FrameRecorder {
namespace {

struct State {
    bool active = false;
    QDir folder;
    int written = 0;
    QImage last;
    QString failure;
};

State& state()
{
    static State s;
    return s;
}

}  // namespace

bool start(const QString& folder, const PlaneWindow* window)
{
    State& s = state();
    if (!QDir().mkpath(folder))
        return false;
    s.active = true;
    s.folder = QDir(folder);
    s.written = 0;
    s.last = window ? window->shownPicture() : QImage();
    s.failure.clear();
    return true;
}

void stop()
{
    State& s = state();
    s.active = false;
    s.last = QImage();
}

bool recording() { return state().active; }

int framesWritten() { return state().written; }

void offer(const PlaneWindow& window)
{
    State& s = state();
    if (!s.active)
        return;
    QImage picture = window.shownPicture();
    if (picture.isNull() || picture == s.last)
        return;
    // With 11 frames written the name is frame-00012.png; 5 is only the least width, so frame
    // 100000 gets six digits.
    const QString name = s.folder.filePath(QStringLiteral("frame-%1.png").arg(s.written + 1, 5, 10, QChar(u'0')));
    if (const std::optional<QString> reason = savePng(picture, name)) {
        // The number stays free: the next frame tries it again.
        if (s.failure.isEmpty())
            s.failure = name + QStringLiteral(": ") + *reason;
        return;
    }
    ++s.written;
    s.last = std::move(picture);
}

QString takeFailure()
{
    QString failure;
    std::swap(failure, state().failure);
    return failure;
}

}  // namespace FrameRecorder
