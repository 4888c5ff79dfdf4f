#pragma once
// Whether an allocation failed: a run that then fails a step is told as "not enough memory",
// not by the step's own message (a missing format, a failed save, an unaligned panorama).

namespace cbl::memoryShortage {

// Makes every failed operator new (throwing or nothrow) note the shortage before it fails.
void install();
// For allocations outside operator new: a failed mmap, a library that could not be mapped.
void note();
bool noted();
void clear();

} // namespace cbl::memoryShortage
