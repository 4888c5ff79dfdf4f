#pragma once
// Whether an allocation failed: a run that then fails a step is told as "not enough memory",
// not by the step's own message (a missing format, a failed save, an unaligned panorama).

#include <cerrno>

namespace cbl::memoryShortage {

// Makes every failed operator new (throwing or nothrow) note the shortage before it fails.
void install();
// For allocations outside operator new: a failed mmap, a library that could not be mapped.
void note();
bool noted();
void clear();
// How many shortages were noted so far: a step compares it before and after, so that an
// earlier shortage, long over, is not blamed for its failure.
unsigned count();

// Runs call (a plug-in's read or write) and notes a shortage when it leaves ENOMEM behind: a
// plug-in's own malloc, its decoder's or encoder's buffers and its threads' stacks, fails
// without telling the host. errno is the calling thread's.
template <typename Call>
void watch(Call&& call)
{
    errno = 0;
    call();
    if (errno == ENOMEM)
        note();
}

} // namespace cbl::memoryShortage
