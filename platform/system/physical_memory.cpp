/*
 * Works out how much memory the process may count on by taking the smallest of up to three
 * figures: the installed pages, the control-group limits and the address-space limit.
 * physicalMemoryBytes reads the group list and hands it as text to cgroupMemoryLimit, which climbs
 * each group's folders through smallestLimitUpwards. Zero stands for unknown or unlimited
 * throughout, so each minimum has to skip it rather than let it win.
 */
#include "platform/system/physical_memory.h"
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

namespace cbl::platform {

namespace {

// A limit file holds a decimal byte count or "max"; anything else counts as no limit.
uint64_t readLimitFile(const std::string& path)
{
    std::ifstream in(path);
    std::string text;
    if (!(in >> text) || text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return std::strtoull(text.c_str(), nullptr, 10);
}

uint64_t smallestLimitUpwards(std::string group, const std::string& folder, const char* fileName)
{
    uint64_t limit = 0;
    while (true) {
        const uint64_t here = readLimitFile(folder + group + (group == "/" ? "" : "/") + fileName);
        if (here != 0)
            limit = limit == 0 ? here : std::min(limit, here);
        // The root is tested after its own file was read, so /a/b visits /a/b, /a and then /
        // before the loop ends.
        if (group == "/" || group.empty())
            break;
        const size_t slash = group.find_last_of('/');
        group = slash == 0 ? "/" : group.substr(0, slash);
    }
    return limit;
}

std::string readFile(const char* path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

uint64_t cgroupMemoryLimit(const std::string& procSelfCgroup, const std::string& cgroupRoot)
{
    std::istringstream lines(procSelfCgroup);
    std::string line;
    uint64_t limit = 0;
    auto lower = [&limit](uint64_t value) {
        if (value != 0)
            limit = limit == 0 ? value : std::min(limit, value);
    };
    while (std::getline(lines, line)) {
        // hierarchy-id:controllers:path
        const size_t first = line.find(':');
        // A missing first colon is passed on as npos, so one test below rejects lines with fewer
        // than two colons.
        const size_t second = first == std::string::npos ? first : line.find(':', first + 1);
        if (second == std::string::npos)
            continue;
        const std::string controllers = line.substr(first + 1, second - first - 1);
        const std::string group = line.substr(second + 1);
        // A path without a leading slash would never shorten to the root in smallestLimitUpwards,
        // and its loop would not end.
        if (group.empty() || group[0] != '/')
            continue;
        if (line.compare(0, first, "0") == 0 && controllers.empty()) {
            // Unified hierarchy: at the mount itself, or under "unified" on hybrid systems.
            lower(smallestLimitUpwards(group, cgroupRoot, "memory.max"));
            lower(smallestLimitUpwards(group, cgroupRoot + "/unified", "memory.max"));
        }
        else if (("," + controllers + ",").find(",memory,") != std::string::npos)
            lower(smallestLimitUpwards(group, cgroupRoot + "/memory", "memory.limit_in_bytes"));
    }
    return limit;
}

uint64_t physicalMemoryBytes()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    uint64_t bytes = pages > 0 && pageSize > 0 ? uint64_t(pages) * uint64_t(pageSize) : 0;
    const uint64_t limit = cgroupMemoryLimit(readFile("/proc/self/cgroup"), "/sys/fs/cgroup");
    // An unknown machine size of 0 takes the limit as it is; otherwise the limit can only lower
    // it.
    if (limit != 0 && (bytes == 0 || limit < bytes))
        bytes = limit;
    // Under an address-space limit, mappings beyond it fail however much memory is free.
    rlimit space{};
    if (::getrlimit(RLIMIT_AS, &space) == 0 && space.rlim_cur != RLIM_INFINITY &&
        (bytes == 0 || uint64_t(space.rlim_cur) < bytes))
        bytes = uint64_t(space.rlim_cur);
    return bytes;
}

} // namespace cbl::platform
