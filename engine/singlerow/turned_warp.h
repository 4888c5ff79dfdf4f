#pragma once
// The focal scan's trial warp: the single-row warp of an image whose camera was turned by a
// small pitch and roll against the level row. A hand-held row always carries a few degrees of
// both, and the overlap of two warped images only matches by a shift once they are taken out.
#include <climits>
#include <memory>

namespace cbl {
struct _panoconfig;
class PanoImage;
} // namespace cbl

namespace cbl::singlerow {

// Degrees: pitch turns the camera about its horizontal axis, roll about its optical axis.
struct CameraTurn {
    double pitch = 0.0;
    double roll = 0.0;
    bool level() const { return pitch == 0.0 && roll == 0.0; }
};

// A copy of image warped with focal as focal_correction warps it (no lens, no vignetting, no
// corner tracking), seen by a camera turned by turn; the rows run on the calling thread and
// sample with the image's own interpolation mode (focal_correction's is bilinear). A level turn
// gives focal_correction's pixels; image itself is untouched, so several workers may warp it
// at once (an image that cannot be warped is copied as it is). Only the copy's columns
// firstColumn ... lastColumn - 1 are warped, the others left empty: a comparison of two warped
// images reads their overlap alone.
std::unique_ptr<PanoImage> turnedWarpCopy(PanoImage* image, const _panoconfig* settings, double focal,
                                          CameraTurn turn, int firstColumn = 0, int lastColumn = INT_MAX);
// The width of that copy.
int turnedWarpWidth(const PanoImage* image, const _panoconfig* settings, double focal);

} // namespace cbl::singlerow
