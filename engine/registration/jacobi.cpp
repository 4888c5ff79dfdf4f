/*
 * Builds the Jacobian of a minimisation task by forward differences, along with the cost, gradient
 * and column scaling, and offers the matrix products a solver needs. Storage is either dense by
 * rows or compressed by columns, laid out from lists of the rows each parameter can affect. An
 * Evaluator first evaluates all residuals at the point, then once per parameter with that one
 * nudged, and writes the differences into the Jacobi it is given. A Jacobi must have gone through
 * init before that, and a sparse one has no values to multiply until an evaluation has built its
 * compressed columns.
 */
#include "engine/registration/jacobi.h"

#include "engine/imaging/parallel/compute_parallel.h"
#include "engine/imaging/parallel/thread_pool.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace cbl::VXRegistration {

namespace {

constexpr double kMinStep = 1.4901161193847656e-8; // 2^-26

// What every column of one Jacobian shares; the per-worker state lives in the evaluator's
// slotTable, selected by threadPoolSlot.
struct JacobiLoopContext {
    // Shared by the workers, which call its evaluate at the same time on separate parameter and
    // residual arrays, so an evaluation must not write state common to those calls.
    MinimizeTask* task;
    const double* x;       // the point of the full evaluation
    const double* r;       // its residuals, before reweighting
    const double* weights; // robust row weights, or null
    const int32_t* const* lists;
    tmatrix_sparse_ccs* matrix;
    double* scaling; // null unless the scaling is computed
    void* slotTable;     // the evaluator's slot table
};

// Rows of list j in order, as (first, count) pairs.
template <typename F>
void forEachRange(const int32_t* list, F&& f)
{
    // The list starts with its number of ranges: {2, 0,3, 10,2} yields (0, 3) and (10, 2), that is
    // rows 0, 1, 2, 10 and 11.
    const int32_t k = list[0];
    for (int32_t p = 0; p < k; ++p)
        f(list[1 + 2 * p], list[2 + 2 * p]);
}

// Writes one column: value[e * stride] for the rows given by the list (or all m rows).
// q holds the perturbed residuals. Returns the sum of squares of the column.
double fillColumn(double* value, int stride, const int32_t* list, int m, const double* q,
                  const double* r, const double* w, double invH)
{
    double squares = 0.0;
    // Counts the entries written, not rows. With a list they are packed in list order, matching
    // the compressed column; without one it equals the row, and a stride of the column count walks
    // down one column of a row-major matrix.
    int e = 0;
    const auto row = [&](int k) {
        double v = q[k] - r[k];
        // The weight is the one found at the unperturbed point, held fixed while differencing, so
        // q and r must both still be unweighted here.
        if (w)
            v *= w[k];
        v *= invH;
        value[static_cast<int64_t>(e++) * stride] = v;
        squares += v * v;
    };
    if (list) {
        forEachRange(list, [&](int32_t first, int32_t count) {
            for (int32_t k = first; k < first + count; ++k)
                row(k);
        });
    } else {
        for (int k = 0; k < m; ++k)
            row(k);
    }
    return squares;
}

} // namespace

double jacobianStep(double x)
{
    // A relative step alone would be 0 at x = 0 and the difference would divide by it. The floor
    // takes over below about |x| = 0.0149: x = 2 steps by 2e-6, x = 0.001 by 2^-26.
    return std::max(std::fabs(x * 1e-6), kMinStep);
}

double HuberLoss::rho(double r) const
{
    const double ar = std::fabs(r);
    // Quadratic up to a, then linear, so a large residual adds to the cost in proportion to its
    // size and not to its square.
    return ar <= a ? r * r : 2.0 * a * ar - b;
}

double HuberLoss::weight(double r) const
{
    const double ar = std::fabs(r);
    // The root is taken because the weight multiplies the residual before squaring. With a = 1 and
    // r = 4 the weight is 0.5 and the weighted residual 2, whose square 4 equals a * |r|. DBL_MIN
    // keeps the weight above zero when the quotient vanishes.
    return ar > a ? std::sqrt(std::max(a / ar, DBL_MIN)) : 1.0;
}

void Jacobi::init(int32_t rowCount, int32_t columnCount, const int32_t* const* rangeLists,
                  int32_t entries, bool withPairRanges)
{
    // Must come first: it drops the layout of an earlier use and also resets the fields assigned
    // below.
    release();
    rows = std::max(rowCount, 0);
    columns = std::max(columnCount, 0);
    // Only the pointer is kept, so the lists must outlive this use of the object; later column
    // fills read them again.
    lists = rangeLists;
    entryCount = entries;
    sparse = rangeLists != nullptr;
    // The compressed columns are laid out from the lists, so a count that disagrees with
    // them would overrun the storage: the lists' own count wins.
    if (sparse) {
        const int64_t listed = residualRangeEntryCount(lists, columns);
        if (listed != entries && listed <= INT32_MAX)
            entryCount = static_cast<int32_t>(listed);
    }
    if (!sparse) {
        denseValues.assign(static_cast<size_t>(rows) * columns, 0.0);
        return;
    }
    // normalMatrix walks pairRanges in the sparse case, so a caller that wants it must ask for
    // them here.
    if (!withPairRanges)
        return;
    // First and one-past-last row of every column, to pass over pairs that share nothing.
    std::vector<int64_t> spanFirst(columns), spanEnd(columns);
    for (int j = 0; j < columns; ++j) {
        const int32_t k = lists[j][0];
        spanFirst[j] = k > 0 ? lists[j][1] : 0;
        // The last range sits at 2k - 1 and 2k, so this relies on ranges in ascending order. For
        // {2, 0,3, 10,2} the end is 10 + 2 = 12. An empty column gets the span 0 to 0, which the
        // test below treats as sharing nothing.
        spanEnd[j] = k > 0 ? int64_t(lists[j][2 * k - 1]) + lists[j][2 * k] : 0;
    }
    pairRanges.reserve(2 * static_cast<size_t>(columns) * columns);
    for (int i = 0; i < columns; ++i) {
        for (int j = i; j < columns; ++j) {
            if (spanFirst[i] >= spanEnd[j] || spanFirst[j] >= spanEnd[i]) {
                // Even a pair without common rows gets its terminator, since normalMatrix finds
                // the runs of a pair purely by its position in the sequence.
                pairRanges.push_back(-1);
                continue;
            }
            // Rows lying in a range of both columns, adjacent bits joined into one run.
            const int32_t* a = lists[i];
            const int32_t* b = lists[j];
            int32_t pa = 0, pb = 0;
            int64_t runFirst = -1, runEnd = -1;
            // Merges the two ascending lists: the range that ends first cannot meet anything
            // further in the other column, so it is the one passed over.
            while (pa < a[0] && pb < b[0]) {
                const int64_t a0 = a[1 + 2 * pa], a1 = a0 + a[2 + 2 * pa];
                const int64_t b0 = b[1 + 2 * pb], b1 = b0 + b[2 + 2 * pb];
                const int64_t lo = std::max(a0, b0), hi = std::min(a1, b1);
                if (lo < hi) {
                    // With column i holding (0, 10) and column j holding (0, 4) and (4, 6), the
                    // overlaps 0 to 4 and 4 to 10 become the single run (0, 10).
                    if (lo == runEnd) {
                        runEnd = hi;
                    } else {
                        if (runFirst >= 0) {
                            pairRanges.push_back(static_cast<int32_t>(runFirst));
                            pairRanges.push_back(static_cast<int32_t>(runEnd - runFirst));
                        }
                        runFirst = lo;
                        runEnd = hi;
                    }
                }
                if (a1 < b1)
                    ++pa;
                else
                    ++pb;
            }
            // The loop writes a run only when the next one begins, so the last is still pending
            // here.
            if (runFirst >= 0) {
                pairRanges.push_back(static_cast<int32_t>(runFirst));
                pairRanges.push_back(static_cast<int32_t>(runEnd - runFirst));
            }
            pairRanges.push_back(-1);
        }
    }
}

void Jacobi::buildCompressed()
{
    // Repeated calls cost nothing: the row layout is built once after init, and each new Jacobian
    // overwrites just the values.
    if (compressed || !sparse)
        return;
    auto c = std::make_unique<tmatrix_sparse_ccs>();
    c->columns = columns;
    c->rows = rows;
    c->entries = entryCount;
    c->kind = tmatrix_sparse_ccs::general;
    c->values.assign(std::max(entryCount, 0), 0.0);
    c->rowIndices.assign(std::max(entryCount, 0), 0);
    c->columnStarts.assign(columns + 1, 0);
    int32_t e = 0;
    for (int j = 0; j < columns; ++j) {
        c->columnStarts[j] = e;
        forEachRange(lists[j], [&](int32_t first, int32_t count) {
            for (int32_t k = first; k < first + count; ++k)
                c->rowIndices[e++] = k;
        });
    }
    c->columnStarts[columns] = entryCount;
    compressed = std::move(c);
}

void Jacobi::leftMultiply(double* dst, const double* src) const
{
    // Computes the transposed matrix times src, so src has one value per row and dst one per
    // column.
    if (sparse) {
        const tmatrix_sparse_ccs& c = *compressed;
        for (int j = 0; j < columns; ++j) {
            double sum = 0.0;
            for (int32_t e = c.columnStarts[j]; e < c.columnStarts[j + 1]; ++e)
                sum += c.values[e] * src[c.rowIndices[e]];
            dst[j] = sum;
        }
        return;
    }
    for (int j = 0; j < columns; ++j) {
        double sum = 0.0;
        for (int k = 0; k < rows; ++k)
            sum += denseValues[static_cast<size_t>(k) * columns + j] * src[k];
        dst[j] = sum;
    }
}

void Jacobi::multiply(double* dst, const double* v) const
{
    if (sparse) {
        // The columns are scattered into dst by addition, so it has to start at zero and must not
        // overlap v.
        std::fill(dst, dst + rows, 0.0);
        const tmatrix_sparse_ccs& c = *compressed;
        for (int j = 0; j < columns; ++j)
            for (int32_t e = c.columnStarts[j]; e < c.columnStarts[j + 1]; ++e)
                dst[c.rowIndices[e]] += c.values[e] * v[j];
        return;
    }
    for (int k = 0; k < rows; ++k) {
        const double* row = denseValues.data() + static_cast<size_t>(k) * columns;
        double sum = 0.0;
        for (int j = 0; j < columns; ++j)
            sum += row[j] * v[j];
        dst[k] = sum;
    }
}

void Jacobi::normalMatrix(double* A) const
{
    const int n = columns;
    if (!sparse) {
        for (int i = 0; i < n; ++i) {
            for (int j = i; j < n; ++j) {
                double sum = 0.0;
                for (int k = 0; k < rows; ++k)
                    sum += denseValues[static_cast<size_t>(k) * n + i] *
                           denseValues[static_cast<size_t>(k) * n + j];
                // The product is symmetric, so only pairs with j >= i are summed and each sum is
                // stored in both triangles.
                A[static_cast<size_t>(i) * n + j] = A[static_cast<size_t>(j) * n + i] = sum;
            }
        }
        return;
    }
    const tmatrix_sparse_ccs& c = *compressed;
    // Advances through the runs in step with the loops below, which must visit the pairs in the
    // same order as init: i ascending, then j from i.
    const int32_t* pr = pairRanges.data();
    for (int i = 0; i < n; ++i) {
        for (int j = i; j < n; ++j) {
            double sum = 0.0;
            int32_t ci = c.columnStarts[i], cj = c.columnStarts[j];
            for (; *pr != -1; pr += 2) {
                const int32_t first = pr[0], count = pr[1];
                // A shared run is contiguous in both columns once its first row is found.
                while (c.rowIndices[ci] < first)
                    ++ci;
                while (c.rowIndices[cj] < first)
                    ++cj;
                const double* vi = c.values.data() + ci;
                const double* vj = c.values.data() + cj;
                for (int32_t k = 0; k < count; ++k)
                    sum += vi[k] * vj[k];
                ci += count;
                cj += count;
            }
            // Steps over the -1 so that the next pair starts at its own runs.
            ++pr;
            A[static_cast<size_t>(i) * n + j] = A[static_cast<size_t>(j) * n + i] = sum;
        }
    }
}

void Jacobi::scaleColumns(const double* s)
{
    // Changes the stored values in place, so calling it twice scales twice; the next evaluation
    // fills in unscaled values again. A gradient computed earlier is not affected.
    if (sparse) {
        tmatrix_sparse_ccs& c = *compressed;
        for (int j = 0; j < columns; ++j)
            for (int32_t e = c.columnStarts[j]; e < c.columnStarts[j + 1]; ++e)
                c.values[e] *= s[j];
        return;
    }
    for (int k = 0; k < rows; ++k) {
        double* row = denseValues.data() + static_cast<size_t>(k) * columns;
        for (int j = 0; j < columns; ++j)
            row[j] *= s[j];
    }
}

void Jacobi::release()
{
    // Swapping with an empty vector gives the memory back, where clear would keep the capacity.
    std::vector<int32_t>().swap(pairRanges);
    std::vector<double>().swap(denseValues);
    compressed.reset();
    lists = nullptr;
    rows = columns = entryCount = 0;
    sparse = false;
}

int64_t solverWorkPerWorker = 2048;

int workersFor(int64_t work, double weight)
{
    const int64_t workers = std::max(ThreadPool::pool.threadCount(), 1);
    // A higher weight marks costlier units and lowers the amount that justifies a worker. With the
    // threshold at 2048, 10000 units of weight 1 allow 4 workers and of weight 4 allow 19, before
    // the limit of the pool's thread count.
    const double perWorker = std::max(double(solverWorkPerWorker) / std::max(weight, 1e-6), 1.0);
    return int(std::clamp<int64_t>(int64_t(double(work) / perWorker), 1, workers));
}

void Jacobi::computeJacobi_sparse_mt(int columnCount, void* context)
{
    // Each entry is one residual evaluated again; columns differ widely in length (a lens
    // column reaches every residual), so workers take the next free column.
    const auto& ctx = *static_cast<const JacobiLoopContext*>(context);
    const int workers = workersFor(ctx.matrix->entries);
    ComputeParallel::forShared(0, columnCount, workers, jacobiLoopFunctionThreadPool, context);
}

Evaluator::Evaluator(MinimizeTask* t, double* scalingVector, double huberThreshold)
    : task(t), n(std::max(t->numParameters, 0)), m(std::max(t->numResiduals, 0)),
      scaling(scalingVector), loss(huberThreshold), serialResiduals(m), weights(m, 1.0)
{
    // Slot 0 (callers that are not workers, and loops that fall back to serial) and one
    // slot per running worker.
    const int workers = std::clamp(ThreadPool::pool.threadCount(), 0, kThreadSlotCount - 1);
    for (int s = 0; s <= workers; ++s) {
        slotTable[s].params.assign(n, 0.0);
        slotTable[s].residuals.assign(m, 0.0);
    }
}

Evaluator::~Evaluator() = default;

void jacobiLoopFunctionThreadPool(int j, void* context)
{
    // Computes column j alone. It writes only to the running thread's slot, the entries of column
    // j and scaling[j], so columns can run in any order without locking.
    const JacobiLoopContext& ctx = *static_cast<const JacobiLoopContext*>(context);
    auto* slotTable = static_cast<Evaluator::Slot*>(ctx.slotTable);
    const int slotIndex = threadPoolSlot >= 0 && threadPoolSlot < kThreadSlotCount ? threadPoolSlot : 0;
    Evaluator::Slot& slot = slotTable[slotIndex];
    const int n = ctx.task->numParameters, m = ctx.task->numResiduals;
    if (static_cast<int>(slot.params.size()) != n) {
        // A worker that started after the evaluator was made; only this thread uses its slot.
        slot.params.assign(ctx.x, ctx.x + n);
        slot.residuals.assign(m, 0.0);
        slot.lastColumn = 0;
    }
    double* p = slot.params.data();
    const double xj = ctx.x[j];
    const double h = jacobianStep(xj);
    p[j] = xj + h;
    // Within one pass, parameters lastColumn and j are the only ones that can differ from the
    // previous call on this slot, because each nudge is undone afterwards.
    ctx.task->evaluate(p, slot.residuals.data(), slot.lastColumn, j, ctx.lists[j]);
    slot.lastColumn = j;
    // Restored from the saved value, as subtracting h could leave a rounding error that later
    // columns would inherit.
    p[j] = xj;
    tmatrix_sparse_ccs& c = *ctx.matrix;
    const double squares = fillColumn(c.values.data() + c.columnStarts[j], 1, ctx.lists[j], m,
                                      slot.residuals.data(), ctx.r, ctx.weights, 1.0 / h);
    if (ctx.scaling)
        ctx.scaling[j] = 1.0 / (std::sqrt(squares) + 1.0);
}

void Evaluator::evaluate(double* x, double* residuals, double* gradient, Jacobi* jacobi,
                         double& cost, bool computeScaling, bool robust, bool parallel)
{
    // This full evaluation supplies the base residuals that every column is differenced against,
    // so it has to precede the Jacobian.
    task->evaluate(x, residuals, -1, -1, nullptr);
    ++fullEvaluations;
    const double* w = nullptr;
    if (robust) {
        // Weights come from the raw residuals, which stay unweighted until the columns and the
        // cost are done.
        for (int k = 0; k < m; ++k)
            weights[k] = loss.weight(residuals[k]);
        w = weights.data();
    }

    if (jacobi) {
        ++jacobians;
        double* const s = computeScaling ? scaling : nullptr;
        if (jacobi->sparse) {
            jacobi->buildCompressed();
            tmatrix_sparse_ccs& c = *jacobi->compressed;
            if (parallel && n >= 5) {
                // The slots still hold the point of an earlier evaluation, so the sized ones are
                // reset to x. Empty ones are skipped and filled by their worker on first use.
                for (Slot& slot : slotTable) {
                    if (!slot.params.empty())
                        std::memcpy(slot.params.data(), x, n * sizeof(double));
                    slot.lastColumn = 0;
                }
                JacobiLoopContext ctx{task, x, residuals, w, jacobi->lists, &c, s, slotTable};
                Jacobi::computeJacobi_sparse_mt(n, &ctx);
            } else {
                // The serial path nudges the caller's x itself and puts each value back, which is
                // why x is not const.
                int32_t prev = 0;
                for (int j = 0; j < n; ++j) {
                    const double xj = x[j];
                    const double h = jacobianStep(xj);
                    x[j] = xj + h;
                    task->evaluate(x, serialResiduals.data(), prev, j, jacobi->lists[j]);
                    prev = j;
                    x[j] = xj;
                    const double squares =
                        fillColumn(c.values.data() + c.columnStarts[j], 1, jacobi->lists[j], m,
                                   serialResiduals.data(), residuals, w, 1.0 / h);
                    if (s)
                        s[j] = 1.0 / (std::sqrt(squares) + 1.0);
                }
            }
        } else {
            int32_t prev = 0;
            for (int j = 0; j < n; ++j) {
                const double xj = x[j];
                const double h = jacobianStep(xj);
                x[j] = xj + h;
                task->evaluate(x, serialResiduals.data(), prev, j, nullptr);
                prev = j;
                x[j] = xj;
                // Entry k of column j lies at k * n + j, hence the start at j and the stride n.
                const double squares = fillColumn(jacobi->denseValues.data() + j, n, nullptr, m,
                                                  serialResiduals.data(), residuals, w, 1.0 / h);
                if (s)
                    s[j] = 1.0 / (std::sqrt(squares) + 1.0);
            }
        }
    }

    double sum = 0.0;
    if (robust) {
        // The cost needs the raw residuals, so this sum must run before the loop that weights
        // them. The caller then receives weighted residuals, matching the weighted rows of the
        // Jacobian.
        for (int k = 0; k < m; ++k)
            sum += loss.rho(residuals[k]);
        for (int k = 0; k < m; ++k)
            residuals[k] *= weights[k];
    } else {
        for (int k = 0; k < m; ++k)
            sum += residuals[k] * residuals[k];
    }
    // The half makes the gradient exactly the transposed Jacobian times the residuals, without a
    // factor of 2. In the robust case, beyond the threshold, the squared weight a / |r| turns r
    // into a times its sign, the slope of half of rho.
    cost = 0.5 * sum;

    // Without a Jacobian the gradient is left untouched, so a call that only wants the cost must
    // not read it.
    if (gradient && jacobi)
        jacobi->leftMultiply(gradient, residuals);
}

} // namespace cbl::VXRegistration
