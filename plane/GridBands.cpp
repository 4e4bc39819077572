#include "GridBands.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace {

// The processors this thread may run on: a process confined to some (taskset, a container)
// would otherwise start a thread for every processor of the machine, and its threads would
// wait for each other's turns.
int machineThreads()
{
#if defined(__linux__)
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        return std::max(1, CPU_COUNT(&allowed));
#endif
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace

int gridThreads()
{
    if (const char* text = std::getenv("SUITE_THREADS")) {
        const std::string_view digits(text);
        int count = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
        if (error == std::errc() && end == digits.data() + digits.size() && count >= 1)
            return count;
    }
    return machineThreads();
}

namespace {

// More threads than this only cost their start.
constexpr int MostThreads = 64;

inline void cpuPause()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// Waits awake while `waiting` holds, for a millisecond at most. It pauses between looks and
// now and then yields the processor, so that a thread that still works is not kept from it
// where threads outnumber processors; a yield is a call into the system, too dear for every look.
template <typename Waiting>
void spinWhile(Waiting&& waiting)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(1);
    for (unsigned looks = 1; waiting(); ++looks) {
        if (looks % 64 == 0) {
            if (std::chrono::steady_clock::now() >= deadline)
                return;
            std::this_thread::yield();
        } else {
            cpuPause();
        }
    }
}

// Threads kept between walks: a walk wakes idle ones instead of starting threads and ending
// them again (several walks make one picture, many pictures make a zoom or a motion).
class Helper {
public:
    struct Job {
        std::function<void()> work;
        std::function<void()> done;  // after the helper is free again: the walk may end then
    };

    Helper()
    {
        std::thread([this] { serve(); }).detach();
    }

    void start(Job job)
    {
        bool asleep = false;
        {
            const std::lock_guard lock(mutex_);
            job_ = std::move(job);
            pending_.store(true, std::memory_order_release);
            asleep = asleep_;
        }
        if (asleep)
            wake_.notify_one();
    }

private:
    void serve();

    std::mutex mutex_;
    std::condition_variable wake_;
    Job job_;
    std::atomic<bool> pending_{false};  // written under the mutex, watched without it
    bool asleep_ = false;
};

class HelperPool {
public:
    // An idle helper, or a new one; throws where the system refuses a thread.
    Helper& take()
    {
        {
            const std::lock_guard lock(mutex_);
            if (!idle_.empty()) {
                Helper* helper = idle_.back();
                idle_.pop_back();
                return *helper;
            }
        }
        return *new Helper;  // kept for good, as the pool is
    }

    void giveBack(Helper& helper)
    {
        const std::lock_guard lock(mutex_);
        idle_.push_back(&helper);
    }

private:
    std::mutex mutex_;
    std::vector<Helper*> idle_;
};

// Never destroyed: idle helpers wait in it until the process ends.
HelperPool& helperPool()
{
    static HelperPool* const pool = new HelperPool;
    return *pool;
}

void Helper::serve()
{
    for (;;) {
        // The walks of one picture follow each other closely: a helper that waits a moment
        // awake starts the next one without the system's wake-up delay.
        spinWhile([this] { return !pending_.load(std::memory_order_acquire); });
        Job job;
        {
            std::unique_lock lock(mutex_);
            if (!pending_.load(std::memory_order_relaxed)) {
                asleep_ = true;
                wake_.wait(lock, [this] { return pending_.load(std::memory_order_relaxed); });
                asleep_ = false;
            }
            pending_.store(false, std::memory_order_relaxed);
            job = std::move(job_);
        }
        job.work();
        helperPool().giveBack(*this);
        job.done();
    }
}

enum LineState : unsigned char { Pending, Walked, Ended };

// The lines a worker walks first: each worker the same part of the grid in every walk, so
// that the rows or columns it wrote last time are still in its own cache.
struct alignas(64) Share {
    std::atomic<std::size_t> next{0};
    std::size_t end = 0;
};

class BandWalk {
public:
    BandWalk(std::size_t lines, int threads, const LineWalk& walk)
        : walk_(walk), lines_(lines), threads_(static_cast<std::size_t>(threads)), limit_(lines), states_(lines),
          faults_(lines), shares_(static_cast<std::size_t>(threads)), running_(threads - 1)
    {
        for (std::size_t w = 0; w < threads_; ++w) {
            shares_[w].next.store(lines * w / threads_, std::memory_order_relaxed);
            shares_[w].end = lines * (w + 1) / threads_;
        }
    }

    // Takes bands until none is left before the end of the walk: first from the worker's own
    // share, then from the share with most left.
    void work(int worker)
    {
        std::size_t first = 0, last = 0;
        while (takeBand(static_cast<std::size_t>(worker), first, last)) {
            for (std::size_t line = first; line < last && line < limit_.load(std::memory_order_acquire); ++line) {
                walkOne(line, worker);
                if (worker == 0)
                    report();
                else if (walk_.afterLine)
                    signalProgress();
            }
        }
    }

    bool takeBand(std::size_t worker, std::size_t& first, std::size_t& last)
    {
        if (takeFrom(shares_[worker], first, last))
            return true;
        for (;;) {
            // Lines from the limit on count for nothing: a share left there must not be
            // chosen again and again.
            const std::size_t limit = limit_.load(std::memory_order_acquire);
            Share* most = nullptr;
            std::size_t mostLeft = 0;
            for (Share& share : shares_) {
                const std::size_t next = share.next.load(std::memory_order_relaxed);
                const std::size_t end = std::min(share.end, limit);
                const std::size_t left = next < end ? end - next : 0;
                if (left > mostLeft) {
                    mostLeft = left;
                    most = &share;
                }
            }
            if (!most)
                return false;
            if (takeFrom(*most, first, last))
                return true;
        }
    }

    // A share's next band: a quarter of what is left in it, so that bands shrink toward the
    // end and the threads run out of work together.
    bool takeFrom(Share& share, std::size_t& first, std::size_t& last)
    {
        std::size_t next = share.next.load(std::memory_order_relaxed);
        for (;;) {
            if (next >= share.end || next >= limit_.load(std::memory_order_acquire))
                return false;
            const std::size_t size = std::max<std::size_t>(1, (share.end - next) / 4);
            if (share.next.compare_exchange_weak(next, next + size, std::memory_order_relaxed)) {
                first = next;
                last = next + size;
                return true;
            }
        }
    }

    // The helper's last touch of the walk: the notice goes out under the lock, so that the
    // calling thread cannot end the walk (and its condition variable) before it is sent.
    void finishHelper()
    {
        const std::lock_guard lock(mutex_);
        --running_;
        helpersDone_.fetch_add(1, std::memory_order_release);
        progress_.notify_one();
    }

    // For helpers that could not be started.
    void helpersMissing(int count)
    {
        const std::lock_guard lock(mutex_);
        running_ -= count;
    }

    // Waits for the helpers without reporting (the calling thread is leaving by an exception).
    void awaitHelpersQuietly()
    {
        std::unique_lock lock(mutex_);
        progress_.wait(lock, [&] { return running_ == 0; });
    }

    // The calling thread, its own bands done: reports lines as the helpers finish them.
    void awaitHelpers(int helpers)
    {
        // The helpers' last bands are short: waiting awake spares the wake-up delay.
        spinWhile([&] {
            report();
            return helpersDone_.load(std::memory_order_acquire) < helpers;
        });
        std::unique_lock lock(mutex_);
        while (running_ > 0) {
            const std::size_t seen = walked_.load();
            lock.unlock();
            report();
            lock.lock();
            asleep_.store(true);
            progress_.wait(lock, [&] { return running_ == 0 || walked_.load() != seen; });
            asleep_.store(false);
        }
    }

    // Lets the helpers run out of work at once (the calling thread is leaving by an exception).
    void abandon() { limit_.store(0, std::memory_order_release); }

    WalkOutcome outcome()
    {
        report();
        return outcome_;
    }

private:
    void walkOne(std::size_t line, int worker)
    {
        bool ended = false;
        try {
            ended = !walk_.walkLine(line, worker);
        } catch (...) {
            faults_[line] = std::current_exception();
            ended = true;
        }
        if (ended)
            lowerLimit(line + 1);  // lines after it cannot matter
        states_[line].store(ended ? Ended : Walked, std::memory_order_release);
    }

    void lowerLimit(std::size_t limit)
    {
        std::size_t current = limit_.load(std::memory_order_relaxed);
        while (limit < current && !limit_.compare_exchange_weak(current, limit, std::memory_order_acq_rel)) {}
    }

    // Without the lock while the calling thread waits awake: the helpers would queue on it at
    // every line. Both sides order their two steps sequentially, so either the sleeper sees
    // the count or the helper sees the sleeper.
    void signalProgress()
    {
        walked_.fetch_add(1);
        if (asleep_.load()) {
            // Through the lock: the sleeper is then inside its wait.
            mutex_.lock();
            mutex_.unlock();
            progress_.notify_one();
        }
    }

    // On the calling thread: the lines walked so far, in scan order, up to the first one
    // that ends the walk or is not walked yet.
    void report()
    {
        while (!finished_ && reported_ < lines_) {
            const unsigned char state = states_[reported_].load(std::memory_order_acquire);
            if (state == Pending)
                return;
            if (state == Ended) {
                outcome_ = {WalkEnd::InLine, reported_, faults_[reported_]};
                finished_ = true;
                return;
            }
            if (walk_.afterLine && !walk_.afterLine(reported_)) {
                outcome_ = {WalkEnd::AfterLine, reported_, nullptr};
                finished_ = true;
                lowerLimit(reported_ + 1);
                return;
            }
            ++reported_;
        }
    }

    const LineWalk& walk_;
    const std::size_t lines_;
    const std::size_t threads_;
    alignas(64) std::atomic<std::size_t> limit_;  // lines from here on need no walk
    std::vector<std::atomic<unsigned char>> states_;
    std::vector<std::exception_ptr> faults_;  // written before the line's state
    std::vector<Share> shares_;

    std::mutex mutex_;
    std::condition_variable progress_;
    int running_;              // helpers still working
    std::atomic<int> helpersDone_{0};  // for the wait awake
    std::atomic<std::size_t> walked_{0};  // lines the helpers have finished
    std::atomic<bool> asleep_{false};     // the calling thread waits for progress, under the mutex

    // The calling thread's alone.
    std::size_t reported_ = 0;
    bool finished_ = false;
    WalkOutcome outcome_;
};

}  // namespace

WalkOutcome walkInBands(std::size_t lines, int threads, const LineWalk& walk)
{
    if (lines == 0)
        return {};
    threads = static_cast<int>(std::clamp<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), 1,
                                                       std::min<std::size_t>(lines, MostThreads)));
    BandWalk bands(lines, threads, walk);
    int helpers = 0;
    try {
        for (int worker = 1; worker < threads; ++worker) {
            Helper* helper = nullptr;
            try {
                helper = &helperPool().take();
            } catch (...) {
                // Fewer threads walk the same lines to the same end.
                bands.helpersMissing(threads - worker);
                break;
            }
            helper->start({[&bands, worker] { bands.work(worker); }, [&bands] { bands.finishHelper(); }});
            ++helpers;
        }
        bands.work(0);
        bands.awaitHelpers(helpers);
    } catch (...) {
        bands.abandon();
        bands.awaitHelpersQuietly();
        throw;
    }
    return bands.outcome();
}
