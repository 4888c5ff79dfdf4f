/*
 * Checks how a task tests its parameters against slightly narrowed bounds, and how the lists of
 * residual ranges are laid out in memory. A FunctionTask supplies parameters and bounds and
 * records how often bounds were requested and a reset was made, along with the bounds passed to
 * that reset. The residual function is empty because these checks never depend on residuals.
 */
#include "engine/registration/minimize_task.h"
#include "task_fixtures.h"
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace cbl::VXRegistration;
using vxtest::FunctionTask;

namespace {
const double kNaN = std::numeric_limits<double>::quiet_NaN();
}

TEST(MinimizeTask, CheckAndResetBoundConstraints)
{
    struct Case {
        const char* name;
        std::vector<double> params, lower, upper;
        bool reported;
    };
    // Bounds are scaled by 0.999 before the test, and touching one counts as a hit. An upper bound
    // of 1 becomes 0.999, so 0.999 and 0.9995 are both reported; a bound of 0 stays 0 and is hit
    // by 0. An upper bound of -1 becomes -0.999, which -1 lies under. NaN fails every comparison
    // and is not reported.
    const Case cases[] = {
        {"no bounds", {1.0, -1.0}, {}, {}, false},
        {"inside", {0.5}, {-1.0}, {1.0}, false},
        {"equal to the narrowed upper bound", {0.999}, {-1.0}, {1.0}, true},
        {"between narrowed and real upper bound", {0.9995}, {-1.0}, {1.0}, true},
        {"zero on a zero lower bound", {0.0}, {0.0}, {1.0}, true},
        {"-1 under an upper bound of -1", {-1.0}, {}, {-1.0}, false},
        {"NaN", {kNaN}, {-1.0}, {1.0}, false},
        {"second of two", {0.0, 5.0}, {-1.0, -1.0}, {1.0, 4.0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FunctionTask task(c.params, 0, [](const double*, double*) {});
        task.lower = c.lower;
        task.upper = c.upper;
        EXPECT_EQ(task.checkAndResetBoundConstraints(), c.reported);
        EXPECT_EQ(task.boundsCalls, 1);
        // The reset runs once per check, not once per offending parameter, and not at all when
        // nothing is reported.
        EXPECT_EQ(task.resetCalls, c.reported ? 1 : 0);
    }
}

TEST(MinimizeTask, ResetGetsTheNarrowedBounds)
{
    // The first parameter sits on its lower bound of 2, below the narrowed 2.002, which is enough
    // to trigger the reset.
    FunctionTask task({2.0, 0.0, 0.0, 0.0}, 0, [](const double*, double*) {});
    task.lower = {2.0, -2.0, 0.0, kNoLowerBound};
    task.upper = {3.0, -1.0, 0.0, kNoUpperBound};
    ASSERT_TRUE(task.checkAndResetBoundConstraints());
    // A positive lower bound is divided by 0.999 and a negative one multiplied, so both move up: 2
    // to about 2.002 and -2 to -1.998. The markers for "no bound" must pass through unscaled, or
    // they would no longer be recognised.
    EXPECT_EQ(task.resetLower[0], 2.0 / 0.999);
    EXPECT_EQ(task.resetLower[1], -2.0 * 0.999);
    EXPECT_EQ(task.resetLower[2], 0.0);
    EXPECT_EQ(task.resetLower[3], kNoLowerBound);
    EXPECT_EQ(task.resetUpper[0], 3.0 * 0.999);
    EXPECT_EQ(task.resetUpper[1], -0.999);
    EXPECT_EQ(task.resetUpper[2], 0.0);
    EXPECT_EQ(task.resetUpper[3], kNoUpperBound);
}

TEST(MinimizeTask, EmptyTaskAsksForBoundsOnce)
{
    FunctionTask task({}, 0, [](const double*, double*) {});
    EXPECT_FALSE(task.checkAndResetBoundConstraints());
    EXPECT_EQ(task.boundsCalls, 1);
    EXPECT_EQ(task.resetCalls, 0);
}

TEST(MinimizeTask, ResidualRangeListsLayoutAndCount)
{
    ResidualRangeLists lists(3);
    lists.addRange(0, 0, 4);
    lists.addRange(0, 10, 2);
    lists.addRange(2, 5, 0); // empty: skipped
    lists.addRange(2, 7, 3);
    const int32_t* const* l = lists.lists();
    // A list is the number of ranges, then start and count for each, then -1. A parameter without
    // ranges still has a valid list: 0, -1.
    EXPECT_EQ(std::vector<int32_t>(l[0], l[0] + 6), (std::vector<int32_t>{2, 0, 4, 10, 2, -1}));
    EXPECT_EQ(std::vector<int32_t>(l[1], l[1] + 2), (std::vector<int32_t>{0, -1}));
    EXPECT_EQ(std::vector<int32_t>(l[2], l[2] + 4), (std::vector<int32_t>{1, 7, 3, -1}));
    EXPECT_EQ(lists.entryCount(), 9);
    // Counting again from the raw lists must give the same total, 4 + 2 + 3.
    EXPECT_EQ(residualRangeEntryCount(l, 3), 9);
}
