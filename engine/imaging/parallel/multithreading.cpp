/*
 * Defines the shared mutexes, which need no code at start-up.
 */
#include "engine/imaging/parallel/multithreading.h"

namespace cbl::Multithreading {
std::mutex cs;
std::mutex csn[kExtraMutexCount];
} // namespace cbl::Multithreading
