#pragma once
// Process-wide wall-clock stamps for diagnostic timing lines. Several workers overwrite
// start_t at once, so the stamps are atomics; nothing decides anything from them.
#include <atomic>
#include <chrono>
#include <cstdint>

namespace cbl {

struct Timer {
    // Milliseconds since the epoch.
    static inline std::atomic<int64_t> start_t{0};
    static inline std::atomic<int64_t> stop_t{0};

    static int64_t now()
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
    static void start() { start_t.store(now(), std::memory_order_relaxed); }
    static void stop() { stop_t.store(now(), std::memory_order_relaxed); }
    // Milliseconds from start_t to now.
    static int64_t sinceStart() { return now() - start_t.load(std::memory_order_relaxed); }
};

} // namespace cbl
