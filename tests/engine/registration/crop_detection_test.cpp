// Image circles of circular-fisheye images, found on synthetic discs.
#include "engine/registration/crop_detection.h"

#include "engine/imaging/editing/pano_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <thread>
#include <vector>

using cbl::CropDetection;
using cbl::InputImage;
using cbl::PanoImage;

namespace {

// Centre and radius in pixels of the working copy.
struct Disc {
    double x, y, radius;
};

// A bright disc whose brightness falls to half at its rim, on a dark frame, with noise.
std::unique_ptr<PanoImage> discImage(int width, int height, const Disc& disc, unsigned seed, bool dark = false)
{
    auto image = std::make_unique<PanoImage>(width, height, cbl::tPixelType::pixRGBA8);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> noise(-8, 8);
    for (int y = 0; y < height; ++y) {
        uint8_t* p = image->rows[y];
        for (int x = 0; x < width; ++x, p += 4) {
            const double r = std::hypot(x - disc.x, y - disc.y) / disc.radius;
            // The level is 180 in the centre and 90 at the rim, then drops to 0. With noise of at
            // most 8 the rim therefore stays a clear step, from at least 82 down to at most 8.
            const double level = !dark && r <= 1.0 ? 180.0 * (1.0 - 0.5 * r * r) : 0.0;
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<uint8_t>(std::clamp(level + noise(random), 0.0, 255.0));
            p[3] = 0;
        }
    }
    return image;
}

// An image of the given working copy and a full size whose pixels are released.
std::unique_ptr<InputImage> member(std::unique_ptr<PanoImage> work, int fullWidth, int fullHeight)
{
    auto image = std::make_unique<InputImage>();
    // workImage is a plain pointer, so the unique_ptr has to give the image up or it would delete
    // it on return.
    image->workImage = work.release();
    image->fullImage = new PanoImage(fullWidth, fullHeight, cbl::tPixelType::pixRGBA8);
    image->fullImage->freeMemory();
    return image;
}

// The members share one disc but differ in their noise, as each has its own seed. The full size is
// 2.5 times the working copy: 1600 x 1200 stands for 4000 x 3000.
std::vector<std::unique_ptr<InputImage>> group(int count, int width, int height, const Disc& disc, bool dark = false)
{
    std::vector<std::unique_ptr<InputImage>> out;
    for (int i = 0; i < count; ++i)
        out.push_back(member(discImage(width, height, disc, 40 + i, dark), width * 5 / 2, height * 5 / 2));
    return out;
}

// The result only points into a and b, so both vectors have to outlive it.
cbl::InputImages list(const std::vector<std::unique_ptr<InputImage>>& a,
                      const std::vector<std::unique_ptr<InputImage>>& b = {})
{
    cbl::InputImages out;
    for (const auto& i : a)
        out.push_back(i.get());
    for (const auto& i : b)
        out.push_back(i.get());
    return out;
}

// The stored radius of a disc of radius pixels on a working copy that the mask scales by f
// with shorter mask side m.
double storedRadius(double radius, double f, double m) { return (radius * f - 1.0) * 0.985 / (0.5 * m); }

void expectCircle(const InputImage& image, const Disc& disc, int width, int height, double radius)
{
    // The centre is stored as fractions of width and height, the radius in units of half the
    // shorter side. On a 1600 x 1200 copy the centre may be off by 16 pixels across and 12 down,
    // the radius by 2 percent.
    const cbl::_CircularCrop& c = image.projection;
    EXPECT_NEAR(c.centreX * width, disc.x, 0.01 * width);
    EXPECT_NEAR(c.centreY * height, disc.y, 0.01 * height);
    EXPECT_NEAR(c.radius, radius, 0.02 * radius);
}

} // namespace

TEST(FisheyeCropDetection, FindsTheDiscOfEveryGroup)
{
    // 1600 x 1200 copies become a 256 x 192 mask (f = 0.16); 200 x 150 stay as they are.
    const Disc big{820.0, 590.0, 560.0};
    // The expected radii are (560 * 0.16 - 1) * 0.985 / 96, about 0.909, for the big disc and (55
    // - 1) * 0.985 / 75, about 0.709, for the small one.
    const Disc small{96.0, 70.0, 55.0};
    auto a = group(3, 1600, 1200, big);
    auto b = group(3, 200, 150, small);
    // Both sizes go into one call, so a circle taken from the wrong images would show in the
    // checks below.
    cbl::InputImages images = list(a, b);
    CropDetection::detectFisheyeCrop(images);
    for (const auto& i : a)
        expectCircle(*i, big, 1600, 1200, storedRadius(560.0, 0.16, 192.0));
    for (const auto& i : b)
        expectCircle(*i, small, 200, 150, storedRadius(55.0, 1.0, 150.0));
}

TEST(FisheyeCropDetection, DiscTouchingTopAndBottomIsFoundFromLeftAndRight)
{
    // The disc spans y from -80 to 1280 and is cut off at the top and bottom, while its left and
    // right ends at x = 120 and 1480 lie inside the frame.
    const Disc disc{800.0, 600.0, 680.0};
    auto a = group(3, 1600, 1200, disc);
    cbl::InputImages images = list(a);
    CropDetection::detectFisheyeCrop(images);
    for (const auto& i : a)
        expectCircle(*i, disc, 1600, 1200, storedRadius(680.0, 0.16, 192.0));
}

TEST(FisheyeCropDetection, DarkFramesGetTheCircleThroughTheCorners)
{
    auto a = group(3, 1600, 1200, {800.0, 600.0, 500.0}, true);
    cbl::InputImages images = list(a);
    // The dark frames hold nothing but noise from 0 to 8, below even the lowest of these
    // thresholds.
    for (const int threshold : {11, 19, 27, 35, 43}) {
        std::vector<InputImage*> members(images.begin(), images.end());
        EXPECT_FALSE(CropDetection::detectFisheyeCropGroup(members, threshold));
    }
    CropDetection::detectFisheyeCrop(images);
    for (const auto& i : a) {
        EXPECT_EQ(i->projection.centreX, 0.5);
        EXPECT_EQ(i->projection.centreY, 0.5);
        // The half diagonal of 4000 x 3000 is 2500 and half the shorter side is 1500, so the
        // circle through the corners has radius 2500 / 1500 = 5/3.
        EXPECT_NEAR(i->projection.radius, 5.0 / 3.0, 1e-12) << "4000 x 3000 full size";
    }
}

TEST(FisheyeCropDetection, CirclesAlreadySetAreKept)
{
    const Disc disc{820.0, 590.0, 560.0};
    auto a = group(3, 1600, 1200, disc);
    // Only the middle image gets a circle beforehand; its values are far from the real disc, so
    // overwriting them would show.
    a[1]->projection.centreX = 0.25;
    a[1]->projection.centreY = 0.75;
    a[1]->projection.radius = 0.5;
    cbl::InputImages images = list(a);
    CropDetection::detectFisheyeCrop(images);
    EXPECT_EQ(a[1]->projection.centreX, 0.25);
    EXPECT_EQ(a[1]->projection.centreY, 0.75);
    EXPECT_EQ(a[1]->projection.radius, 0.5);
    // The neighbours without a circle are still detected, even though one image of the list
    // already had its own.
    expectCircle(*a[0], disc, 1600, 1200, storedRadius(560.0, 0.16, 192.0));

    // A document whose images all have circles is left as it is; an empty group succeeds.
    const double before = a[0]->projection.radius;
    CropDetection::detectFisheyeCrop(images);
    EXPECT_EQ(a[0]->projection.radius, before);
    std::vector<InputImage*> none;
    EXPECT_TRUE(CropDetection::detectFisheyeCropGroup(none, 11));
    cbl::InputImages empty;
    CropDetection::detectFisheyeCrop(empty);
}

TEST(FisheyeCropDetection, DetectionsOnTwoThreadsAgreeWithOneAfterTheOther)
{
    const Disc first{820.0, 590.0, 560.0}, second{700.0, 620.0, 500.0};
    auto a = group(3, 1600, 1200, first);
    auto b = group(3, 1600, 1200, second);
    std::vector<InputImage*> ga = {a[0].get(), a[1].get(), a[2].get()};
    std::vector<InputImage*> gb = {b[0].get(), b[1].get(), b[2].get()};
    ASSERT_TRUE(CropDetection::detectFisheyeCropGroup(ga, 11));
    ASSERT_TRUE(CropDetection::detectFisheyeCropGroup(gb, 11));
    // Results of the two detections run one after the other, copied before the threads write to
    // the same images.
    const cbl::_CircularCrop sa = a[0]->projection, sb = b[0]->projection;
    for (int run = 0; run < 2; ++run) {
        // Clears the radii so that the comparison can't pass on values left over from the
        // detection before.
        for (auto* g : {&ga, &gb})
            for (InputImage* i : *g)
                i->projection.radius = -1.0;
        // Each thread writes its own flag, and both are read only after the joins.
        bool okA = false, okB = false;
        std::thread t1([&] { okA = CropDetection::detectFisheyeCropGroup(ga, 11); });
        std::thread t2([&] { okB = CropDetection::detectFisheyeCropGroup(gb, 11); });
        t1.join();
        t2.join();
        EXPECT_TRUE(okA);
        EXPECT_TRUE(okB);
        // Compared exactly, without a tolerance: the input is the same, so any difference would
        // come from the two detections affecting each other.
        EXPECT_EQ(a[0]->projection.centreX, sa.centreX);
        EXPECT_EQ(a[0]->projection.centreY, sa.centreY);
        EXPECT_EQ(a[0]->projection.radius, sa.radius);
        EXPECT_EQ(b[0]->projection.centreX, sb.centreX);
        EXPECT_EQ(b[0]->projection.radius, sb.radius);
    }
}

namespace {

// 5 x 5 extremum of one byte by brute force, clipped at the borders.
uint8_t reference(const PanoImage& image, int x, int y, int c, bool maximum)
{
    // Starts from the value that any byte can replace: 0 for a maximum, 255 for a minimum.
    uint8_t v = maximum ? 0 : 255;
    // At a corner the window shrinks to 3 x 3, and in a 1 x 1 image to the pixel itself.
    for (int yy = std::max(0, y - 2); yy <= std::min(image.height - 1, y + 2); ++yy)
        for (int xx = std::max(0, x - 2); xx <= std::min(image.width - 1, x + 2); ++xx) {
            const uint8_t p = image.rows[yy][4 * xx + c];
            v = maximum ? std::max(v, p) : std::min(v, p);
        }
    return v;
}

} // namespace

TEST(FisheyeCropDetection, FiltersEqualTheBruteForceExtremum)
{
    struct Size {
        int width, height;
    };
    // Includes images smaller than the 5 x 5 window in one or both directions, where the clipping
    // on opposite sides meets.
    const Size sizes[] = {{1, 1}, {3, 7}, {17, 9}, {150, 20}, {300, 6}};
    std::mt19937 random(5);
    for (const Size s : sizes) {
        for (const bool maximum : {false, true}) {
            SCOPED_TRACE(testing::Message() << s.width << " x " << s.height << (maximum ? " maximum" : " minimum"));
            PanoImage image(s.width, s.height, cbl::tPixelType::pixRGBA8);
            // The filters work in place, so the reference needs an untouched copy with the same
            // bytes.
            PanoImage original(s.width, s.height, cbl::tPixelType::pixRGBA8);
            for (int y = 0; y < s.height; ++y)
                for (int x = 0; x < 4 * s.width; ++x)
                    original.rows[y][x] = image.rows[y][x] = static_cast<uint8_t>(random() & 0xff);
            if (maximum)
                CropDetection::applyMaximum(&image);
            else
                CropDetection::applyMinimum(&image);
            // Counts differing bytes over the whole image, so a broken filter gives one failure
            // instead of thousands. The fourth byte of a pixel isn't compared.
            int wrong = 0;
            for (int y = 0; y < s.height; ++y)
                for (int x = 0; x < s.width; ++x)
                    for (int c = 0; c < 3; ++c)
                        wrong += image.rows[y][4 * x + c] != reference(original, x, y, c, maximum);
            EXPECT_EQ(wrong, 0);
        }
    }
    // The comparison has the form qsort expects for ascending order: 3.0 against -1.0 gives 1, the
    // reverse -1, and equal values 0.
    const double values[] = {3.0, -1.0, 2.5, 2.5};
    EXPECT_EQ(cbl::mdouble_sort(&values[0], &values[1]), 1);
    EXPECT_EQ(cbl::mdouble_sort(&values[1], &values[0]), -1);
    EXPECT_EQ(cbl::mdouble_sort(&values[2], &values[3]), 0);
}
