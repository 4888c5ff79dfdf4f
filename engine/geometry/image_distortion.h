#pragma once
// Lens model of one image: radial polynomial, lens shift and fisheye conversion, with a
// table that inverts the polynomial for the per-point inverse mapping.
#include "common/geometry_types.h"
#include "engine/geometry/mapping_transform.h"
#include <cstdint>

namespace cbl::VXRegistration {

enum tLens : int32_t {
    lensRectilinear = 1,
    lensRectilinearStrong = 2,
    lensFullFrameFisheye = 3,
    lensCircularFisheye = 4,
};

// The user-facing label of a lens type (UTF-8 source text), or "" for an unknown value.
const char* lensTypeLabel(tLens type);

// Marker of a point that cannot be mapped (all three values of a _t2DR).
constexpr double invalidCoord = -2e20;

class ImageDistortion {
public:
    static constexpr int kTableSize = 2049;   // ideal radius 0..2048 units
    static constexpr double kUnreached = -100000.0;

    double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
    _tpointd shiftPortrait;   // width <= height; units of half the shorter side
    _tpointd shiftLandscape;  // width > height
    double* invTable = nullptr;
    tLens lensType = lensRectilinear;
    bool oldModel = false;
    double oldInv[4] = {0.0, 0.0, 0.0, 0.0}; // e^4, e^3, e^2, e
    double oldNorm = 1.0;

    explicit ImageDistortion(bool old = false) : oldModel(old) {}
    // Deep copy; a lens without a table stays without one.
    explicit ImageDistortion(const ImageDistortion* other);
    ImageDistortion(const ImageDistortion&) = delete;
    ImageDistortion& operator=(const ImageDistortion&) = delete;
    virtual ~ImageDistortion();

    // Rebuilds the inverse table for an image of that size.
    void calculateInverseDistortion(int width, int height);
    // Fits the inverse of the old model for an image of that size (oldInv, oldNorm); the
    // fit runs the registration solver and is defined with it.
    void calculateInverseDistortionOld(tLens type, double width, double height);

    // Forward mapping on explicit parameters: coeffs a..d, shifts portrait x, y then
    // landscape x, y; x and y are centred and become ideal coordinates.
    static void applyDistortionAndLensType(double& x, double& y, const double* coeffs,
                                           const double* shifts, double halfWidth,
                                           double halfHeight, double strength, double focal,
                                           tLens type, bool skipPolynomial);
    // The same with the normalising radius and shift pair chosen by the caller.
    static void applyDistortionAndLensType2(double& x, double& y, const double* coeffs,
                                            const double* shifts, double normRadius,
                                            bool landscape, double strength, double focal,
                                            tLens type, bool skipPolynomial);
    // Forward mapping of this lens for absolute pixels of an image of that size.
    void applyDistortionAndLensType(double& x, double& y, double focal, const tpoint& size) const;
    // Forward mapping of this lens with the image-side record; centred false: absolute pixels.
    void applyDistortionAndLensType(double& x, double& y, const VXRenderer::mappingTransform& m,
                                    bool centred) const;

    // Centred ideal point to centred source point; p.r becomes the source radius over the
    // half diagonal, or all three values invalidCoord.
    void applyInverseLensTypeAndDistortion(_t2DR& p, const VXRenderer::mappingTransform& m) const;
    // The same for n points: the bits of one point at a time, rectilinear lenses two at a time.
    void applyInverseLensTypeAndDistortion(_t2DR* const* points, int n, const VXRenderer::mappingTransform& m) const;

private:
    void coefficients(double* out) const;
    void shifts(double* out) const;
    void forwardOld(double& x, double& y, double hx, double hy) const;
    void inverseOld(_t2DR& p, const VXRenderer::mappingTransform& m) const;
    void inverseTablePair(_t2DR& p, _t2DR& q, const VXRenderer::mappingTransform& m) const;
};

} // namespace cbl::VXRegistration
