#pragma once
// Column widths that share a view's width: a column narrower than an even share keeps its width,
// the wider ones split what is left.
#include <vector>

namespace cbl {

// wanted: each column's width for its whole contents (0 for a hidden column, which stays 0).
// Where the wanted widths fit room they are given as they are; otherwise the total is room,
// no shrunken column below floor (so the total may exceed room when even the floors do not fit).
std::vector<int> fittedColumnWidths(const std::vector<int>& wanted, int room, int floor);

} // namespace cbl
