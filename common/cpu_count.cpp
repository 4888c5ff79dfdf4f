/*
 * Counts the CPUs in the calling thread's affinity mask, retrying with larger masks, and falls
 * back to Qt's count when that fails.
 */
#include "common/cpu_count.h"

#include <QThread>

#include <algorithm>
#include <cerrno>
#include <sched.h>

namespace cbl {

int usableCpuCount()
{
    // A fixed cpu_set_t holds 1024 CPUs; larger machines need a bigger mask.
    for (int cpus = 1024; cpus <= 1 << 16; cpus *= 4) {
        cpu_set_t* set = CPU_ALLOC(cpus);
        if (!set)
            break;
        const size_t size = CPU_ALLOC_SIZE(cpus);
        CPU_ZERO_S(size, set);
        const int result = sched_getaffinity(0, size, set);
        const int count = result == 0 ? CPU_COUNT_S(size, set) : 0;
        CPU_FREE(set);
        if (result == 0 && count > 0)
            return count;
        // EINVAL means the kernel's mask is larger than this one, so 4096 CPUs are tried after
        // 1024.
        if (result != 0 && errno != EINVAL)
            break;
    }
    return std::max(QThread::idealThreadCount(), 1);
}

} // namespace cbl
