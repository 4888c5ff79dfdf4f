// The capture grid as bundle adjustment reads it (declared in the registration layer).
#include "engine/document/multirow/grid_align.h"
#include "engine/registration/capture_grid.h"

#include <algorithm>

namespace cbl::VXRegistration {

bool gridEnabled(const GridAlign* grid)
{
    return grid && grid->enabled;
}

GridAngleBounds gridAngleBounds(const GridAlign* grid)
{
    GridAngleBounds b;
    if (!grid)
        return b;
    // The shortest of the three lists limits how far all of them can be read: sizes 9, 9 and 7
    // give n = 7, and so two images of three values each.
    const size_t n = std::min({grid->lowerBounds.size(), grid->upperBounds.size(), grid->scales.size()});
    if (n < 3)
        return b;
    // These pointers borrow the grid's own storage, so the bounds must not be used after its lists
    // are resized or the grid is destroyed.
    b.lower = grid->lowerBounds.data();
    b.upper = grid->upperBounds.data();
    b.scales = grid->scales.data();
    b.images = int32_t(n / 3);
    return b;
}

void placeGridImages(GridAlign* grid, InputImages& images, double hFov, double vFov)
{
    if (grid)
        grid->updateGridImages(images, nullptr, hFov, vFov);
}

} // namespace cbl::VXRegistration
