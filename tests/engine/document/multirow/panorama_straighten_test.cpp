// Baking a single-row horizon correction into the working copy.
#include "engine/document/multirow/panorama_orientation.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/render/panorama_transform.h"
#include "support/posed_images.h"
#include "support/recording_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

using cbl::InputImage;
using cbl::PanoImage;
using cbl::PanoramaOrientation;

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 360;
constexpr double kBackground = 200.0;
constexpr double kHorizonRow = 180.0;

struct Marker {
    double x, y;
};

// Markers over the whole width, above and below the horizon.
std::vector<Marker> markers(double top, double bottom)
{
    std::vector<Marker> out;
    for (int k = 0; k < 8; ++k)
        out.push_back({45.0 + 90.0 * k, k % 2 ? top : bottom});
    return out;
}

// A level scene: grey, a dark horizon line and dark dots, all with soft edges so that
// their positions can be measured to a fraction of a pixel.
std::unique_ptr<PanoImage> levelScene(const std::vector<Marker>& dots)
{
    return vxtest::filledImage(kWidth, kHeight, [&](int x, int y, uint8_t* p) {
        const double dy = y - kHorizonRow;
        double dark = std::exp(-dy * dy / (2.0 * 1.5 * 1.5));
        for (const Marker& m : dots) {
            const double ex = x - m.x, ey = y - m.y;
            dark = std::max(dark, std::exp(-(ex * ex + ey * ey) / (2.0 * 2.0 * 2.0)));
        }
        p[0] = p[1] = p[2] = static_cast<uint8_t>(std::lround(kBackground - 180.0 * dark));
        p[3] = 0;
    });
}

double darkness(const PanoImage& image, int x, int y)
{
    return std::max(0.0, kBackground - image.rows[y][4 * x + 1]);
}

// Darkness-weighted centre of the rows first..last of column x; -1 without darkness.
double lineRow(const PanoImage& image, int x, int first, int last)
{
    double sum = 0.0, weighted = 0.0;
    for (int y = first; y <= last; ++y) {
        const double d = darkness(image, x, y);
        sum += d;
        weighted += d * y;
    }
    return sum > 0.0 ? weighted / sum : -1.0;
}

// Darkness-weighted centre of a window around a dot.
void dotCentre(const PanoImage& image, const Marker& m, double& x, double& y)
{
    double sum = 0.0, sx = 0.0, sy = 0.0;
    for (int v = static_cast<int>(m.y) - 7; v <= static_cast<int>(m.y) + 7; ++v)
        for (int u = static_cast<int>(m.x) - 7; u <= static_cast<int>(m.x) + 7; ++u) {
            const double d = darkness(image, u, v);
            sum += d;
            sx += d * u;
            sy += d * v;
        }
    x = sum > 0.0 ? sx / sum : -1.0;
    y = sum > 0.0 ? sy / sum : -1.0;
}

// The record of a single-row panorama whose working copy shows the level scene through the
// inverse of its correction, as the single-row engine hands it over.
std::unique_ptr<InputImage> tiltedPanorama(const std::vector<Marker>& dots, cbl::tTransformType type,
                                           cbl::_tFOVSection& section)
{
    auto image = std::make_unique<InputImage>();
    cbl::tImageProjection& p = image->projection;
    p.yaw = 180.0;
    p.pitch = 3.0;
    p.roll = 5.0;
    p.hFov = 360.0;
    p.type = type;
    std::unique_ptr<PanoImage> scene = levelScene(dots);
    cbl::_tFOVSection radians{section.panMin * cbl::kDegToRad, section.panMax * cbl::kDegToRad,
                              section.tiltMin * cbl::kDegToRad, section.tiltMax * cbl::kDegToRad};
    cbl::PanoramaTransform t(scene.get(), 0, radians, type, nullptr, nullptr, nullptr);
    t.width = kWidth;
    t.height = kHeight;
    t.viewKind = type;
    t.camera.yaw = t.camera.pitch = t.camera.roll = 0.0;
    t.camera.fov = 90.0;
    // Source pixels count their angle from the centre column, the panorama's pan from its
    // left edge: half a turn apart. A level world seen through the record's orientation M
    // is the scene re-projected with H M H, H that half turn.
    const cbl::tImageDimension& size = *scene;
    const cbl::tmatrix4x4 H = cbl::tmatrix4x4::rotationY(cbl::kPi);
    t.sourceToWorld = H * p.getInverseImageMatrix(size, 0.0) * H;
    t.worldToSource = H * p.getImageMatrix(size, 0.0, true) * H;
    image->workImage = t.renderPanoImage(cbl::modeBicubicNormal, true);
    return image;
}

// Half the height of a cylinder of kWidth pixels around, as a tilt in degrees.
double cylinderTilt()
{
    return std::atan(kHeight / 2.0 / (kWidth / (2.0 * cbl::kPi))) * cbl::kRadToDeg;
}

} // namespace

TEST(PanoramaStraightenHorizon, LineAndMarkersEndLevel)
{
    struct Case {
        const char* name;
        cbl::tTransformType type;
        double tilt;
    };
    const Case cases[] = {{"spherical", cbl::transSpherical, 90.0},
                          {"cylindrical", cbl::transCylindrical, cylinderTilt()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vxtest::RecordingHost host;
        const std::vector<Marker> dots = markers(130.0, 235.0);
        cbl::_tFOVSection section{0.0, 360.0, -c.tilt, c.tilt};
        std::unique_ptr<InputImage> image = tiltedPanorama(dots, c.type, section);
        ASSERT_NE(image->workImage, nullptr);
        ASSERT_EQ(image->workImage->width, kWidth);
        ASSERT_EQ(image->workImage->height, kHeight);
        double tilted = 0.0;
        for (int x = 0; x < kWidth; x += 10)
            tilted = std::max(tilted, std::fabs(lineRow(*image->workImage, x, 130, 230) - kHorizonRow));
        ASSERT_GT(tilted, 5.0) << "the fixture's horizon is not tilted";

        PanoImage* work = image->workImage;
        const cbl::tPixelType type = work->pixelType;
        host.clear();
        PanoramaOrientation::applyPanoramaStraightenHorizon(image.get(), section, c.type);

        EXPECT_EQ(image->workImage, work);
        EXPECT_EQ(work->width, kWidth);
        EXPECT_EQ(work->height, kHeight);
        EXPECT_EQ(work->pixelType, type);
        double lowest = kHeight, highest = 0.0, mean = 0.0;
        for (int x = 0; x < kWidth; ++x) {
            const double row = lineRow(*work, x, 170, 190);
            lowest = std::min(lowest, row);
            highest = std::max(highest, row);
            mean += row / kWidth;
        }
        EXPECT_LT(highest - lowest, 1.0) << "the horizon is straight";
        // Within a pixel of level: the cylindrical re-projection places rows half a pixel
        // off, once in the fixture and once here.
        EXPECT_LT(std::fabs(mean - kHorizonRow), 1.0) << "the horizon is level";
        for (const Marker& m : dots) {
            double x, y;
            dotCentre(*work, m, x, y);
            EXPECT_LT(std::hypot(x - m.x, y - m.y), 1.5) << "marker at " << m.x << ", " << m.y;
        }
        EXPECT_EQ(image->projection.yaw, 180.0) << "the callers reset the record";

        const auto progress = host.callsOf(37);
        ASSERT_FALSE(progress.empty());
        for (const vxtest::HostCall& call : progress) {
            const int done = std::stoi(call.text), total = std::stoi(call.title);
            EXPECT_GT(total, 0);
            EXPECT_GE(done, 0);
            EXPECT_LE(done, total);
        }
    }
}

TEST(PanoramaStraightenHorizon, WithoutARenderOfItsSizeTheWorkingCopyStays)
{
    std::unique_ptr<PanoImage> work = vxtest::filledImage(8, 4, [](int x, int y, uint8_t* p) {
        p[0] = p[1] = p[2] = static_cast<uint8_t>(10 * x + y);
        p[3] = 0;
    });
    const std::unique_ptr<PanoImage> copy = vxtest::filledImage(8, 4);
    for (int y = 0; y < 4; ++y)
        std::memcpy(copy->rows[y], work->rows[y], 8 * 4);
    auto unchanged = [&] {
        for (int y = 0; y < 4; ++y)
            if (std::memcmp(copy->rows[y], work->rows[y], 8 * 4) != 0)
                return false;
        return true;
    };
    EXPECT_FALSE(PanoramaOrientation::takeRenderedPixels(work.get(), nullptr));
    EXPECT_TRUE(unchanged());
    const std::unique_ptr<PanoImage> wrongSize = vxtest::filledImage(8, 3);
    EXPECT_FALSE(PanoramaOrientation::takeRenderedPixels(work.get(), wrongSize.get()));
    EXPECT_TRUE(unchanged());
    PanoImage empty(8, 4, cbl::tPixelType::pixRGBA8);
    empty.freeMemory();
    EXPECT_FALSE(PanoramaOrientation::takeRenderedPixels(work.get(), &empty));
    EXPECT_TRUE(unchanged());
    const std::unique_ptr<PanoImage> grey = vxtest::filledImage(8, 4);
    EXPECT_TRUE(PanoramaOrientation::takeRenderedPixels(work.get(), grey.get()));
    EXPECT_EQ(work->rows[3][4 * 7], 128);

    // A record without a working copy, or one whose pixels were released, is left alone.
    cbl::_tFOVSection section{0.0, 360.0, -90.0, 90.0};
    InputImage bare;
    PanoramaOrientation::applyPanoramaStraightenHorizon(&bare, section, cbl::transSpherical);
    PanoramaOrientation::applyPanoramaStraightenHorizon(nullptr, section, cbl::transSpherical);
    InputImage released;
    released.workImage = new PanoImage(16, 8, cbl::tPixelType::pixRGBA8);
    released.workImage->freeMemory();
    PanoramaOrientation::applyPanoramaStraightenHorizon(&released, section, cbl::transSpherical);
    EXPECT_FALSE(released.workImage->hasPixels());
}
