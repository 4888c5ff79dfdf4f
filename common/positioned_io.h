#pragma once
// Exact positioned reads and writes on a file descriptor.
#include <cstddef>
#include <sys/types.h>

namespace cbl {

// Whole-buffer transfers at an offset, going on after signals and short transfers; false
// on any error or an end of file.
bool writeFully(int fd, const void* data, size_t bytes, off_t offset);
bool readFully(int fd, void* data, size_t bytes, off_t offset);

} // namespace cbl
