/*
 * Plain settings that one trust-region solve reads, and the code it hands back for why it stopped.
 */
#pragma once
// Options of one solve and the reason it ended.
#include <cstdint>

namespace cbl::VXRegistration {

struct SolverOptions {
    int32_t maxIterations = 50;
    bool useRobustLoss = false;
    double gradientTolerance = 1e-16;
    double functionTolerance = 1e-16;
    // Relative to the parameter norm: at norm 100 the solve ends on steps of about 1e-6 or
    // shorter.
    double parameterTolerance = 1e-8;
    double minTrustRegionRadius = 1e-32;
    // A step is accepted only if its cost decrease exceeds this share of the predicted one.
    double minRelativeDecrease = 0.001;
    double robustLossScale = 1.0;
    int32_t maxConsecutiveInvalidSteps = 5;
    double lineSearchSufficientDecrease = 1e-4;
    double lineSearchMinStepSize = 1e-8;
    int32_t lineSearchMaxIterations = 16;
    double lineSearchUpperFactor = 0.9;
    double lineSearchLowerFactor = 0.001;
};

enum solverTerminationType : int32_t {
    termNone = 0,
    termParameterTolerance = 2,
    termFunctionTolerance = 3,
    termMaxIterations = 4,
    termGradientTolerance = 5,
    termMinRadius = 6,
    termInvalidSteps = 8,
    termLinearSolverFailure = 10,
};

} // namespace cbl::VXRegistration
