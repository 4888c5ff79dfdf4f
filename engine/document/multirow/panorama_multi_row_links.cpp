// Control points renewed from the aligned geometry: guided rearrangement of existing pairs,
// new links between overlapping images that matching missed, and renewal from scratch.
#include "engine/document/multirow/guided_rearrange.h"
#include "engine/document/multirow/panorama_multi_row.h"

#include "engine/features/feature_match.h"
#include "engine/features/image_match.h"
#include "engine/geometry/virtual_camera.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/imaging/parallel/compute_parallel.h"

#include <algorithm>
#include <memory>

namespace cbl {

namespace VXMatching {

// Keeps at most one link per keypoint of the other image, the one with the smallest distance. If
// keypoint 3 links to 9 at 0.5 and keypoint 5 then links to 9 at 0.4, the second replaces the
// first in place; on a tie the earlier link stays.
void addGuidedMatch(std::vector<_geoFeatureMatch>& list, int own, int other, double distance)
{
    for (_geoFeatureMatch& m : list)
        if (m.other == other) {
            if (m.distance > distance)
                m = {own, other, distance};
            return;
        }
    list.push_back({own, other, distance});
}

// The lists mirror each other: own in forward and other in backward both index the first image.
// Two links conflict when they share a keypoint in either image, and the smaller distance wins. A
// backward link that survives the first pass is closer than every forward link it conflicts with,
// so the second pass removes those and no conflict between the lists remains.
void resolveGuidedConflicts(std::vector<_geoFeatureMatch>& forward, std::vector<_geoFeatureMatch>& backward)
{
    // Losers are overwritten with a default entry instead of being erased, which keeps the loops
    // over both lists intact. This relies on valid() being false for a default entry.
    const _geoFeatureMatch dropped;
    for (const _geoFeatureMatch& f : forward) {
        if (!f.valid())
            continue;
        // Ties go to forward. A link 4-7 found in both directions at 0.3 loses its backward copy
        // here, so it yields one control point and not two.
        for (_geoFeatureMatch& b : backward)
            if ((b.own == f.other && f.distance <= b.distance) ||
                (b.own != f.other && b.other == f.own && f.distance <= b.distance))
                b = dropped;
    }
    for (const _geoFeatureMatch& b : backward) {
        if (!b.valid())
            continue;
        for (_geoFeatureMatch& f : forward)
            if ((f.own == b.other && b.distance <= f.distance) ||
                (f.own != b.other && f.other == b.own && b.distance <= f.distance))
                f = dropped;
    }
}

// An old inlier is added only if its position differs from every fresh point in both images. With
// a fresh point (10,20)-(110,20), an old (10,20)-(300,40) is dropped because it shares the
// position in the first image, while (10,21)-(111,20) stays. The comparison is exact, so the
// smallest shift counts as different.
std::vector<_ControlPointPair> mergeWithOldInliers(const std::vector<_ControlPointPair>& fresh,
                                                   const MatchingImgPair& old)
{
    std::vector<_ControlPointPair> merged = fresh;
    for (int k = 0; k < old.numInliers && old.inliers; ++k) {
        const _ControlPointPair& p = old.inliers[k];
        const bool distinct = std::all_of(fresh.begin(), fresh.end(), [&p](const _ControlPointPair& c) {
            return (p.x1 != c.x1 || p.y1 != c.y1) && (p.x2 != c.x2 || p.y2 != c.y2);
        });
        if (distinct)
            merged.push_back(p);
    }
    return merged;
}

// Works on a temporary pair and touches the given one only after at least 4 points have survived
// the area filtration. On false the pair still has its old points.
bool takeGuidedControlPoints(MatchingImgPair& pair, const std::vector<_ControlPointPair>& fresh, int limit)
{
    const std::vector<_ControlPointPair> merged = mergeWithOldInliers(fresh, pair);
    const int n = static_cast<int>(merged.size());
    InputImages none;
    MatchingImgPair temporary(none, 0, 1, pair.size1, pair.size2, pair.focal1, pair.focal2, 0, nullptr, nullptr,
                              false);
    if (n > 0) {
        temporary.candidates = new _ControlPointPair[size_t(n)];
        temporary.inliers = new _ControlPointPair[size_t(n)];
        std::copy(merged.begin(), merged.end(), temporary.candidates);
        std::copy(merged.begin(), merged.end(), temporary.inliers);
    }
    // All counts start at n, so every merged point enters the filtration as an inlier.
    temporary.numCandidates = temporary.numInliers = temporary.maxInliers = temporary.numOverlap = n;
    temporary.inlierCapacity = n;
    temporary.areaFiltration(limit);
    if (temporary.numInliers < 4)
        return false;
    // Swapping gives the pair the new arrays and the temporary the old ones, so no array ends up
    // with two owners. The capacity has to move together with the inlier array it describes.
    std::swap(pair.candidates, temporary.candidates);
    std::swap(pair.inliers, temporary.inliers);
    std::swap(pair.inlierCapacity, temporary.inlierCapacity);
    pair.numCandidates = temporary.numCandidates;
    pair.numInliers = temporary.numInliers;
    pair.maxInliers = temporary.maxInliers;
    pair.numOverlap = temporary.numOverlap;
    // The old error belonged to the replaced points. A negative value cannot be a real root mean
    // square, so it is not mistaken for one of the new points.
    pair.rms = -1.0;
    return true;
}

} // namespace VXMatching

namespace {

using VXMatching::MatchingImgPair;
using VXMatching::_ControlPointPair;
using VXMatching::_geoFeatureMatch;

// Lives on the stack of the call that starts the loop, so the workers may use it only while that
// call runs. If results is set it needs one element per pair, and each worker writes its own.
struct RearrangeRecord {
    PanoramaMultiRow* document = nullptr;
    std::vector<MatchingImgPair*>* pairs = nullptr;
    bool* results = nullptr;
};

// Gives null for a negative index or one past the end, and the slot itself may also hold null, so
// callers need a single test.
InputImage* imageAt(InputImages& images, int index)
{
    return index >= 0 && static_cast<size_t>(index) < images.size() ? images[static_cast<size_t>(index)] : nullptr;
}

// Without a region the whole image counts. A region includes its left and top edges but not its
// right and bottom ones: from 0 to 100, x = 0 is inside and x = 100 is outside.
bool usable(const VXDetection::Feature* f, const _trect* region)
{
    if (!f || f->masked)
        return false;
    return !region || (float(region->left) <= f->x && f->x < float(region->right) && float(region->top) <= f->y &&
                       f->y < float(region->bottom));
}

// Guided links from every usable keypoint of `from` to its most similar usable keypoint
// near its projection into `to`, one per keypoint of `to`.
std::vector<_geoFeatureMatch> guidedLinks(InputImage* from, const _trect* fromRegion, InputImage* to,
                                          const _trect* toRegion, double tolerance, _REGISTRATION_CONFIG& config)
{
    std::vector<_geoFeatureMatch> list;
    for (size_t i = 0; i < from->features.size(); ++i) {
        VXDetection::Feature* f = from->features[i];
        if (!usable(f, fromRegion))
            continue;
        // Stays -1 if the search finds nothing, which the test below relies on.
        int j = -1;
        double d = 0.0;
        VXDetection::FeatureMatch::findMostSimilarFeatureProjection(from, to, f, &j, &d, tolerance, config);
        // The target region is checked only after the search. A best match outside it is
        // discarded, and no second best is tried.
        if (j >= 0 && static_cast<size_t>(j) < to->features.size() && usable(to->features[size_t(j)], toRegion))
            VXMatching::addGuidedMatch(list, static_cast<int>(i), j, d);
    }
    return list;
}

// The first argument must come from the pair's first image and the second from its second, because
// the fields ending in 1 and 2 follow that order.
_ControlPointPair controlPoint(const VXDetection::Feature& a, const VXDetection::Feature& b)
{
    _ControlPointPair p;
    p.x1 = a.x;
    p.y1 = a.y;
    p.angle1 = a.angle;
    p.x2 = b.x;
    p.y2 = b.y;
    p.angle2 = b.angle;
    p.error = -1.0;
    p.weight = static_cast<float>(a.weight + b.weight);
    return p;
}

} // namespace

void rearrange_progress(int done, int total)
{
    if (!panoInterface.setProgress)
        return;
    // A total of -1 is passed on as -1 for both values, whatever done says.
    if (total == -1)
        panoInterface.setProgress(-1, -1);
    else
        panoInterface.setProgress(done, total);
}

void rearrange_loop(int index, void* data)
{
    auto& record = *static_cast<RearrangeRecord*>(data);
    MatchingImgPair* pair = record.pairs->at(static_cast<size_t>(index));
    // Detection is off because the loop runs these calls in parallel; the caller has filled the
    // keypoint lists beforehand.
    const bool found = record.document->guidedRearrange(pair, nullptr, nullptr, 0.018, false);
    if (record.results)
        record.results[index] = found;
}

// Links both images in both directions, settles the conflicts and offers the result to the pair.
// True means that fresh links were found; whether the pair took them shows in its points, which is
// why AddMissingLinks also looks at numInliers.
bool PanoramaMultiRow::guidedRearrange(MatchingImgPair* pair, _trect* region1, _trect* region2, double tolerance,
                                       bool mayDetect)
{
    if (!pair)
        return false;
    InputImage* a = imageAt(images, pair->img1);
    InputImage* b = imageAt(images, pair->img2);
    if (!a || !b)
        return false;
    // Work items share the keypoint lists: only the calling thread may detect.
    if (mayDetect && (a->features.empty() || b->features.empty()))
        featureExtractionAndDescription(false);
    if (a->features.empty() || b->features.empty())
        return false;
    _REGISTRATION_CONFIG& config = options->registration;
    std::vector<_geoFeatureMatch> forward = guidedLinks(a, region1, b, region2, tolerance, config);
    std::vector<_geoFeatureMatch> backward = guidedLinks(b, region2, a, region1, tolerance, config);
    VXMatching::resolveGuidedConflicts(forward, backward);
    std::vector<_ControlPointPair> fresh;
    for (const _geoFeatureMatch& m : forward)
        if (m.valid())
            fresh.push_back(controlPoint(*a->features[size_t(m.own)], *b->features[size_t(m.other)]));
    // In a backward link own belongs to b, so the indices trade places to keep a as the first
    // image of the control point.
    for (const _geoFeatureMatch& m : backward)
        if (m.valid())
            fresh.push_back(controlPoint(*a->features[size_t(m.other)], *b->features[size_t(m.own)]));
    if (fresh.empty())
        return false;
    VXMatching::takeGuidedControlPoints(*pair, fresh, config.maxPointsPerPair);
    return true;
}

bool PanoramaMultiRow::GeometricRearrangeControlPoints(MatchingImgPair* pair, _trect* region1, _trect* region2, bool,
                                                       bool, void (*)(int, int), double tolerance)
{
    // This runs on the calling thread for a single pair, so missing keypoints may be detected on
    // the way.
    return guidedRearrange(pair, region1, region2, tolerance, true);
}

void PanoramaMultiRow::GeometricRearrangeControlPoints(bool showProgress, std::vector<MatchingImgPair*>& pairs,
                                                       bool* results)
{
    // Looks for missing keypoints before the parallel loop starts, since its workers must not
    // detect. The first gap found triggers one extraction, and the search ends there.
    for (const MatchingImgPair* pair : pairs) {
        const InputImage* a = pair ? imageAt(images, pair->img1) : nullptr;
        const InputImage* b = pair ? imageAt(images, pair->img2) : nullptr;
        if ((a && a->features.empty()) || (b && b->features.empty())) {
            featureExtractionAndDescription(false);
            break;
        }
    }
    RearrangeRecord record{this, &pairs, results};
    ComputeParallel::forInterleaved(0, static_cast<int>(pairs.size()), 0, rearrange_loop, &record,
                                    showProgress ? LoopProgress(rearrange_progress) : LoopProgress(), 1);
}

// Needs an aligned set with an rms of at most 2.0, because the geometry guides the search;
// otherwise it adds nothing and returns 0. New pairs are appended to the list, and the set itself
// is not changed.
int PanoramaMultiRow::AddMissingLinks(std::vector<MatchingImgPair*>& pairs, void (*progressCallback)(int, int),
                                      bool viewpointOnly)
{
    VXMatching::PairSet* set = imageMatch->getLargestImgSet();
    if (!set || set->count <= 0 || set->rms > 2.0 || images.empty())
        return 0;
    std::vector<_OverlapInfo3D> overlaps;
    VirtualCamera::findOverlaps(connectedImages, inputWorking, overlaps);
    // Overlaps count positions in connectedImages while pairs count positions in images. If
    // connectedImages holds images 2 and 5, the overlap 0-1 becomes the pair 2-5.
    const auto indexOf = [this](const InputImage* image) {
        const auto it = std::find(images.begin(), images.end(), image);
        return it == images.end() ? -1 : static_cast<int>(it - images.begin());
    };
    // The order of the two images does not matter, so 2-5 also matches a stored pair 5-2.
    const auto inSet = [set](int a, int b) {
        for (int i = 0; i < set->count; ++i) {
            const MatchingImgPair* p = set->pairs[i];
            if ((p->img1 == a && p->img2 == b) || (p->img1 == b && p->img2 == a))
                return true;
        }
        return false;
    };
    const auto viewpoint = [this](int i) { return (images[size_t(i)]->optimizeFlags & 0x1d8) != 0; };
    std::vector<std::pair<int, int>> candidates;
    for (const _OverlapInfo3D& o : overlaps) {
        if (o.first < 0 || o.second < 0 || size_t(o.first) >= connectedImages.size() ||
            size_t(o.second) >= connectedImages.size())
            continue;
        const int a = indexOf(connectedImages[size_t(o.first)]);
        const int b = indexOf(connectedImages[size_t(o.second)]);
        if (a < 0 || b < 0 || a == b || inSet(a, b))
            continue;
        if (viewpointOnly && !viewpoint(a) && !viewpoint(b))
            continue;
        candidates.push_back({a, b});
    }
    // Counts the links each image has in the set, and grows below with each link that is accepted.
    std::vector<int> degree(images.size(), 0);
    for (int i = 0; i < set->count; ++i) {
        const MatchingImgPair* p = set->pairs[i];
        if (p->img1 >= 0 && size_t(p->img1) < degree.size())
            ++degree[size_t(p->img1)];
        if (p->img2 >= 0 && size_t(p->img2) < degree.size())
            ++degree[size_t(p->img2)];
    }
    int added = 0;
    for (size_t k = 0; k < candidates.size(); ++k) {
        const int a = candidates[k].first, b = candidates[k].second;
        // An image with 7 links may gain one more, and with 8 it is passed over. Since accepted
        // links raise the count, earlier candidates take precedence over later ones.
        if (degree[size_t(a)] > 7 || degree[size_t(b)] > 7)
            continue;
        InputImage* A = images[size_t(a)];
        InputImage* B = images[size_t(b)];
        // In viewpoint mode each candidate has passed the filter above, so all of them get the
        // wider 0.04.
        const double tolerance = viewpointOnly && (viewpoint(a) || viewpoint(b)) ? 0.04 : 0.018;
        const tImageDimension& sa = A->dimension(inputFull);
        const tImageDimension& sb = B->dimension(inputFull);
        auto link = std::make_unique<MatchingImgPair>(images, a, b, tpoint{sa.width, sa.height},
                                                      tpoint{sb.width, sb.height}, focalPixels(A), focalPixels(B), 0,
                                                      A->projection.distortion, B->projection.distortion, true);
        // A new link needs at least 6 points, more than the 4 that are enough to renew an existing
        // pair.
        const bool kept = guidedRearrange(link.get(), nullptr, nullptr, tolerance, true) && link->numInliers > 5;
        if (progressCallback)
            progressCallback(static_cast<int>(k), static_cast<int>(candidates.size()));
        if (!kept)
            continue;
        // Ownership passes to the list. A link that is not kept is freed by its unique_ptr at the
        // end of the round.
        pairs.push_back(link.release());
        ++degree[size_t(a)];
        ++degree[size_t(b)];
        ++added;
    }
    return added;
}

// Matches the two images anew without using the existing points as a guide. The pair is changed
// only at the end, and only if at least 4 points survive both filters.
void PanoramaMultiRow::RearrangeControlPoints(MatchingImgPair* pair, void (*progressCallback)(int, int))
{
    if (progressCallback)
        progressCallback(0, 3);
    InputImage* a = pair ? imageAt(images, pair->img1) : nullptr;
    InputImage* b = pair ? imageAt(images, pair->img2) : nullptr;
    if (!a || !b)
        return;
    // In this list the images have the indices 0 and 1, and the calls below use those instead of
    // the pair's img1 and img2.
    InputImages two;
    two.push_back(a);
    two.push_back(b);
    // Both images are held until the matching release calls. There is no return in between, and
    // one added there would have to release them first.
    InputImage::take(a);
    InputImage::take(b);
    if (a->features.empty() || b->features.empty())
        featureExtractionAndDescription(false);
    _trect r1{0, 0, pair->size1.x, pair->size1.y};
    _trect r2{0, 0, pair->size2.x, pair->size2.y};
    std::vector<_trect*> regions{&r1, &r2};
    _REGISTRATION_CONFIG& config = options->registration;
    VXDetection::FeatureMatch(&config).matchImageListFeatures(two, &regions, nullptr, nullptr);
    if (progressCallback)
        progressCallback(1, 3);
    const int common = imageMatch->countCommonFeatures(two, 0, 1);
    MatchingImgPair temporary(two, 0, 1, pair->size1, pair->size2, focalPixels(a), focalPixels(b), common,
                              a->projection.distortion, b->projection.distortion, false);
    temporary.ransacFiltration(true, options->lensKind == 4, config);
    // Records the number of points left by the outlier filter before the area filtration can lower
    // numInliers.
    temporary.maxInliers = temporary.numInliers;
    if (progressCallback)
        progressCallback(2, 3);
    temporary.areaFiltration(config.maxPointsPerPair);
    InputImage::release(a);
    InputImage::release(b);
    if (temporary.numInliers < 4)
        return;
    // As in takeGuidedControlPoints, the arrays change owners by swapping, and the capacity goes
    // with the inliers.
    std::swap(pair->candidates, temporary.candidates);
    std::swap(pair->inliers, temporary.inliers);
    std::swap(pair->inlierCapacity, temporary.inlierCapacity);
    pair->numCandidates = temporary.numCandidates;
    pair->numInliers = temporary.numInliers;
    pair->numOverlap = temporary.numOverlap;
    pair->rms = -1.0;
}

} // namespace cbl
