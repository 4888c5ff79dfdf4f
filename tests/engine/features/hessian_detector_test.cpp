// The Hessian detector: kernel tables, pyramid, extremum search, refinement, mask flags and
// thinning, on fixtures made here.
#include "engine/features/hessian_detector.h"
#include "engine/imaging/buffers/binary_image.h"
#include "feature_test_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

using namespace cbl::VXDetection;
using cbl::_trect;

namespace {

using vxtest::defaults;

// A constant image. The value is written as a byte, so it has to be 0 to 255.
std::unique_ptr<byteImage> flat(int w, int h, int v)
{
    auto img = std::make_unique<byteImage>(w, h);
    std::memset(img->data, v, size_t(img->width) * size_t(img->height));
    return img;
}

// Centre and width of a Gaussian spot. The centre may lie between pixels, which the sub-pixel
// checks rely on.
struct Blob {
    double x, y, sigma;
};

std::unique_ptr<byteImage> blobs(int w, int h, const std::vector<Blob>& list)
{
    auto img = std::make_unique<byteImage>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // A lone blob peaks at 40 + 180 = 220, below the byte limit, so its top is not cut
            // off. Sums of overlapping blobs are clipped at 255, and the 0.5 makes the cast round.
            double v = 40.0;
            for (const Blob& b : list)
                v += 180.0 * std::exp(-((x - b.x) * (x - b.x) + (y - b.y) * (y - b.y)) / (2 * b.sigma * b.sigma));
            img->data[y * w + x] = static_cast<unsigned char>(std::min(255.0, v + 0.5));
        }
    return img;
}

using Owned = vxtest::OwnedFeatures;

// A keypoint with only the fields that the mask and thinning steps are tested on. The caller owns
// it.
Feature* feature(float x, float y, float strength = 1.0f)
{
    Feature* f = new Feature();
    f->x = x;
    f->y = y;
    f->strength = strength;
    return f;
}

} // namespace

TEST(HessianKernels, DerivativeTablesSumToZeroAndFollowTheFormula)
{
    auto img = flat(40, 40, 0);
    DHIPPyramid p(*img, 1);
    // One kernel size with its expected constants. cxx and cyy are the small offsets added to the
    // entries of dxx and dyy, which make the sums zero, so that a constant image gives no
    // response.
    struct Table {
        const float *dxx, *dyy, *dxy;
        int n;
        float invSigma2, cxx, cyy;
    };
    // The inverse squares belong to sigma 1.2, 1.6 and 2.0: 1 / 1.44 = 0.694, 1 / 2.56 = 0.391 and
    // 1 / 4 = 0.25.
    const Table tables[] = {
        {p.dxx9, p.dyy9, p.dxy9, 9, 0.6944444f, 0.00014799809f, 0.0001479962f},
        {p.dxx11, p.dyy11, p.dxy11, 11, 0.39062497f, 0.00033399448f, 0.0003339944f},
        {p.dxx15, p.dyy15, p.dxy15, 15, 0.25f, 6.5732536e-05f, 6.5731656e-05f},
    };
    for (const Table& t : tables) {
        SCOPED_TRACE(t.n);
        double sxx = 0, syy = 0;
        const int r = t.n / 2;
        for (int i = 0; i < t.n * t.n; ++i) {
            sxx += t.dxx[i];
            syy += t.dyy[i];
        }
        EXPECT_NEAR(sxx, 0.0, 1e-6);
        EXPECT_NEAR(syy, 0.0, 1e-6);
        // Reads a kernel by coordinates relative to its centre, from -r to r on both axes.
        auto at = [&](const float* k, int x, int y) { return k[(y + r) * t.n + (x + r)]; };
        for (int y = -r; y <= r; ++y)
            for (int x = -r; x <= r; ++x) {
                // dxy is odd in x and in y, so its entries cancel in pairs and it needs no offset.
                // dxx and dyy are transposes of each other once their different offsets are taken
                // out.
                EXPECT_EQ(at(t.dxy, -x, y), -at(t.dxy, x, y));
                EXPECT_EQ(at(t.dxy, x, -y), -at(t.dxy, x, y));
                EXPECT_NEAR(at(t.dxx, x, y), at(t.dyy, y, x) - t.cyy + t.cxx, 1e-8);
            }
        EXPECT_FLOAT_EQ(at(t.dxx, 0, 0), -t.invSigma2 + t.cxx);
        EXPECT_FLOAT_EQ(at(t.dyy, 0, 0), -t.invSigma2 + t.cyy);
        EXPECT_EQ(at(t.dxy, 0, 0), 0.0f);
        // One step right of the centre: (1 / sigma^4 - 1 / sigma^2) exp(-1 / (2 sigma^2)).
        const double s2 = 1.0 / t.invSigma2;
        // For sigma 1.2 this is (0.482 - 0.694) * 0.707, about -0.150, before the offset.
        EXPECT_NEAR(at(t.dxx, 1, 0), (1 / (s2 * s2) - 1 / s2) * std::exp(-1 / (2 * s2)) + t.cxx, 1e-6);
        EXPECT_NEAR(at(t.dxy, 1, 1), 1 / (s2 * s2) * std::exp(-1 / s2), 1e-6);
    }
}

TEST(HessianPyramid, LevelSizesIncludingDegenerateSides)
{
    struct Case {
        int w, h, w1, h1, w2, h2;
    };
    // Sides halve rounding down but do not fall below 1: 7 becomes 3 and then 1, and a side of 1
    // stays 1 while the other goes on halving.
    const Case cases[] = {
        {600, 400, 300, 200, 150, 100}, {601, 401, 300, 200, 150, 100}, {7, 5, 3, 2, 1, 1},
        {1, 50, 1, 25, 1, 12},          {50, 1, 25, 1, 12, 1},          {1, 1, 1, 1, 1, 1},
    };
    _REGISTRATION_CONFIG cfg = defaults();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        auto img = flat(c.w, c.h, 90);
        DHIPDetector d(img.get(), cfg, nullptr);
        const DHIPPyramid& p = *d.pyramid;
        EXPECT_EQ(p.levels[1].image->width, c.w1);
        EXPECT_EQ(p.levels[1].image->height, c.h1);
        EXPECT_EQ(p.levels[2].image->width, c.w2);
        EXPECT_EQ(p.levels[2].image->height, c.h2);
        // Nine layers, three to a level: layer l has the size of level l / 3.
        for (int l = 0; l < 9; ++l) {
            EXPECT_EQ(p.layers[l]->width, p.levels[l / 3].image->width);
            EXPECT_EQ(p.layers[l]->height, p.levels[l / 3].image->height);
        }
        Owned out;
        d.detectAndAddFeatures(out.list, _trect{0, 0, c.w, c.h});
        for (const Feature* f : out.list) // only the smoothed frame of levels 1 and 2 responds
            EXPECT_GE(f->level, 3);
    }
}

TEST(HessianPyramid, HalvingRoundsAndRepeatsTheLastRowAndColumn)
{
    // Level 0 tiled with 2 x 2 blocks (1, 2 / 3, 4): the mean is (10 + 2) >> 2 = 3.
    auto img = std::make_unique<byteImage>(40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            img->data[y * 40 + x] = static_cast<unsigned char>(1 + (x % 2) + 2 * (y % 2));
    DHIPPyramid p(*img, 1);
    // Level 1 is halved first and smoothed afterwards. Halving gives 3 in all pixels, so any other
    // value comes from the smoothing.
    const byteImage& l1 = *p.levels[1].image;
    ASSERT_EQ(l1.width, 20);
    ASSERT_EQ(l1.height, 15);
    for (int y = 0; y < l1.height; ++y)
        for (int x = 0; x < l1.width; ++x) {
            // The 5 x 5 kernel reaches two pixels, so only pixels at least two from the edge see
            // nothing but 3s.
            const bool inside = x >= 2 && y >= 2 && x < l1.width - 2 && y < l1.height - 2;
            const int v = l1.data[y * l1.width + x];
            if (inside) {
                EXPECT_EQ(v, 3) << x << "," << y;
            } else {
                EXPECT_LE(v, 3) << x << "," << y; // gauss5x5 takes the outside as 0
            }
        }
    EXPECT_LT(l1.data[0], 3);

    // An odd side: the last level-1 column of a 3-wide image averages column 2 with itself.
    auto odd = std::make_unique<byteImage>(3, 1);
    odd->data[0] = 10;
    odd->data[1] = 20;
    odd->data[2] = 200;
    std::unique_ptr<byteImage> h(DHIPPyramid::halve(*odd));
    ASSERT_EQ(h->width, 1);
    // Width 3 halves to 1, so only columns 0 and 1 enter and the 200 would be noticed at once. The
    // single row is counted twice: 62 >> 2 = 15.
    EXPECT_EQ(h->data[0], (10 + 20 + 10 + 20 + 2) >> 2);
    auto one = std::make_unique<byteImage>(1, 1);
    one->data[0] = 77;
    std::unique_ptr<byteImage> h1(DHIPPyramid::halve(*one));
    // All four samples are the same pixel: (4 * 77 + 2) >> 2 = 77.
    EXPECT_EQ(h1->data[0], 77);
    auto col = std::make_unique<byteImage>(1, 4);
    const unsigned char cv[4] = {8, 9, 100, 101};
    std::memcpy(col->data, cv, 4);
    std::unique_ptr<byteImage> hc(DHIPPyramid::halve(*col));
    ASSERT_EQ(hc->height, 2);
    // The single column is counted twice: 36 >> 2 = 9, and for the lower pair 404 >> 2 = 101.
    EXPECT_EQ(hc->data[0], (8 + 8 + 9 + 9 + 2) >> 2);
    EXPECT_EQ(hc->data[1], (100 + 100 + 101 + 101 + 2) >> 2);
}

TEST(HessianPyramid, VectorAndSteppedResponsesAgreeBitForBit)
{
    std::mt19937 rng(7);
    // 73 is not a multiple of a usual vector width, so rows of level 0 end in an incomplete
    // vector. Level 2 is only 18 x 10, where the kernels of radius 5 and 7 fit nowhere and layers
    // 7 and 8 must be zero throughout.
    auto img = std::make_unique<byteImage>(73, 41);
    for (int i = 0; i < 73 * 41; ++i)
        img->data[i] = static_cast<unsigned char>(rng() & 255);
    _REGISTRATION_CONFIG cfg = defaults();
    DHIPDetector one(img.get(), cfg, nullptr);
    // The detector keeps a pointer to cfg, but its layers are filled at construction. The first
    // one must therefore be built before the step changes, and keeps its full set of responses.
    cfg.hessianStep = 2;
    DHIPDetector two(img.get(), cfg, nullptr);
    int compared = 0;
    for (int l = 0; l < 9; ++l) {
        const floatImage& a = *one.pyramid->layers[l];
        const floatImage& b = *two.pyramid->layers[l];
        // Half the kernel sides 9, 11 and 15. Positions where the kernel would leave the image
        // keep the response 0.
        const int r = l % 3 == 0 ? 4 : l % 3 == 1 ? 5 : 7;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                const bool fits = x >= r && y >= r && x < a.width - r && y < a.height - r;
                if (!fits) {
                    EXPECT_EQ(a.at(x, y), 0.0f);
                    continue;
                }
                // With step 2 only positions with even x and y are computed, and the others stay
                // 0.
                if (x % 2 == 0 && y % 2 == 0) {
                    // Compares the bits and not the values, so even a last-digit difference or a
                    // zero of the other sign fails.
                    EXPECT_EQ(std::memcmp(a.data + y * a.width + x, b.data + y * b.width + x, sizeof(float)), 0) << l;
                    ++compared;
                } else {
                    EXPECT_EQ(b.at(x, y), 0.0f);
                }
            }
    }
    // Shows that the comparison did take place; layer 0 alone gives 33 * 17 = 561 positions.
    EXPECT_GT(compared, 500);
}

TEST(HessianDetector, ConstantImageHasNoKeypoints)
{
    _REGISTRATION_CONFIG cfg = defaults();
    auto img = flat(120, 80, 128);
    DHIPDetector d(img.get(), cfg, nullptr);
    Owned out;
    d.detectAndAddFeatures(out.list, _trect{0, 0, 120, 80});
    // Level 0 is flat. Levels 1 and 2 are smoothed with the outside taken as black, so only
    // their frame responds; no patch around such a point fits the image, so the whole path
    // gives nothing.
    for (const Feature* f : out.list) {
        EXPECT_GE(f->level, 3);
        EXPECT_TRUE(f->x < 30 || f->y < 30 || f->x > 90 || f->y > 50) << f->x << "," << f->y;
    }
    // Goes through the descriptors as well, which drop keypoints whose patch leaves the image. The
    // frame responses allowed above must all be gone at the end.
    auto big = flat(600, 400, 90);
    Owned all;
    detectHessianFeatures(all.list, big.get(), nullptr, true, cfg, nullptr);
    EXPECT_TRUE(all.list.empty());
}

TEST(HessianDetector, BlobsAreFoundAtTheirCentresOnEveryLevel)
{
    _REGISTRATION_CONFIG cfg = defaults();
    // Blobs of two sizes, found on pyramid levels 0 and 1, each at several sub-pixel centres: a
    // keypoint of either level lies in the image's own pixel frame. (Blobs large enough for
    // level 2 peak on layer 8, which is not searched; the level-2 frame is checked on the
    // candidates below.)
    struct Size {
        double sigma;
        int level;
    };
    const Size sizes[] = {{1.6, 0}, {6.4, 1}};
    const double fractions[][2] = {{0.0, 0.0}, {0.3, 0.7}, {0.5, 0.25}, {0.85, 0.4}};
    std::vector<Blob> list;
    std::vector<int> levelOf;
    for (int s = 0; s < 2; ++s)
        for (int k = 0; k < 4; ++k) {
            // The centres are 90 and 100 pixels apart, far more than the largest search radius of
            // 3 * 6.4 = 19.2, so a keypoint cannot be credited to the wrong blob.
            list.push_back({92.0 + 90.0 * k + fractions[k][0], 62.0 + 100.0 * s + fractions[k][1], sizes[s].sigma});
            levelOf.push_back(sizes[s].level);
        }
    auto img = blobs(460, 220, list);
    DHIPDetector d(img.get(), cfg, nullptr);
    Owned out;
    d.detectAndAddFeatures(out.list, _trect{0, 0, 460, 220});
    for (size_t i = 0; i < list.size(); ++i) {
        const Blob& b = list[i];
        SCOPED_TRACE(testing::Message() << "blob at " << b.x << "," << b.y << " sigma " << b.sigma);
        const Feature* best = nullptr;
        for (const Feature* f : out.list)
            if (std::hypot(f->x - b.x, f->y - b.y) < 3 * b.sigma && (!best || f->strength > best->strength))
                best = f;
        ASSERT_NE(best, nullptr);
        // The field level holds the layer number 0 to 8; dividing by 3 gives the pyramid level.
        EXPECT_EQ(best->level / 3, levelOf[i]) << "layer " << best->level;
        EXPECT_LT(std::hypot(best->x - b.x, best->y - b.y), 0.25)
            << best->x << "," << best->y << " layer " << best->level;
    }
    // A blob within D of the edge gives no keypoint there.
    auto edge = blobs(120, 80, {{0.4, 40.0, 1.6}});
    DHIPDetector e(edge.get(), cfg, nullptr);
    Owned none;
    e.detectAndAddFeatures(none.list, _trect{0, 0, 120, 80});
    for (const Feature* f : none.list)
        EXPECT_GE(f->x, 1.0f);
}

TEST(HessianDetector, FaintCellsTakeKeypointsOfLowerLimitsAndFullCellsStayAsTheyWere)
{
    _REGISTRATION_CONFIG cfg = defaults();
    // 320 x 320 in 8 x 8 thinning cells of 40 pixels: dense strong blobs on the left half,
    // the same blobs at faint contrasts on the right half.
    const int W = 320, H = 320;
    auto img = std::make_unique<byteImage>(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // The division is on integers, so the faint amplitude is 2 in the upper half and 3 in
            // the lower one.
            const double amplitude = x < W / 2 ? 160.0 : 2.0 + double(y / 160);
            // Repeats one blob in each 10 x 10 tile, centred at (5, 5) in it. A thinning cell of
            // 40 pixels holds 16 of them.
            const double dx = std::fmod(x, 10.0) - 5.0, dy = std::fmod(y, 10.0) - 5.0;
            img->data[size_t(y) * W + size_t(x)] =
                static_cast<unsigned char>(60.0 + amplitude * std::exp(-(dx * dx + dy * dy) / (2 * 1.6 * 1.6)) + 0.5);
        }
    DHIPDetector d(img.get(), cfg, nullptr);
    Owned plain, withFaint;
    d.detectAndAddFeatures(plain.list, _trect{0, 0, W, H});
    // The same search runs twice on one detector and must give the same list. The faint search
    // comes after it, because it fills up cells according to what they already hold.
    d.detectAndAddFeatures(withFaint.list, _trect{0, 0, W, H});
    d.addFaintKeypoints(withFaint.list, _trect{0, 0, W, H});
    EXPECT_EQ(d.threshold, cfg.hessianThreshold) << "the detector's limits are restored";
    EXPECT_EQ(d.config, &cfg);

    // Number of the 40-pixel cell, row * 8 + column, matching the 8 x 8 grid over 320 pixels.
    auto cell = [](const Feature* f) { return int(f->y / 40) * 8 + int(f->x / 40); };
    int perCell[64] = {};
    size_t leftPlain = 0, rightPlain = 0;
    for (const Feature* f : plain.list) {
        ++perCell[cell(f)];
        (f->x < W / 2 ? leftPlain : rightPlain) += 1;
    }
    ASSERT_GT(leftPlain, 200u);
    ASSERT_LT(rightPlain, 20u) << "the faint half is too faint for the configured limits";
    const int sparse = cfg.featuresPerCell / kFaintCellDivisor;
    // Every keypoint of the plain search is kept, in order, in front of the added ones.
    ASSERT_GE(withFaint.list.size(), plain.list.size());
    for (size_t i = 0; i < plain.list.size(); ++i) {
        EXPECT_EQ(withFaint.list[i]->x, plain.list[i]->x);
        EXPECT_EQ(withFaint.list[i]->y, plain.list[i]->y);
    }
    size_t added = 0;
    for (size_t i = plain.list.size(); i < withFaint.list.size(); ++i) {
        const Feature* f = withFaint.list[i];
        // The count is read before it is raised. It starts from the plain search, so a cell that
        // already holds the sparse count may receive nothing, and no cell may be filled beyond it.
        EXPECT_LT(perCell[cell(f)]++, sparse) << "added beyond the sparse count at " << f->x << "," << f->y;
        // Added keypoints lie between the lowered and the configured limit. A stronger one would
        // have belonged to the plain search.
        EXPECT_LT(f->strength, cfg.hessianThreshold);
        EXPECT_GE(f->strength, cfg.hessianThreshold * kFaintResponseFactor);
        added += f->x >= W / 2;
    }
    // The faint half has 32 cells; more than eight cells' worth of additions shows that they are
    // not confined to a few.
    EXPECT_GT(added, 8u * size_t(sparse)) << "the faint half gets keypoints";
}

TEST(HessianDetector, EqualNeighboursAreBothCandidates)
{
    _REGISTRATION_CONFIG cfg = defaults();
    // The outside of the image is taken as black, so a black image has no frame response either.
    // All layers are zero, and the responses written below are the only ones.
    auto img = flat(60, 40, 0);
    DHIPDetector d(img.get(), cfg, nullptr);
    d.pyramid->layers[1]->at(20, 20) = 100.0f;
    d.pyramid->layers[1]->at(21, 20) = -100.0f; // the test takes the absolute response
    std::vector<Feature*> raw;
    // Candidates come before refinement, so their coordinates are still whole pixels of level 0.
    d.findCandidates(raw, _trect{0, 0, 60, 40});
    Owned out{raw};
    // A neighbour of equal size does not disqualify a point. A strict comparison would lose both.
    ASSERT_EQ(out.list.size(), 2u);
    EXPECT_EQ(out.list[0]->x, 20.0f);
    EXPECT_EQ(out.list[1]->x, 21.0f);
    for (const Feature* f : out.list) {
        EXPECT_EQ(f->level, 1);
        EXPECT_EQ(f->y, 20.0f);
        EXPECT_EQ(f->strength, 100.0f);
        EXPECT_FLOAT_EQ(f->scale, 1.6f);
    }
}

TEST(HessianDetector, LevelTwoCandidatesTakeTheLevelFactorScales)
{
    _REGISTRATION_CONFIG cfg = defaults();
    auto img = flat(200, 160, 0);
    DHIPDetector d(img.get(), cfg, nullptr);
    d.pyramid->layers[6]->at(10, 10) = 500.0f;
    d.pyramid->layers[7]->at(30, 20) = 500.0f;
    // Written last but expected first, because the search goes through the layers in ascending
    // order.
    d.pyramid->layers[4]->at(40, 60) = 500.0f;
    std::vector<Feature*> raw;
    d.findCandidates(raw, _trect{0, 0, 200, 160});
    Owned out{raw};
    ASSERT_EQ(out.list.size(), 3u);
    // By layer: 4, 6, 7; positions in level-0 pixels, at the centre of the level's pixel
    // (0.5 on level 1, 1.5 on level 2).
    EXPECT_EQ(out.list[0]->level, 4);
    EXPECT_FLOAT_EQ(out.list[0]->scale, 3.2f);
    EXPECT_EQ(out.list[0]->x, 80.5f);
    EXPECT_EQ(out.list[0]->y, 120.5f);
    // The scale grows with the level number plus one, not with the pixel size: 1.2 * 3 = 3.6 here
    // and 1.6 * 2 = 3.2 on level 1. The position does use the pixel size: 4 * 10 + 1.5 = 41.5.
    EXPECT_FLOAT_EQ(out.list[1]->scale, 3.6f);
    EXPECT_EQ(out.list[1]->x, 41.5f);
    EXPECT_FLOAT_EQ(out.list[2]->scale, 4.8f);
    EXPECT_EQ(out.list[2]->x, 121.5f);
    EXPECT_EQ(out.list[2]->y, 81.5f);
}

TEST(HessianDetector, LayerZeroTakesLayerOneAboveAndBelow)
{
    _REGISTRATION_CONFIG cfg = defaults();
    auto img = flat(60, 40, 0);
    DHIPDetector d(img.get(), cfg, nullptr);
    // There is no layer below layer 0, so layer 1 stands on both sides of it. The first derivative
    // across layers cancels to 0, and the second becomes 70 + 70 - 2 * 30 = 80.
    d.pyramid->layers[0]->at(20, 20) = 30.0f;
    d.pyramid->layers[1]->at(20, 20) = 70.0f;
    d.pyramid->layers[1]->at(21, 20) = 90.0f;
    d.pyramid->layers[1]->at(19, 20) = 50.0f;
    const DHIPDerivatives g = d.derivatives(0, 20.0f, 20.0f);
    EXPECT_EQ(g.ds, 0.0);
    EXPECT_EQ(g.dss, 2.0 * (70.0 - 30.0));
    EXPECT_EQ(g.dxs, 0.0); // (R1(+1) + R1(-1) - R1(-1) - R1(+1)) / 4
    EXPECT_EQ(g.v, 30.0);
    // An inner layer uses its true neighbours, and the differences have unit step whatever the
    // scales: dx is 20, dxx is 0, ds is -15 and dss is -110.
    const DHIPDerivatives h = d.derivatives(1, 20.0f, 20.0f);
    EXPECT_EQ(h.dx, (90.0 - 50.0) / 2);
    EXPECT_EQ(h.dxx, 90.0 + 50.0 - 140.0);
    EXPECT_EQ(h.ds, (0.0 - 30.0) / 2); // layers 2 and 0 at (20, 20): 0 and 30
    EXPECT_EQ(h.dss, 30.0 - 140.0);
}

TEST(HessianDetector, RefinementBordersAndMoves)
{
    _REGISTRATION_CONFIG cfg = defaults();
    const int W = 40, H = 30;
    auto img = flat(W, H, 0);
    DHIPDetector d(img.get(), cfg, nullptr);
    // Along one axis from p in direction dir: 10, 90 (the candidate), 100, 60. The fit at p
    // points 0.64 onwards, so a move is due; after it the fit points 0.3 back.
    auto ridge = [&](bool alongX, int p, int q, int dir) {
        floatImage& l = *d.pyramid->layers[1];
        // The cases share one layer, so the ridge of the previous case has to be wiped first.
        std::fill(l.data, l.data + size_t(l.width) * l.height, 0.0f);
        // Takes the coordinate along the ridge first and swaps the axes for vertical cases. Points
        // outside the layer are ignored, as happens for p + 2 * dir next to the border.
        auto set = [&](int a, int b, float v) {
            const int x = alongX ? a : b, y = alongX ? b : a;
            if (x >= 0 && y >= 0 && x < l.width && y < l.height)
                l.at(x, y) = v;
        };
        set(p - dir, q, 10.0f);
        set(p, q, 90.0f);
        set(p + dir, q, 100.0f);
        set(p + 2 * dir, q, 60.0f);
        // Equal values on both sides of the ridge make it a maximum across as well, without a
        // slope or mixed term. The refined point therefore stays exactly on the ridge line.
        for (int a : {p, p + dir}) {
            set(a, q - 1, 50.0f);
            set(a, q + 1, 50.0f);
        }
    };
    struct Case {
        const char* what;
        bool alongX;
        int p, dir;
        bool kept;
        float expect; // refined coordinate along the axis
    };
    // At p the slope is (100 - 10) / 2 = 45 and the curvature 100 + 10 - 180 = -70, so the step is
    // 45 / 70 = 0.643. After a move the slope is -15 and the curvature -50, a step of 0.3 back.
    const float fit = 45.0f / 70.0f, back = 0.3f;
    // A move to the outermost row or column would leave no neighbour for the differences. There
    // the candidate stays at p and keeps the full step of 0.643, as in 38 + 0.643.
    const Case cases[] = {
        {"moves right", true, 20, +1, true, 21.0f - back},
        {"no move right at x = W0 - 2", true, W - 2, +1, true, float(W - 2) + fit},
        {"moves left", true, 2, -1, true, 1.0f + back},
        {"no move left at x = 1", true, 1, -1, true, 1.0f - fit},
        {"moves down", false, 20, +1, true, 21.0f - back},
        {"no move down at y = H0 - 2", false, H - 2, +1, true, float(H - 2) + fit},
        {"no move up at y = 1", false, 1, -1, true, 1.0f - fit},
        {"x below D", true, 0, +1, false, 0.0f},
        {"y above H0 - D - 1", false, H - 1, -1, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ridge(c.alongX, c.p, 12, c.dir);
        Feature f;
        f.level = 1;
        f.x = float(c.alongX ? c.p : 12);
        f.y = float(c.alongX ? 12 : c.p);
        ASSERT_EQ(d.refineKeypoint(f), c.kept);
        if (c.kept) {
            EXPECT_NEAR(c.alongX ? f.x : f.y, c.expect, 1e-4);
            EXPECT_EQ(c.alongX ? f.y : f.x, 12.0f);
        }
    }
    // On level 1, D = 2: a candidate at x = 1.5 is rejected before any derivative is taken.
    Feature f;
    f.level = 3;
    f.x = 1.5f;
    f.y = 12.0f;
    // A strong response at the candidate's own level-1 pixel, so that the rejection can only come
    // from the border rule.
    d.pyramid->layers[3]->at(1, 6) = 500.0f;
    EXPECT_FALSE(d.refineKeypoint(f));
}

TEST(HessianDetector, MaskFlags)
{
    cbl::BinaryImage mask(50, 40); // half of a 100 x 80 image
    mask.setBit(10, 5);
    Owned pts;
    // (-5, 3) maps to column -2, and (99, 79) to (50, 40), one past the last column and row of the
    // mask. Positions outside the mask count as not masked.
    pts.list = {feature(20.0f, 10.0f), feature(19.2f, 9.2f), feature(18.9f, 10.0f), feature(21.0f, 11.0f),
                feature(-5.0f, 3.0f), feature(99.0f, 79.0f)};
    // (int)(x / 2 + 0.5): 20 -> 10, 19.2 -> 10 (10.1), 18.9 -> 9 (9.95), 21 -> 11.
    const uint8_t expect[] = {1, 1, 0, 0, 0, 0};
    DHIPDetector::disableMaskedFeatures(pts.list, &mask, 100, 80, false);
    for (size_t i = 0; i < pts.list.size(); ++i)
        EXPECT_EQ(pts.list[i]->masked, expect[i]) << i;
    // With the last argument true the flags set by the previous call are cleared although the mask
    // is still given.
    DHIPDetector::disableMaskedFeatures(pts.list, &mask, 100, 80, true);
    for (const Feature* f : pts.list)
        EXPECT_EQ(f->masked, 0);
    // Set by hand, so that the test sees the call without a mask write 0 and not merely leave the
    // flag alone.
    pts.list[0]->masked = 1;
    DHIPDetector::disableMaskedFeatures(pts.list, nullptr, 100, 80, false);
    for (const Feature* f : pts.list)
        EXPECT_EQ(f->masked, 0);
}

TEST(HessianDetector, Thinning)
{
    // off is a fraction of a cell added before rounding down: with 0.5 and cells of 10, x = 4.9
    // gives 0.99 (cell 0) and x = 5.0 gives 1.0 (cell 1). removed is the return value, true if at
    // least one keypoint was dropped.
    struct Case {
        const char* what;
        std::vector<std::pair<float, float>> xs; // x, strength (y = 3)
        float cell;
        int maxPerCell;
        float off;
        size_t kept;
        bool removed;
    };
    const Case cases[] = {
        {"one per cell, equal strength", {{1, 5}, {2, 5}}, 10, 1, 0, 1, true},
        {"one per cell keeps the strongest", {{1, 5}, {2, 9}, {12, 1}}, 10, 1, 0, 2, true},
        {"offset 0.5: 4.9 in cell 0, 5.0 in cell 1", {{4.9f, 1}, {5.0f, 2}}, 10, 1, 0.5f, 2, false},
        {"no offset: both in cell 0", {{4.9f, 1}, {5.0f, 2}}, 10, 1, 0, 1, true},
        {"two per cell", {{1, 1}, {2, 3}, {3, 2}, {15, 1}}, 10, 2, 0, 3, true},
        {"nothing to remove", {{1, 1}, {15, 1}}, 10, 2, 0, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Owned pts;
        for (auto [x, s] : c.xs)
            pts.list.push_back(feature(x, 3.0f, s));
        EXPECT_EQ(DHIPDetector::filterKeypoints(pts.list, c.cell, c.cell, c.maxPerCell, c.off, c.off), c.removed);
        ASSERT_EQ(pts.list.size(), c.kept);
        // Survivors are left with mark 1.
        for (const Feature* f : pts.list)
            EXPECT_EQ(f->mark, 1);
        if (std::string(c.what) == "one per cell keeps the strongest") {
            EXPECT_EQ(pts.list[0]->strength, 9.0f);
        }
        if (std::string(c.what) == "two per cell") {
            // The survivors are reordered, not kept in input order: strengths 1, 3, 2 in cell 0
            // become 3, 2, and cell 1 follows.
            EXPECT_EQ(pts.list[0]->strength, 3.0f); // by cell, strongest first
            EXPECT_EQ(pts.list[1]->strength, 2.0f);
            EXPECT_EQ(pts.list[0]->cellIdx, 0);
            EXPECT_EQ(pts.list[2]->cellIdx, 1);
        }
    }
    Owned rows;
    rows.list = {feature(3.0f, 25.0f)};
    DHIPDetector::filterKeypoints(rows.list, 10, 10, 1, 0, 0);
    // The row is kept in the bits from 16 up and the column below: y = 25 with cells of 10 is row
    // 2, column 0.
    EXPECT_EQ(rows.list[0]->cellIdx, 2 << 16);

    // The small-cell limit.
    _REGISTRATION_CONFIG cfg = defaults();
    struct Limit {
        int quality, size, c;
    };
    // Starting from quality 1 and size 600 with limit 4, raising either the quality to 3 or the
    // size to 640 is enough for 5.
    for (const Limit& l : {Limit{1, 600, 4}, Limit{3, 600, 5}, Limit{1, 640, 5}, Limit{0, 400, 4}}) {
        cfg.quality = l.quality;
        cfg.hessianImageSize = l.size;
        EXPECT_EQ(DHIPDetector::smallCellLimit(cfg), l.c) << l.quality << " " << l.size;
    }
}

TEST(HessianDetector, FourPassThinningKeepsAtMostThePerCellLimit)
{
    // Dense strong points: 10-pixel cells keep 4 each, then the 8 x 8 grid at most 48 per cell.
    _REGISTRATION_CONFIG cfg = defaults();
    // Quality 1 and size 600 give the small-cell limit 4 checked above. The 128 cells of 10 pixels
    // could then keep 512 points, so the grid limit of 3 is what finally cuts the list.
    cfg.quality = 1;
    cfg.hessianImageSize = 600;
    cfg.featuresPerCell = 3;
    auto img = flat(160, 80, 0);
    DHIPDetector d(img.get(), cfg, nullptr);
    Owned pts;
    // 3200 points, 25 to each 10-pixel cell. The strengths run only from 0 to 10, so ties within a
    // cell are common and have to be resolved as well.
    for (int y = 0; y < 80; y += 2)
        for (int x = 0; x < 160; x += 2)
            pts.list.push_back(feature(float(x), float(y), float((x * 7 + y * 3) % 11)));
    d.filterKeypoints(pts.list, cfg);
    // The upper bound is 64 * 3 = 192. The lower bound of 128 catches thinning that removes far
    // more than the limit asks for.
    EXPECT_LE(pts.list.size(), size_t(8 * 8 * 3));
    EXPECT_GT(pts.list.size(), size_t(8 * 8 * 2));
    // A second run finds nothing more to remove.
    EXPECT_FALSE(d.filterKeypoints(pts.list, cfg));
}
