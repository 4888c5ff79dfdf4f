/*
 * Tries the full projected step first and shortens it until the cost falls enough, or gives up at
 * the trial limit or when the step has become too small. After a failed trial search() has the
 * gradient computed there, and nextFraction() fits a polynomial to the sampled costs and slopes
 * and takes its minimiser within a bracket set by the options. init() must come before search(),
 * since it sizes the buffers and the Jacobian.
 */
#include "engine/registration/line_search.h"

#include "engine/registration/solver_math.h"

#include <jama/jama_lu.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace cbl::VXRegistration {

void ProjectedLineSearch::init(int parameters, int residualCount, const int32_t* const* lists,
                               int32_t entryCount)
{
    n = std::max(parameters, 0);
    m = std::max(residualCount, 0);
    scaled.assign(n, 0.0);
    trial.assign(n, 0.0);
    gradient.assign(n, 0.0);
    residuals.assign(m, 0.0);
    jacobi.init(m, n, lists, entryCount, false); // gradients only: no normal matrix
    trialCount = 0;
    allTrials = 0;
}

void ProjectedLineSearch::release()
{
    // Swapping with a temporary gives the memory back, which clear() would not.
    std::vector<double>().swap(scaled);
    std::vector<double>().swap(trial);
    std::vector<double>().swap(gradient);
    std::vector<double>().swap(residuals);
    jacobi.release();
}

// Each valid flag adds one equation, so two samples with value and slope give N = 4, a cubic, and
// three give N = 6, a quintic.
std::vector<double> ProjectedLineSearch::interpolate(const Sample* const* samples, int count)
{
    int N = 0;
    for (int s = 0; s < count; ++s)
        N += int(samples[s]->valueValid) + int(samples[s]->derivativeValid);
    if (N == 0)
        return {};
    TNT::Array2D<double> A(N, N, 0.0);
    TNT::Array1D<double> rhs(N, 0.0);
    int row = 0;
    for (int s = 0; s < count; ++s) {
        const Sample& sample = *samples[s];
        // powers[k] = x^k
        std::vector<double> powers(N, 1.0);
        for (int k = 1; k < N; ++k)
            powers[k] = powers[k - 1] * sample.x;
        if (sample.valueValid) {
            for (int c = 0; c < N; ++c)
                A[row][c] = powers[N - 1 - c];
            rhs[row++] = sample.value;
        }
        if (sample.derivativeValid) {
            // The derivative of x^(N-1-c) is (N-1-c) x^(N-2-c); the constant term in the last
            // column has none.
            for (int c = 0; c < N - 1; ++c)
                A[row][c] = (N - 1 - c) * powers[N - 2 - c];
            A[row][N - 1] = 0.0;
            rhs[row++] = sample.derivative;
        }
    }
    JAMA::LU<double> lu(A);
    if (!lu.isNonsingular())
        return {};
    const TNT::Array1D<double> solution = lu.solve(rhs);
    if (solution.dim() != N)
        return {};
    return std::vector<double>(&solution[0], &solution[0] + N);
}

double ProjectedLineSearch::evaluatePolynomial(const std::vector<double>& coefficients, double x)
{
    double p = 0.0;
    for (double c : coefficients)
        p = p * x + c;
    return p;
}

double ProjectedLineSearch::minimize(const std::vector<double>& coefficients, double lo, double hi)
{
    // The best point is kept over the passes, so refining cannot lose it. A polynomial of degree
    // one or less stops after both ends, where its minimum lies. Empty coefficients evaluate to 0,
    // so lo is returned.
    double V = DBL_MAX, X = 0.0;
    double a = lo, b = hi;
    for (int pass = 0; pass < 4; ++pass) {
        int idx = 0;
        const double pa = evaluatePolynomial(coefficients, a);
        if (pa < V) {
            V = pa;
            X = a;
        }
        const double pb = evaluatePolynomial(coefficients, b);
        if (pb < V) {
            V = pb;
            X = b;
            idx = 63;
        }
        if (coefficients.size() < 3)
            break;
        const double h = (b - a) / 63.0;
        for (int k = 1; k <= 62; ++k) {
            const double t = a + k * h;
            const double pt = evaluatePolynomial(coefficients, t);
            if (pt < V) {
                V = pt;
                X = t;
                idx = k;
            }
        }
        if (pass == 3)
            break;
        // Narrows to the neighbours of grid point idx, clipped at the ends: idx 10 keeps points 9
        // to 11, idx 0 keeps 0 and 1.
        const double na = a + std::max(idx - 1, 0) * h;
        const double nb = a + std::min(idx + 1, 63) * h;
        a = na;
        b = nb;
    }
    return X;
}

double ProjectedLineSearch::nextFraction(const Sample& initial, const Sample& previous,
                                         const Sample& current, const SolverOptions& options)
{
    // previous comes last so that a count of 2 leaves it out after the first trial, when it holds
    // no sample.
    const Sample* samples[3] = {&initial, &current, &previous};
    const int count = previous.valueValid ? 3 : 2;
    const std::vector<double> p = interpolate(samples, count);
    return minimize(p, options.lineSearchLowerFactor * current.x,
                    options.lineSearchUpperFactor * current.x);
}

bool ProjectedLineSearch::search(Evaluator& evaluator, const SolverOptions& options,
                                 const double* x, double* d, double f0, double g0)
{
    trialCount = 0;
    const double c = options.lineSearchSufficientDecrease;
    if (!(c > 0.0 && c < 1.0) || options.lineSearchMaxIterations <= 0)
        return false;
    const Sample initial{0.0, f0, g0, true, true};
    Sample previous, current;
    double D = 0.0;
    for (int i = 0; i < n; ++i)
        D = std::max(D, std::fabs(d[i]));

    double s = 1.0;
    for (;;) {
        previous = current;
        current = Sample{s, 0.0, 0.0, false, false};
        for (int i = 0; i < n; ++i)
            scaled[i] = s * d[i];
        SolverMath::a_add_boxed(trial.data(), x, scaled.data(), nullptr, nullptr, nullptr, n);
        // The derivative there is needed only by a failed test, so the trial's Jacobian waits
        // for one; a second full evaluation gives the same residuals and cost.
        double cost = 0.0;
        evaluator.evaluate(trial.data(), residuals.data(), nullptr, nullptr, cost, false,
                           options.useRobustLoss, false);
        current.value = cost;
        current.valueValid = true;
        ++trialCount;
        ++allTrials;
        // The limit is tested before the cost, so the trial that reaches it is not accepted.
        if (trialCount >= options.lineSearchMaxIterations)
            return false;
        // With f0 = 10, g0 = -4, c = 0.1 and s = 0.5 the cost may be at most 9.8.
        if (!(cost > f0 + c * s * g0)) {
            for (int i = 0; i < n; ++i)
                d[i] *= s;
            return true;
        }
        evaluator.evaluate(trial.data(), residuals.data(), gradient.data(), &jacobi, cost, false,
                           options.useRobustLoss, true);
        // d is still unscaled here, so the product is the slope with respect to the fraction s,
        // the same unit as g0.
        current.derivative = SolverMath::dot(d, gradient.data(), n);
        current.derivativeValid = true;

        s = nextFraction(initial, previous, current, options);
        // D is the largest magnitude in d, so the search ends once no parameter would move by the
        // minimum step.
        if (s * D < options.lineSearchMinStepSize)
            return false;
    }
}

} // namespace cbl::VXRegistration
