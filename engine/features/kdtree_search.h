#pragma once
// KD-tree over the 64-float descriptors of the tree path of the matcher, searched best bin
// first: one descent to a leaf, then the nearest untaken branches until the check budget is
// spent. Built on the calling thread, then read-only while many queries run in parallel.
#include "engine/features/feature.h"
#include "engine/registration/registration_config.h"

#include <cstdint>
#include <memory>
#include <vector>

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

// One query of a batch: its descriptor and its k result entries, set up by the caller;
// checks receives the number of leaves checked.
struct KDTreeQuery {
    const float* descriptor = nullptr;
    VXDetection::_NNInfo* results = nullptr;
    int checks = 0;
};

// The queues of a batch's searches, reused from query to query, so that a query allocates
// nothing once they have grown.
struct KDTreeSearchScratch {
    struct Entry {
        double priority;
        uint32_t order; // push count: equal priorities pop in push order
        int32_t ref;
    };
    struct Lane {
        std::vector<Entry> heap; // storage of the queue below
        Entry* base = nullptr;   // size entries, then sentinels
        size_t capacity = 0;
        int size = 0;
        uint32_t order = 0;
        int query = -1; // -1: idle
        int32_t pending = -1; // leaf found by the last step, offered before the next one; or -1
        int checks = 0;
    };
    std::vector<Lane> lanes;
};

// The tree packed for the search: inner nodes in preorder (16 bytes each), a child
// reference >= 0 an inner node and < 0 the leaf ~ref; a leaf's image, keypoint and
// descriptor in arrays by leaf number, descriptors 64-byte aligned. The search visits the
// same leaves in the same order as on the node tree and offers them the same way.
class FlatKDTree {
public:
    void build(const KDTreeNode* root);

    // Searches the queries of one image (skipImage) eight at a time, a step each in turn, so
    // that the distances of the eight leaves found are summed side by side; every query's
    // result is the one it would get alone.
    void searchBatch(KDTreeQuery* queries, int count, int k, int skipImage, double maxDist, int maxChecks,
                     double ratioLimit, KDTreeSearchScratch& scratch) const;

private:
    static constexpr int32_t kNone = INT32_MIN;
    struct Node {
        float split; // a descriptor component, so single precision holds it exactly
        int32_t axis;
        int32_t left, right;
    };
    int32_t add(const KDTreeNode* node);
    const float* descriptorOf(int32_t leaf) const { return descriptors + size_t(leaf) * kFloats; }
    void startQuery(KDTreeSearchScratch::Lane& lane, int query, const float* descriptor) const;
    bool step(KDTreeSearchScratch::Lane& lane, const KDTreeQuery& query, int k, int skipImage, double maxDist,
              int maxChecks, double ratioLimit) const;

    static constexpr int kFloats = VXDetection::Feature::kDescriptorFloats;
    std::vector<Node> nodes;
    std::vector<int32_t> leafImage;
    std::vector<VXDetection::Feature*> leafFeature;
    std::unique_ptr<float[]> storage;
    float* descriptors = nullptr;
    int32_t rootRef = kNone;
};

struct _axisVariance {
    double variance = 0.0;
    int32_t axis = 0;
};

// qsort comparator: larger variance first.
int axis_var_cmp(const void* a, const void* b);

struct PendingSubtree;

class KDTree {
public:
    static constexpr int kDims = VXDetection::Feature::kDescriptorFloats;
    // Features from which the axis order and the tree are computed on the pool.
    static constexpr int kParallelFeatures = 4096;

    int32_t dims = kDims;
    const _REGISTRATION_CONFIG* config = nullptr; // ratioLimit bounds the search
    _axisVariance axisOrder[kDims];
    KDTreeNode* root = nullptr;
    FlatKDTree packed;
    const KDTreeNode* packedRoot = nullptr; // the root packed was built from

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
    // Packs the tree under root for the searches; call again after root changes.
    void flatten();

    // Offers leaves not of skipImage to the k result entries (FeatureMatch::insertFeature),
    // visiting at most maxChecks leaves. Returns the number of leaves checked.
    int findkNN_BBF(const VXDetection::Feature* query, KDTreeNode* root, VXDetection::_NNInfo* results,
                    int k, int skipImage, double maxDist, int maxChecks) const;
    // findkNN_BBF from root for each query on the packed tree, without allocating once scratch
    // has grown. Needs flatten after the last change of root; until then nothing is checked.
    void searchBatch(KDTreeQuery* queries, int count, int k, int skipImage, double maxDist, int maxChecks,
                     KDTreeSearchScratch& scratch) const;

    // Euclidean distance of two 64-float descriptors, summed in single precision.
    static double descriptorDistance(const float* a, const float* b);

private:
    // populateTree down to stopDepth, leaving the subtrees there to pending.
    void populateTop(VXDetection::Feature** features, int n, int depth, KDTreeNode* parent, KDTreeNode** slot,
                     int stopDepth, std::vector<PendingSubtree>& pending);
};

} // namespace cbl::VXMatching
