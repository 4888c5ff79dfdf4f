#pragma once
// Global alignment of a single-row project: focal length, warp of every image, and the
// overlap width and vertical offset of every neighbour pair, stored in the images.
#include <cstdint>
#include <functional>

namespace cbl {
struct _panoconfig;
class InputImages;
class PanoImage;
namespace VXRegistration {
class ExposureCorrection;
class ImageDistortion;
} // namespace VXRegistration
} // namespace cbl

namespace cbl::singlerow {

using WarpProgress = std::function<void(int done, int total)>;

class GlobalAlign {
public:
    virtual ~GlobalAlign() = default;
    // False when cancelled or when the focal estimation fails.
    virtual bool align(InputImages& images, bool subset, bool optimiseLens, bool exposureFlag) = 0;
    virtual void init(bool refine, _panoconfig* settings, bool oldModel, bool skipPairAlign) = 0;
    virtual bool RefineFocalLength(InputImages& images, int first, int last, bool optimiseLens,
                                   bool exposureFlag) = 0;

    // Warp one image in place with the plane projection (current model: rows on the pool).
    static void focal_correction(PanoImage* image, const _panoconfig* settings, double focalLength, double distortion,
                                 VXRegistration::ImageDistortion* lensDistortion, double vignettingCurve,
                                 double vignettingStrength, const VXRegistration::ExposureCorrection* exposure,
                                 bool trackCorners, bool showProgress, const WarpProgress& progress);
    static void focal_correction_old(PanoImage* image, const _panoconfig* settings, double focalLength,
                                     double distortion, double vignettingCurve, double vignettingStrength,
                                     bool trackCorners, bool showProgress, const WarpProgress& progress);
};

// The focal scan's pair of images turned against the level row (degrees): their common pitch,
// and the roll between them (the left one turned by half of it one way, the right the other).
struct PairTurn {
    double pitch = 0.0;
    double roll = 0.0;
};

class OldSingleRowAlign : public GlobalAlign {
public:
    bool align(InputImages& images, bool subset, bool optimiseLens, bool exposureFlag) override;
    void init(bool refine, _panoconfig* settings, bool oldModel, bool skipPairAlign) override;
    bool RefineFocalLength(InputImages& images, int first, int last, bool optimiseLens, bool exposureFlag) override;

    // Overlap search of one neighbour pair; writes right's overlapWidth, verticalOffset and
    // fullOverlap (the flag only when the search ran to the end).
    static void alignImage(PanoImage* left, PanoImage* right, bool showProgress);

    int32_t bestColumnOffset = 0;
    int32_t bestRowOffset = 0;
    int32_t bestLow = -5, bestHigh = 5, bestDrift = 0;
    double lowerFocal = 10.0, upperFocal = 280.0;
    double bestScore = 1e10;
    double bestFocal = -1.0;
    double bracketLow = 0.0, bracketHigh = 0.0;
    double focal = 0.0, passStart = 0.0, passEnd = 0.0;
    int32_t pass = 0;
    int32_t low = -5, high = 5, drift = 0;
    PairTurn pairTurn; // what the scan's trial warps carry
    _panoconfig* settings = nullptr; // not owned
    bool refine = false;
    bool oldModel = false;
    bool skipPairAlign = false;
};

// Corner finishing of both warps: start values left mean "not found".
void finishCorners(PanoImage* image, int warpedWidth, bool topFound, bool bottomFound);

} // namespace cbl::singlerow
