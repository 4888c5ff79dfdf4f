/*
 * Checks a linked vertex list with a table of operations, each run on a freshly filled polygon,
 * and then checks that copies are deep. Positions count from 1, and inserting at 0 puts a vertex
 * in front. After an operation the links are walked and the x values compared, so a broken chain
 * shows up even when the operation reported success. Vertices go in as raw pointers; a refused or
 * removed one is the test's to delete.
 */
#include "common/polygon.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

using cbl::tPolygon;
using cbl::tVertex;

// A list of vertices (0,0), (1,10), (2,20), ...
void fill(tPolygon& p, int n)
{
    // Position k holds x = k - 1: with n = 3, positions 1, 2 and 3 carry x 0, 1 and 2.
    for (int i = 0; i < n; ++i)
        p.append(new tVertex(i, i * 10));
}

// x of every vertex by walking the links, checking first/last/count stay consistent.
std::vector<double> xs(const tPolygon& p)
{
    std::vector<double> out;
    // Stays null when there is nothing to walk, so an empty polygon must have a null last as well.
    const tVertex* last = nullptr;
    for (const tVertex* v = p.first; v; v = v->next) {
        out.push_back(v->x);
        last = v;
    }
    EXPECT_EQ(p.last, last);
    EXPECT_EQ(p.length(), static_cast<int>(out.size()));
    return out;
}

TEST(Polygon, Operations)
{
    struct Case {
        const char* what;
        int size;
        std::function<bool(tPolygon&)> apply; // result of the operation is as documented
        std::vector<double> expected;
    };
    const std::vector<Case> cases = {
        {"nth bounds", 3,
         [](tPolygon& p) { return !p.nth(0) && !p.nth(4) && p.nth(1) == p.first && p.nth(3) == p.last; },
         {0, 1, 2}},
        {"insert 0 into empty", 0,
         [](tPolygon& p) {
             auto* v = new tVertex(7, 0);
             return p.insert(v, 0) && p.first == v && p.last == v;
         },
         {7}},
        {"insert 0 into three", 3, [](tPolygon& p) { return p.insert(new tVertex(7, 0), 0); }, {7, 0, 1, 2}},
        {"insert after first", 3, [](tPolygon& p) { return p.insert(new tVertex(7, 0), 1); }, {0, 7, 1, 2}},
        {"insert after last", 3,
         [](tPolygon& p) {
             auto* v = new tVertex(7, 0);
             return p.insert(v, 3) && p.last == v;
         },
         {0, 1, 2, 7}},
        {"insert beyond", 3,
         [](tPolygon& p) {
             auto* v = new tVertex(7, 0);
             const bool refused = !p.insert(v, 4) && !p.insert(v, -1);
             // Only a refused vertex may be deleted here; an accepted one is linked in and would
             // be read again by xs() afterwards.
             if (refused)
                 delete v;
             return refused;
         },
         {0, 1, 2}},
        {"remove only vertex", 1,
         [](tPolygon& p) {
             // Taken before the removal, because first must be null after it.
             tVertex* only = p.first;
             tVertex* got = p.remove(1);
             const bool ok = got == only && !p.first && !p.last;
             delete got;
             return ok;
         },
         {}},
        {"remove last by position", 3,
         [](tPolygon& p) {
             tVertex* got = p.remove(3);
             const bool ok = got && got->x == 2 && !got->next;
             delete got;
             return ok;
         },
         {0, 1}},
        {"remove out of range", 2, [](tPolygon& p) { return !p.remove(0) && !p.remove(3); }, {0, 1}},
        {"remove third of five", 5,
         [](tPolygon& p) {
             tVertex* third = p.nth(3);
             // The && runs left to right, so the links are looked at after the removal: positions
             // 2 and 3 then hold x 1 and 3.
             const bool ok = p.remove(third) && p.nth(2)->next == p.nth(3);
             delete third;
             return ok;
         },
         {0, 1, 3, 4}},
        {"remove first and last by pointer", 3,
         [](tPolygon& p) {
             tVertex* a = p.first;
             tVertex* c = p.last;
             const bool ok = p.remove(a) && p.remove(c) && p.first == p.last;
             delete a;
             delete c;
             return ok;
         },
         {1}},
        {"remove foreign vertex", 3,
         [](tPolygon& p) {
             tVertex stranger(9, 9);
             return !p.remove(&stranger);
         },
         {0, 1, 2}},
    };
    for (const Case& c : cases) {
        tPolygon p;
        fill(p, c.size);
        EXPECT_TRUE(c.apply(p)) << c.what;
        EXPECT_EQ(xs(p), c.expected) << c.what;
    }
}

TEST(Polygon, CopyIsDeepAndIndependent)
{
    tPolygon original;
    fill(original, 4);
    {
        tPolygon copy(&original);
        // Fatal on a mismatch, since the loop below dereferences nth(1) to nth(4) of both
        // polygons.
        ASSERT_EQ(xs(copy), xs(original));
        for (int i = 1; i <= 4; ++i) {
            EXPECT_NE(copy.nth(i), original.nth(i));
            EXPECT_EQ(copy.nth(i)->y, original.nth(i)->y);
        }
        // Written just before the copy is destroyed; if the two shared vertices, the original
        // would read 99 at position 2.
        copy.nth(2)->x = 99;
    }
    EXPECT_EQ(xs(original), (std::vector<double>{0, 1, 2, 3}));
    tPolygon empty;
    tPolygon emptyCopy(&empty);
    EXPECT_EQ(emptyCopy.length(), 0);
    EXPECT_EQ(emptyCopy.first, nullptr);
}

} // namespace
