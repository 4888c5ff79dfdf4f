#include "app/views/mask_brush.h"

#include <cmath>

namespace cbl {

void MaskBrush::setBrushSize(int n)
{
    if (n == size)
        return;
    size = n;
    rebuild();
}

void MaskBrush::setBrushType(int t)
{
    if (t < 0 || t > 1 || t == type)
        return;
    type = t;
    rebuild();
}

void MaskBrush::rebuild()
{
    shape.clear();
    if (size < 1)
        return;
    shape.assign(size_t(size) * size_t(size), 0);
    // Round: the cells strictly closer than half the size to (r, r); an even stamp thus
    // leaves its first row and column empty.
    const int r = size / 2;
    for (int i = 0; i < size; ++i)
        for (int j = 0; j < size; ++j)
            if (type == 1 || std::sqrt(double(j - r) * (j - r) + double(i - r) * (i - r)) < r)
                shape[size_t(i) * size_t(size) + size_t(j)] = 0xff;
}

} // namespace cbl
