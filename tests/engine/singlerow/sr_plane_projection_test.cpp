/*
 * Checks how SRPlaneProjection maps warped pixels to source points and corrects their brightness,
 * along with the gamma and arc cosine tables. getPixel yields the source point, and
 * applyVignetting or applyVignetting_16 then corrects a packed colour for that point; the parallel
 * test runs the two in this order. The shared tables are filled before each fixture test builds a
 * projection. Expected values come from closed formulas where the geometry has one, and from fixed
 * sample entries for the curves.
 */
#include "engine/geometry/exposure_correction.h"
#include "engine/geometry/image_distortion.h"
#include "engine/singlerow/image_compare.h"
#include "engine/singlerow/singlerow_tables.h"
#include "engine/singlerow/sr_plane_projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

using namespace cbl;
using namespace cbl::singlerow;
using VXRegistration::ExposureCorrection;

namespace {

constexpr double kFocalMm = 31.2; // 1040 px on a 1200 x 800 image of a 36 x 24 reference

struct SingleRowProjection : ::testing::Test {
    void SetUp() override { fillSingleRowTables(); }

    // Builds a projection for a 1200 x 800 image, centre (600, 400), on a 36 x 24 reference. The
    // defaults leave out distortion, lens, vignetting and exposure, so a test names only what it
    // studies.
    static std::unique_ptr<SRPlaneProjection> make(bool old, double horizon, double distortion = 0.0,
                                                   VXRegistration::ImageDistortion* lens = nullptr,
                                                   double focal = kFocalMm, double amount = 0.0,
                                                   double shape = 0.0, int sixteen = 0,
                                                   const ExposureCorrection* exposure = nullptr)
    {
        return std::make_unique<SRPlaneProjection>(old, 1200, 800, 36, 24, focal, horizon, distortion, lens, false,
                                                   amount, shape, sixteen, exposure);
    }
};

// Nothing is masked, so each channel must lie in 0 .. 255 or it spills into its neighbour. Shifts
// of 16, 8 and 0 read back red, green and blue.
uint32_t pack8(int r, int g, int b, int a) { return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | b; }
uint64_t pack16(int r, int g, int b, int a)
{
    // Each channel is widened before its shift, because shifting a 32-bit int by 32 or 48 bits is
    // undefined.
    return uint64_t(a) << 48 | uint64_t(r) << 32 | uint64_t(g) << 16 | uint64_t(b);
}
int channel8(uint32_t p, int shift) { return int((p >> shift) & 0xff); }
int channel16(uint64_t p, int shift) { return int((p >> shift) & 0xffff); }

} // namespace

TEST(SingleRowTables, GoldenEntriesAndOneFillFromManyThreads)
{
    // Eight threads ask for the fill at once; after the joins the tables must be complete.
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back(fillSingleRowTables);
    for (auto& t : threads)
        t.join();
    // The tables are global arrays, so copies are needed to show that another fill leaves them as
    // they were.
    const std::vector<uint8_t> gamma(ImageCompare::Gamma18, ImageCompare::Gamma18 + 256);
    const std::vector<double> acosCopy(acos_lut, acos_lut + kAcosSteps + 1);
    fillSingleRowTables();
    EXPECT_EQ(gamma, std::vector<uint8_t>(ImageCompare::Gamma18, ImageCompare::Gamma18 + 256));
    EXPECT_EQ(acosCopy, std::vector<double>(acos_lut, acos_lut + kAcosSteps + 1));

    // The entries follow 255 * (i / 255)^(1 / 1.8), rounded: 128 gives 173.9 and so 174.
    const std::pair<int, int> golden[] = {{1, 12}, {2, 17}, {64, 118}, {128, 174}, {254, 254}, {255, 255}};
    for (auto [i, v] : golden)
        EXPECT_EQ(ImageCompare::Gamma18[i], v) << i;
    // The three entries fit acos(i / 262144): index 0 is cosine 0, 131072 is cosine 0.5 and 262144
    // is cosine 1. Negative cosines have no entry.
    EXPECT_DOUBLE_EQ(acos_lut[0], M_PI / 2);
    EXPECT_NEAR(acos_lut[131072], M_PI / 3, 1e-15);
    EXPECT_EQ(acos_lut[262144], 0.0);
}

TEST_F(SingleRowProjection, UntiltedCurrentModelFollowsTheCylinder)
{
    const auto p = make(false, 0.5);
    EXPECT_EQ(p->tilt, 0.0);
    EXPECT_FALSE(p->tilted);
    EXPECT_NEAR(p->focalPixels, 1040.0, 1e-9);
    // Half the image spans 1040 * atan(600 / 1040), about 544.2 columns on the cylinder. The whole
    // is thus about 1088.4 wide and begins near 600 - 544.2 = 55.8, held as 1089 and 55.
    EXPECT_EQ(p->warpedWidth, 1089);
    EXPECT_EQ(p->columnOffset, 55);
    const double f = 1040.0;
    for (double x : {0.0, 17.5, 544.0, 1088.0})
        for (double y : {0.0, 123.25, 400.0, 799.0}) {
            // X is an arc length on the cylinder and tx the matching offset on the flat image;
            // rows stretch away from row 400 by the longer ray. Pixel (0, 0) has X = -545 and tx
            // of about -601.05, so it samples about (-1.05, -62.0), just outside the source.
            const double X = 55 + x - 600, tx = f * std::tan(X / f);
            double sx, sy;
            p->getPixel(x, y, &sx, &sy);
            EXPECT_NEAR(sx, 600 + tx, 1e-9) << x << "," << y;
            EXPECT_NEAR(sy, 400 + (y - 400) * std::sqrt(tx * tx + f * f) / f, 1e-9) << x << "," << y;
        }
}

TEST_F(SingleRowProjection, HorizonRowCentreMapsToItselfInBothModels)
{
    for (bool old : {false, true})
        for (double horizon : {0.2, 0.5, 0.8}) {
            const auto p = make(old, horizon);
            double sx, sy;
            // getPixel counts columns from the warped image's left edge, so the offset is taken
            // off the centre column first.
            p->getPixel(p->centreX - p->columnOffset, p->horizonRow, &sx, &sy);
            EXPECT_NEAR(sx, p->centreX, 1e-6) << old << " " << horizon;
            EXPECT_NEAR(sy, p->horizonRow, 1e-6) << old << " " << horizon;
            if (!old) {
                EXPECT_EQ(p->tilted, horizon != 0.5);
            }
        }
    // In the old model the slope is the horizon's distance from the centre row over the focal
    // length, hence 0 at half height.
    EXPECT_EQ(make(true, 0.5)->horizonSlope, 0.0);
    // A horizon below the last row is limited to that row.
    EXPECT_NEAR(make(true, 1.5)->horizonSlope, (799.0 - 400.0) / 1040.0, 1e-12);
}

TEST_F(SingleRowProjection, RadialStepOnlyWithDistortionAndWithoutLensInCurrentModel)
{
    VXRegistration::ImageDistortion lens; // identity lens
    const auto plain = make(false, 0.5);
    const auto radial = make(false, 0.5, 30.0);
    const auto withLens = make(false, 0.5, 30.0, &lens);
    const auto oldPlain = make(true, 0.5);
    const auto oldRadial = make(true, 0.5, 30.0, &lens);
    EXPECT_FALSE(plain->radialOn);
    EXPECT_TRUE(radial->radialOn);
    EXPECT_FALSE(withLens->radialOn);
    EXPECT_FALSE(oldPlain->radialOn);
    EXPECT_TRUE(oldRadial->radialOn); // the old model never uses the lens object
    // The flags alone do not show that the step has an effect, so the sample points are compared
    // too, near a corner and far from the image centre.
    double a[2], b[2];
    plain->getPixel(10, 20, &a[0], &a[1]);
    radial->getPixel(10, 20, &b[0], &b[1]);
    EXPECT_GT(std::hypot(a[0] - b[0], a[1] - b[1]), 1.0);
    oldPlain->getPixel(10, 20, &a[0], &a[1]);
    oldRadial->getPixel(10, 20, &b[0], &b[1]);
    EXPECT_GT(std::hypot(a[0] - b[0], a[1] - b[1]), 1.0);
}

TEST_F(SingleRowProjection, BadFocalLengthGivesOneEmptyColumn)
{
    for (double focal : {-1.0, 0.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        for (bool old : {false, true}) {
            // The amount of 50 switches vignetting on, so the last call in the loop corrects a
            // colour at a point outside the image; it only has to return.
            const auto p = make(old, 0.3, 10.0, nullptr, focal, 50.0, 0.5);
            EXPECT_EQ(p->warpedWidth, 1);
            EXPECT_EQ(p->columnOffset, 0);
            for (double y : {0.0, 400.0, 799.0}) {
                double sx, sy;
                p->getPixel(0, y, &sx, &sy);
                EXPECT_TRUE(std::isfinite(sx) && std::isfinite(sy));
                // The single column must sample outside the source, so that it counts as empty
                // instead of repeating some source pixel.
                EXPECT_TRUE(sx < 0 || sx >= 1200 || sy < 0 || sy >= 800);
                (void)p->applyVignetting(pack8(10, 20, 30, 0), sx, sy);
            }
        }
}

TEST_F(SingleRowProjection, TiltedSamplesStayFiniteOverTheWholeImage)
{
    // z < 0 on rows above a tilted horizon used to index the arc cosine table below 0.
    for (double horizon : {0.05, 0.3, 0.95}) {
        const auto p = make(false, horizon);
        for (int y = 0; y < 800; y += 7)
            for (int x = 0; x < p->warpedWidth; x += 13) {
                double sx, sy;
                p->getPixel(x, y, &sx, &sy);
                // ASSERT ends the test at the first bad sample; EXPECT could report thousands.
                ASSERT_TRUE(std::isfinite(sx) && std::isfinite(sy)) << x << "," << y;
            }
    }
}

TEST_F(SingleRowProjection, HsvVignettingRule)
{
    // The transparency of 17 is neither 0 nor 255, so the results show that it is carried through
    // unchanged.
    const uint32_t colour = pack8(200, 120, 40, 17);
    // Amount 0 and empty pixels pass unchanged.
    EXPECT_EQ(make(false, 0.5)->applyVignetting(colour, 0, 0), colour);
    const auto bright = make(false, 0.5, 0, nullptr, kFocalMm, 100.0, 0.5);
    EXPECT_EQ(bright->applyVignetting(pack8(1, 2, 3, 255), 0, 0), pack8(1, 2, 3, 255));
    // At a corner an amount of 100 drives the colour to white and -100 to black; the opposite
    // corner gives the same.
    EXPECT_EQ(bright->applyVignetting(colour, 0, 0), pack8(255, 255, 255, 17));
    EXPECT_EQ(bright->applyVignetting(colour, 1200, 800), pack8(255, 255, 255, 17));
    const auto dark = make(false, 0.5, 0, nullptr, kFocalMm, -100.0, 0.5);
    EXPECT_EQ(dark->applyVignetting(colour, 0, 0), pack8(0, 0, 0, 17));
    // At the centre A = 0: the colour survives the round trip through HSV.
    EXPECT_EQ(bright->applyVignetting(colour, 600, 400), colour);

    const auto dark16 = make(false, 0.5, 0, nullptr, kFocalMm, -100.0, 0.5, 1);
    EXPECT_EQ(dark16->applyVignetting_16(pack16(50000, 3000, 100, 9), 0, 0), pack16(0, 0, 0, 9));
    const auto bright16 = make(false, 0.5, 0, nullptr, kFocalMm, 100.0, 0.5, 1);
    EXPECT_EQ(bright16->applyVignetting_16(pack16(50000, 3000, 100, 9), 0, 800), pack16(65535, 65535, 65535, 9));
    // In 16 bits 65535 marks the empty pixel, as 255 does in 8 bits.
    EXPECT_EQ(bright16->applyVignetting_16(pack16(1, 2, 3, 65535), 0, 0), pack16(1, 2, 3, 65535));
}

TEST_F(SingleRowProjection, BrighteningCurves)
{
    const auto p8 = make(false, 0.5, 0, nullptr, kFocalMm, 50.0, 0.5, 0);
    // Only the curve of the chosen depth is filled, with one entry for each possible channel
    // value.
    ASSERT_EQ(p8->curve8.size(), 256u);
    EXPECT_TRUE(p8->curve16.empty());
    const std::pair<int, int> golden8[] = {{0, 0}, {40, 0}, {127, 80}, {200, 221}, {215, 255}, {255, 255}};
    for (auto [i, v] : golden8)
        EXPECT_EQ(p8->curve8[i], v) << i;
    const auto p16 = make(false, 0.5, 0, nullptr, kFocalMm, 50.0, 0.5, 1);
    ASSERT_EQ(p16->curve16.size(), 65536u);
    EXPECT_TRUE(p16->curve8.empty());
    // The last two inputs are neighbours whose outputs jump from 65533 to 65535, so an index off
    // by one would be noticed.
    const std::pair<int, int> golden16[] = {{39, 0}, {65495, 65533}, {65496, 65535}};
    for (auto [i, v] : golden16)
        EXPECT_EQ(p16->curve16[i], v) << i;
}

TEST_F(SingleRowProjection, ExposureCopyKeepsOnlyResponseAndVignetting)
{
    ExposureCorrection image;
    // Gain and white balance are set far from neutral on purpose: had the projection kept them,
    // the greys below would not come back almost unchanged.
    image.gain = 2.0;
    image.panoWB[0] = 1.5;
    image.vignettingOn = false;
    image.updateLUTs();
    const auto p = make(false, 0.5, 0, nullptr, kFocalMm, 0, 0, 0, &image);
    ASSERT_TRUE(p->vignettingOn);
    ASSERT_NE(p->exposure, nullptr);
    for (int v : {0, 10, 64, 128, 200, 254}) {
        const uint32_t out = p->applyVignetting(pack8(v, v, v, 3), 0, 0);
        for (int shift : {0, 8, 16})
            EXPECT_NEAR(channel8(out, shift), v, 1) << v;
        EXPECT_EQ(out >> 24, 3u);
    }
    const auto p16 = make(false, 0.5, 0, nullptr, kFocalMm, 0, 0, 1, &image);
    for (int v : {0, 5000, 30000, 65000}) {
        const uint64_t out = p16->applyVignetting_16(pack16(v, v, v, 3), 0, 0);
        for (int shift : {0, 16, 32})
            EXPECT_NEAR(channel16(out, shift), v, 257) << v;
        EXPECT_EQ(out >> 48, 3u);
    }

    ExposureCorrection vignetted;
    vignetted.vig1 = vignetted.vig2 = 0.0;
    vignetted.vig3 = -0.3;
    vignetted.vignettingOn = true;
    vignetted.updateLUTs();
    const auto q = make(false, 0.5, 0, nullptr, kFocalMm, 0, 0, 0, &vignetted);
    const uint32_t grey = pack8(100, 100, 100, 0);
    // The correction lifts a corner, where the negative vig3 means light was lost, and leaves the
    // centre alone.
    EXPECT_GT(channel8(q->applyVignetting(grey, 0, 0), 8), 110);
    EXPECT_NEAR(channel8(q->applyVignetting(grey, 600, 400), 8), 100, 1);
    const auto q16 = make(false, 0.5, 0, nullptr, kFocalMm, 0, 0, 1, &vignetted);
    // 25700 is 100 * 257, the same grey as in the 8-bit case.
    const uint64_t grey16 = pack16(25700, 25700, 25700, 0);
    EXPECT_GT(channel16(q16->applyVignetting_16(grey16, 0, 0), 16), 28000);
    EXPECT_NEAR(channel16(q16->applyVignetting_16(grey16, 600, 400), 16), 25700, 300);
}

TEST_F(SingleRowProjection, ParallelWarpEqualsSerialBitForBit)
{
    ExposureCorrection vignetted;
    vignetted.vig3 = -0.3;
    vignetted.vignettingOn = true;
    vignetted.updateLUTs();
    const auto hsvProjection = make(false, 0.3, 0, nullptr, kFocalMm, 60.0, 0.4);
    const auto exposureProjection = make(false, 0.7, 0, nullptr, kFocalMm, 0, 0, 0, &vignetted);
    // One projection corrects through the HSV rule and the other through the exposure object, so
    // both paths are compared.
    for (const SRPlaneProjection* p : {hsvProjection.get(), exposureProjection.get()}) {
        const int w = p->warpedWidth, h = 800;
        // Handles rows first, first + step and so on. With a step of 8 and starts 0 .. 7 no two
        // threads write the same element, so no lock is needed.
        auto warp = [&](std::vector<uint32_t>& out, int first, int step) {
            for (int y = first; y < h; y += step)
                for (int x = 0; x < w; ++x) {
                    double sx, sy;
                    p->getPixel(x, y, &sx, &sy);
                    // The masks keep the channels within a byte even when the point lies outside
                    // the source. Transparency 0 keeps the pixel from being skipped as empty.
                    const uint32_t src = pack8(int(sx) & 255, int(sy) & 255, (x + y) & 255, 0);
                    // Mixing in sx * 64 makes the word depend on the geometry as well, down to
                    // shifts of about 1/64 pixel.
                    out[size_t(y) * w + x] = p->applyVignetting(src, sx, sy) ^ uint32_t(std::lround(sx * 64.0));
                }
        };
        std::vector<uint32_t> serial(size_t(w) * h), parallel(size_t(w) * h);
        warp(serial, 0, 1);
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t)
            threads.emplace_back([&, t] { warp(parallel, t, 8); });
        for (auto& t : threads)
            t.join();
        EXPECT_EQ(serial, parallel);
    }
}
