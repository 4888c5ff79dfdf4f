// Views of the synthetic sphere cut again from the panorama they were made from.
#include "engine/render/panorama_transform.h"
#include "engine/imaging/editing/pano_image.h"
#include "support/test_data.h"
#include "support/test_output.h"
#include "support/truth.h"
#include <gtest/gtest.h>
#include <cmath>
#include <cstdio>
#include <memory>

using namespace cbl;

namespace {

// Mean absolute difference per channel over the pixels both images hold.
double meanDifference(const tbaseImageData& a, const tbaseImageData& b)
{
    double sum = 0;
    long n = 0;
    for (int y = 0; y < a.height; ++y) {
        const uint8_t* p = a.rows[y];
        const uint8_t* q = b.rows[y];
        for (int x = 0; x < a.width; ++x, p += 4, q += 4) {
            // An alpha of 255 marks a pixel without picture. A pixel that either image lacks adds
            // to neither the sum nor the count, so empty areas don't shift the mean.
            if (p[3] == 255 || q[3] == 255)
                continue;
            sum += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
            ++n;
        }
    }
    // With no pixel in common the result is 255, the largest possible difference, so an empty
    // render fails the upper limit instead of passing as a perfect match.
    return n ? sum / (3.0 * n) : 255.0;
}

// Loads the truth records and the panorama afresh for each test. The fixture owns the panorama;
// each cut only borrows its pointer while rendering.
struct SphereViews : ::testing::Test {
    vxtest::Truth truth;
    std::unique_ptr<PanoImage> pano;
    _tFOVSection whole{0, 2 * kPi, -kPi / 2, kPi / 2};

    void SetUp() override
    {
        VX_REQUIRE_DATA("synthetic/sphere/truth.json");
        VX_REQUIRE_DATA("equirect/examplepano.jpg");
        ASSERT_TRUE(vxtest::readTruth("synthetic/sphere", truth));
        pano = vxtest::readDataImage("equirect/examplepano.jpg", 4096, 2048);
        ASSERT_NE(pano, nullptr);
    }

    // The view at the given camera angles, as the re-projection dialog would cut it.
    std::unique_ptr<PanoImage> cut(const vxtest::TruthView& t, const vxtest::CameraAngles& c)
    {
        PanoramaTransform view(pano.get(), 0, whole, transSpherical, nullptr, nullptr, nullptr);
        view.camera.yaw = c.yaw;
        view.camera.pitch = c.pitch;
        view.camera.roll = c.roll;
        view.camera.fov = c.fov;
        view.width = t.width;
        view.height = t.height;
        // Half the view plane's width in source pixels over half the output width. At 90 degrees
        // and 800 pixels wide the tangent is 1, giving pixelsPerRadian / 400.
        view.viewPixelScale =
            std::tan(c.fov * kDegToRad / 2) * view.pixelsPerRadian / (t.width / 2.0);
        return std::unique_ptr<PanoImage>(view.renderPanoImage(modeBicubicNormal, false));
    }
};

} // namespace

TEST_F(SphereViews, CutAtTheirAnglesTheyMatchTheirFiles)
{
    for (int v : {0, 8, 9}) {
        const vxtest::TruthView& t = truth.views[size_t(v)];
        auto file = vxtest::readDataImage("synthetic/sphere/" + t.file, t.width, t.height);
        ASSERT_NE(file, nullptr) << t.file;
        const vxtest::CameraAngles c = vxtest::cameraOf(t, vxtest::kEquirectYawShift);
        auto out = cut(t, c);
        ASSERT_NE(out, nullptr);
        // meanDifference takes its loop bounds from its first argument alone, so the sizes have to
        // be settled before it reads the file's rows.
        ASSERT_EQ(out->width, t.width);
        ASSERT_EQ(out->height, t.height) << "a full sphere keeps every row";
        const double d = meanDifference(*out, *file);
        std::printf("%s cut again: camera %.3f %.3f %.3f %.3f, mean difference %.2f\n",
                    t.file.c_str(), c.yaw, c.pitch, c.roll, c.fov, d);
        EXPECT_LT(d, 6.0) << t.file;
        vxtest::writeTestPng(*out, "reprojection_" + t.file.substr(0, t.file.size() - 4) + ".png");

        // A wrong pitch or roll sign is far off: the tolerance tells them apart.
        vxtest::TruthView flipped = t;
        // The flipped angle must be clearly non-zero in the view concerned: negating a zero angle
        // gives the same picture, and the comparison below would fail.
        if (v == 0)
            flipped.roll = -t.roll;
        else
            flipped.pitch = -t.pitch;
        // The sign is flipped in the truth angles, before cameraOf, so the wrong view passes
        // through the same conversion as the right one.
        auto wrong = cut(t, vxtest::cameraOf(flipped, vxtest::kEquirectYawShift));
        const double dw = meanDifference(*wrong, *file);
        std::printf("%s with the sign flipped: mean difference %.2f\n", t.file.c_str(), dw);
        // The limit scales with the correct cut's own error: a d of 3 demands more than 6 here.
        EXPECT_GT(dw, 2.0 * d) << t.file;
    }
}

TEST(PanoramaTruthAngles, CameraAnglesRebuildTheViewRotation)
{
    vxtest::TruthView t;
    for (double yaw : {0.0, 20.3, 179.0, 250.0, 357.8})
        for (double pitch : {-89.0, -45.4, 0.0, 2.1, 44.5, 89.0})
            for (double roll : {-2.8, 0.0, 1.6, 30.0}) {
                t.yaw = yaw;
                t.pitch = pitch;
                t.roll = roll;
                const vxtest::CameraAngles c = vxtest::cameraOf(t, 180.0);
                EXPECT_LE(std::fabs(c.pitch), 90.0);
                // The rightmost factor acts first on a column vector: roll, then pitch, then yaw.
                // The 180 degrees added to yaw must equal the shift given to cameraOf.
                const tmatrix4x4 m = tmatrix4x4::rotationY((yaw + 180.0) * kDegToRad) *
                                     tmatrix4x4::rotationX(pitch * kDegToRad) *
                                     tmatrix4x4::rotationZ(roll * kDegToRad);
                const tmatrix4x4 r = VirtualCamera::getInverseCameraTransform(
                    nullptr, c.yaw * kDegToRad, c.pitch * kDegToRad, c.roll * kDegToRad);
                // Matrices are compared rather than angles, since different angle triples, such as
                // yaws 360 degrees apart, can describe one rotation.
                for (int k = 0; k < 16; ++k)
                    EXPECT_NEAR(r.m[k], m.m[k], 1e-9) << yaw << " " << pitch << " " << roll;
            }
}
