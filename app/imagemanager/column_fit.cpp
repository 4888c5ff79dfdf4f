#include "app/imagemanager/column_fit.h"

#include <algorithm>
#include <numeric>

namespace cbl {

std::vector<int> fittedColumnWidths(const std::vector<int>& wanted, int room, int floor)
{
    std::vector<int> widths = wanted;
    if (std::accumulate(wanted.begin(), wanted.end(), 0) <= room)
        return widths;
    // Columns at or under the even share of what is left keep their width, until none is.
    std::vector<bool> shares(wanted.size());
    for (size_t i = 0; i < wanted.size(); ++i)
        shares[i] = wanted[i] > 0;
    int left = room;
    for (bool settled = false; !settled;) {
        settled = true;
        const int sharing = int(std::count(shares.begin(), shares.end(), true));
        if (sharing == 0)
            break;
        const int share = std::max(0, left) / sharing;
        for (size_t i = 0; i < wanted.size(); ++i)
            if (shares[i] && wanted[i] <= share) {
                shares[i] = false;
                left -= wanted[i];
                settled = false;
            }
    }
    const int sharing = int(std::count(shares.begin(), shares.end(), true));
    if (sharing == 0)
        return widths;
    // The remainder of the division goes to the first sharing columns, a pixel each.
    const int share = std::max(0, left) / sharing;
    int extra = std::max(0, left) - share * sharing;
    for (size_t i = 0; i < wanted.size(); ++i)
        if (shares[i]) {
            widths[i] = std::min(wanted[i], std::max(floor, share + (extra > 0 ? 1 : 0)));
            extra -= extra > 0;
        }
    return widths;
}

} // namespace cbl
