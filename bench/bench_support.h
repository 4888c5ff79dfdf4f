#pragma once
// Helpers the benchmark programs share: peak memory, scratch files and plug-in files.
#include "engine/imaging/formats/format_record.h"

#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <fstream>
#include <string>

namespace vxbench {

// Peak resident size of the process since its start or the last resetPeakMemory, in MB
// (Linux); 0 when unknown.
inline double peakMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

inline void resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Wall and process CPU seconds at one moment: CPU over wall between two is the cores kept busy.
struct Stamp {
    double wall = 0, cpu = 0;
};

inline Stamp stampNow()
{
    timespec w{}, c{};
    clock_gettime(CLOCK_MONOTONIC, &w);
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &c);
    return {double(w.tv_sec) + double(w.tv_nsec) / 1e9, double(c.tv_sec) + double(c.tv_nsec) / 1e9};
}

// A file in the scratch folder: $TMPDIR, else /tmp.
inline std::string scratchPath(const std::string& name)
{
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir && *dir ? dir : "/tmp") + "/" + name;
}

#ifdef VX_BENCH_BIN_DIR
// A plug-in file of the build's io folder, loaded for good; null when missing.
inline void* openPlugin(const char* file)
{
    return dlopen((std::string(VX_BENCH_BIN_DIR "/io/") + file).c_str(), RTLD_NOW);
}

inline cbl::FormatEntry entryOf(void* plugin, const std::string& name)
{
    return plugin ? reinterpret_cast<cbl::FormatEntry>(dlsym(plugin, name.c_str())) : nullptr;
}
#endif

} // namespace vxbench
