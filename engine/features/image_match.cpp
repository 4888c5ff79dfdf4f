/*
 * Turns the nearest-neighbour links stored on two images' keypoints into point pairs, lets inliers
 * be edited one at a time, and groups image pairs into connected sets. Building a pair and
 * counting common features share one link walk, which uses the keypoints' mark field as scratch
 * state, so two walks over the same keypoints must not overlap. createSets floods outward from
 * each unvisited pair over shared images, keeps only the set with the most pairs and computes its
 * residuals. The image index queries then read such a set.
 */
#include "engine/features/image_match.h"

#include "engine/geometry/image_distortion.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace cbl::VXMatching {

using VXDetection::Feature;
using VXDetection::FeaturesList;
using VXDetection::_NNInfo;

namespace {

void clearMarks(FeaturesList* list)
{
    if (!list)
        return;
    for (Feature* f : *list)
        if (f)
            f->mark = 0;
}

_ControlPointPair candidate(const Feature& first, const Feature& second, double distance, float weight)
{
    _ControlPointPair c;
    c.x1 = first.x;
    c.y1 = first.y;
    c.x2 = second.x;
    c.y2 = second.y;
    c.angle1 = first.angle;
    c.angle2 = second.angle;
    c.error = distance;
    c.weight = weight;
    return c;
}

// Walks the links between a and b the way candidates are made from them: every link of a's
// keypoints to b, then the links to a of b's keypoints that none of the first reached.
// visit(keypoint of a, keypoint of b, slot, weight of the slot's owner) returns false to stop.
// Counting clears a's marks as well; building a pair leaves them.
template <typename Visit>
void forEachLink(FeaturesList* a, FeaturesList* b, int indexA, int indexB, bool clearFirst, Visit visit)
{
    // Marks left by an earlier walk would make the second loop skip keypoints of b that this walk
    // never reached.
    clearMarks(b);
    if (clearFirst)
        clearMarks(a);
    if (!a || !b)
        return;
    for (Feature* f : *a) {
        if (!f)
            continue;
        for (const _NNInfo& s : f->nn) {
            if (s.imgIndex != indexB || !s.feature)
                continue;
            // A marked keypoint of b is passed over in the second loop, so a mutual link is
            // visited once. With links f1 to g1, g1 to f1 and g2 to f1, the visits are f1-g1 and
            // f1-g2.
            s.feature->mark = 1;
            if (!visit(*f, *s.feature, s, f->weight))
                return;
        }
    }
    for (Feature* g : *b) {
        if (!g || g->mark)
            continue;
        for (const _NNInfo& s : g->nn) {
            if (s.imgIndex != indexA || !s.feature)
                continue;
            // The arguments stay in a, b order although the link belongs to b, so x1 and y1 of a
            // candidate always come from the first image.
            if (!visit(*s.feature, *g, s, g->weight))
                return;
        }
    }
}

} // namespace

MatchingImgPair::MatchingImgPair(InputImages& images, int img1, int img2, tpoint size1, tpoint size2,
                                 double focal1, double focal2, int numCandidates,
                                 VXRegistration::ImageDistortion* lens1, VXRegistration::ImageDistortion* lens2,
                                 bool kind)
    : img1(img1), img2(img2), size1(size1), size2(size2), focal1(focal1), focal2(focal2),
      numCandidates(numCandidates), kind(kind ? 1 : 0)
{
    // Local owners hold each allocation until all have succeeded, because a constructor that
    // throws does not run its own destructor.
    std::unique_ptr<VXRegistration::ImageDistortion> d1, d2;
    std::unique_ptr<_ControlPointPair[]> cand, inl;
    // Distortions are copied only when both lenses are given; with one missing, both members end
    // up null.
    if (lens1 && lens2) {
        d1 = std::make_unique<VXRegistration::ImageDistortion>(lens1);
        d2 = std::make_unique<VXRegistration::ImageDistortion>(lens2);
    }
    if (numCandidates > 0) {
        cand.reset(new _ControlPointPair[size_t(numCandidates)]);
        inl.reset(new _ControlPointPair[size_t(numCandidates)]);
    } else {
        this->numCandidates = 0;
    }
    distortion1 = d1.release();
    distortion2 = d2.release();
    candidates = cand.release();
    inliers = inl.release();
    // Keeps the allocated length of inliers, while numCandidates may shrink below to the number of
    // links found.
    inlierCapacity = this->numCandidates;
    if (!candidates)
        return;
    int n = 0;
    // A caller that counted fewer links than there are gets no write past its arrays.
    forEachLink(featuresOfImage(images, img1), featuresOfImage(images, img2), img1, img2, false,
                [&](const Feature& first, const Feature& second, const _NNInfo& slot, float own) {
                    // Here numCandidates is the constructor parameter, the allocated length, not
                    // the member that is overwritten after the walk.
                    if (n >= numCandidates)
                        return false;
                    // The slot's feature is the opposite end from the link's owner, so the sum
                    // covers both keypoints in either loop.
                    candidates[n++] = candidate(first, second, slot.distance, own + slot.feature->weight);
                    return true;
                });
    // Records no link filled would pass for points at the origin.
    this->numCandidates = n;
}

MatchingImgPair::~MatchingImgPair()
{
    delete[] candidates;
    delete[] inliers;
    delete distortion1;
    delete distortion2;
}

int MatchingImgPair::addInlier(double x1, double y1, double x2, double y2, bool flagA, bool flagB)
{
    const int n = numInliers + 1;
    // The old array is freed only after the larger one is filled, so a failed allocation leaves
    // the pair unchanged.
    auto grown = std::make_unique<_ControlPointPair[]>(size_t(n));
    std::copy(inliers, inliers + numInliers, grown.get());
    _ControlPointPair& p = grown[size_t(n - 1)];
    p.x1 = x1;
    p.y1 = y1;
    p.x2 = x2;
    p.y2 = y2;
    p.error = -1.0;
    // flagA is bit 1 and flagB is bit 0: A alone gives 2, B alone 1, both 3.
    p.flags = uint8_t((flagA ? 2 : 0) + (flagB ? 1 : 0));
    p.weight = 1.0;
    delete[] inliers;
    inliers = grown.release();
    inlierCapacity = n;
    numInliers = n;
    maxInliers = std::max(maxInliers, n);
    return n - 1;
}

// Later inliers move down one index, so indices returned by addInlier go stale. Deleting index 1
// of 4 copies 0, then 2 and 3 into slots 1 and 2. Removing the last one leaves a null array; an
// index out of range does nothing.
void MatchingImgPair::deleteInlier(int index)
{
    if (index < 0 || index >= numInliers)
        return;
    const int n = numInliers - 1;
    _ControlPointPair* kept = nullptr;
    if (n > 0) {
        kept = new _ControlPointPair[size_t(n)];
        std::copy(inliers, inliers + index, kept);
        std::copy(inliers + index + 1, inliers + numInliers, kept + index);
    }
    delete[] inliers;
    inliers = kept;
    inlierCapacity = n;
    numInliers = n;
}

ImageMatch::~ImageMatch()
{
    // Sets only point at pairs; the pairs list owns them.
    for (PairSet* s : sets)
        delete s;
    for (MatchingImgPair* p : pairs)
        delete p;
}

void ImageMatch::createSets()
{
    for (PairSet* s : sets)
        delete s;
    sets.clear();
    for (MatchingImgPair* p : pairs)
        p->visited = 0;
    for (MatchingImgPair* p : pairs) {
        if (p->visited)
            continue;
        // A pair enters at most one set, since visited is raised as it is stored, so pairs.size()
        // slots always suffice.
        auto set = std::make_unique<PairSet>(pairs.size());
        set->pairs[set->count++] = p;
        p->visited = 1;
        addToSetRek(set.get(), pairs, p->img1);
        // The starting pair is already visited and cannot be crossed from img1, so its other end
        // needs a search of its own.
        addToSetRek(set.get(), pairs, p->img2);
        sets.push_back(set.get());
        // Ownership is given up only after push_back has succeeded; if it throws, the set is still
        // freed.
        set.release();
    }
    PairSet* largest = getLargestImgSet();
    for (PairSet* s : sets)
        if (s != largest)
            delete s;
    sets.clear();
    if (!largest)
        return;
    sets.push_back(largest);
    double total = 0.0;
    int64_t count = 0;
    for (int i = 0; i < largest->count; ++i) {
        MatchingImgPair* p = largest->pairs[i];
        double sum = 0.0;
        for (int k = 0; k < p->numInliers; ++k)
            sum += p->inliers[k].error * p->inliers[k].error;
        p->rms = p->numInliers > 0 ? std::sqrt(sum / p->numInliers) : 0.0;
        total += sum;
        count += std::max(p->numInliers, 0);
    }
    // Weighted by inlier count rather than averaged over pairs: errors 3 and 4 in one pair and 0
    // in another give sqrt(25 / 3), about 2.89.
    largest->rms = count > 0 ? std::sqrt(total / double(count)) : 0.0;
}

// An explicit stack in place of recursion: a long chain of images must not exhaust the stack.
void ImageMatch::addToSetRek(PairSet* set, std::vector<MatchingImgPair*>& list, int image)
{
    struct Frame {
        int image;
        size_t next;
    };
    // Each frame remembers where its scan of the list stopped, so returning to an image resumes
    // there instead of starting over.
    std::vector<Frame> stack{{image, 0}};
    while (!stack.empty()) {
        Frame& f = stack.back();
        bool descended = false;
        for (; f.next < list.size(); ++f.next) {
            MatchingImgPair* p = list[f.next];
            if (p->visited)
                continue;
            int other;
            if (p->img1 == f.image)
                other = p->img2;
            else if (p->img2 == f.image)
                other = p->img1;
            else
                continue;
            set->pairs[set->count++] = p;
            p->visited = 1;
            // Advance before the push, which may reallocate the stack and invalidate f.
            ++f.next;
            stack.push_back({other, 0}); // f is not used after this
            descended = true;
            break;
        }
        if (!descended)
            stack.pop_back();
    }
}

// On equal counts the earliest set wins; without sets the result is null.
PairSet* ImageMatch::getLargestImgSet()
{
    PairSet* best = nullptr;
    for (PairSet* s : sets)
        if (!best || s->count > best->count)
            best = s;
    return best;
}

// Counts links, not distinct keypoints: two keypoints of a linked to the same one of b count
// twice. The total matches the candidates a MatchingImgPair would collect given enough room.
int ImageMatch::countCommonFeatures(InputImages& list, int a, int b)
{
    int n = 0;
    forEachLink(featuresOfImage(list, a), featuresOfImage(list, b), a, b, true,
                [&n](const Feature&, const Feature&, const _NNInfo&, float) {
                    ++n;
                    return true;
                });
    return n;
}

// Deletes the pair even if the list does not hold it. Sets are not updated, so run createSets
// again before reading a set that contained it.
void ImageMatch::deletePair(MatchingImgPair* pair)
{
    const auto it = std::find(pairs.begin(), pairs.end(), pair);
    if (it != pairs.end())
        pairs.erase(it);
    delete pair;
}

namespace {

// The distinct image indices the set's pairs name, ascending. Sorting, not a marker per
// index: an index read from a broken file must not size an allocation.
std::vector<int> imagesOf(const PairSet* set)
{
    // Pairs (2, 5) and (5, 3) collect 2, 5, 5, 3 and come out as 2, 3, 5.
    std::vector<int> images;
    if (!set)
        return images;
    images.reserve(size_t(std::max(set->count, 0)) * 2);
    for (int i = 0; i < set->count; ++i)
        for (int index : {set->pairs[i]->img1, set->pairs[i]->img2})
            if (index >= 0)
                images.push_back(index);
    std::sort(images.begin(), images.end());
    images.erase(std::unique(images.begin(), images.end()), images.end());
    return images;
}

} // namespace

int ImageMatch::countImagesInSet(PairSet* set)
{
    return int(imagesOf(set).size());
}

void ImageMatch::getImgIndicesInSet(PairSet* set, int* out, int capacity)
{
    if (!out || capacity <= 0)
        return;
    // Unused slots hold 0, which is also a valid image index, so take the number of real entries
    // from countImagesInSet. A smaller capacity keeps the lowest indices.
    std::fill(out, out + capacity, 0);
    const std::vector<int> images = imagesOf(set);
    std::copy_n(images.begin(), std::min(images.size(), size_t(capacity)), out);
}

} // namespace cbl::VXMatching
