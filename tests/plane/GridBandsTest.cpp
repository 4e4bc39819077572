/*
 * Checks walkInBands, which shares numbered lines among threads but has to end as a walk on one
 * thread would, and gridThreads, which chooses the number of threads. walkLines turns a list of
 * ending lines into a LineWalk, runs it and records the outcome, the exception text and the lines
 * reported to afterLine. In a walk, walkLine may run on several threads at once, while afterLine
 * runs on the calling thread in scan order. That is why the callbacks below use atomics for what
 * walkLine writes, and plain variables for what afterLine writes.
 */
#include "plane/GridBands.h"
#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#if defined(__linux__)
#include <sched.h>
#endif

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Lines that end the walk, by how; every other line completes.
struct Endings {
    // A line in the first list makes walkLine return false, a line in the second makes it throw.
    std::vector<std::size_t> returning, throwing;

    // The lists need no order, as in {120, 3}. Worker threads call this at the same time, which
    // works without a lock because nothing is changed.
    bool ends(const std::vector<std::size_t>& lines, std::size_t line) const
    {
        for (const std::size_t l : lines)
            if (l == line)
                return true;
        return false;
    }
};

struct WalkRecord {
    WalkOutcome outcome;
    // The message of the exception held in the outcome, empty if the walk ended without one.
    std::string thrown;
    std::vector<std::size_t> reported;  // the lines afterLine saw, in its order
};

// The default for stopAfter is a number no line has, so afterLine then never stops the walk.
WalkRecord walkLines(std::size_t lines, int threads, const Endings& endings, std::size_t stopAfter = SIZE_MAX)
{
    WalkRecord result;
    LineWalk walk;
    walk.walkLine = [&](std::size_t line, int) {
        // Throwing is tested first, so a line in both lists throws.
        if (endings.ends(endings.throwing, line))
            throw std::runtime_error("line " + std::to_string(line));
        return !endings.ends(endings.returning, line);
    };
    walk.afterLine = [&](std::size_t line) {
        result.reported.push_back(line);
        return line != stopAfter;
    };
    result.outcome = walkInBands(lines, threads, walk);
    // An exception from a line does not leave walkInBands by itself but comes back in the outcome.
    // It has to be thrown again here to read its text.
    if (result.outcome.fault) {
        try {
            std::rethrow_exception(result.outcome.fault);
        } catch (const std::runtime_error& error) {
            result.thrown = error.what();
        }
    }
    return result;
}

std::vector<std::size_t> upTo(std::size_t count)
{
    std::vector<std::size_t> lines;
    for (std::size_t i = 0; i < count; ++i)
        lines.push_back(i);
    return lines;
}

// One ending and what is expected of it. For a complete walk line is 0, and thrown is empty unless
// the ending line threw.
struct EndingCase {
    const char* name;
    Endings endings;
    std::size_t stopAfter;
    WalkEnd end;
    std::size_t line;
    const char* thrown;
};

class GridBandsEnding : public testing::TestWithParam<EndingCase> {};

// The walk of one thread is the reference: whatever the number of threads, the walk ends at
// the first line in scan order that ends it, and afterLine has seen exactly the lines before.
TEST_P(GridBandsEnding, IsTheEndingOfTheWalkOfOneThread)
{
    const EndingCase& c = GetParam();
    // 7 does not divide the 200 lines evenly, and 300 is more threads than there are lines.
    for (const int threads : {1, 2, 4, 7, 300}) {
        const WalkRecord r = walkLines(200, threads, c.endings, c.stopAfter);
        EXPECT_EQ(r.outcome.end, c.end) << threads << " threads";
        EXPECT_EQ(r.outcome.line, c.line) << threads << " threads";
        EXPECT_EQ(r.thrown, c.thrown) << threads << " threads";
        const std::size_t reported = c.end == WalkEnd::Complete    ? 200
                                     : c.end == WalkEnd::AfterLine ? c.line + 1
                                                                   : c.line;
        EXPECT_EQ(r.reported, upTo(reported)) << threads << " threads";
    }
}

// Later endings may be reached first by another thread: 120 or 190 may be walked before 3, yet 3
// has to win. The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridBandsEnding,
    testing::Values(EndingCase{"Complete", {}, SIZE_MAX, WalkEnd::Complete, 0, ""},
                    EndingCase{"ReturnedEarlierThanThrown", {{37, 150}, {160}}, SIZE_MAX, WalkEnd::InLine, 37, ""},
                    EndingCase{"ThrownEarlierThanReturned", {{190}, {120, 3}}, SIZE_MAX, WalkEnd::InLine, 3, "line 3"},
                    EndingCase{"LastLineThrows", {{}, {199}}, SIZE_MAX, WalkEnd::InLine, 199, "line 199"},
                    EndingCase{"StopAfterALineBeforeAnyEnding", {{150}, {170}}, 99, WalkEnd::AfterLine, 99, ""},
                    EndingCase{"EndingBeforeTheStop", {{50}, {}}, 99, WalkEnd::InLine, 50, ""},
                    EndingCase{"StopAtTheLastLine", {}, 199, WalkEnd::AfterLine, 199, ""}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(GridBands, EveryLineIsWalkedOnceOnSomeWorker)
{
    std::vector<std::atomic<int>> walks(1000);
    std::atomic<int> highestWorker{0};
    LineWalk walk;
    walk.walkLine = [&](std::size_t line, int worker) {
        ++walks[line];
        int seen = highestWorker.load();
        // Raises the maximum without a lock. A failed exchange loads the current value into seen,
        // so the loop ends as soon as another worker has stored a number at least as high.
        while (worker > seen && !highestWorker.compare_exchange_weak(seen, worker)) {}
        return true;
    };
    EXPECT_EQ(walkInBands(walks.size(), 4, walk).end, WalkEnd::Complete);
    for (std::size_t line = 0; line < walks.size(); ++line)
        EXPECT_EQ(walks[line].load(), 1) << "line " << line;
    // Only the upper limit is checked, since how many workers get a line depends on timing.
    EXPECT_LT(highestWorker.load(), 4);
}

TEST(GridBands, OneThreadWalksOnTheCallingThreadInScanOrder)
{
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<std::size_t> order;
    LineWalk walk;
    walk.walkLine = [&](std::size_t line, int worker) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        EXPECT_EQ(worker, 0);
        order.push_back(line);
        return true;
    };
    walkInBands(50, 1, walk);
    EXPECT_EQ(order, upTo(50));
}

TEST(GridBands, AfterLineRunsOnTheCallingThread)
{
    const std::thread::id caller = std::this_thread::get_id();
    LineWalk walk;
    walk.walkLine = [](std::size_t, int) { return true; };
    // A plain int is enough, because afterLine runs on one thread only.
    int calls = 0;
    walk.afterLine = [&](std::size_t) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        ++calls;
        return true;
    };
    walkInBands(300, 4, walk);
    EXPECT_EQ(calls, 300);
}

TEST(GridBands, AnExceptionFromAfterLineLeavesWithEveryThreadJoined)
{
    LineWalk walk;
    walk.walkLine = [](std::size_t, int) { return true; };
    walk.afterLine = [](std::size_t line) -> bool {
        if (line == 10)
            throw std::runtime_error("stop");
        return true;
    };
    // Unlike an exception from walkLine, this one passes straight to the caller. The walk object
    // is destroyed soon after, so a helper still running then would use a dead object.
    EXPECT_THROW(walkInBands(1000, 4, walk), std::runtime_error);
}

// The helper threads are shared: walks started at once from several threads, and a walk
// inside a line of another, each end as they would alone.
TEST(GridBands, WalksAtOnceAndWithinEachOtherEachEndAsAlone)
{
    const EndingCase cases[] = {
        {"", {{37, 150}, {160}}, SIZE_MAX, WalkEnd::InLine, 37, ""},
        {"", {{190}, {120, 3}}, SIZE_MAX, WalkEnd::InLine, 3, "line 3"},
        {"", {{150}, {170}}, 99, WalkEnd::AfterLine, 99, ""},
        {"", {}, SIZE_MAX, WalkEnd::Complete, 0, ""},
    };
    std::vector<std::thread> callers;
    // The threads only count differences, and the check follows after the join. The join also
    // keeps the cases alive for as long as the threads refer to them.
    std::atomic<int> mismatches{0};
    for (const EndingCase& c : cases)
        callers.emplace_back([&c, &mismatches] {
            for (int round = 0; round < 20; ++round) {
                const WalkRecord r = walkLines(200, 3, c.endings, c.stopAfter);
                if (r.outcome.end != c.end || (c.end != WalkEnd::Complete && r.outcome.line != c.line) ||
                    r.thrown != c.thrown)
                    ++mismatches;
            }
        });
    for (std::thread& caller : callers)
        caller.join();
    EXPECT_EQ(mismatches.load(), 0);

    std::atomic<int> innerMismatches{0};
    LineWalk outer;
    outer.walkLine = [&](std::size_t line, int) {
        // Each inner walk starts while its outer line still occupies a thread. If inner walks had
        // to wait for outer lines to finish, this could hang.
        const WalkRecord inner = walkLines(50, 4, {{line % 50}, {}});
        if (inner.outcome.end != WalkEnd::InLine || inner.outcome.line != line % 50)
            ++innerMismatches;
        return line != 30;
    };
    const WalkOutcome outcome = walkInBands(40, 4, outer);
    EXPECT_EQ(outcome.end, WalkEnd::InLine);
    EXPECT_EQ(outcome.line, 30u);
    EXPECT_EQ(innerMismatches.load(), 0);
}

TEST(GridBands, NoLinesIsAWalkComplete)
{
    LineWalk walk;
    // The return type is written out because a body that only throws would be deduced as void. If
    // a line were walked after all, the walk would not end as Complete.
    walk.walkLine = [](std::size_t, int) -> bool { throw std::logic_error("no line to walk"); };
    EXPECT_EQ(walkInBands(0, 4, walk).end, WalkEnd::Complete);
}

// SUITE_THREADS overrides the machine's count; a text that is no count from 1 on does not.
TEST(GridBands, ThreadsFollowSuiteThreadsOrElseTheMachine)
{
    ScopedEnvironment threads("SUITE_THREADS");
    threads.unset();
    // Taken while the variable is unset, as the value to expect for each text that is refused.
    const int machine = gridThreads();
    EXPECT_GE(machine, 1);
    // A valid number is used as it stands, so 17 applies even on a machine with fewer processors.
    // A sign, a trailing letter or a leading space makes the text invalid as a whole.
    const std::pair<const char*, int> cases[] = {{"3", 3},        {"1", 1},        {"17", 17},    {"0", machine},
                                                 {"-2", machine}, {"4x", machine}, {"", machine}, {" 2", machine}};
    for (const auto& [text, expected] : cases) {
        threads.set(text);
        EXPECT_EQ(gridThreads(), expected) << "SUITE_THREADS='" << text << "'";
    }
}

#if defined(__linux__)
// A process confined to one processor walks on one thread: more would only take turns.
TEST(GridBands, TheMachineIsTheProcessorsTheThreadMayRunOn)
{
    ScopedEnvironment threads("SUITE_THREADS");
    threads.unset();
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    EXPECT_EQ(gridThreads(), CPU_COUNT(&allowed));
    // Processor 0 need not be among those allowed, so the first allowed one is searched for.
    // Choosing another could make the call below fail.
    int first = 0;
    while (!CPU_ISSET(first, &allowed))
        ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    EXPECT_EQ(gridThreads(), 1);
    // Gives the thread its processors back; otherwise later tests in this process would also run
    // on one.
    sched_setaffinity(0, sizeof allowed, &allowed);
}
#endif

}  // namespace
