/*
 * Drives a small test panel through scripts and checks how clicks, keys, timers and pauses are
 * handled while a command is still running. The script tests build the panel before runScript,
 * then read the outcome from the exit code, the printed text, the panel's fields or the pump's own
 * state. One test calls the pauses directly, with a queued call as its probe.
 */
#include "TestPanel.h"

#include "tests/support/ProgramRun.h"
#include "ui/EventPump.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <gtest/gtest.h>

using Log = std::vector<std::string>;

TEST(EventPump, ClickDuringProcessPendingEventsRunsNestedInTheCommand)
{
    TestPanel panel;
    const ScriptResult r = runScript({"--click", "Nest"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(panel.log, (Log{"before", "after 1"}));
}

TEST(EventPump, KeyWaitTakesTheScriptsKeysAndRunsTheActionsBetween)
{
    TestPanel panel;
    // The later actions run while the first click is still waiting: the first print gives stage 1,
    // Count is clicked, and the three keys lead through stages 2 and 3 to done.
    const ScriptResult r = runScript({"--click", "waitForKeys", "--print", "Stage", "--click", "Count", "--key",
                                      "--print", "Stage", "--key", "--print", "Stage", "--key", "--print", "Stage"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "Stage=stage 1\nStage=stage 2\nStage=stage 3\nStage=done\n");
    EXPECT_EQ(panel.clicks, 1);
}

TEST(EventPump, KeyWaitWithoutKeysLeftEndsAtOnce)
{
    TestPanel panel;
    const ScriptResult r = runScript({"--click", "waitForKeys", "--print", "Stage"});
    EXPECT_EQ(r.out, "Stage=done\n");
    EXPECT_FALSE(panel.plane->KeyAwaited);
}

TEST(EventPump, KeyOutsideAWaitReachesThePlaneWindow)
{
    TestPanel panel;
    // The flag is raised by hand with no command waiting, so only the key's delivery to the window
    // can lower it.
    panel.plane->KeyAwaited = true;
    EXPECT_EQ(runScript({"--key"}).exitCode, 0);
    EXPECT_FALSE(panel.plane->KeyAwaited);
}

TEST(EventPump, NoWaitTicksTheTimerThroughItsHandler)
{
    TestPanel panel;
    const ScriptResult r = runScript({"--no-wait", "--click", "Roll"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(panel.log, (Log{"rolled 5"}));
}

TEST(EventPump, NoWaitPauseReturns)
{
    TestPanel panel;
    runScript({"--no-wait", "--click", "Pause", "--click", "Pause"});
    EXPECT_EQ(panel.log, (Log{"paused", "paused"}));
}

// A pause under --no-wait takes no time but still handles what is pending, so a command
// posted during a step runs at that step, as with the real pause.
TEST(EventPump, NoWaitPausesHandleThePendingEvents)
{
    for (const char* button : {"PostThenPause", "PostThenPauseHandlingEvents"}) {
        TestPanel panel;
        const ScriptResult r = runScript({"--no-wait", "--click", button});
        EXPECT_EQ(r.exitCode, 0) << button;
        EXPECT_EQ(panel.log, (Log{"paused after 1"})) << button;
    }
}

// A pause of no time returns at once: it does not even handle what is pending, which a
// pause of one millisecond does.
TEST(EventPump, PauseOfNothingReturnsWithoutHandlingEvents)
{
    for (int milliseconds : {0, -5}) {
        bool ran = false;
        // A queued call only runs once events are handled, even on the same thread, so ran tells
        // whether a pause did that.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&ran] { ran = true; }, Qt::QueuedConnection);
        EventPump::pause(milliseconds);
        EventPump::pauseHandlingEvents(milliseconds);
        EXPECT_FALSE(ran) << milliseconds;
        EventPump::pause(1);
        EXPECT_TRUE(ran) << milliseconds;
    }
}

TEST(EventPump, NoWaitEndsWithItsScript)
{
    TestPanel panel;
    // The setting outlives the panel, so one left on would change the pauses of later tests.
    runScript({"--no-wait"});
    EXPECT_FALSE(EventPump::noWait());
}
