/*
 * Diagonalises a symmetric 3 x 3 matrix in place by plane rotations, each zeroing one off-diagonal
 * pair, and multiplies the same rotations into the eigenvector matrix. A threshold starts at the
 * off-diagonal norm and falls tenfold per pass, so large elements go first; the diagonal is copied
 * out at the end.
 */
#include "engine/registration/jacobi_eigen.h"

#include <cfloat>
#include <cmath>

namespace cbl {

void JacobiCyclicMethod(double* eigenvalues, double* eigenvectors, double* matrix, int)
{
    constexpr int n = 3;
    double* a = matrix;
    double* v = eigenvectors;
    for (int i = 0; i < n * n; ++i)
        v[i] = i % (n + 1) == 0 ? 1.0 : 0.0;

    double sum = 0.0;
    for (int k = 0; k < n - 1; ++k)
        for (int j = k + 1; j < n; ++j)
            sum += a[n * k + j] * a[n * k + j];
    double threshold = std::sqrt(2.0 * sum);
    // Sixteen tenfold cuts bring the threshold below DBL_EPSILON times its start, which bounds the
    // passes. A diagonal input gives 0 > 0, so the loop is skipped and the eigenvectors stay the
    // identity.
    const double stop = threshold * DBL_EPSILON;
    // Larger than the threshold, so the first pass is not skipped.
    double largest = threshold + 1.0;

    while (threshold > stop) {
        threshold /= 10.0;
        // Nothing left at this level: lower the threshold further before sweeping.
        if (largest < threshold)
            continue;
        largest = 0.0;
        for (int k = 0; k < n - 1; ++k) {
            for (int j = k + 1; j < n; ++j) {
                const double akj = a[n * k + j];
                if (!(std::fabs(akj) >= threshold))
                    continue;
                // The smaller of the two angles that annihilate a_kj, in its stable form.
                const double theta = (a[n * j + j] - a[n * k + k]) / (2.0 * akj);
                // With a_kk = a_jj = 2 and a_kj = 1, theta is 0 and t is 1, so the diagonal
                // becomes 1 and 3.
                const double t = (theta >= 0.0 ? 1.0 : -1.0) / (std::fabs(theta) + std::sqrt(theta * theta + 1.0));
                const double c = 1.0 / std::sqrt(t * t + 1.0);
                const double s = t * c;
                a[n * k + k] -= t * akj;
                a[n * j + j] += t * akj;
                a[n * k + j] = a[n * j + k] = 0.0;
                for (int r = 0; r < n; ++r) {
                    if (r != k && r != j) {
                        const double ark = a[n * r + k], arj = a[n * r + j];
                        a[n * r + k] = a[n * k + r] = c * ark - s * arj;
                        a[n * r + j] = a[n * j + r] = s * ark + c * arj;
                    }
                    const double vrk = v[n * r + k], vrj = v[n * r + j];
                    v[n * r + k] = c * vrk - s * vrj;
                    v[n * r + j] = s * vrk + c * vrj;
                }
            }
            for (int r = 0; r < n; ++r)
                if (r != k && std::fabs(a[n * k + r]) > largest)
                    largest = std::fabs(a[n * k + r]);
        }
    }
    for (int k = 0; k < n; ++k)
        eigenvalues[k] = a[n * k + k];
}

} // namespace cbl
