#include "app/imagemanager/column_fit.h"

#include <algorithm>
#include <numeric>

namespace cbl {

namespace {

std::vector<int> atLevel(const std::vector<int>& wanted, const std::vector<int>& floors, int level)
{
    std::vector<int> widths(wanted.size());
    for (size_t i = 0; i < wanted.size(); ++i) {
        const int floor = i < floors.size() ? floors[i] : 0;
        widths[i] = std::min(wanted[i], std::max(floor, level));
    }
    return widths;
}

int total(const std::vector<int>& widths) { return std::accumulate(widths.begin(), widths.end(), 0); }

} // namespace

std::vector<int> fittedColumnWidths(const std::vector<int>& wanted, const std::vector<int>& floors, int room)
{
    if (total(wanted) <= room)
        return wanted;
    // The total grows with the level: the largest level that still fits.
    int low = 0, high = wanted.empty() ? 0 : *std::max_element(wanted.begin(), wanted.end());
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        if (total(atLevel(wanted, floors, middle)) <= room)
            low = middle;
        else
            high = middle - 1;
    }
    std::vector<int> widths = atLevel(wanted, floors, low);
    // What the whole level leaves goes a pixel each to the columns cut at the level.
    int left = room - total(widths);
    for (size_t i = 0; i < widths.size() && left > 0; ++i)
        if (widths[i] == low && widths[i] < wanted[i]) {
            ++widths[i];
            --left;
        }
    return widths;
}

} // namespace cbl
