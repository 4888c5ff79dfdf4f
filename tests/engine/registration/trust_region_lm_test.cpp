/*
 * Runs the trust-region solver on small problems with known answers and checks the end point, the
 * termination reason, the progress reports and the points visited on the way. A test builds a
 * FunctionTask from a start and a residual function, adjusts a copy of the common options and
 * solves; the result is then read from the task's own values, which the solver updates. The box
 * and ratio arithmetic of SolverMath is also tested directly. The last test starts and stops the
 * global thread pool, so it must leave the pool stopped for whatever runs next.
 */
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/registration/solver_math.h"
#include "engine/registration/trust_region_lm.h"
#include "task_fixtures.h"
#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <limits>

using namespace cbl;
using namespace cbl::VXRegistration;
using vxtest::FunctionTask;

namespace {

// The options every caller fills in, by name.
SolverOptions callerOptions()
{
    SolverOptions o;
    o.maxIterations = 50;
    o.useRobustLoss = false;
    // The tolerances are tight so that a solve runs close to the optimum before it stops. Tests
    // that need a certain ending override single fields, often with -1, which a magnitude can
    // never fall below.
    o.gradientTolerance = 1e-16;
    o.functionTolerance = 1e-16;
    o.parameterTolerance = 1e-8;
    o.minTrustRegionRadius = 1e-32;
    o.minRelativeDecrease = 0.001;
    o.robustLossScale = 1.0;
    o.maxConsecutiveInvalidSteps = 5;
    o.lineSearchSufficientDecrease = 1e-4;
    o.lineSearchMinStepSize = 1e-8;
    o.lineSearchMaxIterations = 16;
    o.lineSearchUpperFactor = 0.9;
    o.lineSearchLowerFactor = 0.001;
    return o;
}

solverTerminationType solveTask(FunctionTask& task, const SolverOptions& o,
                                _tprogress_info* window = nullptr,
                                const TrustRegionLM::Progress& progress = {})
{
    // Starts as termNone so that a caller can tell whether the solver set a reason at all. No
    // residual-range lists are passed here, hence the null pointer and the count of 0.
    solverTerminationType term = termNone;
    TrustRegionLM solver;
    solver.solve(task, o, term, nullptr, 0, window, progress);
    return term;
}

double decayModel(const double* p, double x)
{
    return p[0] * std::exp(-p[1] * x);
}

void decayResiduals(const double* p, double* r)
{
    // The data are the model itself at (5, 0.7), so all ten residuals vanish there and the optimum
    // has zero cost.
    for (int k = 0; k < 10; ++k)
        r[k] = decayModel(p, k) - 5.0 * std::exp(-0.7 * k);
}

// Marks an expected parameter that a case leaves open. It has to be tested with isnan, since NaN
// compares unequal even to itself.
const double kUnchecked = std::numeric_limits<double>::quiet_NaN();

} // namespace

TEST(TrustRegionLM, KnownProblems)
{
    struct Case {
        const char* name;
        std::vector<double> start;
        int m;
        vxtest::Residuals f;
        std::vector<double> lower, upper, scale;
        std::vector<double> expected;
        double tolerance;
    };
    const Case cases[] = {
        {"line", {0.0, 0.0}, 10,
         [](const double* p, double* r) {
             for (int k = 0; k < 10; ++k)
                 r[k] = p[0] * k + p[1] - (2.0 * k + 1.0);
         },
         {}, {}, {}, {2.0, 1.0}, 1e-9},
        {"decay", {1.0, 0.1}, 10, decayResiduals, {}, {}, {}, {5.0, 0.7}, 1e-6},
        {"Rosenbrock", {-1.2, 1.0}, 2,
         [](const double* p, double* r) {
             r[0] = 10 * (p[1] - p[0] * p[0]);
             r[1] = 1 - p[0];
         },
         {}, {}, {}, {1.0, 1.0}, 1e-6},
        // The projected step crawls along the bound towards the point where the full step's
        // rate component vanishes, short of the bound-constrained optimum: only A is checked.
        {"decay with A <= 4", {1.0, 0.1}, 10, decayResiduals, {}, {4.0}, {}, {4.0, kUnchecked}, 1e-12},
        {"ratio-limited slope", {1.0}, 5,
         [](const double* p, double* r) {
             for (int k = 0; k < 5; ++k)
                 r[k] = p[0] * (k + 1) - 100.0 * (k + 1);
         },
         {}, {}, {0.85}, {100.0}, 1e-6},
    };
    for (const Case& c : cases) {
        // Both settings must reach the same expected values, including the case with an upper
        // bound, so the bounds given by a task count even when isConstrained returns false.
        for (bool constrained : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (constrained ? " constrained" : " unconstrained"));
            FunctionTask task(c.start, c.m, c.f);
            task.lower = c.lower;
            task.upper = c.upper;
            task.scale = c.scale;
            task.constrained = constrained;
            SolverOptions o = callerOptions();
            // The ratio-limited case needs more room than some others: going from 1 to 100 by
            // factors of at most 1 / 0.85 takes at least 29 accepted steps.
            o.maxIterations = 200;
            const solverTerminationType term = solveTask(task, o);
            EXPECT_NE(term, termInvalidSteps);
            EXPECT_NE(term, termLinearSolverFailure);
            EXPECT_NE(term, termNone);
            for (size_t i = 0; i < c.expected.size(); ++i) {
                if (!std::isnan(c.expected[i])) {
                    // The tolerance is relative above magnitude 1 and absolute below it: an
                    // expected 100 with 1e-6 allows an error of 1e-4.
                    EXPECT_NEAR(task.values[i], c.expected[i],
                                c.tolerance * std::max(1.0, std::fabs(c.expected[i])));
                }
            }
            // The parameters hold the lowest-cost point the solver accepted.
            ASSERT_FALSE(task.visited.empty());
            std::vector<double> r(c.m);
            // Recomputes the plain sum of squares with the case's own function. Equal parameters
            // give the identical double, so the comparison below needs no tolerance when the final
            // point is among those visited.
            const auto cost = [&](const double* p) {
                c.f(p, r.data());
                double s = 0;
                for (double v : r)
                    s += v * v;
                return s;
            };
            for (const std::vector<double>& p : task.visited)
                EXPECT_LE(cost(task.values.data()), cost(p.data()));
            if (!c.scale.empty()) {
                for (size_t i = 1; i < task.visited.size(); ++i) {
                    // Consecutive points may differ by a factor between 0.85 and 1 / 0.85. The
                    // division is valid because this case starts at 1 and bounded ratios keep the
                    // value positive; the 1e-15 only absorbs rounding.
                    const double ratio = task.visited[i][0] / task.visited[i - 1][0];
                    EXPECT_LE(ratio, 1 / 0.85 * (1 + 1e-15));
                    EXPECT_GE(ratio, 0.85 * (1 - 1e-15));
                }
            }
        }
    }
}

TEST(TrustRegionLM, IterationLimitZeroKeepsTheStart)
{
    FunctionTask task({-1.2, 1.0}, 2, [](const double* p, double* r) {
        r[0] = 10 * (p[1] - p[0] * p[0]);
        r[1] = 1 - p[0];
    });
    SolverOptions o = callerOptions();
    o.maxIterations = 0;
    int calls = 0;
    EXPECT_EQ(solveTask(task, o, nullptr, [&](int, int) { ++calls; }), termMaxIterations);
    EXPECT_EQ(task.values, (std::vector<double>{-1.2, 1.0}));
    EXPECT_EQ(calls, 0);
    // The start itself is reported through iterationCallback, so one point is visited even though
    // no iteration runs and no progress is reported.
    EXPECT_EQ(task.visited.size(), 1u);
}

TEST(TrustRegionLM, NoResidualsEndsOnInvalidSteps)
{
    FunctionTask task({1.0, 2.0}, 0, [](const double*, double*) {});
    SolverOptions o = callerOptions();
    o.gradientTolerance = -1; // the zero gradient would end the solve at once
    int calls = 0;
    EXPECT_EQ(solveTask(task, o, nullptr, [&](int done, int total) {
                  EXPECT_EQ(done, -1);
                  EXPECT_EQ(total, -1);
                  ++calls;
              }),
              termInvalidSteps);
    // Matches maxConsecutiveInvalidSteps from callerOptions; changing that option changes this
    // count and the number of visited points.
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(task.visited.size(), 5u);
    EXPECT_EQ(task.values, (std::vector<double>{1.0, 2.0}));
}

TEST(TrustRegionLM, ProgressMovesTowardsTheWindowEnd)
{
    FunctionTask task({-1.2, 1.0}, 2, [](const double* p, double* r) {
        r[0] = 10 * (p[1] - p[0] * p[0]);
        r[1] = 1 - p[0];
    });
    SolverOptions o = callerOptions();
    o.maxIterations = 3;
    std::vector<std::pair<int, int>> reports;
    _tprogress_info window{0.0, 1.0, 1.0};
    EXPECT_EQ(solveTask(task, o, &window, [&](int d, int t) { reports.emplace_back(d, t); }),
              termMaxIterations);
    // Each report covers a tenth of the distance still left to the window end: 0 to 0.1, then 0.1
    // + 0.09 = 0.19, then 0.19 + 0.081 = 0.271, given as 27 of 100.
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{10, 100}, {19, 100}, {27, 100}}));

    // Without a window: (-1, -1) once per iteration.
    FunctionTask again({-1.2, 1.0}, 2, task.function);
    int calls = 0;
    solveTask(again, o, nullptr, [&](int d, int t) {
        EXPECT_EQ(d, -1);
        EXPECT_EQ(t, -1);
        ++calls;
    });
    EXPECT_EQ(calls, 3);
}

TEST(TrustRegionLM, RobustLossIgnoresOutliers)
{
    const auto line = [](bool outliers) {
        return [outliers](const double* p, double* r) {
            for (int k = 0; k < 100; ++k) {
                // The last ten points are lifted by 50, all at one end of the line, where they
                // pull hardest on the slope.
                const double y = 2.0 * k + 1.0 + (outliers && k >= 90 ? 50.0 : 0.0);
                r[k] = p[0] * k + p[1] - y;
            }
        };
    };
    for (bool robust : {false, true}) {
        FunctionTask task({0.0, 0.0}, 100, line(true));
        SolverOptions o = callerOptions();
        o.maxIterations = 100;
        o.useRobustLoss = robust;
        o.robustLossScale = 1.0;
        solveTask(task, o);
        const double error = std::fabs(task.values[0] - 2.0) / 2.0;
        if (robust) {
            EXPECT_LT(error, 0.01);
        } else {
            // Ordinary least squares shifts the slope by 22500 / 83325, about 0.27, which is a
            // relative error near 13.5 % and well above this limit.
            EXPECT_GT(error, 0.05);
        }
    }
}

// Two parameters that only ever appear as their sum: once the radius reaches its cap the
// damping vanishes against the diagonal and the factorisation meets a zero pivot.
TEST(TrustRegionLM, SingularNormalMatrixEndsAsLinearSolverFailure)
{
    // The Jacobian columns of p[0] and p[1] are equal, so their block of the normal matrix is
    // singular without damping. The second residual shrinks as p[2] grows but has no finite zero,
    // so there is still cost to gain.
    FunctionTask task({0.0, 0.0, 0.0}, 2, [](const double* p, double* r) {
        r[0] = p[0] + p[1] - 1.0;
        r[1] = std::exp(-p[2]);
    });
    SolverOptions o = callerOptions();
    o.maxIterations = 500;
    // These three settings keep the convergence tests from ending the solve before the
    // factorisation fails.
    o.gradientTolerance = -1;
    o.functionTolerance = -1;
    o.parameterTolerance = 0;
    EXPECT_EQ(solveTask(task, o), termLinearSolverFailure);
    ASSERT_FALSE(task.visited.empty());
    EXPECT_EQ(task.values, task.visited.back()); // the last accepted point was the best
    // Only the sum is determined by the residuals; the two values separately are not, so they are
    // not checked.
    EXPECT_NEAR(task.values[0] + task.values[1], 1.0, 1e-12);
}

TEST(SolverMath, AddBoxed)
{
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double x, d;
        double lower, upper, scale; // NaN: none
        double expected;
    };
    // From 64 with scale 0.85 the result may lie between 54.4 and about 75.29. Adding 50 gives
    // 114, cut to 75.29, and an upper bound of 70 then cuts that to 70. Subtracting 50 gives 14,
    // raised to 54.4 and then to 60 by the lower bound. For negative x the same limits apply to
    // the magnitude.
    const Case cases[] = {
        {"ratio up", 64, 50, kNaN, kNaN, 0.85, 64 / 0.85},
        {"ratio down", 64, -50, kNaN, kNaN, 0.85, 64 * 0.85},
        {"within ratio", 64, 5, kNaN, kNaN, 0.85, 69},
        {"small x unlimited", 0.01, 50, kNaN, kNaN, 0.85, 50.01},
        {"small negative x unlimited", -0.01, -50, kNaN, kNaN, 0.85, -50.01},
        {"no ratio with scale <= 0", 64, 50, kNaN, kNaN, -1, 114},
        {"bounds after the ratio", 64, 50, kNaN, 70, 0.85, 70},
        {"lower after the ratio", 64, -50, 60, kNaN, 0.85, 60},
        {"negative x away from zero", -64, -50, kNaN, kNaN, 0.85, -64 / 0.85},
        {"negative x towards zero", -64, 50, kNaN, kNaN, 0.85, -64 * 0.85},
        {"negative x within ratio", -64, 5, kNaN, kNaN, 0.85, -59},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double out = 0;
        const double lo = c.lower, up = c.upper, sc = c.scale;
        SolverMath::a_add_boxed(&out, &c.x, &c.d, std::isnan(lo) ? nullptr : &lo,
                                std::isnan(up) ? nullptr : &up, std::isnan(sc) ? nullptr : &sc, 1);
        EXPECT_DOUBLE_EQ(out, c.expected);
    }
    EXPECT_NEAR(64 / 0.85, 75.294117647, 1e-9);

    const double x[3] = {kNaN, 2.0, -5.0}, lo[3] = {0, 0, 0}, up[3] = {1, 1, 1};
    double out[3];
    // A null step adds nothing, so this call only clamps: 2 becomes 1 and -5 becomes 0. NaN has to
    // pass through instead of turning into one of the bounds.
    SolverMath::a_add_boxed(out, x, nullptr, lo, up, nullptr, 3);
    EXPECT_TRUE(std::isnan(out[0]));
    EXPECT_EQ(out[1], 1.0);
    EXPECT_EQ(out[2], 0.0);
    const double a[2] = {3, 1}, b[2] = {1, 4};
    SolverMath::a_sub(out, a, b, 2);
    EXPECT_EQ(out[0], 2.0);
    EXPECT_EQ(out[1], -3.0);
}

// On its lower bound with the descent direction pointing into the box, the point is not
// stationary: the projected gradient must not end the solve there.
TEST(TrustRegionLM, PointOnLowerBoundWithInwardDescentIsNotConverged)
{
    // At 0 the residual is -1 and its derivative 1, so the gradient is -1 and descent leads
    // upwards, away from the bound. In the second task the gradient is +1, and descent would leave
    // the box.
    FunctionTask task({0.0}, 1, [](const double* p, double* r) { r[0] = p[0] - 1.0; });
    task.lower = {0.0};
    task.constrained = true;
    SolverOptions o = callerOptions();
    o.gradientTolerance = 1e-12;
    solveTask(task, o);
    EXPECT_NEAR(task.values[0], 1.0, 1e-6);
    EXPECT_GT(task.visited.size(), 1u);

    // A bound the descent points out of is a stationary point of the box.
    FunctionTask blocked({0.0}, 1, [](const double* p, double* r) { r[0] = p[0] + 1.0; });
    blocked.lower = {0.0};
    blocked.constrained = true;
    EXPECT_EQ(solveTask(blocked, o), termGradientTolerance);
    EXPECT_EQ(blocked.values[0], 0.0);
}

// A chain of parameters with residual-range lists: the solve with 8 workers computing the
// Jacobian columns ends on exactly the bits of the solve with the pool stopped.
TEST(TrustRegionLM, WorkersChangeNoBitOfTheResult)
{
    // Must outlive both solves; its destructor puts the previous work threshold back.
    const vxtest::ShareEverySolverLoop share;
    const int n = 12, m = 2 * (n - 1) + 1;
    ResidualRangeLists lists(n);
    for (int j = 0; j < n; ++j) {
        // Parameter j appears in the residual pairs j - 1 and j: j = 5 gets rows 8 to 11. The ends
        // are clipped, so j = 0 gets rows 0 and 1, and j = 11 gets rows 20 and 21.
        const int first = std::max(0, 2 * (j - 1));
        const int last = std::min(2 * (n - 1), 2 * (j + 1)); // exclusive
        lists.addRange(j, first, last - first);
    }
    // Row 22 also depends on parameter 0, which therefore has two separate ranges. A row left out
    // of a list would hide that dependence from a solver that relies on the lists.
    lists.addRange(0, m - 1, 1); // the anchor
    const vxtest::Residuals chain = [](const double* p, double* r) {
        for (int j = 0; j + 1 < n; ++j) {
            r[2 * j] = std::sin(p[j]) - 0.5 * p[j + 1] + 0.1 * j;
            r[2 * j + 1] = p[j] * p[j + 1] - 0.3;
        }
        r[m - 1] = p[0] - 1.0;
    };
    std::vector<std::vector<double>> results;
    std::vector<solverTerminationType> terms;
    for (int threads : {0, 8}) {
        // The pool is stopped before either run, so the first one, with 0 threads, gives the
        // serial reference in results[0].
        ThreadPool::pool.stop();
        if (threads)
            ThreadPool::pool.start(threads);
        FunctionTask task(std::vector<double>(n, 0.5), m, chain);
        task.constrained = true;
        solverTerminationType term = termNone;
        TrustRegionLM solver;
        solver.solve(task, callerOptions(), term, lists.lists(), lists.entryCount(), nullptr, {});
        if (threads) {
            // Shows that other threads really evaluated the task; otherwise the comparison could
            // pass by matching two serial runs.
            EXPECT_GT(task.foreignEvaluations.load(), 0);
        }
        results.push_back(task.values);
        terms.push_back(term);
        EXPECT_GT(solver.statistics().iterations, 2);
    }
    ThreadPool::pool.stop();
    EXPECT_EQ(terms[0], terms[1]);
    // memcmp compares representations, so even 0.0 against -0.0 would count as a difference.
    EXPECT_EQ(std::memcmp(results[0].data(), results[1].data(), n * sizeof(double)), 0);
}
