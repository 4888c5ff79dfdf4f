/*
 * These tests place synthetic images at known yaw, pitch, roll and field of view, and ask which
 * directions, pixels or neighbours they cover. The expected values follow from plain camera
 * geometry, so angles and focal lengths can be checked by hand. The helper sets own the images
 * while the camera functions receive lists of raw pointers, so a set must outlive its list. The
 * last tests draw exposure samples from an overlapping pair and require that the seed alone
 * decides which ones are drawn.
 */
#include "engine/geometry/mapper.h"
#include "engine/geometry/virtual_camera.h"
#include "support/posed_images.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <thread>

using namespace cbl;
using vxtest::Pose;
using vxtest::posedImage;

namespace {

// The returned vector owns the images in the order of the poses, so an index reported by the
// camera is also an index into the poses.
std::vector<std::unique_ptr<InputImage>> posedSet(const std::vector<Pose>& poses, int w = 1000,
                                                  int h = 800)
{
    std::vector<std::unique_ptr<InputImage>> v;
    for (const Pose& p : poses)
        v.push_back(posedImage(w, h, p));
    return v;
}

} // namespace

TEST(ImageHits, HitsImageOnAnUnrotatedImage)
{
    auto image = posedImage(1000, 800, {0, 0, 0, 60});
    struct Case {
        tP4D d;
        bool hit;
        // The focal length is 500 / tan(30°) = 866.0254 px and the centre lies at 499.5. A slope
        // of 0.5 gives 499.5 + 433.0127 = 932.5127, inside the image; 0.6 gives 1019.1152,
        // outside. A miss in front of the camera still reports where it fell, while a direction
        // behind it reports -1.
        double x, y;
    } cases[] = {{{0, 0, 1, 0}, true, 499.5, 399.5},
                 {{0.5, 0, 1, 0}, true, 932.5127, 399.5},
                 {{0.6, 0, 1, 0}, false, 1019.1152, 399.5},
                 {{0, 0, -1, 0}, false, -1, -1}};
    for (Case& c : cases) {
        double x = 0, y = 0;
        EXPECT_EQ(VirtualCamera::hitsImage(image.get(), inputWorking, c.d, x, y), c.hit)
            << c.d.x << " " << c.d.z;
        EXPECT_NEAR(x, c.x, 1e-4);
        EXPECT_NEAR(y, c.y, 1e-4);
    }
}

TEST(ImageHits, HitsImageNearlyTestsTheMarginDirections)
{
    auto image = posedImage(1000, 800, {0, 0, 0, 60});
    tImageDimension& dim = const_cast<tImageDimension&>(image->dimension(inputWorking));
    VXRenderer::Mapper mapper(true, image->projection.getInverseMapping(dim, 1.0, true),
                              VXRenderer::mappingTransform());
    // 32 degrees right: outside the 30-degree half field, inside with a 3-degree margin.
    tP4D d{std::sin(32 * kDegToRad), 0, std::cos(32 * kDegToRad), 0};
    EXPECT_FALSE(VirtualCamera::hitsImageNearly(dim, mapper, d, 0.0));
    // With a margin of 1 degree the nearest tested direction is still at 31 degrees, outside the
    // half field of 30. With 3 degrees it reaches 29 and hits.
    EXPECT_FALSE(VirtualCamera::hitsImageNearly(dim, mapper, d, 1.0));
    EXPECT_TRUE(VirtualCamera::hitsImageNearly(dim, mapper, d, 3.0));
    tP4D centre{0, 0, 1, 0};
    EXPECT_TRUE(VirtualCamera::hitsImageNearly(dim, mapper, centre, 0.0));
}

TEST(ImageHits, GetImageAtPicksTheImageUnderThePixel)
{
    // The fields overlap: the images at 20 and -20 degrees each reach 10 degrees past straight
    // ahead. Being covered is therefore not enough to decide, and the image whose centre is
    // nearest to the pixel wins.
    auto images = posedSet({{0, 0, 0, 60}, {20, 0, 0, 60}, {-20, 0, 0, 60}});
    auto list = vxtest::pointers(images);
    VirtualCamera cam;
    cam.yaw = 0;
    cam.fov = 90;
    double ix, iy, dx, dy;
    EXPECT_EQ(cam.getImageAt(list, inputWorking, 400, 300, &ix, &iy, &dx, &dy, 800, 600, false,
                             false),
              0);
    EXPECT_NEAR(ix, 499.5, 1e-6);
    EXPECT_NEAR(iy, 399.5, 1e-6);
    EXPECT_NEAR(dx, 499.5, 1e-6);
    EXPECT_EQ(cam.getImageAt(list, inputWorking, 500, 300, &ix, &iy, &dx, &dy, 800, 600, false,
                             false),
              1);
    EXPECT_EQ(cam.getImageAt(list, inputWorking, 300, 300, &ix, &iy, &dx, &dy, 800, 600, false,
                             false),
              2);
    // Near the corner of the view no image is hit. The outputs are still written, so a caller
    // never reads values left over from an earlier query.
    EXPECT_EQ(cam.getImageAt(list, inputWorking, 10, 10, &ix, &iy, &dx, &dy, 800, 600, false,
                             false),
              -1);
    EXPECT_EQ(ix, -1);
    EXPECT_EQ(iy, -1);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
}

TEST(ImageHits, GetImageAtPrefersWideThenSelectedImages)
{
    VirtualCamera cam;
    cam.yaw = 0;
    cam.fov = 90;
    double ix, iy, dx, dy;
    auto pick = [&](std::vector<std::unique_ptr<InputImage>>& v, int x) {
        auto list = vxtest::pointers(v);
        return cam.getImageAt(list, inputWorking, x, 300, &ix, &iy, &dx, &dy, 800, 600, false,
                              false);
    };
    auto same = posedSet({{0, 0, 0, 60}, {0, 0, 0, 60}});
    // Identical images tie, and the earlier one is kept.
    EXPECT_EQ(pick(same, 420), 0);
    auto widths = posedSet({{0, 0, 0, 30}, {0, 0, 0, 60}});
    // The wider image wins although it comes second, so field of view counts before list order.
    EXPECT_EQ(pick(widths, 420), 1);
    // Image 1 is off-centre at this pixel but selected; of two selected the first wins.
    auto three = posedSet({{0, 0, 0, 60}, {20, 0, 0, 60}, {10, 0, 0, 60}});
    three[1]->selected = true;
    three[2]->selected = true;
    EXPECT_EQ(pick(three, 410), 1);
}

TEST(ImageHits, ImageAnglesCarryThePointOntoTheTarget)
{
    std::mt19937 rng(29);
    std::uniform_real_distribution<double> u(-1.0, 1.0), px(0.0, 999.0), py(0.0, 799.0);
    for (int n = 0; n < 200; ++n) {
        const Pose pose{u(rng) * 180 + 180, u(rng) * 60, u(rng) * 20, 40 + 30 * (u(rng) + 1)};
        auto image = posedImage(1000, 800, pose);
        const tImageDimension& dim = image->dimension(inputWorking);
        // The offsets are taken from the centre at (499.5, 399.5), so the point is a direction in
        // the image's own frame, before yaw and pitch are applied.
        const tP4D point = image->projection.direction(dim, px(rng) - 499.5, py(rng) - 399.5);
        // A target that some yaw and pitch within [-80, 80] reach exactly.
        const tP4D target = tmatrix4x4::rotationY(u(rng) * kPi) *
                            tmatrix4x4::rotationX(u(rng) * 80 * kDegToRad) *
                            tmatrix4x4::rotationZ(pose.roll * kDegToRad) * point;
        double yaw, pitch;
        VirtualCamera::imageAngles(image.get(), inputWorking, point, target, &yaw, &pitch);
        // The search must leave the image's own orientation untouched. The result comes back only
        // through the two pointers.
        EXPECT_EQ(image->projection.yaw, pose.yaw);
        EXPECT_EQ(image->projection.pitch, pose.pitch);
        EXPECT_EQ(image->projection.roll, pose.roll);
        EXPECT_EQ(image->projection.hFov, pose.fov);
        EXPECT_GE(yaw, 0.0);
        EXPECT_LT(yaw, 360.0);

        // Applies the answer and carries the point through the image matrix again. Both vectors
        // are divided by their length because only the direction has to agree.
        image->projection.yaw = yaw;
        image->projection.pitch = pitch;
        const tP4D moved = image->projection.getImageMatrix(dim, 0.0, true) * point;
        const double ml = std::sqrt(moved.x * moved.x + moved.y * moved.y + moved.z * moved.z);
        const double tl = std::sqrt(target.x * target.x + target.y * target.y + target.z * target.z);
        EXPECT_NEAR(moved.x / ml, target.x / tl, 1e-4) << n;
        EXPECT_NEAR(moved.y / ml, target.y / tl, 1e-4) << n;
        EXPECT_NEAR(moved.z / ml, target.z / tl, 1e-4) << n;
    }
}

TEST(ImageHits, ImageAnglesTakeTheCheaperExactSolution)
{
    // The centre onto straight ahead: yaw 0, pitch 0 is exact; from an image at yaw 10 the
    // other exact solution (yaw 180, pitch 180 folded) costs far more.
    auto image = posedImage(1000, 800, {10, 5, 0, 60});
    const tImageDimension& dim = image->dimension(inputWorking);
    tP4D centre;
    image->projection.getImgCenter(dim, centre);
    // Undo the current orientation so the point is the image's own centre axis.
    const tP4D point = image->projection.getInverseImageMatrix(dim, 0.0) * centre;
    double yaw, pitch;
    VirtualCamera::imageAngles(image.get(), inputWorking, point, {0, 0, 1, 0}, &yaw, &pitch);
    // Folds the angle into -180 to 180, so that a yaw just below 360 counts as near 0: 359.9999999
    // becomes -0.0000001.
    EXPECT_NEAR(std::fmod(yaw + 180.0, 360.0) - 180.0, 0.0, 1e-6);
    EXPECT_NEAR(pitch, 0.0, 1e-6);
}

TEST(ImageHits, FindOverlapsAndHasOverlaps)
{
    auto images = posedSet({{0, 0, 0, 60}, {30, 0, 0, 60}, {90, 0, 0, 60}, {200, 0, 0, 60}});
    auto list = vxtest::pointers(images);
    std::vector<_OverlapInfo3D> pairs{{7, 8}};
    VirtualCamera::findOverlaps(list, inputThumbnail, pairs);
    // The existing entry plus two pairs. Images 0 and 1 are 30 degrees apart and overlap, and 1
    // and 2 are 60 apart, so their half fields just meet at yaw 60. The image at 200 is at least
    // 110 degrees from the others.
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[0].first, 7); // appended, not cleared
    EXPECT_EQ(pairs[1].first, 0);
    EXPECT_EQ(pairs[1].second, 1);
    EXPECT_EQ(pairs[2].first, 1);
    EXPECT_EQ(pairs[2].second, 2);

    std::vector<InputImage*> none;
    EXPECT_FALSE(VirtualCamera::hasOverlaps(list[0], none, inputWorking, 0.0));
    // One overlapping neighbour is enough: the image at 200 degrees misses, the one at 30 does
    // not.
    std::vector<InputImage*> others{list[1], list[3]};
    EXPECT_TRUE(VirtualCamera::hasOverlaps(list[0], others, inputWorking, 0.0));
    // Images 62 degrees apart with 60-degree fields leave a 2-degree gap.
    auto gap = posedSet({{0, 0, 0, 60}, {62, 0, 0, 60}});
    std::vector<InputImage*> second{gap[1].get()};
    EXPECT_FALSE(VirtualCamera::hasOverlaps(gap[0].get(), second, inputWorking, 0.0));
    // A margin of 0.5 degrees does not bridge the gap of 2, a margin of 3 does.
    EXPECT_FALSE(VirtualCamera::hasOverlaps(gap[0].get(), second, inputWorking, 0.5));
    EXPECT_TRUE(VirtualCamera::hasOverlaps(gap[0].get(), second, inputWorking, 3.0));
}

namespace {

// Two views of a 40 x 30 thumbnail, b turned 5 degrees right of a; `usable` pixels of b
// (from the top-left, row by row) are usable, the rest black.
struct SamplePair {
    std::unique_ptr<InputImage> a, b;

    explicit SamplePair(int usable)
    {
        a = posedImage(40, 30, {0, 0, 0, 60});
        b = posedImage(40, 30, {5, 0, 0, 60}, [usable](int x, int y, uint8_t* p) {
            // Counts pixels along the rows, so 10 means the first ten of the top row. Usable greys
            // lie between 20 and 219, well above the level at which a pixel is too dark to be
            // sampled.
            const bool on = y * 40 + x < usable;
            p[0] = p[1] = p[2] = on ? uint8_t(20 + (x * 7 + y * 3) % 200) : 0;
            p[3] = 0;
        });
    }
    int run(VXRegistration::_ExposureSample* s, int max, double fraction, uint32_t seed) const
    {
        // Starts at -1 so that a call that fails to write the count cannot pass for an empty
        // result. The array must have room for max samples.
        int count = -1;
        VirtualCamera::img2imgSampleCompare(a.get(), b.get(), inputWorking, s, &count, max,
                                            fraction, seed);
        return count;
    }
};

} // namespace

TEST(ImageHits, SampleCompareCountsAndDraws)
{
    VXRegistration::_ExposureSample s[2000];
    // The three calls show how the limits rank. Too few usable pixels give no samples even at
    // fraction 1. A fraction of 0.1 of ten pixels would ask for about one sample, but 4 are taken.
    // The caller's maximum of 3 overrides that minimum.
    EXPECT_EQ(SamplePair(3).run(s, 100, 1.0, 1), 0);
    EXPECT_EQ(SamplePair(10).run(s, 100, 0.1, 1), 4);
    EXPECT_EQ(SamplePair(10).run(s, 3, 0.1, 1), 3);

    // A fraction above 1 ends, with every usable sample once.
    const SamplePair all(1200);
    const int n = all.run(s, 2000, 2.0, 7);
    // Not all 1200 pixels can count, because b is turned by 5 degrees and part of it looks past
    // the edge of a.
    EXPECT_GT(n, 900);
    std::set<std::pair<double, double>> seen;
    for (int k = 0; k < n; ++k) {
        seen.insert({s[k].radiusA, s[k].radiusB});
        const auto* inA = reinterpret_cast<const uint8_t*>(&s[k].colourB); // a's pixel
        const auto* inB = reinterpret_cast<const uint8_t*>(&s[k].colourA); // b's pixel
        EXPECT_LT(inA[3], 255);
        EXPECT_GE(std::max({inB[0], inB[1], inB[2]}), 4);
        EXPECT_GE(s[k].radiusA, 0.0);
        EXPECT_LE(s[k].radiusA, 1.0);
    }
    // The set drops repeated pairs of radii, so equal sizes mean that no sample was drawn twice.
    EXPECT_EQ(int(seen.size()), n);
}

TEST(ImageHits, SampleCompareIsTheSameForTheSameSeedOnAnyThread)
{
    const SamplePair pair(1200);
    VXRegistration::_ExposureSample ref[50];
    // The maximum of 50 is reached here, so the comparisons below cover filled entries only.
    ASSERT_EQ(pair.run(ref, 50, 0.5, 42), 50);
    std::vector<std::vector<VXRegistration::_ExposureSample>> got(8, std::vector<VXRegistration::_ExposureSample>(50));
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] { pair.run(got[t].data(), 50, 0.5, 42); });
    for (auto& t : threads)
        t.join();
    for (int t = 0; t < 8; ++t)
        for (int k = 0; k < 50; ++k) {
            EXPECT_EQ(got[t][k].radiusB, ref[k].radiusB);
            EXPECT_EQ(got[t][k].radiusA, ref[k].radiusA);
        }
    VXRegistration::_ExposureSample other[50];
    pair.run(other, 50, 0.5, 43);
    int same = 0;
    for (int k = 0; k < 50; ++k)
        same += other[k].radiusB == ref[k].radiusB;
    // Another seed may repeat some samples by chance, so it is only required that at least one
    // differs.
    EXPECT_LT(same, 50);
}
