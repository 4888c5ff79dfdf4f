#pragma once
// Per-image warp of the single-row engine: warped position to source position, and the
// vignetting correction of the sampled colour. Immutable after construction, so many
// workers may call it at once.
#include "engine/geometry/mapping_transform.h"

#include <cstdint>
#include <vector>

namespace cbl::VXRegistration {
class ExposureCorrection;
class ImageDistortion;
} // namespace cbl::VXRegistration

namespace cbl::singlerow {

class SRPlaneProjection {
public:
    // focal: pixels at the reference size; horizon: fraction of the height; lens and exposure
    // are the image's own (either may be null; exposure is only read).
    SRPlaneProjection(bool oldModel, int width, int height, int referenceWidth, int referenceHeight, double focal,
                      double horizon, double distortion, VXRegistration::ImageDistortion* lens, bool sphericalRows,
                      double vignettingAmount, double vignettingShape, int sixteenBit,
                      const VXRegistration::ExposureCorrection* exposure);
    ~SRPlaneProjection();
    SRPlaneProjection(const SRPlaneProjection&) = delete;
    SRPlaneProjection& operator=(const SRPlaneProjection&) = delete;

    // Source position of warped position (x, y); may lie outside the source.
    void getPixel(double x, double y, double* srcX, double* srcY) const;
    // BGRA packed with blue in the low bits; the transparency passes through.
    uint32_t applyVignetting(uint32_t pixel, double srcX, double srcY) const;
    uint64_t applyVignetting_16(uint64_t pixel, double srcX, double srcY) const;

    bool oldModel = false;
    bool vignettingOn = false;
    double referenceSize[2] = {0.0, 0.0}; // width, height (old model: diagonal, height)
    double focalPixels = 0.0;
    double f = 0.0, f2 = 0.0, invF = 0.0;
    double centreX = 0.0;
    double horizonRow = 0.0;
    double tanTiltOverF = 0.0;
    double tilt = 0.0;
    double tanTilt = 0.0;
    double centreY = 0.0;
    double horizonSlope = 0.0;
    double distortionCentre[2] = {0.0, 0.0};
    double a = 0.0, oneMinusA = 1.0;
    double R = 0.0;
    VXRegistration::ImageDistortion* lensDistortion = nullptr;
    int32_t columnOffset = 0;
    int32_t warpedWidth = 1;
    bool radialOn = false;
    bool sphericalRows = false;
    bool tilted = false;
    VXRenderer::mappingTransform mapping;
    std::vector<uint8_t> curve8;   // brightening curves; only the one of the depth in use is filled
    std::vector<uint16_t> curve16;
    double vignettingCentre[2] = {0.0, 0.0};
    double vignettingHalfDiagonal = 1.0;
    double vignettingAmount = 0.0;
    double vignettingShape = 0.0;
    VXRegistration::ExposureCorrection* exposure = nullptr; // owned: response and vignetting only

private:
    // A focal length that is not finite and positive: one column, every sample outside.
    bool degenerate = false;
    int height = 0;

    void setUpCurrent(int width, double focal, double horizon);
    void setUpOld(int width, double horizon);
    template <class Column> void setColumnRange(int width, Column x);
    void setUpVignetting(int sixteenBit, const VXRegistration::ExposureCorrection* source);
    // The radial polynomial on a point relative to the distortion centre.
    void radial(double& x, double& y) const;
    double radius(double srcX, double srcY) const;
    // Saturation and value change of the HSV rule; channels in, channels out, 0 ... maxValue.
    void hsv(int* channels, double r, int maxValue) const;
};

} // namespace cbl::singlerow
