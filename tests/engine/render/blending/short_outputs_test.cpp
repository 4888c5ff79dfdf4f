// Both final blenders on outputs too short or thin for a pyramid: a single level, one row or
// one column. Two overlapping views of different colours must reach the result, each keeping
// its colour away from the overlap, with no pixel left empty.
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/render/blending/disk_blending.h"
#include "engine/render/blending/fmb_blend_v2.h"
#include "engine/render/blending/seam_contours.h"
#include "tests/support/identity_exposure.h"
#include "tests/support/posed_images.h"
#include "tests/support/stream_test_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace vxtest;
using cbl::RenderImage;
using cbl::VXRenderer::Blender;
using cbl::VXRenderer::BlenderOptions;
using cbl::VXRenderer::DiskBlending;
using cbl::VXRenderer::FmbBlendV2;
using cbl::VXRenderer::HeldRow;

namespace {

// The colours swap 200 and 40 in the first two channels and share 40 in the third. A mix may move
// the first two anywhere between, while the third has to stay put.
constexpr uint8_t kLeft[3] = {200, 40, 40}, kRight[3] = {40, 200, 40};

// Both blenders run with four pool workers, which are stopped before the base fixture is torn
// down.
class ShortOutputs : public StreamImageTest {
protected:
    void SetUp() override
    {
        StreamImageTest::SetUp();
        cbl::ThreadPool::pool.start(4);
    }
    void TearDown() override
    {
        cbl::ThreadPool::pool.stop();
        StreamImageTest::TearDown();
    }
};

struct Case {
    int width, height;
    double degreesPerPixel;
};

TEST_F(ShortOutputs, BothViewsReachEveryPixel)
{
    // The scale sets the angles: 50 x 13 at 1.2 spans 60 degrees by 15.6, while 1 x 200 at 0.1
    // spans 0.1 by 20. No span exceeds 60 degrees.
    const Case cases[] = {
        {50, 13, 1.2}, {13, 50, 0.3}, {1000, 19, 0.06}, {19, 1000, 0.02}, {1000, 1, 0.06},
        {1, 200, 0.1}, {40, 20, 1.0}, {3, 2, 1.0},     {1, 1, 1.0},
    };
    for (const bool disk : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(disk ? "disk blender " : "multi-band blender ") + std::to_string(c.width) +
                         " x " + std::to_string(c.height));
            // The section is centred on 180 degrees, so even the widest, 150 to 210, stays clear
            // of the wrap at 360.
            const double span = c.width * c.degreesPerPixel, tilt = c.height * c.degreesPerPixel / 2.0;
            const cbl::_tFOVSection section{180.0 - span / 2.0, 180.0 + span / 2.0, -tilt, tilt};
            // Two views over the left and right three quarters, tall enough for every row.
            const double fov = 0.75 * span;
            // Height over width of a flat view, taken from the tangents of its half angles. The
            // half height gets 30 percent and half a degree to spare, so the top and bottom rows
            // are covered too; the cap at 80 keeps the tangent away from its pole at 90.
            const double ratio = std::tan(std::min(1.3 * tilt + 0.5, 80.0) * cbl::kDegToRad) /
                                 std::tan(fov / 2.0 * cbl::kDegToRad);
            // The width is chosen to keep the height near 2048 or below. For 1 x 200 the ratio is
            // about 367, giving w = 5 and h of about 1835. For 1000 x 1 it is about 0.023, so w
            // stops at 64 and h is raised to 8.
            const int w = std::clamp(int(2048.0 / ratio), 4, 64), h = std::max(8, int(std::ceil(w * ratio)));
            std::vector<std::unique_ptr<cbl::InputImage>> inputs;
            std::vector<RenderImage> images;
            for (int side = 0; side < 2; ++side) {
                const uint8_t* colour = side ? kRight : kLeft;
                // The centres lie a quarter span either side of the middle and each view reaches
                // 0.375 of the span from its centre. The left one therefore ends at 0.625 of the
                // width and the right one begins at 0.375.
                inputs.push_back(posedImage(w, h, Pose{180.0 + (side ? 0.25 : -0.25) * span, 0.0, 0.0, fov},
                                            [colour](int, int, uint8_t* p) {
                                                p[0] = colour[0], p[1] = colour[1], p[2] = colour[2], p[3] = 0;
                                            }));
                cbl::InputImage* in = inputs.back().get();
                makeIdentity(*in->projection.exposure);
                // The multi-band blender works on feathered alpha, the disk blender on seams.
                images.emplace_back(in, cbl::inputWorking, in->workImage, !disk, cbl::modeBilinear, nullptr, false);
            }

            BlenderOptions options;
            options.optimizeSeams = disk;
            options.inpaintMethod = cbl::inpaintFillColour;
            options.fillColour[3] = 0xFFFF; // keeps holes visible as such
            std::unique_ptr<Blender> blender;
            if (disk)
                blender = std::make_unique<DiskBlending>(&options);
            else
                blender = std::make_unique<FmbBlendV2>(&options);
            blender->update(section, cbl::transSpherical, c.width, c.height, images);
            StreamImage* out = nullptr;
            ASSERT_TRUE(blender->render(&out, images, nullptr, nullptr, nullptr));
            std::unique_ptr<StreamImage> result(out);
            ASSERT_NE(out, nullptr);
            // The loops below index by the requested size, so the size has to match before any row
            // is read.
            ASSERT_EQ(out->width, c.width);
            ASSERT_EQ(out->height, c.height);

            int holes = 0, leftWrong = 0, rightWrong = 0, outside = 0;
            for (int y = 0; y < c.height; ++y) {
                HeldRow row(out, y, true);
                const uint16_t* p = row.as<const uint16_t>();
                // The pointer advances in the loop header, so the continue for a hole still moves
                // on to the next pixel.
                for (int x = 0; x < c.width; ++x, p += 4) {
                    // 65280 is 0xFF00, the alpha of an empty pixel. Gaps painted by the fill carry
                    // 0xFFFF and are counted as well.
                    if (p[3] >= 65280) {
                        ++holes;
                        continue;
                    }
                    int toLeft = 0, toRight = 0, between = 0;
                    for (int k = 0; k < 3; ++k) {
                        const int v = p[k] >> 8;
                        toLeft = std::max(toLeft, std::abs(v - kLeft[k]));
                        toRight = std::max(toRight, std::abs(v - kRight[k]));
                        // Positive once a channel leaves the range of the two colours by more than
                        // one level. In the third channel, 40 in both, 39 to 41 pass, and 42 gives
                        // 42 - 40 - 1 = 1 and counts as outside.
                        between = std::max(between, std::max(std::min(kLeft[k], kRight[k]) - v - 1,
                                                              v - std::max(kLeft[k], kRight[k]) - 1));
                    }
                    outside += between > 0;
                    // Away from the overlap, the middle quarter, each side keeps its own view.
                    const double u = (x + 0.5) / c.width;
                    // The outer quarters end an eighth of the width before the other view begins,
                    // so the colour must be the view's own to within two levels. Width 13 still
                    // has three columns below 0.25; narrower outputs skip this check.
                    if (c.width >= 13 && u < 0.25)
                        leftWrong += toLeft > 2;
                    if (c.width >= 13 && u > 0.75)
                        rightWrong += toRight > 2;
                }
            }
            EXPECT_EQ(holes, 0);
            EXPECT_EQ(outside, 0) << "every colour lies between the two views'";
            EXPECT_EQ(leftWrong, 0);
            EXPECT_EQ(rightWrong, 0);
        }
}

} // namespace
