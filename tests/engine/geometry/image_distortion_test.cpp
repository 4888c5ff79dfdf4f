/*
 * These tests check the lens model in both directions: the forward calls take a point in the photo
 * to its ideal position, and the inverse takes an ideal point back through a table.
 * calculateInverseDistortion() must run after the coefficients are set and before an inverse call,
 * whereas forward calls work from the coefficients directly. A mapping record supplies size,
 * centre, focal length and an optional crop. Points without a source come back as a marker value,
 * so most tests either compare a round trip or check for that marker.
 */
#include "engine/geometry/image_projection.h"
#include "engine/geometry/image_distortion.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <string>

using namespace cbl;
using namespace cbl::VXRegistration;
using VXRenderer::mappingTransform;

namespace {

// The projection is stored as a pointer and may be null. A caller that passes one must keep it
// alive as long as the record, and later changes to it are seen through the record.
mappingTransform record(int w, int h, double focal, tImageProjection* proj = nullptr)
{
    mappingTransform m;
    m.setSize(w, h);
    m.focal = focal;
    m.projection = proj;
    m.type = transRectilinear;
    return m;
}

// Takes a point relative to the image centre. The call overwrites all three members, including the
// normalised radius r, which starts at 0 here.
_t2DR inverse(const ImageDistortion& lens, const mappingTransform& m, double x, double y)
{
    _t2DR p{x, y, 0.0};
    lens.applyInverseLensTypeAndDistortion(p, m);
    return p;
}

bool isInvalid(const _t2DR& p)
{
    // Exact comparison is right here because the marker is assigned and not computed. All three
    // members must carry it, so a half-written point does not pass as invalid.
    return p.x == invalidCoord && p.y == invalidCoord && p.r == invalidCoord;
}

} // namespace

TEST(ImageDistortion, LensTypeLabels)
{
    EXPECT_EQ(std::string(lensTypeLabel(lensRectilinear)), "Regulär  (geringe Verzeichnung)");
    EXPECT_EQ(std::string(lensTypeLabel(lensRectilinearStrong)), "Regulär  (starke Verzeichnung)");
    EXPECT_EQ(std::string(lensTypeLabel(lensFullFrameFisheye)), "Vollbild-Fischauge  (fullframe)");
    EXPECT_EQ(std::string(lensTypeLabel(lensCircularFisheye)), "Rundbild-Fischauge  (circular)");
    // A value outside the enumeration gives an empty text and not null, from which a std::string
    // could not be built.
    EXPECT_EQ(std::string(lensTypeLabel(static_cast<tLens>(9))), "");
}

TEST(ImageDistortion, ZeroCoefficientsAreTheIdentity)
{
    ImageDistortion lens;
    lens.calculateInverseDistortion(4000, 3000);
    const mappingTransform m = record(4000, 3000, 3000);
    // One step of the inverse table, about 0.24 px for this size. The forward direction uses no
    // table and is held to 1e-9 instead.
    const double tol = 0.1 * m.halfDiagonal / 1024;
    // The grid reaches a radius of 3000 px, beyond the half diagonal of 2500, because ideal points
    // outside the photo's own frame must map as well.
    for (double x = -2400; x <= 2400; x += 300) {
        for (double y = -1800; y <= 1800; y += 300) {
            // With the last argument false the record form expects pixel coordinates, so the
            // centre is added first. The form that takes a size measures from half the width and
            // height, here 2000 and 1500.
            double fx = x + m.centre.x, fy = y + m.centre.y;
            lens.applyDistortionAndLensType(fx, fy, m, false);
            EXPECT_NEAR(fx, x + m.centre.x, 1e-9);
            EXPECT_NEAR(fy, y + m.centre.y, 1e-9);
            double tx = x + 2000, ty = y + 1500;
            lens.applyDistortionAndLensType(tx, ty, 3000, tpoint{4000, 3000});
            EXPECT_NEAR(tx, x + 2000, 1e-9);
            EXPECT_NEAR(ty, y + 1500, 1e-9);

            const _t2DR p = inverse(lens, m, x, y);
            ASSERT_FALSE(isInvalid(p)) << x << "," << y;
            EXPECT_NEAR(p.x, x, tol);
            EXPECT_NEAR(p.y, y, tol);
            EXPECT_NEAR(p.r, std::hypot(x, y) / m.halfDiagonal, tol / m.halfDiagonal);
        }
    }
}

TEST(ImageDistortion, ForwardUndoesInverseOnBothOrientations)
{
    struct Case {
        int w, h;
        tLens type;
        double focal;
    };
    const Case cases[] = {{4000, 3000, lensRectilinear, 3200},
                          {3000, 4000, lensRectilinear, 3200},
                          {4000, 3000, lensFullFrameFisheye, 1600},
                          {3000, 4000, lensFullFrameFisheye, 1600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " type " +
                     std::to_string(c.type));
        ImageDistortion lens;
        lens.lensType = c.type;
        lens.a = 0.01;
        lens.b = -0.02;
        lens.c = 0.03;
        lens.d = -0.06;
        lens.shiftLandscape = {0.02, -0.01};
        lens.shiftPortrait = {-0.03, 0.015};
        // The table is built for one image size, so it has to follow both the coefficients and the
        // orientation of this case.
        lens.calculateInverseDistortion(c.w, c.h);
        const mappingTransform m = record(c.w, c.h, c.focal);

        // The shift pair follows the orientation: the ideal centre lands on -shift * M.
        const _tpointd& shift = c.w > c.h ? lens.shiftLandscape : lens.shiftPortrait;
        const _t2DR centre = inverse(lens, m, 0, 0);
        // Half the shorter side is 1500 px in all four cases. In landscape the centre therefore
        // lands on (-30, 15), in portrait on (45, -22.5), so a mix-up of the two pairs would show
        // at once.
        EXPECT_NEAR(centre.x, -shift.x * m.halfShortSide, 1e-9);
        EXPECT_NEAR(centre.y, -shift.y * m.halfShortSide, 1e-9);

        // Table steps are 0.1 units of D / 1024 (0.24 px here), scaled by the forward slope,
        // which for fisheyes grows with the tangent of the angle.
        const double step = 0.1 * m.halfDiagonal / 1024;
        int mapped = 0;
        for (double x = -0.6 * c.w; x <= 0.6 * c.w; x += c.w / 16.0) {
            for (double y = -0.6 * c.h; y <= 0.6 * c.h; y += c.h / 16.0) {
                const _t2DR s = inverse(lens, m, x, y);
                // Points the lens cannot reach are left out of the round trip. The count after the
                // loops keeps this from hiding a failure: of 400 grid points more than 300 must
                // map.
                if (isInvalid(s))
                    continue;
                ++mapped;
                const double angle = std::hypot(s.x, s.y) / c.focal;
                // A fisheye's ideal radius is focal * tan(angle), whose slope is 1 / cos² of the
                // angle. At 60 degrees the slope is 4, so an error of one table step grows to
                // about 1 px and the tolerance becomes 1.5 * 0.24 * 4, about 1.5 px.
                const double slope =
                    c.type == lensRectilinear ? 1.0 : 1.0 / std::pow(std::cos(angle), 2);
                const double tol = 1.5 * step * slope;
                double fx = s.x, fy = s.y;
                lens.applyDistortionAndLensType(fx, fy, m, true);
                ASSERT_NEAR(fx, x, tol) << x << "," << y;
                ASSERT_NEAR(fy, y, tol) << x << "," << y;
            }
        }
        EXPECT_GT(mapped, 300);
    }
}

TEST(ImageDistortion, FisheyeKeepsTheCentreAndLimitsTheForwardRadius)
{
    for (tLens type : {lensFullFrameFisheye, lensCircularFisheye}) {
        ImageDistortion lens;
        lens.lensType = type;
        lens.d = 0.1;
        lens.calculateInverseDistortion(1000, 800);
        // The focal length is about 1000 / pi, so half the width of 500 px corresponds to 90
        // degrees.
        const mappingTransform m = record(1000, 800, 318.3);
        // At the centre the fisheye scale tan(r / f) * f / r would be 0 / 0. The exact zeros show
        // that this radius is handled separately and no NaN escapes, in either direction.
        double x = 0, y = 0;
        lens.applyDistortionAndLensType(x, y, m, true);
        EXPECT_EQ(x, 0.0);
        EXPECT_EQ(y, 0.0);
        const _t2DR p = inverse(lens, m, 0, 0);
        EXPECT_EQ(p.x, 0.0);
        EXPECT_EQ(p.y, 0.0);
        EXPECT_EQ(p.r, 0.0);
    }

    // Beyond 0.999 * 90 degrees the scale of that limit is used, so the result stays finite.
    const double coeffs[4] = {0, 0, 0, 0}, shifts[4] = {0, 0, 0, 0};
    // The limit is about 156.9 px, while the point at 300 px stands for 3 radians. Its own tangent
    // would be negative and would throw the point to the other side. The scale at the limit is
    // about 405.7 instead, which puts it near 121,700 px.
    const double focal = 100, limit = 0.999 * focal * kPi / 2;
    double x = 300, y = 0;
    ImageDistortion::applyDistortionAndLensType(x, y, coeffs, shifts, 500, 400, 1.0, focal,
                                                lensFullFrameFisheye, false);
    EXPECT_DOUBLE_EQ(x, 300 * std::tan(limit / focal) * focal / limit);
}

TEST(ImageDistortion, ShiftPairChosenByCallerInTheExplicitForm)
{
    // With zero coefficients and a point at the centre, only the shift can move it, so the result
    // names the pair that was used.
    const double coeffs[4] = {0, 0, 0, 0};
    const double shifts[4] = {0.1, 0.0, 0.0, 0.2}; // portrait x, y; landscape x, y
    double x = 0, y = 0;
    // The flag selects the landscape pair: 0.2 times the half side of 100 px moves y by 20. The
    // focal length may be 0 because a rectilinear lens does not use it.
    ImageDistortion::applyDistortionAndLensType2(x, y, coeffs, shifts, 100, true, 1.0, 0,
                                                 lensRectilinear, false);
    EXPECT_DOUBLE_EQ(x, 0.0);
    EXPECT_DOUBLE_EQ(y, 20.0);
    x = y = 0;
    // Square image: not wider than high, so the portrait pair.
    ImageDistortion::applyDistortionAndLensType(x, y, coeffs, shifts, 100, 100, 0.5, 0,
                                                lensRectilinear, false);
    // Half of the 100 px side is 50, and 0.1 of that is 5.
    EXPECT_DOUBLE_EQ(x, 5.0);
    EXPECT_DOUBLE_EQ(y, 0.0);
}

TEST(ImageDistortion, UnmappablePointsAreInvalid)
{
    const mappingTransform m = record(4000, 3000, 3000);
    ImageDistortion plain;
    plain.calculateInverseDistortion(4000, 3000);
    // The table ends between 1.9 and 2.01 half diagonals. NaN must fail the range check too, since
    // it would otherwise turn into a meaningless table index.
    EXPECT_TRUE(isInvalid(inverse(plain, m, 2.01 * m.halfDiagonal, 0)));
    EXPECT_TRUE(isInvalid(inverse(plain, m, NAN, 0)));
    EXPECT_FALSE(isInvalid(inverse(plain, m, 1.9 * m.halfDiagonal, 0)));

    // The distorted radius peaks at half the shorter side (1500 px) and then turns over.
    ImageDistortion turned;
    turned.d = -0.5;
    turned.calculateInverseDistortion(4000, 3000);
    // No source radius leads this far out, so the last entry keeps its marker. A lookup must test
    // for it and not interpolate with it: 1000 px lies inside the peak of 1500 and maps, 1600 does
    // not.
    EXPECT_EQ(turned.invTable[ImageDistortion::kTableSize - 1], ImageDistortion::kUnreached);
    EXPECT_FALSE(isInvalid(inverse(turned, m, 1000, 0)));
    EXPECT_TRUE(isInvalid(inverse(turned, m, 1600, 0)));

    ImageDistortion fisheye;
    fisheye.lensType = lensFullFrameFisheye;
    fisheye.calculateInverseDistortion(4000, 3000);
    // A fisheye accepts far larger ideal radii than the rectilinear lens above, because they grow
    // with the tangent: 400000 px at a focal length of 3000 is still only about 89.6 degrees.
    EXPECT_TRUE(isInvalid(inverse(fisheye, m, 500001, 0)));
    EXPECT_FALSE(isInvalid(inverse(fisheye, m, 400000, 0)));

    // A lens whose table was never built maps nothing instead of reading through null.
    ImageDistortion noTable;
    EXPECT_TRUE(isInvalid(inverse(noTable, m, 10, 10)));
}

TEST(ImageDistortion, CircularFisheyeRejectsPointsOutsideTheCrop)
{
    tImageProjection proj;
    proj.radius = 0.9; // 360 px of the 400 px half side
    const double focal = 1000 / kPi;
    const mappingTransform m = record(1000, 800, focal, &proj);
    ImageDistortion lens;
    lens.lensType = lensCircularFisheye;
    lens.calculateInverseDistortion(1000, 800);
    // Gives the ideal radius whose source lies at the given distance from the centre. A source
    // radius of 300 px is 54 degrees and gives about 438 px; 380 px is 68.4 degrees and gives
    // about 804 px. Only the second lies outside the 360 px crop.
    const auto idealFor = [focal](double sourceRadius) { return focal * std::tan(sourceRadius / focal); };

    EXPECT_FALSE(isInvalid(inverse(lens, m, 0, idealFor(300))));
    EXPECT_TRUE(isInvalid(inverse(lens, m, 0, idealFor(380))));
    // The record points to this projection, so the change takes effect without building a new
    // record.
    proj.radius = -1; // no crop
    EXPECT_FALSE(isInvalid(inverse(lens, m, 0, idealFor(380))));
    proj.radius = 0.9;
    lens.lensType = lensFullFrameFisheye; // the crop applies to circular fisheyes only
    EXPECT_FALSE(isInvalid(inverse(lens, m, 0, idealFor(380))));
}

TEST(ImageDistortion, OldModel)
{
    ImageDistortion old(true);
    old.calculateInverseDistortionOld(lensRectilinear, 1000, 800); // zero coefficients: identity
    // Set after the inverse was prepared, so the inverse below is still the identity. The value
    // serves the forward call and the copy.
    old.a = 0.01;
    EXPECT_EQ(old.oldNorm, 1.0);
    EXPECT_EQ(old.invTable, nullptr);
    const mappingTransform m = record(1000, 800, 800);
    // The old model accepts only points inside the image: one pixel past the half width or half
    // height is already invalid.
    EXPECT_TRUE(isInvalid(inverse(old, m, m.centre.x + 1, 0)));
    EXPECT_TRUE(isInvalid(inverse(old, m, 0, -m.centre.y - 1)));
    const _t2DR p = inverse(old, m, 300, -200);
    EXPECT_DOUBLE_EQ(p.x, 300);
    EXPECT_DOUBLE_EQ(p.y, -200);
    EXPECT_DOUBLE_EQ(p.r, std::hypot(300, 200) / m.halfDiagonal);

    // Forward: polynomial over the half diagonal, 1 at half the shorter side.
    double x = 0, y = 400;
    old.applyDistortionAndLensType(x, y, 0, tpoint{1000, 800});
    EXPECT_DOUBLE_EQ(y, 400);

    // The copy takes over the model flag and coefficients, and an absent table stays absent.
    const ImageDistortion copy(&old);
    EXPECT_TRUE(copy.oldModel);
    EXPECT_EQ(copy.invTable, nullptr);
    EXPECT_EQ(copy.a, 0.01);
}

// Through an image's mapping record the lens is the model that bundle adjustment fits:
// normalised to half the shorter image side and shifted in those units; only the pixel
// origin is the record's centre.
TEST(ImageDistortion, RecordFormIsTheFittedModel)
{
    struct Case {
        int w, h;
        tLens type;
        bool old;
    };
    // The odd size 3001 x 2001 gives half sides that are not whole numbers, so integer halving
    // anywhere in the chain would show.
    const Case cases[] = {{4000, 3000, lensRectilinear, false}, {3000, 4000, lensRectilinear, false},
                          {4000, 3000, lensFullFrameFisheye, false},
                          {3001, 2001, lensRectilinearStrong, false},
                          {4000, 3000, lensRectilinear, true}, {3000, 4000, lensRectilinear, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " type " +
                     std::to_string(c.type) + (c.old ? " old" : ""));
        ImageDistortion lens(c.old);
        lens.lensType = c.type;
        lens.a = 0.01;
        lens.b = -0.02;
        lens.c = 0.03;
        lens.d = -0.06;
        lens.shiftLandscape = {0.02, -0.01};
        lens.shiftPortrait = {-0.03, 0.015};
        // No inverse table is built in this test, since forward mapping does not need one.
        const mappingTransform m = record(c.w, c.h, 0.8 * c.w);
        const double coeffs[4] = {lens.a, lens.b, lens.c, lens.d};
        // The explicit form expects the portrait pair first and the landscape pair second.
        const double shifts[4] = {lens.shiftPortrait.x, lens.shiftPortrait.y,
                                  lens.shiftLandscape.x, lens.shiftLandscape.y};
        for (double x = -0.5 * c.w; x <= 0.5 * c.w; x += c.w / 8.0) {
            for (double y = -0.5 * c.h; y <= 0.5 * c.h; y += c.h / 8.0) {
                double rx = x, ry = y;
                lens.applyDistortionAndLensType(rx, ry, m, true);
                double px = x + m.centre.x, py = y + m.centre.y;
                lens.applyDistortionAndLensType(px, py, m, false);
                // The two settings of the flag differ only in their origin, so the results agree
                // once the centre is taken off again.
                EXPECT_NEAR(px - m.centre.x, rx, 1e-9);
                EXPECT_NEAR(py - m.centre.y, ry, 1e-9);

                // The size form works about (w/2, h/2); the model around it is the same.
                double sx = x + c.w / 2.0, sy = y + c.h / 2.0;
                lens.applyDistortionAndLensType(sx, sy, m.focal, tpoint{c.w, c.h});
                ASSERT_NEAR(rx, sx - c.w / 2.0, 1e-9) << x << "," << y;
                ASSERT_NEAR(ry, sy - c.h / 2.0, 1e-9) << x << "," << y;
                // The explicit form has no switch for the old model, so those cases end with the
                // comparison of the record and size forms.
                if (c.old)
                    continue;
                double fx = x, fy = y;
                ImageDistortion::applyDistortionAndLensType2(fx, fy, coeffs, shifts,
                                                             std::min(c.w, c.h) / 2.0, c.w > c.h,
                                                             1.0, m.focal, c.type, false);
                ASSERT_NEAR(rx, fx, 1e-9) << x << "," << y;
                ASSERT_NEAR(ry, fy, 1e-9) << x << "," << y;
            }
        }
    }
}
