// The section a flat-view window shows and its mapping records.
#include "app/views/renderer_2d.h"
#include "engine/geometry/mapper.h"
#include "flat_view_fixture.h"

#include <cmath>
#include <limits>

using cbl::_tFOVSection;
using cbl::Renderer2D;

namespace {

constexpr double kOneRadianDeg = 57.29577951308232; // pan extent of 1 radian, in degrees

} // namespace

TEST(FlatViewSection, VisibleSectionFollowsScrollAndKind)
{
    struct Case {
        cbl::tTransformType kind;
        _tFOVSection full;
        int totalW, totalH, scrollX, scrollY, viewW, viewH;
        _tFOVSection expected;
        const char* what;
    };
    // The cylinder of 100 pixels' width over 1 radian has a radius of 100 pixels: tan(-45) * 100
    // puts the top at row -100 and the horizon at row 100.
    const Case cases[] = {
        {cbl::transSpherical, {0, 360, -90, 90}, 720, 360, 0, 0, 360, 180, {0, 180, -90, 0}, "top left quarter"},
        {cbl::transSpherical, {0, 360, -90, 90}, 720, 360, 360, 180, 360, 180, {180, 360, 0, 90}, "scrolled to the end"},
        {cbl::transSpherical, {0, 360, -90, 90}, 720, 360, 0, 0, 1440, 720, {0, 720, -90, 270}, "window larger: beyond"},
        {cbl::transCylindrical, {0, kOneRadianDeg, -45, 45}, 100, 200, 0, 0, 100, 100, {0, kOneRadianDeg, -45, 0},
         "cylinder: top half"},
        {cbl::transCylindrical, {0, kOneRadianDeg, -45, 45}, 100, 200, 0, 100, 100, 100, {0, kOneRadianDeg, 0, 45},
         "cylinder: tangent spacing"},
        {cbl::transPlanar, {100, 300, 50, 200}, 400, 300, 100, 30, 400, 300, {150, 350, 65, 215}, "planar: linear"},
        {cbl::transSpherical, {0, 360, -90, 90}, 0, 0, 1, 1, 1, 1, {360, 720, 90, 270}, "totals 0 count as 1"},
    };
    for (const Case& c : cases) {
        _tFOVSection full = c.full, out;
        Renderer2D::getCurrentViewSection(c.kind, c.totalW, c.totalH, c.scrollX, c.scrollY, c.viewW, c.viewH, &out,
                                          &full);
        EXPECT_NEAR(out.panMin, c.expected.panMin, 1e-9) << c.what;
        EXPECT_NEAR(out.panMax, c.expected.panMax, 1e-9) << c.what;
        EXPECT_NEAR(out.tiltMin, c.expected.tiltMin, 1e-9) << c.what;
        EXPECT_NEAR(out.tiltMax, c.expected.tiltMax, 1e-9) << c.what;
    }
}

using FlatViewMapping = vxtest::FlatView;

TEST_F(FlatViewMapping, SphericalPixelsAreSquare)
{
    // A window less tall than the content's aspect asks: the tilt extent follows the pan extent.
    showContent(720, 360, 720, 200);
    const auto r = Renderer2D::getMapping(cbl::transSpherical, &props, 720, 200);
    EXPECT_DOUBLE_EQ(r.tiltMin, -cbl::kPi / 2);
    EXPECT_NEAR(r.tiltMax, -cbl::kPi / 2 + 2 * cbl::kPi * 200 / 720, 1e-12);
    EXPECT_DOUBLE_EQ(r.panMax, 2 * cbl::kPi);
    EXPECT_EQ(r.type, cbl::transSpherical);
    EXPECT_DOUBLE_EQ(r.centre.x, 359.5);
    EXPECT_DOUBLE_EQ(r.centre.y, 99.5);

    // Halfway down the window: t0 + dp * viewH / (2 * viewW) = -90 + 50 degrees, to within the
    // half pixel (0.25 degrees) between row 100's centre and its edge.
    double tiltUp = 0, pan = 0;
    EXPECT_TRUE(Renderer2D::getAngleAt(true, &props, 360, 100, 720, 200, &tiltUp, &pan, nullptr));
    EXPECT_NEAR(-tiltUp * cbl::kRadToDeg, -40.0, 0.26);
    EXPECT_NEAR(pan * cbl::kRadToDeg, 180.25, 1e-6);

    // The cylinder keeps its own tilt range.
    const auto c = Renderer2D::getMapping(cbl::transCylindrical, &props, 720, 200);
    EXPECT_DOUBLE_EQ(c.viewLimits[3], cbl::VXRenderer::Mapper::maxCylindricalViewRad[3]);
    EXPECT_EQ(c.type, cbl::transCylindrical);
}

TEST_F(FlatViewMapping, PlanarMatrixScalesDocumentPoints)
{
    struct Case {
        int scrollX, scrollY;
        double minPan, minTilt;
    };
    // Full section in document coordinates 100..300 x 50..200 over a 400 x 300 content: s = 2.
    const Case cases[] = {{0, 0, 100, 50}, {100, 30, 150, 65}};
    for (const Case& c : cases) {
        showContent(400, 300, 400, 300, c.scrollX, c.scrollY);
        _tFOVSection full{100, 300, 50, 200};
        const auto r = Renderer2D::getMapping(cbl::transPlanar, &props, 400, 300, &full);
        for (const auto& p : {std::pair<double, double>{150, 80}, {270.5, 199}}) {
            const cbl::tP4D w = r.matrix * cbl::tP4D{p.first, p.second, 0.0, 1.0};
            EXPECT_NEAR(w.x, 2 * (p.first - c.minPan), 1e-9) << c.scrollX;
            EXPECT_NEAR(w.y, 2 * (p.second - c.minTilt), 1e-9) << c.scrollX;
        }
        EXPECT_EQ(r.type, cbl::transPlanar);
        EXPECT_DOUBLE_EQ(r.centre.x, -0.5);
        EXPECT_DOUBLE_EQ(r.halfDiagonal, 0.0);
        EXPECT_EQ(r.invHalfDiagonal, std::numeric_limits<double>::infinity());
        EXPECT_DOUBLE_EQ(r.width, 0.0);
        EXPECT_NEAR(r.panMin, c.minPan * cbl::kDegToRad, 1e-12);
    }
}
