/*
 * Factorises a dense symmetric matrix as L L^T, storing only nonzero entries, and solves with that
 * factor. prepare sizes the work arrays and must come first. factorize permutes the upper
 * triangle, counts the entries of L through the elimination tree and then fills L row by row;
 * solve substitutes forward and backward and undoes the permutation. Both share the work vector,
 * which has to be all zero whenever factorize starts.
 */
#include "engine/registration/sparse_cholesky.h"

#include <cmath>

namespace cbl::VXRegistration {

void SparseCholesky::prepare(int size)
{
    n = size < 0 ? 0 : size;
    parent.assign(n, -1);
    flag.assign(n, -1);
    counts.assign(n, 0);
    fill.assign(n, 0);
    pattern.assign(n, 0);
    work.assign(n, 0.0);
    upper = tmatrix_sparse_ccs();
    L = tmatrix_sparse_ccs();
    upper.kind = tmatrix_sparse_ccs::upperSymmetric;
}

void SparseCholesky::release()
{
    *this = SparseCholesky();
}

bool SparseCholesky::factorize(const double* M)
{
    // Upper triangle of the matrix with its unknowns in reverse order, exact zeros dropped
    // (NaN kept): new column c = n-1-i holds the rows n-1-j, j from n-1 down to i.
    upper.columns = upper.rows = n;
    upper.columnStarts.resize(n + 1);
    upper.values.clear();
    upper.rowIndices.clear();
    // With n = 3, row 0 of M becomes column 2. Only entries on or right of the diagonal of M are
    // read.
    for (int c = 0; c < n; ++c) {
        upper.columnStarts[c] = static_cast<int32_t>(upper.values.size());
        const int i = n - 1 - c;
        const double* row = M + static_cast<size_t>(i) * n;
        for (int r = 0; r <= c; ++r) {
            const double v = row[n - 1 - r];
            if (v != 0.0) {
                upper.values.push_back(v);
                upper.rowIndices.push_back(r);
            }
        }
    }
    upper.entries = static_cast<int32_t>(upper.values.size());
    upper.columnStarts[n] = upper.entries;
    const int32_t* Cp = upper.columnStarts.data();
    const int32_t* Ci = upper.rowIndices.data();
    const double* Cx = upper.values.data();

    // Elimination tree and column counts of L below the diagonal.
    for (int k = 0; k < n; ++k) {
        parent[k] = -1;
        flag[k] = k;
        counts[k] = 0;
        for (int32_t p = Cp[k]; p < Cp[k + 1]; ++p) {
            // A nonzero (i, k) makes row k of L nonzero along the tree path from i up to k. With
            // entries (0,1) and (0,2), k = 2 walks 0, then 1, and so counts the fill-in (2,1) that
            // the matrix itself lacks.
            for (int i = Ci[p]; i < k && flag[i] != k; i = parent[i]) {
                if (parent[i] == -1)
                    parent[i] = k;
                ++counts[i];
                flag[i] = k;
            }
        }
    }
    L.columns = L.rows = n;
    L.kind = tmatrix_sparse_ccs::general;
    L.columnStarts.resize(n + 1);
    int64_t total = 0;
    for (int k = 0; k < n; ++k) {
        L.columnStarts[k] = static_cast<int32_t>(total);
        total += counts[k] + 1; // the diagonal first
    }
    L.columnStarts[n] = static_cast<int32_t>(total);
    L.entries = static_cast<int32_t>(total);
    L.values.resize(total);
    L.rowIndices.resize(total);
    int32_t* Lp = L.columnStarts.data();
    int32_t* Li = L.rowIndices.data();
    double* Lx = L.values.data();

    // Up-looking: row k of L from column k of the upper triangle.
    for (int k = 0; k < n; ++k) {
        work[k] = 0.0;
        int top = n;
        // Replaces the mark left by the counting pass, so a node before k carries the mark k only
        // once this row has visited it.
        flag[k] = k;
        for (int32_t p = Cp[k]; p < Cp[k + 1]; ++p) {
            int i = Ci[p];
            work[i] += Cx[p];
            int len = 0;
            for (; flag[i] != k; i = parent[i]) {
                pattern[len++] = i;
                flag[i] = k;
            }
            // Each path is placed in front of the earlier ones, so pattern[top..n-1] lists every
            // column before the columns it updates.
            while (len > 0)
                pattern[--top] = pattern[--len];
        }
        double d = work[k];
        work[k] = 0.0;
        for (; top < n; ++top) {
            const int i = pattern[top];
            const double yi = work[i];
            work[i] = 0.0;
            const double lki = yi / Lx[Lp[i]];
            // fill[i] is the next free slot of column i; the entries before it belong to rows
            // already finished.
            const int32_t end = fill[i];
            for (int32_t p = Lp[i] + 1; p < end; ++p)
                work[Li[p]] -= Lx[p] * lki;
            d -= lki * lki;
            Li[end] = k;
            Lx[end] = lki;
            fill[i] = end + 1;
        }
        // work is all zero again at this point, so another factorisation can follow a failed one.
        if (d <= 0.0)
            return false;
        Li[Lp[k]] = k;
        Lx[Lp[k]] = std::sqrt(d);
        fill[k] = Lp[k] + 1;
    }
    return true;
}

void SparseCholesky::solve(const double* b, double* x)
{
    const int32_t* Lp = L.columnStarts.data();
    const int32_t* Li = L.rowIndices.data();
    const double* Lx = L.values.data();
    double* y = work.data();
    for (int k = 0; k < n; ++k)
        y[k] = b[n - 1 - k];
    for (int j = 0; j < n; ++j) {
        y[j] /= Lx[Lp[j]];
        for (int32_t p = Lp[j] + 1; p < Lp[j + 1]; ++p)
            y[Li[p]] -= Lx[p] * y[j];
    }
    // Column j of L is row j of its transpose, so this pass gathers where the forward pass
    // scattered.
    for (int j = n - 1; j >= 0; --j) {
        for (int32_t p = Lp[j] + 1; p < Lp[j + 1]; ++p)
            y[j] -= Lx[p] * y[Li[p]];
        y[j] /= Lx[Lp[j]];
    }
    for (int k = 0; k < n; ++k)
        x[n - 1 - k] = y[k];
    // factorize adds into work, so values left here would corrupt the next factor.
    for (int k = 0; k < n; ++k)
        work[k] = 0.0;
}

} // namespace cbl::VXRegistration
