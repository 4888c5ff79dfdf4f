#include "common/memory_shortage.h"
#include "tests/support/sanitizer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <new>

namespace {

// An allocation too large for any machine, which the compiler cannot see through.
std::size_t impossibleBytes()
{
    volatile std::size_t bytes = std::numeric_limits<std::size_t>::max() / 2;
    return bytes;
}

// Kept where the compiler must assume it is read, so no allocation is elided.
char* volatile g_kept = nullptr;

void allocate(std::size_t bytes)
{
    g_kept = new char[bytes];
    delete[] g_kept;
    g_kept = nullptr;
}

// Every failed operator new notes the shortage, thrown or not; a successful one does not,
// and only clear() forgets it.
TEST(MemoryShortage, FailedAllocationsAreNoted)
{
    VX_SKIP_FAILING_ALLOCATION_UNDER_ASAN();
    cbl::memoryShortage::install();
    cbl::memoryShortage::clear();
    allocate(64);
    EXPECT_FALSE(cbl::memoryShortage::noted());

    EXPECT_THROW(allocate(impossibleBytes()), std::bad_alloc);
    EXPECT_TRUE(cbl::memoryShortage::noted());
    allocate(64);
    EXPECT_TRUE(cbl::memoryShortage::noted()) << "a later success does not undo the failure";

    cbl::memoryShortage::clear();
    g_kept = new (std::nothrow) char[impossibleBytes()];
    EXPECT_EQ(g_kept, nullptr);
    EXPECT_TRUE(cbl::memoryShortage::noted());

    cbl::memoryShortage::clear();
    cbl::memoryShortage::note();
    EXPECT_TRUE(cbl::memoryShortage::noted());
    cbl::memoryShortage::clear();
    std::set_new_handler(nullptr);
}

} // namespace
