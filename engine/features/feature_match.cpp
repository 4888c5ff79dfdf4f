#include "engine/features/feature_match.h"

namespace cbl::VXDetection {

namespace {
constexpr double kTiny = 1e-5; // distances at or below it give no ratio
}

void FeatureMatch::insertFeature(Feature* candidate, double d, _NNInfo* slots, int n)
{
    if (!candidate || !slots || n <= 0)
        return;
    _NNInfo* replace = nullptr;
    for (int i = 0; i < n; ++i) {
        _NNInfo& s = slots[i];
        if (s.feature == candidate)
            return;
        if (!s.feature) {
            s = {candidate, candidate->imgIndex, d, 0.0};
            return;
        }
        if (s.imgIndex == candidate->imgIndex) {
            if (d < s.distance) {
                if (s.distance > kTiny)
                    s.ratio = d / s.distance;
                s.feature = candidate;
                s.distance = d;
            } else if (d > kTiny && s.distance / d > s.ratio) {
                s.ratio = s.distance / d;
            }
            return;
        }
        if (s.distance > d && (!replace || s.distance > replace->distance))
            replace = &s;
    }
    if (replace)
        *replace = {candidate, candidate->imgIndex, d, 0.0};
}

} // namespace cbl::VXDetection
