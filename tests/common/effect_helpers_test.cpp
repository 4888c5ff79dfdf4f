// Buffers, rectangles, plane geometry and random numbers of the effects' widgets.
#include "common/palloc.h"
#include "common/plane_math.h"
#include "common/talloc.h"
#include "common/trect.h"

#include <gtest/gtest.h>

#include <cstring>
#include <tuple>

using namespace cbl;

namespace {
// A tuple lets one EXPECT_EQ compare and print the four sides together.
auto sides(const _trect& r) { return std::make_tuple(r.left, r.top, r.right, r.bottom); }
} // namespace

TEST(EffectHelpers, BuffersOfSizeZero)
{
    EXPECT_EQ(talloc(0), nullptr);
    EXPECT_EQ(palloc(0), nullptr);
    tfree(nullptr);
    pfree(nullptr);
    // Unlike talloc and palloc, the unsigned variant gives a real block for size 0, and that block
    // has to be freed.
    unsigned* empty = tuintAlloc(0);
    EXPECT_NE(empty, nullptr);
    tfree(empty);
    EXPECT_EQ(trealloc(talloc(8), 0), nullptr);

    unsigned char* block = talloc(100);
    std::memset(block, 0x3C, 100);
    block = trealloc(block, 4000);
    ASSERT_NE(block, nullptr);
    std::memset(block, 0, 4000); // the whole new size is there
    tfree(block);
    unsigned* words = tuintRealloc(tuintAlloc(3), 1000);
    words[999] = 7;
    tfree(words);
}

TEST(EffectHelpers, Rectangles)
{
    // The union takes the smaller left and top and the larger right and bottom, and is written
    // back into the first rectangle.
    _trect a{10, 10, 20, 20}, b{15, 5, 30, 18};
    trectOR(a, b);
    EXPECT_EQ(sides(a), std::make_tuple(10, 5, 30, 20));
    // Expanding by 2 moves each side outwards: 10 - 2 = 8 on the left, 30 + 2 = 32 on the right.
    trectExpand(a, 2);
    EXPECT_EQ(sides(a), std::make_tuple(8, 3, 32, 22));
    trectTranslate(a, -8, 1);
    EXPECT_EQ(sides(a), std::make_tuple(0, 4, 24, 23));
}

TEST(EffectHelpers, AnglesAndRotation)
{
    // Angles run from 0 up to 2 pi, not from -pi to pi, so {0, -1} gives 3 pi / 2. A point on the
    // centre has no direction and gives pi / 2.
    struct Case {
        _tpointd p;
        double angle;
    } cases[] = {{{1, 0}, 0}, {{0, 1}, kPi / 2}, {{-1, 0}, kPi}, {{0, -1}, 3 * kPi / 2}, {{1, -1}, 7 * kPi / 4},
                 {{0, 0}, kPi / 2}, {{-1, -1}, 5 * kPi / 4}};
    for (const Case& c : cases)
        EXPECT_NEAR(getAngle(c.p, {0, 0}), c.angle, 1e-12) << c.p.x << "," << c.p.y;
    EXPECT_NEAR(getAngle({6, 3}, {5, 3}), 0, 1e-12) << "seen from the centre";
    // The offset from the centre, (1, 0), turns into (0, 1); adding the centre back gives (1, 1).
    const _tpointd r = rotatePoint({2, 0}, {1, 0}, kPi / 2);
    EXPECT_NEAR(r.x, 1, 1e-12);
    EXPECT_NEAR(r.y, 1, 1e-12);
    // 2 * 5 - 3 * 4 = -2.
    EXPECT_EQ(tDeterminant2D(2, 3, 4, 5), -2.0);
}

TEST(EffectHelpers, RandomNumbers)
{
    // The seed is advanced in place and differs from the number returned, so both are pinned.
    unsigned state = 1;
    EXPECT_EQ(cbl::rand_r(&state), 476707713u);
    EXPECT_EQ(state, 662824084u);
    state = 0;
    EXPECT_EQ(cbl::rand_r(&state), 1012484u);
    for (int i = 0; i < 1000; ++i)
        EXPECT_LT(cbl::rand_r(&state), 1u << 31);
}
