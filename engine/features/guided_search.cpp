// The search half of the guided keypoint search: the projection into the destination is
// made with the input images, a layer above (engine/document/multirow/feature_match_images.cpp).
#include "engine/features/feature_match.h"
#include "engine/features/kdtree_search.h"

#include <cmath>

namespace cbl::VXDetection {

namespace {

// Parallel rearrangement of pairs that share an image marks the same keypoints at once;
// the marks only feed the control-point display, so relaxed atomic stores suffice.
void setMark(Feature* g, uint8_t value)
{
    __atomic_store_n(&g->mark, value, __ATOMIC_RELAXED);
}

} // namespace

void FeatureMatch::findMostSimilarNear(const FeaturesList& candidates, const Feature* f, double x,
                                       double y, double radius, const _REGISTRATION_CONFIG& config,
                                       int* outIndex, double* outDistance)
{
    const double t = config.guidedMaxDistance;
    double best = 1e9, second = 1e9;
    int bestIndex = -1, secondIndex = -1;
    // The hit point is truncated to whole pixels before the distances are taken.
    const double px = double(int(x)), py = double(int(y));
    for (size_t i = 0; i < candidates.size(); ++i) {
        Feature* g = candidates[i];
        if (!g)
            continue;
        if (g->masked || !g->descriptor || !f || !f->descriptor) {
            setMark(g, 0);
            continue;
        }
        const double dy = double(g->y) - py, dx = double(g->x) - px;
        const double r = std::sqrt(dy * dy + dx * dx);
        if (r < radius) {
            setMark(g, 1);
            const double d = VXMatching::KDTree::descriptorDistance(f->descriptor, g->descriptor);
            if (d < t) {
                setMark(g, 2);
                if (d < best) {
                    if (best < second) {
                        second = best;
                        secondIndex = bestIndex;
                    }
                    best = d;
                    bestIndex = int(i);
                }
            }
        } else if (r < 10 * radius) {
            const double d = VXMatching::KDTree::descriptorDistance(f->descriptor, g->descriptor);
            if (d < second && d < 2 * t) {
                setMark(g, 2);
                second = d;
                secondIndex = int(i);
            } else {
                setMark(g, 0);
            }
        } else {
            setMark(g, 0);
        }
    }
    if (bestIndex >= 0 && secondIndex >= 0) {
        const double q = best > 1e-5 ? best / second : 1000.0;
        if (q > config.guidedRatioLimit)
            bestIndex = -1;
    }
    *outIndex = bestIndex;
    *outDistance = best;
}

} // namespace cbl::VXDetection
