#include "common/cpu_count.h"
#include "tests/support/affinity_cpus.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <thread>

namespace {

// The count follows the calling thread's affinity mask, whatever the machine has: a run
// pinned to k CPUs starts k workers.
TEST(UsableCpuCount, FollowsTheAffinityMask)
{
    cpu_set_t own;
    CPU_ZERO(&own);
    ASSERT_EQ(sched_getaffinity(0, sizeof own, &own), 0);
    const int allowed = CPU_COUNT(&own);
    EXPECT_EQ(cbl::usableCpuCount(), allowed);

    // In a thread of its own, so the test's other threads keep their mask.
    for (int wanted : {1, 2}) {
        if (wanted > allowed)
            continue;
        SCOPED_TRACE(wanted);
        int seen = 0;
        std::thread pinned([&] {
            const cpu_set_t some = vxtest::firstCpus(own, wanted);
            if (sched_setaffinity(0, sizeof some, &some) == 0)
                seen = cbl::usableCpuCount();
        });
        pinned.join();
        EXPECT_EQ(seen, wanted);
    }
}

} // namespace
