/*
 * Holds what the fits share: prefilled bounds, the pull-back of parameters that sit at a bound,
 * and the lists of residual ranges each parameter reaches. Ranges are gathered as pairs by
 * addRange() and encoded by the next lists() call.
 */
#include "engine/registration/minimize_task.h"

#include <algorithm>
#include <vector>

namespace cbl::VXRegistration {

void prefillBounds(double* lower, double* upper, double* scale, int n)
{
    if (n <= 0)
        return;
    std::fill(lower, lower + n, kNoLowerBound);
    std::fill(upper, upper + n, kNoUpperBound);
    std::fill(scale, scale + n, kNoScaleLimit);
}

MinimizeTask::~MinimizeTask() = default;

void MinimizeTask::iterationCallback(const double*) {}

void MinimizeTask::resetBoundContraints(const double*, const double*, double*) {}

bool MinimizeTask::checkAndResetBoundConstraints()
{
    const int n = std::max(numParameters, 0);
    // One element at least, so getBounds of an empty task gets valid pointers.
    std::vector<double> lower(n + 1), upper(n + 1), scale(n + 1);
    // Prefilled first, because getBounds() may write just the entries it limits.
    prefillBounds(lower.data(), upper.data(), scale.data(), n);
    getBounds(lower.data(), upper.data(), scale.data());
    if (n < 1)
        return false;

    bool atBound = false;
    for (int i = 0; i < n; ++i) {
        // A zero bound stays zero; others move inwards by 0.1 %.
        if (upper[i] != kNoUpperBound)
            upper[i] *= 0.999;
        // Lower bounds 10 and -10 become about 10.01 and -9.99, so a parameter resting exactly on
        // its bound is caught.
        if (lower[i] != kNoLowerBound)
            lower[i] = lower[i] < 0 ? lower[i] * 0.999 : lower[i] / 0.999;
        if (lower[i] >= parameters[i] || parameters[i] >= upper[i])
            atBound = true;
    }
    if (!atBound)
        return false;
    // The narrowed bounds are passed on, not the ones getBounds() wrote.
    resetBoundContraints(lower.data(), upper.data(), parameters);
    return true;
}

ResidualRangeLists::ResidualRangeLists(int numParameters)
    : ranges(std::max(numParameters, 0)), encoded(std::max(numParameters, 0)),
      pointers(std::max(numParameters, 0))
{
}

void ResidualRangeLists::addRange(int parameter, int32_t first, int32_t count)
{
    if (count <= 0)
        return;
    std::vector<int32_t>& r = ranges.at(parameter);
    r.push_back(first);
    r.push_back(count);
    entries += count;
    dirty = true;
}

const int32_t* const* ResidualRangeLists::lists()
{
    // Runs (4, 3) and (10, 2) become 2, 4, 3, 10, 2, -1, and a parameter without runs becomes 0,
    // -1. Encoding again may move the arrays, so earlier pointers then expire.
    if (dirty) {
        for (size_t j = 0; j < ranges.size(); ++j) {
            std::vector<int32_t>& e = encoded[j];
            e.clear();
            e.push_back(static_cast<int32_t>(ranges[j].size() / 2));
            e.insert(e.end(), ranges[j].begin(), ranges[j].end());
            e.push_back(-1);
            pointers[j] = e.data();
        }
        dirty = false;
    }
    return pointers.data();
}

int64_t residualRangeEntryCount(const int32_t* const* lists, int n)
{
    // Summed in 64 bits; the leading count of a list ends its loop, not the closing -1.
    int64_t total = 0;
    for (int j = 0; j < n; ++j) {
        const int32_t k = lists[j][0];
        for (int32_t p = 0; p < k; ++p)
            total += lists[j][2 + 2 * p];
    }
    return total;
}

} // namespace cbl::VXRegistration
