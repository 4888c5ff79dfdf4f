#pragma once
// Picks CPUs out of an affinity mask, to pin a thread or a child to a few of them.
#include <sched.h>

namespace vxtest {

// The first count CPUs set in mask (all of them when it has fewer).
inline cpu_set_t firstCpus(const cpu_set_t& mask, int count)
{
    cpu_set_t some;
    CPU_ZERO(&some);
    int taken = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE && taken < count; ++cpu)
        if (CPU_ISSET(cpu, &mask)) {
            CPU_SET(cpu, &some);
            ++taken;
        }
    return some;
}

} // namespace vxtest
