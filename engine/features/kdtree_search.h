#pragma once
// KD-tree over the 64-float descriptors of the tree path of the matcher, searched best bin
// first: one descent to a leaf, then the nearest untaken branches until the check budget is
// spent. Built on the calling thread, then read-only while many queries run in parallel.
#include "engine/features/feature.h"
#include "engine/registration/registration_config.h"

#include <cstdint>

namespace cbl::VXMatching {

struct KDTreeNode {
    double split = 0.0;
    int32_t axis = 0;
    KDTreeNode* parent = nullptr;
    KDTreeNode* left = nullptr;
    KDTreeNode* right = nullptr;
    VXDetection::Feature* leaf = nullptr; // null in inner nodes
};

struct _pnode {
    KDTreeNode* node = nullptr;
    double priority = 0.0;
};

// Untaken branches in descending priority, so the nearest is the last entry; among equal
// priorities the one pushed first pops first. Grows by doubling.
class minPriorityNodeQueue {
public:
    _pnode* entries = nullptr;
    int32_t capacity = 0;
    int32_t count = 0;

    explicit minPriorityNodeQueue(int capacity);
    minPriorityNodeQueue(const minPriorityNodeQueue&) = delete;
    minPriorityNodeQueue& operator=(const minPriorityNodeQueue&) = delete;
    ~minPriorityNodeQueue() { delete[] entries; }

    void push(_pnode entry);
    // The smallest priority; the queue must not be empty.
    _pnode pop() { return entries[--count]; }
    bool empty() const { return count == 0; }
};

struct _axisVariance {
    double variance = 0.0;
    int32_t axis = 0;
};

// qsort comparator: larger variance first.
int axis_var_cmp(const void* a, const void* b);

class KDTree {
public:
    static constexpr int kDims = VXDetection::Feature::kDescriptorFloats;

    int32_t dims = kDims;
    const _REGISTRATION_CONFIG* config = nullptr; // ratioLimit bounds the search
    _axisVariance axisOrder[kDims];
    KDTreeNode* root = nullptr;

    explicit KDTree(const _REGISTRATION_CONFIG* config);
    KDTree(const KDTree&) = delete;
    KDTree& operator=(const KDTree&) = delete;
    ~KDTree() { depopulateTree(root); }

    // Splits are taken on the components in descending order of their population variance
    // over features[0 .. n-1]; must come before populateTree.
    void computeAxisOrder(VXDetection::Feature* const* features, int n);
    // Subtree over features[0 .. n-1], which it reorders; the element of rank n / 2 on the
    // split axis goes right.
    KDTreeNode* populateTree(VXDetection::Feature** features, int n, int depth, KDTreeNode* parent);
    static void depopulateTree(KDTreeNode* node);

    // Offers leaves not of skipImage to the k result entries (FeatureMatch::insertFeature),
    // visiting at most maxChecks leaves. Returns the number of leaves checked.
    int findkNN_BBF(const VXDetection::Feature* query, KDTreeNode* root, VXDetection::_NNInfo* results,
                    int k, int skipImage, double maxDist, int maxChecks) const;

    // Euclidean distance of two 64-float descriptors, summed in single precision.
    static double descriptorDistance(const float* a, const float* b);
};

} // namespace cbl::VXMatching
