#include "engine/render/panorama_transform.h"
#include "engine/imaging/editing/pano_image.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>

using namespace cbl;

namespace {

// A 720 x 360 full sphere whose pixels encode their own column (B, G low/high) and row (R).
std::unique_ptr<PanoImage> codedSphere()
{
    auto image = std::make_unique<PanoImage>(720, 360, tPixelType::pixRGBA8);
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 720; ++x) {
            uint8_t* p = image->rows[y] + 4 * x;
            p[0] = uint8_t(x & 255);
            p[1] = uint8_t(x >> 8);
            p[2] = uint8_t(y);
            p[3] = 0;
        }
    return image;
}

_tFOVSection fullSphere()
{
    return {0, 2 * kPi, -kPi / 2, kPi / 2};
}

} // namespace

TEST(PanoramaTransform, DefaultsAndKeystoneAngles)
{
    _tFOVSection s = fullSphere();
    PanoramaTransform view(nullptr, 2, s, transSpherical, nullptr, nullptr, nullptr);
    EXPECT_EQ(view.camera.yaw, 0.0);
    EXPECT_EQ(view.camera.fov, 45.0);
    EXPECT_EQ(view.camera.fovMin, 1.0);
    EXPECT_EQ(view.camera.fovMax, 160.0);
    EXPECT_EQ(view.width, 100);
    EXPECT_TRUE(view.fullCircle);
    EXPECT_TRUE(view.constrain);
    EXPECT_EQ(view.viewKind, transRectilinear);

    EXPECT_NEAR(PanoramaTransform::keystoneAngle(20) * kRadToDeg, -20.0, 1e-12);
    EXPECT_NEAR(PanoramaTransform::keystoneAngle(55) * kRadToDeg, -27.5, 1e-12);
    EXPECT_EQ(PanoramaTransform::keystoneAngle(61), 0.0);

    // From 60 degrees on the keystone records are the rectilinear ones.
    view.camera.pitch = 60;
    VXRenderer::mappingTransform kf, ki, rf, ri;
    view.viewKind = transRectilinearKeystone;
    ASSERT_TRUE(view.viewRecords(300, 200, kf, ki));
    view.viewKind = transRectilinear;
    ASSERT_TRUE(view.viewRecords(300, 200, rf, ri));
    for (int k = 0; k < 16; ++k) {
        EXPECT_NEAR(kf.matrix.m[k], rf.matrix.m[k], 1e-9) << k;
        EXPECT_NEAR(ki.matrix.m[k], ri.matrix.m[k], 1e-9) << k;
    }
    EXPECT_EQ(kf.focal, rf.focal);
    EXPECT_EQ(ki.panMax, ri.panMax);

    // At pitch 20 the inverse matrix holds no pitch turn, only the shift.
    view.camera.pitch = 20;
    view.viewKind = transRectilinearKeystone;
    ASSERT_TRUE(view.viewRecords(300, 200, kf, ki));
    const double k = -20 * kDegToRad;
    EXPECT_NEAR(ki.matrix.at(1, 1), 1.0, 1e-12);
    EXPECT_NEAR(ki.matrix.at(1, 3), std::sin(k) * std::cos(k), 1e-12);
    EXPECT_NEAR(ki.matrix.at(2, 3), -std::sin(k) * std::sin(k), 1e-12);
}

TEST(PanoramaTransform, ClosedFormAgreesWithABilinearRenderWithinHalfAPixel)
{
    // 16-bit coordinates in 1/64 pixel, read back bilinearly: the render's own sub-pixel
    // source position, so only the geometry differs. The closed form counts source columns
    // and rows from a pixel's edge, the render from its centre: half a pixel apart.
    PanoImage source(720, 360, tPixelType::pixRGBA16);
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 720; ++x) {
            pixRGBA16& p = source.row<pixRGBA16>(y)[x];
            p.B = uint16_t(x * 64);
            p.G = uint16_t(y * 64);
            p.R = 0;
            p.A = 0;
        }
    _tFOVSection s = fullSphere();
    PanoramaTransform view(&source, 0, s, transSpherical, nullptr, nullptr, nullptr);
    view.width = 320;
    view.height = 240;
    view.constrain = false;
    struct Aim {
        double yaw, pitch, fov;
    } aims[] = {{100, 15, 70}, {250, -20, 50}, {30, 25, 90}};
    for (const Aim& a : aims) {
        view.camera.yaw = a.yaw;
        view.camera.pitch = a.pitch;
        view.camera.fov = a.fov;
        std::unique_ptr<PanoImage> out(view.renderPanoImage(modeBilinear, false));
        ASSERT_NE(out, nullptr);
        int checked = 0;
        for (int y = 0; y < 240; y += 16)
            for (int x = 0; x < 320; x += 16) {
                _t2DR p{double(x), double(y), 0};
                view.transform(p, a.yaw * kDegToRad, -a.pitch * kDegToRad, a.fov * kDegToRad, 320,
                               240);
                // Within 45 degrees of the horizon (nearer the poles a column spans little
                // angle) and away from the seam, where neighbours' codes jump.
                if (p.y < 90 || p.y > 270 || p.x < 2 || p.x > 717)
                    continue;
                const pixRGBA16& q = out->row<pixRGBA16>(y)[x];
                ASSERT_LT(q.A, 65280) << x << "," << y;
                EXPECT_NEAR(q.B / 64.0 + 0.5, p.x, 0.5) << a.yaw << ": " << x << "," << y;
                EXPECT_NEAR(q.G / 64.0 + 0.5, p.y, 0.5) << a.yaw << ": " << x << "," << y;
                ++checked;
            }
        EXPECT_GT(checked, 60) << a.yaw;
    }
}

TEST(PanoramaTransform, RenderHeightWithoutConstraintAndStreamSourceGivesNothing)
{
    _tFOVSection s = fullSphere();
    PanoramaTransform view(nullptr, 1, s, transSpherical, nullptr, nullptr, nullptr);
    view.constrain = false;
    view.height = 80;
    int first, last, count;
    view.getRenderHeight(first, last, count);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 79);
    EXPECT_EQ(count, 80);
    EXPECT_EQ(view.renderPanoImage(modeBilinear, false), nullptr);
}

TEST(PanoramaTransform, ClosedFormAgreesWithTheRenderedView)
{
    auto source = codedSphere();
    _tFOVSection s = fullSphere();
    PanoramaTransform view(source.get(), 0, s, transSpherical, nullptr, nullptr, nullptr);
    view.width = 320;
    view.height = 240;
    view.camera.yaw = 100;
    view.camera.pitch = 15;
    view.camera.fov = 70;
    view.constrain = false;
    std::unique_ptr<PanoImage> out(view.renderPanoImage(modeNearest, false));
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(out->height, 240);
    int checked = 0;
    for (int y = 0; y < 240; y += 16)
        for (int x = 0; x < 320; x += 16) {
            _t2DR p{double(x), double(y), 0};
            view.transform(p, view.camera.yaw * kDegToRad, -view.camera.pitch * kDegToRad,
                           view.camera.fov * kDegToRad, 320, 240);
            if (p.y < 20 || p.y > 340)
                continue;
            const uint8_t* q = out->rows[y] + 4 * x;
            ASSERT_NE(q[3], 255) << x << "," << y;
            const double sx = q[0] + 256.0 * q[1], sy = q[2];
            // Nearest sampling rounds by up to half a pixel, and the closed form centres
            // the view at W / 2 where the mapper uses (W - 1) / 2.
            double dx = std::fabs(sx - p.x);
            dx = std::min(dx, 720 - dx);
            EXPECT_LT(dx, 1.0) << x << "," << y;
            EXPECT_LT(std::fabs(sy - p.y), 1.0) << x << "," << y;
            ++checked;
        }
    EXPECT_GT(checked, 200);
}

#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/stream_image.h"
#include "tests/support/stream_test_env.h"

namespace {

class PanoramaStreamRender : public vxtest::StreamImageTest {
protected:
    // The view of the coded sphere used by both renders.
    static void aim(PanoramaTransform& view)
    {
        view.width = 160;
        view.height = 120;
        view.camera.yaw = 250;
        view.camera.pitch = -20;
        view.camera.fov = 80;
    }
    // Largest channel difference between a stream image and an in-memory one.
    static int largestDifference(VXRenderer::StreamImage& a, const PanoImage& b)
    {
        int most = 0;
        for (int y = 0; y < b.height; ++y) {
            const uint8_t* p = a.getLine(y, true);
            const uint8_t* q = b.rows[y];
            for (int k = 0; k < 4 * b.width; ++k)
                most = std::max(most, std::abs(int(p[k]) - int(q[k])));
            a.unlockLine(y);
        }
        return most;
    }
};

} // namespace

TEST_F(PanoramaStreamRender, FaceFromAnInMemoryOrAStreamSourceMatchesTheInMemoryRender)
{
    auto source = codedSphere();
    _tFOVSection s = fullSphere();
    PanoramaTransform memory(source.get(), 0, s, transSpherical, nullptr, nullptr, nullptr);
    aim(memory);
    std::unique_ptr<PanoImage> reference(memory.renderPanoImage(modeBilinear, false));
    ASSERT_NE(reference, nullptr);
    ASSERT_EQ(reference->height, 120);

    // In-memory source: drawn through a temporary input image.
    std::unique_ptr<VXRenderer::StreamImage> face(memory.renderDSImage(modeBilinear, false));
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->width, 160);
    EXPECT_EQ(face->height, 120);
    EXPECT_EQ(face->pixelType, tPixelType::pixRGBA8);
    EXPECT_EQ(largestDifference(*face, *reference), 0);

    // Stream source: the same pixels held as a disk-swapped image.
    auto stream = makeImage(720, 360, tPixelType::pixRGBA8);
    for (int y = 0; y < 360; ++y) {
        std::memcpy(stream->getLine(y, false), source->rows[y], 720 * 4);
        stream->unlockLine(y);
    }
    PanoramaTransform streamed(stream.get(), 1, s, transSpherical, nullptr, nullptr, nullptr);
    EXPECT_EQ(streamed.sourceWidth, 720);
    EXPECT_EQ(streamed.sourceHeight, 360);
    aim(streamed);
    std::unique_ptr<VXRenderer::StreamImage> fromStream(streamed.renderDSImage(modeBilinear, false));
    EXPECT_LE(largestDifference(*fromStream, *reference), 1);

    // Geometry only: the face comes back as created.
    PanoramaTransform none(nullptr, 2, s, transSpherical, nullptr, nullptr, nullptr);
    aim(none);
    std::unique_ptr<VXRenderer::StreamImage> blank(none.renderDSImage(modeBilinear, false));
    auto fresh = makeImage(160, 120, tPixelType::pixRGBA8);
    for (int y = 0; y < 120; y += 17) {
        EXPECT_EQ(std::memcmp(blank->getLine(y, true), fresh->getLine(y, true), 160 * 4), 0) << y;
        blank->unlockLine(y);
        fresh->unlockLine(y);
    }
}

TEST_F(PanoramaStreamRender, FaceOutsideAPartialPanoramaIsOpaqueWhite)
{
    // A 90-degree strip seen from behind: nothing of it is in view.
    auto source = codedSphere();
    _tFOVSection s{0, kPi / 2, -kPi / 4, kPi / 4};
    PanoramaTransform view(source.get(), 0, s, transSpherical, nullptr, nullptr, nullptr);
    view.width = 64;
    view.height = 48;
    view.camera.yaw = 225;
    view.constrain = false;
    std::unique_ptr<VXRenderer::StreamImage> face(view.renderDSImage(modeBilinear, false));
    for (int y = 0; y < 48; y += 7) {
        const uint8_t* p = face->getLine(y, true);
        for (int x = 0; x < 64; ++x) {
            EXPECT_EQ(p[4 * x], 255);
            EXPECT_EQ(p[4 * x + 3], 0) << "opaque";
        }
        face->unlockLine(y);
    }

    // The same face drawn into half-float pixels is opaque white too.
    auto halfFace = makeImage(64, 48, tPixelType::pixRGBAHalf);
    view.renderInto(halfFace.get(), {0, 0, 64, 48}, 0, 0, 64, 48, modeBilinear, false);
    for (int y = 0; y < 48; y += 7) {
        const auto* p = reinterpret_cast<const cbl::pixRGBAHalf*>(halfFace->getLine(y, true));
        for (int x = 0; x < 64; x += 9) {
            EXPECT_EQ(float(p[x].R), 1.0f);
            EXPECT_EQ(float(p[x].A), 1.0f) << "opaque";
        }
        halfFace->unlockLine(y);
    }
}

namespace {

// A 720 x 360 full sphere, grey but for its top ten rows in one colour and its bottom ten in
// another, so a view of a pole shows whether it reads the edge rows.
constexpr uint8_t kTopBand[3] = {200, 40, 10}, kBottomBand[3] = {20, 180, 90};

void fillBandedSphere(uint8_t* const* rows)
{
    for (int y = 0; y < 360; ++y) {
        const uint8_t* c = y < 10 ? kTopBand : y >= 350 ? kBottomBand : nullptr;
        for (int x = 0; x < 720; ++x) {
            uint8_t* p = rows[y] + 4 * x;
            for (int k = 0; k < 3; ++k)
                p[k] = c ? c[k] : 128;
            p[3] = 0;
        }
    }
}

// Largest channel difference of the 3 x 3 pixels round (x, y) from a colour; 255 for an
// empty or background pixel.
int poleDifference(const uint8_t* const* rows, int x, int y, const uint8_t* colour)
{
    int most = 0;
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
            const uint8_t* p = rows[y + j] + 4 * (x + i);
            if (p[3] != 0)
                return 255;
            for (int k = 0; k < 3; ++k)
                most = std::max(most, std::abs(int(p[k]) - int(colour[k])));
        }
    return most;
}

} // namespace

TEST_F(PanoramaStreamRender, PolesOfAFullSphereShowItsEdgeRowsFromEverySource)
{
    PanoImage memory(720, 360, tPixelType::pixRGBA8);
    fillBandedSphere(memory.rows);
    auto stream = makeImage(720, 360, tPixelType::pixRGBA8);
    for (int y = 0; y < 360; ++y) {
        std::memcpy(stream->getLine(y, false), memory.rows[y], 720 * 4);
        stream->unlockLine(y);
    }
    _tFOVSection s = fullSphere();
    struct Case {
        const char* name;
        tTransformType kind;
        double pitch;
        const uint8_t* colour;
    };
    // An odd view size puts the centre pixel on the view's axis, exactly on the pole.
    const Case cases[] = {
        {"straight up", transRectilinear, 90, kTopBand},
        {"straight down", transRectilinear, -90, kBottomBand},
        {"little planet", transLittlePlanet, -90, kBottomBand},
    };
    const tInterpolationMode modes[] = {modeBilinear, modeNearest, modeBicubicNormal, modeBicubicSharper};
    for (const Case& c : cases)
        for (tInterpolationMode mode : modes) {
            SCOPED_TRACE(::testing::Message() << c.name << ", mode " << int(mode));
            const auto aimAtPole = [&](PanoramaTransform& view) {
                view.viewKind = c.kind;
                view.width = view.height = 65;
                view.camera.pitch = c.pitch;
                view.camera.fov = 60;
                view.constrain = false;
                view.zoom = 200; // about a degree a pixel at the little planet's centre
            };
            PanoramaTransform fromMemory(&memory, 0, s, transSpherical, nullptr, nullptr, nullptr);
            PanoramaTransform fromStream(stream.get(), 1, s, transSpherical, nullptr, nullptr, nullptr);
            aimAtPole(fromMemory);
            aimAtPole(fromStream);
            std::unique_ptr<PanoImage> image(fromMemory.renderPanoImage(mode, false));
            ASSERT_NE(image, nullptr);
            ASSERT_EQ(image->height, 65);
            EXPECT_LE(poleDifference(image->rows, 32, 32, c.colour), 1) << "in-memory image";

            const std::pair<PanoramaTransform*, const char*> views[] = {
                {&fromMemory, "stream face from memory"}, {&fromStream, "stream face from a stream"}};
            for (const auto& [view, what] : views) {
                std::unique_ptr<VXRenderer::StreamImage> face(view->renderDSImage(mode, false));
                uint8_t* rows[3];
                for (int j = 0; j < 3; ++j)
                    rows[j] = face->getLine(31 + j, true);
                EXPECT_LE(poleDifference(rows, 32, 1, c.colour), 1) << what;
                for (int j = 0; j < 3; ++j)
                    face->unlockLine(31 + j);
            }
        }
}
