/*
 * Supplies the qsort orders for scanPolygon's edge tables and creates temporary images registered
 * with the stream image manager.
 */
#include "engine/render/blending/seam_contours.h"

namespace cbl::VXRenderer {

int edge_cmp_ymin(const void* a, const void* b)
{
    const int32_t ya = static_cast<const PolygonEdge*>(a)->ymin;
    const int32_t yb = static_cast<const PolygonEdge*>(b)->ymin;
    return ya < yb ? -1 : ya > yb ? 1 : 0;
}

int edge_cmp_xval(const void* a, const void* b)
{
    const float xa = static_cast<const PolygonEdge*>(a)->x;
    const float xb = static_cast<const PolygonEdge*>(b)->x;
    // Compared, not subtracted: 2.25 and 2.75 give -1, while their difference cut to int would
    // give 0, a false tie.
    return xa < xb ? -1 : xa > xb ? 1 : 0;
}

std::unique_ptr<StreamImage> makeSeamImage(int width, int height, tPixelType type)
{
    auto image = std::make_unique<StreamImage>(width, height, type, 0);
    image->init();
    image->codingUnit = image->bytesPerPixel;
    DiskStreamImgManager::registerImage(image.get());
    return image;
}

} // namespace cbl::VXRenderer
