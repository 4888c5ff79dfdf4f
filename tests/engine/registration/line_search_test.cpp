/*
 * Drives the projected line search on one-parameter, one-residual problems whose cost, half the
 * squared residual, is easy to work out by hand. A small harness runs the complete search and
 * exposes the trial and evaluation counts, which show when it stops and whether it paid for a
 * Jacobian. The remaining tests call the static steps directly: interpolation through samples,
 * minimisation of the polynomial on an interval, and the choice of the next fraction. Fractions
 * are relative to the full step d, so slopes along the search are per unit of fraction.
 */
#include "engine/registration/line_search.h"
#include "task_fixtures.h"
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace cbl::VXRegistration;
using vxtest::FunctionTask;

namespace {

SolverOptions searchOptions()
{
    SolverOptions o;
    o.lineSearchSufficientDecrease = 1e-4;
    o.lineSearchMinStepSize = 1e-8;
    o.lineSearchMaxIterations = 16;
    // The next fraction lies between 0.001 and 0.9 times the current one, so each retry shortens
    // the step but cannot collapse it to zero.
    o.lineSearchUpperFactor = 0.9;
    o.lineSearchLowerFactor = 0.001;
    return o;
}

// The evaluator is built from pointers to `task` and `scaling`, so both must stay declared before
// it, and a Search must not be copied or moved while in use.
struct Search {
    FunctionTask task;
    std::vector<double> scaling;
    Evaluator evaluator;
    ProjectedLineSearch search;

    explicit Search(vxtest::Residuals f)
        : task({0.0}, 1, std::move(f)), scaling(1, 1.0), evaluator(&task, scaling.data(), 1.0)
    {
        search.init(1, 1, nullptr, 0);
    }
    // d goes in as the full step and comes back as the accepted one; after a failed search it is
    // unchanged. f0 is the cost at x and g0 the slope along d.
    bool run(double x, double& d, double f0, double g0, const SolverOptions& o = searchOptions())
    {
        return search.search(evaluator, o, &x, &d, f0, g0);
    }
};

} // namespace

TEST(ProjectedLineSearch, FullStepMeetingArmijoIsKept)
{
    Search s([](const double* p, double* r) { r[0] = p[0] - 1.0; });
    double d = 1.0;
    // The full step reaches cost 0, below the Armijo bound 0.5 - 1e-4 * 1 = 0.4999.
    EXPECT_TRUE(s.run(0.0, d, 0.5, -1.0));
    EXPECT_EQ(d, 1.0);
    EXPECT_EQ(s.search.trials(), 1);
    EXPECT_EQ(s.task.fullEvaluations.load(), 1); // no Jacobian for an accepted trial
}

TEST(ProjectedLineSearch, LastTrialIsEvaluatedButNotTested)
{
    // At the minimum every trial fails the test.
    Search s([](const double* p, double* r) { r[0] = p[0]; });
    SolverOptions o = searchOptions();
    // A negative minimum turns off the stop for short steps, leaving the iteration limit as the
    // only way out.
    o.lineSearchMinStepSize = -1;
    double d = 1.0;
    EXPECT_FALSE(s.run(0.0, d, 0.0, 0.0, o));
    EXPECT_EQ(d, 1.0);
    EXPECT_EQ(s.search.trials(), 16);
    // 15 tested trials with their Jacobian (one more full evaluation each), then the 16th.
    EXPECT_EQ(s.task.fullEvaluations.load(), 15 * 2 + 1);
}

TEST(ProjectedLineSearch, NaNTrialCostIsAccepted)
{
    Search s([](const double* p, double* r) {
        // The full step lands on x = 1 and yields NaN. Comparisons with NaN are false, so the
        // search rejects on "too large" rather than accepting on "small enough"; turning that
        // condition round would change this result.
        r[0] = p[0] > 0.5 ? std::numeric_limits<double>::quiet_NaN() : p[0] - 1.0;
    });
    double d = 1.0;
    EXPECT_TRUE(s.run(0.0, d, 0.5, -1.0));
    EXPECT_EQ(d, 1.0);
    EXPECT_EQ(s.search.trials(), 1);
}

TEST(ProjectedLineSearch, GivesUpBelowTheMinimumStep)
{
    Search s([](const double* p, double* r) { r[0] = p[0]; });
    // The smallest allowed fraction is 1e-8 / 1e-8 = 1, so the full step is still tried, but the
    // next one, at most 0.9, is not.
    double d = 1e-8;
    EXPECT_FALSE(s.run(0.0, d, 0.0, 0.0));
    EXPECT_EQ(d, 1e-8);
    EXPECT_EQ(s.search.trials(), 1); // the next fraction is below 1e-8 / |d| and never evaluated
}

TEST(ProjectedLineSearch, ShortensAStepThatOvershoots)
{
    // Minimum at 0.25 of the step: the cubic finds it.
    Search s([](const double* p, double* r) { r[0] = p[0] - 1.0; });
    double d = 4.0;
    // The slope per unit of fraction is residual times derivative times d, -1 * 1 * 4. The full
    // step costs 0.5 * 3^2 = 4.5 against 0.5 at the start and is rejected; the cost 0.5 * (4s -
    // 1)^2 has its minimum at s = 0.25, giving a step of 1.
    const double f0 = 0.5, g0 = -1.0 * d;
    EXPECT_TRUE(s.run(0.0, d, f0, g0));
    EXPECT_NEAR(d, 1.0, 1e-3);
    EXPECT_EQ(s.search.trials(), 2);
}

TEST(ProjectedLineSearch, SkippedWithoutValidOptions)
{
    Search s([](const double* p, double* r) { r[0] = p[0]; });
    SolverOptions o = searchOptions();
    o.lineSearchSufficientDecrease = 1.0;
    double d = 1.0;
    EXPECT_FALSE(s.run(0.0, d, 0.0, 0.0, o));
    o = searchOptions();
    o.lineSearchMaxIterations = 0;
    EXPECT_FALSE(s.run(0.0, d, 0.0, 0.0, o));
    // Zero evaluations after both calls shows that bad options are rejected before any work is
    // done.
    EXPECT_EQ(s.task.fullEvaluations.load(), 0);
}

TEST(ProjectedLineSearch, SingularSystemGivesTheLowestFraction)
{
    using Sample = ProjectedLineSearch::Sample;
    // At 1e-200 the powers of the cubic underflow: an exact zero pivot.
    const Sample initial{0.0, 1.0, -1.0, true, true};
    // Default-constructed, it stands for "no earlier trial", so only the start and the current
    // sample are interpolated.
    const Sample previous;
    const Sample current{1e-200, 2.0, 3.0, true, true};
    const Sample* samples[2] = {&initial, &current};
    EXPECT_TRUE(ProjectedLineSearch::interpolate(samples, 2).empty());
    EXPECT_EQ(ProjectedLineSearch::nextFraction(initial, previous, current, searchOptions()),
              0.001 * 1e-200);
}

TEST(ProjectedLineSearch, InterpolationMeetsItsConditions)
{
    using Sample = ProjectedLineSearch::Sample;
    // Fields are position, value, derivative, and flags saying that the value and the derivative
    // are present.
    const Sample a{0.0, 1.0, -2.0, true, true}, b{0.5, 0.25, 0.5, true, true}, c{1.0, 3.0, 4.0, true, true};
    const Sample* samples[3] = {&a, &b, &c};
    for (int count : {2, 3}) {
        const std::vector<double> p = ProjectedLineSearch::interpolate(samples, count);
        // Every sample adds two conditions, value and slope, so two samples give a cubic with 4
        // coefficients and three a quintic with 6.
        ASSERT_EQ(p.size(), size_t(2 * count));
        for (int i = 0; i < count; ++i) {
            const Sample& s = *samples[i];
            EXPECT_NEAR(ProjectedLineSearch::evaluatePolynomial(p, s.x), s.value, 1e-12);
            double derivative = 0;
            // Horner's scheme on the derivative, highest power first: for a cubic the factors are
            // 3, 2 and 1, and the constant term is left out.
            for (size_t k = 0; k + 1 < p.size(); ++k)
                derivative = derivative * s.x + (p.size() - 1 - k) * p[k];
            EXPECT_NEAR(derivative, s.derivative, 1e-12);
        }
    }
}

TEST(ProjectedLineSearch, GridMinimum)
{
    // s^3 - 3s: interior minimum at 1.
    const double lo = 0.013, hi = 1.7;
    const double x = ProjectedLineSearch::minimize({1.0, 0.0, -3.0, 0.0}, lo, hi);
    EXPECT_NEAR(x, 1.0, 1e-6 * (hi - lo));
    // Ties keep the earlier point: a constant, and a concave parabola equal at both ends.
    EXPECT_EQ(ProjectedLineSearch::minimize({0.0, 0.0, 5.0}, 0.2, 0.7), 0.2);
    // This is -(s - 0.5)^2, which equals -0.25 at both 0 and 1.
    EXPECT_EQ(ProjectedLineSearch::minimize({-1.0, 1.0, -0.25}, 0.0, 1.0), 0.0);
    // Minimum at an end; the zero polynomial keeps the lower end; NaN keeps 0.
    EXPECT_EQ(ProjectedLineSearch::minimize({1.0, 0.0, 0.0, 0.0}, 0.1, 0.9), 0.1);
    EXPECT_EQ(ProjectedLineSearch::minimize({-1.0, 0.0, 0.0, 0.0}, 0.1, 0.9), 0.9);
    EXPECT_EQ(ProjectedLineSearch::minimize({}, 0.1, 0.9), 0.1);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN never compares as smaller, so no candidate replaces the initial result of 0, which here
    // lies outside the interval.
    EXPECT_EQ(ProjectedLineSearch::minimize({nan, 0.0, 0.0, 0.0}, 0.1, 0.9), 0.0);
}
