#pragma once
// Reading the 1024-entry response, vignetting and output tables between their entries.

namespace cbl::VXRegistration {

// The table read at x * 1023 with linear interpolation; its end values outside [0, 1]
// (and for NaN).
inline double readTable(const double* t, double x)
{
    constexpr int last = 1023;
    if (!(x > 0.0))
        return t[0];
    if (x >= 1.0)
        return t[last];
    const double p = x * last;
    const int i = static_cast<int>(p);
    return t[i] + (p - i) * (t[i + 1] - t[i]);
}

} // namespace cbl::VXRegistration
