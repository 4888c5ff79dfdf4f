#pragma once
// Whole-image resampling of 8- and 16-bit RGBA images: row resampling, cached scaling and
// remapping, rotation and mirroring, and scaled copies into stream images. Positions are
// corner-aligned: output index o maps to source position o x old size / new size.
#include "engine/interpolation/corner_mapping.h"
#include "engine/imaging/buffers/interpolation_mode.h"

namespace cbl {

class tbaseImageData;
namespace VXRenderer {
class StreamImage;
}

class tImageScale {
public:
    using Progress = void (*)(int done, int total); // may be null
    // One row of oldCount pixels to newCount pixels of channels floats each, in the source's
    // own scale. bytesPerChannel 2 reads 16-bit components, anything else 8-bit. Enlarging
    // serves modes 0, 1 and 12 (other modes write nothing); shrinking is an area average.
    static void getScaledRow(const unsigned char* row, float* out, int newCount, int oldCount, int channels,
                             int bytesPerChannel, tInterpolationMode mode);

    // Scales the image to width x height through a BMP cache file at cacheFile. True also when
    // the size is unchanged; on false the image keeps its pixels and no cache file is left.
    static bool scaleWithCache(tbaseImageData* image, int width, int height, const wchar_t* cacheFile,
                               Progress progress);
    // Replaces the image by its bilinear resampling along the mapping, through a cache file;
    // leaves the image's interpolation mode at 0.
    static bool mapWithCache(tbaseImageData* image, _tmapping* mapping, const wchar_t* cacheFile,
                             Progress progress);
    // Copies source into target, giving target source's size when it differs; copies nothing
    // when the two differ in bytes per pixel.
    static void resizeCopy(tbaseImageData* source, tbaseImageData* target);

    // Turns the image clockwise by 90, 180 or 270 degrees; false (untouched) for other angles.
    static bool quarterRotation(tbaseImageData* image, int angle, Progress progress);
    static void flipHorizontal(tbaseImageData* image);
    // Turns the image clockwise by angle radians about its centre into the bounding box of the
    // turned picture (inner false) or the box between its inner corners (inner true).
    static void rotate(tbaseImageData* image, bool inner, double angle, Progress progress);

    // Fills destination, whose size is set, with source rescaled to it. Src is a stream image
    // or an in-memory image, Dst a stream image; modes other than 0, 1 and 12 count as 0.
    template <class Src, class Dst> static void getScaledImage(Src* source, Dst* destination, tInterpolationMode mode);
};

} // namespace cbl
