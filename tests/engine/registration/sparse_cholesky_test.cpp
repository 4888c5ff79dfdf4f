/*
 * Checks SparseCholesky against an independent dense elimination on random matrices, and against
 * the equations themselves on a 2 x 2 one. Each test calls prepare with the size before factorize,
 * and goes on to solve only once factorize has returned true. Failure shows in the return value,
 * and the same object must then work again.
 */
#include "engine/registration/sparse_cholesky.h"
#include <gtest/gtest.h>
#include <cmath>
#include <random>

using namespace cbl::VXRegistration;

namespace {

// Gaussian elimination with partial pivoting on a copy.
std::vector<double> denseSolve(std::vector<double> M, std::vector<double> b, int n)
{
    for (int c = 0; c < n; ++c) {
        int p = c;
        for (int r = c + 1; r < n; ++r)
            if (std::fabs(M[r * n + c]) > std::fabs(M[p * n + c]))
                p = r;
        for (int k = 0; k < n; ++k)
            std::swap(M[c * n + k], M[p * n + k]);
        std::swap(b[c], b[p]);
        for (int r = c + 1; r < n; ++r) {
            // f is taken before the row changes, because the loop from k = c also overwrites M[r *
            // n + c]. The pivot must be nonzero, so M has to be invertible.
            const double f = M[r * n + c] / M[c * n + c];
            for (int k = c; k < n; ++k)
                M[r * n + k] -= f * M[c * n + k];
            b[r] -= f * b[c];
        }
    }
    std::vector<double> x(n);
    for (int r = n - 1; r >= 0; --r) {
        double s = b[r];
        for (int k = r + 1; k < n; ++k)
            s -= M[r * n + k] * x[k];
        x[r] = s / M[r * n + r];
    }
    return x;
}

} // namespace

TEST(SparseCholesky, AgreesWithADenseSolveOnSparseSPDMatrices)
{
    const int n = 40;
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        std::uniform_real_distribution<double> value(-1.0, 1.0);
        std::vector<double> M(n * n, 0.0);
        // About 10 % of the off-diagonal entries, symmetric; diagonal dominance makes it SPD.
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                if (rng() % 10 == 0)
                    M[i * n + j] = M[j * n + i] = value(rng);
        for (int i = 0; i < n; ++i) {
            double sum = 0;
            for (int j = 0; j < n; ++j)
                sum += std::fabs(M[i * n + j]);
            // The diagonal entry is still zero while sum is built, so sum holds only off-diagonal
            // magnitudes. With 0.3 and -0.4 in a row it is 0.7, and the diagonal becomes at least
            // 1.2.
            M[i * n + i] = sum + 0.5 + 0.5 * std::fabs(value(rng));
        }
        std::vector<double> b(n);
        for (double& v : b)
            v = value(rng);
        SparseCholesky chol;
        chol.prepare(n);
        ASSERT_TRUE(chol.factorize(M.data()));
        // Only nonzero entries are stored.
        int nonzeros = 0;
        for (int i = 0; i < n; ++i)
            for (int j = i; j < n; ++j)
                nonzeros += M[i * n + j] != 0.0;
        EXPECT_EQ(chol.permutedUpper().entries, nonzeros);
        std::vector<double> x(n);
        chol.solve(b.data(), x.data());
        const std::vector<double> ref = denseSolve(M, b, n);
        for (int i = 0; i < n; ++i)
            EXPECT_NEAR(x[i], ref[i], 1e-10);
        // Solving in place gives the same.
        std::vector<double> inPlace = b;
        chol.solve(inPlace.data(), inPlace.data());
        EXPECT_EQ(inPlace, x);
    }
}

TEST(SparseCholesky, IndefiniteMatrixFails)
{
    SparseCholesky chol;
    chol.prepare(2);
    // The second pivot is 1 - 2 * 2 / 1 = -3, so no real factor exists. For zeroPivot it is 1 - 1
    // * 1 / 1 = 0, exact in floating point.
    const double indefinite[4] = {1, 2, 2, 1};
    EXPECT_FALSE(chol.factorize(indefinite));
    const double zeroPivot[4] = {1, 1, 1, 1};
    EXPECT_FALSE(chol.factorize(zeroPivot));
    // The workspace stays usable after a failure.
    const double spd[4] = {4, 2, 2, 3};
    ASSERT_TRUE(chol.factorize(spd));
    const double b[2] = {2, 1};
    double x[2];
    chol.solve(b, x);
    // The exact solution is x = (0.5, 0).
    EXPECT_NEAR(4 * x[0] + 2 * x[1], 2, 1e-14);
    EXPECT_NEAR(2 * x[0] + 3 * x[1], 1, 1e-14);
}
