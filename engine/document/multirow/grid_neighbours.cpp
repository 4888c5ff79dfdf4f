// The capture grid's answers to the pair matching run, which lives in a layer below.
#include "engine/document/multirow/grid_align.h"
#include "engine/features/image_match.h"

#include <algorithm>
#include <cstdint>

namespace cbl::VXMatching {

namespace {
int64_t gridEnd(const GridAlign& grid)
{
    // The product is formed in 64 bits, so large row and column counts cannot overflow. Start 2
    // with 3 rows and 4 columns gives 14, the first index past the grid.
    return int64_t(std::max(grid.startImage, 0)) + int64_t(std::max(grid.rows, 1)) * std::max(grid.columns, 1);
}
} // namespace

bool isGridImage(const GridAlign& grid, int image)
{
    return grid.enabled && image >= std::max(grid.startImage, 0) && image < gridEnd(grid);
}

std::vector<int> gridNeighbours(const GridAlign& grid, int image, int n)
{
    std::vector<int> out;
    int row, column;
    grid.getGridPosition(image, n, row, column);
    if (row < 0 || column < 0)
        return out;
    const int rows = std::max(grid.rows, 1), columns = std::max(grid.columns, 1);
    const int first = std::max(grid.startImage, 0);
    const int64_t end = std::min<int64_t>(gridEnd(grid), n);
    const int steps[8][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    for (const auto& s : steps) {
        const int r = row + s[0];
        if (r < 0 || r >= rows)
            continue;
        // Columns wrap round while rows do not: with 8 columns, the step left from column 0 gives
        // (0 - 1 + 8) % 8 = 7.
        const int c = (column + s[1] + columns) % columns;
        int index = -1;
        grid.getImageIdx(index, n, r, c);
        // In narrow grids several steps meet the same cell. With two columns left and right
        // coincide, and with one they lead back to the starting cell, so repeats and the image
        // itself are dropped.
        if (index >= first && index < end && index != image &&
            std::find(out.begin(), out.end(), index) == out.end())
            out.push_back(index);
    }
    return out;
}

} // namespace cbl::VXMatching
