// Where views meet with an overlap of one pixel or leave a gap of their own, the seam mask
// gives every common pixel to one side, and the merge leaves weight on exactly the pixels
// some side covers: the seam step never opens a sliver between two images.
#include "tests/engine/render/blending/seam_test_support.h"

#include "engine/imaging/parallel/thread_pool.h"
#include "engine/render/blending/disk_blending.h"
#include "engine/render/blending/dither_state.h"

#include <functional>
#include <string>

using namespace vxtest;
using cbl::_trect;
using cbl::ThreadPool;
using cbl::VXRenderer::DiskBlending;
using cbl::VXRenderer::DitherState;
using cbl::VXRenderer::NFT;

namespace {

class SliverMasks : public SeamTest {
protected:
    void TearDown() override
    {
        ThreadPool::pool.stop();
        SeamTest::TearDown();
    }
};

using Cover = std::function<bool(int, int)>;

TEST_F(SliverMasks, EveryCoveredPixelKeepsASide)
{
    const int W = 48, H = 32;
    // The blend so far: two views meeting along a diagonal with one common pixel per row, and
    // a wedge below them that no view covers. The batch: a band whose top edge overlaps the
    // blend by one pixel along a slanted line, and by nothing at the wedge's tip.
    const Cover left = [](int x, int y) { return x <= 20 + y / 4; };
    const Cover right = [](int x, int y) { return x >= 20 + y / 4 && y < 24; };
    const Cover blend = [&](int x, int y) { return (left(x, y) || right(x, y)) && y <= 12 + x / 8; };
    const Cover wedge = [](int x, int y) { return x >= 30 && y > 12 + x / 8 && y < 16 + x / 6; };
    const Cover batch = [&](int x, int y) { return y >= 12 + x / 8 && !wedge(x, y); };

    struct Case {
        const char* name;
        bool optimize;
        bool dither;
    };
    for (const Case& c : {Case{"nearest feature", false, false}, Case{"optimised path", true, false},
                          Case{"optimised path, dithered merge", true, true}}) {
        SCOPED_TRACE(c.name);
        auto first = rgba16(W, H, blend, [](int, int, int) { return 4000; });
        auto second = rgba16(W, H, batch, [](int, int, int) { return 12000; });
        auto mask = makeImage(W, H, tPixelType::pixGray8);
        NFT nft;
        nft.levelWidth = W;
        nft.levelHeight = H;
        nft.optimizeSeams = c.optimize;
        _trect r;
        nft.createImageMasks(first.get(), second.get(), mask.get(), r);
        nft.nearestFeatureTransform(mask.get(), &r, false, first.get(), second.get(), first.get(), second.get());
        const Grid m = read(mask.get());
        savePng(m, std::string("sliver_mask_") + (c.optimize ? "optimised" : "plain"));

        // On the mask: every pixel both sides cover goes to one of them, 255 to the blend, 0 to
        // the batch. Where one side covers alone the merge takes that side whatever the mask says.
        int undecided = 0, overlap = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (blend(x, y) && batch(x, y)) {
                    ++overlap;
                    const int v = m[size_t(y)][size_t(x)];
                    undecided += v != 0 && v != 255;
                }
        EXPECT_GT(overlap, 0);
        EXPECT_EQ(undecided, 0);

        // After the merge: weight exactly where a side covers, the wedge left empty.
        int lost = 0, invented = 0;
        for (int y = 0; y < H; ++y) {
            HeldRow result(first.get(), y, false), image(second.get(), y, true), maskRow(mask.get(), y, true);
            const _trect columns{0, 0, W, 0};
            DitherState state{cbl::VXRenderer::ditherSeed(0, y)};
            DiskBlending::mergeLine(result.as<int16_t>(), image.as<const int16_t>(), &columns, maskRow.data(),
                                    c.dither, state);
            const auto* p = result.as<const uint16_t>();
            for (int x = 0; x < W; ++x) {
                const bool weighted = p[4 * x + 3] < 0xFF00;
                const bool covered = blend(x, y) || batch(x, y);
                lost += covered && !weighted;
                invented += !covered && weighted;
            }
        }
        EXPECT_EQ(lost, 0) << "covered pixels without weight";
        EXPECT_EQ(invented, 0) << "the wedge no view covers stays empty";
    }
}

} // namespace
