/*
 * Sums load progress across threads and reports it through one of two routes. increment adds to
 * the shared total atomically, then either stores the figures in the ParallelLoop this thread
 * works for and wakes its waiter, or calls the host's progress display directly.
 */
#include "engine/imaging/formats/io_progress.h"

#include "engine/imaging/parallel/compute_parallel.h"
#include "engine/imaging/formats/format_host_services.h"

#include <chrono>
#include <mutex>

std::atomic<float> IOProgress::totalWork{0.0f};
std::atomic<float> IOProgress::done{0.0f};
thread_local float IOProgress::imageProgress = 0.0f;

namespace {

constexpr int64_t kWakeIntervalMs = 32;

int64_t wallClockMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

float addToDone(float amount)
{
    float now = IOProgress::done.load(std::memory_order_relaxed);
    // A failed exchange reloads now with the current value, so the retry adds to the latest sum
    // and no thread's share is lost.
    while (!IOProgress::done.compare_exchange_weak(now, now + amount, std::memory_order_relaxed)) {
    }
    return now + amount;
}

} // namespace

void IOProgress::increment(float amount)
{
    // Truncated to whole hundredths: a sum of 1.75 images is reported as 175.
    const int doneHundredths = static_cast<int>(addToDone(amount) * 100.0f);
    const int totalHundredths = static_cast<int>(totalWork.load(std::memory_order_relaxed) * 100.0f);

    // Only the loop's own work items may write into it: another thread could race its end.
    cbl::ParallelLoop* loop = cbl::ComputeParallel::currentLoop();
    if (!loop) {
        cbl::formatHostServices().setProgress(doneHundredths, totalHundredths);
        return;
    }
    cbl::ThreadProgress& progress = loop->progress;
    std::lock_guard<std::mutex> lock(progress.mutex);
    progress.done.store(doneHundredths, std::memory_order_relaxed);
    progress.total = totalHundredths;
    const int64_t now = wallClockMs();
    // A negative lastWakeup wakes at once, a positive one only after more than 32 ms, and zero
    // sends no wake-up from here. The figures are stored in any case, so a skipped wake-up loses
    // no progress.
    if (progress.lastWakeup < 0 || (progress.lastWakeup > 0 && now - progress.lastWakeup > kWakeIntervalMs)) {
        progress.wake.notify_one();
        progress.lastWakeup = now;
    }
}
