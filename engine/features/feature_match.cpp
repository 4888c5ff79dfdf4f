/*
 * Links keypoints of different images by descriptor distance. Old links are cleared first, then
 * the first keypoint found decides between a hashing search for binary descriptors and a shared
 * tree searched in parallel for float ones. Both paths end alike: links are offered back to their
 * targets, then ambiguous ones are dropped by ratio. All results live in the keypoints' nn slots,
 * and insertFeature holds the rules for filling them.
 */
#include "engine/features/feature_match.h"

#include "common/timer.h"
#include "engine/features/hash_search.h"
#include "engine/features/image_match.h"
#include "engine/features/kdtree_search.h"
#include "engine/imaging/parallel/compute_parallel.h"
#include "engine/render/projection.h"

#include <algorithm>
#include <cstdint>

namespace cbl::VXDetection {

namespace {
constexpr double kTiny = 1e-5;             // distances at or below it give no ratio
constexpr double kUnsetDistance = 1000000; // a tree result entry not filled yet
constexpr int kChunk = 128;                // tree queries per parallel work item

std::vector<FeaturesList*> listsOf(InputImages& images)
{
    const int count = VXMatching::imageCount(images);
    std::vector<FeaturesList*> lists(size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        lists[size_t(i)] = VXMatching::featuresOfImage(images, i);
    return lists;
}

// Drops the links of slots 0 .. n-1 whose ratio is above limit.
void ratioFilter(const std::vector<FeaturesList*>& lists, int n, double limit)
{
    n = std::min(n, int(Feature::kSlots));
    for (FeaturesList* list : lists) {
        if (!list)
            continue;
        for (Feature* f : *list) {
            if (!f)
                continue;
            for (int j = 0; j < n; ++j) {
                // Each end of a link has its own ratio, so one direction can go while the other
                // stays. A ratio still at 0, as with a lone candidate, passes any limit from 0 up.
                if (f->nn[j].feature && f->nn[j].ratio > limit) {
                    f->nn[j].feature = nullptr;
                    f->nn[j].imgIndex = -1;
                }
            }
        }
    }
}
} // namespace

void FeatureMatch::insertFeature(Feature* candidate, double d, _NNInfo* slots, int n)
{
    if (candidate)
        insertFeature(candidate, candidate->imgIndex, d, slots, n);
}

// Scans the slots in order and stops at the first that is empty, so entries behind a gap are not
// looked at. Suppose a slot holds an image's keypoint at 0.3. An offer at 0.2 from that image
// takes the slot with ratio 0.2 / 0.3 = 0.67; a further one at 0.25 only raises the ratio to 0.8.
void FeatureMatch::insertFeature(Feature* candidate, int image, double d, _NNInfo* slots, int n)
{
    if (!candidate || !slots || n <= 0)
        return;
    _NNInfo* replace = nullptr;
    for (int i = 0; i < n; ++i) {
        _NNInfo& s = slots[i];
        // The symmetric step offers existing links again. Without this exit a keypoint would count
        // as its own runner-up, with ratio 1.
        if (s.feature == candidate)
            return;
        if (!s.feature) {
            s = {candidate, image, d, 0.0};
            return;
        }
        if (s.imgIndex == image) {
            if (d < s.distance) {
                if (s.distance > kTiny)
                    s.ratio = d / s.distance;
                s.feature = candidate;
                s.distance = d;
            } else if (d > kTiny && s.distance / d > s.ratio) {
                // The largest ratio belongs to the closest runner-up, so a farther one leaves it
                // unchanged.
                s.ratio = s.distance / d;
            }
            return;
        }
        // No slot is free for a new image, so the farthest one beyond d gives way, and its ratio
        // is lost with it.
        if (s.distance > d && (!replace || s.distance > replace->distance))
            replace = &s;
    }
    if (replace)
        *replace = {candidate, image, d, 0.0};
}

// 5000 keypoints give 400 checks before clamping. The product is formed in 64 bits because large
// counts times 8 overflow an int, and the upper limit wins if the two limits cross.
int FeatureMatch::treeCheckBudget(const _REGISTRATION_CONFIG& c, int keypoints)
{
    return std::min(c.maxTreeChecks, std::max(c.minTreeChecks, int(int64_t(keypoints) * 8 / 100)));
}

// Offers each keypoint to the keypoints it links to, reading its image from imgIndex. Slots change
// during the walk, so the order of lists affects the result, and a target whose slots hold nearer
// images declines the offer.
void FeatureMatch::bidirectionalMatch(const std::vector<FeaturesList*>& lists, int n)
{
    if (n <= 0)
        return;
    n = std::min(n, int(Feature::kSlots));
    for (FeaturesList* list : lists) {
        if (!list)
            continue;
        for (Feature* f : *list) {
            if (!f)
                continue;
            for (int j = 0; j < n; ++j)
                if (Feature* g = f->nn[j].feature)
                    insertFeature(f, f->nn[j].distance, g->nn, n);
        }
    }
}

void FeatureMatch::bidirectionalMatch(InputImages& images, int n)
{
    bidirectionalMatch(listsOf(images), n);
}

void FeatureMatch::matchImageListFeatures(InputImages& images, const std::vector<_trect*>* rects,
                                          _tprogress_info* info, void (*progress)(int, int),
                                          int threads)
{
    matchFeatureLists(listsOf(images), rects, info, progress, threads);
}

// Resets all links before the check for too little input, so a call with fewer than two images or
// keypoints leaves empty slots rather than old matches.
void FeatureMatch::matchFeatureLists(const std::vector<FeaturesList*>& lists,
                                     const std::vector<_trect*>* rects, _tprogress_info* info,
                                     void (*progress)(int, int), int threads)
{
    Timer::start();
    const _REGISTRATION_CONFIG& c = config ? *config : GlobalRegConfig;
    const int images = int(lists.size());

    // The first keypoint of the first non-empty list decides for all images, so one call should
    // not mix descriptor kinds.
    bool binary = false;
    for (FeaturesList* list : lists) {
        if (list && !list->empty()) {
            binary = list->front() && list->front()->binDescriptor;
            break;
        }
    }

    int64_t total = 0;
    for (int i = 0; i < images; ++i) {
        if (!lists[size_t(i)])
            continue;
        for (Feature* f : *lists[size_t(i)]) {
            if (!f)
                continue;
            // The old distance may stay, because filling an empty slot overwrites the whole entry.
            for (_NNInfo& s : f->nn) {
                s.feature = nullptr;
                s.imgIndex = -1;
                s.ratio = 0.0;
            }
            f->imgIndex = i;
            ++total;
        }
    }
    if (total < 2 || images < 2) {
        Timer::stop();
        return;
    }

    // A slot serves one other image, so more than images - 1 would have no use.
    const int n = std::min(images - 1, int(Feature::kSlots));
    if (binary) {
        // Every keypoint takes part, masked ones and those outside the rectangles included.
        std::vector<Feature*> all;
        all.reserve(size_t(total));
        for (FeaturesList* list : lists)
            if (list)
                for (Feature* f : *list)
                    if (f && f->binDescriptor)
                        all.push_back(f);
        if (all.size() >= 2) {
            const VXMatching::MPLSH index(all.data(), int(all.size()));
            index.matchAll(images, c.maxHammingDistance, threads);
        }
        // Two images give n = 1, but slot 1 is still mirrored and filtered here.
        const int slots = n == 1 ? 2 : n;
        bidirectionalMatch(lists, slots);
        ratioFilter(lists, slots, c.binaryRatioLimit);
        Timer::stop();
        return;
    }

    // Usable keypoints per image; the rectangle list is checked for every image up front.
    std::vector<std::vector<Feature*>> usable(static_cast<size_t>(images));
    std::vector<Feature*> gathered;
    gathered.reserve(size_t(total));
    for (int i = 0; i < images; ++i) {
        const _trect* rect = rects ? rects->at(size_t(i)) : nullptr;
        if (!lists[size_t(i)])
            continue;
        for (Feature* f : *lists[size_t(i)]) {
            if (!f || f->masked || !f->descriptor)
                continue;
            // Left and top edges are inside, right and bottom edges outside, so a keypoint on the
            // border between two adjoining rectangles belongs to one of them.
            if (rect && !(float(rect->left) <= f->x && f->x < float(rect->right) &&
                          float(rect->top) <= f->y && f->y < float(rect->bottom)))
                continue;
            usable[size_t(i)].push_back(f);
            gathered.push_back(f);
        }
    }
    // total also counts masked and excluded keypoints, so the budget does not shrink with the
    // rectangles.
    const int maxChecks = treeCheckBudget(c, int(std::min<int64_t>(total, INT32_MAX)));
    const double maxDist = c.maxDescriptorDistance;

    // The tree is built completely before the parallel loop, since all work items search this one
    // instance.
    VXMatching::KDTree tree(&c);
    tree.computeAxisOrder(gathered.data(), int(gathered.size()));
    tree.root = tree.populateTree(gathered.data(), int(gathered.size()), 0, nullptr);
    tree.flatten();

    // Work items of at most kChunk queries of one image (one, maybe empty, for every image),
    // taken by whichever worker frees up, so that the workers stay busy to the end however
    // unequal the images or busy the cores are.
    struct Chunk {
        int image, begin, end;
    };
    std::vector<Chunk> chunks;
    std::vector<int> imageEnd(static_cast<size_t>(images)); // one past the image's last chunk
    for (int i = 0; i < images; ++i) {
        const int count = int(usable[size_t(i)].size());
        int begin = 0;
        // 300 queries give the ranges 0-128, 128-256 and 256-300. Images with 300, 0 and 128
        // queries get 3, 1 and 1 chunks, so imageEnd is 3, 4, 5.
        do {
            const int end = std::min(count, begin + kChunk);
            chunks.push_back({i, begin, end});
            begin = end;
        } while (begin < count);
        imageEnd[size_t(i)] = int(chunks.size());
    }

    // A query belongs to one chunk only, so workers write the nn slots of different keypoints and
    // need no lock.
    const LoopBody body = [&](int index, void*) {
        const Chunk& chunk = chunks[size_t(index)];
        const std::vector<Feature*>& queries = usable[size_t(chunk.image)];
        const int count = chunk.end - chunk.begin;
        // Query q owns the n entries from q * n on; with n = 3, query 2 has entries 6 to 8.
        std::vector<_NNInfo> results(size_t(count) * size_t(n), _NNInfo{nullptr, -1, kUnsetDistance, 0.0});
        std::vector<VXMatching::KDTreeQuery> batch(static_cast<size_t>(count));
        for (int q = 0; q < count; ++q)
            batch[size_t(q)] = {queries[size_t(chunk.begin + q)]->descriptor, results.data() + size_t(q) * size_t(n), 0};
        VXMatching::KDTreeSearchScratch scratch;
        tree.searchBatch(batch.data(), count, n, chunk.image, maxDist, maxChecks, scratch);
        for (int q = 0; q < count; ++q) {
            const _NNInfo* r = batch[size_t(q)].results;
            Feature* f = queries[size_t(chunk.begin + q)];
            for (int j = 0; j < n; ++j)
                if (r[j].feature && r[j].distance < maxDist)
                    f->nn[j] = {r[j].feature, r[j].imgIndex, r[j].distance, r[j].ratio};
        }
    };
    // Progress counts whole images: those all of whose chunks are done.
    LoopProgress report;
    if (info && progress)
        report = [info, progress, &imageEnd, images, last = -1](int done, int) mutable {
            // Counts the images whose end is at or below done: with ends 3, 4, 5, done = 4 gives
            // 2. As last starts at -1, the first call is reported even at 0 images.
            const int finished = int(std::upper_bound(imageEnd.begin(), imageEnd.end(), done) - imageEnd.begin());
            if (finished == last)
                return;
            last = finished;
            const double fraction = double(finished) / images;
            // Maps the fraction into this step's share of the whole job: start 0.25, end 0.75 and
            // half the images give 50.
            progress(int(100 * (info->start + (info->end - info->start) * fraction)),
                     int(100 * info->total));
        };
    ComputeParallel::forShared(0, int(chunks.size()), threads, body, nullptr, report, report ? 1 : 0);

    // Runs after the loop because it writes into other keypoints' slots. The filter has to come
    // last, since mirrored offers can still raise a ratio above the limit.
    bidirectionalMatch(lists, n);
    ratioFilter(lists, n, c.ratioLimit);
    Timer::stop();
}

} // namespace cbl::VXDetection
