/*
 * Checks the mapper against positions worked out by hand, in both directions between image, 3-D
 * direction and output. Using the raw record on one side exposes the direction itself, with z held
 * in the r field, so each half of the mapping can be tested alone. Further tests cover the limits:
 * poles, points behind an image, the pan seam and records that cannot be divided by. A rejected
 * point comes back as false with x set to -1.
 */
#include "engine/geometry/mapper.h"
#include "tests/engine/render/render_records.h"
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace cbl;
using namespace rendertest;

namespace {

const mappingTransform raw; // type 0: the 3-D record

} // namespace

TEST(MapperGolden, DirectionsIntoSphericalOutput)
{
    const Mapper m(false, raw, panorama(transSpherical, 3600, 1800));
    struct Case {
        double x, y, z, X;
    };
    // The panorama has 0.1 degree per pixel and pan 0 at column -0.5. Ahead, right, behind and
    // left are therefore 900 columns apart, and left is pan 270, not -90. All four lie on the
    // horizon, row 899.5.
    const Case cases[] = {{0, 0, 1, -0.5}, {1, 0, 0, 899.5}, {0, 0, -1, 1799.5}, {-1, 0, 0, 2699.5}};
    for (const Case& c : cases) {
        _t2DR p{c.x, c.y, c.z};
        ASSERT_TRUE(m.transform(p));
        EXPECT_NEAR(p.x, c.X, 1e-9) << c.x << "," << c.z;
        EXPECT_NEAR(p.y, 899.5, 1e-9);
    }
}

TEST(MapperGolden, StraightUpOnCylinderIsClampedAndFinite)
{
    const mappingTransform out = cylinder(3600);
    const Mapper m(false, raw, out);
    _t2DR up{0, -1, 0};
    ASSERT_TRUE(m.transform(up));
    // Straight up has an infinite tangent, so the tilt is held at 1.5692 radians, about 89.91
    // degrees. Its tangent is about 636.6, which puts the point some 365,000 rows above the
    // horizon: far away but finite. The vertical offset is read from the mapper's own output
    // record because it is part of the row.
    const double ppa = 3600 / (2 * kPi);
    EXPECT_NEAR(up.x, (kPi / 2) / (2 * kPi / 3600) - 0.5, 1e-9); // pan pi/2
    const mappingTransform& o = m.forwardOutput;
    EXPECT_NEAR(up.y, std::tan(-1.5692255304681018) * ppa - 0.5 + o.verticalOffset, 1e-6);
    EXPECT_TRUE(std::isfinite(up.y));
}

TEST(MapperGolden, InversePanLimitsAndViewLimits)
{
    // A raw destination shows the direction; pan 0 is column -0.5, pan 2pi column w - 0.5.
    const Mapper m(true, raw, panorama(transSpherical, 3600, 1800));
    _t2DR atZero{-0.5, 899.5, 0};
    EXPECT_TRUE(m.inverseTransform(atZero));
    EXPECT_NEAR(atZero.r, 1.0, 1e-12); // straight ahead: z = 1
    _t2DR atTwoPi{3599.5, 899.5, 0};
    // The pan range includes its start but not its end. Both columns show the same direction, so
    // accepting the last one would cover the seam twice.
    EXPECT_FALSE(m.inverseTransform(atTwoPi));
    EXPECT_EQ(atTwoPi.x, -1);
    EXPECT_LT(atTwoPi.r, 0);
    // Row 1800.5 is 901 rows below the horizon, or 90.1 degrees, which is past the pole.
    _t2DR belowPole{10, 1800.5, 0};
    EXPECT_FALSE(m.inverseTransform(belowPole));
}

TEST(MapperGolden, PointBehindRectilinearImageIsInvalid)
{
    Source src(transRectilinear, 400, 300, 60, 0, 0, 0);
    const Mapper m(true, src.inverse, raw);
    // Projection divides by z', so a direction parallel to the image plane has no position, and
    // one behind it would show up mirrored in front.
    _t2DR side{1, 0, 0}; // z' exactly 0 counts as behind
    EXPECT_FALSE(m.inverseTransform(side));
    EXPECT_EQ(side.x, -1);
    _t2DR back{0, 0, -1};
    EXPECT_FALSE(m.inverseTransform(back));
    _t2DR ahead{0, 0, 1};
    ASSERT_TRUE(m.inverseTransform(ahead));
    EXPECT_NEAR(ahead.x, src.inverse.centre.x, 1e-9);
    EXPECT_NEAR(ahead.y, src.inverse.centre.y, 1e-9);
    EXPECT_NEAR(ahead.r, 0, 1e-12);
}

TEST(MapperGolden, LittlePlanetCentre)
{
    struct Case {
        double lambda, B;
    };
    // The image centre looks at tilt -B and at pan lambda plus half a turn, so the second case
    // must give tilt 0.4 and pan 0.7 + 3.1416 = 3.8416.
    const Case cases[] = {{0.0, -kPi / 2}, {0.7, -0.4}, {2.0, 0.3}};
    for (const Case& c : cases) {
        mappingTransform out;
        out.setSize(801, 601);
        out.type = transLittlePlanet;
        out.tiltMin = c.lambda;
        out.tiltMax = c.B;
        out.panMin = 50;
        const Mapper m(true, raw, out);
        _t2DR p{400, 300, 0};
        ASSERT_TRUE(m.inverseTransform(p));
        double pan, tilt;
        VXRenderer::directionAngles(p.x, p.y, p.r, pan, tilt);
        double expected = std::fmod(c.lambda + kPi, 2 * kPi);
        EXPECT_NEAR(tilt, -c.B, 1e-6) << c.lambda;
        // At a pole every pan describes the same direction, so the pan is compared only away from
        // it.
        if (std::fabs(c.B) < kPi / 2 - 1e-3) {
            EXPECT_NEAR(pan, expected, 1e-6) << c.lambda;
        }
    }
    // B = -pi/2 looks straight down.
    mappingTransform out;
    out.setSize(100, 100);
    out.type = transLittlePlanet;
    out.tiltMax = -kPi / 2;
    const Mapper down(true, raw, out);
    _t2DR p{49.5, 49.5, 0};
    ASSERT_TRUE(down.inverseTransform(p));
    EXPECT_NEAR(p.y, 1.0, 1e-9);
}

TEST(MapperGolden, SignedAzimuthReachesFullCircleSourceAtNegativePan)
{
    // A 360-degree source of 3600 px centred on pan 0: pan -pi/2 lies 900 px left of centre.
    Source src(transSpherical, 3600, 1800, 360, 0, 0, 0);
    const mappingTransform out = panorama(transSpherical, 3600, 1800);
    Mapper m(true, src.inverse, out);
    const double X = 3 * kPi / 2 / (2 * kPi / 3600) - 0.5; // pan 3pi/2
    _t2DR p{X, 899.5, 0};
    ASSERT_TRUE(m.inverseTransform(p));
    // Pan 270 counted upwards lies 2700 columns right of the centre, at 1799.5 + 2700 = 4499.5.
    // Read as -90 it lies at 1799.5 - 900 = 899.5, inside the source.
    EXPECT_GT(p.x, 3600); // unsigned: beyond the source's right edge
    m.signedAzimuth = true;
    // The call overwrites its argument, so the point has to be set again before the second
    // mapping.
    p = {X, 899.5, 0};
    ASSERT_TRUE(m.inverseTransform(p));
    EXPECT_NEAR(p.x, src.inverse.centre.x - 900, 1e-6);
    EXPECT_NEAR(p.y, src.inverse.centre.y, 1e-6);
}

TEST(MapperGolden, RawRecordsPassThroughBothWays)
{
    const Mapper fwd(false, raw, raw), inv(true, raw, raw);
    // The values are deliberately not unit vectors: raw to raw must neither normalize nor round,
    // hence the exact comparisons.
    for (const _t2DR& q : {_t2DR{1.5, -2, 7}, _t2DR{-300, 4e5, -1e-3}}) {
        _t2DR a = q, b = q;
        EXPECT_TRUE(fwd.transform(a));
        EXPECT_TRUE(inv.inverseTransform(b));
        for (const _t2DR& r : {a, b}) {
            EXPECT_EQ(r.x, q.x);
            EXPECT_EQ(r.y, q.y);
            EXPECT_EQ(r.r, q.r);
        }
    }
}

// Records whose divisors are 0 or not finite: every point comes back invalid and finite.
TEST(MapperGolden, DegenerateRecordsGiveOnlyInvalidFinitePoints)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Source cyl(transCylindrical, 400, 300, 60, 0, 0, 0);
    mappingTransform cylNoAngle = cyl.inverse;
    cylNoAngle.panMin = 0; // no angle per pixel
    mappingTransform sphNan = Source(transSpherical, 400, 200, 90, 0, 0, 0).inverse;
    sphNan.panMin = nan;
    mappingTransform emptyImage = Source(transRectilinear, 400, 300, 60, 0, 0, 0).inverse;
    emptyImage.width = emptyImage.height = 0;
    mappingTransform emptyPano = panorama(transSpherical, 0, 0);
    mappingTransform flatPano = panorama(transSpherical, 360, 180);
    flatPano.panMax = 0; // no pan range
    mappingTransform cylFlat = cylinder(360);
    cylFlat.panMax = cylFlat.panMin;
    mappingTransform viewInf = view(200, 100, 60).inverse;
    viewInf.panMin = inf;
    const mappingTransform good = panorama(transSpherical, 360, 180);
    const mappingTransform goodImage = Source(transRectilinear, 400, 300, 60, 0, 0, 0).inverse;

    // The cases hold references, so the records above must stay named locals that live through the
    // loop.
    struct Case {
        const char* name;
        const mappingTransform& image;
        const mappingTransform& output;
    };
    const Case cases[] = {{"cylinder without angle per pixel", cylNoAngle, good},
                          {"spherical NaN angle", sphNan, good},
                          {"empty image", emptyImage, good},
                          {"empty panorama", goodImage, emptyPano},
                          {"panorama without pan range", goodImage, flatPano},
                          {"cylinder without pan range", goodImage, cylFlat},
                          {"view with infinite scale", goodImage, viewInf}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Mapper m(true, c.image, c.output);
        _t2DR line[40];
        // The line version has to reject the same records as the single-point version, and it must
        // leave finite values even in points it marks invalid.
        m.inverseTransformLine(line, 0, 40, 1, 90);
        for (int x = 0; x < 40; ++x) {
            _t2DR p{double(x * 9), 90, 0};
            EXPECT_FALSE(m.inverseTransform(p));
            EXPECT_EQ(p.x, -1);
            EXPECT_LT(p.r, 0);
            EXPECT_EQ(line[x].x, -1);
            EXPECT_TRUE(std::isfinite(line[x].y) && std::isfinite(line[x].r));
        }
        // Forward through the same records as destinations.
        const Mapper f(false, raw, c.output);
        _t2DR q{0.3, 0.1, 1};
        // Forward mapping may accept or reject this direction, depending on the record. Either way
        // the coordinates must be finite.
        if (!f.transform(q)) {
            EXPECT_EQ(q.x, -1);
        }
        EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
    }
}

TEST(MapperGolden, PolesOfAFullSphereLandOnItsEdgeRowsOnly)
{
    // Full sphere: the poles lie half a row past the edge rows and are held to them.
    Source sphere(transSpherical, 3600, 1800, 360, 0, 0, 0);
    // 170 degrees high: the poles lie outside the image and stay there.
    Source band(transSpherical, 3600, 1700, 360, 0, 0, 0);
    struct Case {
        const char* what;
        const Source& source;
        double y, z; // direction (0, y, z), y downwards
        double row;
    };
    // One row is pi / 1800 radians, so these directions land at rows 1799.3 and -0.3 before they
    // are held to 1799 and 0.
    const double nearPole = std::tan(0.2 * kPi / 1800); // a fifth of a row from the pole
    const Case cases[] = {
        {"nadir", sphere, 1, 0, 1799},
        {"zenith", sphere, -1, 0, 0},
        {"next to the nadir", sphere, 1, nearPole, 1799},
        {"next to the zenith", sphere, -1, nearPole, 0},
        {"horizon", sphere, 0, 1, 899.5},
        {"nadir of a band", band, 1, 0, 1749.5},
        {"zenith of a band", band, -1, 0, -50.5},
    };
    for (const Case& c : cases) {
        // The band has its centre at row 849.5 and the same 0.1 degree per row, so the poles lie
        // 900 rows away at 1749.5 and -50.5. Holding them to the edge would smear the band's last
        // row over the pole.
        const Mapper m(true, c.source.inverse, raw);
        _t2DR p{0, c.y, c.z};
        ASSERT_TRUE(m.inverseTransform(p)) << c.what;
        EXPECT_NEAR(p.y, c.row, 1e-6) << c.what;
    }
}
