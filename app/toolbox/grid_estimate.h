#pragma once
// The grid-alignment panel's arithmetic: the rows and columns a set of images most likely
// forms, and the count of grid images.
#include <cstdint>

namespace cbl {

class GridAlign;
class PanoramaBase;

namespace gridpanel {

struct GridSize {
    int rows = 1;
    int columns = 1;
};

// The candidate row counts 1 to 20 scored by the angular area their grid covers; the
// spacing comes from the record, the image angles from the first image and the lens.
GridSize estimateGridSize(PanoramaBase& document, const GridAlign& grid);
// Images of the grid: min(rows x columns, n - startImage), without overflow.
int64_t gridImageCount(const GridAlign& grid, int n);

} // namespace gridpanel
} // namespace cbl
