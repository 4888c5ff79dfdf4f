/*
 * Counts allocation failures in one process-wide atomic, fed by the new-handler and by explicit
 * notes.
 */
#include "common/memory_shortage.h"

#include <atomic>
#include <new>

namespace cbl::memoryShortage {

namespace {

std::atomic<unsigned> g_count{0};

[[noreturn]] void onFailedNew()
{
    g_count.fetch_add(1, std::memory_order_relaxed);
    // Throwing ends operator new's retry loop; returning would make it try again.
    throw std::bad_alloc();
}

} // namespace

void install() { std::set_new_handler(onFailedNew); }

void note() { g_count.fetch_add(1, std::memory_order_relaxed); }

bool noted() { return count() != 0; }

void clear() { g_count.store(0, std::memory_order_relaxed); }

unsigned count() { return g_count.load(std::memory_order_relaxed); }

} // namespace cbl::memoryShortage
