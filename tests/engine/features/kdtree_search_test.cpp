// The KD-tree of the float-descriptor matcher: build, push conditions, check budget, queue.
#include "engine/features/kdtree_search.h"

#include "engine/features/feature_match.h"
#include "engine/imaging/parallel/thread_pool.h"

#include "matching_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

using cbl::VXDetection::_NNInfo;
using cbl::VXMatching::_pnode;
using cbl::VXMatching::KDTree;
using cbl::VXMatching::KDTreeNode;
using cbl::VXMatching::minPriorityNodeQueue;
using namespace matching_test;

namespace {

// Result slots in their empty state. The distance of 1000000 loses to real candidates, and while
// one slot still holds it the search bound stays at the given maximum distance.
struct Results {
    explicit Results(int k) : entries(size_t(k))
    {
        for (_NNInfo& e : entries)
            e = {nullptr, -1, 1000000.0, 0.0};
    }
    std::vector<_NNInfo> entries;
};

// KDTree works through the pointer it is given, so each test declares the config before the tree
// and keeps it alive as long. ratioLimit widens the search bound, as referenceSearch below shows.
_REGISTRATION_CONFIG searchConfig()
{
    _REGISTRATION_CONFIG c{};
    c.ratioLimit = 0.74;
    c.maxDescriptorDistance = 0.4;
    return c;
}

} // namespace

TEST(KDTree, OneKeypointIsALeafOfferedWithoutTheQueue)
{
    const _REGISTRATION_CONFIG c = searchConfig();
    // list holds the keypoints that go into the tree; keep holds the queries, which must stay out
    // of it.
    FeaturesList list, keep;
    list.push_back(axisFeature(3, 0.25f, 1));
    KDTree tree(&c);
    // The axis order has to be ready before populateTree, which takes its split axes from it. The
    // last two arguments of populateTree are the depth and the parent, 0 and null for a root.
    tree.computeAxisOrder(list.data(), 1);
    tree.root = tree.populateTree(list.data(), 1, 0, nullptr);
    ASSERT_NE(tree.root, nullptr);
    EXPECT_EQ(tree.root->leaf, list[0]);
    Feature* q = keep.emplace_back(axisFeature(3, 0.0f, 0));
    Results r(1);
    // maxChecks 0 would leave a queue search without any check: the leaf is offered anyway.
    tree.findkNN_BBF(q, tree.root, r.entries.data(), 1, 0, 0.4, 0);
    EXPECT_EQ(r.entries[0].feature, list[0]);
    // The stored distance is the plain length 0.25, not its square 0.0625.
    EXPECT_DOUBLE_EQ(r.entries[0].distance, 0.25);
    // The own image is not offered.
    Results own(1);
    // Changing the stored keypoint is enough, since the leaf points to it. Image 0 is also the
    // image to skip in the call below, so the slot must remain empty.
    list[0]->imgIndex = 0;
    Feature* q2 = keep.emplace_back(axisFeature(3, 0.0f, 0));
    tree.findkNN_BBF(q2, tree.root, own.entries.data(), 1, 0, 0.4, 10);
    EXPECT_EQ(own.entries[0].feature, nullptr);
}

TEST(KDTree, EqualComponentsStillSplitByPosition)
{
    const _REGISTRATION_CONFIG c = searchConfig();
    // Counts leaves with an explicit stack. It pushes both children without a null check, which
    // relies on inner nodes having two.
    auto leaves = [](KDTreeNode* node) {
        int count = 0;
        std::vector<KDTreeNode*> stack{node};
        while (!stack.empty()) {
            KDTreeNode* n = stack.back();
            stack.pop_back();
            if (n->leaf)
                ++count;
            else {
                stack.push_back(n->left);
                stack.push_back(n->right);
            }
        }
        return count;
    };
    // With identical components a split by value would put everything on one side and never end.
    // Splitting by rank gives n / 2 to the left and the rest to the right: 5 becomes 2 and 3, 13
    // becomes 6 and 7.
    for (int n : {2, 5, 8, 13}) {
        FeaturesList list;
        for (int i = 0; i < n; ++i)
            list.push_back(floatFeature(std::vector<float>(64, 0.5f), i));
        KDTree tree(&c);
        tree.computeAxisOrder(list.data(), n);
        // populateTree reorders the array it is given, so it gets a copy and list keeps the
        // original order for the comparison below.
        std::vector<Feature*> work(list.begin(), list.end());
        tree.root = tree.populateTree(work.data(), n, 0, nullptr);
        ASSERT_FALSE(tree.root->leaf);
        EXPECT_EQ(tree.root->split, 0.5);
        EXPECT_EQ(leaves(tree.root->left), n / 2) << n;
        EXPECT_EQ(leaves(tree.root->right), n - n / 2) << n;
        // Sorting both pointer lists makes them comparable as sets: a keypoint lost or taken twice
        // during partitioning would show.
        std::sort(work.begin(), work.end());
        std::vector<Feature*> all(list.begin(), list.end());
        std::sort(all.begin(), all.end());
        EXPECT_EQ(work, all) << "a reordering, nothing lost";
    }
}

TEST(KDTree, AxesAreTakenByDescendingVariance)
{
    const _REGISTRATION_CONFIG c = searchConfig();
    FeaturesList list, keep;
    for (int i = 0; i < 6; ++i) {
        std::vector<float> v(64, 0.0f);
        v[7] = float(i);        // widest spread
        v[2] = float(i % 2);    // second
        v[40] = 0.1f * float(i); // third
        list.push_back(floatFeature(v, i));
    }
    KDTree tree(&c);
    tree.computeAxisOrder(list.data(), 6);
    // Components 7, 2 and 40 have variances of about 2.92, 0.25 and 0.029. The other components
    // are constant, so their order is a tie and is not checked.
    EXPECT_EQ(tree.axisOrder[0].axis, 7);
    EXPECT_EQ(tree.axisOrder[1].axis, 2); // variance 0.25 against 0.029 for 0.1 i
    EXPECT_EQ(tree.axisOrder[2].axis, 40);
    tree.root = tree.populateTree(list.data(), 6, 0, nullptr);
    EXPECT_EQ(tree.root->axis, 7);
    // The values on axis 7 are 0 to 5 and the split is the value of rank 6 / 2 = 3, so 0, 1, 2 go
    // left and 3, 4, 5 go right.
    EXPECT_EQ(tree.root->split, 3.0); // rank 3 goes right
}

// A two-leaf tree split on axis 0 at 0.5: the query lies at v, the budget bounds the search.
TEST(KDTree, PushConditionsAndSplitTies)
{
    _REGISTRATION_CONFIG c = searchConfig();
    struct Case {
        float v;         // query component on the split axis
        double maxDist;  // bound while no result is filled
        bool farOffered; // the leaf across the split was reached
        const char* why;
    };
    // Leaves: left 0.25, right 0.5 (rank 1 of two goes right, split 0.5).
    const Case cases[] = {
        {0.5f, 0.3, true, "on the split: descends left, the right pushed since v + b > split"},
        {0.375f, 0.125, false, "left side, v + bound == split: not pushed (strict)"},
        {0.375f, 0.1251, true, "left side, v + bound > split: pushed"},
        {0.625f, 0.125, true, "right side, split == v - bound: pushed (not strict)"},
        {0.625f, 0.1249, false, "right side, split < v - bound: not pushed"},
    };
    // With empty slots the bound b equals maxDist. For v = 0.375 and b = 0.125 the sum is exactly
    // 0.5, and 0.5 > 0.5 fails; for v = 0.625 the difference is exactly 0.5, and 0.5 >= 0.5 holds.
    // These fractions are exact in binary, so rounding cannot blur the ties.
    for (const Case& cs : cases) {
        FeaturesList list, keep;
        Feature* low = axisFeature(0, 0.25f, 1);
        Feature* high = axisFeature(0, 0.5f, 2);
        // The higher value goes in first, so the tree must order the two itself.
        list.push_back(high);
        list.push_back(low);
        KDTree tree(&c);
        // Written by hand in place of computeAxisOrder, so that the root splits on axis 0.
        for (int d = 0; d < 64; ++d)
            tree.axisOrder[d] = {0.0, d};
        tree.root = tree.populateTree(list.data(), 2, 0, nullptr);
        ASSERT_EQ(tree.root->split, 0.5);
        ASSERT_EQ(tree.root->left->leaf, low);
        Feature* q = keep.emplace_back(axisFeature(0, cs.v, 0));
        // Two slots for two leaves: neither can push the other out, so a leaf missing from the
        // results was not reached.
        Results r(2);
        const int checks = tree.findkNN_BBF(q, tree.root, r.entries.data(), 2, 0, cs.maxDist, 10);
        const Feature* nearSide = cs.v <= 0.5f ? low : high;
        const Feature* farSide = nearSide == low ? high : low;
        // maxDist limits which branches are pushed, not what is stored. In the fourth case the far
        // leaf lies 0.375 away, beyond the bound of 0.125, and still lands in the results.
        const bool farSeen = r.entries[0].feature == farSide || r.entries[1].feature == farSide;
        EXPECT_TRUE(r.entries[0].feature == nearSide || r.entries[1].feature == nearSide) << cs.why;
        EXPECT_EQ(farSeen, cs.farOffered) << cs.why;
        EXPECT_EQ(checks, cs.farOffered ? 2 : 1) << cs.why;
        if (cs.v == 0.5f) { // the tie descends left first: its leaf fills slot 0
            // Slots are not sorted by distance: low at 0.25 stays in slot 0 although high, offered
            // second, has distance 0. Code that needs the nearest must look at all slots.
            EXPECT_EQ(r.entries[0].feature, low) << cs.why;
        }
    }
}

TEST(KDTree, OwnImageLeafCostsACheck)
{
    const _REGISTRATION_CONFIG c = searchConfig();
    FeaturesList list, keep;
    Feature* own = list.emplace_back(axisFeature(0, 0.1f, 0));
    Feature* other = list.emplace_back(axisFeature(0, 0.3f, 1));
    KDTree tree(&c);
    tree.computeAxisOrder(list.data(), 2);
    // The split is 0.3, the value of rank 1. The query at 0.1 descends left to the keypoint of its
    // own image, and the right side is pushed because 0.1 + 0.4 > 0.3.
    tree.root = tree.populateTree(list.data(), 2, 0, nullptr);
    Feature* q = keep.emplace_back(axisFeature(0, 0.1f, 0));
    Results r(1);
    // One check: the own leaf, reached first, uses it up.
    EXPECT_EQ(tree.findkNN_BBF(q, tree.root, r.entries.data(), 1, 0, 0.4, 1), 1);
    // The skipped leaf used up the budget, so the slot is empty although a valid neighbour waits
    // in the queue.
    EXPECT_EQ(r.entries[0].feature, nullptr);
    Results r2(1);
    // The second check takes the pushed right side and reaches the keypoint of image 1.
    EXPECT_EQ(tree.findkNN_BBF(q, tree.root, r2.entries.data(), 1, 0, 0.4, 2), 2);
    EXPECT_EQ(r2.entries[0].feature, other);
    (void)own;
}

TEST(KDTreeQueue, EqualPrioritiesPopInPushOrderPastItsCapacity)
{
    // The nodes serve only as addresses: subtracting the array start from a popped pointer gives
    // back the push number.
    KDTreeNode nodes[40];
    minPriorityNodeQueue queue(4);
    // Priorities 3, 1, 2 repeating; within each priority the pushes must pop in order.
    for (int i = 0; i < 40; ++i)
        queue.push({&nodes[i], double((i * 7) % 3)});
    // The 4 given to the constructor is a starting size. The queue must grow rather than drop
    // entries, or branches of a search would be lost.
    EXPECT_GE(queue.capacity, 40);
    std::vector<int> popped;
    double last = -1.0;
    while (!queue.empty()) {
        const _pnode e = queue.pop();
        EXPECT_GE(e.priority, last);
        last = e.priority;
        popped.push_back(int(e.node - nodes));
    }
    ASSERT_EQ(popped.size(), 40u);
    for (size_t i = 1; i < popped.size(); ++i) {
        // Where two neighbours in pop order share a priority, the one pushed earlier must come
        // first. Pushes 0, 3, 6 share priority 0 and must leave in that order.
        if ((popped[i] * 7) % 3 == (popped[i - 1] * 7) % 3) {
            EXPECT_LT(popped[i - 1], popped[i]);
        }
    }
    // Sorted insertion against a plain stable sort, on many sizes and ties.
    std::mt19937 rng(7);
    for (int round = 0; round < 50; ++round) {
        // Starting from capacity 1 makes the queue grow in nearly all rounds, and five priorities
        // for up to 60 entries force many ties.
        minPriorityNodeQueue q(1);
        std::vector<std::pair<double, int>> ref;
        const int count = 1 + int(rng() % 60);
        for (int i = 0; i < count; ++i) {
            const double p = double(rng() % 5);
            // Node addresses repeat beyond 40 entries, so this part compares priorities; the order
            // within ties is covered by the first part.
            q.push({&nodes[i % 40], p});
            ref.push_back({p, i});
        }
        std::stable_sort(ref.begin(), ref.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& r : ref) {
            ASSERT_FALSE(q.empty());
            EXPECT_EQ(q.pop().priority, r.first);
        }
    }
}

namespace {

// The search as the node tree and the sorted queue describe it, one leaf at a time.
int referenceSearch(const KDTree& tree, const Feature* query, _NNInfo* results, int k, int skipImage,
                    double maxDist, int maxChecks)
{
    const float* q = query->descriptor;
    KDTreeNode* root = tree.root;
    // Storing goes through the insertFeature and descriptorDistance of the engine, so a difference
    // in the results points to the order or choice of leaves, not to the arithmetic.
    auto offer = [&](Feature* f) {
        cbl::VXDetection::FeatureMatch::insertFeature(f, KDTree::descriptorDistance(q, f->descriptor), results, k);
    };
    // A root that is itself a leaf bypasses queue and budget and counts as one check, even with
    // maxChecks 0 or a skipped image.
    if (root->leaf) {
        if (root->leaf->imgIndex != skipImage)
            offer(root->leaf);
        return 1;
    }
    minPriorityNodeQueue queue(maxChecks);
    queue.push({root, std::fabs(double(q[root->axis]) - root->split)});
    int checks = 0;
    // The budget is tested before a branch is taken, so with an inner root and maxChecks 0 no leaf
    // is visited and the result is 0.
    while (!queue.empty() && checks < maxChecks) {
        KDTreeNode* node = queue.pop().node;
        // The slots are unsorted, so the worst distance needs a scan over all k.
        double worst = 0.0;
        for (int j = 0; j < k; ++j)
            worst = std::max(worst, results[j].distance);
        // One empty slot makes the second term huge and maxDist decides. With a worst distance of
        // 0.2 and ratio 0.74 the bound becomes about 0.27, wider than 0.2 itself. It is fixed for
        // the whole descent; what the leaf brings counts from the next pop on.
        const double bound = std::min(maxDist, worst / tree.config->ratioLimit);
        while (!node->leaf) {
            const double v = q[node->axis];
            // A query on the split goes left, although keypoints with that same value may lie on
            // the right. The push test then has to bring in the right side.
            if (node->split >= v) {
                if (v + bound > node->split)
                    queue.push({node->right, std::fabs(v - node->split)});
                node = node->left;
            } else {
                // Not strict, unlike the test for the left side: a split exactly at the edge of
                // the bound is still pushed. The two comparisons must not be made alike, or the
                // leaf counts change.
                if (node->split >= v - bound)
                    queue.push({node->left, std::fabs(v - node->split)});
                node = node->right;
            }
        }
        if (node->leaf->imgIndex != skipImage)
            offer(node->leaf);
        // Counted whether or not the leaf was offered, so keypoints of the skipped image cost
        // budget too.
        ++checks;
    }
    return checks;
}

} // namespace

// Coarse components make many equal priorities and split values; the search, alone or in
// batches on the packed tree, must check the same leaves and fill the same entries.
TEST(KDTree, SearchMatchesTheQueueSearchWithManyTies)
{
    const _REGISTRATION_CONFIG c = searchConfig();
    std::mt19937 rng(5);
    FeaturesList list;
    for (int i = 0; i < 300; ++i) {
        std::vector<float> v(64);
        // Components take one of four values, 0 to 0.375 in steps of 0.125. These are exact in
        // binary, so equal distances to a split are truly equal and the pop order depends on the
        // tie rule.
        for (float& x : v)
            x = 0.125f * float(rng() % 4);
        list.push_back(floatFeature(v, i % 5));
    }
    KDTree tree(&c);
    tree.computeAxisOrder(list.data(), int(list.size()));
    std::vector<Feature*> work(list.begin(), list.end());
    tree.root = tree.populateTree(work.data(), int(work.size()), 0, nullptr);
    struct Case {
        int k, maxChecks;
        double maxDist;
    };
    // The corners are a budget of one leaf, a budget of none, and one of 1000 that exceeds the 300
    // leaves, so that search ends with an empty queue. No two descriptors are more than 8 * 0.375
    // = 3 apart, so maxDist 10 leaves the limit to the filled slots.
    const Case cases[] = {{1, 1, 0.4}, {2, 7, 0.4}, {4, 50, 0.4}, {4, 50, 10.0}, {3, 1000, 10.0}, {4, 0, 0.4}};
    for (bool packed : {false, true}) {
        if (packed)
            tree.flatten();
        for (const Case& cs : cases) {
            const int queries = 40;
            // Query i owns the k entries starting at i * k. The three arrays start from the same
            // empty state, because that state sets the first bounds.
            std::vector<_NNInfo> expected(size_t(queries * cs.k), {nullptr, -1, 1000000.0, 0.0});
            std::vector<_NNInfo> alone = expected, batched = expected;
            std::vector<cbl::VXMatching::KDTreeQuery> batch;
            std::vector<int> expectedChecks;
            for (int i = 0; i < queries; ++i) {
                const Feature* query = list[size_t(i)];
                expectedChecks.push_back(referenceSearch(tree, query, &expected[size_t(i * cs.k)], cs.k, 0,
                                                         cs.maxDist, cs.maxChecks));
                EXPECT_EQ(tree.findkNN_BBF(query, tree.root, &alone[size_t(i * cs.k)], cs.k, 0, cs.maxDist,
                                           cs.maxChecks),
                          expectedChecks.back());
                // The query keeps a pointer into batched, which must not be resized before
                // searchBatch has run. checks starts at -1, a count no search returns, so a query
                // left out would be noticed.
                batch.push_back({query->descriptor, &batched[size_t(i * cs.k)], -1});
            }
            if (packed) {
                cbl::VXMatching::KDTreeSearchScratch scratch;
                tree.searchBatch(batch.data(), queries, cs.k, 0, cs.maxDist, cs.maxChecks, scratch);
            }
            for (int i = 0; i < queries; ++i) {
                if (packed) {
                    EXPECT_EQ(batch[size_t(i)].checks, expectedChecks[size_t(i)]) << i;
                }
                for (int j = 0; j < cs.k; ++j) {
                    const size_t e = size_t(i * cs.k + j);
                    // Compared exactly, slot by slot: a faster search must keep the order of
                    // insertion and the rounding of the distances, not just find the same
                    // neighbours.
                    EXPECT_EQ(alone[e].feature, expected[e].feature) << i << " " << j;
                    EXPECT_EQ(alone[e].distance, expected[e].distance);
                    EXPECT_EQ(alone[e].ratio, expected[e].ratio);
                    if (packed) {
                        EXPECT_EQ(batched[e].feature, expected[e].feature) << i << " " << j;
                        EXPECT_EQ(batched[e].distance, expected[e].distance);
                        EXPECT_EQ(batched[e].ratio, expected[e].ratio);
                    }
                }
            }
        }
    }
}

namespace {

// The same tree: every node's axis, split, leaf and parent link, depth first.
bool sameTree(const KDTreeNode* a, const KDTreeNode* b, const KDTreeNode* parentA, const KDTreeNode* parentB)
{
    if (!a || !b)
        return a == b;
    // Leaves can be compared by pointer because both trees are built over the same keypoints.
    // Parents are nodes of different trees, so each is compared with the node it was reached from,
    // and the two answers must agree.
    if (a->axis != b->axis || a->split != b->split || a->leaf != b->leaf || (a->parent == parentA) != (b->parent == parentB))
        return false;
    return sameTree(a->left, b->left, a, b) && sameTree(a->right, b->right, a, b);
}

} // namespace

// Enough keypoints for the axis order and the tree to be computed on the pool: both are the
// ones of one thread, down to the order the features are left in.
TEST(KDTree, ParallelBuildIsTheSerialOne)
{
    const _REGISTRATION_CONFIG c = searchConfig();
    std::mt19937 rng(11);
    FeaturesList list;
    // Above kParallelFeatures, the size from which the build may use the pool; with fewer
    // keypoints both builds would run alike and prove nothing.
    const int n = KDTree::kParallelFeatures + 1500;
    for (int i = 0; i < n; ++i) {
        // The divisor grows from 500 at component 0 to 941 at component 63, so the range shrinks
        // from about 2.0 to 1.06 and the axes get different variances.
        std::vector<float> v(64);
        for (size_t d = 0; d < v.size(); ++d)
            v[d] = float(rng() % 1000) / float(500 + 7 * d); // unequal variances; ties too
        list.push_back(floatFeature(v, i % 7));
    }
    const auto build = [&](int workers, std::vector<Feature*>& order) {
        // The pool is shared by the whole process. It is stopped first so that threads left
        // running cannot join the serial build, and stopped again at the end so that none reach
        // later tests.
        cbl::ThreadPool::pool.stop();
        if (workers > 0)
            cbl::ThreadPool::pool.start(workers);
        auto tree = std::make_unique<KDTree>(&c);
        tree->computeAxisOrder(list.data(), n);
        // Starts from the unchanged list in each build. The final order depends on the starting
        // order, so reusing the array of an earlier build would make the comparison meaningless.
        order.assign(list.begin(), list.end());
        tree->root = tree->populateTree(order.data(), n, 0, nullptr);
        cbl::ThreadPool::pool.stop();
        return tree;
    };
    std::vector<Feature*> serialOrder, pooledOrder;
    const std::unique_ptr<KDTree> serial = build(0, serialOrder);
    const std::unique_ptr<KDTree> pooled = build(8, pooledOrder);
    for (int d = 0; d < KDTree::kDims; ++d) {
        EXPECT_EQ(serial->axisOrder[d].axis, pooled->axisOrder[d].axis) << d;
        // Exact equality, although floating-point sums depend on the order of adding: the way the
        // work is divided must not depend on the number of threads.
        EXPECT_EQ(serial->axisOrder[d].variance, pooled->axisOrder[d].variance) << d;
    }
    EXPECT_TRUE(serialOrder == pooledOrder);
    EXPECT_TRUE(sameTree(serial->root, pooled->root, nullptr, nullptr));
    // sameTree only shows that both roots agree about their parent, so the null link is checked
    // here directly.
    EXPECT_EQ(pooled->root->parent, nullptr);
}
