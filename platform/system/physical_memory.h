#pragma once
// Physical memory available to this process: the machine's size, lowered to the memory limit
// of the process's control group and to its address-space limit when those are smaller.
#include <cstdint>
#include <string>

namespace cbl::platform {

uint64_t physicalMemoryBytes();

// Smallest memory limit on the path from the process's group up to the root, given the text
// of /proc/self/cgroup and the cgroup mount folder; 0 when none is set.
uint64_t cgroupMemoryLimit(const std::string& procSelfCgroup, const std::string& cgroupRoot);

} // namespace cbl::platform
