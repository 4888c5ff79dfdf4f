/*
 * Pins down the mappingTransform record and the constants that go with it. A default record passes
 * 3-D points through unchanged, which lets another test read the raw direction of a forward
 * mapping by using one as destination. The view limit tables are compared exactly in radians and
 * degrees, and offsets and alignment guard the record's memory layout.
 */
#include "engine/geometry/image_projection.h"
#include "engine/geometry/mapping_transform.h"
#include "engine/geometry/mapper.h"
#include <gtest/gtest.h>
#include <cmath>
#include <cstddef>

using namespace cbl;
using VXRenderer::Mapper;
using VXRenderer::mappingTransform;

TEST(MappingRecord, DefaultRecordIsTheRaw3DRecord)
{
    const mappingTransform r;
    EXPECT_EQ(r.type, 0);
    EXPECT_EQ(r.width, 0.0);
    EXPECT_EQ(r.focal, 0.0);
    EXPECT_EQ(r.distortion, nullptr);
    EXPECT_EQ(r.projection, nullptr);
    EXPECT_FALSE(r.skipMatrix);
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(r.matrix.m[k], tmatrix4x4::identity().m[k]);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(r.viewLimits[k], Mapper::maxSphericalViewRad[k]);

    // As source and destination the raw record passes 3-D points through.
    const Mapper raw(false, r, r);
    _t2DR p{1.5, -2.0, 7.0};
    EXPECT_TRUE(raw.transform(p));
    EXPECT_EQ(p.x, 1.5);
    EXPECT_EQ(p.y, -2.0);
    EXPECT_EQ(p.r, 7.0);
}

TEST(MappingRecord, ViewLimitTables)
{
    const double sphRad[4] = {0, 2 * kPi, -kPi / 2, kPi / 2};
    // 70 degrees in radians, written out so the table is held to exact bits; the last check
    // relates it back to the degree value.
    const double cylRad[4] = {0, 2 * kPi, -1.2217304763960306, 1.2217304763960306};
    const double sphDeg[4] = {0, 360, -90, 90};
    const double cylDeg[4] = {0, 360, -70, 70};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(Mapper::maxSphericalViewRad[k], sphRad[k]);
        EXPECT_EQ(Mapper::maxCylindricalViewRad[k], cylRad[k]);
        EXPECT_EQ(Mapper::maxSphericalViewDeg[k], sphDeg[k]);
        EXPECT_EQ(Mapper::maxCylindricalViewDeg[k], cylDeg[k]);
    }
    EXPECT_DOUBLE_EQ(Mapper::maxCylindricalViewRad[3], 70 * kDegToRad);
}

TEST(MappingRecord, ForwardMappingOfRolledEquirectangularImage)
{
    // Roll turns the pixel offsets before they become angles.
    tImageDimension size;
    // 360 px across 360 degrees makes one pixel one degree, which turns the 30 px offset below
    // into the 30 degrees of the checks.
    size.setSize(360, 180);
    tImageProjection eq;
    eq.type = transSpherical;
    eq.hFov = 360;
    mappingTransform r = eq.getMapping(size, false);
    // Written straight into the finished record, in radians, so only the roll differs from what
    // getMapping built.
    r.roll = kPi / 2;
    const Mapper m(false, r, mappingTransform());
    _t2DR p{r.centre.x + 30, r.centre.y, 0};  // 30 px right, turned to 30 px down
    ASSERT_TRUE(m.transform(p));
    const double f = r.focal;
    // The quarter turn leaves nothing sideways. y and r are f times the sine and cosine of the
    // same angle, so the point lies on a sphere of radius f, with y positive downwards.
    EXPECT_NEAR(p.x, 0, 1e-9);
    EXPECT_NEAR(p.y, f * std::sin(30 * kDegToRad), 1e-9); // 30 degrees below the horizon
    EXPECT_NEAR(p.r, f * std::cos(30 * kDegToRad), 1e-9);
}

TEST(MappingRecord, EveryFieldIsNaturallyAligned)
{
    // Packed fields would make the mapper's reads of the matrix and pointers misaligned.
    struct Field { const char* name; size_t offset, align; };
    const Field fields[] = {
        {"matrix", offsetof(mappingTransform, matrix), alignof(tmatrix4x4)},
        {"distortion", offsetof(mappingTransform, distortion), alignof(void*)},
        {"projection", offsetof(mappingTransform, projection), alignof(void*)},
        {"panStart", offsetof(mappingTransform, panStart), alignof(double)},
        {"centre", offsetof(mappingTransform, centre), alignof(_tpointd)},
        {"halfShortSide", offsetof(mappingTransform, halfShortSide), alignof(double)},
        {"viewLimits", offsetof(mappingTransform, viewLimits), alignof(double)},
    };
    EXPECT_EQ(alignof(mappingTransform), alignof(double));
    // An offset that is a multiple of the alignment is enough only because the record itself is
    // aligned, which the check before this one covers.
    for (const Field& f : fields)
        EXPECT_EQ(f.offset % f.align, 0u) << f.name;
    EXPECT_LT(offsetof(mappingTransform, type), offsetof(mappingTransform, viewLimits)); // order kept
}
