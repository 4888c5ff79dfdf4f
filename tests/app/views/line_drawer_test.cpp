/*
 * Checks the line drawer pixel by pixel on small images of a known fill. Most tests start from
 * canvas(), run one drawing call and compare the set returned by changed() with a literal set, so
 * a stray pixel fails as surely as a missing one. Colours are then compared as whole 32-bit words,
 * because whether a call keeps or overwrites the top byte is part of what is tested. The colour's
 * own top byte acts as transparency: 0 is opaque, 255 the weakest. A drawer keeps working on the
 * image it was given, so the image must outlive it.
 */
#include "app/views/line_drawer.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <utility>
#include <vector>
#include "view_pixels.h"

using vxtest::at;

using cbl::_tpointd;
using cbl::LineDrawerQt;

namespace {

constexpr uint32_t kWhite = 0xffffffff;

QImage canvas(int w, int h, uint32_t fill = kWhite)
{
    // Written word by word: QImage::fill would force the top byte of an RGB32 image to 255.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        std::fill_n(reinterpret_cast<uint32_t*>(image.scanLine(y)), w, fill);
    return image;
}

// Pixels that differ from the fill.
std::set<std::pair<int, int>> changed(const QImage& image, uint32_t fill = kWhite)
{
    // A pixel painted in the fill colour is indistinguishable from an untouched one, so a test
    // needs a drawing colour that differs from its fill.
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (at(image, x, y) != fill)
                out.insert({x, y});
    return out;
}

using Pixels = std::set<std::pair<int, int>>;

} // namespace

TEST(LineDrawer, LinesVisitTheirStepsButNotTheEndPoint)
{
    enum Op { line, dashed, focus };
    struct Case {
        Op op;
        _tpointd a, b;
        Pixels expected;
        const char* what;
    };
    // The two non-finite cases expect an empty set: such a line has no usable step count and must
    // be dropped rather than walked.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Case> cases = {
        {line, {0, 0}, {3, 0}, {{0, 0}, {1, 0}, {2, 0}}, "three steps, end untouched"},
        {line, {0, 0}, {0, 3}, {{0, 0}, {0, 1}, {0, 2}}, "vertical"},
        {line, {1, 1}, {1, 1}, {}, "equal ends"},
        {line, {1, 1}, {1.005, 1}, {}, "shorter than 0.01"},
        {line, {-5, -5}, {-1, -1}, {}, "outside"},
        {line, {0, 0}, {nan, 3}, {}, "NaN end"},
        {line, {0, 0}, {std::numeric_limits<double>::infinity(), 0}, {}, "infinite end"},
        {dashed, {0, 0}, {12, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}}, "dashes 4 on 2 off"},
        {focus, {0, 0}, {6, 0}, {{1, 0}, {3, 0}, {5, 0}}, "dots from the second step"},
    };
    for (const Case& c : cases) {
        QImage image = canvas(16, 8);
        LineDrawerQt d(&image);
        // The drawer gets copies, which lets the check at the end of the loop compare b with the
        // untouched case data.
        _tpointd a = c.a, b = c.b;
        if (c.op == line)
            d.drawLine(a, b, 0x000000);
        else if (c.op == dashed)
            d.drawDashedLine(a, b, 0x000000);
        else
            d.drawFocusLine(&a, &b);
        EXPECT_EQ(changed(image), c.expected) << c.what;
        if (c.op == focus) {
            // drawFocusLine takes no colour; its dots must come out black with the canvas's top
            // byte kept.
            for (const auto& p : c.expected)
                EXPECT_EQ(at(image, p.first, p.second), 0xff000000u) << c.what;
        }
        // NaN compares unequal even to itself, so the comparison would fail for an end that was
        // left alone.
        if (std::isfinite(c.b.x)) {
            EXPECT_EQ(b.x, c.b.x) << "end points are not changed: " << c.what;
        }
    }
}

TEST(LineDrawer, InvertLineTwiceRestoresEveryPixel)
{
    QImage image(20, 12, QImage::Format_RGB32);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x)
            reinterpret_cast<uint32_t*>(image.scanLine(y))[x] = 0x7f000000u | uint32_t(x * 13 + y * 7919);
    const QImage before = image.copy();
    LineDrawerQt d(&image);
    // Both ends lie outside the 20 x 12 image, so the line has to be clipped on the left and on
    // the right.
    _tpointd a{-3.3, 1.7}, b{25.1, 10.2};
    d.invertLine(&a, &b);
    int inverted = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x)
            if (at(image, x, y) != at(before, x, y)) {
                ++inverted;
                EXPECT_EQ(at(image, x, y) ^ at(before, x, y), 0x00ffffffu) << "top byte stays";
            }
    EXPECT_EQ(inverted, 19) << "columns 0 .. 18: the end clipped onto column 19 is not visited";
    // Inversion cancels only if this pass visits exactly the same pixels, so clipping in the first
    // call must not have altered a and b in a way that shifts the line.
    d.invertLine(&a, &b);
    EXPECT_EQ(image, before);
}

TEST(LineDrawer, PointBlending)
{
    struct Case {
        bool antiAlias;
        double x, y;
        uint32_t colour, start;
        std::vector<std::pair<std::pair<int, int>, uint32_t>> expected; // every changed pixel
        const char* what;
    };
    // Without anti-aliasing the expected pixels follow from adding 0.5 and cutting the fraction:
    // 0.6 gives 1, -0.7 gives 0, -1.6 gives -1 and 7.6 gives 8, the last two outside the 8
    // columns. With anti-aliasing x = 2.5 splits the weight evenly over columns 2 and 3, so white
    // drops to 0x7f in both; a neighbour of weight 0 or beyond the last column is left alone.
    const std::vector<Case> cases = {
        {false, 1, 1, 0xff000000, kWhite, {{{1, 1}, 0xfffefefe}}, "TT 255 still weighs 1"},
        {false, 1.4, 0.6, 0x00123456, 0x7fffffff, {{{1, 1}, 0x7f123456}}, "TT 0 exact, top byte kept"},
        {false, -0.7, 0, 0x000000, kWhite, {{{0, 0}, 0xff000000}}, "rounds toward zero onto column 0"},
        {false, -1.6, 0, 0x000000, kWhite, {}, "left of the canvas"},
        {false, 7.6, 0, 0x000000, kWhite, {}, "right of the canvas"},
        {true, 2.5, 3.0, 0x000000, kWhite, {{{2, 3}, 0xff7f7f7f}, {{3, 3}, 0xff7f7f7f}}, "two halves, row 4 untouched"},
        {true, -0.1, 2, 0x000000, kWhite, {}, "anti-aliased x below 0"},
        {true, 2, -0.1, 0x000000, kWhite, {}, "anti-aliased y below 0"},
        {true, 7.5, 2, 0x000000, kWhite, {{{7, 2}, 0xff7f7f7f}}, "last column blends only there"},
    };
    for (const Case& c : cases) {
        QImage image = canvas(8, 6, c.start);
        LineDrawerQt d(&image);
        d.antiAlias = c.antiAlias;
        d.setPixel(c.x, c.y, static_cast<int>(c.colour));
        Pixels expected;
        for (const auto& e : c.expected) {
            expected.insert(e.first);
            EXPECT_EQ(at(image, e.first.first, e.first.second), e.second) << c.what;
        }
        // The loop above checks the listed pixels; comparing the sets proves that no other pixel
        // was touched.
        EXPECT_EQ(changed(image, c.start), expected) << c.what;
    }
}

TEST(LineDrawer, RectangleFill)
{
    struct Case {
        cbl::_trect r;
        uint32_t colour;
        uint32_t inside;
        Pixels area;
        const char* what;
    };
    const Pixels twoByTwo = {{1, 1}, {2, 1}, {1, 2}, {2, 2}};
    // Right and bottom are exclusive: {1, 1, 3, 3} covers columns and rows 1 and 2. An opaque fill
    // stores the colour word as it is, top byte included, while setPixel keeps the canvas's top
    // byte. For the cases with an empty area the inside colour is not looked at.
    const std::vector<Case> cases = {
        {{1, 1, 3, 3}, 0x00ff0000, 0x00ff0000, twoByTwo, "opaque writes top byte 0"},
        {{1, 1, 3, 3}, 0xffff0000, kWhite, {}, "TT 255 draws nothing"},
        {{1, 1, 3, 3}, 0x80000000, 0xff808080, twoByTwo, "translucent keeps the top byte"},
        {{-5, -5, 1, 1}, 0x000000, 0x000000, {{0, 0}}, "clipped at the origin"},
        {{5, 0, 9, 1}, 0x000000, 0x000000, {{5, 0}}, "clipped at the right"},
        {{7, 0, 9, 2}, 0x000000, 0, {}, "beyond the right"},
    };
    for (const Case& c : cases) {
        QImage image = canvas(6, 4);
        LineDrawerQt d(&image);
        d.drawRect(c.r, static_cast<int>(c.colour));
        EXPECT_EQ(changed(image), c.area) << c.what;
        for (const auto& p : c.area)
            EXPECT_EQ(at(image, p.first, p.second), c.inside) << c.what;
    }
}

TEST(LineDrawer, WideLinesAndPolygons)
{
    {
        QImage image = canvas(8, 8);
        LineDrawerQt d(&image);
        _tpointd a{4, 4}, b{4, 5};
        d.drawLine2(a, b, 0);
        EXPECT_EQ(changed(image), (Pixels{{3, 3}, {4, 3}, {3, 4}, {4, 4}})) << "X-1..X of rows Y-1..Y";
    }
    {
        QImage image = canvas(12, 12);
        LineDrawerQt d(&image);
        // The third corner's y of 100001 makes it invalid, which drops the edges 1-2 and 2-3. The
        // edges 0-1 and 3-0 remain and are redrawn below in the same direction, since a line
        // leaves out its end point and a reversed one would cover other pixels.
        _tpointd quad[4] = {{1, 1}, {8, 1}, {8, 100001}, {1, 8}};
        d.drawPolygon(quad, 0, false, true);
        QImage expected = canvas(12, 12);
        LineDrawerQt e(&expected);
        _tpointd p0{1, 1}, p1{8, 1}, p3{1, 8};
        e.drawLine(p0, p1, 0);
        e.drawLine(p3, p0, 0);
        EXPECT_EQ(image, expected) << "only the two edges away from the invalid corner";
    }
}

TEST(LineDrawer, QuarterCircles)
{
    // r 0: the start point only; r 0.5 has no real second step.
    for (double r : {0.0, 0.5}) {
        QImage image = canvas(12, 12);
        LineDrawerQt d(&image);
        d.drawCircleSegmentAA(5, 5, r, 0);
        // Quadrant 0 starts straight below the centre: y = 5 + 0.5 rounds to row 6, while radius 0
        // stays on the centre itself.
        const Pixels start = r == 0.0 ? Pixels{{5, 5}} : Pixels{{5, 6}};
        EXPECT_EQ(changed(image), start) << "r " << r;
        EXPECT_EQ(at(image, start.begin()->first, start.begin()->second), 0xff464646u);
    }
    // The four quadrants together plot each extreme point once.
    const Pixels extremes = {{10, 4}, {10, 16}, {4, 10}, {16, 10}};
    std::map<std::pair<int, int>, int> hits;
    for (int q = 0; q < 4; ++q) {
        QImage image = canvas(21, 21);
        LineDrawerQt d(&image);
        d.drawCircleSegmentAA(10, 10, 6, q);
        for (const auto& p : changed(image)) {
            if (extremes.count(p))
                ++hits[p];
        }
    }
    for (const auto& p : extremes)
        EXPECT_EQ(hits[p], 1) << p.first << "," << p.second;
    QImage image = canvas(8, 8);
    LineDrawerQt d(&image);
    d.drawCircleSegmentAA(3, 3, 2, 4);
    EXPECT_TRUE(changed(image).empty()) << "no quadrant 4";
}

TEST(LineDrawer, FollowsTheCanvasImageWhenItGrows)
{
    QImage image = canvas(4, 4);
    LineDrawerQt d(&image);
    // The assignment replaces the contents of the same QImage object, so the drawer's pointer
    // stays valid but a size or pixel address remembered from the 4 x 4 image would be stale.
    // Pixel (29, 25) exists only in the new image and is the last one before the excluded end.
    image = canvas(40, 30);
    _tpointd a{20, 25}, b{30, 25};
    d.drawLine(a, b, 0);
    EXPECT_EQ(d.width(), 40);
    EXPECT_EQ(d.height(), 30);
    EXPECT_EQ(at(image, 29, 25), 0xff000000u);
}
