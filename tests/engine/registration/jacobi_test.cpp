/*
 * Checks the finite-difference Jacobian of a least-squares task in its dense and its
 * column-compressed sparse form. Synthetic tasks with known residual ranges are evaluated through
 * an Evaluator, which fills residuals, gradient, column scaling and Jacobian; the two storage
 * forms, or a serial and a pooled run, are then compared. Other tests pin the difference step, the
 * merged ranges behind the normal matrix, and the Huber weighting with hand-computed values. The
 * thread pool is global, so tests that depend on its state hold a guard that stops it again at
 * scope end.
 */
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/registration/jacobi.h"
#include "task_fixtures.h"
#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>

using namespace cbl;
using namespace cbl::VXRegistration;
using vxtest::FunctionTask;

namespace {

// A task whose residual k depends on parameter j only inside j's ranges; parameter
// `emptyColumn` reaches no residual.
struct ListedTask {
    int n, m;
    ResidualRangeLists lists;
    // Repeats the content of `lists` as a flag per residual and parameter, so the residual
    // function can be written without walking the ranges.
    std::vector<std::vector<char>> depends; // [k][j]
    std::unique_ptr<FunctionTask> task;

    ListedTask(int n_, int m_, unsigned seed, int emptyColumn)
        : n(n_), m(m_), lists(n_), depends(m_, std::vector<char>(n_, 0))
    {
        std::mt19937 rng(seed);
        for (int j = 0; j < n; ++j) {
            // The skipped parameter keeps an empty list and draws no random numbers. Passing -1
            // matches no j, so no column is skipped on purpose.
            if (j == emptyColumn)
                continue;
            int k = static_cast<int>(rng() % 5);
            while (k < m) {
                // The length is 1 to 6, cut at the last residual: with m = 60 and k = 58 it is at
                // most 2.
                const int count = std::min<int>(1 + rng() % 6, m - k);
                lists.addRange(j, k, count);
                for (int t = k; t < k + count; ++t)
                    depends[t][j] = 1;
                k += count + static_cast<int>(rng() % 8); // a gap of 0 joins two ranges
            }
        }
        std::vector<double> start(n);
        // Magnitudes run from 0.5 to just under 2.5, but every third parameter is shrunk to
        // between 0.002 and 0.01. Those fall where the difference step has its fixed minimum, the
        // others where it grows with the parameter, so one task exercises both. Odd parameters are
        // negative.
        for (int j = 0; j < n; ++j)
            start[j] = (j % 3 == 0 ? 0.004 : 1.0) * (0.5 + (rng() % 1000) / 500.0) * (j % 2 ? -1 : 1);
        // The lambda captures this copy and n_ by value, so the task holds no reference back into
        // the ListedTask.
        auto deps = depends;
        task = std::make_unique<FunctionTask>(start, m, [deps, n_](const double* p, double* r) {
            for (size_t k = 0; k < deps.size(); ++k) {
                double v = 0.1 * k;
                // Parameters outside their ranges are skipped rather than multiplied by zero, so
                // perturbing one leaves the residual bit for bit the same and its dense difference
                // is exactly 0. The sine and square terms make the derivatives change with the
                // point.
                for (int j = 0; j < n_; ++j)
                    if (deps[k][j])
                        v += std::sin(p[j] * (1 + 0.1 * k)) + 0.5 * (j + 1) * p[j] * p[j];
                r[k] = v;
            }
        });
    }
};

// J as a dense m x n matrix.
std::vector<double> denseOf(const Jacobi& J)
{
    // Row-major, like the dense storage returned directly below. Starting from zeros supplies the
    // entries that the sparse form does not store.
    std::vector<double> out(static_cast<size_t>(J.rows) * J.columns, 0.0);
    if (!J.sparse)
        return J.denseValues;
    const tmatrix_sparse_ccs& c = *J.compressed;
    // Column j owns the entries from columnStarts[j] up to, but not including, columnStarts[j +
    // 1]; equal values mean an empty column.
    for (int j = 0; j < J.columns; ++j)
        for (int e = c.columnStarts[j]; e < c.columnStarts[j + 1]; ++e)
            out[static_cast<size_t>(c.rowIndices[e]) * J.columns + j] = c.values[e];
    return out;
}

void expectRelativelyEqual(const std::vector<double>& a, const std::vector<double>& b, double tol)
{
    ASSERT_EQ(a.size(), b.size());
    // The tolerance is relative for expected values above 1 in magnitude and absolute below that,
    // so entries near zero do not demand impossible precision.
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_NEAR(a[i], b[i], tol * std::max(1.0, std::fabs(b[i]))) << "entry " << i;
}

// Puts the global pool into a known state for one scope. It stops whatever is running first, so 0
// threads means no workers at all, and the destructor leaves the pool stopped rather than
// restoring an earlier state.
struct JacobiPoolGuard {
    explicit JacobiPoolGuard(int threads)
    {
        ThreadPool::pool.stop();
        if (threads > 0)
            ThreadPool::pool.start(threads);
    }
    ~JacobiPoolGuard() { ThreadPool::pool.stop(); }
};

} // namespace

TEST(Jacobi, DenseAndSparseAgree)
{
    // Nine parameters, 60 residuals, and parameter 4 reaching none of them, which gives the sparse
    // form an empty column to handle.
    ListedTask t(9, 60, 7, 4);
    const int n = t.n, m = t.m;
    const int32_t* const* lists = t.lists.lists();
    Jacobi dense, sparse;
    dense.init(m, n, nullptr, 0);
    sparse.init(m, n, lists, t.lists.entryCount());
    std::vector<double> sDense(n), sSparse(n), r(m), gDense(n), gSparse(n);
    std::vector<double> x = t.task->values;
    double costDense = 0, costSparse = 0;
    // Each evaluator writes to its own scaling vector, so the two results can be compared
    // afterwards.
    Evaluator eDense(t.task.get(), sDense.data(), 1.0), eSparse(t.task.get(), sSparse.data(), 1.0);
    eDense.evaluate(x.data(), r.data(), gDense.data(), &dense, costDense, true, false, false);
    eSparse.evaluate(x.data(), r.data(), gSparse.data(), &sparse, costSparse, true, false, false);
    // The forward differences change x in place. Exact equality requires the saved value to be put
    // back; adding and then subtracting the step could leave a rounding error.
    EXPECT_EQ(x, t.task->values); // perturbed and restored
    EXPECT_EQ(costDense, costSparse);
    ASSERT_EQ(sparse.compressed->entries, t.lists.entryCount());

    // Rows a parameter does not reach get exact zeros in the dense Jacobian.
    expectRelativelyEqual(denseOf(sparse), denseOf(dense), 1e-15);
    expectRelativelyEqual(gSparse, gDense, 1e-15);
    expectRelativelyEqual(sSparse, sDense, 1e-15);
    const auto& c = *sparse.compressed;
    EXPECT_EQ(c.columnStarts[4], c.columnStarts[5]); // the empty column
    // An empty column has norm 0 and gets the scale 1 / (0 + 1) = 1, so there is no division by
    // zero.
    EXPECT_EQ(sSparse[4], 1.0);

    // The normal matrix and both products are compared before scaleColumns, which changes the
    // stored values in place.
    std::vector<double> AD(n * n), AS(n * n);
    dense.normalMatrix(AD.data());
    sparse.normalMatrix(AS.data());
    expectRelativelyEqual(AS, AD, 1e-15);

    // The sizes follow the side of the product: leftMultiply takes m values and gives n, multiply
    // takes n and gives m.
    std::vector<double> v(m), w(n), lD(n), lS(n), mD(m), mS(m);
    for (int k = 0; k < m; ++k)
        v[k] = std::cos(0.3 * k);
    for (int j = 0; j < n; ++j)
        w[j] = 1.0 - 0.25 * j;
    dense.leftMultiply(lD.data(), v.data());
    sparse.leftMultiply(lS.data(), v.data());
    expectRelativelyEqual(lS, lD, 1e-15);
    dense.multiply(mD.data(), w.data());
    sparse.multiply(mS.data(), w.data());
    expectRelativelyEqual(mS, mD, 1e-15);

    dense.scaleColumns(sDense.data());
    sparse.scaleColumns(sSparse.data());
    expectRelativelyEqual(denseOf(sparse), denseOf(dense), 1e-15);
    dense.release();
    sparse.release();
    EXPECT_FALSE(sparse.compressed);
    EXPECT_TRUE(sparse.pairRanges.empty());
}

TEST(Jacobi, PairRangesAreTheSharedRuns)
{
    ResidualRangeLists lists(2);
    lists.addRange(0, 0, 3);
    lists.addRange(0, 3, 2); // adjacent to the first: one run with column 1
    lists.addRange(0, 9, 4);
    lists.addRange(1, 1, 10);
    Jacobi J;
    J.init(20, 2, lists.lists(), lists.entryCount());
    // Each pair of columns lists start and count of the rows both reach, closed by -1. Column 0
    // covers rows 0-4 and 9-12, column 1 covers rows 1-10, so they share 1-4 (1, 4) and 9-10 (9,
    // 2). Only pairs with the second column not before the first appear.
    const std::vector<int32_t> expected = {0, 5, 9, 4, -1, // (0, 0)
                                           1, 4, 9, 2, -1, // (0, 1)
                                           1, 10, -1};     // (1, 1)
    EXPECT_EQ(J.pairRanges, expected);

    // A count that disagrees with the lists would overrun the columns: the lists' count wins.
    Jacobi miscounted;
    // The lists hold 3 + 2 + 4 + 10 = 19 entries, while the caller claims 3.
    miscounted.init(20, 2, lists.lists(), 3);
    EXPECT_EQ(miscounted.entryCount, lists.entryCount());
    miscounted.buildCompressed();
    // With two columns, columnStarts[2] is the end of the last one and so equals the total number
    // of entries.
    EXPECT_EQ(miscounted.compressed->columnStarts[2], lists.entryCount());
}

TEST(Jacobi, StepFollowsTheParameterSize)
{
    struct Case {
        double x, h;
    };
    const double tiny = 1.4901161193847656e-8;
    // The step is 1e-6 times |x| with a floor of about 1.49e-8, and the two meet near |x| =
    // 0.0149012. At 0.0149 the product is 1.49e-8, just under the floor, so the floor applies.
    // Negative x still gets a positive step.
    const Case cases[] = {{0, tiny}, {0.01, tiny}, {0.0149, tiny}, {-0.0149, tiny},
                          {1, 1e-6}, {-1, 1e-6}, {1000, 1000 * 1e-6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(jacobianStep(c.x), c.h);
        // The evaluator's forward difference of x^2 is 2x + h.
        FunctionTask task({c.x}, 1, [](const double* p, double* r) { r[0] = p[0] * p[0]; });
        Jacobi J;
        J.init(1, 1, nullptr, 0);
        std::vector<double> x = {c.x}, r(1), s(1);
        double cost;
        Evaluator e(&task, s.data(), 1.0);
        e.evaluate(x.data(), r.data(), nullptr, &J, cost, true, false, false);
        // The h term tells a forward difference from a central or backward one. At x = 1 the
        // expected value is 2.000001 and the tolerance 2e-9, far smaller than the 1e-6 that a
        // central difference would be off by.
        EXPECT_NEAR(J.denseValues[0], 2 * c.x + c.h, 1e-9 * std::max(1.0, std::fabs(c.x)) + 1e-3 * c.h);
    }
}

TEST(Jacobi, ParallelColumnsAreBitwiseTheSerialOnes)
{
    const vxtest::ShareEverySolverLoop share;
    ListedTask t(24, 200, 11, 5);
    const int n = t.n, m = t.m;
    const std::vector<double> p0 = t.task->values;
    // A second point close to the first, used to check that reused storage holds nothing over from
    // the first evaluation.
    std::vector<double> p1 = p0;
    for (double& v : p1)
        v = v * 1.01 + 0.002;

    // Serial reference with the pool stopped, then with 8 workers at two successive points.
    struct Result {
        std::vector<double> J, g, r, s;
    };
    // Runs both points through one Jacobi and one Evaluator, as successive solver iterations
    // would, and appends a snapshot for each. The first flag is true only at the first point, so
    // the second evaluation works with the scaling vector left by the first.
    const auto run = [&](bool parallel, std::vector<Result>& out) {
        Jacobi J;
        J.init(m, n, t.lists.lists(), t.lists.entryCount());
        std::vector<double> s(n, 1.0);
        Evaluator e(t.task.get(), s.data(), 1.0);
        const std::vector<double>* points[] = {&p0, &p1};
        for (const std::vector<double>* p : points) {
            std::vector<double> x = *p, r(m), g(n);
            double cost;
            e.evaluate(x.data(), r.data(), g.data(), &J, cost, p == &p0, true, parallel);
            out.push_back({denseOf(J), g, r, s});
        }
        J.release();
    };
    std::vector<Result> serial, stopped, workers;
    {
        JacobiPoolGuard none(0);
        run(false, serial);
        run(true, stopped); // no running workers: serial on the caller's slot
    }
    // Cleared after the serial runs, so the count below belongs to the run with workers alone.
    t.task->foreignEvaluations = 0;
    {
        JacobiPoolGuard eight(8);
        run(true, workers);
    }
    // Without this check the bitwise comparison could pass simply because no worker took part.
    EXPECT_GT(t.task->foreignEvaluations.load(), 0);
    for (int i = 0; i < 2; ++i) {
        for (const std::vector<Result>* other : {&stopped, &workers}) {
            const Result& a = serial[i];
            const Result& b = (*other)[i];
            ASSERT_EQ(a.J.size(), b.J.size());
            // memcmp is stricter than comparing doubles: it tells 0.0 from -0.0. Sharing columns
            // between threads must therefore not alter a single rounding.
            EXPECT_EQ(std::memcmp(a.J.data(), b.J.data(), a.J.size() * sizeof(double)), 0);
            EXPECT_EQ(std::memcmp(a.g.data(), b.g.data(), a.g.size() * sizeof(double)), 0);
            EXPECT_EQ(std::memcmp(a.r.data(), b.r.data(), a.r.size() * sizeof(double)), 0);
            EXPECT_EQ(std::memcmp(a.s.data(), b.s.data(), a.s.size() * sizeof(double)), 0);
        }
    }
}

TEST(Jacobi, SmallTasksStayOnTheCallingThread)
{
    JacobiPoolGuard eight(8);
    for (bool withLists : {true, false}) {
        // Covers a small task in both forms, 4 parameters with lists and 9 without. The evaluation
        // below permits parallel work and workers are running, so staying serial is the
        // evaluator's own decision.
        ListedTask t(withLists ? 4 : 9, 30, 3, -1);
        Jacobi J;
        J.init(t.m, t.n, withLists ? t.lists.lists() : nullptr, t.lists.entryCount());
        std::vector<double> x = t.task->values, r(t.m), g(t.n), s(t.n);
        double cost;
        Evaluator e(t.task.get(), s.data(), 1.0);
        e.evaluate(x.data(), r.data(), g.data(), &J, cost, true, false, true);
        EXPECT_EQ(t.task->foreignEvaluations.load(), 0);
    }
}

TEST(Jacobi, HuberLossInsideTheThresholdIsThePlainLoss)
{
    const double a = 2.0;
    // At the start point the residuals are 0.1, 0.41 and -1.9, all within the threshold of 2. The
    // robust run must then match the plain one exactly, not just closely, so the weight has to be
    // exactly 1.
    FunctionTask task({0.3, -0.2}, 3, [](const double* p, double* r) {
        r[0] = p[0] + p[1];
        r[1] = 1.5 * p[0] - p[1] * p[1];
        r[2] = -1.7 + p[1]; // -1.9, just inside
    });
    std::vector<double> cost(2), s(2);
    std::vector<std::vector<double>> res(2, std::vector<double>(3)), J(2), g(2, std::vector<double>(2));
    for (int robust = 0; robust < 2; ++robust) {
        Jacobi storage;
        storage.init(3, 2, nullptr, 0);
        // A fresh copy for each pass, so both start from the same bits.
        std::vector<double> x = task.values;
        Evaluator e(&task, s.data(), a);
        e.evaluate(x.data(), res[robust].data(), g[robust].data(), &storage, cost[robust], true,
                   robust == 1, false);
        J[robust] = storage.denseValues;
    }
    EXPECT_EQ(cost[0], cost[1]);
    EXPECT_EQ(res[0], res[1]);
    EXPECT_EQ(J[0], J[1]);
    EXPECT_EQ(g[0], g[1]);
}

TEST(Jacobi, HuberLossOutsideTheThreshold)
{
    const double a = 1.5;
    // At zero the residuals are -4.5 and 4.5, three times the threshold, which tests both signs of
    // the loss.
    FunctionTask task({0.0, 0.0}, 2, [a](const double* p, double* r) {
        r[0] = -3 * a + p[0];
        r[1] = 3 * a + 2 * p[1];
    });
    Jacobi J;
    J.init(2, 2, nullptr, 0);
    std::vector<double> x = {0.0, 0.0}, r(2), s(2), g(2);
    double cost;
    Evaluator e(&task, s.data(), a);
    e.evaluate(x.data(), r.data(), g.data(), &J, cost, true, true, false);
    // The weight is sqrt(rho'), that is sqrt(a / |r|) = sqrt(1.5 / 4.5), about 0.577.
    const double w = 1.0 / std::sqrt(3.0);
    EXPECT_NEAR(HuberLoss(a).weight(-3 * a), w, 1e-15);
    EXPECT_EQ(HuberLoss(a).weight(-3 * a), HuberLoss(a).weight(3 * a));
    // Outside the threshold rho is 2a|r| - a^2, here 6a^2 - a^2 = 5a^2 = 11.25. The cost is half
    // the sum over both residuals, again 11.25.
    EXPECT_DOUBLE_EQ(HuberLoss(a).rho(3 * a), 5 * a * a);
    EXPECT_DOUBLE_EQ(cost, 0.5 * 2 * 5 * a * a);
    EXPECT_NEAR(r[0], -3 * a * w, 1e-14);
    EXPECT_NEAR(r[1], 3 * a * w, 1e-14);
    // The Jacobian rows carry the same weight; the scaling uses the weighted column.
    EXPECT_NEAR(J.denseValues[0], w, 1e-7);
    EXPECT_EQ(J.denseValues[1], 0.0);
    // Entry 3 is row 1, column 1 of the row-major 2 x 2 matrix: the derivative 2 times the weight,
    // about 1.155.
    EXPECT_NEAR(J.denseValues[3], 2 * w, 1e-7);
    EXPECT_NEAR(s[0], 1.0 / (w + 1.0), 1e-7);
    // The gradient is built from the weighted row and the weighted residual, so the weight enters
    // twice: -4.5 / 3 = -1.5. It does not include the column scaling s[0], which is about 0.634.
    EXPECT_NEAR(g[0], w * r[0], 1e-7);
}

// Columns worth less than a worker's wake-up stay on the caller; a large Jacobian is shared,
// and both give the serial bits.
TEST(Jacobi, OnlyJacobiansWorthTheWorkersAreShared)
{
    struct Case {
        const char* name;
        // Both cases have 12 parameters, so the number of residuals alone decides whether the work
        // is shared.
        int n, m;
        bool shared;
    };
    for (const Case c : {Case{"small", 12, 60, false}, Case{"large", 12, 6000, true}}) {
        SCOPED_TRACE(c.name);
        ListedTask t(c.n, c.m, 5, -1);
        // Builds storage, scaling and evaluator anew on each call, so the serial and the pooled
        // result share nothing but the task.
        const auto jacobian = [&] {
            Jacobi J;
            J.init(t.m, t.n, t.lists.lists(), t.lists.entryCount());
            std::vector<double> s(t.n, 1.0), x = t.task->values, r(t.m), g(t.n);
            Evaluator e(t.task.get(), s.data(), 1.0);
            double cost = 0.0;
            e.evaluate(x.data(), r.data(), g.data(), &J, cost, true, false, true);
            return denseOf(J);
        };
        std::vector<double> serial, pooled;
        {
            JacobiPoolGuard none(0);
            serial = jacobian();
        }
        t.task->foreignEvaluations = 0;
        {
            JacobiPoolGuard eight(8);
            pooled = jacobian();
        }
        EXPECT_EQ(t.task->foreignEvaluations.load() > 0, c.shared);
        ASSERT_EQ(serial.size(), pooled.size());
        EXPECT_EQ(std::memcmp(serial.data(), pooled.data(), serial.size() * sizeof(double)), 0);
    }
}
