#pragma once
// The warped single-row images at render resolution, pixel by pixel: one image at a time is
// reloaded at full size with its edits and mask, and a point of its warped image is answered
// through the detail displacement of its two overlaps, the plane projection back into the
// source, the interpolation and the vignetting correction.
#include "engine/imaging/buffers/interpolation_mode.h"

#include <cstddef>
#include <cstdint>

namespace cbl {
class ColorManagement;
class PanoImage;
class timageMem;
} // namespace cbl

namespace cbl::singlerow {

class Overlap;
class PanoramaRecalc;
class PanoramaSingleRow;
class SRPlaneProjection;

// The detail fields of the image being re-warped and the overlaps they belong to.
struct _lrInfo {
    timageMem* leftField = nullptr;  // owned by the re-warp object
    timageMem* rightField = nullptr; // owned by the re-warp object
    Overlap* leftOverlap = nullptr;
    Overlap* rightOverlap = nullptr;
};

// The image being re-warped; one per init_rewarp.
struct _wpd_record {
    PanoImage* image;             // its single-row fields place the image, at full resolution
    PanoramaSingleRow* document;
    int32_t width;                // the working width at full resolution
    int32_t height;
    SRPlaneProjection* projection;
    PanoImage* source;            // the reloaded pixels that are sampled
    int32_t mode;                 // tInterpolationMode
    int32_t warpWidth;            // the projection's warpedWidth
    PanoramaRecalc* owner;
};
static_assert(sizeof(_wpd_record) == 56);
static_assert(offsetof(_wpd_record, width) == 16);
static_assert(offsetof(_wpd_record, projection) == 24);
static_assert(offsetof(_wpd_record, mode) == 40);
static_assert(offsetof(_wpd_record, warpWidth) == 44);
static_assert(offsetof(_wpd_record, owner) == 48);

// A new image holding record's pixels as its first backup record gives them back (colour
// managed when management is given). The copy names none of record's backup files, so that
// deleting it deletes none of them. Null when the pixels cannot be read; may throw
// std::bad_alloc.
PanoImage* reloadFromBackup(const PanoImage& record, ColorManagement* management);

// Adds the detail displacement at warped point (x, y), full resolution, to *outX and *outY
// (which the caller set to x and y); scale is the working scale.
void getDetailsCoord(const _lrInfo* info, double x, double y, double* outX, double* outY, double scale);

class PanoramaRecalc {
public:
    explicit PanoramaRecalc(PanoramaSingleRow* document) : document(document) {}
    ~PanoramaRecalc();
    PanoramaRecalc(const PanoramaRecalc&) = delete;
    PanoramaRecalc& operator=(const PanoramaRecalc&) = delete;

    // Prepares image index for sampling with mode; null (nothing left allocated) when the
    // image or its pixels cannot be had.
    _wpd_record* init_rewarp(int index, tInterpolationMode mode);
    // Colour at a point of the warped image at full resolution (x from the left crop edge,
    // y from the top row): BGRA packed, blue lowest; -1 outside. Safe from many threads.
    uint32_t rewarp_pixel(double x, double y) const;
    uint64_t rewarp_pixel_16(double x, double y) const;
    // Frees what init_rewarp built, the record included.
    void exit_rewarp(_wpd_record* record);

    _lrInfo details;
    SRPlaneProjection* projection = nullptr; // owned
    PanoImage* source = nullptr;             // owned
    PanoramaSingleRow* document = nullptr;
    _wpd_record* record = nullptr;

private:
    // The sample position in the source, false outside the warped image.
    bool sourcePoint(double x, double y, double& sx, double& sy) const;
    void freeAll();
};

} // namespace cbl::singlerow
