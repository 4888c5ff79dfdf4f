#pragma once
// Index loops over the worker pool. One parallel loop runs at a time in the process;
// a loop started inside a body, on another thread meanwhile, or while the pool has
// no running workers runs serially on its caller.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>

namespace cbl {

using LoopBody = std::function<void(int index, void* userData)>;
using LoopProgress = std::function<void(int done, int total)>;

struct ThreadProgress {
    ThreadProgress(int expected, int total, const LoopProgress& progress)
        : expected(expected), total(total), progress(progress) {}

    // Blocks until every worker has finished; reports progress on this thread with
    // no lock held, so a callback may wait for the workers.
    void waitForFinish();
    void wakeCaller();
    void workerFinished();

    std::mutex mutex; // guards finished, total, lastWakeup and the waking of the caller
    std::condition_variable wake;
    const int expected;
    int finished = 0;
    int total;
    const LoopProgress& progress;
    int64_t lastWakeup = -1; // milliseconds; written by image-load progress only
    std::atomic<int> done{0};
};

struct ParallelLoop {
    ParallelLoop(int first, int last, int workers, const LoopBody& body, void* userData,
                 const LoopProgress& progress, int progressStep);

    const int first;
    const int last;
    const int workers;
    const int progressStep;
    const int blockSize;
    int nextWorker = 0; // guarded by mutex
    std::mutex mutex;
    ThreadProgress progress;
    const LoopBody& body;
    void* const userData;
    std::exception_ptr failure; // first exception of a body, guarded by mutex
    std::atomic<int64_t> nextIndex; // the next index a worker of a shared loop takes
};

class ComputeParallel {
public:
    // Calls body(i, userData) once for every i in [first, last); worker k of n takes
    // first + k, first + k + n, ... threads below 1: clamp(usable CPUs, 1, 32).
    // A body's exception is rethrown here once the loop has finished.
    static void forInterleaved(int first, int last, int threads, const LoopBody& body, void* userData,
                               const LoopProgress& progress = {}, int progressStep = 0);
    // The same, but worker k takes one contiguous block of the range.
    static void forBlocks(int first, int last, int threads, const LoopBody& body, void* userData,
                          const LoopProgress& progress = {}, int progressStep = 0);

    // The same, but each worker takes the next index not yet taken as it frees up: for items of
    // unequal work, or a busy machine where a worker may lose its core for a while.
    static void forShared(int first, int last, int threads, const LoopBody& body, void* userData,
                          const LoopProgress& progress = {}, int progressStep = 0);

    // The loop whose items the calling thread runs; null outside parallel bodies.
    static ParallelLoop* currentLoop();

    static std::atomic<bool> running; // a parallel loop is in progress
};

} // namespace cbl
