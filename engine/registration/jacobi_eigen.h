#pragma once
// Eigen decomposition of a symmetric 3 x 3 matrix by cyclic Jacobi sweeps.

namespace cbl {

// matrix: 9 doubles row-major, symmetric; overwritten (its diagonal ends up as the
// eigenvalues). eigenvalues: 3 doubles in diagonal order, not sorted. eigenvectors: 9
// doubles row-major, eigenvector k in column k. n is accepted for callers and ignored.
void JacobiCyclicMethod(double* eigenvalues, double* eigenvectors, double* matrix, int n);

} // namespace cbl
