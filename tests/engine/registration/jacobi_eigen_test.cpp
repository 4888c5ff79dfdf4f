// Eigen decomposition of symmetric 3 x 3 matrices.
#include "engine/registration/jacobi_eigen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using cbl::JacobiCyclicMethod;

// Each eigenpair is checked against its definition, A v = lambda v, and then against the other
// columns for orthonormality, so neither a wrong sign convention nor an arbitrary eigenvalue order
// can fail the test.
TEST(JacobiEigen, RandomSymmetricMatricesGiveOrthonormalEigenpairs)
{
    std::mt19937 rng(33);
    std::uniform_real_distribution<double> value(-5.0, 5.0);
    for (int trial = 0; trial < 20; ++trial) {
        SCOPED_TRACE(trial);
        double a[9];
        // Only the upper triangle is drawn and then mirrored, which makes the matrix exactly
        // symmetric: r = 1, c = 2 writes entries 5 and 7.
        for (int r = 0; r < 3; ++r)
            for (int c = r; c < 3; ++c)
                a[3 * r + c] = a[3 * c + r] = value(rng);
        double work[9], lambda[3], v[9];
        // The solver works in place, so it gets a copy and `a` stays intact for the product A v
        // below.
        std::copy(a, a + 9, work);
        JacobiCyclicMethod(lambda, v, work, 3);
        for (int k = 0; k < 3; ++k) {
            EXPECT_DOUBLE_EQ(work[4 * k], lambda[k]) << "the diagonal holds the eigenvalues";
            double err = 0.0;
            for (int r = 0; r < 3; ++r) {
                double av = 0.0;
                // Eigenvectors are the columns of v: component c of vector k is v[3 * c + k].
                for (int c = 0; c < 3; ++c)
                    av += a[3 * r + c] * v[3 * c + k];
                err += (av - lambda[k] * v[3 * r + k]) * (av - lambda[k] * v[3 * r + k]);
            }
            EXPECT_LT(std::sqrt(err), 1e-12);
            for (int j = 0; j < 3; ++j) {
                double dot = 0.0;
                for (int r = 0; r < 3; ++r)
                    dot += v[3 * r + k] * v[3 * r + j];
                EXPECT_NEAR(dot, j == k ? 1.0 : 0.0, 1e-13);
            }
        }
    }
}

TEST(JacobiEigen, DiagonalAndZeroMatricesComeBackUnchangedWithIdentity)
{
    // The diagonal 3, -1, 2 is neither ascending nor descending, so a solver that sorted its
    // eigenvalues would be caught.
    const double inputs[2][9] = {{3, 0, 0, 0, -1, 0, 0, 0, 2}, {0, 0, 0, 0, 0, 0, 0, 0, 0}};
    for (const auto& input : inputs) {
        double work[9], lambda[3], v[9];
        std::copy(input, input + 9, work);
        JacobiCyclicMethod(lambda, v, work, 3);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(lambda[k], input[4 * k]) << "diagonal order, not sorted";
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(v[i], i % 4 == 0 ? 1.0 : 0.0);
            EXPECT_EQ(work[i], input[i]);
        }
    }
}
