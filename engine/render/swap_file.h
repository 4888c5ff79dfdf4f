#pragma once
// Exclusive, owner-only swap files and exact positioned reads and writes on them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/types.h>

namespace cbl::VXRenderer {

// Creates the file exclusively without following a symlink at the name. A leftover of an
// ended process with the same id is removed once and the creation retried. -1 on failure.
int createSwapFile(const std::string& path);

// Whole-buffer transfers at an offset; false on any error or short transfer.
bool writeFully(int fd, const void* data, size_t bytes, off_t offset);
bool readFully(int fd, void* data, size_t bytes, off_t offset);

// File-system name of a path kept as a wide string.
std::string narrowPath(const std::wstring& path);

} // namespace cbl::VXRenderer
