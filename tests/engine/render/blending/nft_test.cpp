// Coverage codes, the overlap rectangle, the grassfire distances and the nearest-feature rule.
#include "tests/engine/render/blending/seam_test_support.h"

#include "engine/imaging/parallel/thread_pool.h"

#include <algorithm>
#include <climits>
#include <random>

using namespace vxtest;
using cbl::_trect;
using cbl::ThreadPool;
using cbl::VXRenderer::GrassfireJob;
using cbl::VXRenderer::NFT;
using cbl::VXRenderer::grassfireDistanceFunc;

namespace {

class Seams : public SeamTest {
protected:
    void TearDown() override
    {
        ThreadPool::pool.stop();
        SeamTest::TearDown();
    }
    static bool empty(const _trect& r) { return r.right < r.left || r.bottom < r.top; }
};

TEST_F(Seams, CoverageCodesAndRectangle)
{
    // Alpha below 0xFF00 covers.
    {
        const uint16_t alphas[4] = {0, 0xFEFF, 0xFF00, 0xFFFF};
        auto first = makeImage(4, 4, tPixelType::pixRGBA16);
        auto second = makeImage(4, 4, tPixelType::pixRGBA16);
        for (int y = 0; y < 4; ++y) {
            HeldRow a(first.get(), y, false), b(second.get(), y, false);
            for (int x = 0; x < 4; ++x) {
                a.as<uint16_t>()[x * 4 + 3] = alphas[x];
                b.as<uint16_t>()[x * 4 + 3] = alphas[y];
            }
        }
        auto codes = makeImage(4, 4, tPixelType::pixGray8);
        NFT nft;
        _trect r;
        nft.createImageMasks(first.get(), second.get(), codes.get(), r);
        const Grid expected = {{192, 192, 128, 128}, {192, 192, 128, 128}, {64, 64, 0, 0}, {64, 64, 0, 0}};
        EXPECT_EQ(read(codes.get()), expected);
    }
    // The bounding box of the overlap, grown by one pixel where it is not at the border.
    struct Case {
        const char* name;
        int x0, x1, y0, y1; // overlap, inclusive
        _trect expected;
    };
    const int W = 10, H = 8;
    const Case cases[] = {
        {"inner", 2, 5, 3, 4, {1, 2, 7, 6}},
        {"touching column 0 and row 0", 0, 3, 0, 2, {0, 0, 5, 4}},
        {"last column and row", 4, 9, 5, 7, {3, 4, 10, 8}},
        {"last but one column and row", 4, 8, 5, 6, {3, 4, 9, 7}},
        {"one pixel", 3, 3, 1, 1, {2, 0, 5, 3}},
    };
    for (const Case& c : cases) {
        auto inside = [&](int x, int y) { return x >= c.x0 && x <= c.x1 && y >= c.y0 && y <= c.y1; };
        auto first = rgba16(W, H, [&](int x, int y) { return inside(x, y) || x < c.x0; });
        auto second = rgba16(W, H, [&](int x, int y) { return inside(x, y) || x > c.x1; });
        auto codes = makeImage(W, H, tPixelType::pixGray8);
        NFT nft;
        _trect r;
        nft.createImageMasks(first.get(), second.get(), codes.get(), r);
        EXPECT_EQ(r.left, c.expected.left) << c.name;
        EXPECT_EQ(r.top, c.expected.top) << c.name;
        EXPECT_EQ(r.right, c.expected.right) << c.name;
        EXPECT_EQ(r.bottom, c.expected.bottom) << c.name;
    }
    // Two images without common pixels: an empty rectangle, and the whole seam mask 0.
    auto first = rgba16(W, H, [](int x, int) { return x < 4; });
    auto second = rgba16(W, H, [](int x, int) { return x >= 6; });
    auto mask = makeImage(W, H, tPixelType::pixGray8);
    NFT nft;
    nft.levelWidth = W;
    nft.levelHeight = H;
    _trect r;
    nft.createImageMasks(first.get(), second.get(), mask.get(), r);
    EXPECT_TRUE(empty(r));
    nft.nearestFeatureTransform(mask.get(), &r, false, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(read(mask.get()), Grid(H, std::vector<uint8_t>(W, 0)));
}

// City-block distance to the nearest zero of the rectangle, horizontally around with wrap.
std::vector<float> bruteForce(const std::vector<float>& d, int w, const _trect& r, bool wrap)
{
    std::vector<float> out = d;
    const int rw = r.right - r.left;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            if (!(d[size_t(y * w + x)] > 0))
                continue;
            int best = INT_MAX;
            for (int yy = r.top; yy < r.bottom; ++yy)
                for (int xx = r.left; xx < r.right; ++xx) {
                    if (d[size_t(yy * w + xx)] > 0)
                        continue;
                    int dx = std::abs(xx - x);
                    if (wrap)
                        dx = std::min(dx, rw - dx);
                    best = std::min(best, dx + std::abs(yy - y));
                }
            out[size_t(y * w + x)] = float(best);
        }
    return out;
}

TEST_F(Seams, GrassfireDistancesAreCityBlockDistances)
{
    struct Case {
        const char* name;
        int w, h;
        _trect rect;
        bool wrap;
        double zeros; // share of uncovered pixels
    };
    const Case cases[] = {
        {"inner rectangle", 40, 25, {3, 2, 37, 22}, false, 0.15},
        {"whole image", 31, 17, {0, 0, 31, 17}, false, 0.08},
        {"wrapped", 36, 20, {0, 1, 36, 19}, true, 0.06},
    };
    std::mt19937 random(44);
    for (const Case& c : cases) {
        std::vector<float> initial[2];
        for (auto& v : initial) {
            std::bernoulli_distribution zero(c.zeros);
            v.assign(size_t(c.w * c.h), 0.0f);
            for (int y = c.rect.top; y < c.rect.bottom; ++y)
                for (int x = c.rect.left; x < c.rect.right; ++x)
                    v[size_t(y * c.w + x)] = zero(random) ? 0.0f : 1.0f;
            v[size_t(c.rect.top * c.w + c.rect.left + 5)] = 0.0f; // at least one zero
        }
        if (c.wrap) {
            // Zeros only near the left border in these rows: the nearest one lies across it.
            for (int y = 5; y < 9; ++y)
                for (int x = 0; x < c.w; ++x)
                    initial[0][size_t(y * c.w + x)] = x == 1 ? 0.0f : 1.0f;
        }
        auto fill = [&](const std::vector<float>& v) {
            auto image = makeImage(c.w, c.h, tPixelType::pixRGBA8);
            for (int y = 0; y < c.h; ++y) {
                HeldRow row(image.get(), y, false);
                std::copy(v.begin() + y * c.w, v.begin() + (y + 1) * c.w, row.as<float>());
            }
            return image;
        };
        std::vector<float> results[2][2];
        const int workers[2] = {1, 4};
        for (int k = 0; k < 2; ++k) {
            ThreadPool::pool.stop();
            ThreadPool::pool.start(workers[k]);
            auto a = fill(initial[0]), b = fill(initial[1]);
            NFT nft;
            nft.applyDistanceTransforms(a.get(), b.get(), c.rect, c.wrap);
            results[k][0] = readFloats(a.get());
            results[k][1] = readFloats(b.get());
        }
        for (int item = 0; item < 2; ++item) {
            const std::vector<float> expected = bruteForce(initial[item], c.w, c.rect, c.wrap);
            EXPECT_EQ(results[0][item], expected) << c.name << " item " << item;
            EXPECT_EQ(results[1][item], results[0][item]) << c.name << " item " << item << " on 4 workers";
        }
        if (c.wrap) { // across the border: column w - 1 neighbours column 0
            EXPECT_EQ(results[0][0][size_t(6 * c.w + c.w - 1)], 2.0f);
        }
    }
    // The body on its own: item 0 the first image, every other item the second.
    auto a = makeImage(4, 1, tPixelType::pixRGBA8), b = makeImage(4, 1, tPixelType::pixRGBA8);
    for (StreamImage* im : {a.get(), b.get()}) {
        HeldRow row(im, 0, false);
        const float v[4] = {0, 1, 1, 1};
        std::copy(v, v + 4, row.as<float>());
    }
    GrassfireJob job{a.get(), b.get(), 0, 0, 4, 1, false};
    grassfireDistanceFunc(0, &job);
    EXPECT_EQ(readFloats(a.get()), (std::vector<float>{0, 1, 2, 3}));
    EXPECT_EQ(readFloats(b.get()), (std::vector<float>{0, 1, 1, 1}));
    grassfireDistanceFunc(7, &job);
    EXPECT_EQ(readFloats(b.get()), (std::vector<float>{0, 1, 2, 3}));
}

// Seam mask of the coverage codes made from two predicates.
Grid seamMask(int w, int h, const std::function<bool(int, int)>& first, const std::function<bool(int, int)>& second,
              bool optimize, const _trect* rect = nullptr, bool wrap = false, bool* wrapped = nullptr)
{
    auto a = SeamTest::rgba16(w, h, first), b = SeamTest::rgba16(w, h, second);
    auto mask = SeamTest::makeImage(w, h, tPixelType::pixGray8);
    NFT nft;
    nft.levelWidth = w;
    nft.levelHeight = h;
    nft.optimizeSeams = optimize;
    _trect r;
    nft.createImageMasks(a.get(), b.get(), mask.get(), r);
    if (rect)
        r = *rect;
    nft.nearestFeatureTransform(mask.get(), &r, wrap, a.get(), b.get(), a.get(), b.get());
    if (wrapped)
        *wrapped = nft.wrapAround;
    return SeamTest::read(mask.get());
}

TEST_F(Seams, SeamMaskRules)
{
    // Overlap columns 6..10 in the rectangle 5..11: column 8 lies equally deep in both images
    // and stays with the first (255 up to 8); the dilation grows that by two columns to the
    // right and one to the left. Given to the second, the 255 area would end at column 9.
    {
        const Grid m = seamMask(16, 3, [](int x, int) { return x < 11; }, [](int x, int) { return x >= 6; }, false);
        const std::vector<uint8_t> row = {64, 64, 64, 64, 255, 255, 255, 255, 255, 255, 255, 0, 128, 128, 128, 128};
        for (int y = 0; y < 3; ++y)
            EXPECT_EQ(m[size_t(y)], row) << "row " << y;
    }
    // A column covered by neither image inside the rectangle: 255 without optimisation, 0 with.
    {
        const _trect whole{0, 0, 20, 10};
        auto first = [](int x, int) { return x < 12; };
        auto second = [](int x, int) { return x >= 6 && x < 19; };
        const Grid plain = seamMask(20, 10, first, second, false, &whole);
        const Grid optimized = seamMask(20, 10, first, second, true, &whole);
        for (int y = 0; y < 10; ++y) {
            EXPECT_EQ(plain[size_t(y)][19], 255) << y;
            EXPECT_EQ(optimized[size_t(y)][19], 0) << y;
            EXPECT_EQ(optimized[size_t(y)][0], 255) << y; // first image only
            EXPECT_EQ(optimized[size_t(y)][18], 0) << y;  // second image only
        }
    }
    // A 360-degree output whose rectangle is not the full width is not wrapped.
    {
        auto first = [](int x, int) { return x < 8 || x >= 28; };
        auto second = [](int x, int) { return x >= 4 && x < 32; };
        const _trect part{2, 0, 34, 6};
        bool wrapped = true;
        const Grid wrappedRun = seamMask(36, 6, first, second, false, &part, true, &wrapped);
        EXPECT_FALSE(wrapped);
        EXPECT_EQ(wrappedRun, seamMask(36, 6, first, second, false, &part, false));
        const _trect full{0, 0, 36, 6};
        seamMask(36, 6, first, second, false, &full, true, &wrapped);
        EXPECT_TRUE(wrapped);
    }
    // Two half-overlapping rectangles: the seam runs down the middle of the overlap.
    {
        const int W = 90, H = 40;
        const Grid m = seamMask(W, H, [](int x, int) { return x < 60; }, [](int x, int) { return x >= 30; }, false);
        savePng(m, "half_overlap_seam");
        for (int y = 5; y < H - 5; ++y) {
            int last255 = -1;
            for (int x = 0; x < W; ++x)
                if (m[size_t(y)][size_t(x)] == 255)
                    last255 = x;
            EXPECT_NEAR(last255, 45, 2) << "row " << y;
        }
    }
}

} // namespace
