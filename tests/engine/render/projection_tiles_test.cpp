/*
 * Checks how Projection::map cuts an output area into tiles and stripes, by handing it a recording
 * render path and reading back the line calls and stripe finishes. The tests call update first,
 * which fixes the images and the output size, then map, and compare counts, order and points. Most
 * use plain boxes as image outlines so that the expected numbers can be worked out by hand. The
 * parameterized test uses panorama records instead and compares the recorded points with what
 * mapperOf computes for the same rows.
 */
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/render/projection.h"
#include "support/recording_render_path.h"
#include "render_records.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <set>
#include <tuple>

using namespace cbl;
using namespace rendertest;
using VXRenderer::Projection;
using vxtest::LineCall;
using vxtest::RecordingRenderPath;

namespace {

const mappingTransform raw;

// Images with ready-made rectangles: a linear raw output maps outline points to themselves.
void updateWithBoxes(Projection& proj, int w, int h, const std::vector<_trect>& boxes,
                     bool whole = false)
{
    std::vector<std::vector<_t2DR>> outlines;
    // Corners run from left top over right top and right bottom to left bottom: {10, 10, 50, 40}
    // becomes (10,10), (50,10), (50,40), (10,40).
    for (const _trect& b : boxes)
        outlines.push_back({{double(b.left), double(b.top), 0},
                            {double(b.right), double(b.top), 0},
                            {double(b.right), double(b.bottom), 0},
                            {double(b.left), double(b.bottom), 0}});
    const std::vector<mappingTransform> records(boxes.size(), raw);
    // With whole set, the tests expect line calls over the entire output even from a 1 x 1 box, so
    // tile counts depend on the output size alone.
    proj.update(unsigned(boxes.size()), outlines, records, records, w, h, raw, raw, whole, false);
}

// Distinct tile spans (left, right, first row) of the calls.
std::set<std::tuple<int, int, int>> tiles(const std::vector<LineCall>& calls, int tileHeight)
{
    // The set merges the rows of one tile: with tileHeight 65, rows 0 to 64 share the value 0 and
    // row 65 starts 1.
    std::set<std::tuple<int, int, int>> out;
    for (const LineCall& c : calls)
        out.insert({c.left, c.right, c.row / tileHeight});
    return out;
}

} // namespace

TEST(ProjectionTiles, OutputSizesGiveTilesAndStripes)
{
    struct Case {
        int w, h, tiles, stripes;
    };
    // 129 x 65 just fits one tile. One more pixel each way needs two columns and two rows, so 4
    // tiles in 2 stripes; 300 columns need three tiles of at most 129.
    for (const Case c : {Case{129, 65, 1, 1}, Case{130, 66, 4, 2}, Case{300, 10, 3, 1}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Projection proj(false, 129, 65, 8);
        updateWithBoxes(proj, c.w, c.h, {{0, 0, 1, 1}}, true);
        RecordingRenderPath rec(1);
        proj.map({0, 0, c.w, c.h}, &rec.path, -1, false, nullptr, nullptr, nullptr);
        EXPECT_EQ(int(tiles(rec.calls(), 65).size()), c.tiles);
        EXPECT_EQ(int(rec.stripes().size()), c.stripes);
        // tiles / stripes is the number of tile columns, and with one image a row gets one call
        // per column: 130 x 66 gives 66 * 2 = 132.
        EXPECT_EQ(rec.callCount(), int64_t(c.h) * (c.tiles / c.stripes));
    }
}

TEST(ProjectionTiles, LargeStripesRunInBatches)
{
    // Tiles one pixel wide turn the 8097 x 1 output into 8097 jobs, one more than a batch of 8096.
    Projection proj(false, 1, 65, 8);
    updateWithBoxes(proj, 8097, 1, {{0, 0, 1, 1}}, true);
    RecordingRenderPath rec(1, false);
    std::vector<std::pair<int, int>> reports;
    proj.map({0, 0, 8097, 1}, &rec.path, -1, false, nullptr,
             [&reports](int done, int total) { reports.push_back({done, total}); }, nullptr);
    EXPECT_EQ(rec.callCount(), 8097);
    // On an empty list the loop and the all_of check would pass without testing anything.
    ASSERT_FALSE(reports.empty());
    for (const auto& r : reports)
        EXPECT_EQ(r.second, 8097);
    // The second batch starts after the first 8096 jobs.
    EXPECT_TRUE(std::any_of(reports.begin(), reports.end(),
                            [](const auto& r) { return r.first >= 8096; }));
    EXPECT_TRUE(std::all_of(reports.begin(), reports.end(),
                            [](const auto& r) { return r.first <= 8097; }));
}

TEST(ProjectionTiles, AreasMissingEveryImageCallNothing)
{
    Projection proj(false, 129, 65, 8);
    updateWithBoxes(proj, 400, 300, {{10, 10, 50, 40}, {200, 100, 260, 180}});
    struct Case {
        const char* name;
        _trect area;
        bool withinUnion; // inside the union box of all images, though no image is there
    };
    // The images span columns 10 to 50 and 200 to 260, so 60 to 190 lies in the gap; "empty" has
    // left equal to right, and "below" starts under the lowest bottom, 180.
    for (const Case& c : {Case{"between", {60, 0, 190, 300}, true},
                          Case{"empty", {0, 0, 0, 300}, false},
                          Case{"below", {0, 190, 400, 300}, false}}) {
        SCOPED_TRACE(c.name);
        RecordingRenderPath rec(2);
        _trect covered;
        proj.map(c.area, &rec.path, -1, false, &covered, nullptr, nullptr);
        EXPECT_EQ(rec.callCount(), 0);
        // For the gap the test only demands that no line is called; covered and the stripes are
        // left open.
        if (c.withinUnion)
            continue;
        // A left of -1 reports that nothing was covered.
        EXPECT_EQ(covered.left, -1);
        EXPECT_TRUE(rec.stripes().empty());
    }
    _trect box;
    proj.getBoundingBox({0, 0, 400, 300}, &box);
    // The union takes the smallest left and top and the largest right and bottom of the two boxes;
    // the larger query area does not widen it.
    EXPECT_EQ(box.left, 10);
    EXPECT_EQ(box.top, 10);
    EXPECT_EQ(box.right, 260);
    EXPECT_EQ(box.bottom, 180);
}

TEST(ProjectionTiles, ImageOrderWithinEveryRow)
{
    struct Case {
        int lastImage;
        bool reverse;
        std::vector<int> order;
    };
    // lastImage moves that index to the end and reverse then flips the whole order, so it comes
    // first: with 0, {1, 2, 0} becomes {0, 2, 1}. A value of -1 moves none.
    const Case cases[] = {{-1, false, {0, 1, 2}}, {0, false, {1, 2, 0}}, {1, false, {0, 2, 1}},
                          {0, true, {0, 2, 1}}, {-1, true, {2, 1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("last " + std::to_string(c.lastImage) + (c.reverse ? " reversed" : ""));
        Projection proj(false, 129, 65, 8);
        updateWithBoxes(proj, 200, 100, {{0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}}, true);
        RecordingRenderPath rec(3);
        proj.map({0, 0, 200, 100}, &rec.path, c.lastImage, c.reverse, nullptr, nullptr, nullptr);
        std::map<std::pair<int, int>, std::vector<int>> perSpan; // (row, left) -> images
        for (const LineCall& call : rec.calls())
            perSpan[{call.row, call.left}].push_back(call.image);
        // 200 columns take two tiles, so 100 rows give 200 (row, left) keys.
        EXPECT_EQ(perSpan.size(), 200u);
        for (const auto& s : perSpan)
            ASSERT_EQ(s.second, c.order);
    }
    // The second form: descending index order.
    Projection proj(false, 129, 65, 8);
    updateWithBoxes(proj, 50, 20, {{0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}}, true);
    RecordingRenderPath rec(3);
    proj.map({0, 0, 50, 20}, &rec.path, nullptr, nullptr, nullptr);
    std::map<std::pair<int, int>, std::vector<int>> perSpan;
    for (const LineCall& call : rec.calls())
        perSpan[{call.row, call.left}].push_back(call.image);
    EXPECT_EQ(perSpan.size(), 20u);
    for (const auto& s : perSpan)
        EXPECT_EQ(s.second, (std::vector<int>{2, 1, 0}));
}

TEST(ProjectionTiles, StripesFinishTopDownAfterTheirRows)
{
    Projection proj(false, 40, 65, 8);
    // 200 rows in stripes of 65 make four, starting at rows 0, 65, 130 and 195, the last only 5
    // rows high. The second box touches stripes 1 and 2.
    updateWithBoxes(proj, 300, 200, {{0, 0, 300, 200}, {50, 70, 120, 140}});
    RecordingRenderPath rec(2);
    proj.map({0, 0, 300, 200}, &rec.path, -1, false, nullptr, nullptr, nullptr);
    const auto stripes = rec.stripes();
    ASSERT_EQ(stripes.size(), 4u);
    for (size_t s = 0; s < stripes.size(); ++s)
        EXPECT_EQ(stripes[s].row, int(65 * s));
    for (const LineCall& c : rec.calls()) {
        const size_t s = c.row / 65;
        // A call has to come before the finish of its own stripe and, checked next, not before the
        // finish of the stripe above, so stripes may not overlap in time.
        EXPECT_LT(c.sequence, stripes[s].callsBefore);
        if (s > 0) {
            EXPECT_GE(c.sequence, stripes[s - 1].callsBefore);
        }
    }
}

// Real records: each covered pixel gets one call per covering image with the line's points.
class ProjectionCoverage : public ::testing::TestWithParam<int> {};

TEST_P(ProjectionCoverage, CoveredPixelsGetTheMappersPoints)
{
    // Parameter 1 runs map without starting the pool; 0 starts it, and it is stopped again before
    // the recorded calls are read.
    const bool threaded = GetParam() != 1;
    if (threaded)
        ThreadPool::pool.start(0);
    const int W = 480, H = 240;
    const mappingTransform out = panorama(transSpherical, W, H);
    const double yaws[3] = {-100, 0, 170}, pitches[3] = {10, -30, 75}; // one straddles the seam
    // Sized once and not grown, because the records keep pointers to these elements.
    std::vector<InputImage> inputs(3);
    RecordingRenderPath rec(3);
    for (int i = 0; i < 3; ++i) {
        inputs[i].fullImage = new cbl::PanoImage(300, 200, cbl::tPixelType::pixRGBA8);
        // The mapping needs the 300 x 200 size but no pixels.
        inputs[i].fullImage->freeMemory();
        inputs[i].projection.hFov = 70;
        inputs[i].projection.yaw = yaws[i];
        inputs[i].projection.pitch = pitches[i];
        rec.images[i].inputImage = &inputs[i];
    }
    Projection proj(false, 129, 65, 8);
    proj.update(rec.images, W, H, out, out, tmatrix4x4::identity(), false, false);
    proj.map({0, 0, W, H}, &rec.path, -1, false, nullptr, nullptr, nullptr);
    if (threaded)
        ThreadPool::pool.stop();

    // One W x H plane of counters per image: image 1, row 2, column 3 is at (240 + 2) * 480 + 3 =
    // 116163.
    std::vector<int> hits(3 * W * H, 0);
    std::vector<_t2DR> line(W);
    for (const LineCall& c : rec.calls()) {
        proj.mapperOf(c.image).inverseTransformLine(line.data(), c.left, c.right, 1, c.row);
        for (int x = c.left; x < c.right; ++x) {
            // Recorded points count from the left edge of the span, the recomputed line from
            // output column 0.
            const _t2DR& p = c.points[x - c.left];
            ASSERT_EQ(p.x, line[x].x);
            ASSERT_EQ(p.y, line[x].y);
            ++hits[(c.image * H + c.row) * W + x];
        }
    }
    int covered = 0;
    for (int i = 0; i < 3; ++i) {
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                _t2DR p{double(x), double(y), 0};
                // The last pixel positions of a 300 x 200 image are 299 and 199, and both still
                // count as covered.
                const bool lands = proj.mapperOf(i).inverseTransform(p) && p.x >= 0 && p.y >= 0 &&
                                   p.x <= 299 && p.y <= 199;
                const int n = hits[(i * H + y) * W + x];
                if (lands) {
                    ++covered;
                    ASSERT_EQ(n, 1) << i << " " << x << "," << y;
                } else {
                    // A span may reach past the image, so a call here is allowed, but not a second
                    // one.
                    ASSERT_LE(n, 1) << i << " " << x << "," << y;
                }
            }
        }
    }
    // Guards against a mapping that lands nowhere, which would satisfy the per-pixel checks.
    EXPECT_GT(covered, 5000);
}

INSTANTIATE_TEST_SUITE_P(Threads, ProjectionCoverage, ::testing::Values(1, 0));
