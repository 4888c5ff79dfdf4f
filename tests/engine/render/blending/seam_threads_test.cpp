// The whole seam optimisation under a tiny memory budget and on several threads: no deadlock,
// and results that do not depend on what else runs.
#include "tests/engine/render/blending/seam_test_support.h"

#include "engine/imaging/parallel/thread_pool.h"

#include <algorithm>
#include <cmath>
#include <thread>

using namespace vxtest;
using cbl::_trect;
using cbl::ThreadPool;
using cbl::VXRenderer::NFT;

namespace {

// Two overlapping images whose detail differs inside a blob of the overlap, with their coarse
// pictures; the optimised seam has to go around the blob.
struct Scene {
    int w, h;
    int blobX, blobY, blobR;
    std::unique_ptr<StreamImage> first, second, firstCoarse, secondCoarse;

    // The ramps rise by roughly 2000 across the width and 1000 down the height whatever the
    // scene's size. The max() keeps the divisor from being zero on sides below 100 pixels.
    int smooth(int x, int y, int c) const { return 8000 + 20 * x / std::max(w / 100, 1) + 10 * y / std::max(h / 100, 1) + 500 * c; }
    // Both images carry the same detail except inside the blob, where the second has -4d against
    // d, a gap of up to 7500. With smooth() added, values stay between 2000 and about 18300 for
    // the scenes used here, so the cast to 16 bits never wraps.
    int detail(int x, int y, int c, bool secondImage) const
    {
        const int d = int(1500 * std::sin(x * 0.7 + c) * std::cos(y * 0.9));
        const bool blob = (x - blobX) * (x - blobX) + (y - blobY) * (y - blobY) < blobR * blobR;
        return secondImage && blob ? -d * 4 : d;
    }
    Scene(int w, int h, int blobX, int blobY, int blobR) : w(w), h(h), blobX(blobX), blobY(blobY), blobR(blobR)
    {
        // The first image covers the left 60 percent and the second the right 60 percent. At w =
        // 1500 they share columns 600 to 899, and a blob at 750 with radius 60 lies wholly between
        // them.
        first = SeamTest::rgba16(w, h, [&](int x, int) { return x < w * 6 / 10; },
                                 [&](int x, int y, int c) { return smooth(x, y, c) + detail(x, y, c, false); });
        second = SeamTest::rgba16(w, h, [&](int x, int) { return x >= w * 4 / 10; },
                                  [&](int x, int y, int c) { return smooth(x, y, c) + detail(x, y, c, true); });
        // The coarse pictures hold the smooth part alone at quarter size, sampled at every fourth
        // pixel, so what separates them from the full images is the detail. The scenes' sides all
        // divide by four.
        const int wc = w / 4, hc = h / 4;
        firstCoarse = SeamTest::rgba16(wc, hc, [&](int x, int) { return x * 4 < w * 6 / 10; },
                                       [&](int x, int y, int c) { return smooth(x * 4, y * 4, c); });
        secondCoarse = SeamTest::rgba16(wc, hc, [&](int x, int) { return x * 4 >= w * 4 / 10; },
                                        [&](int x, int y, int c) { return smooth(x * 4, y * 4, c); });
    }

    // Each call makes its own NFT and mask and only passes on the scene's images, so calls may run
    // side by side.
    Grid seam() const
    {
        auto mask = SeamTest::makeImage(w, h, tPixelType::pixGray8);
        NFT nft;
        nft.levelWidth = w;
        nft.levelHeight = h;
        nft.optimizeSeams = true;
        _trect r;
        nft.createImageMasks(first.get(), second.get(), mask.get(), r);
        // The rectangle grows by four pixels on each side and is then clamped to the image. Its
        // right and bottom are clamped to w and h, one past the last pixel.
        r.left = std::max(r.left - 4, 0);
        r.top = std::max(r.top - 4, 0);
        r.right = std::min(r.right + 4, w);
        r.bottom = std::min(r.bottom + 4, h);
        nft.nearestFeatureTransform(mask.get(), &r, false, first.get(), second.get(), firstCoarse.get(),
                                    secondCoarse.get());
        return SeamTest::read(mask.get());
    }
};

// The pool and the memory budget are global. Each test begins with the pool stopped and starts the
// workers it wants; teardown stops them and sets the budget for 1 GiB again.
class SeamThreads : public SeamTest {
protected:
    void SetUp() override
    {
        SeamTest::SetUp();
        ThreadPool::pool.stop();
    }
    void TearDown() override
    {
        ThreadPool::pool.stop();
        DiskStreamImgManager::setAllowedMemoryBlocks(DiskStreamImgManager::blocksForMemory(1ull << 30));
        SeamTest::TearDown();
    }
    // The first image keeps the left end of the overlap, the second the right; the seam
    // avoids the blob that the nearest-feature seam would cut through.
    static void expectPlausible(const Grid& m, const Scene& s)
    {
        // In the mask 255 belongs to the first image and 0 to the second. At w = 1500 the columns
        // checked are 602 and 897, just inside the two ends of the overlap.
        for (int y = 0; y < s.h; ++y) {
            ASSERT_EQ(m[size_t(y)][size_t(s.w * 4 / 10 + 2)], 255) << y;
            ASSERT_EQ(m[size_t(y)][size_t(s.w * 6 / 10 - 3)], 0) << y;
        }
        // Three pixels of tolerance at the blob's rim: with radius 60, a change of owner between
        // horizontal neighbours must lie at least 57 pixels from the centre.
        const int r = s.blobR - 3;
        for (int y = s.blobY - r; y <= s.blobY + r; ++y)
            for (int x = s.blobX - r; x < s.blobX + r; ++x)
                if (m[size_t(y)][size_t(x)] != m[size_t(y)][size_t(x + 1)]) {
                    ASSERT_GE((x - s.blobX) * (x - s.blobX) + (y - s.blobY) * (y - s.blobY), r * r)
                        << "seam inside the blob at " << x << "," << y;
                }
    }
};

TEST_F(SeamThreads, TinyBudgetNeitherDeadlocksNorChangesTheSeam)
{
    // Built and solved before the block size and budget shrink, so its seam is the reference for
    // the starved run.
    const Scene resident(1500, 800, 750, 400, 60);
    ThreadPool::pool.start(2);
    const Grid expected = resident.seam();
    savePng(expected, "seam_1500x800");
    expectPlausible(expected, resident);

    // Blocks of a few rows and a budget of two: rows miss all the time.
    DiskStreamImgManager::setBlockBytesOverride(16 * 1024);
    // The scene is made after the block override, so that its images are created under it, and
    // before the budget drops to two blocks. A 16-bit RGBA row takes 1500 * 8 = 12000 bytes, so 16
    // KiB has room for just one.
    const Scene tiny(1500, 800, 750, 400, 60);
    DiskStreamImgManager::setAllowedMemoryBlocks(2);
    const int64_t missesBefore = DiskStreamImgManager::totalCacheMisses.load();
    EXPECT_EQ(tiny.seam(), expected) << "2 workers";
    ThreadPool::pool.stop();
    ThreadPool::pool.start(4);
    expectPlausible(tiny.seam(), tiny);
    // The counter runs on for the whole process, hence the difference. Without enough misses the
    // equal seams would say nothing about a tight budget.
    EXPECT_GT(DiskStreamImgManager::totalCacheMisses.load() - missesBefore, 1000);
}

TEST_F(SeamThreads, SimultaneousSearchesKeepTheirOwnState)
{
    // Sizes and blob positions differ, so state leaking from one search into the other would show
    // in the masks.
    const Scene a(320, 200, 160, 70, 25), b(300, 220, 150, 150, 16);
    const Grid aloneA = a.seam(), aloneB = b.seam();
    savePng(aloneA, "seam_a");
    savePng(aloneB, "seam_b");
    expectPlausible(aloneA, a);
    expectPlausible(aloneB, b);
    // Thread timing varies from run to run, so the pair is repeated. Each thread writes its own
    // grid, which is read only after the join.
    for (int round = 0; round < 3; ++round) {
        Grid togetherA, togetherB;
        std::thread ta([&] { togetherA = a.seam(); });
        std::thread tb([&] { togetherB = b.seam(); });
        ta.join();
        tb.join();
        EXPECT_EQ(togetherA, aloneA) << round;
        EXPECT_EQ(togetherB, aloneB) << round;
    }
}

} // namespace
