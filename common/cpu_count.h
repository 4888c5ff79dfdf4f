#pragma once
// How many CPUs this process may run on: its affinity mask (taskset, cgroup cpusets), not the
// machine's count, so a run pinned to few cores starts few threads.

namespace cbl {

// At least 1; the machine's count when the mask cannot be read.
int usableCpuCount();

} // namespace cbl
