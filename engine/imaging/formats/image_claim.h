#pragma once
// A header's claim checked before any pixels are allocated for it: the file must be able to
// hold that many pixels, and the image must fit the memory the program may use.
#include <cstdint>
#include <string>

namespace cbl {

// The fewest bytes a Huffman-coded JPEG file of width x height can have: every block of a
// component costs at least one bit, and 256 pixels hold at least one block in any sampling.
// 0 when the file is no JPEG, its frame header is not found or it is arithmetic-coded
// (which has no such bound).
int64_t jpegMinimumBytes(const std::wstring& path, int64_t width, int64_t height);

// The bytes of memory the program may use for images (the stream images' budget).
uint64_t imageMemoryBudget();

// Why width x height pixels of bytesPerPixel from the file at path are not loaded: the file
// is too small to hold them, or they need more than the memory budget. Empty when they may be.
std::wstring imageClaimProblem(const std::wstring& path, int64_t width, int64_t height, int bytesPerPixel);

} // namespace cbl
