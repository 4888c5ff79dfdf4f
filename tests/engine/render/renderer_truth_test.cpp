// Sections of the synthetic sets at their known angles.
#include "engine/render/renderer.h"
#include "support/test_data.h"
#include "support/truth.h"
#include <gtest/gtest.h>
#include <cmath>

using namespace cbl;

namespace {

// The views at a quarter of their size: the angles, not the pixels, matter here.
std::vector<std::unique_ptr<InputImage>> posedViews(const vxtest::Truth& truth)
{
    // The result keeps the order of truth.views. The vector owns the images, so each test holds it
    // in a named local for as long as the list taken from it is in use.
    std::vector<std::unique_ptr<InputImage>> v;
    for (const vxtest::TruthView& t : truth.views)
        v.push_back(vxtest::posedImage(t.width / 4, t.height / 4, vxtest::poseOf(t)));
    return v;
}

} // namespace

TEST(RendererTruth, SphereCoversTheWholeSphere)
{
    VX_REQUIRE_DATA("synthetic/sphere/truth.json");
    vxtest::Truth truth;
    ASSERT_TRUE(vxtest::readTruth("synthetic/sphere", truth));
    ASSERT_EQ(truth.views.size(), 22u);
    auto views = posedViews(truth);
    auto list = vxtest::pointers(views);
    // The section goes in as the full sphere and is read back from the same struct, so the four
    // checks say that these views narrow none of its limits.
    _tFOVSection s{0, 360, -90, 90};
    Renderer::getValidSection(list, inputWorking, &s);
    EXPECT_EQ(s.panMin, 0.0);
    EXPECT_EQ(s.panMax, 360.0);
    EXPECT_EQ(s.tiltMin, -90.0);
    EXPECT_EQ(s.tiltMax, 90.0);
}

TEST(RendererTruth, RowTiltLimitsMatchItsEdgePixels)
{
    VX_REQUIRE_DATA("synthetic/row/truth.json");
    vxtest::Truth truth;
    ASSERT_TRUE(vxtest::readTruth("synthetic/row", truth));
    auto views = posedViews(truth);
    auto list = vxtest::pointers(views);
    _tFOVSection s{0, 360, -90, 90};
    Renderer::getValidSection(list, inputWorking, &s);
    EXPECT_EQ(s.panMin, 0.0);
    EXPECT_EQ(s.panMax, 360.0);

    // Each limit starts at the far end of the other, so the first pixel scanned replaces both.
    double lowest = 90, highest = -90;
    for (auto& view : views) {
        const tImageDimension& d = view->dimension(inputWorking);
        const int w = d.width, h = d.height;
        auto scan = [&](int x, int y) {
            // Offsets run from the image centre to pixel centres: with w = 100, x = 0 gives -49.5
            // and x = 99 gives 49.5.
            const tP4D p = view->projection.direction(d, x + 0.5 - w / 2.0, y + 0.5 - h / 2.0);
            const double tilt = -std::asin(p.y) * kRadToDeg;
            lowest = std::min(lowest, tilt);
            highest = std::max(highest, tilt);
        };
        // The border is enough here: in a view with no pole inside it, the highest and lowest tilt
        // lie on the edge. The corners are scanned twice, which does no harm to a minimum or
        // maximum.
        for (int x = 0; x < w; ++x) {
            scan(x, 0);
            scan(x, h - 1);
        }
        for (int y = 0; y < h; ++y) {
            scan(0, y);
            scan(w - 1, y);
        }
    }
    EXPECT_NEAR(s.tiltMin, lowest, 1.0);
    EXPECT_NEAR(s.tiltMax, highest, 1.0);
}

#include "engine/imaging/destinations/render_in_byte_array.h"
#include "engine/imaging/editing/pano_image.h"
#include "support/test_output.h"
#include <cstdlib>
#include <cstring>

TEST(RendererTruth, SphereViewPastedBackMatchesThePanorama)
{
    VX_REQUIRE_DATA("synthetic/sphere/truth.json");
    VX_REQUIRE_DATA("equirect/examplepano.jpg");
    vxtest::Truth truth;
    ASSERT_TRUE(vxtest::readTruth("synthetic/sphere", truth));
    auto pano = vxtest::readDataImage("equirect/examplepano.jpg", 4096, 2048);
    ASSERT_NE(pano, nullptr);
    constexpr int W = 4096, H = 2048;
    for (int v : {0, 8, 9}) {
        const vxtest::TruthView& t = truth.views[size_t(v)];
        auto pixels = vxtest::readDataImage("synthetic/sphere/" + t.file, t.width, t.height);
        ASSERT_NE(pixels, nullptr) << t.file;
        auto input = std::make_unique<InputImage>();
        const vxtest::Pose pose = vxtest::poseOf(t);
        // The pose is copied by hand because this test needs the real pixels at full size. The yaw
        // shift turns the view to where the equirectangular source has it; without it the pixel
        // comparison below would be at the wrong pans.
        input->projection.yaw = pose.yaw + vxtest::kEquirectYawShift;
        input->projection.pitch = pose.pitch;
        input->projection.roll = pose.roll;
        input->projection.hFov = pose.fov;
        // release() ends the unique_ptr's ownership. From here on the pixels are reached through
        // input->fullImage, which the RenderImage is given as well.
        input->fullImage = pixels.release();
        std::vector<RenderImage> images;
        images.emplace_back(input.get(), inputFull, input->fullImage, false, modeBilinear,
                            nullptr, false);

        // Every byte of the panorama, alpha included, is set to 255 before rendering. An alpha
        // still at 255 afterwards marks a pixel the view did not reach.
        PanoImage out(W, H, tPixelType::pixRGBA8);
        for (int y = 0; y < H; ++y)
            std::memset(out.rows[y], 255, size_t(W) * 4);
        // The destination gets one pointer and a stride of 4096 * 4 = 16384 bytes, so the rows
        // must follow each other without gaps. The assertion after it checks this on the first two
        // rows.
        RenderInByteArray dest(W, H, W * 4, out.rows[0]);
        ASSERT_EQ(out.rows[1], out.rows[0] + W * 4) << "one block";
        tImageDimension size;
        size.width = W;
        size.height = H;
        _tFOVSection whole{0, 360, -90, 90};
        Renderer::projectImages(images, &dest, size, nullptr, nullptr, &whole, transSpherical,
                                nullptr, nullptr, nullptr, blendReplace, 0, 0);
        double diff = 0;
        long n = 0;
        for (int y = 0; y < H; ++y) {
            const uint8_t* a = out.rows[y];
            const uint8_t* b = pano->rows[y];
            for (int x = 0; x < W; ++x, a += 4, b += 4) {
                if (a[3] == 255)
                    continue;
                diff += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
                ++n;
            }
        }
        // This keeps the division below away from zero and from a tiny sample: 100000 is a little
        // over 1% of the 8388608 pixels.
        ASSERT_GT(n, 100000) << t.file;
        // The sum holds three channels per pixel, hence 3 * n. A pixel that is off by 6, 9 and 3
        // adds 18 and counts as 6 levels.
        EXPECT_LT(diff / (3.0 * n), 8.0) << t.file;
        std::printf("%s pasted back: %ld pixels, mean difference %.2f\n", t.file.c_str(), n,
                    diff / (3.0 * n));
        if (v == 0) {
            vxtest::writeTestPng(out, "sphere_view00_pasted.png", 1024);
            vxtest::writeTestPng(*pano, "sphere_source.png", 1024);
        }
    }
}
