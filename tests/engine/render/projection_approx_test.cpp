#include "engine/render/projection.h"
#include "support/recording_render_path.h"
#include "render_records.h"
#include <gtest/gtest.h>
#include <cmath>
#include <vector>

using namespace cbl;
using namespace rendertest;
using VXRenderer::Projection;
using VXRenderer::ProjectionWrap360;
using vxtest::LineCall;
using vxtest::RecordingRenderPath;

namespace {

// Per output pixel the point handed to the line function (x = -2: never handed over).
std::vector<_t2DR> collect(const RecordingRenderPath& rec, int W, int H)
{
    std::vector<_t2DR> grid(size_t(W) * H, _t2DR{-2, -2, -2});
    for (const LineCall& c : rec.calls())
        for (int x = c.left; x < c.right; ++x)
            grid[size_t(c.row) * W + x] = c.points[x - c.left];
    return grid;
}

std::vector<_t2DR> render(Projection& proj, const _trect& area, int W, int H)
{
    RecordingRenderPath rec(1);
    proj.map(area, &rec.path, -1, false, nullptr, nullptr, nullptr);
    return collect(rec, W, H);
}

} // namespace

TEST(ProjectionApprox, CloseToExactWithTheSameValidPixels)
{
    // Output and source have about the same resolution (0.15 degree per pixel).
    const int W = 2400, H = 1200;
    const mappingTransform out = panorama(transSpherical, W, H);
    std::vector<InputImage> inputs(1);
    // As a multi-row document leaves it: the full size without its pixels.
    inputs[0].fullImage = new cbl::PanoImage(400, 300, cbl::tPixelType::pixRGBA8);
    inputs[0].fullImage->freeMemory();
    inputs[0].projection.hFov = 60;
    inputs[0].projection.yaw = 40;
    inputs[0].projection.pitch = 5;
    inputs[0].projection.roll = 10;
    std::vector<RenderImage> images(1);
    images[0].inputImage = &inputs[0];
    Projection exact(false, 129, 65, 8), approx(true, 129, 65, 8);
    exact.update(images, W, H, out, out, tmatrix4x4::identity(), false, false);
    approx.update(images, W, H, out, out, tmatrix4x4::identity(), false, false);
    const auto e = render(exact, {0, 0, W, H}, W, H);
    const auto a = render(approx, {0, 0, W, H}, W, H);
    int valid = 0;
    for (size_t i = 0; i < e.size(); ++i) {
        const bool ev = e[i].r >= 0 && e[i].x >= 0 && e[i].x <= 399 && e[i].y >= 0 &&
                        e[i].y <= 299;
        if (!ev)
            continue;
        ++valid;
        ASSERT_GE(a[i].r, 0) << i % W << "," << i / W;
        ASSERT_NEAR(a[i].x, e[i].x, 0.25) << i % W << "," << i / W;
        ASSERT_NEAR(a[i].y, e[i].y, 0.25) << i % W << "," << i / W;
    }
    for (size_t i = 0; i < e.size(); ++i)
        ASSERT_EQ(e[i].r >= 0, a[i].r >= 0) << i % W << "," << i / W;
    EXPECT_GT(valid, 10000);
}

TEST(ProjectionApprox, ShortPiecesRowByRowEightRowsBetweenTwoExactRows)
{
    // A curved mapping (rectilinear source into a sphere) tells exact rows from interpolated ones.
    const int W = 200, H = 100;
    const mappingTransform out = panorama(transSpherical, W, H);
    Source src(transRectilinear, 800, 800, 150, 30, 0, 0);
    for (const int rows : {7, 8}) {
        SCOPED_TRACE(rows);
        std::vector<std::vector<_t2DR>> outlines(1);
        std::vector<mappingTransform> fwd{src.forward}, inv{src.inverse};
        Projection proj(true, 129, 65, 8);
        proj.update(1, outlines, fwd, inv, W, H, out, out, true, false);
        RecordingRenderPath rec(1);
        const int top = 40;
        proj.map({20, top, 60, top + rows}, &rec.path, -1, false, nullptr, nullptr, nullptr);
        const auto calls = rec.calls();
        ASSERT_EQ(int(calls.size()), rows);
        std::vector<int> order;
        for (const LineCall& c : calls)
            order.push_back(c.row - top);
        const std::vector<int> expected =
            rows == 7 ? std::vector<int>{0, 1, 2, 3, 4, 5, 6} : std::vector<int>{0, 7, 1, 2, 3, 4, 5, 6};
        EXPECT_EQ(order, expected);
        if (rows != 8)
            continue;
        // Rows top and top + 7 are exact at grid columns; the rows between interpolate them.
        const Mapper& m = proj.mapperOf(0);
        for (const int k : {0, 1}) {
            _t2DR p{20.0, double(top + 7 * k), 0};
            m.inverseTransform(p);
            EXPECT_NEAR(calls[k].points[0].x, p.x, 1e-9);
        }
        for (int r = 1; r < 7; ++r) {
            const double w = r / 7.0;
            const _t2DR& a = calls[0].points[0];
            const _t2DR& b = calls[1].points[0];
            EXPECT_NEAR(calls[r + 1].points[0].y, a.y + w * (b.y - a.y), 1e-9);
        }
    }
}

TEST(ProjectionApprox, Wrap360MapsExactlyAcrossTheSourceSeam)
{
    // A 360-degree source seen by a view looking at its seam (pan pi): source columns jump
    // from the right edge to the left in the middle of every row.
    const int SW = 1440, SH = 720;
    Source src(transSpherical, SW, SH, 360, 0, 0, 0);
    const View v = view(400, 200, 60, 180, 0);
    std::vector<std::vector<_t2DR>> outlines(1);
    std::vector<mappingTransform> fwd{src.forward}, inv{src.inverse};
    const int W = 400, H = 200;
    Projection exact(false, 129, 65, 8), plain(true, 129, 65, 8);
    ProjectionWrap360 wrap(true, 129, 65, 8);
    for (Projection* p : {static_cast<Projection*>(&exact), &plain, static_cast<Projection*>(&wrap)})
        p->update(1, outlines, fwd, inv, W, H, v.forward, v.inverse, true, true);
    const auto e = render(exact, {0, 0, W, H}, W, H);
    const auto p = render(plain, {0, 0, W, H}, W, H);
    const auto w = render(wrap, {0, 0, W, H}, W, H);
    double plainWorst = 0;
    int jumps = 0;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const size_t i = size_t(y) * W + x;
            ASSERT_GE(e[i].r, 0);
            if (x > 0 && std::fabs(e[i].x - e[i - 1].x) > SW / 2)
                ++jumps;
            ASSERT_NEAR(w[i].x, e[i].x, 0.25) << x << "," << y;
            ASSERT_NEAR(w[i].y, e[i].y, 0.25) << x << "," << y;
            plainWorst = std::max(plainWorst, std::fabs(p[i].x - e[i].x));
        }
    }
    EXPECT_GE(jumps, H);
    EXPECT_GT(plainWorst, 100); // interpolated through the whole source width
}

// A piece whose width is a multiple of the step ends off the grid: its last column is mapped
// exactly too, so the segment before it is interpolated between two mapped ends instead of
// running into an unmapped point and leaving the piece's last column empty.
TEST(ProjectionApprox, APieceAMultipleOfTheStepWideKeepsItsLastColumn)
{
    const int W = 200, H = 100;
    const mappingTransform out = panorama(transSpherical, W, H);
    Source src(transRectilinear, 800, 800, 150, 30, 0, 0);
    std::vector<std::vector<_t2DR>> outlines(1);
    std::vector<mappingTransform> fwd{src.forward}, inv{src.inverse};
    Projection proj(true, 129, 65, 8);
    proj.update(1, outlines, fwd, inv, W, H, out, out, true, false);
    for (const int width : {8, 40, 41}) {
        SCOPED_TRACE(width);
        RecordingRenderPath rec(1);
        const int left = 20, row = 40;
        proj.map({left, row, left + width, row + 1}, &rec.path, -1, false, nullptr, nullptr, nullptr);
        const auto calls = rec.calls();
        ASSERT_EQ(calls.size(), 1u);
        const Mapper& m = proj.mapperOf(0);
        for (int x = left; x < left + width; ++x)
            ASSERT_GE(calls[0].points[x - left].r, 0) << x;
        _t2DR last{double(left + width - 1), double(row), 0};
        m.inverseTransform(last);
        EXPECT_NEAR(calls[0].points[width - 1].x, last.x, 1e-9);
        EXPECT_NEAR(calls[0].points[width - 1].y, last.y, 1e-9);
    }
}
