#include "engine/features/kdtree_search.h"

#include "engine/features/feature_match.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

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
    for (int d = 0; d < kDims; ++d) {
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
    }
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

KDTreeNode* KDTree::populateTree(Feature** features, int n, int depth, KDTreeNode* parent)
{
    if (n < 1)
        return nullptr;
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

int KDTree::findkNN_BBF(const Feature* query, KDTreeNode* start, _NNInfo* results, int k,
                        int skipImage, double maxDist, int maxChecks) const
{
    if (!start || !query || !query->descriptor)
        return 0;
    const float* q = query->descriptor;
    auto offer = [&](Feature* f) {
        VXDetection::FeatureMatch::insertFeature(f, descriptorDistance(q, f->descriptor), results, k);
    };
    if (start->leaf) {
        if (start->leaf->imgIndex != skipImage)
            offer(start->leaf);
        return 1;
    }
    const double ratioLimit = config ? config->ratioLimit : 0.74;
    minPriorityNodeQueue queue(maxChecks);
    queue.push({start, std::fabs(double(q[start->axis]) - start->split)});
    int checks = 0;
    while (!queue.empty() && checks < maxChecks) {
        KDTreeNode* node = queue.pop().node;
        double worst = 0.0;
        for (int j = 0; j < k; ++j)
            worst = std::max(worst, results[j].distance);
        const double bound = std::min(maxDist, worst / ratioLimit);
        while (!node->leaf) {
            const double v = q[node->axis];
            const double split = node->split;
            if (split >= v) {
                if (v + bound > split)
                    queue.push({node->right, std::fabs(v - split)});
                node = node->left;
            } else {
                if (split >= v - bound)
                    queue.push({node->left, std::fabs(v - split)});
                node = node->right;
            }
        }
        if (node->leaf->imgIndex != skipImage)
            offer(node->leaf);
        ++checks;
    }
    return checks;
}

} // namespace cbl::VXMatching
