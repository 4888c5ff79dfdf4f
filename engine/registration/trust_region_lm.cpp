/*
 * Minimises a task's cost by repeated damped least-squares steps. solve copies the parameters,
 * sets up bounds, evaluator, Jacobian, line search and Cholesky, runs iterate and then frees
 * everything but the statistics. Each round of iterate solves the damped normal equations,
 * projects the step into the box and evaluates the candidate. An accepted candidate brings a fresh
 * Jacobian and a radius adapted to the step's quality; a rejected one shrinks the radius. x holds
 * the last accepted point, while task.parameters receives each new best one.
 */
#include "engine/registration/trust_region_lm.h"

#include "engine/registration/solver_math.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace cbl::VXRegistration {

namespace {

constexpr double kHuge = 1.7976931348623157e308;
constexpr double kInitialRadius = 1e4;
constexpr double kMaxRadius = 1e16;
// Floor of the damping diagonal: a parameter without influence on the residuals still gets a
// positive pivot, 1e-8 / 1e4 = 1e-12 at the initial radius.
constexpr double kMinDiagonal = 1e-8;
constexpr double kMaxDiagonal = 1e32;

double secondsSince(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

} // namespace

void TrustRegionLM::evaluateGradientAndJacobian(const SolverOptions& options, bool first)
{
    const auto t0 = std::chrono::steady_clock::now();
    evaluator->evaluate(x.data(), r.data(), g.data(), &jacobi, f, first, options.useRobustLoss, true);
    stats.jacobianSeconds += secondsSince(t0);
    jacobi.scaleColumns(s.data());
    // Projected gradient: how far a descent move along -g gets inside the box.
    for (int i = 0; i < n; ++i)
        candidate[i] = -g[i];
    // candidate is both the move and the result. A parameter at its upper bound with a negative
    // gradient is clamped back to x and adds nothing to gamma, so a solution on the bound can
    // still meet the gradient tolerance.
    SolverMath::a_add_boxed(candidate.data(), x.data(), candidate.data(), lower.data(),
                            upper.data(), scale.data(), n);
    gamma = 0.0;
    for (int i = 0; i < n; ++i)
        gamma = std::max(gamma, std::fabs(x[i] - candidate[i]));
}

void TrustRegionLM::solve(MinimizeTask& task, const SolverOptions& options,
                          solverTerminationType& termination, const int32_t* const* residualRanges,
                          int32_t numJacobianEntries, _tprogress_info* progressWindow,
                          const Progress& progress)
{
    stats = SolverStatistics();
    n = std::max(task.numParameters, 0);
    m = std::max(task.numResiduals, 0);
    // One element at least, so empty tasks still get valid pointers.
    const size_t n1 = n + 1, m1 = m + 1;
    x.assign(task.parameters, task.parameters + n);
    x.resize(n1);
    lower.assign(n1, 0.0);
    upper.assign(n1, 0.0);
    scale.assign(n1, 0.0);
    prefillBounds(lower.data(), upper.data(), scale.data(), n);
    task.getBounds(lower.data(), upper.data(), scale.data());
    r.assign(m1, 0.0);
    g.assign(n1, 0.0);
    s.assign(n1, 1.0);
    candidate.assign(n1, 0.0);
    candidateResiduals.assign(m1, 0.0);
    step.assign(n1, 0.0);
    delta.assign(n1, 0.0);
    u.assign(m1, 0.0);
    A.assign(static_cast<size_t>(n) * n + 1, 0.0);
    b.assign(n1, 0.0);
    D.assign(n1, 0.0);
    lambda.assign(n1, 0.0);

    // The evaluator gets a raw pointer into s, so s must not be resized while the solve runs.
    evaluator = std::make_unique<Evaluator>(&task, s.data(),
                                            options.useRobustLoss ? options.robustLossScale : 1.0);
    jacobi.init(m, n, residualRanges, numJacobianEntries);
    lineSearch.init(n, m, residualRanges, numJacobianEntries);
    cholesky.prepare(n);

    iterate(task, options, termination, progressWindow, progress);

    // Every return of iterate leads here. The counters must be read before release destroys the
    // evaluator.
    stats.jacobians = evaluator->jacobianCount();
    stats.fullEvaluations = evaluator->fullEvaluationCount();
    stats.lineSearchTrials = lineSearch.totalTrials();
    release();
}

void TrustRegionLM::iterate(MinimizeTask& task, const SolverOptions& options,
                            solverTerminationType& termination, _tprogress_info* progressWindow,
                            const Progress& progress)
{
    double radius = kInitialRadius;
    double decreaseFactor = 2.0;
    bool reuseDiagonal = false;
    f = fc = lowestCost = kHuge;
    xNorm = SolverMath::norm(x.data(), n);
    evaluateGradientAndJacobian(options, true);
    bool successful = true; // the start point counts as accepted
    int iteration = 0;
    int invalidSteps = 0;
    double running = progressWindow ? progressWindow->start : 0.0;

    for (;;) {
        termination = termNone;
        // Done before the limit tests, so the last accepted point reaches the task even when the
        // solve ends in this round.
        if (successful && f < lowestCost) {
            lowestCost = f;
            std::copy(x.begin(), x.begin() + n, task.parameters);
        }
        task.iterationCallback(x.data());

        if (iteration >= options.maxIterations) {
            termination = termMaxIterations;
            return;
        }
        if (options.minTrustRegionRadius >= radius) {
            termination = termMinRadius;
            return;
        }
        // After a rejected step gamma is unchanged and has been tested already.
        if (options.gradientTolerance >= gamma && successful) {
            termination = termGradientTolerance;
            return;
        }

        if (progress) {
            if (progressWindow) {
                // Each iteration covers a tenth of what remains of the window: from 0 towards 0.5
                // it reaches 0.05, then 0.095, reported as 5 and 9.
                running += (progressWindow->end - running) * 0.1;
                progress(static_cast<int>(running * 100), static_cast<int>(progressWindow->total * 100));
            } else {
                progress(-1, -1);
            }
        }

        ++iteration;
        stats.iterations = iteration;
        successful = false;

        auto t0 = std::chrono::steady_clock::now();
        jacobi.normalMatrix(A.data());
        jacobi.leftMultiply(b.data(), r.data());
        stats.normalSeconds += secondsSince(t0);
        // After a rejected step the Jacobian is the same, so the diagonal is kept and only the
        // smaller radius raises the damping.
        if (!reuseDiagonal)
            for (int i = 0; i < n; ++i)
                D[i] = std::min(std::max(A[static_cast<size_t>(i) * n + i], kMinDiagonal), kMaxDiagonal);
        for (int i = 0; i < n; ++i) {
            lambda[i] = D[i] / radius;
            A[static_cast<size_t>(i) * n + i] += lambda[i];
        }

        t0 = std::chrono::steady_clock::now();
        const bool factored = cholesky.factorize(A.data());
        if (factored)
            cholesky.solve(b.data(), step.data());
        stats.factorSeconds += secondsSince(t0);
        if (!factored) {
            termination = termLinearSolverFailure;
            return;
        }
        // The system was solved for +J^T r; the descent step is its negative.
        for (int i = 0; i < n; ++i)
            step[i] = -step[i];
        reuseDiagonal = true;

        jacobi.multiply(u.data(), step.data());
        double mu = 0.0;
        // Predicted decrease of half the squared residuals when r changes to r + u. For one
        // residual r = 2 and u = -1 it is 2 - 0.5 = 1.5.
        for (int k = 0; k < m; ++k)
            mu += (0.5 * u[k] + r[k]) * u[k];
        mu = -mu;
        // Written as a negated comparison so that NaN also counts as an invalid step.
        if (!(mu > 0.0)) {
            if (++invalidSteps >= options.maxConsecutiveInvalidSteps) {
                termination = termInvalidSteps;
                return;
            }
            continue;
        }
        // step belongs to the scaled Jacobian columns; multiplying by s returns to parameter
        // units.
        for (int i = 0; i < n; ++i)
            delta[i] = step[i] * s[i];
        invalidSteps = 0;

        if (task.isConstrained()) {
            SolverMath::a_add_boxed(candidate.data(), x.data(), delta.data(), lower.data(),
                                    upper.data(), scale.data(), n);
            // The line search works on the move that is left after projection, and g0 is the slope
            // along that move.
            SolverMath::a_sub(delta.data(), candidate.data(), x.data(), n);
            const double g0 = SolverMath::dot(g.data(), delta.data(), n);
            t0 = std::chrono::steady_clock::now();
            lineSearch.search(*evaluator, options, x.data(), delta.data(), f, g0);
            stats.lineSearchSeconds += secondsSince(t0);
        }
        SolverMath::a_add_boxed(candidate.data(), x.data(), delta.data(), lower.data(),
                                upper.data(), scale.data(), n);
        evaluator->evaluate(candidate.data(), candidateResiduals.data(), nullptr, nullptr, fc,
                            false, options.useRobustLoss, false);

        const double stepNorm = SolverMath::distance(x.data(), candidate.data(), n);
        const double costChange = f - fc;
        // Both tolerance endings drop the candidate; the task keeps the best point copied earlier.
        if (std::fabs(costChange) <= options.functionTolerance * f) {
            termination = termFunctionTolerance;
            return;
        }
        if (stepNorm <= (xNorm + options.parameterTolerance) * options.parameterTolerance) {
            termination = termParameterTolerance;
            return;
        }
        const double rho = (lowestCost - fc) / mu;
        // A NaN cost makes rho NaN, which compares false, so the step is rejected.
        successful = rho > options.minRelativeDecrease;
        if (!successful) {
            // Successive rejections shrink the radius ever faster: 10000, 5000, 1250, 156.25.
            radius /= decreaseFactor;
            decreaseFactor *= 2.0;
            reuseDiagonal = true;
            continue;
        }
        std::copy(candidate.begin(), candidate.begin() + n, x.begin());
        xNorm = SolverMath::norm(x.data(), n);
        evaluateGradientAndJacobian(options, false);
        // rho = 1 gives 0.328, raised to 1/3, so the radius triples; rho = 0.5 gives 0.875 and
        // slight growth; rho = 0.1 gives 1.191, so the radius shrinks although the step was
        // accepted.
        const double t = 1.5 * rho - 0.75;
        radius /= std::max(1.0 / 3.0, 1.0 - t * t * t - 0.25 * rho);
        radius = std::min(radius, kMaxRadius);
        decreaseFactor = 2.0;
        reuseDiagonal = false;
    }
}

void TrustRegionLM::release()
{
    // Swapping with an empty vector gives the memory back, which clear() would keep.
    for (std::vector<double>* v : {&x, &r, &g, &s, &lower, &upper, &scale, &candidate,
                                   &candidateResiduals, &step, &delta, &u, &A, &b, &D, &lambda})
        std::vector<double>().swap(*v);
    jacobi.release();
    lineSearch.release();
    cholesky.release();
    evaluator.reset();
}

} // namespace cbl::VXRegistration
