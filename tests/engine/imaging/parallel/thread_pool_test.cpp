/*
 * Tests the process-wide thread pool and the three loop forms that run on it: how indices are
 * shared out, when a loop runs serially on its caller, where progress callbacks run, how
 * exceptions come back and what start and stop do. The pool is one static object, so the fixture
 * restarts it with four workers around each of its tests, and the tests outside the fixture set
 * its state themselves. Tasks are held at barriers and signals instead of sleeps, with timeouts so
 * that a broken pool gives a failed check rather than an endless wait.
 */
#include "common/cpu_count.h"
#include "engine/imaging/parallel/compute_parallel.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/imaging/parallel/thread_slot.h"

#include <gtest/gtest.h>


#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <new>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace {

using cbl::ComputeParallel;
using cbl::ThreadPool;
using namespace std::chrono_literals;

constexpr auto kPatience = 10s; // only reached when something is broken

// Releases its parties together; false when they did not all arrive in time.
class Barrier {
public:
    // Good for one release only: the arrival count never falls, so a thread that comes after the
    // last party passes straight through.
    explicit Barrier(int parties) : parties_(parties) {}
    bool arriveAndWait()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        ++arrived_;
        cv_.notify_all();
        // The wait gives up the mutex, which lets the other parties arrive. The last one finds the
        // condition already true and returns at once.
        return cv_.wait_for(lock, kPatience, [this] { return arrived_ >= parties_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    const int parties_;
    int arrived_ = 0;
};

// One-shot flag that threads can wait on with a timeout.
class Signal {
public:
    void set()
    {
        // Setting the flag under the mutex closes the gap between a waiter's check and its sleep,
        // where the notification could otherwise be lost.
        std::lock_guard<std::mutex> lock(mutex_);
        set_ = true;
        cv_.notify_all();
    }
    bool waitFor(std::chrono::milliseconds timeout)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // A flag set before the wait began satisfies the condition at once, so the order of set
        // and wait does not matter.
        return cv_.wait_for(lock, timeout, [this] { return set_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool set_ = false;
};

// Items of a loop grouped by the thread that ran them. The first item of every
// thread waits at a barrier, so each task is pinned to its own thread.
class ItemsByThread {
public:
    // The count must equal the number of threads that get at least one item. With a larger one the
    // barrier can only time out.
    explicit ItemsByThread(int parties) : barrier_(parties) {}

    void record(int index)
    {
        bool firstOnThread = false;
        {
            // The lock ends with this block, before the barrier. Held any longer, it would keep
            // the other threads from recording their first item, and the barrier would never fill.
            std::lock_guard<std::mutex> lock(mutex_);
            auto& items = items_[std::this_thread::get_id()];
            // Must be read before the push, as the list is empty only on the thread's first item.
            firstOnThread = items.empty();
            items.push_back(index);
        }
        if (firstOnThread && !barrier_.arriveAndWait())
            barrierTimedOut_ = true;
    }
    // Takes no lock, so call it only after the loop has returned. Thread ids are dropped because
    // which worker gets which group is not fixed; the order inside a group is the order in which
    // the items ran.
    std::set<std::vector<int>> groups() const
    {
        std::set<std::vector<int>> out;
        for (const auto& entry : items_)
            out.insert(entry.second);
        return out;
    }
    bool barrierTimedOut() const { return barrierTimedOut_; }

private:
    std::mutex mutex_;
    std::map<std::thread::id, std::vector<int>> items_;
    Barrier barrier_;
    // Atomic because several threads may set it outside the mutex.
    std::atomic<bool> barrierTimedOut_{false};
};

// Stopping before starting matters, since start keeps the workers of a pool that is already
// running.
class ThreadPoolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ThreadPool::pool.stop(); // a pool left running by an earlier test may have another size
        ThreadPool::pool.start(4);
    }
    void TearDown() override { ThreadPool::pool.stop(); }
};

using LoopFunction = void (*)(int, int, int, const cbl::LoopBody&, void*, const cbl::LoopProgress&, int);

TEST_F(ThreadPoolTest, DistributesItemsOverWorkers)
{
    struct Case {
        const char* what;
        LoopFunction loop;
        int items;
        // Number of workers that receive items, used as the barrier's party count. Nine items in
        // blocks of three occupy three of the four workers, so waiting for four would time out.
        int busyWorkers;
        std::set<std::vector<int>> expected;
    };
    // Interleaved, worker w takes w, w + 4, w + 8. In blocks, 10 items over 4 workers round up to
    // 3 each, which leaves one for the last.
    const Case cases[] = {
        {"interleaved 10", ComputeParallel::forInterleaved, 10, 4, {{0, 4, 8}, {1, 5, 9}, {2, 6}, {3, 7}}},
        {"blocks 10", ComputeParallel::forBlocks, 10, 4, {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {9}}},
        {"blocks 9, last worker empty", ComputeParallel::forBlocks, 9, 3, {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}}},
    };
    for (const Case& c : cases) {
        ItemsByThread seen(c.busyWorkers);
        c.loop(0, c.items, 4, [&](int i, void*) { seen.record(i); }, nullptr, {}, 0);
        EXPECT_FALSE(seen.barrierTimedOut()) << c.what;
        EXPECT_EQ(seen.groups(), c.expected) << c.what;
    }
}

// A worker held up on one item leaves the rest to the others: the held item waits for all of them.
TEST_F(ThreadPoolTest, SharedLoopHandsItemsToFreeWorkers)
{
    std::mutex mutex;
    std::condition_variable changed;
    int others = 0;
    bool allOthersDone = false;
    // With two workers, one sits on item 0 and the other has to run items 1 to 11. A fixed split
    // would leave some of those with the held worker, and its wait would time out.
    ComputeParallel::forShared(0, 12, 2, [&](int i, void*) {
        std::unique_lock<std::mutex> lock(mutex);
        if (i == 0) {
            // Waiting releases the mutex; without that the other worker could not count its items.
            allOthersDone = changed.wait_for(lock, kPatience, [&] { return others == 11; });
            return;
        }
        ++others;
        changed.notify_all();
    }, nullptr);
    EXPECT_TRUE(allOthersDone);
    EXPECT_EQ(others, 11);
}

TEST_F(ThreadPoolTest, EveryIndexOnceWithOffsetRangeAndManyThreads)
{
    for (LoopFunction loop : {LoopFunction(ComputeParallel::forInterleaved), LoopFunction(ComputeParallel::forBlocks),
                               LoopFunction(ComputeParallel::forShared)}) {
        // A negative start catches index arithmetic that assumes 0: index -7 maps to hits[0] and
        // 992 to hits[999].
        constexpr int kFirst = -7;
        constexpr int kLast = 993;
        std::vector<std::atomic<int>> hits(kLast - kFirst);
        std::atomic<int> workers{0};
        int marker = 0;
        loop(kFirst, kLast, 100,
             [&](int i, void* user) {
                 EXPECT_EQ(user, &marker);
                 // Keeps a wrong index from writing outside hits. The assertion returns from this
                 // lambda only, so the loop goes on.
                 ASSERT_TRUE(i >= kFirst && i < kLast) << i;
                 ++hits[i - kFirst];
                 workers = ComputeParallel::currentLoop()->workers;
             },
             &marker, {}, 0);
        for (size_t k = 0; k < hits.size(); ++k)
            ASSERT_EQ(hits[k].load(), 1) << "index " << int(k) + kFirst;
        // The 100 threads asked for are cut to 32, not to the pool's four, so a loop's worker
        // count may exceed the number of pool threads.
        EXPECT_EQ(workers.load(), 32);
    }
}

TEST_F(ThreadPoolTest, SerialRunsOnCaller)
{
    const auto caller = std::this_thread::get_id();
    for (LoopFunction loop : {LoopFunction(ComputeParallel::forInterleaved), LoopFunction(ComputeParallel::forBlocks),
                               LoopFunction(ComputeParallel::forShared)}) {
        int calls = 0;
        // Bodies and progress calls raise the same counter, so an empty or reversed range must
        // trigger neither.
        loop(5, 5, 4, [&](int, void*) { ++calls; }, nullptr, [&](int, int) { ++calls; }, 1);
        loop(5, 3, 4, [&](int, void*) { ++calls; }, nullptr, [&](int, int) { ++calls; }, 1);
        EXPECT_EQ(calls, 0) << "empty range";

        struct Case {
            int first, last, threads, step;
            std::vector<std::pair<int, int>> progress;
        };
        // A serial loop reports the index and the end of the range, not a count of finished items:
        // over 3..7 a step of 2 gives 4 and 6. The end itself is not reported, and a step of 0
        // silences the callback.
        const Case cases[] = {
            {3, 7, 1, 1, {{3, 7}, {4, 7}, {5, 7}, {6, 7}}},
            {3, 7, 1, 2, {{4, 7}, {6, 7}}},
            {3, 7, 1, 0, {}},
            {4, 5, 8, 1, {{4, 5}}}, // one item
        };
        for (const Case& c : cases) {
            // No lock is needed here, because a serial loop runs the body and the callback on this
            // one thread.
            std::vector<int> items;
            std::vector<std::pair<int, int>> progress;
            bool onCaller = true;
            loop(c.first, c.last, c.threads,
                 [&](int i, void*) {
                     items.push_back(i);
                     onCaller = onCaller && std::this_thread::get_id() == caller;
                     // A loop that runs serially on its caller does not register as the current
                     // loop.
                     EXPECT_EQ(ComputeParallel::currentLoop(), nullptr);
                 },
                 nullptr, [&](int done, int total) { progress.emplace_back(done, total); }, c.step);
            EXPECT_TRUE(onCaller);
            EXPECT_EQ(items.size(), size_t(c.last - c.first));
            EXPECT_EQ(progress, c.progress) << c.first << ".." << c.last << " step " << c.step;
        }
    }
}

// If all four workers queued inner tasks and waited for them, no thread would be left to run those
// tasks. The inner loop therefore has to run on the worker that started it, even though it asks
// for four threads.
TEST_F(ThreadPoolTest, NestedLoopRunsSeriallyOnItsWorker)
{
    std::mutex mutex;
    std::vector<std::vector<std::pair<int, int>>> progressOfInner;
    std::atomic<int> wrongThread{0};
    ComputeParallel::forInterleaved(0, 4, 4, [&](int, void*) {
        const auto worker = std::this_thread::get_id();
        // Still the current loop inside the inner bodies, as a nested serial loop must not replace
        // it.
        cbl::ParallelLoop* outer = ComputeParallel::currentLoop();
        std::vector<std::pair<int, int>> progress;
        ComputeParallel::forBlocks(0, 3, 4,
            [&](int, void*) {
                wrongThread += std::this_thread::get_id() != worker;
                wrongThread += ComputeParallel::currentLoop() != outer;
            },
            nullptr,
            [&](int done, int total) {
                wrongThread += std::this_thread::get_id() != worker;
                progress.emplace_back(done, total);
            },
            1);
        // Taken after the inner loop, so the workers can run their inner loops side by side.
        std::lock_guard<std::mutex> lock(mutex);
        progressOfInner.push_back(progress);
    }, nullptr);
    EXPECT_EQ(wrongThread.load(), 0);
    ASSERT_EQ(progressOfInner.size(), 4u);
    for (const auto& p : progressOfInner)
        EXPECT_EQ(p, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}}));
}

// A thread from outside the pool that starts a loop while another loop is running has to do all
// the work itself.
TEST_F(ThreadPoolTest, LoopOnSecondThreadRunsSerially)
{
    std::atomic<int> otherThreadItems{0};
    std::atomic<int> wrongThread{0};
    ComputeParallel::forInterleaved(0, 2, 2, [&](int i, void*) {
        if (i != 0)
            return;
        std::thread second([&] {
            const auto self = std::this_thread::get_id();
            ComputeParallel::forInterleaved(0, 8, 4, [&](int, void*) {
                ++otherThreadItems;
                wrongThread += std::this_thread::get_id() != self;
            }, nullptr);
        });
        // Joining inside item 0 keeps the outer loop running for as long as the second thread's
        // loop lasts.
        second.join();
    }, nullptr);
    EXPECT_EQ(otherThreadItems.load(), 8);
    EXPECT_EQ(wrongThread.load(), 0);
}

TEST(ThreadPoolWithoutWorkers, LoopRunsSeriallyAndReturns)
{
    if (ThreadPool::pool.threadCount() > 0)
        ThreadPool::pool.stop(); // only when an earlier test in this process left it running
    const auto caller = std::this_thread::get_id();
    for (int round = 0; round < 2; ++round) {
        // round 0: the pool was never started; round 1: started and stopped again
        std::atomic<int> items{0};
        std::atomic<int> wrongThread{0};
        for (LoopFunction loop : {LoopFunction(ComputeParallel::forInterleaved), LoopFunction(ComputeParallel::forBlocks),
                               LoopFunction(ComputeParallel::forShared)})
            loop(0, 20, 4, [&](int, void*) {
                ++items;
                wrongThread += std::this_thread::get_id() != caller;
            }, nullptr, {}, 0);
        // Three loop forms with 20 items each.
        EXPECT_EQ(items.load(), 60) << "round " << round;
        EXPECT_EQ(wrongThread.load(), 0);
        ThreadPool::pool.start(2);
        ThreadPool::pool.stop();
        EXPECT_EQ(ThreadPool::pool.threadCount(), 0);
    }
}

TEST_F(ThreadPoolTest, ProgressOnCallerOnly)
{
    const auto caller = std::this_thread::get_id();
    for (int step : {1, 7}) {
        std::vector<std::pair<int, int>> calls;
        bool onCaller = true;
        ComputeParallel::forInterleaved(0, 200, 4, [](int, void*) {}, nullptr, [&](int done, int total) {
            onCaller = onCaller && std::this_thread::get_id() == caller;
            calls.emplace_back(done, total);
        }, step);
        EXPECT_TRUE(onCaller);
        ASSERT_FALSE(calls.empty());
        // How many calls arrive depends on timing, so only their order and the last one are
        // checked. 200 is not a multiple of 7, so the closing call with the full count has to come
        // whatever the step is.
        for (size_t k = 0; k < calls.size(); ++k) {
            EXPECT_EQ(calls[k].second, 200);
            if (k > 0) {
                EXPECT_GE(calls[k].first, calls[k - 1].first) << "done fell at call " << k;
            }
        }
        EXPECT_EQ(calls.back(), std::make_pair(200, 200)) << "step " << step;
    }

    std::vector<int> doneWithoutStep;
    ComputeParallel::forBlocks(0, 50, 4, [](int, void*) {}, nullptr,
                               [&](int done, int) { doneWithoutStep.push_back(done); }, 0);
    ASSERT_FALSE(doneWithoutStep.empty());
    // With step 0 a parallel loop still calls back but reports 0 each time, unlike the serial
    // loop, which makes no call.
    EXPECT_EQ(std::set<int>(doneWithoutStep.begin(), doneWithoutStep.end()), std::set<int>{0});
}

TEST_F(ThreadPoolTest, ProgressCallbackMayWaitForBodies)
{
    Signal bodyRan;
    bool sawBody = false;
    bool firstCall = true;
    ComputeParallel::forInterleaved(0, 16, 4, [&](int, void*) { bodyRan.set(); }, nullptr, [&](int, int) {
        // The callback blocks the caller until a body has run. If the loop held its bodies back
        // until the callback returned, this wait would time out. Only the first call waits, so a
        // failure costs five seconds once.
        if (firstCall)
            sawBody = bodyRan.waitFor(5000ms);
        firstCall = false;
    }, 1);
    EXPECT_TRUE(sawBody);
}

TEST_F(ThreadPoolTest, SlotsAndRestart)
{
    EXPECT_EQ(ThreadPool::pool.threadCount(), 4);
    // Slot 0 stands for a thread outside the pool, be it the main thread or one started by hand;
    // pool workers are numbered from 1.
    EXPECT_EQ(cbl::threadPoolSlot, 0);
    int otherThreadSlot = -1;
    std::thread([&] { otherThreadSlot = cbl::threadPoolSlot; }).join();
    EXPECT_EQ(otherThreadSlot, 0);

    for (int round = 0; round < 2; ++round) {
        std::mutex mutex;
        std::set<int> seenSlots;
        // Holds each of the four tasks until all have arrived, so no worker can take two and leave
        // a slot unseen.
        Barrier barrier(4);
        std::atomic<bool> timedOut{false};
        ComputeParallel::forInterleaved(0, 4, 4, [&](int, void*) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                seenSlots.insert(cbl::threadPoolSlot);
            }
            if (!barrier.arriveAndWait())
                timedOut = true;
        }, nullptr);
        EXPECT_FALSE(timedOut);
        EXPECT_EQ(seenSlots, (std::set<int>{1, 2, 3, 4})) << "round " << round;
        ThreadPool::pool.stop();
        EXPECT_EQ(ThreadPool::pool.threadCount(), 0);
        // The second round shows that new workers get slots 1 to 4 again instead of counting on.
        ThreadPool::pool.start(4);
    }
    EXPECT_EQ(cbl::threadPoolSlot, 0);
}

TEST_F(ThreadPoolTest, CurrentLoopIsTheRunningLoop)
{
    EXPECT_EQ(ComputeParallel::currentLoop(), nullptr);
    std::mutex mutex;
    std::set<cbl::ParallelLoop*> seen;
    ComputeParallel::forBlocks(0, 64, 4, [&](int, void*) {
        std::lock_guard<std::mutex> lock(mutex);
        seen.insert(ComputeParallel::currentLoop());
    }, nullptr);
    // Has to stop the test on failure, as the next line dereferences the first element.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(*seen.begin(), nullptr);
    EXPECT_EQ(ComputeParallel::currentLoop(), nullptr);
}

TEST_F(ThreadPoolTest, ExceptionsReachCallerAndPoolStaysUsable)
{
    // The body throws on a worker, and the exception has to reach the thread that called the loop
    // with its type intact.
    EXPECT_THROW(ComputeParallel::forInterleaved(0, 100, 4, [](int i, void*) {
        if (i == 5)
            throw std::bad_alloc();
    }, nullptr), std::bad_alloc);
    // Here the throw comes from the progress callback, while workers may still be busy with
    // bodies.
    EXPECT_THROW(ComputeParallel::forBlocks(0, 100, 4, [](int, void*) {}, nullptr, [](int, int) {
        throw std::runtime_error("progress failed");
    }, 1), std::runtime_error);

    // A full loop afterwards shows that neither exception cost the pool its workers or left the
    // running flag set.
    std::atomic<int> items{0};
    ComputeParallel::forInterleaved(0, 100, 4, [&](int, void*) { ++items; }, nullptr);
    EXPECT_EQ(items.load(), 100);
    EXPECT_FALSE(ComputeParallel::running.load());
}

TEST(ThreadPoolStart, ClampsThreadCount)
{
    // The CPUs this process may use (a run under taskset on a larger machine starts fewer).
    const int ideal = std::clamp(cbl::usableCpuCount(), 1, 32);
    // Zero and negative requests take the usable CPU count, and larger ones are cut to 32. Keep
    // {1, 1} last, because the check after the loop relies on a pool with a single worker.
    const std::pair<int, int> cases[] = {{3, 3}, {0, ideal}, {-5, ideal}, {100, 32}, {32, 32}, {1, 1}};
    for (const auto& c : cases) {
        ThreadPool::pool.stop();
        ThreadPool::pool.start(c.first);
        EXPECT_EQ(ThreadPool::pool.threadCount(), c.second) << "start(" << c.first << ")";
    }
    ThreadPool::pool.start(5); // already running: keeps its workers
    EXPECT_EQ(ThreadPool::pool.threadCount(), 1);
    ThreadPool::pool.stop();
}

TEST(ThreadPoolStop, QueuedTasksStillRun)
{
    ThreadPool::pool.stop();
    ThreadPool::pool.start(1);
    Signal release;
    std::atomic<int> ran{0};
    // The only worker blocks here, so the three tasks that follow are sure to be still queued when
    // stop is called.
    ThreadPool::addTask([&](int, void*) { release.waitFor(10000ms); });
    for (int i = 0; i < 3; ++i)
        ThreadPool::addTask([&](int, void*) { ++ran; });
    // Stop runs on a thread of its own, since this one still has to release the blocked worker.
    std::thread stopper([] { ThreadPool::pool.stop(); });
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // Releasing earlier could let the queue drain before stop took effect, and the test would
    // prove nothing.
    while (ThreadPool::pool.isRunning() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    EXPECT_FALSE(ThreadPool::pool.isRunning());
    release.set();
    // The tasks hold references to release and ran, so stop must have finished before those go out
    // of scope.
    stopper.join();
    EXPECT_EQ(ran.load(), 3);
    EXPECT_EQ(ThreadPool::pool.threadCount(), 0);
}

// Leaves three workers behind on purpose. A test that runs later in the same process has to stop
// the pool before it can choose another size.
TEST(ThreadPoolExit, WorkersLeftRunningAreJoinedAtExit)
{
    // No stop here: the pool's destructor must join, or the process aborts at exit.
    ThreadPool::pool.start(3);
    std::atomic<int> items{0};
    ComputeParallel::forInterleaved(0, 9, 3, [&](int, void*) { ++items; }, nullptr);
    EXPECT_EQ(items.load(), 9);
}

} // namespace
