#pragma once
// Least-squares inverse of the old lens model: a polynomial of the same form, fitted on
// radii across the half diagonal, stored as the lens's oldInv and oldNorm.
#include "engine/geometry/image_distortion.h"
#include "engine/registration/minimize_task.h"

namespace cbl::VXRegistration {

// Per-coefficient limits (e^4, e^3, e^2, e) of the regular and strong lens kinds.
extern const double std_distortion_limits[4];
extern const double strong_distortion_limits[4];

class MinimizeDistortionOldTask : public MinimizeTask {
public:
    static constexpr int kSamples = 150;

    double* zeroBuffer = nullptr;
    double* sampleRadii = nullptr; // source radii in pixels
    int32_t limitsKind = 1;        // 1 regular (fisheyes too), 2 strong
    double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
    double halfWidth = 0.0, halfHeight = 0.0;
    double halfDiagonal = 0.0;
    double forwardNorm = 1.0; // P(o)
    double* residualBuffer = nullptr;

    // Parameters start at 0 (the identity).
    MinimizeDistortionOldTask(tLens type, double a, double b, double c, double d, double width,
                              double height);
    ~MinimizeDistortionOldTask() override;

    void getBounds(double* lower, double* upper, double* scale) override;
    void evaluate(const double* params, double* residuals, int32_t prevChanged, int32_t changed,
                  const int32_t* residualList) override;
    bool isConstrained() override { return true; }

    // Q(o) of an inverse coefficient set: the normaliser stored as oldNorm.
    double inverseNorm(const double* q) const;
};

} // namespace cbl::VXRegistration
