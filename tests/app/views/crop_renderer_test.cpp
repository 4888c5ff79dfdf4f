// The fisheye crop dialog's canvas on an offscreen canvas widget: centring a small image,
// the crop circle in window pixels, the red double ring and zooming about the top-left corner.
#include "app/shell/docwindow/paint_canvas.h"
#include "app/shell/docwindow/scroll_canvas_widget.h"
#include "app/views/crop_renderer.h"
#include "engine/document/editor_colors.h"
#include "engine/document/input_image.h"
#include "engine/document/panorama_base.h"
#include "engine/imaging/color/color_management.h"
#include "tests/support/view_documents.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>

#include <memory>
#include "view_pixels.h"

using vxtest::pixelAt;

using cbl::_tpointd;
using cbl::CropRenderer;

namespace {

constexpr int kVw = 400, kVh = 300; // the viewport
constexpr uint32_t kGrey = 0x808080;

std::unique_ptr<cbl::PanoImage> greyImage(int w, int h)
{
    // The fourth byte counts transparency, not opacity: 0 is solid and 255 lets the background
    // through. The three equal colour bytes make the channel order irrelevant.
    return vxtest::filledImage(w, h, [](int, int, uint8_t* p) { p[0] = p[1] = p[2] = 0x80, p[3] = 0; });
}

// The fixture joins a two-image document, a canvas widget and the renderer through raw pointers.
// Members are destroyed in reverse order, so the renderer goes before the canvas and the document
// it points to; keep that order when adding members.
class CropCanvas : public ::testing::Test {
protected:
    std::unique_ptr<cbl::PanoramaProject> project;
    std::unique_ptr<ScrollCanvasWidget> canvas;
    std::unique_ptr<CropRenderer> renderer;
    std::unique_ptr<cbl::PanoImage> picture;
    bool displayBefore = cbl::ColorManagement::displayTransformEnabled;

    void SetUp() override
    {
        // The display transform would alter the colours on their way to the bitmap, and the tests
        // compare exact pixel values. The flag is global, so TearDown puts the earlier value back.
        cbl::ColorManagement::displayTransformEnabled = false;
        project = vxtest::multiRowDocument({{0, 0, 0, 60}, {30, 0, 0, 60}}, 16, 12, 0);
        // Only image 0 gets a crop; image 1 keeps the document's own projection values, which the
        // last test relies on.
        setCrop(0, 0.5, 0.5, 1.0);
        canvas = std::make_unique<ScrollCanvasWidget>();
        // A frame or visible scroll bars would take space from the viewport, and the expected
        // coordinates assume exactly 400 x 300.
        canvas->setFrameShape(QFrame::NoFrame);
        canvas->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        canvas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        canvas->resize(kVw, kVh);
        canvas->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas.get()));
        // As the crop dialog does: construct, then fill the members.
        renderer = std::make_unique<CropRenderer>();
        renderer->doc = project->document;
        renderer->canvas = canvas.get();
        canvas->host = renderer.get();
    }
    void TearDown() override
    {
        // The renderer is destroyed before the canvas, so the canvas must let go of it first.
        canvas->host = nullptr;
        cbl::ColorManagement::displayTransformEnabled = displayBefore;
    }

    // The centre is given in fractions of the image and the radius in units of half its shorter
    // side. For 500 x 400 window pixels, (0.25, 0.75) with radius 0.5 gives the centre (125, 300)
    // and the radius 100.
    void setCrop(int index, double cx, double cy, double r)
    {
        cbl::tImageProjection& p = project->document->images[size_t(index)]->projection;
        p.centreX = cx, p.centreY = cy, p.radius = r;
    }
    // The scale is image pixels per window pixel, so a larger value shows a smaller picture. The
    // scroll ranges depend on image and scale and are therefore updated last.
    void show(cbl::PanoImage* image, double scale)
    {
        renderer->image = image;
        renderer->imageIndex = 0;
        renderer->scale = scale;
        renderer->updateScrollBars();
    }
    // A scroll bar clamps the value to its range, so the ranges have to be right before this is
    // called.
    void scroll(int h, int v)
    {
        canvas->horizontalScrollBar()->setValue(h);
        canvas->verticalScrollBar()->setValue(v);
    }
    int hs() const { return canvas->horizontalScrollBar()->value(); }
    int vs() const { return canvas->verticalScrollBar()->value(); }
    QImage render()
    {
        // The bitmap is brought to the widget's size before its reference and dimensions are used.
        // The returned copy is detached, so a later render does not change an image the test still
        // holds.
        canvas->paintCanvas->updateBitmapSize();
        QImage& bitmap = canvas->paintCanvas->image;
        renderer->renderCanvas(bitmap, QRect(0, 0, bitmap.width(), bitmap.height()));
        return bitmap.copy();
    }
    void expectCircle(double cx, double cy, double r)
    {
        _tpointd c;
        double radius = 0.0;
        // In a helper ASSERT leaves only the helper, not the calling test; it keeps unset values
        // out of the comparisons below.
        ASSERT_TRUE(renderer->getCropCircleInCanvas(&c, &radius));
        EXPECT_DOUBLE_EQ(c.x, cx);
        EXPECT_DOUBLE_EQ(c.y, cy);
        EXPECT_DOUBLE_EQ(radius, r);
    }
};

TEST_F(CropCanvas, ImageNarrowerThanTheCanvasIsCentred)
{
    picture = greyImage(200, 100);
    // A fully transparent pixel shows the background.
    picture->rows[50][4 * 100 + 3] = 255;
    // At scale 1 the picture starts at ((400 - 200) / 2, (300 - 100) / 2) = (100, 100), so its
    // pixel (100, 50), made transparent above, lands at window pixel (200, 150).
    show(picture.get(), 1.0);
    const uint32_t background = cbl::EditorColors::editor_background & 0xffffff;
    // If the background were the same grey, the edge checks below would prove nothing.
    ASSERT_NE(background, kGrey);
    for (int h : {0, 30}) {
        // Scrolling cannot move it: the picture and the circle stay.
        canvas->horizontalScrollBar()->setRange(0, 100);
        // The ranges are forced open because the bars could otherwise refuse the value 30; the
        // assertion after scrolling confirms that it was taken.
        canvas->verticalScrollBar()->setRange(0, 100);
        scroll(h, h);
        ASSERT_EQ(hs(), h);
        const QImage shown = render();
        // Column and row 99 still round to the image's first (the nearest-pixel rule).
        EXPECT_EQ(pixelAt(shown, 98, 150), background) << h;
        EXPECT_EQ(pixelAt(shown, 100, 120), kGrey) << h;
        EXPECT_EQ(pixelAt(shown, 299, 120), kGrey) << h;
        EXPECT_EQ(pixelAt(shown, 300, 120), background) << h;
        EXPECT_EQ(pixelAt(shown, 120, 98), background) << h;
        EXPECT_EQ(pixelAt(shown, 120, 100), kGrey) << h;
        EXPECT_EQ(pixelAt(shown, 120, 199), kGrey) << h;
        EXPECT_EQ(pixelAt(shown, 120, 200), background) << h;
        EXPECT_EQ(pixelAt(shown, 200, 150), background) << "the transparent pixel";
        expectCircle(200.0, 150.0, 50.0);
    }
}

TEST_F(CropCanvas, CircleFollowsTheScrollOfALargeImage)
{
    picture = greyImage(1000, 800);
    show(picture.get(), 2.0); // 500 x 400 window pixels: ranges 100 and 100
    struct Case {
        int h, v;
    } cases[] = {{0, 0}, {20, 10}, {100, 100}};
    for (const Case& c : cases) {
        scroll(c.h, c.v);
        render();
        expectCircle(250.0 - c.h, 200.0 - c.v, 200.0);
    }
    setCrop(0, 0.25, 0.75, 0.5);
    scroll(0, 0);
    // No render happens after the new crop and scroll values, so the circle is computed from the
    // current state on each call and not remembered from the last paint.
    expectCircle(125.0, 300.0, 100.0);
}

TEST_F(CropCanvas, RingIsRedAtTheRimOnly)
{
    picture = greyImage(1000, 800);
    setCrop(0, 0.5, 0.5, 0.9);
    show(picture.get(), 4.0); // 250 x 200, centred at (75, 50): circle (200, 150), radius 90
    const QImage shown = render();
    expectCircle(200.0, 150.0, 90.0);
    struct Rim {
        int x, y, dx, dy; // a rim pixel and the outward direction
    } rims[] = {{290, 150, 1, 0}, {110, 150, -1, 0}, {200, 60, 0, -1}, {200, 240, 0, 1}};
    for (const Rim& r : rims) {
        // The pixel is packed as red, green, blue from the top byte down. Thresholds are used
        // because smoothing may blend the ring with the grey beneath.
        const uint32_t p = pixelAt(shown, r.x, r.y);
        EXPECT_GT(int(p >> 16), 0xc0) << r.x << "," << r.y;
        EXPECT_LT(int(p >> 8 & 0xff), 0x40) << r.x << "," << r.y;
        EXPECT_LT(int(p & 0xff), 0x40) << r.x << "," << r.y;
        // Two pixels to either side of the rim the picture must be untouched, which bounds the
        // ring's width and, with the centre check below, rules out a filled disc.
        EXPECT_EQ(pixelAt(shown, r.x - 2 * r.dx, r.y - 2 * r.dy), kGrey) << "inside " << r.x << "," << r.y;
        EXPECT_EQ(pixelAt(shown, r.x + 2 * r.dx, r.y + 2 * r.dy), kGrey) << "outside " << r.x << "," << r.y;
    }
    EXPECT_EQ(pixelAt(shown, 200, 150), kGrey);
}

TEST_F(CropCanvas, NoRingForACropNotInForceOrOutOfView)
{
    picture = greyImage(1000, 800);
    show(picture.get(), 2.0);
    // A negative radius means no crop. At scale 2 the picture measures 500 x 400 and covers the
    // whole 400 x 300 viewport, so each pixel must be grey and this image can serve as the
    // reference.
    const QImage plain = [&] {
        setCrop(0, 0.5, 0.5, -1.0);
        return render();
    }();
    for (int y = 0; y < kVh; ++y)
        for (int x = 0; x < kVw; ++x)
            ASSERT_EQ(pixelAt(plain, x, y), kGrey) << "no crop: " << x << "," << y;
    // The first two circles lie around the whole viewport: radius 50 gives 10000 window pixels,
    // and 1e12 gives 2e14, far beyond a 32-bit integer. The third has its centre at x = -40 * 500
    // = -20000 with a radius of only 200.
    const double crops[][3] = {{0.5, 0.5, 1e12}, {0.5, 0.5, 50.0}, {-40.0, 0.5, 1.0}};
    for (const auto& c : crops) {
        setCrop(0, c[0], c[1], c[2]);
        EXPECT_TRUE(render() == plain) << c[0] << " " << c[2];
    }
}

TEST_F(CropCanvas, ZoomKeepsTheTopLeftImagePoint)
{
    picture = greyImage(1000, 800);
    show(picture.get(), 1.0); // ranges 600 and 500
    struct Case {
        double from, to;
        int h, v;   // scroll values before
        int h2, v2; // after
    } cases[] = {
        {1.0, 0.5, 200, 100, 400, 200}, // zoom in
        {1.0, 2.0, 100, 50, 50, 25},    // zoom out
        {1.0, 1.0, 30, 40, 30, 40},     // no change
    };
    for (const Case& c : cases) {
        // The starting scale comes first because it sets the ranges that the scroll values are
        // clamped to.
        renderer->setScale(c.from);
        scroll(c.h, c.v);
        renderer->setScale(c.to);
        EXPECT_EQ(hs(), c.h2) << c.from << " to " << c.to;
        EXPECT_EQ(vs(), c.v2) << c.from << " to " << c.to;
        // Scroll value times scale is the image coordinate at the left edge. For 1.0 to 0.5 that
        // is 200 * 1.0 = 400 * 0.5. Scroll values are whole numbers, so one window pixel, c.to
        // image pixels, is the allowed rounding error.
        EXPECT_NEAR(hs() * c.to, c.h * c.from, c.to);
        EXPECT_NEAR(vs() * c.to, c.v * c.from, c.to);
    }
}

TEST_F(CropCanvas, CropCircleNeedsAPaintAValidIndexAndAnImage)
{
    picture = greyImage(1000, 800);
    _tpointd c;
    double r = 0.0;
    show(picture.get(), 2.0);
    EXPECT_FALSE(renderer->getCropCircleInCanvas(&c, &r)) << "before the first paint";
    render();
    // The document holds two images, so 2 is the first index past the end.
    for (int index : {-1, 2, 1000}) {
        renderer->imageIndex = index;
        EXPECT_FALSE(renderer->getCropCircleInCanvas(&c, &r)) << index;
    }
    renderer->imageIndex = 1;
    renderer->image = nullptr; // the dialog has not set the picture yet
    EXPECT_FALSE(renderer->getCropCircleInCanvas(&c, &r));
    render(); // and painting without one draws the background only
    renderer->image = picture.get();
    // No further paint is needed once the image is back; the earlier ones still count.
    EXPECT_TRUE(renderer->getCropCircleInCanvas(&c, &r));
    // A true result only means that the circle could be computed. Callers have to check the sign
    // of the radius: here -1 times half the shorter side, 200.
    EXPECT_DOUBLE_EQ(r, -200.0) << "image 1 has no crop: the radius says so";
    renderer->imageIndex = 0;
    EXPECT_TRUE(renderer->getCropCircleInCanvas(&c, &r));
    EXPECT_DOUBLE_EQ(r, 200.0);
}

} // namespace
