#include "engine/features/kdtree_search.h"

#include "engine/features/feature_match.h"
#include "engine/imaging/parallel/compute_parallel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <vector>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace cbl::VXMatching {

using VXDetection::Feature;
using VXDetection::_NNInfo;

minPriorityNodeQueue::minPriorityNodeQueue(int capacity)
    : entries(new _pnode[size_t(std::max(capacity, 1))]), capacity(std::max(capacity, 1))
{
}

void minPriorityNodeQueue::push(_pnode entry)
{
    if (count == capacity) {
        _pnode* grown = new _pnode[size_t(capacity) * 2];
        std::copy(entries, entries + count, grown);
        delete[] entries;
        entries = grown;
        capacity *= 2;
    }
    // Galloping search for the first entry whose priority is not greater than the new one:
    // the new entry goes in front of its equals, so those pop first.
    int lo = 0, hi = count; // answer in [lo, hi]
    int pos = std::max(0, std::min(count / 2, count - 1));
    int stride = count > 8 ? count / 4 : 0;
    while (lo < hi) {
        pos = stride > 1 ? std::clamp(pos, lo, hi - 1) : lo + (hi - lo) / 2;
        if (entries[pos].priority > entry.priority) {
            lo = pos + 1;
            pos += stride;
        } else {
            hi = pos;
            pos -= stride;
        }
        stride /= 2;
    }
    std::copy_backward(entries + lo, entries + count, entries + count + 1);
    entries[lo] = entry;
    ++count;
}

int axis_var_cmp(const void* a, const void* b)
{
    const double va = static_cast<const _axisVariance*>(a)->variance;
    const double vb = static_cast<const _axisVariance*>(b)->variance;
    return va > vb ? -1 : va < vb ? 1 : 0;
}

KDTree::KDTree(const _REGISTRATION_CONFIG* config) : config(config)
{
    for (int d = 0; d < kDims; ++d)
        axisOrder[d] = {0.0, d};
}

void KDTree::computeAxisOrder(Feature* const* features, int n)
{
    // Each component's sums run in feature order on one worker, as they would on one thread.
    const LoopBody component = [&](int d, void*) {
        double sum = 0.0;
        for (int i = 0; i < n; ++i)
            sum += features[i]->descriptor[d];
        const double mean = n > 0 ? sum / n : 0.0;
        double squares = 0.0;
        for (int i = 0; i < n; ++i) {
            const double dev = features[i]->descriptor[d] - mean;
            squares += dev * dev;
        }
        axisOrder[d] = {n > 0 ? squares / n : 0.0, d};
    };
    ComputeParallel::forShared(0, kDims, n >= kParallelFeatures ? 0 : 1, component, nullptr);
    std::qsort(axisOrder, kDims, sizeof(axisOrder[0]), axis_var_cmp);
}

namespace {

// Puts the element of rank t (by component axis) at features[t]; a stable three-way
// partition per round, the pivot drawn from a generator seeded per node so the build repeats
// and leaves the process-wide generator to other threads.
void selectRank(Feature** features, int n, int t, int axis, unsigned seed)
{
    std::minstd_rand rng(seed);
    std::vector<Feature*> smaller, rest;
    smaller.reserve(size_t(n));
    rest.reserve(size_t(n));
    int lo = 0, hi = n - 1;
    for (;;) {
        Feature* const pivot = features[lo + int(rng() % unsigned(hi - lo + 1))];
        const float pv = pivot->descriptor[axis];
        smaller.clear();
        rest.clear();
        for (int j = lo; j <= hi; ++j) {
            Feature* f = features[j];
            if (f->descriptor[axis] < pv)
                smaller.push_back(f);
            else if (f != pivot)
                rest.push_back(f);
        }
        const int i = int(smaller.size());
        Feature** out = std::copy(smaller.begin(), smaller.end(), features + lo);
        *out++ = pivot;
        std::copy(rest.begin(), rest.end(), out);
        if (i == t)
            return;
        if (t > i) {
            t -= i + 1;
            lo += i + 1;
            if (lo == hi)
                return;
        } else {
            hi = lo + i - 1;
            if (i == 1)
                return;
        }
    }
}

} // namespace

// A subtree left to a worker: its features, depth and parent, and where it hangs.
struct PendingSubtree {
    Feature** features;
    int n, depth;
    KDTreeNode* parent;
    KDTreeNode** slot;
};

void KDTree::populateTop(Feature** features, int n, int depth, KDTreeNode* parent, KDTreeNode** slot,
                         int stopDepth, std::vector<PendingSubtree>& pending)
{
    if (n < 1)
        return;
    if (depth == stopDepth && n > 1) {
        pending.push_back({features, n, depth, parent, slot});
        return;
    }
    // The node exactly as populateTree makes it.
    auto* node = new KDTreeNode;
    *slot = node;
    node->axis = axisOrder[depth % kDims].axis;
    node->parent = parent;
    if (n == 1) {
        node->leaf = features[0];
        return;
    }
    const int half = n / 2;
    selectRank(features, n, half, node->axis, unsigned(n + node->axis + 12345678));
    node->split = features[half]->descriptor[node->axis];
    populateTop(features, half, depth + 1, node, &node->left, stopDepth, pending);
    populateTop(features + half, n - half, depth + 1, node, &node->right, stopDepth, pending);
}

KDTreeNode* KDTree::populateTree(Feature** features, int n, int depth, KDTreeNode* parent)
{
    if (n < 1)
        return nullptr;
    if (depth == 0 && !parent && n >= kParallelFeatures) {
        // The top levels here, the 32 subtrees below them on the workers: every node splits
        // the same features the same way, so the tree is the one built on one thread.
        KDTreeNode* root = nullptr;
        std::vector<PendingSubtree> pending;
        try {
            populateTop(features, n, 0, nullptr, &root, 5, pending);
            const LoopBody subtree = [&](int k, void*) {
                const PendingSubtree& p = pending[size_t(k)];
                *p.slot = populateTree(p.features, p.n, p.depth, p.parent);
            };
            ComputeParallel::forShared(0, int(pending.size()), 0, subtree, nullptr);
        } catch (...) {
            depopulateTree(root);
            throw;
        }
        return root;
    }
    auto* node = new KDTreeNode;
    node->axis = axisOrder[depth % kDims].axis;
    node->parent = parent;
    if (n == 1) {
        node->leaf = features[0];
        return node;
    }
    const int half = n / 2;
    selectRank(features, n, half, node->axis, unsigned(n + node->axis + 12345678));
    node->split = features[half]->descriptor[node->axis];
    try {
        node->left = populateTree(features, half, depth + 1, node);
        node->right = populateTree(features + half, n - half, depth + 1, node);
    } catch (...) {
        depopulateTree(node);
        throw;
    }
    return node;
}

void KDTree::depopulateTree(KDTreeNode* node)
{
    if (!node)
        return;
    depopulateTree(node->left);
    depopulateTree(node->right);
    delete node;
}

double KDTree::descriptorDistance(const float* a, const float* b)
{
    float sum = 0.0f;
    for (int d = 0; d < kDims; ++d) {
        const float t = a[d] - b[d];
        sum += t * t;
    }
    return double(std::sqrt(sum));
}

void FlatKDTree::build(const KDTreeNode* root)
{
    nodes.clear();
    leafImage.clear();
    leafFeature.clear();
    storage.reset();
    descriptors = nullptr;
    rootRef = kNone;
    if (!root)
        return;
    size_t leaves = 0;
    std::vector<const KDTreeNode*> stack{root};
    while (!stack.empty()) {
        const KDTreeNode* node = stack.back();
        stack.pop_back();
        if (node->leaf) {
            ++leaves;
            continue;
        }
        for (const KDTreeNode* child : {node->left, node->right})
            if (child)
                stack.push_back(child);
    }
    nodes.reserve(leaves);
    leafImage.reserve(leaves);
    leafFeature.reserve(leaves);
    // 16 spare floats to start the rows on a cache line.
    storage.reset(new float[leaves * kFloats + 16]);
    const auto address = reinterpret_cast<uintptr_t>(storage.get());
    descriptors = storage.get() + ((64 - address % 64) % 64) / sizeof(float);
    rootRef = add(root);
}

int32_t FlatKDTree::add(const KDTreeNode* node)
{
    if (node->leaf) {
        const auto leaf = int32_t(leafFeature.size());
        VXDetection::Feature* f = node->leaf;
        leafFeature.push_back(f);
        leafImage.push_back(f->imgIndex);
        float* row = descriptors + size_t(leaf) * kFloats;
        if (f->descriptor)
            std::copy(f->descriptor, f->descriptor + kFloats, row);
        else
            std::fill(row, row + kFloats, 0.0f);
        return ~leaf;
    }
    const auto index = int32_t(nodes.size());
    nodes.push_back({float(node->split), node->axis, kNone, kNone});
    // An inner node always has two children; a hand-made one without a child gets an empty
    // leaf-less branch that the search never enters.
    const int32_t left = node->left ? add(node->left) : kNone;
    const int32_t right = node->right ? add(node->right) : kNone;
    nodes[size_t(index)].left = left;
    nodes[size_t(index)].right = right;
    return index;
}

namespace {
using Entry = KDTreeSearchScratch::Entry;
using Lane = KDTreeSearchScratch::Lane;
constexpr int kLanes = 8;
constexpr int kFloats = Feature::kDescriptorFloats;

// A four-way min-heap on (priority, push order) pops exactly what the sorted queue pops. The
// four children of an entry share one cache line, and every slot past the last entry holds
// a sentinel that no entry comes after, so the walk down needs no bounds test.
constexpr Entry kSentinel{std::numeric_limits<double>::infinity(), UINT32_MAX, -1};
constexpr int kSpare = 4;

inline bool before(const Entry& a, const Entry& b)
{
    return a.priority < b.priority || (a.priority == b.priority && a.order < b.order);
}

// Entry p at base[p]; children 4p + 1 .. 4p + 4 start a cache line when base + 1 does.
void grow(Lane& lane)
{
    const size_t capacity = std::max<size_t>(256, 2 * lane.capacity);
    std::vector<Entry> storage(capacity + kSpare + 4, kSentinel);
    const auto address = reinterpret_cast<uintptr_t>(storage.data() + 1);
    Entry* base = storage.data() + ((64 - address % 64) % 64) / sizeof(Entry);
    if (lane.base)
        std::copy(lane.base, lane.base + lane.size, base);
    lane.heap.swap(storage);
    lane.base = base;
    lane.capacity = capacity;
}

inline void push(Lane& lane, int32_t ref, double priority)
{
    if (size_t(lane.size) + 1 > lane.capacity)
        grow(lane);
    Entry* h = lane.base;
    // The newest entry comes after every equal one, so only a larger priority gives way.
    int i = lane.size++;
    while (i > 0) {
        const int parent = (i - 1) / 4;
        if (!(priority < h[parent].priority))
            break;
        h[i] = h[parent];
        i = parent;
    }
    h[i] = {priority, lane.order++, ref};
}

inline int32_t pop(Lane& lane)
{
    Entry* h = lane.base;
    const int32_t top = h[0].ref;
    const Entry last = h[--lane.size];
    h[lane.size] = kSentinel;
    // Move the hole down to a leaf along the earliest children, then bring last up into it.
    int i = 0;
    for (int c = 1; c < lane.size; c = 4 * i + 1) {
        const int a = c + int(before(h[c + 1], h[c]));
        const int b = c + 2 + int(before(h[c + 3], h[c + 2]));
        const int m = before(h[b], h[a]) ? b : a;
        h[i] = h[m];
        i = m;
    }
    while (i > 0) {
        const int parent = (i - 1) / 4;
        if (!before(last, h[parent]))
            break;
        h[i] = h[parent];
        i = parent;
    }
    h[i] = last;
    return top;
}

// Squared distances of kLanes descriptor pairs, four pairs per vector. Every pair's sum still
// runs component by component in single precision, so it rounds exactly as
// descriptorDistance does.
void squaredDistances(const float* const* a, const float* const* b, float* out)
{
#if defined(__SSE2__)
    __m128 low = _mm_setzero_ps(), high = _mm_setzero_ps();
    for (int c = 0; c < kFloats; c += 4) {
        __m128 r[kLanes];
        for (int l = 0; l < kLanes; ++l) {
            const __m128 t = _mm_sub_ps(_mm_loadu_ps(a[l] + c), _mm_loadu_ps(b[l] + c));
            r[l] = _mm_mul_ps(t, t);
        }
        _MM_TRANSPOSE4_PS(r[0], r[1], r[2], r[3]);
        _MM_TRANSPOSE4_PS(r[4], r[5], r[6], r[7]);
        for (int j = 0; j < 4; ++j) {
            low = _mm_add_ps(low, r[j]);
            high = _mm_add_ps(high, r[4 + j]);
        }
    }
    _mm_storeu_ps(out, low);
    _mm_storeu_ps(out + 4, high);
#else
    for (int l = 0; l < kLanes; ++l) {
        float sum = 0.0f;
        for (int c = 0; c < kFloats; ++c) {
            const float t = a[l][c] - b[l][c];
            sum += t * t;
        }
        out[l] = sum;
    }
#endif
}
} // namespace

void FlatKDTree::startQuery(Lane& lane, int query, const float* q) const
{
    lane.query = query;
    // Every slot past the last entry must hold a sentinel.
    std::fill(lane.base, lane.base + lane.size, kSentinel);
    lane.size = 0;
    lane.order = 0;
    lane.checks = 0;
    lane.pending = -1;
    const Node& top = nodes[size_t(rootRef)];
    push(lane, rootRef, std::fabs(double(q[top.axis]) - double(top.split)));
}

// One round of the loop of findkNN_BBF: pop, bound, descend, count the check; the leaf found
// is left pending, to be offered with the other lanes' leaves.
bool FlatKDTree::step(Lane& lane, const KDTreeQuery& query, int k, int skipImage, double maxDist, int maxChecks,
                      double ratioLimit) const
{
    if (lane.size == 0 || lane.checks >= maxChecks)
        return false;
    const float* q = query.descriptor;
    int32_t ref = pop(lane);
    double worst = 0.0;
    for (int j = 0; j < k; ++j)
        worst = std::max(worst, query.results[j].distance);
    const double bound = std::min(maxDist, worst / ratioLimit);
    while (ref >= 0) {
        const Node& node = nodes[size_t(ref)];
        const double v = q[node.axis];
        const double split = node.split;
        if (split >= v) {
            if (v + bound > split && node.right != kNone)
                push(lane, node.right, std::fabs(v - split));
            ref = node.left;
        } else {
            if (split >= v - bound && node.left != kNone)
                push(lane, node.left, std::fabs(v - split));
            ref = node.right;
        }
    }
    if (ref == kNone)
        return true;
    ++lane.checks;
    if (leafImage[size_t(~ref)] != skipImage) {
        lane.pending = ~ref;
#if defined(__SSE2__)
        // Fetched while the other lanes step; summed after them.
        const char* row = reinterpret_cast<const char*>(descriptorOf(lane.pending));
        for (int line = 0; line < kFloats * int(sizeof(float)); line += 64)
            _mm_prefetch(row + line, _MM_HINT_T0);
#endif
    }
    return true;
}

void FlatKDTree::searchBatch(KDTreeQuery* queries, int count, int k, int skipImage, double maxDist, int maxChecks,
                             double ratioLimit, KDTreeSearchScratch& scratch) const
{
    for (int i = 0; i < count; ++i)
        queries[i].checks = 0;
    if (rootRef == kNone)
        return;
    if (rootRef < 0) {
        const int32_t leaf = ~rootRef;
        for (int i = 0; i < count; ++i) {
            if (!queries[i].descriptor)
                continue;
            if (leafImage[size_t(leaf)] != skipImage)
                VXDetection::FeatureMatch::insertFeature(leafFeature[size_t(leaf)], leafImage[size_t(leaf)],
                                                         KDTree::descriptorDistance(queries[i].descriptor, descriptorOf(leaf)),
                                                         queries[i].results, k);
            queries[i].checks = 1;
        }
        return;
    }
    scratch.lanes.resize(kLanes);
    int next = 0;
    // Starts the lane on the next query and takes its first step; false when none is left.
    auto startNext = [&](Lane& lane) {
        while (next < count) {
            const int index = next++;
            KDTreeQuery& query = queries[index];
            if (!query.descriptor)
                continue;
            startQuery(lane, index, query.descriptor);
            if (step(lane, query, k, skipImage, maxDist, maxChecks, ratioLimit))
                return true;
            query.checks = lane.checks;
        }
        lane.query = -1;
        return false;
    };
    for (Lane& lane : scratch.lanes)
        startNext(lane);
    static const float zeros[kFloats] = {};
    const float* a[kLanes];
    const float* b[kLanes];
    float squares[kLanes];
    for (;;) {
        bool any = false;
        for (int l = 0; l < kLanes; ++l) {
            const Lane& lane = scratch.lanes[size_t(l)];
            const bool offering = lane.query >= 0 && lane.pending >= 0;
            a[l] = offering ? queries[lane.query].descriptor : zeros;
            b[l] = offering ? descriptorOf(lane.pending) : zeros;
            any = any || lane.query >= 0;
        }
        if (!any)
            return;
        squaredDistances(a, b, squares);
        for (int l = 0; l < kLanes; ++l) {
            Lane& lane = scratch.lanes[size_t(l)];
            if (lane.query < 0)
                continue;
            KDTreeQuery& query = queries[lane.query];
            if (lane.pending >= 0) {
                VXDetection::FeatureMatch::insertFeature(leafFeature[size_t(lane.pending)],
                                                         leafImage[size_t(lane.pending)],
                                                         double(std::sqrt(squares[l])), query.results, k);
                lane.pending = -1;
            }
            if (!step(lane, query, k, skipImage, maxDist, maxChecks, ratioLimit)) {
                query.checks = lane.checks;
                startNext(lane);
            }
        }
    }
}

void KDTree::flatten()
{
    packed.build(root);
    packedRoot = root;
}

void KDTree::searchBatch(KDTreeQuery* queries, int count, int k, int skipImage, double maxDist, int maxChecks,
                         KDTreeSearchScratch& scratch) const
{
    if (packedRoot != root) {
        for (int i = 0; i < count; ++i)
            queries[i].checks = 0;
        return;
    }
    packed.searchBatch(queries, count, k, skipImage, maxDist, maxChecks, config ? config->ratioLimit : 0.74, scratch);
}

int KDTree::findkNN_BBF(const Feature* query, KDTreeNode* start, _NNInfo* results, int k,
                        int skipImage, double maxDist, int maxChecks) const
{
    if (!start || !query || !query->descriptor)
        return 0;
    KDTreeSearchScratch scratch;
    KDTreeQuery one{query->descriptor, results, 0};
    const double ratioLimit = config ? config->ratioLimit : 0.74;
    if (start == packedRoot) {
        packed.searchBatch(&one, 1, k, skipImage, maxDist, maxChecks, ratioLimit, scratch);
    } else {
        FlatKDTree subtree;
        subtree.build(start);
        subtree.searchBatch(&one, 1, k, skipImage, maxDist, maxChecks, ratioLimit, scratch);
    }
    return one.checks;
}

} // namespace cbl::VXMatching
