#pragma once
// Column widths that share a view's width: a column narrower than an even share keeps its width,
// the wider ones split what is left.
#include <vector>

namespace cbl {

// wanted: each column's width for its whole contents (0 for a hidden column, which stays 0);
// floors: the width below which a column is not shrunk (its whole width for a column that must
// stay whole). Where the wanted widths fit room they are given as they are; otherwise every
// column gets min(wanted, max(floor, level)) for the largest level that fits room, so the total
// exceeds room only where even the floors do not fit.
std::vector<int> fittedColumnWidths(const std::vector<int>& wanted, const std::vector<int>& floors, int room);

} // namespace cbl
