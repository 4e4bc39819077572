/*
 * Decides when a frame is due by counting calls, then comparing the clock with next_, which due()
 * and frameShown() move forward.
 */
#include "ui/FramePacer.h"

#include <algorithm>

FramePacer::FramePacer(Timing timing, Clock clock)
    : timing_(timing), clock_(clock), countdown_(std::max(timing.callsPerLook, 1)), next_(clock_() + timing.interval)
{
}

bool FramePacer::due()
{
    if (--countdown_ > 0)
        return false;
    countdown_ = std::max(timing_.callsPerLook, 1);
    if (frames_ >= timing_.frameLimit)
        return false;
    const std::chrono::nanoseconds now = clock_();
    if (now < next_)
        return false;
    ++frames_;
    frameStart_ = now;
    next_ = now + timing_.interval;
    return true;
}

void FramePacer::frameShown()
{
    const std::chrono::nanoseconds now = clock_();
    // Replaces the time set by due(): with a 16 ms interval and workPerFrame 8, a 5 ms frame
    // delays the next by 40 ms.
    next_ = now + std::max(timing_.interval, timing_.workPerFrame * (now - frameStart_));
}

std::chrono::nanoseconds FramePacer::monotonicNow() { return std::chrono::steady_clock::now().time_since_epoch(); }
