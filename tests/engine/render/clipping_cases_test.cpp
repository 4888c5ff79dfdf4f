/*
 * Checks the rectangles and triangles that Clipping derives when a source image is mapped into an
 * output. Most tests sample the source's border into an outline, pass it to boundingBox with the
 * forward mappings, and compare the boxes with the output rectangle. Linear, full-circle and
 * perspective outputs differ in margin, in the number of boxes and in what counts as visible. The
 * last test feeds world-space triangles to culling instead. Both paths work through the mapper
 * held by the Clipping object, so one test also checks that its records are unchanged after a
 * call.
 */
#include "engine/render/clipping.h"
#include "render_records.h"
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using namespace cbl;
using namespace rendertest;
using VXRenderer::Clipping;

namespace {

// Samples the source's border with its own projection and lens, then runs a fresh Clipping over
// it, so no state carries over between calls. An empty result means that the source does not reach
// the rectangle.
std::vector<_trect> boxesOf(Source& src, const mappingTransform& output, const _trect& rect,
                            bool whole = false)
{
    std::vector<_t2DR> outline;
    tImageProjection::getOutlineSamples(32, outline, src.size.width, src.size.height,
                                        src.projection.distortion, &src.projection);
    std::vector<_trect> out;
    Clipping(src.forward, output, whole).boundingBox(outline, rect, out);
    return out;
}

} // namespace

TEST(ClippingCases, EmptyOutlineAndWholeOutput)
{
    const mappingTransform raw;
    const _trect rect{0, 0, 360, 180};
    for (const mappingTransform& out : {raw, panorama(transSpherical, 360, 180)}) {
        // The vector is shared by both calls below. The first must leave it empty, so the single
        // box found afterwards belongs to the whole-output call, which covers the rectangle even
        // though the outline has no points.
        std::vector<_t2DR> none;
        std::vector<_trect> result;
        Clipping(raw, out, false).boundingBox(none, rect, result);
        EXPECT_TRUE(result.empty());
        Clipping(raw, out, true).boundingBox(none, rect, result);
        ASSERT_EQ(result.size(), 1u);
        EXPECT_EQ(result[0].right, 360);
        EXPECT_EQ(result[0].bottom, 180);
    }
}

TEST(ClippingCases, LinearOutlineBoundsWithoutMargin)
{
    const mappingTransform raw;
    const _trect rect{0, 0, 100, 80};
    struct Case {
        const char* name;
        std::vector<_t2DR> outline;
        bool appended;
        _trect expected;
    };
    // Fractions are cut off and no margin is added: x from 10.7 to 30.9 gives 10 to 30. An outline
    // starting at x 120 lies beyond the right edge at 100 and adds no box. Corners at (-20, -5)
    // and (50, 90) are cut to 0, 0, 50, 80.
    const Case cases[] = {
        {"inside", {{10.7, 20.2, 0}, {30.9, 20, 0}, {30, 40.5, 0}}, true, {10, 20, 30, 40}},
        {"right of rect", {{120, 10, 0}, {150, 10, 0}, {150, 30, 0}}, false, {}},
        {"clamped", {{-20, -5, 0}, {50, 90, 0}}, true, {0, 0, 50, 80}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<_t2DR> outline = c.outline;
        std::vector<_trect> result;
        Clipping(raw, raw, false).boundingBox(outline, rect, result);
        ASSERT_EQ(result.size(), c.appended ? 1u : 0u);
        if (!c.appended)
            continue;
        EXPECT_EQ(result[0].left, c.expected.left);
        EXPECT_EQ(result[0].top, c.expected.top);
        EXPECT_EQ(result[0].right, c.expected.right);
        EXPECT_EQ(result[0].bottom, c.expected.bottom);
    }
}

TEST(ClippingCases, AngularSeamAndPoles)
{
    // The 720 columns close into a full circle, two per degree, so a 60-degree view centred on pan
    // 0 covers roughly 60 columns at each end. One box would have to span the whole width, hence
    // the two expected below.
    const mappingTransform sph = panorama(transSpherical, 720, 360);
    const _trect rect{0, 0, 720, 360};
    {
        SCOPED_TRACE("seam straddle");
        // Pan 0, the output's left edge, is straight ahead.
        Source src(transRectilinear, 400, 300, 60, 0, 0, 0);
        const auto r = boxesOf(src, sph, rect);
        ASSERT_EQ(r.size(), 2u);
        // The order of the two boxes is not fixed, so they are told apart by which one starts at
        // column 0.
        const _trect& a = r[0].left == 0 ? r[0] : r[1];
        const _trect& b = r[0].left == 0 ? r[1] : r[0];
        EXPECT_EQ(a.left, 0);
        EXPECT_EQ(b.right, 720);
        EXPECT_LT(a.right, 360);
        EXPECT_GT(b.left, 360);
    }
    // At 5 degrees from the pole, a view about 47 degrees high contains the pole itself. It then
    // meets every pan angle, so its box takes the full width and reaches the top or bottom row,
    // but stays on its side of the horizon.
    for (const double pitch : {85.0, -85.0}) {
        SCOPED_TRACE("pole " + std::to_string(pitch));
        Source src(transRectilinear, 400, 300, 60, 30, pitch, 0);
        const auto r = boxesOf(src, sph, rect);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].left, 0);
        EXPECT_EQ(r[0].right, 720);
        if (pitch > 0) {
            EXPECT_EQ(r[0].top, 0);
            EXPECT_LT(r[0].bottom, 180);
        } else {
            EXPECT_EQ(r[0].bottom, 360);
            EXPECT_GT(r[0].top, 180);
        }
    }
    {
        SCOPED_TRACE("one pixel margin");
        // Yaw 90 keeps this view clear of the seam, so the plain minimum and maximum of the mapped
        // points describe it.
        Source src(transRectilinear, 400, 300, 40, 90, 0, 0);
        std::vector<_t2DR> outline;
        // The sample count must match the one in boxesOf, otherwise the extremes computed here
        // could differ from those behind the box.
        tImageProjection::getOutlineSamples(32, outline, 400, 300, nullptr, nullptr);
        const Mapper fwd(false, src.forward, sph);
        double minX = 1e9, maxX = -1e9;
        for (_t2DR p : outline) {
            fwd.transform(p);
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
        }
        const auto r = boxesOf(src, sph, rect);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].left, int(minX) - 1);
        EXPECT_EQ(r[0].right, int(maxX) + 1);
    }
}

TEST(ClippingCases, PerspectiveOutputs)
{
    const View v = view(400, 300, 90);
    const _trect rect{0, 0, 400, 300};
    struct Case {
        const char* name;
        double yaw, pitch, fov;
        bool fisheye;
        size_t boxes;
    };
    // The view reaches 45 degrees to each side. A source at yaw 75 with a field of 20 spans 65 to
    // 85 degrees and misses it; one at yaw 120 with a field of 40 starts at 100, already behind
    // the image plane.
    const Case cases[] = {{"ahead", 0, 0, 50, false, 1},
                          {"behind", 180, 0, 60, false, 0},
                          {"no corner visible", 120, 0, 40, false, 0},
                          {"right of the view", 75, 0, 20, false, 0},
                          {"fisheye ahead", 0, 0, 120, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Source src(transRectilinear, 400, 300, c.fov, c.yaw, c.pitch, 0, c.fisheye);
        if (c.fisheye) {
            // The lens type changes after the source was built, so the forward mapping has to be
            // computed again to carry it.
            src.projection.distortion->lensType = VXRegistration::lensFullFrameFisheye;
            src.forward = src.projection.getMapping(src.size);
        }
        const auto r = boxesOf(src, v.forward, rect);
        ASSERT_EQ(r.size(), c.boxes);
        if (c.boxes == 0)
            continue;
        // The mapped centre lies inside, with a margin of one pixel around the mapped points.
        EXPECT_LE(r[0].left, 200);
        EXPECT_GE(r[0].right, 200);
        EXPECT_LE(r[0].top, 150);
        EXPECT_GE(r[0].bottom, 150);
    }
}

TEST(ClippingCases, CallerRecordsAndMapperCopiesAreRestored)
{
    const View v = view(400, 300, 90);
    // Far larger than the view, so that cutting to the rectangle cannot be what removes a box.
    const _trect rect{-100000, -100000, 100000, 100000};
    for (const bool fisheye : {false, true}) {
        Source src(transRectilinear, 400, 300, 40, 0, 0, 0, true);
        src.projection.distortion->lensType =
            fisheye ? VXRegistration::lensFullFrameFisheye : VXRegistration::lensRectilinear;
        src.forward = src.projection.getMapping(src.size);
        Clipping clip(src.forward, v.forward, false);
        std::vector<_t2DR> outline;
        tImageProjection::getOutlineSamples(32, outline, 400, 300, nullptr, nullptr);
        std::vector<_trect> out;
        clip.boundingBox(outline, rect, out);
        ASSERT_EQ(out.size(), 1u);
        // The records are restored after the call.
        EXPECT_EQ(clip.mapper.forwardImage.type, int(transRectilinear));
        // Compares the pointer, not the contents: the mapper must refer to the source's own lens
        // record again.
        EXPECT_EQ(clip.mapper.forwardImage.distortion, src.projection.distortion);
        EXPECT_EQ(clip.mapper.forwardOutput.type, int(transRectilinear));
    }
}

TEST(ClippingCases, CullingKeepsVisibleAndDropsInvisibleTriangles)
{
    const View v = view(400, 300, 90);
    Clipping clip(mappingTransform(), v.forward, false);
    // The corners are world vectors already, so the image step of the mapper is switched off. This
    // must come before the first use of the lambda below, which maps through the same object.
    clip.mapper.forwardImage.type = transNone;
    ASSERT_EQ(clip.planes.size(), 5u);
    const _trect rect{0, 0, 400, 300};
    // Keeps the world position and maps a copy in place. The mapper's return value becomes the
    // visible flag that culling relies on.
    auto corner = [&clip](double x, double y, double z) {
        _tTriangle::Corner c;
        c.world = {x, y, z};
        c.output = c.world;
        c.visible = clip.mapper.transform(c.output);
        return c;
    };
    std::vector<_tTriangle> out;
    // At depth 100 a 90-degree view is 100 units wide to each side, so these corners lie well
    // inside and the triangle must come back uncut.
    _tTriangle inView{{corner(-10, -10, 100), corner(10, -10, 100), corner(0, 10, 100)}};
    clip.culling(inView, out, rect);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].corner[1].world.x, 10);

    out.clear();
    _tTriangle behind{{corner(-1000, -1000, -100), corner(1000, -1000, -100), corner(0, 1000, -100)}};
    clip.culling(behind, out, rect);
    EXPECT_TRUE(out.empty()); // covers the view when mirrored, but no corner is visible

    out.clear();
    // Two corners lie at depth 100 but 500 units out, and the third is behind the viewer. The
    // triangle is also seen edge on, since y is 0 throughout, yet clipped pieces must remain.
    _tTriangle crossing{{corner(-500, 0, 100), corner(500, 0, 100), corner(0, 0, -100)}};
    clip.culling(crossing, out, rect);
    ASSERT_FALSE(out.empty());
    for (const _tTriangle& t : out)
        for (const auto& c : t.corner)
            EXPECT_GT(c.world.r, 0.0); // clipped to the near plane and the sides
}
