/*
 * Sends random output pixels through the inverse mapping into a source image and back through the
 * forward mapping, and expects to arrive where it started. Each round trip uses two Mapper
 * objects, one per direction, built from separate forward and inverse records of the same source
 * and output, so a disagreement between the two formula sets shows up as a shifted pixel.
 */
#include "engine/render/mapper.h"
#include "render_records.h"
#include <gtest/gtest.h>
#include <random>
#include <string>

using namespace cbl;
using namespace rendertest;

namespace {

struct Output {
    const char* name;
    mappingTransform forward;
    mappingTransform inverse;
    // With -0.5, a pixel taken from inverse row 100 comes back at forward row 99.5.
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
    int checked = 0;
    for (const int kind : {int(transRectilinear), int(transCylindrical), int(transSpherical)}) {
        // The forward formulas of angular images carry no lens model; only kind 1 gets one.
        for (const bool lens : {false, true}) {
            if (lens && kind != transRectilinear)
                continue;
            for (const Output& out : outs) {
                for (int orientation = 0; orientation < 6; ++orientation) {
                    // The rectilinear view looks at yaw 20 and pitch -10, so its sources are
                    // spread around that direction; otherwise fewer pixels would hit them.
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
                        // Directions without a source point, and points outside the source, are
                        // skipped here and just below. They are no failure, because a source
                        // covers part of the output.
                        if (!inv.inverseTransform(p))
                            continue;
                        if (p.x < 0 || p.y < 0 || p.x > src.size.width - 1 ||
                            p.y > src.size.height - 1)
                            continue;
                        // Starts from the two image coordinates alone, so nothing the inverse left
                        // in the third component can help the way back.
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
    // There are 14400 attempts: four combinations of kind and lens, three outputs, six
    // orientations and 200 pixels. The bound makes sure that enough of them were not skipped.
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
        // Unlike the test above, nothing is skipped: a plane onto a plane is defined everywhere,
        // even outside the source, so both directions must succeed for every point.
        for (int k = 0; k < 100; ++k) {
            const _t2DR q{uniform(rng, 0, 799), uniform(rng, 0, 599), 0};
            _t2DR p = q;
            ASSERT_TRUE(inv.inverseTransform(p));
            _t2DR back{p.x, p.y, 0};
            ASSERT_TRUE(fwd.transform(back));
            ASSERT_NEAR(back.x, q.x, 1e-6);
            ASSERT_NEAR(back.y, q.y, 1e-6);
        }
    }
}
