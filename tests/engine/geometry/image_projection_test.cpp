/*
 * Checks that an image placement record turns its orientation, size and lens into the right
 * numbers. The matrix tests multiply image and inverse matrices, the mapping tests read the
 * records that carry focal length, angle per pixel and matrix, and the direction tests send
 * outline points through lens and orientation. The remaining tests cover angle normalization,
 * outline sampling, deep copies and the takeover of fitted exposure values. Each test builds its
 * own records, so the tests can run in any order.
 */
#include "engine/geometry/image_projection.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/geometry/image_distortion.h"
#include "engine/geometry/mapper.h"
#include <gtest/gtest.h>
#include <cmath>
#include <random>

using namespace cbl;
using VXRegistration::ImageDistortion;

namespace {

struct Size : tImageDimension {
    Size(int w, int h) { setSize(w, h); }
};

// The coordinates get a tolerance, but w must match exactly because it separates points (1) from
// directions and untranslated matrix columns (0). A tolerance of 0 makes the whole comparison
// exact.
void expectPoint(const tP4D& p, double x, double y, double z, double w, double tol = 1e-4)
{
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
    EXPECT_NEAR(p.z, z, tol);
    EXPECT_EQ(p.w, w);
}

tP4D column(const tmatrix4x4& m, int c)
{
    return {m.at(0, c), m.at(1, c), m.at(2, c), m.at(3, c)};
}

} // namespace

TEST(ImageProjection, NewRecordDefaults)
{
    const tImageProjection p;
    // The crop centre is a fraction of the image, so 0.5 is the middle. A radius of -1 means no
    // crop circle is set, which the outline test below relies on.
    EXPECT_EQ(p.centreX, 0.5);
    EXPECT_EQ(p.centreY, 0.5);
    EXPECT_EQ(p.radius, -1.0);
    EXPECT_EQ(p.transparency, 0.0f);
    EXPECT_EQ(p.yaw, 0.0);
    EXPECT_EQ(p.pitch, 0.0);
    EXPECT_EQ(p.roll, 0.0);
    EXPECT_EQ(p.hFov, 45.0);
    for (double v : {p.viewpointYaw, p.viewpointPitch, p.viewpoint2, p.viewpointX, p.viewpointY,
                     p.viewpointZ, p.viewpoint6, p.viewpoint7})
        EXPECT_EQ(v, 0.0);
    EXPECT_EQ(p.type, transRectilinear);
    EXPECT_EQ(p.distortion, nullptr);
    // The exposure object exists from construction with neutral gains, whereas the lens model
    // stays null until someone assigns one.
    ASSERT_NE(p.exposure, nullptr);
    EXPECT_EQ(p.exposure->gain, 1.0);
    EXPECT_EQ(p.exposure->totalGain, 1.0);
    // The record is readable as its crop circle.
    EXPECT_EQ(static_cast<const void*>(static_cast<const _CircularCrop*>(&p)),
              static_cast<const void*>(&p));
}

TEST(ImageProjection, ImageMatrixOrientationAndViewpoint)
{
    const Size size(1000, 800);
    tImageProjection p;
    const tmatrix4x4 m = p.getImageMatrix(size, 1000, true);
    // Without any orientation the matrix is a plain shift along z by the focal length, so the
    // image centre (0, 0, 0) lands at (0, 0, 1000), straight ahead of the viewer.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(m.at(r, c), (r == 2 && c == 3) ? 1000.0 : (r == c ? 1.0 : 0.0));

    p.yaw = 30;
    // Yaw turns the centre towards +x: 1000 * sin 30 = 500 and 1000 * cos 30 = 866.0254. The same
    // scheme gives the pitch case below, with 1000 * sin 20 = 342.0201 taken as negative y.
    expectPoint(p.getImageMatrix(size, 1000, true) * tP4D{0, 0, 0, 1}, 500, 0, 866.0254, 1);
    p.yaw = 0;
    p.pitch = 20; // upward is -y
    expectPoint(p.getImageMatrix(size, 1000, true) * tP4D{0, 0, 0, 1}, 0, -342.0201, 939.6926, 1);

    p.pitch = 0;
    p.viewpointX = 0.1;
    const tmatrix4x4 v = p.getImageMatrix(size, 1000, true);
    // A viewpoint shift acts as a shear that grows with depth: x gains 0.1 * z. The focal shift
    // has z = 1000, so the translation column picks up x = 100.
    expectPoint(column(v, 2), 0.1, 0, 1, 0, 1e-12);
    expectPoint(column(v, 3), 100, 0, 1000, 1, 1e-9);
    // The last argument decides whether the viewpoint takes part. With false the z column must be
    // exactly (0, 0, 1, 0), although viewpointX is still 0.1.
    const tmatrix4x4 nv = p.getImageMatrix(size, 1000, false);
    expectPoint(column(nv, 2), 0, 0, 1, 0, 0);
}

TEST(ImageProjection, InverseImageMatrixUndoesTheImageMatrix)
{
    const Size size(640, 480);
    // The fixed seed gives the same 50 orientations on every run with a given standard library, so
    // a failing case number can be reproduced there. Halving the pitch keeps it within 90 degrees
    // either way, and the viewpoint angles stay within 45.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> angle(-180, 180), shift(-0.5, 0.5);
    for (int i = 0; i < 50; ++i) {
        tImageProjection p;
        p.yaw = angle(rng);
        p.pitch = angle(rng) / 2;
        p.roll = angle(rng);
        p.viewpointYaw = angle(rng) / 4;
        p.viewpointPitch = angle(rng) / 4;
        p.viewpointX = shift(rng);
        p.viewpointY = shift(rng);
        p.viewpointZ = shift(rng);
        const double f = 300 + i * 20;
        // The inverse cancels rotation and viewpoint but not the focal shift, so the product is
        // the identity plus f at row 2, column 3. The inverse gets 12345 as its focal length, far
        // from every f used (300 to 1280), so the check fails if that argument ever leaks into the
        // matrix.
        const tmatrix4x4 t = p.getInverseImageMatrix(size, 12345) * p.getImageMatrix(size, f, true);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                ASSERT_NEAR(t.at(r, c), (r == 2 && c == 3) ? f : (r == c ? 1.0 : 0.0), 1e-9)
                    << "case " << i;
    }

    tImageProjection planar;
    planar.type = transPlanar;
    planar.yaw = 0.1;   // x offset
    planar.pitch = 0.2; // y offset
    planar.roll = 90;
    planar.hFov = 2;    // scale
    const Size small(100, 50);
    const tmatrix4x4 m = planar.getImageMatrix(small, 999, true);
    // Point (1, 0) is scaled by 2, turned by 90 degrees to (0, -2), then moved by 0.1 * 100 = 10
    // and 0.2 * 50 = 10, which gives (10, 8). The result stays at z = 0, so the focal length of
    // 999 has no part in a planar image. The full product with the inverse is therefore the plain
    // identity.
    expectPoint(m * tP4D{1, 0, 0, 1}, 10, 8, 0, 1, 1e-12);
    const tmatrix4x4 t = planar.getInverseImageMatrix(small, 0) * m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(t.at(r, c), r == c ? 1.0 : 0.0, 1e-12);
}

TEST(ImageProjection, NormalizeOrientation)
{
    // Each row holds yaw, pitch and roll before and after. A pitch of 100 has tipped over the
    // pole, so it becomes 180 - 100 = 80 while yaw and roll each gain 180. The last row only drops
    // whole turns: 720.5 - 720, -350 + 360 and 1000 - 720.
    const double cases[][6] = {
        {10, 100, 20, 190, 80, 200}, {0, 180, 0, 180, 0, 180}, {720.5, -350, 1000, 0.5, 10, 280}};
    for (const auto& c : cases) {
        tImageProjection p;
        p.yaw = c[0];
        p.pitch = c[1];
        p.roll = c[2];
        p.normalizeOrientation();
        EXPECT_NEAR(p.yaw, c[3], 1e-9);
        EXPECT_NEAR(p.pitch, c[4], 1e-9);
        EXPECT_NEAR(p.roll, c[5], 1e-9);
    }
}

TEST(ImageProjection, OutlineSamplesAndFisheyeCrop)
{
    // The vector starts with the wrong size and stale values, so the test also proves that the
    // call resizes it and overwrites every field.
    std::vector<_t2DR> s(3, _t2DR{9, 9, 9});
    tImageProjection::getOutlineSamples(2, s, 100, 80, nullptr, nullptr);
    // Two samples per side give eight points, clockwise from the top left corner. Each side
    // contributes its starting corner and its middle, so no corner appears twice.
    const double plain[8][2] = {{0, 0}, {50, 0}, {100, 0}, {100, 40},
                                {100, 80}, {50, 80}, {0, 80}, {0, 40}};
    ASSERT_EQ(s.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(s[i].x, plain[i][0]) << i;
        EXPECT_EQ(s[i].y, plain[i][1]) << i;
        EXPECT_EQ(s[i].r, 0.0);
    }

    tImageProjection crop;
    crop.radius = 0.9;
    ImageDistortion fisheye;
    fisheye.lensType = VXRegistration::lensFullFrameFisheye;
    tImageProjection::getOutlineSamples(2, s, 100, 80, &fisheye, &crop);
    // The crop radius is a fraction of half the shorter side: 0.9 * 40 = 36 pixels around the
    // centre (50, 40). Points outside that circle are pulled onto it along the line to the centre,
    // so (100, 40) becomes (86, 40) and the corner (0, 0) becomes (21.89, 17.51).
    EXPECT_NEAR(s[0].x, 21.8887, 1e-4);
    EXPECT_NEAR(s[0].y, 17.5110, 1e-4);
    EXPECT_NEAR(s[3].x, 86, 1e-12);
    EXPECT_NEAR(s[3].y, 40, 1e-12);

    // No pull without a fisheye lens, or without a crop radius.
    ImageDistortion regular;
    tImageProjection::getOutlineSamples(2, s, 100, 80, &regular, &crop);
    EXPECT_EQ(s[0].x, 0.0);
    crop.radius = -1;
    tImageProjection::getOutlineSamples(2, s, 100, 80, &fisheye, &crop);
    EXPECT_EQ(s[0].x, 0.0);

    // Zero samples per side must empty the vector, not leave the eight points of the previous call
    // in it.
    tImageProjection::getOutlineSamples(0, s, 100, 80, nullptr, nullptr);
    EXPECT_TRUE(s.empty());
}

TEST(ImageProjection, MappingRecords)
{
    const Size size(1000, 800);
    tImageProjection p;
    p.hFov = 60;
    const auto fwd = p.getMapping(size, false);
    // A flat image gets half its width divided by the tangent of half the view: 500 / tan 30 =
    // 866.0254. The centre is (width - 1) / 2, because pixel positions count from 0 at the middle
    // of the first pixel.
    EXPECT_NEAR(fwd.focal, 866.0254, 5e-5);
    EXPECT_EQ(fwd.width, 1000.0);
    EXPECT_EQ(fwd.height, 800.0);
    EXPECT_DOUBLE_EQ(fwd.centre.x, 499.5);
    EXPECT_DOUBLE_EQ(fwd.centre.y, 399.5);
    EXPECT_NEAR(fwd.halfDiagonal, 640.3124, 5e-5);
    EXPECT_NEAR(fwd.invHalfDiagonal, 0.00156174, 5e-9);
    EXPECT_EQ(fwd.halfShortSide, 400.0);
    EXPECT_EQ(fwd.tiltMin, 0.0);
    EXPECT_EQ(fwd.tiltMax, 0.0);
    EXPECT_EQ(fwd.roll, 0.0);
    EXPECT_FALSE(fwd.skipMatrix);
    EXPECT_EQ(fwd.type, 1);
    EXPECT_EQ(fwd.projection, &p);
    EXPECT_EQ(fwd.distortion, nullptr);
    EXPECT_DOUBLE_EQ(fwd.matrix.at(2, 3), fwd.focal);
    EXPECT_DOUBLE_EQ(fwd.viewLimits[2], -kPi / 2);

    const auto inv = p.getInverseMapping(size, 5.0, true);
    // The inverse record carries no focal shift in its matrix, in contrast to the forward one, and
    // its tiltMax holds 1e8 where the forward record has 0.
    EXPECT_EQ(inv.tiltMin, 0.0);
    EXPECT_EQ(inv.tiltMax, 1e8);
    EXPECT_EQ(inv.matrix.at(2, 3), 0.0);
    EXPECT_EQ(inv.projection, &p);

    p.type = transSpherical;
    const auto sph = p.getMapping(size, false);
    // A spherical image spreads its view evenly over the columns. 60 degrees are 1.0472 radians,
    // so the focal length is 1000 / 1.0472 = 954.93, and panMin holds the angle per pixel, 1.0472
    // / 1000.
    EXPECT_NEAR(sph.focal, 954.9297, 5e-5);
    EXPECT_NEAR(sph.panMin, 0.00104720, 5e-9);
    EXPECT_EQ(sph.panMax, 0.0);
    EXPECT_EQ(sph.type, 4);
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(sph.matrix.m[k], tmatrix4x4::identity().m[k]);
    EXPECT_NEAR(p.getInverseMapping(size, 0, false).panMin, 0.00104720, 5e-9);

    p.type = transCylindrical;
    const auto cyl = p.getMapping(size, false);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(cyl.viewLimits[k], VXRenderer::Mapper::maxCylindricalViewRad[k]);

    // Fisheye lens types measure the field of view along the radius.
    p.type = transRectilinear;
    p.distortion = new ImageDistortion;
    p.distortion->lensType = VXRegistration::lensCircularFisheye;
    // The image type is still rectilinear, yet the fisheye lens switches the focal length to 1000
    // / 1.0472 = 954.93 instead of the 866.03 found above.
    EXPECT_NEAR(p.getMapping(size, false).focal, 954.9297, 5e-5);
    EXPECT_EQ(p.getMapping(size, false).distortion, p.distortion);
    EXPECT_EQ(p.getInverseMapping(size, 0, true).distortion, p.distortion);
    // The last argument of the inverse call decides whether the record refers to the lens model.
    // The record points at the very same object, not at a copy, so it must not outlive it.
    EXPECT_EQ(p.getInverseMapping(size, 0, false).distortion, nullptr);
}

TEST(ImageProjection, DirectionsOfImagePoints)
{
    const Size size(1000, 800);
    tImageProjection p;
    p.hFov = 60;
    const double f = 500 / std::tan(30 * kDegToRad);
    tP4D tl, tr, br, bl;
    p.getVertices(size, tl, tr, br, bl);
    // Corners are the outer edges of the image, 500 and 400 from the centre, not the middles of
    // the corner pixels at 499.5 and 399.5.
    expectPoint(tl, -500, -400, f, 1, 1e-9);
    expectPoint(tr, 500, -400, f, 1, 1e-9);
    expectPoint(br, 500, 400, f, 1, 1e-9);
    expectPoint(bl, -500, 400, f, 1, 1e-9);

    tP4D top, right, bottom, left, centre;
    p.getEdgeMiddles(size, top, right, bottom, left);
    expectPoint(top, 0, -400, f, 1, 1e-9);
    expectPoint(right, 500, 0, f, 1, 1e-9);
    p.getImgCenter(size, centre);
    expectPoint(centre, 0, 0, f, 1, 1e-9);

    p.yaw = 90; // looking along +x
    const tP4D d = p.direction(size, 0, 0);
    EXPECT_NEAR(std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z), 1.0, 1e-12);
    // A direction has unit length and w = 0. The tolerance of 1e-3 leaves room for half a pixel
    // off the centre, which is 0.5 / 866, or about 0.0006.
    expectPoint(d, 1, 0, 0, 0, 1e-3);

    // Equirectangular: directions come from longitude and latitude.
    tImageProjection eq;
    eq.type = transSpherical;
    eq.hFov = 360;
    const Size pano(360, 180);
    const double ef = 360 / (2 * kPi);
    eq.getImgCenter(pano, centre);
    // One pixel is one degree here, so ef is about 57.3, and the returned points lie on a sphere
    // of that radius.
    expectPoint(centre, 0, 0, ef, 1, 1e-9);
    eq.getEdgeMiddles(pano, top, right, bottom, left);
    expectPoint(right, 0, 0, -ef, 1, 1e-9);  // half a turn to the right
    expectPoint(top, 0, -ef, 0, 1, 1e-9);    // straight up

    // A lens model is applied before the matrix.
    tImageProjection lens;
    lens.hFov = 60;
    lens.distortion = new ImageDistortion;
    lens.distortion->d = 0.2;
    lens.getImgCenter(size, centre);
    expectPoint(centre, 0, 0, f, 1, 1e-9);
    lens.getVertices(size, tl, tr, br, bl);
    // The lens model leaves the centre where it is but pushes the corner outwards, so its x must
    // lie clearly beyond the undistorted 500.
    EXPECT_GT(std::fabs(tl.x), 500.5);
}

TEST(ImageProjection, CopyIsDeepAndSelfCopyIsANoOp)
{
    tImageProjection src;
    src.radius = 0.8;
    src.transparency = 0.25f;
    src.yaw = 12;
    src.hFov = 70;
    src.viewpointZ = 0.3;
    src.viewpoint7 = 4;
    src.type = transSpherical;
    src.distortion = new ImageDistortion;
    src.distortion->a = 0.01;
    // This fills the inverse table, which gives the copy a second level of owned data to
    // duplicate.
    src.distortion->calculateInverseDistortion(100, 80);
    src.exposure->blackLevel = 10;
    src.exposure->whiteLevel = 200;
    src.exposure->panoWB[2] = 1.5;
    src.exposure->vignettingOn = true;
    src.exposure->updateLUTs();

    tImageProjection dst;
    dst.copy(src);
    EXPECT_EQ(dst.radius, 0.8);
    EXPECT_EQ(dst.transparency, 0.25f);
    EXPECT_EQ(dst.yaw, 12);
    EXPECT_EQ(dst.hFov, 70);
    EXPECT_EQ(dst.viewpointZ, 0.3);
    EXPECT_EQ(dst.viewpoint7, 4);
    EXPECT_EQ(dst.type, transSpherical);
    ASSERT_NE(dst.distortion, nullptr);
    EXPECT_NE(dst.distortion, src.distortion);
    EXPECT_EQ(dst.distortion->a, 0.01);
    ASSERT_NE(dst.distortion->invTable, nullptr);
    // Different addresses with equal contents show that the table itself was duplicated. A shared
    // table would tie the two records to one buffer.
    EXPECT_NE(dst.distortion->invTable, src.distortion->invTable);
    EXPECT_EQ(dst.distortion->invTable[500], src.distortion->invTable[500]);
    ASSERT_NE(dst.exposure, src.exposure);
    EXPECT_EQ(dst.exposure->blackLevel, 10);
    // The level scale stretches the range between black and white to 255, here 255 / (200 - 10).
    EXPECT_DOUBLE_EQ(dst.exposure->levelScale, 255.0 / 190.0);
    EXPECT_EQ(dst.exposure->panoWB[2], 1.5);
    EXPECT_TRUE(dst.exposure->vignettingOn);

    // Copying a record without a lens model drops the old one.
    tImageProjection plain;
    dst.copy(plain);
    EXPECT_EQ(dst.distortion, nullptr);
    EXPECT_EQ(dst.exposure->blackLevel, 0);

    // The addresses are noted first, so the checks can tell that a self-copy neither frees nor
    // replaces the objects the record already holds.
    ImageDistortion* lens = src.distortion;
    VXRegistration::ExposureCorrection* exposure = src.exposure;
    src.copy(src);
    EXPECT_EQ(src.distortion, lens);
    EXPECT_EQ(src.exposure, exposure);
    EXPECT_EQ(src.distortion->a, 0.01);
    EXPECT_EQ(src.yaw, 12);
}

TEST(ImageProjection, SetExposureParamsTakesTheFitResult)
{
    tImageProjection p;
    VXRegistration::_ImgExposureParams params;
    params.gain = 1.7;
    params.emor[4] = 0.05;
    params.vignetting[0] = -0.2;
    params.whiteBalance[0] = 1.3;
    // The fit marks vignetting and white balance as valid separately. Without the mark the values
    // in the parameters are ignored, while gain and the emor values are taken over in any case.
    params.whiteBalanceValid = false;
    p.setExposureParams(params);
    EXPECT_EQ(p.exposure->gain, 1.7);
    EXPECT_FALSE(p.exposure->vignettingOn);
    EXPECT_EQ(p.exposure->vig1, 0.1); // absent triple leaves the coefficients
    EXPECT_EQ(p.exposure->fitWB[0], 1.0);
    EXPECT_EQ(p.exposure->emor[4], 0.05);
    EXPECT_DOUBLE_EQ(p.exposure->totalGain, 1.7);

    params.vignettingValid = true;
    params.whiteBalanceValid = true;
    p.setExposureParams(params);
    EXPECT_TRUE(p.exposure->vignettingOn);
    EXPECT_EQ(p.exposure->vig1, -0.2);
    EXPECT_EQ(p.exposure->fitWB[0], 1.3);

    // With the exposure object gone, the call has to create a new one before it can store the fit.
    delete p.exposure;
    p.exposure = nullptr;
    p.setExposureParams(params);
    ASSERT_NE(p.exposure, nullptr);
    EXPECT_EQ(p.exposure->gain, 1.7);
}

// A cylindrical image is a strip of a cylinder: its width spans the field of view at a
// constant angle per pixel, and its rows lie at focal * tan(tilt) on a cylinder whose
// radius is that same focal, so directions come from angles, not from a shifted plane.
namespace {
void expectCylindricalRecord(const VXRenderer::mappingTransform& r, double fovDeg, double w)
{
    // Field of view and width determine both values: for 60 degrees and 1000 pixels the focal
    // length is 954.93, for 360 degrees it is 159.15. Focal length times angle per pixel is 1.
    EXPECT_NEAR(r.focal, w / (fovDeg * kDegToRad), 1e-9);
    EXPECT_NEAR(r.panMin, fovDeg * kDegToRad / w, 1e-15); // radians per pixel
    EXPECT_EQ(r.panMax, 0.0);
    EXPECT_EQ(r.tiltMin, 0.0); // pan at the centre column
    EXPECT_EQ(r.tiltMax, 0.0); // tilt at the centre row
    EXPECT_EQ(r.type, 2);
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(r.matrix.m[k], tmatrix4x4::identity().m[k]) << k;
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(r.viewLimits[k], VXRenderer::Mapper::maxCylindricalViewRad[k]);
}
} // namespace

TEST(ImageProjection, CylindricalInverseRecord)
{
    const Size size(1000, 800);
    tImageProjection p;
    p.type = transCylindrical;
    // The full circle matters because the flat-image formula would need the tangent of 180
    // degrees, while an even angle per pixel works at any width of view.
    for (const double fov : {60.0, 360.0}) {
        p.hFov = fov;
        SCOPED_TRACE(fov);
        const auto r = p.getInverseMapping(size, 0, true);
        expectCylindricalRecord(r, fov, 1000);
        if (fov == 60) {
            EXPECT_NEAR(r.focal, 954.9297, 5e-5);
        }
    }
}

TEST(ImageProjection, CylindricalForwardRecordAndDirections)
{
    const Size size(1000, 800);
    tImageProjection p;
    p.type = transCylindrical;
    for (const double fov : {60.0, 360.0}) {
        p.hFov = fov;
        SCOPED_TRACE(fov);
        expectCylindricalRecord(p.getMapping(size, false), fov, 1000);
    }

    // The centre looks along the yaw; a column step turns by the angle per pixel, a row
    // step lands at focal * tan on the cylinder.
    p.hFov = 60;
    p.yaw = 90;
    const double f = 1000 / (60 * kDegToRad);
    tP4D centre, top, right, bottom, left;
    p.getImgCenter(size, centre);
    expectPoint(centre, f, 0, 0, 1, 1e-9);
    p.yaw = 0;
    p.getEdgeMiddles(size, top, right, bottom, left);
    const double halfSpan = 500 * 60 * kDegToRad / 1000;
    // The right edge is 500 columns from the centre, or 30 degrees, which gives about (477.5, 0,
    // 827.0).
    expectPoint(right, f * std::sin(halfSpan), 0, f * std::cos(halfSpan), 1, 1e-9);
    expectPoint(left, -f * std::sin(halfSpan), 0, f * std::cos(halfSpan), 1, 1e-9);
    const double up = std::atan(400 / f);
    // The top edge is 400 rows up, so its tilt is atan(400 / 954.93), about 22.7 degrees. The
    // returned point is scaled to distance f from the viewer, so it is not the cylinder point (0,
    // -400, f) itself.
    expectPoint(top, 0, -f * std::sin(up), f * std::cos(up), 1, 1e-9);
    expectPoint(bottom, 0, f * std::sin(up), f * std::cos(up), 1, 1e-9);
}
