#pragma once
// Vector helpers of the solver.

namespace cbl::VXRegistration::SolverMath {

// dst = x + d (or x without d), each entry kept within the ratio limit of scale (for
// |x| > 0.01 and scale in (0, 1)), then within lower and upper. d, lower, upper and scale
// may be null. dst may be x.
void a_add_boxed(double* dst, const double* x, const double* d, const double* lower,
                 const double* upper, const double* scale, int n);
// dst = a - b.
void a_sub(double* dst, const double* a, const double* b, int n);
double dot(const double* a, const double* b, int n);
double norm(const double* a, int n);
// Euclidean norm of a - b.
double distance(const double* a, const double* b, int n);

} // namespace cbl::VXRegistration::SolverMath
