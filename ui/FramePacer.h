#pragma once

#include <chrono>
#include <limits>

// When a running command shows its next frame (repaints, lets events in, pauses): the
// one pacing rule of the suite's animations, tuned by each user.
//
//   FramePacer pacer({.interval = 16ms, .callsPerLook = 64, .workPerFrame = 8});
//   for (...) {
//       draw();
//       if (pacer.due()) { show(); pacer.frameShown(); }
//   }
//
// due() is true when the interval has passed since the last frame (the first frame one
// interval after the pacer was made). It looks only at every callsPerLook-th call, as
// looking at the clock is not free either, and answers false for good once frameLimit
// frames were due. frameShown() (optional) measures the interval from the frame's end
// instead of its start and keeps a frame that took t from coming before t * workPerFrame
// more: a screen that is slow to update is updated less often.
class FramePacer {
public:
    using Clock = std::chrono::nanoseconds (*)();
    struct Timing {
        std::chrono::nanoseconds interval{0};
        int callsPerLook = 1;
        int workPerFrame = 0;
        int frameLimit = std::numeric_limits<int>::max();
    };

    explicit FramePacer(Timing timing, Clock clock = monotonicNow);

    bool due();
    void frameShown();

    // The monotonic clock (steady, from an arbitrary start).
    static std::chrono::nanoseconds monotonicNow();

private:
    Timing timing_;
    Clock clock_;
    int countdown_;
    int frames_ = 0;
    std::chrono::nanoseconds next_;
    std::chrono::nanoseconds frameStart_{0};
};
