/*
 * Fills a record's size-derived fields; the centre is a pixel coordinate, so a width of 5 gives x
 * = 2.
 */
#include "engine/geometry/mapping_transform.h"
#include <algorithm>
#include <cmath>

namespace cbl::VXRenderer {

void mappingTransform::setSize(double w, double h)
{
    width = w;
    height = h;
    centre.x = (w - 1.0) / 2.0;
    centre.y = (h - 1.0) / 2.0;
    halfDiagonal = std::sqrt(w * w + h * h) / 2.0;
    invHalfDiagonal = 1.0 / halfDiagonal;
    halfShortSide = std::min(w, h) / 2.0;
}

} // namespace cbl::VXRenderer
