#pragma once
// What the file and export commands share with their tests.
#include <string>

namespace cbl::fileCommands {

// The base of a path: without the extension of its file name (and that dot); a dot in a
// folder name is not an extension.
std::wstring pathBase(const std::wstring& path);
// The n-th file (from 1) of a TIFF series chosen as path: its base, n as two digits, ".tif".
std::wstring seriesFileName(const std::wstring& path, int n);

} // namespace cbl::fileCommands
