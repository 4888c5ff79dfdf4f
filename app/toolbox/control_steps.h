#pragma once
// Stored values shown as whole control steps.
#include <cmath>

namespace toolbox {

// The integer part of a value, except that a value a hair below a whole number counts as
// that number: a step stored as a fraction or a factor (29 % as 0.29, 41/80 EV as a gain)
// comes back as 28.999... or 40.999..., which is not a step less.
inline double wholeSteps(double value)
{
    const double whole = std::round(value);
    return std::trunc(std::fabs(value - whole) < 1e-6 ? whole : value);
}

} // namespace toolbox
