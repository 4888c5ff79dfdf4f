// Flat hotspot bitmaps blended into the preview's paint image.
#include "app/views/preview_renderer.h"

#include "common/hotspot_record.h"
#include "engine/document/layers/hotspots.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"
#include "flat_view_fixture.h"
#include "support/view_documents.h"

#include <memory>

namespace {

constexpr uint32_t kPaint = 0x80102030u; // the fourth byte must survive every blend
constexpr unsigned char kSource[3] = {200, 100, 50};

// One 100 x 50 document is shown at one paint pixel per document pixel, so the positions in the
// tests can be worked out by hand. A test changes spot or props and calls draw(), which goes
// straight to DrawBitmapHotspots instead of render(), so kPaint stays wherever the bitmap is not
// blended.
class HotspotBitmaps : public vxtest::FlatView {
protected:
    void SetUp() override
    {
        FlatView::SetUp();
        project = vxtest::singleRowDocument({{100, 50, 0, 0, 0}});
        props.project = project.get();
        props.document = project->document;
        showContent(100, 50, 100, 50);
        if (!doc()->hotspots)
            doc()->hotspots = new cbl::Hotspots();
        spot = new cbl::hotSpotv3();
        spot->type = cbl::hsBitmap;
        spot->x = 0.5;
        spot->y = 0.5;
        spot->image = new cbl::InputImage();
        // 8 x 8: left half opaque, right half with transparency 128.
        auto* bitmap = new cbl::PanoImage(8, 8, cbl::tPixelType::pixRGBA8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                unsigned char* p = bitmap->rows[y] + x * 4;
                std::copy(kSource, kSource + 3, p);
                p[3] = x < 4 ? 0 : 128;
            }
        spot->image->workImage = bitmap;
        doc()->hotspots->addHotspot(spot);
        renderer = std::make_unique<cbl::PreviewRenderer>(project.get(), nullptr);
        paint = QImage(100, 50, QImage::Format_ARGB32);
        paint.fill(kPaint);
    }
    cbl::PanoramaBase* doc() { return project->document; }
    void draw(int left = 0, int top = 0)
    {
        cbl::_PREVUPDATEINFO info;
        info.dest = &paint;
        renderer->DrawBitmapHotspots(&info, doc(), &props, left, top);
    }
    const unsigned char* px(int x, int y) { return paint.constScanLine(y) + x * 4; }

    std::unique_ptr<cbl::PanoramaProject> project;
    std::unique_ptr<cbl::PreviewRenderer> renderer;
    cbl::hotSpotv3* spot = nullptr;
    QImage paint;
};

// Recomputes one blended byte from paint d, source s, the pixel's transparency a and the hotspot's
// own. Transparency 0 needs its branch: in the general path r would be 255 and the shift would
// make q 254 for an opaque pixel, mixing a trace of the paint in.
int expected(int d, int s, int a, int transparency)
{
    if (transparency < 1)
        return (d * a + s * (255 - a) + 127) / 255;
    // For transparency 75, r is 64. An opaque pixel then gets q = (255 * 64 + 127) >> 8 = 64, and
    // d = 48 with s = 200 gives (48 * 191 + 200 * 64 + 127) / 255 = 86.
    const int r = int((100 - transparency) * 2.55 + 0.5);
    const int q = ((255 - a) * r + 127) >> 8;
    return (d * (255 - q) + s * q + 127) / 255;
}

TEST_F(HotspotBitmaps, FlatBitmapBlendsByItsTransparency)
{
    // kPaint as its bytes lie in memory, lowest first, to match px().
    const unsigned char before[4] = {0x30, 0x20, 0x10, 0x80};
    for (int t : {100, 0, 50, 75}) {
        // A blend reads what is already there, so the paint is reset before the next value is
        // tried.
        paint.fill(kPaint);
        spot->transparency = t;
        draw();
        // The bitmap covers columns 46 ... 53, rows 21 ... 28.
        for (int x : {46, 49, 50, 53}) {
            const int a = x < 50 ? 0 : 128;
            const unsigned char* p = px(x, 24);
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(p[c], expected(before[c], kSource[c], a, t)) << "t " << t << " x " << x << " c " << c;
            EXPECT_EQ(p[3], 0x80) << t;
        }
        // One pixel beyond the left, right, top and bottom edge.
        for (auto xy : {std::make_pair(45, 24), std::make_pair(54, 24), std::make_pair(50, 20), std::make_pair(50, 29)})
            EXPECT_EQ(paint.pixel(xy.first, xy.second), kPaint) << "outside, t " << t;
    }
}

TEST_F(HotspotBitmaps, HoveredHotspotUsesTheUnderPointerValue)
{
    spot->transparency = 0;
    spot->hoverTransparency = 100;
    props.hoverHotspot = spot;
    draw();
    EXPECT_EQ(paint.pixel(48, 24), kPaint);
    props.hoverHotspot = nullptr;
    draw();
    EXPECT_NE(paint.pixel(48, 24), kPaint);
}

TEST_F(HotspotBitmaps, ClippedToTheDirtyCornerAndThePaintImage)
{
    spot->transparency = 0;
    // This corner cuts through the bitmap: columns 46 ... 49 and rows 21 ... 24 must stay out.
    draw(50, 25);
    EXPECT_EQ(paint.pixel(48, 24), kPaint);
    EXPECT_EQ(paint.pixel(48, 26), kPaint);
    EXPECT_NE(paint.pixel(51, 26), kPaint);
    // Half off the image's right edge, and a transparency outside 0 ... 100.
    paint.fill(kPaint);
    // The centre moves to column 100, so the bitmap spans 96 ... 103 and column 98 is in its
    // opaque half. 250 must act like 100, and -20 like 0.
    spot->x = 1.0;
    spot->transparency = 250;
    draw();
    EXPECT_EQ(paint.pixel(98, 24), kPaint);
    spot->transparency = -20;
    draw();
    EXPECT_NE(paint.pixel(98, 24), kPaint);
}

TEST_F(HotspotBitmaps, NothingWithoutBitmapPixelsOrForEmbeddedOnes)
{
    spot->bitmapMode = 1;
    draw();
    EXPECT_EQ(paint.pixel(48, 24), kPaint);
    spot->bitmapMode = 0;
    // The pointer is cleared with the delete because the next draw looks at this spot again.
    delete spot->image->workImage;
    spot->image->workImage = nullptr;
    draw();
    EXPECT_EQ(paint.pixel(48, 24), kPaint);
}

} // namespace
