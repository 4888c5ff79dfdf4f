/*
 * Fits a polynomial that undoes the old radial lens model and stores it with its normaliser in the
 * lens. calculateInverseDistortionOld first writes the identity, then builds the task from a, b,
 * c, d and the image size and reads the solved coefficients from the task's own parameters. In
 * evaluate, a sample radius goes through the forward model and then through the trial inverse;
 * what is left over in pixels is the residual.
 */
#include "engine/registration/distortion_old_fit.h"

#include "engine/registration/trust_region_lm.h"

#include <algorithm>
#include <cmath>

namespace cbl::VXRegistration {

const double std_distortion_limits[4] = {0.05, 0.08, 0.1, 0.1};
const double strong_distortion_limits[4] = {5, 5, 5, 5};

namespace {

// 1 + k4 t + k3 t^2 + k2 t^3 + k1 t^4 for (k1, k2, k3, k4), as the lens model evaluates it.
inline double radial(const double* k, double t)
{
    return 1.0 + t * (k[3] + t * (k[2] + t * (k[1] + t * k[0])));
}

} // namespace

MinimizeDistortionOldTask::MinimizeDistortionOldTask(tLens type, double ca, double cb, double cc,
                                                     double cd, double width, double height)
    : limitsKind(type == lensRectilinearStrong ? 2 : 1), a(ca), b(cb), c(cc), d(cd)
{
    numParameters = 4;
    numResiduals = kSamples;
    parameters = new double[4]();
    zeroBuffer = new double[kSamples]();
    sampleRadii = new double[kSamples];
    residualBuffer = new double[kSamples]();
    halfWidth = width / 2.0;
    halfHeight = height / 2.0;
    halfDiagonal = std::sqrt(halfWidth * halfWidth + halfHeight * halfHeight);
    // Radii run from 1/133 to 150/133 of the half diagonal, so the fit reaches about 13 % past the
    // image corners.
    for (int k = 0; k < kSamples; ++k)
        sampleRadii[k] = (k + 1) / 133.0 * halfDiagonal;
    const double forward[4] = {a, b, c, d};
    // Both polynomials are normalised at half the shorter side: for 4000 x 3000 the half diagonal
    // is 2500 and the argument 1500 / 2500 = 0.6. A radius of 1500 therefore maps to itself
    // whatever the coefficients are.
    forwardNorm = radial(forward, std::min(halfWidth, halfHeight) / halfDiagonal);
}

MinimizeDistortionOldTask::~MinimizeDistortionOldTask()
{
    delete[] parameters;
    delete[] zeroBuffer;
    delete[] residualBuffer;
    delete[] sampleRadii;
}

void MinimizeDistortionOldTask::getBounds(double* lower, double* upper, double* scale)
{
    const double* limits = limitsKind == 1 ? std_distortion_limits : strong_distortion_limits;
    for (int k = 0; k < 4; ++k) {
        // The first coefficient may range over -0.15 to 0.15 for regular lenses and -15 to 15 for
        // strong ones.
        lower[k] = -3.0 * limits[k];
        upper[k] = 3.0 * limits[k];
        scale[k] = -1.0;
    }
}

double MinimizeDistortionOldTask::inverseNorm(const double* q) const
{
    return radial(q, std::min(halfWidth, halfHeight) / halfDiagonal);
}

void MinimizeDistortionOldTask::evaluate(const double* q, double* residuals, int32_t, int32_t,
                                         const int32_t*)
{
    const double forward[4] = {a, b, c, d};
    const double norm = inverseNorm(q);
    for (int k = 0; k < kSamples; ++k) {
        const double rk = sampleRadii[k];
        const double s = rk * radial(forward, rk / halfDiagonal) / forwardNorm;
        residuals[k] = s * radial(q, s / halfDiagonal) / norm - rk;
    }
}

void ImageDistortion::calculateInverseDistortionOld(tLens type, double width, double height)
{
    std::fill(oldInv, oldInv + 4, 0.0);
    oldNorm = 1.0;
    // An image without a usable size keeps the identity.
    if (!(width > 0 && height > 0 && std::isfinite(width) && std::isfinite(height)))
        return;
    MinimizeDistortionOldTask task(type, a, b, c, d, width, height);
    // evaluate divides by forwardNorm, so a zero or non-finite value must end here, with the
    // identity already stored.
    if (!std::isfinite(task.forwardNorm) || task.forwardNorm == 0.0)
        return;

    const SolverOptions options; // the callers' values are the defaults
    solverTerminationType termination = termNone;
    TrustRegionLM solver;
    solver.solve(task, options, termination, nullptr, 4 * MinimizeDistortionOldTask::kSamples,
                 nullptr, {});
    std::copy(task.parameters, task.parameters + 4, oldInv);
    oldNorm = task.inverseNorm(task.parameters);
}

} // namespace cbl::VXRegistration
