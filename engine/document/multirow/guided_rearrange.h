#pragma once
// The bookkeeping of guided control-point rearrangement: keypoint links found near their
// predicted positions in both directions, reduced to one link per keypoint, merged with a
// pair's old inliers.
#include "engine/features/control_point_pair.h"

#include <cstdint>
#include <vector>

namespace cbl::VXMatching {

class MatchingImgPair;

// One guided link; both indices -1: dropped.
struct _geoFeatureMatch {
    int32_t own = -1;   // keypoint of the searching image
    int32_t other = -1; // keypoint of the other image
    double distance = 0.0;

    bool valid() const { return own != -1 || other != -1; }
};

// Adds (own, other, distance) unless the list links `other` already; that link takes the new
// one when it is farther (ties keep the older).
void addGuidedMatch(std::vector<_geoFeatureMatch>& list, int own, int other, double distance);

// The two conflict passes: one link per keypoint pair (the closer, forward on ties) and a
// keypoint claimed by two links goes to the closer one. forward holds (A, B) links, backward
// (B, A) links; losers are marked invalid.
void resolveGuidedConflicts(std::vector<_geoFeatureMatch>& forward, std::vector<_geoFeatureMatch>& backward);

// fresh followed by every old inlier whose positions in both images differ from those of
// every fresh point (exact comparison).
std::vector<_ControlPointPair> mergeWithOldInliers(const std::vector<_ControlPointPair>& fresh,
                                                   const MatchingImgPair& old);

// Gives `pair` the merged points area-filtered to limit when at least four survive (rms -1
// then); otherwise the pair is left as it was. Returns whether the points were taken.
bool takeGuidedControlPoints(MatchingImgPair& pair, const std::vector<_ControlPointPair>& fresh, int limit);

} // namespace cbl::VXMatching
