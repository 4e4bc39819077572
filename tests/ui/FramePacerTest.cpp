#include "ui/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace std::chrono_literals;

namespace {

// A clock the test moves by hand.
std::chrono::nanoseconds fakeNow{0};
std::chrono::nanoseconds readFakeClock() { return fakeNow; }

// The calls (1-based) at which due() was true, the clock advancing `step` per call and
// each due frame taking `frameCost` before frameShown() (when `report`).
std::vector<int> dueCalls(FramePacer::Timing timing, int calls, std::chrono::nanoseconds step,
                          std::chrono::nanoseconds frameCost = 0ns, bool report = false)
{
    fakeNow = 1000s;
    FramePacer pacer(timing, readFakeClock);
    std::vector<int> due;
    for (int call = 1; call <= calls; ++call) {
        fakeNow += step;
        if (pacer.due()) {
            due.push_back(call);
            fakeNow += frameCost;
            if (report)
                pacer.frameShown();
        }
    }
    return due;
}

}  // namespace

TEST(FramePacer, FirstFrameComesOneIntervalAfterTheStartThenOnePerInterval)
{
    // 10 ms, measured from the start of each frame when none reports its end (the
    // summation's pacing): a 3 ms step reaches 10 ms at call 4, then every 4 calls.
    EXPECT_EQ(dueCalls({.interval = 10ms}, 12, 3ms), (std::vector<int>{4, 8, 12}));
}

TEST(FramePacer, ReportedFrameEndStartsTheNextInterval)
{
    // The plane window's paints: 15 ms from the end of the last paint. Each paint takes
    // 5 ms, so the next comes 15 ms after it ends.
    EXPECT_EQ(dueCalls({.interval = 15ms}, 30, 1ms, 5ms, true), (std::vector<int>{15, 30}));
}

TEST(FramePacer, SlowFramesAreShownLessOften)
{
    // The growing plant's pacing: a frame that took 4 ms keeps the next one 32 ms away
    // (8 times its cost), more than the 16 ms interval.
    EXPECT_EQ(dueCalls({.interval = 16ms, .workPerFrame = 8}, 60, 1ms, 4ms, true), (std::vector<int>{16, 48}));
}

TEST(FramePacer, LooksOnlyAtEveryNthCall)
{
    // Every 64th call looks at the clock; the interval has long passed at the first look.
    EXPECT_EQ(dueCalls({.interval = 16ms, .callsPerLook = 64}, 200, 1ms), (std::vector<int>{64, 128, 192}));
}

TEST(FramePacer, StopsAfterTheFrameLimit)
{
    // The r(t) curve's pacing: a frame every 40 steps, no clock, only the first 3 frames.
    const std::vector<int> due = dueCalls({.callsPerLook = 40, .frameLimit = 3}, 400, 0ns);
    EXPECT_EQ(due, (std::vector<int>{40, 80, 120}));
}

TEST(FramePacer, ClockStandingStillGivesNoFrame) { EXPECT_TRUE(dueCalls({.interval = 1ns}, 100, 0ns).empty()); }
