#include "common/memory_shortage.h"

#include <atomic>
#include <new>

namespace cbl::memoryShortage {

namespace {

std::atomic<bool> g_noted{false};

[[noreturn]] void onFailedNew()
{
    g_noted.store(true, std::memory_order_relaxed);
    throw std::bad_alloc();
}

} // namespace

void install() { std::set_new_handler(onFailedNew); }

void note() { g_noted.store(true, std::memory_order_relaxed); }

bool noted() { return g_noted.load(std::memory_order_relaxed); }

void clear() { g_noted.store(false, std::memory_order_relaxed); }

} // namespace cbl::memoryShortage
