#pragma once
// Exclusive, owner-only swap files; positioned reads and writes on them come from common.
#include "common/positioned_io.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/types.h>

namespace cbl::VXRenderer {

// Creates the file exclusively without following a symlink at the name. A leftover of an
// ended process with the same id is removed once and the creation retried. -1 on failure.
int createSwapFile(const std::string& path);

// File-system name of a path kept as a wide string.
std::string narrowPath(const std::wstring& path);

} // namespace cbl::VXRenderer
