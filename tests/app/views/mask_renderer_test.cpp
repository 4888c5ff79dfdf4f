// The mask editor's canvas on an offscreen canvas widget: the checkerboard tint, the brush
// outlines, the cross marker, zooming around the brush and the pixel types it reads.
#include "app/shell/docwindow/paint_canvas.h"
#include "app/shell/docwindow/scroll_canvas_widget.h"
#include "app/views/canvas_marks.h"
#include "app/views/mask_brush.h"
#include "app/views/mask_renderer.h"
#include "engine/document/panorama_base.h"
#include "engine/imaging/color/color_management.h"
#include "tests/engine/imaging/color/color_test_profiles.h"
#include "tests/support/view_documents.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>
#include "view_pixels.h"

using vxtest::at;

using cbl::_tpointd;
using cbl::MaskRenderer;

namespace {

// The image is larger than the viewport on both axes, so at scale 1 the scroll ranges are 400 -
// 200 = 200 and 300 - 160 = 140. Several tests depend on these numbers.
constexpr int kMaskVw = 200, kMaskVh = 160;  // the viewport
constexpr int kIw = 400, kIh = 300;  // the fixture image
constexpr uint8_t kMasked = 255;

// 8-bit BGRA fill: colour 0xRRGGBB, transparency t.
void fill(cbl::PanoImage& image, uint32_t colour, uint8_t t, int x0 = 0, int y0 = 0, int x1 = kIw, int y1 = kIh)
{
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Bytes run blue, green, red, transparency, so the 0xRRGGBB colour is stored from its
            // lowest byte upward.
            uint8_t* p = image.rows[y] + 4 * x;
            p[0] = uint8_t(colour), p[1] = uint8_t(colour >> 8), p[2] = uint8_t(colour >> 16), p[3] = t;
        }
}

// Cells are 8 x 8 pixels and a cell is odd when its column and row numbers add up to an odd
// number: (104, 0) is cell (13, 0) and odd, (104, 8) is cell (13, 1) and even.
bool oddCell(int c, int r) { return (((r >> 3) + (c >> 3)) & 1) != 0; }

// Renders a mask picture into the bitmap of a real scroll canvas and compares pixels. Members are
// destroyed in reverse order, so the renderer goes before the canvas and the project it was built
// with. The two flags are read when the fixture is constructed, before SetUp switches the display
// transform off, and TearDown puts them back.
class MaskCanvas : public ::testing::Test {
protected:
    std::unique_ptr<cbl::PanoramaProject> project;
    std::unique_ptr<ScrollCanvasWidget> canvas;
    std::unique_ptr<MaskRenderer> renderer;
    std::unique_ptr<cbl::PanoImage> picture;
    bool displayBefore = cbl::ColorManagement::displayTransformEnabled;
    bool cmsBefore = cbl::ColorManagement::cmsEnabled;

    void SetUp() override
    {
        cbl::ColorManagement::displayTransformEnabled = false;
        project = vxtest::multiRowDocument({{0, 0, 0, 60}}, 16, 12, 0);
        canvas = std::make_unique<ScrollCanvasWidget>();
        // Without a frame or scroll bars the viewport is exactly as large as the widget, 200 x
        // 160. The bars are hidden but still hold ranges and values, which the scroll and zoom
        // tests use.
        canvas->setFrameShape(QFrame::NoFrame);
        canvas->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        canvas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        canvas->resize(kMaskVw, kMaskVh);
        canvas->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas.get()));
        renderer = std::make_unique<MaskRenderer>(project->document, canvas.get(), nullptr);
        canvas->host = renderer.get();
        picture = vxtest::filledImage(kIw, kIh);
        fill(*picture, 0xffffff, 0);
        show(picture.get());
    }
    void TearDown() override
    {
        // The renderer is destroyed before the canvas, so the canvas must let go of it first.
        canvas->host = nullptr;
        cbl::ColorManagement::displayTransformEnabled = displayBefore;
        cbl::ColorManagement::cmsEnabled = cmsBefore;
    }

    void show(cbl::PanoImage* image)
    {
        renderer->image = image;
        renderer->imageIndex = 0;
        // The ranges depend on the image's size, so they have to be brought up to date with every
        // change of image, including the change to none.
        renderer->updateScrollBars();
    }
    void scroll(int h, int v)
    {
        canvas->horizontalScrollBar()->setValue(h);
        canvas->verticalScrollBar()->setValue(v);
    }
    QImage render()
    {
        // The bitmap has to match the viewport before it is painted. The returned copy is
        // independent of it, so a test can hold one result while the next call paints over the
        // same bitmap.
        canvas->paintCanvas->updateBitmapSize();
        QImage& bitmap = canvas->paintCanvas->image;
        renderer->renderCanvas(bitmap, QRect(0, 0, bitmap.width(), bitmap.height()));
        return bitmap.copy();
    }
    // The pixels that differ from the picture without marks; each must be its inverse.
    std::vector<std::pair<int, int>> inverted(const QImage& marked)
    {
        // The plain picture is made by parking brush and marker at -10000, outside the viewport,
        // and rendering again. Scale, scroll position and image must therefore be the same as when
        // the marked picture was taken. Both positions are put back afterwards, so the call leaves
        // the renderer as it found it.
        const _tpointd brush = renderer->brushPos, marker = renderer->markerPos;
        renderer->brushPos = renderer->markerPos = {-10000.0, -10000.0};
        const QImage plain = render();
        renderer->brushPos = brush;
        renderer->markerPos = marker;
        std::vector<std::pair<int, int>> out;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x) {
                const uint32_t a = at(plain, x, y), b = at(marked, x, y);
                if (a == b)
                    continue;
                EXPECT_EQ(a ^ b, 0xffffffu) << x << "," << y;
                out.emplace_back(x, y);
            }
        return out;
    }
};

TEST_F(MaskCanvas, StartsWithARoundBrushOfSize32)
{
    const cbl::MaskBrush& b = *renderer->brush;
    EXPECT_EQ(b.size, 32);
    EXPECT_EQ(b.type, 0);
    ASSERT_EQ(b.shape.size(), 32u * 32u);
    EXPECT_EQ(renderer->maskColour, 0xffff00);
    EXPECT_EQ(renderer->brushPos.x, -10000.0);
    EXPECT_EQ(renderer->markerPos.x, -10000.0);
    for (int row = 0; row < 32; ++row)
        for (int col = 0; col < 32; ++col) {
            // The distance must be strictly below the radius. In row 16 that sets columns 1 to 31,
            // because column 0 lies exactly 16 from the centre and stays empty.
            const bool inside = std::hypot(col - 16, row - 16) < 16.0;
            EXPECT_EQ(b.shape[size_t(row * 32 + col)], inside ? 0xff : 0) << col << "," << row;
        }
}

TEST_F(MaskCanvas, BrushStampFollowsSizeAndType)
{
    cbl::MaskBrush b;
    // For size 4 the round stamp's centre is (2, 2): the diagonal neighbours at distance 1.41 are
    // inside the radius of 2 and the cells two steps away are not, which leaves 3 x 3.
    struct Case {
        int type, size;
        size_t cells; // set cells
    } cases[] = {
        {1, 4, 16},  // square: every cell
        {0, 4, 9},   // round: the 3 x 3 cells around (2, 2)
        {0, 1, 0},   // a round stamp of one cell is empty
        {1, 0, 0},   // no stamp at all
        {1, -3, 0},  // nor for a negative size
    };
    for (const Case& c : cases) {
        b.setBrushType(c.type);
        b.setBrushSize(c.size);
        size_t set = 0;
        for (uint8_t v : b.shape)
            set += v == 0xff;
        EXPECT_EQ(set, c.cells) << c.type << " " << c.size;
        EXPECT_EQ(b.shape.size(), c.size > 0 ? size_t(c.size) * size_t(c.size) : 0u);
    }
    b.setBrushType(1);
    b.setBrushSize(8);
    // An unknown type must leave both the type and the stamp alone, so the corner cell of the
    // square is still set. Changing to a known type rebuilds the stamp at once, without another
    // setBrushSize: the same corner is then empty.
    b.setBrushType(2); // not a brush type
    EXPECT_EQ(b.type, 1);
    EXPECT_EQ(b.shape[0], 0xff);
    b.setBrushType(0); // round at the same size
    EXPECT_EQ(b.size, 8);
    EXPECT_EQ(b.shape[0], 0);
}

TEST_F(MaskCanvas, MaskedPixelsTakeTheCheckerboardTint)
{
    // A channel that is 0 in the mask colour goes to 0. A channel that is 255 there is raised by
    // 64 in even cells and halved in odd ones: red 0x40 becomes 0x80 or 0x20, and 0xf0 + 0x40
    // stops at 0xff while its half is 0x78.
    struct Case {
        int maskColour;
        uint32_t pixel, even, odd;
    } cases[] = {
        {0x0000ff, 0xffffff, 0x0000ff, 0x00007f},
        {0xff0000, 0x402010, 0x800000, 0x200000}, // red: only the red channel survives
        {0x00ff00, 0xe0f0d0, 0x00ff00, 0x007800}, // raised channels stop at 255
        {0xff00ff, 0x102030, 0x500070, 0x080018},
    };
    for (const Case& c : cases) {
        fill(*picture, c.pixel, kMasked);
        renderer->maskColour = c.maskColour;
        const QImage shown = render();
        for (int r = 0; r < kMaskVh; ++r)
            for (int col = 0; col < kMaskVw; ++col)
                ASSERT_EQ(at(shown, col, r), oddCell(col, r) ? c.odd : c.even)
                    << std::hex << c.maskColour << " at " << std::dec << col << "," << r;
    }
}

TEST_F(MaskCanvas, UnmaskedPixelsOnlyLoseTheirTopByte)
{
    // A transparency of 0x80 must not be treated as masked. The byte itself is not shown either:
    // the window pixel's top byte is 0.
    fill(*picture, 0x336699, 0x80);                  // half transparent, not masked
    fill(*picture, 0xffffff, kMasked, 100, 0, kIw, kIh); // masked from column 100 on
    renderer->maskColour = 0x0000ff;
    const QImage shown = render();
    EXPECT_EQ(at(shown, 0, 0), 0x336699u);
    EXPECT_EQ(at(shown, 99, 159), 0x336699u);
    EXPECT_EQ(at(shown, 100, 0), 0x0000ffu); // cell (12, 0): even
    EXPECT_EQ(at(shown, 104, 0), 0x00007fu); // cell (13, 0): odd
}

TEST_F(MaskCanvas, CheckerboardStaysFixedToTheBitmapWhenScrolling)
{
    fill(*picture, 0xffffff, kMasked);
    renderer->maskColour = 0x0000ff;
    // 3 and 11 are not multiples of the cell size, so a pattern tied to the image would appear
    // shifted by 3 pixels in both cases.
    for (int s : {0, 3, 11}) {
        scroll(s, s);
        ASSERT_EQ(canvas->horizontalScrollBar()->value(), s);
        const QImage shown = render();
        for (int r = 0; r < kMaskVh; ++r)
            for (int c = 0; c < kMaskVw; ++c)
                ASSERT_EQ(at(shown, c, r), oddCell(c, r) ? 0x7fu : 0xffu) << "scrolled " << s << " at " << c << "," << r;
    }
}

// Bounding box and count of the inverted pixels.
struct Outline {
    size_t count = 0;
    // The limits start reversed, so the first pixel sets all four sides. With no pixels right -
    // left + 1 comes out negative and a check of the side length fails.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};
Outline outlineOf(const std::vector<std::pair<int, int>>& pixels)
{
    Outline o;
    o.count = pixels.size();
    for (auto [x, y] : pixels) {
        o.left = std::min(o.left, x), o.right = std::max(o.right, x);
        o.top = std::min(o.top, y), o.bottom = std::max(o.bottom, y);
    }
    return o;
}

TEST_F(MaskCanvas, BrushOutlinesInvertPixelsAroundTheBrush)
{
    // The scale counts image pixels per window pixel. Size 32 at scale 2 is 16 window pixels wide:
    // the square spans columns 42 to 58, 17 inclusive, and its 4 sides of 16 steps make 64 pixels
    // without counting a corner twice. Size 1 at scale 5 would be 0.2 pixels wide and shrinks to a
    // single pixel.
    struct Case {
        int type, size;
        double scale;
        size_t count;
        int side; // bounding box side, inclusive
    } cases[] = {
        {1, 32, 2.0, 64, 17}, // a 16-step square
        {1, 4, 1.0, 16, 5},
        {1, 1, 5.0, 1, 1}, // below a pixel: that one pixel (not inverted back)
        {0, 1, 5.0, 1, 1}, // 0.2 window pixels wide: one pixel
    };
    for (const Case& c : cases) {
        renderer->brush->setBrushType(c.type);
        renderer->brush->setBrushSize(c.size);
        // The scale is assigned directly because setScale would also move the scroll bars around
        // the brush.
        renderer->scale = c.scale;
        renderer->brushPos = {50.0, 40.0};
        const Outline o = outlineOf(inverted(render()));
        EXPECT_EQ(o.count, c.count) << c.type << " " << c.size;
        EXPECT_EQ(o.right - o.left + 1, c.side) << c.type << " " << c.size;
        EXPECT_EQ(o.bottom - o.top + 1, c.side) << c.type << " " << c.size;
        // Opposite sides add up to twice the centre: 42 + 58 = 2 * 50, and likewise 2 * 40 for the
        // rows.
        EXPECT_EQ(o.left + o.right, 100) << "centred on the brush";
        EXPECT_EQ(o.top + o.bottom, 80) << "centred on the brush";
    }
}

TEST_F(MaskCanvas, RoundOutlineIsClosed)
{
    renderer->brush->setBrushSize(40);
    renderer->brushPos = {100.0, 80.0};
    const std::vector<std::pair<int, int>> pixels = inverted(render());
    const std::set<std::pair<int, int>> set(pixels.begin(), pixels.end());
    EXPECT_TRUE(set.count({120, 80})) << "the pixel at angle 0";
    // On a closed curve a pixel touches at least two others among its eight neighbours, one on
    // either side. The distance check also keeps the curve within one pixel of radius 20, which is
    // size 40 at scale 1.
    for (auto [x, y] : pixels) {
        int neighbours = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                neighbours += (dx || dy) && set.count({x + dx, y + dy});
        EXPECT_GE(neighbours, 2) << "a gap beside " << x << "," << y;
        EXPECT_NEAR(std::hypot(x - 100, y - 80), 20.0, 1.0);
    }
}

TEST_F(MaskCanvas, NoOutlineWhileTheBrushIsOutsideTheViewport)
{
    const QImage plain = render();
    // The viewport is half-open: 0 is inside, 200 and 160 are not. A round brush at x = -0.5 would
    // still reach into the picture, yet the outline depends on the position alone. The NaN entries
    // need care in the bounds test, since every ordered comparison with NaN is false.
    const _tpointd outside[] = {{-0.5, 40}, {kMaskVw, 40}, {50, -1}, {50, kMaskVh}, {-10000, 40}, {NAN, 40}, {50, NAN}};
    for (const _tpointd& at : outside) {
        renderer->brushPos = at;
        EXPECT_TRUE(render() == plain) << at.x << "," << at.y;
    }
}

TEST_F(MaskCanvas, OutlinesDrawnTwiceRestoreTheBitmap)
{
    QImage bitmap(60, 50, QImage::Format_RGB32);
    // The largest values are 59 * 4 = 236 and 49 * 5 = 245, so neither channel spills into the
    // next and the bitmap differs from pixel to pixel.
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            reinterpret_cast<uint32_t*>(bitmap.scanLine(y))[x] = uint32_t(x * 4 << 16 | y * 5 << 8 | 0x40);
    const QImage before = bitmap.copy();
    const std::function<void(QImage&)> draws[] = {
        [](QImage& b) { cbl::invertRoundOutline(b, 30.3, 24.6, 12.7); },
        [](QImage& b) { cbl::invertRoundOutline(b, 55.0, 5.0, 20.0); }, // partly outside
        [](QImage& b) { cbl::invertRoundOutline(b, 30.0, 25.0, 0.1); },
        [](QImage& b) { cbl::invertSquareOutline(b, 20.4, 30.6, 17); },
        [](QImage& b) { cbl::invertSquareOutline(b, 58.0, 2.0, 30); },
    };
    for (const auto& draw : draws) {
        draw(bitmap);
        // A call that drew nothing would pass the restore check, so the first pass must leave a
        // visible change.
        EXPECT_FALSE(bitmap == before);
        draw(bitmap);
        EXPECT_TRUE(bitmap == before);
    }
}

TEST_F(MaskCanvas, MarkerIsACrossOfTwo40PixelLines)
{
    renderer->markerPos = {60.0, 50.0};
    const std::vector<std::pair<int, int>> pixels = inverted(render());
    std::set<std::pair<int, int>> expected;
    // The lines run from -20 to 19 about the marker, as the end point is left out: columns 40 to
    // 79 in row 50 and rows 30 to 69 in column 60.
    for (int k = -20; k < 20; ++k)
        if (k != 0) { // the centre lies on both lines: inverted twice
            expected.insert({60 + k, 50});
            expected.insert({60, 50 + k});
        }
    const std::set<std::pair<int, int>> got(pixels.begin(), pixels.end());
    EXPECT_EQ(got, expected);
}

TEST_F(MaskCanvas, ZoomKeepsTheImagePointUnderTheBrushOrMarker)
{
    struct Case {
        _tpointd brush, marker;
        int wx, wy; // the anchor
    } cases[] = {
        {{30, 20}, {-10000, -10000}, 30, 20},
        {{-10000, -10000}, {70, 90}, 70, 90},
        {{30, 20}, {70, 90}, 30, 20}, // the brush first
    };
    for (const Case& c : cases) {
        renderer->setScale(1.0);
        renderer->brushPos = c.brush;
        renderer->markerPos = c.marker;
        // At scale 1 the anchor (30, 20) is over image point (80, 60). To hold it there at scale
        // 0.5, where that point is at (160, 120), the bars have to move to 130 and 100.
        scroll(50, 40);
        _tpointd before;
        renderer->getImgPos(c.wx, c.wy, before);
        // The scales follow one another without a reset while the reference point is taken once,
        // so rounding must not build up from step to step. Scroll bars hold whole window pixels,
        // and one of those is s image pixels wide, hence the tolerance.
        for (double s : {0.5, 0.8, 1.25}) {
            renderer->setScale(s);
            _tpointd after;
            renderer->getImgPos(c.wx, c.wy, after);
            EXPECT_NEAR(after.x, before.x, s) << "scale " << s;
            EXPECT_NEAR(after.y, before.y, s) << "scale " << s;
            cbl::tpoint back;
            renderer->getWinPos(before.x, before.y, back);
            EXPECT_NEAR(back.x, c.wx, 1);
            EXPECT_NEAR(back.y, c.wy, 1);
        }
    }
}

TEST_F(MaskCanvas, ZoomWithoutAnchorCentresAnAxisThatGainsARange)
{
    // Brush and marker are still at -10000, so there is no anchor. An axis without a range has no
    // position worth keeping and starts in the middle once it gets one: 200 / 2 = 100 and 140 / 2
    // = 70. After that the ratio of value to maximum is kept.
    renderer->setScale(2.0); // 200 x 150: no range either way
    ASSERT_EQ(canvas->horizontalScrollBar()->maximum(), 0);
    ASSERT_EQ(canvas->verticalScrollBar()->maximum(), 0);
    renderer->setScale(1.0); // 400 x 300: ranges 200 and 140
    EXPECT_EQ(canvas->horizontalScrollBar()->value(), 100);
    EXPECT_EQ(canvas->verticalScrollBar()->value(), 70);
    renderer->setScale(0.5); // ranges 600 and 440 at the same ratio
    EXPECT_EQ(canvas->horizontalScrollBar()->value(), 300);
    EXPECT_EQ(canvas->verticalScrollBar()->value(), 220);
}

TEST_F(MaskCanvas, WiderPixelTypesShowConvertedColoursAndTheirMask)
{
    // Left half opaque orange, right half masked (16-bit transparency 65535, half opacity 0).
    struct Case {
        // The two types mark a masked pixel in opposite ways, so each case has its own setter. The
        // 16-bit values have low bytes that must disappear in the window: 0x80aa shows as 0x80.
        cbl::tPixelType type;
        std::function<void(cbl::PanoImage&, int x, int y, bool masked)> set;
    } cases[] = {
        {cbl::tPixelType::pixRGBA16,
         [](cbl::PanoImage& im, int x, int y, bool masked) {
             auto* p = reinterpret_cast<uint16_t*>(im.rows[y]) + 4 * x;
             p[0] = 0x40ff, p[1] = 0x80aa, p[2] = 0xff00, p[3] = masked ? 65535 : 0;
         }},
        {cbl::tPixelType::pixRGBAHalf,
         [](cbl::PanoImage& im, int x, int y, bool masked) {
             auto* p = reinterpret_cast<cbl::pixRGBAHalf*>(im.rows[y]) + x;
             p->B = half(0.25f), p->G = half(0.5f), p->R = half(1.0f), p->A = half(masked ? 0.0f : 1.0f);
         }},
    };
    // A white mask colour keeps all three channels, so the tint can be read from red and green
    // together.
    renderer->maskColour = 0xffffff;
    for (const Case& c : cases) {
        cbl::PanoImage image(kIw, kIh, c.type);
        for (int y = 0; y < kIh; ++y)
            for (int x = 0; x < kIw; ++x)
                c.set(image, x, y, x >= 100);
        show(&image);
        const QImage shown = render();
        const uint32_t orange = at(shown, 0, 0);
        EXPECT_EQ(orange >> 8, 0xff80u) << int(c.type);
        // 0.25 * 255 is 63.75, so the half-float blue may come out as 0x3f or 0x40.
        EXPECT_NEAR(int(orange & 0xff), 0x40, 1) << int(c.type);
        EXPECT_EQ(at(shown, 99, 100), orange);
        // Masked: raised by 64 in an even cell, halved in an odd one.
        EXPECT_EQ(at(shown, 112, 0) >> 8, 0xffc0u) << int(c.type);
        EXPECT_EQ(at(shown, 104, 0) >> 8, 0x7f40u) << int(c.type);
    }
    // The images were local to the loop, so the renderer must not be left pointing at the last
    // one.
    show(picture.get());
}

TEST_F(MaskCanvas, DisplayTransformKeepsTheMaskForTheTint)
{
    cbl::ColorManagement& colours = *project->document->colorManagement;
    const std::vector<uint8_t> wide = colortest::wideGamutBytes();
    colours.setMemoryInputProfile(wide.data(), int(wide.size()));
    ASSERT_NE(colours.displayTransform, nullptr);
    // The fixture switches the display transform off, so this test turns on both flags itself;
    // TearDown restores them.
    cbl::ColorManagement::cmsEnabled = true;
    cbl::ColorManagement::displayTransformEnabled = true;
    fill(*picture, 0x336699, 0);
    fill(*picture, 0xc0c0c0, kMasked, 100, 0, kIw, kIh);
    renderer->maskColour = 0x0000ff;
    const QImage shown = render();

    // The expected colours come from running the same transform on single pixels in place, blue
    // first. The tint applies to the converted colour, and the mask colour 0x0000ff leaves only
    // its blue channel, masked[0].
    uint8_t unmasked[4] = {0x99, 0x66, 0x33, 0}, masked[4] = {0xc0, 0xc0, 0xc0, 255};
    cmsDoTransform(colours.displayTransform, unmasked, unmasked, 1);
    cmsDoTransform(colours.displayTransform, masked, masked, 1);
    ASSERT_NE(unmasked[0], 0x99) << "the transform changes colours";
    EXPECT_EQ(at(shown, 10, 10), uint32_t(unmasked[2] << 16 | unmasked[1] << 8 | unmasked[0]));
    EXPECT_EQ(at(shown, 112, 0), uint32_t(std::min(masked[0] + 64, 255))) << "even cell";
    EXPECT_EQ(at(shown, 104, 0), uint32_t(masked[0] >> 1)) << "odd cell";
}

TEST_F(MaskCanvas, WithoutAnImageOnlyTheBackgroundIsPainted)
{
    show(nullptr);
    // Both positions lie inside the viewport, so the uniform result shows that no mark is drawn
    // when there is no image.
    renderer->brushPos = {50.0, 40.0};
    renderer->markerPos = {60.0, 50.0};
    const QImage shown = render();
    const uint32_t background = at(shown, 0, 0);
    for (int y = 0; y < kMaskVh; ++y)
        for (int x = 0; x < kMaskVw; ++x)
            ASSERT_EQ(at(shown, x, y), background) << x << "," << y;
    EXPECT_EQ(canvas->horizontalScrollBar()->maximum(), 0);
}

} // namespace
