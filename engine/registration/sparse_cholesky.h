#pragma once
// Cholesky factorisation of the solver's damped normal matrix, working on its nonzero
// entries only: upper triangle in compressed columns, unknowns numbered in reverse,
// elimination tree, up-looking numeric factorisation, permuted solve.
#include "engine/registration/jacobi.h"
#include <cstdint>
#include <vector>

namespace cbl::VXRegistration {

class SparseCholesky {
public:
    void prepare(int n);
    // M: n x n dense symmetric (row-major). False when a pivot is not positive.
    bool factorize(const double* M);
    // x = M^-1 b for the last successful factorisation; x may be b.
    void solve(const double* b, double* x);
    void release();

    // The permuted upper triangle and the factor L (lower, by columns, diagonal first).
    const tmatrix_sparse_ccs& permutedUpper() const { return upper; }
    const tmatrix_sparse_ccs& factor() const { return L; }

private:
    int n = 0;
    tmatrix_sparse_ccs upper;
    tmatrix_sparse_ccs L;
    std::vector<int32_t> parent, flag, counts, fill, pattern;
    std::vector<double> work;
};

} // namespace cbl::VXRegistration
