/*
 * Compares Mapper's row-wise inverse mapping with inverseTransform, which maps one output pixel at
 * a time. The shared helper fills a row with inverseTransformLine and holds it to the per-point
 * result, for several output projections and random source orientations, with and without a lens.
 * Further tests cover rows beyond the cylinder's tilt limit, the marking of columns that a step
 * leaves out, and column tables, which have to reproduce the untabulated bits exactly.
 */
#include "engine/geometry/mapper.h"
#include "tests/engine/render/render_records.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace cbl;
using namespace rendertest;

namespace {

// The line and the per-point mapping agree on validity and position.
void expectLineMatchesPoints(const Mapper& m, int first, int last, int row)
{
    std::vector<_t2DR> line(last);
    m.inverseTransformLine(line.data(), first, last, 1, row);
    for (int x = first; x < last; ++x) {
        _t2DR p{double(x), double(row), 0};
        const bool valid = m.inverseTransform(p);
        // A negative x alone does not mean invalid, as a hit may land left of column 0; only x and
        // r both negative do.
        ASSERT_EQ(line[x].x >= 0 || line[x].r >= 0, valid) << x << "," << row;
        if (!valid) {
            ASSERT_LT(line[x].r, 0);
            continue;
        }
        // Points far outside the image (z' near 0) are ill-conditioned; validity must agree.
        if (std::hypot(p.x, p.y) > 1e5)
            continue;
        // The tolerance is 1e-9 up to a distance of 1000 and then grows in proportion: at 50000 it
        // is 5e-8.
        const double tol = 1e-9 * std::max(1.0, std::hypot(p.x, p.y) / 1000);
        ASSERT_NEAR(line[x].x, p.x, tol) << x << "," << row;
        ASSERT_NEAR(line[x].y, p.y, tol) << x << "," << row;
        ASSERT_NEAR(line[x].r, p.r, tol) << x << "," << row;
    }
}

} // namespace

TEST(MapperLine, FastPathsEqualPerPointMapping)
{
    std::mt19937 rng(7);
    const View v = view(320, 200, 100, 30, 10);
    mappingTransform sphTurned = panorama(transSpherical, 720, 360);
    sphTurned.matrix = tmatrix4x4::rotationY(0.4) * tmatrix4x4::rotationX(-0.2);
    // The rotation of sphTurned stays in the record, so the case shows whether line and point
    // treat skipMatrix alike when the matrix is not the identity.
    mappingTransform sphSkip = sphTurned;
    sphSkip.skipMatrix = true;
    const mappingTransform cyl = cylinder(720);
    struct Case {
        const char* name;
        // A reference, so temporaries bound in the braces below live as long as the array itself.
        const mappingTransform& output;
    };
    const Case cases[] = {{"rectilinear", v.inverse},
                          {"cylindrical", cyl},
                          {"spherical", panorama(transSpherical, 720, 360)},
                          {"spherical turned", sphTurned},
                          {"spherical skip matrix", sphSkip}};
    for (const Case& c : cases) {
        for (const bool lens : {false, true}) {
            for (int n = 0; n < 4; ++n) {
                Source src(transRectilinear, 500, 400, uniform(rng, 40, 110),
                           uniform(rng, -60, 60) + 30, uniform(rng, -50, 50), uniform(rng, -90, 90),
                           lens);
                SCOPED_TRACE(std::string(c.name) + (lens ? " lens " : " ") + std::to_string(n));
                const Mapper m(true, src.inverse, c.output);
                const int w = int(c.output.width), h = int(c.output.height);
                for (int k = 0; k < 12; ++k)
                    expectLineMatchesPoints(m, 0, w, int(uniform(rng, 0, h)));
                // First and last rows and columns at the pan limits.
                expectLineMatchesPoints(m, 0, w, 0);
                expectLineMatchesPoints(m, 0, w, h - 1);
            }
        }
    }
}

TEST(MapperLine, CylinderRowsBeyondSeventyDegreesAreInvalidAsAWhole)
{
    // The image looks up and down enough to be hit there, but the rows are out of range.
    mappingTransform out = cylinder(720);
    out.height = 2000;
    out.viewLimits[2] = -kPi / 2; // wide limits: the generic path would accept them
    out.viewLimits[3] = kPi / 2;
    const Mapper wide(true, Source(transRectilinear, 400, 400, 170, 0, 80, 0).inverse, out);
    mappingTransform strict = cylinder(720);
    strict.height = 2000;
    const Mapper m(true, Source(transRectilinear, 400, 400, 170, 0, 80, 0).inverse, strict);
    const double ppa = 720 / (2 * kPi);
    const double vo = m.inverseOutput.verticalOffset;
    // With 114.6 px per radian, tan(1.23) puts this row about 323 px above vo and tan(1.2) puts
    // the next about 295 px; the 70 degree limit lies between them at about 315 px. Truncation
    // moves a row by less than one pixel, so neither crosses the limit.
    const int above = int(vo - std::tan(1.23) * ppa); // 70.5 degrees up
    const int inside = int(vo - std::tan(1.2) * ppa);
    std::vector<_t2DR> line(720);
    m.inverseTransformLine(line.data(), 0, 720, 1, above);
    for (const _t2DR& p : line)
        ASSERT_EQ(p.x, -1);
    m.inverseTransformLine(line.data(), 0, 720, 1, inside);
    // Hits here show that the image reaches nearly as steep as the empty row, so that row is empty
    // because of the tilt limit and not because the source looks elsewhere.
    EXPECT_GT(std::count_if(line.begin(), line.end(), [](const _t2DR& p) { return p.r >= 0; }), 0);
    expectLineMatchesPoints(m, 0, 720, above);
    expectLineMatchesPoints(wide, 0, 720, above);
}

TEST(MapperLine, StepMarksSkippedEntriesInvalid)
{
    Source src(transSpherical, 720, 360, 360, 0, 0, 0);
    const Mapper generic(true, src.inverse, panorama(transSpherical, 720, 360));
    Source rect(transRectilinear, 720, 360, 150, 0, 0, 0);
    const Mapper fast(true, rect.inverse, panorama(transSpherical, 720, 360));
    for (const Mapper* m : {&generic, &fast}) {
        _t2DR line[12];
        // A filler that cannot be confused with the invalid mark -1, so entries never written stay
        // recognisable.
        for (_t2DR& p : line)
            p = {7, 7, 7};
        // Columns 0, 4 and 8 are mapped; 1 to 3, 5 to 7 and 9 must be overwritten with the invalid
        // mark.
        m->inverseTransformLine(line, 0, 10, 4, 180);
        for (int x = 0; x < 10; ++x) {
            if (x % 4 == 0) {
                EXPECT_GE(line[x].r, 0) << x;
            } else {
                EXPECT_TRUE(line[x].x == -1 && line[x].r < 0) << x;
            }
        }
        EXPECT_EQ(line[10].x, 7); // beyond last: untouched
    }
}

TEST(MapperLine, TabulatedColumnsGiveTheSameBits)
{
    Source src(transRectilinear, 500, 400, 80, 20, -10, 30, true);
    mappingTransform shifted = panorama(transSpherical, 720, 360);
    shifted.panMin = 0.1; // other pans: a table made for them must not be taken
    for (const mappingTransform& out : {panorama(transSpherical, 720, 360), cylinder(720)}) {
        const Mapper plain(true, src.inverse, out);
        Mapper tabled = plain;
        tabled.tabulateColumns(600); // columns 600 on are computed
        Mapper shared = plain;
        shared.shareColumns(tabled);
        Mapper other(true, src.inverse, shifted);
        other.tabulateColumns(720);
        Mapper refused = plain;
        // The table in other was built for panMin 0.1, so this call must leave the results of
        // refused as they were.
        refused.shareColumns(other);
        std::vector<_t2DR> want(720), got(720);
        for (int row = 0; row < int(out.height); row += 7) {
            plain.inverseTransformLine(want.data(), 0, 720, 1, row);
            for (const Mapper* m : {&tabled, &shared, &refused}) {
                m->inverseTransformLine(got.data(), 0, 720, 1, row);
                for (int x = 0; x < 720; ++x) {
                    // Exact equality, invalid entries included: a table may save work but not
                    // change a single bit, on either side of column 600.
                    ASSERT_EQ(got[x].x, want[x].x) << x << "," << row;
                    ASSERT_EQ(got[x].y, want[x].y) << x << "," << row;
                    ASSERT_EQ(got[x].r, want[x].r) << x << "," << row;
                }
            }
        }
    }
}
