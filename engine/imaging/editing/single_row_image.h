#pragma once
// The single-row engine's per-image part of every editable image.
#include <cstdint>

namespace cbl {
class ColorManagement;
class PanoImage;
class tbaseImageData;

// Crop rectangle of a single-row panorama: top-left, top-right, bottom-right, bottom-left.
struct _tRotatedRect {
    double x0 = 0, y0 = 0;
    double x1 = 0, y1 = 0;
    double x2 = 0, y2 = 0;
    double x3 = 0, y3 = 0;
};

namespace singlerow {

struct tCorner {
    double x = 0;
    double y = 0;
};

class SingleRowImage {
public:
    PanoImage* image = nullptr; // the image this part belongs to
    void* reserved = nullptr;
    bool lutValid = false;
    unsigned char exposureLut[256] = {};
    bool matchLutValid = false;
    unsigned char matchLut[256] = {};
    int32_t positionX = 0;
    int32_t positionY = 0;
    int32_t overlapWidth = 0;
    int32_t verticalOffset = 0;
    bool warped = false;
    bool blended = false;
    bool fullOverlap = false;
    tCorner corners[4];
    tCorner savedCorners[4];
    int32_t cropLeft = 0;
    int32_t cropRight = 0;

    explicit SingleRowImage(PanoImage* owner) : image(owner) {}

    // Cut n columns off one edge (0 <= n < width); the cut is set, not added, so callers
    // reload between cuts. Implemented with the single-row engine (engine/singlerow).
    void crop_left(int n);
    void crop_right(int n);
    // Reloads the whole warped image from the warped backup; cutLeft and cutRight (may be
    // null) receive the cuts that were undone. False when the backup is unusable or
    // unreadable; the pixels then stay as they are.
    bool reloadWarped(int* cutLeft, int* cutRight, ColorManagement* management);
    // Restore one half from the warped backup; pixelsOnly leaves width, corners and cuts alone.
    void reloadWarpedRightHalf(bool pixelsOnly);
    void reloadWarpedLeftHalf(bool pixelsOnly);

    // Takes other's whole state; the back pointer stays.
    void copyStateFrom(const SingleRowImage& other)
    {
        PanoImage* own = image;
        *this = other;
        image = own;
    }
};

// The single-row crop of a finished image. The single-row document (PanoramaSingleRow)
// derives from it, so its crop is also PanoramaSingleRow::SingleCrop.
class SingleRowCrop {
public:
    // Crops image (and second, resampled to its own scale) in place to the rotated rectangle.
    // False without an image, for a rectangle without extent, or when the remap fails.
    static bool SingleCrop(tbaseImageData* image, tbaseImageData* second, _tRotatedRect* rect);
};

} // namespace singlerow
} // namespace cbl
