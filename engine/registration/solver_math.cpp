/*
 * Small routines on plain arrays of length n, with which the trust-region solver projects steps
 * into the parameter box and measures norms and slopes.
 */
#include "engine/registration/solver_math.h"

#include <algorithm>
#include <cmath>

namespace cbl::VXRegistration::SolverMath {

void a_add_boxed(double* dst, const double* x, const double* d, const double* lower,
                 const double* upper, const double* scale, int n)
{
    for (int i = 0; i < n; ++i) {
        const double xi = x[i];
        double v = d ? xi + d[i] : xi;
        // With scale 0.5, x = 2 may move within 1 to 4 and x = -2 within -4 to -1, so the ratio
        // limit keeps the sign.
        if (scale && scale[i] > 0 && std::fabs(xi) > 0.01) {
            // The two ratio limits swap places for a negative x.
            const double p = xi * scale[i], q = xi / scale[i];
            const double hi = std::max(p, q), lo = std::min(p, q);
            if (v > hi)
                v = hi;
            if (v < lo)
                v = lo;
        }
        // The fixed bounds come after the ratio limit and therefore win over it.
        if (lower && lower[i] > v)
            v = lower[i];
        if (upper && v > upper[i])
            v = upper[i];
        // Entry i of each input is read before this write, so dst may also be d.
        dst[i] = v;
    }
}

void a_sub(double* dst, const double* a, const double* b, int n)
{
    for (int i = 0; i < n; ++i)
        dst[i] = a[i] - b[i];
}

double dot(const double* a, const double* b, int n)
{
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += a[i] * b[i];
    return sum;
}

double norm(const double* a, int n)
{
    return std::sqrt(dot(a, a, n));
}

double distance(const double* a, const double* b, int n)
{
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const double t = a[i] - b[i];
        sum += t * t;
    }
    return std::sqrt(sum);
}

} // namespace cbl::VXRegistration::SolverMath
