/*
 * Maps random pixels through one Mapper direction and back through the other, and requires the
 * start position again within a tolerance. Each trip pairs a forward Mapper (first argument false)
 * with an inverse one (true) built for the same image and output. One test starts from output
 * pixels, another from image pixels, and a third uses planar images and output. The first two skip
 * pixels that miss the image or leave the output, so they also count the trips completed.
 */
#include "engine/geometry/mapper.h"
#include "tests/engine/render/render_records.h"
#include <gtest/gtest.h>
#include <random>
#include <string>

using namespace cbl;
using namespace rendertest;

namespace {

// An output's record for each direction. The first letter of name matters too: tests compare it
// with 'r' to place images near the direction of the rectilinear view.
struct Output {
    const char* name;
    mappingTransform forward;
    mappingTransform inverse;
    // With -0.5, inverse row 100 pairs with forward row 99.5; going from forward to inverse
    // therefore subtracts yShift.
    double yShift; // the forward row minus the inverse row of the same direction
};

std::vector<Output> outputs()
{
    const View v = view(640, 480, 90, 20, -10);
    return {{"rectilinear", v.forward, v.inverse, 0.0},
            {"cylindrical", cylinder(1440), cylinder(1440), -0.5},
            {"spherical", panorama(transSpherical, 1440, 720), panorama(transSpherical, 1440, 720),
             0.0}};
}

} // namespace

// Output pixel -> source pixel -> output pixel for random orientations.
TEST(MapperRoundTrip, ImageKindsIntoOutputKinds)
{
    std::mt19937 rng(18);
    const std::vector<Output> outs = outputs();
    // Counts completed trips over all combinations, 21600 attempts in total; without it the test
    // would pass if every pixel missed.
    int checked = 0;
    for (const int kind : {int(transRectilinear), int(transCylindrical), int(transSpherical)}) {
        for (const bool lens : {false, true}) {
            for (const Output& out : outs) {
                for (int orientation = 0; orientation < 6; ++orientation) {
                    // The rectilinear view is built with 20 and -10, so its sources are scattered
                    // around that direction; for the other outputs the ranges are centred on 0.
                    const double yaw = uniform(rng, -40, 40) + (out.name[0] == 'r' ? 20 : 0);
                    const double pitch = uniform(rng, -25, 25) + (out.name[0] == 'r' ? -10 : 0);
                    const double roll = uniform(rng, -30, 30);
                    Source src(kind, 600, 400, kind == transRectilinear ? 70 : 80, yaw, pitch,
                               roll, lens);
                    SCOPED_TRACE(std::string(out.name) + " kind " + std::to_string(kind) +
                                 (lens ? " lens" : "") + " ypr " + std::to_string(yaw) + " " +
                                 std::to_string(pitch) + " " + std::to_string(roll));
                    const Mapper inv(true, src.inverse, out.inverse);
                    const Mapper fwd(false, src.forward, out.forward);
                    // Lens inverses come from a table of 0.1-unit steps.
                    const double tol = lens ? 0.75 : 1e-6;
                    for (int k = 0; k < 200; ++k) {
                        _t2DR q{uniform(rng, 0, out.inverse.width - 1),
                                uniform(rng, 0, out.inverse.height - 1), 0};
                        _t2DR p = q;
                        if (!inv.inverseTransform(p))
                            continue;
                        // An accepted position may still lie outside the source; only positions on
                        // the image are sent back.
                        if (p.x < 0 || p.y < 0 || p.x > src.size.width - 1 ||
                            p.y > src.size.height - 1)
                            continue;
                        // Only x and y travel back; r starts at 0 again rather than with the value
                        // the inverse left.
                        _t2DR back{p.x, p.y, 0};
                        ASSERT_TRUE(fwd.transform(back)) << q.x << "," << q.y;
                        ASSERT_NEAR(back.x, q.x, tol) << q.x << "," << q.y;
                        ASSERT_NEAR(back.y, q.y + out.yShift, tol) << q.x << "," << q.y;
                        ++checked;
                    }
                }
            }
        }
    }
    EXPECT_GT(checked, 1000);
}

TEST(MapperRoundTrip, PlanarIntoPlanar)
{
    std::mt19937 rng(512);
    for (int n = 0; n < 10; ++n) {
        tImageDimension size;
        size.setSize(500, 300);
        tImageProjection proj;
        proj.type = transPlanar;
        proj.yaw = uniform(rng, -0.3, 0.3);
        proj.pitch = uniform(rng, -0.3, 0.3);
        proj.roll = uniform(rng, -45, 45);
        proj.hFov = uniform(rng, 0.5, 2);
        mappingTransform out;
        out.setSize(800, 600);
        out.type = transPlanar;
        const Mapper fwd(false, proj.getMapping(size), out);
        const Mapper inv(true, proj.getInverseMapping(size, 0, false), out);
        for (int k = 0; k < 100; ++k) {
            const _t2DR q{uniform(rng, 0, 799), uniform(rng, 0, 599), 0};
            _t2DR p = q;
            // No skipping here: every planar output pixel has to map both ways, even where it
            // falls outside the 500 x 300 image.
            ASSERT_TRUE(inv.inverseTransform(p));
            _t2DR back{p.x, p.y, 0};
            ASSERT_TRUE(fwd.transform(back));
            ASSERT_NEAR(back.x, q.x, 1e-6);
            ASSERT_NEAR(back.y, q.y, 1e-6);
        }
    }
}

// Image pixel -> panorama pixel -> image pixel with the records exactly as the projection
// builds them, for every image kind with and without a lens model.
TEST(MapperRoundTrip, ImagePixelThroughPanoramaAndBack)
{
    struct Case {
        int kind, w, h;
        double fov;
        bool lens;
    };
    const Case cases[] = {
        {transRectilinear, 600, 400, 70, false}, {transRectilinear, 600, 400, 70, true},
        {transRectilinear, 4000, 3000, 70, true}, {transRectilinear, 3000, 4000, 50, true},
        {transCylindrical, 600, 400, 80, false},  {transCylindrical, 600, 400, 80, true},
        {transCylindrical, 3600, 600, 360, false}, {transSpherical, 600, 400, 80, false},
        {transSpherical, 600, 400, 80, true},     {transSpherical, 2000, 1000, 180, true},
        {transSpherical, 3600, 1800, 360, false}};
    std::mt19937 rng(1024);
    const std::vector<Output> outs = outputs();
    for (const Case& c : cases) {
        for (const Output& out : outs) {
            tImageDimension size;
            size.setSize(c.w, c.h);
            tImageProjection proj;
            proj.type = static_cast<tTransformType>(c.kind);
            proj.hFov = c.fov;
            proj.yaw = out.name[0] == 'r' ? 20 + uniform(rng, -10, 10) : uniform(rng, -60, 60);
            proj.pitch = out.name[0] == 'r' ? -10 + uniform(rng, -10, 10) : uniform(rng, -20, 20);
            proj.roll = uniform(rng, -20, 20);
            if (c.lens) {
                auto* lens = new VXRegistration::ImageDistortion;
                lens->a = 0.01;
                lens->b = -0.02;
                lens->c = 0.03;
                lens->d = -0.06;
                lens->shiftLandscape = {0.02, -0.01};
                lens->shiftPortrait = {-0.03, 0.015};
                // Runs after the coefficients and shifts are in place, and for this image size, as
                // the inverse depends on them.
                lens->calculateInverseDistortion(c.w, c.h);
                proj.distortion = lens;
            }
            SCOPED_TRACE(std::string(out.name) + " kind " + std::to_string(c.kind) + " " +
                         std::to_string(c.w) + "x" + std::to_string(c.h) +
                         (c.lens ? " lens" : ""));
            const Mapper fwd(false, proj.getMapping(size), out.forward);
            Mapper inv(true, proj.getInverseMapping(size, 0.0, true), out.inverse);
            // Set after construction and before the first mapping, which is why inv is not const.
            inv.signedAzimuth = c.kind != transRectilinear; // pans left of the centre
            // The lens inverse is a table of 0.1 steps of 1/1024 of the half diagonal.
            const double tol = c.lens ? 0.15 * std::hypot(c.w, c.h) / 2 / 1024 : 1e-6;
            // Restarts for each image and output pair, so no combination can hide behind the hits
            // of another; at least 21 of 400 must complete.
            int checked = 0;
            for (int k = 0; k < 400; ++k) {
                const _t2DR p{uniform(rng, 0, c.w - 1), uniform(rng, 0, c.h - 1), 0};
                _t2DR q = p;
                if (!fwd.transform(q))
                    continue;
                _t2DR back{q.x, q.y - out.yShift, 0};
                if (back.x < 0 || back.y < 0 || back.x > out.inverse.width - 1 ||
                    back.y > out.inverse.height - 1)
                    continue;
                ASSERT_TRUE(inv.inverseTransform(back)) << p.x << "," << p.y;
                ASSERT_NEAR(back.x, p.x, tol) << p.x << "," << p.y;
                ASSERT_NEAR(back.y, p.y, tol) << p.x << "," << p.y;
                ++checked;
            }
            EXPECT_GT(checked, 20);
        }
    }
}
