// The crop of a finished panorama along a rotated rectangle through its own cache file.
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/editing/single_row_image.h"
#include "tests/engine/singlerow/noise_images.h"
#include "tests/engine/singlerow/sr_image_dump.h"
#include "tests/support/recording_host.h"
#include "tests/support/stream_test_env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using cbl::_tRotatedRect;
using cbl::PanoImage;
using cbl::singlerow::SingleRowCrop;

constexpr double kPi = 3.14159265358979323846;

// Reads through the row pointers and takes width * 4 bytes of each row, so two images compare
// equal by their pixels whatever lies between their rows. The factor 4 ties it to 8-bit images.
std::vector<uint8_t> bytes(const PanoImage& p)
{
    std::vector<uint8_t> v;
    for (int y = 0; y < p.height; ++y)
        v.insert(v.end(), p.rows[y], p.rows[y] + size_t(p.width) * 4);
    return v;
}

// A w x h rectangle turned by angle about its top-left corner at (x, y).
_tRotatedRect turned(double x, double y, double w, double h, double angle)
{
    // The corners run clockwise as seen on screen: top-left, top-right, bottom-right, bottom-left.
    // With angle 0, turned(5, 5, 30, 20) gives (5, 5), (35, 5), (35, 25), (5, 25).
    const double c = std::cos(angle), s = std::sin(angle);
    _tRotatedRect r;
    r.x0 = x, r.y0 = y;
    r.x1 = x + w * c, r.y1 = y + w * s;
    r.x2 = r.x1 - h * s, r.y2 = r.y1 + h * c;
    r.x3 = x - h * s, r.y3 = y + h * c;
    return r;
}

class SingleCrop : public ::testing::Test {
protected:
    vxtest::RecordingHost host;
};

TEST_F(SingleCrop, NoCropLeavesTheImage)
{
    auto image = vxtest::noiseImage(60, 40, 0, vxtest::noShift);
    const std::vector<uint8_t> before = bytes(*image);
    _tRotatedRect none;
    EXPECT_FALSE(SingleRowCrop::SingleCrop(image.get(), nullptr, &none));
    EXPECT_FALSE(SingleRowCrop::SingleCrop(nullptr, nullptr, &none));
    _tRotatedRect broken = turned(5, 5, 30, 20, 0.0);
    // One coordinate that is not a number must be enough to refuse the crop; the other seven still
    // describe a valid 30 x 20 rectangle.
    broken.y2 = std::nan("");
    EXPECT_FALSE(SingleRowCrop::SingleCrop(image.get(), nullptr, &broken));
    // This covers all the refused calls above: none of them may have touched a pixel.
    EXPECT_EQ(bytes(*image), before);
    EXPECT_EQ(image->width, 60);
}

TEST_F(SingleCrop, TurnedCropMatchesDirectSampling)
{
    auto image = vxtest::noiseImage(200, 120, 0, vxtest::noShift);
    // The crop replaces the pixels of the image it is given, so the source for the comparison has
    // to be copied before the call.
    PanoImage original(image.get(), cbl::tPixelType::pixRGBA8);
    auto second = vxtest::noiseImage(100, 60, 0, vxtest::noShift);
    _tRotatedRect r = turned(30, 20, 140, 70, 2.0 * kPi / 180.0);
    ASSERT_TRUE(SingleRowCrop::SingleCrop(image.get(), second.get(), &r));
    ASSERT_EQ(image->width, 140);
    ASSERT_EQ(image->height, 70);
    // The second image is half the size of the first and must be cut by the same rectangle at half
    // scale: 140 x 70 becomes 70 x 35.
    EXPECT_EQ(second->width, 70);
    EXPECT_EQ(second->height, 35);
    // The mapping's integer corners: top-left, top-right, bottom-left, bottom-right.
    const double x0 = int(r.x0), y0 = int(r.y0), x1 = int(r.x1), y1 = int(r.y1);
    // The indices cross over here: the rectangle counts its corners round the outline, the mapping
    // row by row. Its third corner is therefore r.x3 (27.56, cut to 27) and its fourth r.x2
    // (167.47, cut to 167).
    const double x2 = int(r.x3), y2 = int(r.y3), x3 = int(r.x2), y3 = int(r.y2);
    original.mode = cbl::modeBilinear;
    int worst = 0;
    for (int v = 0; v < 70; ++v)
        for (int u = 0; u < 140; ++u) {
            const double w = 140, h = 70;
            // Bilinear blend of the four corners: v runs down the left edge, u along a row whose
            // direction is itself blended from the top and bottom edges. At u = 0, v = 0 it gives
            // x0; at u = w, v = h it would give x3.
            const double px = x0 + v * (x2 - x0) / h + u * ((h - v) * (x1 - x0) + v * (x3 - x2)) / (w * h);
            const double py = y0 + v * (y2 - y0) / h + u * ((h - v) * (y1 - y0) + v * (y3 - y2)) / (w * h);
            cbl::pixRGBA8 s;
            original.remapPixel<cbl::pixRGBA8>(px, py, s);
            const uint8_t* got = image->rows[v] + 4 * u;
            // Compares the three colour bytes in memory order B, G, R and leaves alpha out. The
            // limit of one level below leaves room for different rounding in the two samplings.
            worst = std::max({worst, std::abs(got[0] - s.B), std::abs(got[1] - s.G), std::abs(got[2] - s.R)});
        }
    EXPECT_LE(worst, 1);
    vxtest::dumpImage(original, "single_crop_source", false, 2);
    vxtest::dumpImage(*image, "single_crop_result", false, 2);
    EXPECT_TRUE(vxtest::filesIn(std::string(host.tempFolder().begin(), host.tempFolder().end())).empty())
        << "no cache file is left";
}

TEST_F(SingleCrop, TwoCropsAtOnceUseTheirOwnFiles)
{
    auto a = vxtest::noiseImage(400, 300, 0, vxtest::noShift);
    auto b = vxtest::noiseImage(400, 300, 1000, vxtest::noShift);
    _tRotatedRect ra = turned(20, 20, 300, 200, 0.03), rb = turned(40, 30, 320, 220, -0.02);
    // The expected results come from crops run one after the other, so a difference later can only
    // stem from running them together.
    PanoImage expectA(a.get(), cbl::tPixelType::pixRGBA8), expectB(b.get(), cbl::tPixelType::pixRGBA8);
    ASSERT_TRUE(SingleRowCrop::SingleCrop(&expectA, nullptr, &ra));
    ASSERT_TRUE(SingleRowCrop::SingleCrop(&expectB, nullptr, &rb));
    // One flag for each thread, read after both joins, so the threads share no variable that they
    // write.
    bool okA = false, okB = false;
    for (int round = 0; round < 3; ++round) {
        // Each round needs fresh copies because a crop changes its image. The lambdas hold
        // references to these pointers, so both threads must be joined before the round ends.
        auto ca = std::make_unique<PanoImage>(a.get(), cbl::tPixelType::pixRGBA8);
        auto cb = std::make_unique<PanoImage>(b.get(), cbl::tPixelType::pixRGBA8);
        std::thread ta([&] { okA = SingleRowCrop::SingleCrop(ca.get(), nullptr, &ra); });
        std::thread tb([&] { okB = SingleRowCrop::SingleCrop(cb.get(), nullptr, &rb); });
        ta.join();
        tb.join();
        ASSERT_TRUE(okA && okB);
        EXPECT_EQ(bytes(*ca), bytes(expectA));
        EXPECT_EQ(bytes(*cb), bytes(expectB));
    }
    EXPECT_TRUE(vxtest::filesIn(std::string(host.tempFolder().begin(), host.tempFolder().end())).empty());
}

} // namespace
