#pragma once
// Box-bounded trust-region Levenberg-Marquardt solver: numeric Jacobian (scaled once),
// damped normal equations by sparse Cholesky, steps projected into the box and, for
// constrained tasks, shortened by a line search.
#include "engine/registration/jacobi.h"
#include "engine/registration/line_search.h"
#include "engine/registration/minimize_task.h"
#include "engine/registration/solver_options.h"
#include "engine/registration/sparse_cholesky.h"
#include "engine/render/projection.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace cbl::VXRegistration {

// Where a solve's time went (seconds) and how much work it did.
struct SolverStatistics {
    int iterations = 0;
    int64_t jacobians = 0;        // solver and line search
    int64_t fullEvaluations = 0;  // without the column evaluations
    int64_t lineSearchTrials = 0;
    double jacobianSeconds = 0.0; // the solver's own Jacobians
    double lineSearchSeconds = 0.0; // trials with their Jacobians
    double normalSeconds = 0.0;   // J^T J and J^T r
    double factorSeconds = 0.0;   // factorisation and solve
};

class TrustRegionLM {
public:
    using Progress = std::function<void(int done, int total)>;

    // Minimises the task from its parameters; every new best point is copied into them.
    // residualRanges: one list per parameter (or null: dense Jacobian); numJacobianEntries
    // their total count. Without a progress window the callback gets (-1, -1).
    void solve(MinimizeTask& task, const SolverOptions& options,
               solverTerminationType& termination, const int32_t* const* residualRanges,
               int32_t numJacobianEntries, _tprogress_info* progressWindow,
               const Progress& progress);

    const SolverStatistics& statistics() const { return stats; }

private:
    void evaluateGradientAndJacobian(const SolverOptions& options, bool first);
    void iterate(MinimizeTask& task, const SolverOptions& options,
                 solverTerminationType& termination, _tprogress_info* progressWindow,
                 const Progress& progress);
    void release();

    int n = 0;
    int m = 0;
    std::vector<double> x, r, g, s, lower, upper, scale;
    std::vector<double> candidate, candidateResiduals, step, delta, u;
    std::vector<double> A, b, D, lambda;
    double f = 0.0, fc = 0.0, lowestCost = 0.0, xNorm = 0.0, gamma = 0.0;
    Jacobi jacobi;
    std::unique_ptr<Evaluator> evaluator;
    ProjectedLineSearch lineSearch;
    SparseCholesky cholesky;
    SolverStatistics stats;
};

} // namespace cbl::VXRegistration
