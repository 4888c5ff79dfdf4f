// Keeping a rectilinear view inside a partial panorama: the requests come back clamped so
// that the rendered view holds no empty pixels.
#include "engine/render/panorama_transform.h"
#include "engine/imaging/editing/pano_image.h"
#include "support/test_output.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

using namespace cbl;

namespace {

constexpr double d2r = kDegToRad;

struct Panorama {
    const char* name;
    tTransformType kind;
    int width, height;
    // Pan minimum and maximum, then tilt minimum and maximum. With tilt downward, the top edge is
    // the smaller, more negative value.
    _tFOVSection section; // radians, tilt downward
};

// 120 x 60 degrees spherical, 150 degrees cylindrical to +-35 degrees, a full sphere, and a
// sky cap from the zenith down to 20 degrees above the horizon.
const Panorama kSpherical{"spherical", transSpherical, 1200, 600,
                          {0, 120 * d2r, -30 * d2r, 30 * d2r}};
// The height follows from the width: 1000 pixels over 150 degrees are about 382 per radian, and 2
// * tan(35 degrees) * 382 gives 535.
const Panorama kCylindrical{"cylindrical", transCylindrical, 1000, 535,
                            {0, 150 * d2r, -35 * d2r, 35 * d2r}};
const Panorama kSphere{"sphere", transSpherical, 720, 360, {0, 2 * kPi, -kPi / 2, kPi / 2}};
// Four pixels per degree both ways: 1440 over 360 degrees and 280 over the 70 degrees from the
// zenith to the lower edge.
const Panorama kSkyCap{"sky cap", transSpherical, 1440, 280, {0, 2 * kPi, -kPi / 2, -20 * d2r}};

// An opaque texture: a checker of 20-pixel squares over a gradient.
std::unique_ptr<PanoImage> texture(const Panorama& p)
{
    // Alpha is 0, opaque, throughout the texture, so an empty pixel in a rendered view must come
    // from outside the panorama.
    auto image = std::make_unique<PanoImage>(p.width, p.height, tPixelType::pixRGBA8);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            uint8_t* q = image->rows[y] + 4 * x;
            const bool dark = ((x / 20) + (y / 20)) % 2;
            q[0] = uint8_t(dark ? 40 : 200);
            q[1] = uint8_t(255 * x / p.width);
            q[2] = uint8_t(255 * y / p.height);
            q[3] = 0;
        }
    return image;
}

// The transform is given raw pointers to the source image. It is declared last and therefore
// destroyed first, while the image still exists.
struct ConstraintView {
    std::unique_ptr<PanoImage> source;
    _tFOVSection section;
    std::unique_ptr<PanoramaTransform> transform;

    explicit ConstraintView(const Panorama& p) : source(texture(p)), section(p.section)
    {
        transform = std::make_unique<PanoramaTransform>(source.get(), 0, section, p.kind, nullptr,
                                                        nullptr, nullptr);
        transform->width = 320;
        transform->height = 240;
    }

    // The -1 values remain when rendering returns no image, so such a view fails the checks for 0
    // empty pixels and 240 rows instead of passing as clean.
    struct Seen {
        int rows = -1;  // rendered rows
        int empty = -1; // empty pixels farther than one pixel from the border
    };

    // Renders at the given angles as the view dialog does.
    Seen render(double yaw, double vertical, double fov, const std::string& picture)
    {
        // Requests are in radians with vertical growing downward, while the camera takes degrees
        // with pitch growing upward, hence the change of sign.
        PanoramaTransform& t = *transform;
        t.camera.yaw = yaw / d2r;
        t.camera.pitch = -vertical / d2r;
        t.camera.fov = fov / d2r;
        // Has to follow the field of view: it is the panorama distance covered by one view pixel
        // at the centre. At 90 degrees tan(fov / 2) is 1, so with 320 columns it is
        // pixelsPerRadian / 160.
        t.viewPixelScale = std::tan(fov / 2) * t.pixelsPerRadian / (t.width / 2.0);
        std::unique_ptr<PanoImage> out(t.renderPanoImage(modeBilinear, false));
        Seen seen;
        if (!out)
            return seen;
        vxtest::writeTestPng(*out, picture);
        seen.rows = out->height;
        seen.empty = 0;
        // The two outermost rows and columns are left out, so blending at the very edge does not
        // count as empty.
        for (int y = 2; y < out->height - 2; ++y)
            for (int x = 2; x < out->width - 2; ++x)
                seen.empty += out->rows[y][4 * x + 3] == 255;
        return seen;
    }
};

} // namespace

TEST(PanoramaConstraints, RequestsInsideComeBackUnchanged)
{
    struct Case {
        const Panorama& p;
        double yaw, vertical, fov; // degrees
    } cases[] = {{kSpherical, 60, 0, 30},  {kSpherical, 45, 5, 20},
                 {kCylindrical, 75, 5, 40}, {kSphere, 10, 30, 90},
                 {kSphere, 300, -80, 150}};
    for (const Case& c : cases) {
        ConstraintView v(c.p);
        double yaw = c.yaw * d2r, vertical = c.vertical * d2r, fov = c.fov * d2r;
        PanoramaTransform::testConstraints(&yaw, &vertical, &fov, v.transform.get());
        // Compared exactly: a request that needs no clamping must not pick up even a rounding
        // error.
        EXPECT_EQ(yaw, c.yaw * d2r) << c.p.name << " " << c.yaw;
        EXPECT_EQ(vertical, c.vertical * d2r) << c.p.name << " " << c.yaw;
        EXPECT_EQ(fov, c.fov * d2r) << c.p.name << " " << c.yaw;
    }
}

TEST(PanoramaConstraints, FieldOfViewIsCutToThePanRangeThenToTheLimits)
{
    struct Case {
        const Panorama& p;
        double fov, most; // degrees
    } cases[] = {{kSpherical, 150, 120}, {kCylindrical, 170, 150}, {kSphere, 200, 160},
                 {kSphere, 0.2, 1}};
    for (const Case& c : cases) {
        ConstraintView v(c.p);
        // The pan ranges all start at 0, so half the maximum is the centre, where neither side
        // edge is nearer than the other.
        double yaw = c.p.section.panMax / 2, vertical = 0, fov = c.fov * d2r;
        PanoramaTransform::testConstraints(&yaw, &vertical, &fov, v.transform.get());
        // The width identifies the sphere. It has no edges, so the limits of 1 and 160 degrees are
        // met exactly. For the partial panoramas the pan range is just an upper bound, as their
        // height may reduce the field further.
        if (c.p.width == kSphere.width) {
            EXPECT_NEAR(fov, c.most * d2r, 1e-12) << c.p.name << " " << c.fov;
        } else {
            EXPECT_LE(fov, c.most * d2r + 1e-12) << c.p.name << " " << c.fov;
        }
        EXPECT_GE(fov, 1 * d2r) << c.p.name;
    }
}

TEST(PanoramaConstraints, ClampedRequestsShowNoEmptyPixels)
{
    struct Case {
        const char* what;
        const Panorama& p;
        double yaw, vertical, fov; // degrees; vertical grows downward
        bool fullHeight;           // the clamped view fits the panorama's height
    } cases[] = {
        {"over the top", kSpherical, 60, -40, 40, true},
        {"below", kSpherical, 60, 45, 40, true},
        {"left", kSpherical, 0, 0, 40, true},
        {"right", kSpherical, 120, 10, 50, true},
        {"wider", kSpherical, 60, 0, 150, false},
        {"over the top", kCylindrical, 75, -50, 40, true},
        {"left", kCylindrical, -20, 0, 60, true},
        {"wider", kCylindrical, 75, 0, 170, false},
        {"top left", kCylindrical, 0, -60, 70, true},
        {"level", kSkyCap, 100, 0, 60, true},
        {"too wide", kSkyCap, 100, -60, 150, true},
    };
    for (const Case& c : cases) {
        ConstraintView v(c.p);
        const std::string name = std::string(c.p.name) + " " + c.what;
        double yaw = c.yaw * d2r, vertical = c.vertical * d2r, fov = c.fov * d2r;
        // Before: the request shows empty pixels or loses rows.
        const ConstraintView::Seen before = v.render(yaw, vertical, fov, "constraint_request.png");
        EXPECT_TRUE(before.empty > 0 || before.rows < 240) << name;
        PanoramaTransform::testConstraints(&yaw, &vertical, &fov, v.transform.get());
        std::string picture = "constraint_" + name + ".png";
        // The name also serves as a file name, so its spaces are replaced.
        std::replace(picture.begin(), picture.end(), ' ', '_');
        const ConstraintView::Seen after = v.render(yaw, vertical, fov, picture);
        const std::string angles = name + ": yaw " + std::to_string(yaw / d2r) + " vertical " +
                                   std::to_string(vertical / d2r) + " fov " +
                                   std::to_string(fov / d2r);
        EXPECT_EQ(after.empty, 0) << angles;
        // The wide cases may lose rows. At 120 degrees across, a 320 by 240 view reaches atan(0.75
        // * tan 60), about 52 degrees, up and down, while the spherical panorama ends at 30.
        if (c.fullHeight) {
            EXPECT_EQ(after.rows, 240) << angles;
        }
        EXPECT_GE(fov, 1 * d2r) << name;
    }
}

TEST(PanoramaConstraints, FullCircleKeepsItsYaw)
{
    for (const Panorama* p : {&kSphere, &kSkyCap}) {
        ConstraintView v(*p);
        for (double request : {-30.0, 0.0, 123.0, 359.0, 500.0}) {
            // The vertical angle of -2 radians lies beyond the zenith at about -1.57 and must be
            // pulled back. The yaw is compared exactly, so -30 and 500 degrees must not even be
            // wrapped into one turn.
            double yaw = request * d2r, vertical = -2.0, fov = 100 * d2r;
            PanoramaTransform::testConstraints(&yaw, &vertical, &fov, v.transform.get());
            EXPECT_EQ(yaw, request * d2r) << p->name;
            EXPECT_GE(vertical, -kPi / 2) << p->name;
        }
    }
    // The sphere only clamps the vertical angle.
    ConstraintView sphere(kSphere);
    double yaw = 1, vertical = 3, fov = 1;
    PanoramaTransform::testConstraints(&yaw, &vertical, &fov, sphere.transform.get());
    EXPECT_EQ(vertical, kPi / 2);
    EXPECT_EQ(fov, 1.0);
}

TEST(PanoramaConstraints, ChangeNothingWithoutTheFlagOrForOtherViews)
{
    ConstraintView v(kSpherical);
    // The first pass switches the flag off and the second changes the view kind. The flag is set
    // again at the end of each pass, so in the second pass the view kind alone is responsible. The
    // kind is not restored, which is why it comes last.
    for (int k = 0; k < 2; ++k) {
        if (k == 0)
            v.transform->constrain = false;
        else
            v.transform->viewKind = transCylindrical;
        // Each value lies outside what the panorama allows: yaw left of 0, vertical past the
        // zenith, and a field of about 172 degrees against 120.
        double yaw = -1, vertical = -3, fov = 3;
        PanoramaTransform::testConstraints(&yaw, &vertical, &fov, v.transform.get());
        EXPECT_EQ(yaw, -1.0);
        EXPECT_EQ(vertical, -3.0);
        EXPECT_EQ(fov, 3.0);
        v.transform->constrain = true;
    }
}

TEST(PanoramaConstraints, SinglePoleSearchRestoresTheCamera)
{
    ConstraintView v(kSkyCap);
    PanoramaTransform& t = *v.transform;
    // Recognisable values unrelated to the request, so that any angle left behind by the search
    // would show.
    t.camera.yaw = 11;
    t.camera.pitch = 22;
    t.camera.fov = 33;
    const double scale = t.viewPixelScale;
    // Looking level lies below the cap, whose lower edge is 20 degrees above the horizon, so the
    // vertical angle has to move.
    double yaw = 1, vertical = 0, fov = 60 * d2r;
    PanoramaTransform::testConstraints(&yaw, &vertical, &fov, &t);
    EXPECT_LT(vertical, -20 * d2r) << "looks up at least to the cap's edge";
    EXPECT_EQ(t.camera.yaw, 11);
    EXPECT_EQ(t.camera.pitch, 22);
    EXPECT_EQ(t.camera.fov, 33);
    EXPECT_EQ(t.viewPixelScale, scale);
}

TEST(PanoramaConstraints, VectorAnglesOfViewPixels)
{
    ConstraintView v(kSphere);
    PanoramaTransform& t = *v.transform;
    // Pixel positions count from 0, so the centre of 400 by 300 is (199.5, 149.5). Column 399 lies
    // 199.5 to its right, half of the span between the outer columns, which at 90 degrees means a
    // pan of 45.
    t.width = 400;
    t.height = 300;
    t.camera.fov = 90;
    struct Case {
        double yaw, pitch;
        _tpointd pixel;
        double pan, tilt; // degrees
    } cases[] = {
        {0, 0, {199.5, 149.5}, 0, 0},
        {30, 20, {199.5, 149.5}, 30, 20},
        {0, 0, {399, 149.5}, 45, 0},     // the right edge of a 90-degree view
        {-60, 10, {199.5, 149.5}, -60, 10},
        {0, 90, {199.5, 149.5}, 90, 90}, // straight up: pan 90 by convention
        {200, -30, {199.5, 149.5}, -160, -30},
    };
    for (const Case& c : cases) {
        t.camera.yaw = c.yaw;
        t.camera.pitch = c.pitch;
        double pan, tilt;
        _tpointd pixel = c.pixel;
        PanoramaTransform::vectorAngles(pixel, pan, tilt, &t);
        EXPECT_NEAR(tilt / d2r, c.tilt, 1e-6) << c.yaw << " " << c.pitch;
        // Straight up, pan has no geometric meaning, so there it just has to lie in the range
        // checked below. That range runs from -270 to 90 degrees, which is why yaw 200 is reported
        // as -160.
        if (std::fabs(c.tilt) < 90) {
            EXPECT_NEAR(pan / d2r, c.pan, 1e-6) << c.yaw << " " << c.pitch;
        }
        EXPECT_GT(pan, -1.5 * kPi);
        EXPECT_LE(pan, kPi / 2 + 1e-12);
    }
}
