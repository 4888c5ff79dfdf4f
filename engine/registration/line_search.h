#pragma once
// Backtracking line search along a projected step with the Armijo condition; shorter
// fractions come from a cubic or quintic through the sampled costs and derivatives.
#include "engine/registration/jacobi.h"
#include "engine/registration/solver_options.h"
#include <cstdint>
#include <vector>

namespace cbl::VXRegistration {

class ProjectedLineSearch {
public:
    struct Sample {
        double x = 0.0; // fraction of the step
        double value = 0.0;
        double derivative = 0.0;
        bool valueValid = false;
        bool derivativeValid = false;
    };

    void init(int n, int m, const int32_t* const* lists, int32_t entryCount);
    void release();

    // x: current point, d: projected step (scaled in place on success), f0: cost at x,
    // g0: gradient at x times d. True when a fraction was accepted.
    bool search(Evaluator& evaluator, const SolverOptions& options, const double* x, double* d,
                double f0, double g0);

    // Trials of the last search, and of all searches since init.
    int trials() const { return trialCount; }
    int64_t totalTrials() const { return allTrials; }

    // Coefficients, highest power first, of the polynomial through the conditions of the
    // samples (values and derivatives whose flags are set); empty when the system is singular.
    static std::vector<double> interpolate(const Sample* const* samples, int count);
    static double evaluatePolynomial(const std::vector<double>& coefficients, double x);
    // Minimiser of p over [lo, hi] by a 63-interval grid refined four times.
    static double minimize(const std::vector<double>& coefficients, double lo, double hi);
    // The next trial fraction after current failed its test.
    static double nextFraction(const Sample& initial, const Sample& previous,
                               const Sample& current, const SolverOptions& options);

private:
    int n = 0;
    int m = 0;
    std::vector<double> scaled;
    std::vector<double> trial;
    std::vector<double> gradient;
    std::vector<double> residuals;
    Jacobi jacobi;
    int trialCount = 0;
    int64_t allTrials = 0;
};

} // namespace cbl::VXRegistration
