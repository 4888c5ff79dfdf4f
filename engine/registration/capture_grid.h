#pragma once
// What bundle adjustment needs of the document's capture grid. The grid lives in the
// document layer above this one, so these are defined there (grid_align_registration.cpp).
#include <cstdint>

namespace cbl {

class GridAlign;
class InputImages;

namespace VXRegistration {

// The grid exists and is switched on.
bool gridEnabled(const GridAlign* grid);
// Whether an image is a grid image: VXMatching::isGridImage (engine/features/image_match.h).

// Yaw, pitch and roll bounds, 3 entries per image of the set last placed; all null and
// images 0 before any placement.
struct GridAngleBounds {
    const double* lower = nullptr;
    const double* upper = nullptr;
    const double* scales = nullptr;
    int32_t images = 0;
};
GridAngleBounds gridAngleBounds(const GridAlign* grid);

// Places every grid image at its grid orientation (no connected list); the field of view of
// one image in degrees.
void placeGridImages(GridAlign* grid, InputImages& images, double hFov, double vFov);

} // namespace VXRegistration
} // namespace cbl
