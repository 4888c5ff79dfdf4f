/*
 * Splits an index range over the pool's workers and blocks the caller until they are done. The
 * three public loops differ only in the Split they pass to runLoop, which either runs the range
 * serially or puts a ParallelLoop record on its stack and queues one task per share. Each task
 * claims a share number, runs its indices and reports to the record's ThreadProgress, where the
 * caller waits and calls the progress callback. Exceptions are stored in the record and rethrown
 * on the caller after the last worker has finished.
 */
#include "engine/imaging/parallel/compute_parallel.h"
#include "common/cpu_count.h"
#include "common/memory_shortage.h"

#include "engine/imaging/parallel/thread_pool.h"
#include "engine/imaging/parallel/thread_slot.h"

#include <algorithm>
#include <new>

namespace cbl {

std::atomic<bool> ComputeParallel::running{false};

namespace {

// Set for the time a worker runs its share, so that a body can reach its loop through currentLoop.
thread_local ParallelLoop* threadLoop = nullptr;

// Interleaved and Blocks fix each worker's indices in advance; Shared hands them out one by one.
enum class Split { Interleaved, Blocks, Shared };

int blockSizeFor(int first, int last, int workers)
{
    // Rounds up so that the blocks cover the range: 10 items for 4 workers give blocks of 3, 3, 3
    // and 1. The 64-bit step keeps a range wider than an int from overflowing.
    return workers < 1 ? 0 : static_cast<int>((int64_t(last) - first + workers - 1) / workers);
}

void runSerial(int first, int last, const LoopBody& body, void* userData,
               const LoopProgress& progress, int progressStep)
{
    const bool report = progressStep >= 1 && progress;
    for (int i = first; i < last; ++i) {
        // Reports the index and the end of the range before the body runs: 0 to 25 with step 10
        // gives calls at 0, 10 and 20.
        if (report && i % progressStep == 0)
            progress(i, last);
        body(i, userData);
    }
}

template <Split split>
void runWorkerShare(ParallelLoop& loop, int k)
{
    // 64-bit counters, because the last stride may step past the largest int.
    int64_t begin = loop.first + k;
    int64_t end = loop.last;
    int64_t stride = loop.workers;
    if (split == Split::Blocks) {
        begin = loop.first + int64_t(k) * loop.blockSize;
        // Rounding up can leave late workers without items: 5 items for 4 workers make blocks of
        // 2, so worker 3 would begin at 6, its end is cut to 5 and it does nothing.
        end = std::min<int64_t>(loop.last, begin + loop.blockSize);
        stride = 1;
    }
    const LoopBody& body = loop.body;
    void* const userData = loop.userData;
    const int step = loop.progressStep;
    if (split == Split::Shared) {
        // Each worker overshoots the end once before it stops, which the 64-bit counter absorbs.
        // Relaxed order is enough, as the counter only has to give out distinct indices.
        for (int64_t i = loop.nextIndex.fetch_add(1, std::memory_order_relaxed); i < end;
             i = loop.nextIndex.fetch_add(1, std::memory_order_relaxed)) {
            if (step >= 1 && (loop.progress.done.fetch_add(1, std::memory_order_relaxed) + 1) % step == 0)
                loop.progress.wakeCaller();
            body(static_cast<int>(i), userData);
        }
        return;
    }
    if (step < 1) {
        for (int64_t i = begin; i < end; i += stride)
            body(static_cast<int>(i), userData);
        return;
    }
    for (int64_t i = begin; i < end; i += stride) {
        // The item is counted before its body runs, so the reported number includes items just
        // begun.
        if ((loop.progress.done.fetch_add(1, std::memory_order_relaxed) + 1) % step == 0)
            loop.progress.wakeCaller();
        body(static_cast<int>(i), userData);
    }
}

template <Split split>
void workerTask(ParallelLoop& loop)
{
    int k;
    {
        std::lock_guard<std::mutex> lock(loop.mutex);
        // This numbers the share, not the thread: when the pool has fewer threads than there are
        // tasks, one thread runs several shares in turn.
        k = loop.nextWorker++;
    }
    if (k >= loop.workers)
        return;
    ParallelLoop* const outer = threadLoop;
    threadLoop = &loop;
    try {
        try {
            runWorkerShare<split>(loop, k);
        } catch (const std::bad_alloc&) {
            // Also one that no operator new made (a library's own allocation): the run hears
            // of every shortage, whoever catches the failure in the end.
            memoryShortage::note();
            throw;
        }
    } catch (...) {
        // Only the first failure is kept. The failing worker gives up the rest of its share, while
        // the others carry on with theirs.
        std::lock_guard<std::mutex> lock(loop.mutex);
        if (!loop.failure)
            loop.failure = std::current_exception();
    }
    threadLoop = outer;
    // Must be the last use of the record: after the final worker reports, the caller may destroy
    // it.
    loop.progress.workerFinished();
}

// Clears the running flag on every way out of a parallel run.
struct RunningGuard {
    ~RunningGuard() { ComputeParallel::running.store(false, std::memory_order_release); }
};

template <Split split>
void runLoop(int first, int last, int threads, const LoopBody& body, void* userData,
             const LoopProgress& progress, int progressStep)
{
    if (threads < 1)
        threads = std::clamp(usableCpuCount(), 1, ThreadPool::kMaxThreads);
    if (first >= last)
        return;
    // No more workers than items, so 5 items with 16 threads use 5 workers.
    const int workers = static_cast<int>(
        std::min<int64_t>({int64_t(last) - first, threads, ThreadPool::kMaxThreads}));

    // A worker waiting for its own loop's tasks could starve the pool, so it runs serially.
    bool expected = false;
    // The flag is claimed last, so a loop that is serial for one of the first two reasons never
    // sets it.
    if (workers <= 1 || threadPoolSlot != 0 ||
        !ComputeParallel::running.compare_exchange_strong(expected, true, std::memory_order_acq_rel)) {
        runSerial(first, last, body, userData, progress, progressStep);
        return;
    }
    std::exception_ptr failure;
    {
        // Declared before the record so that the flag is cleared only after the record is gone.
        RunningGuard clearRunning;
        // Lives on this stack and refers to the caller's body and callback, so this block must not
        // be left while a queued task can still reach it.
        ParallelLoop loop(first, last, workers, body, userData, progress, progressStep);
        ParallelLoop* const record = &loop;
        if (!ThreadPool::pool.addTasksToWorkers(workers, [record](int, void*) { workerTask<split>(*record); })) {
            runSerial(first, last, body, userData, progress, progressStep);
            return;
        }
        try {
            loop.progress.waitForFinish();
        } catch (...) {
            failure = std::current_exception();
        }
        // A body's failure takes precedence over one thrown by the progress callback.
        if (loop.failure)
            failure = loop.failure;
    }
    // Rethrown outside the block, when the flag is already clear and a handler can start a new
    // parallel loop.
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace

void ThreadProgress::waitForFinish()
{
    // The workers use this record until the last one has finished, so a failing
    // callback is held back until then.
    std::exception_ptr callbackFailure;
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        // Read before the callback runs, so the callback gets one more call with the final count
        // after the last worker has finished.
        const bool allFinished = finished == expected;
        if (progress && !callbackFailure) {
            const int doneNow = done.load(std::memory_order_relaxed);
            const int totalNow = total;
            // The callback may be slow or wait for workers, which need this mutex to report;
            // holding it here could block them for good.
            lock.unlock();
            try {
                progress(doneNow, totalNow);
            } catch (...) {
                callbackFailure = std::current_exception();
            }
            lock.lock();
        }
        if (allFinished)
            break;
        // The last worker may have finished while the callback ran.
        if (finished != expected)
            wake.wait(lock);
    }
    lock.unlock();
    if (callbackFailure)
        std::rethrow_exception(callbackFailure);
}

void ThreadProgress::wakeCaller()
{
    std::lock_guard<std::mutex> lock(mutex);
    wake.notify_one();
}

void ThreadProgress::workerFinished()
{
    // Notifying under the mutex keeps the caller from seeing the final count and destroying the
    // condition variable while it is still in use.
    std::lock_guard<std::mutex> lock(mutex);
    if (++finished == expected)
        wake.notify_one();
}

// The total is capped at INT32_MAX because a range from a very negative first index can hold more
// items than an int can count.
ParallelLoop::ParallelLoop(int first, int last, int workers, const LoopBody& body, void* userData,
                           const LoopProgress& progress, int progressStep)
    : first(first), last(last), workers(workers), progressStep(progressStep),
      blockSize(blockSizeFor(first, last, workers)),
      progress(workers, static_cast<int>(std::min<int64_t>(int64_t(last) - first, INT32_MAX)), progress),
      body(body), userData(userData), nextIndex(first)
{
}

void ComputeParallel::forInterleaved(int first, int last, int threads, const LoopBody& body, void* userData,
                                     const LoopProgress& progress, int progressStep)
{
    runLoop<Split::Interleaved>(first, last, threads, body, userData, progress, progressStep);
}

void ComputeParallel::forBlocks(int first, int last, int threads, const LoopBody& body, void* userData,
                                const LoopProgress& progress, int progressStep)
{
    runLoop<Split::Blocks>(first, last, threads, body, userData, progress, progressStep);
}

void ComputeParallel::forShared(int first, int last, int threads, const LoopBody& body, void* userData,
                                const LoopProgress& progress, int progressStep)
{
    runLoop<Split::Shared>(first, last, threads, body, userData, progress, progressStep);
}

ParallelLoop* ComputeParallel::currentLoop()
{
    return threadLoop;
}

} // namespace cbl
