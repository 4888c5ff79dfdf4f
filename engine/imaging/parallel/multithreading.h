#pragma once
// Process-wide mutexes created before any worker starts and destroyed after the last one ends.
#include <mutex>

namespace cbl::Multithreading {

// Short critical sections: one block-clock sweep of a stream image, seam-search node states,
// single-row overlap creation.
extern std::mutex cs;
// csn[1]: seam-search results; csn[2]: lazy loading of render images;
// csn[3]: their loading marks.
constexpr int kExtraMutexCount = 4;
extern std::mutex csn[kExtraMutexCount];

} // namespace cbl::Multithreading
