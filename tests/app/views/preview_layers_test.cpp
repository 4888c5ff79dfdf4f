// Layer images and embedded hotspot graphics rendered into the preview's paint image.
#include "app/views/preview_bands.h"
#include "app/views/preview_renderer.h"

#include "common/hotspot_record.h"
#include "engine/document/layers/hotspots.h"
#include "engine/document/layers/layer_images.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "flat_view_fixture.h"
#include "support/view_documents.h"

#include <cmath>
#include <memory>

namespace {

constexpr uint32_t kLayerPaint = 0x80102030u;
constexpr unsigned char kColour[3] = {10, 200, 30};

// Makes a one-coloured opaque picture on the heap. The callers here hand it to an InputImage as
// its fullImage, the picture that layers and embedded hotspots are drawn from.
cbl::PanoImage* solid(int w, int h)
{
    auto* picture = new cbl::PanoImage(w, h, cbl::tPixelType::pixRGBA8);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned char* p = picture->rows[y] + x * 4;
            std::copy(kColour, kColour + 3, p);
            p[3] = 0; // opaque
        }
    return picture;
}

// Shared base for the layer and embedded hotspot tests. A derived SetUp() calls open() with its
// document first and adds its graphics afterwards; the tests then draw into paint and probe it
// with coloured() and untouched(), which cannot both hold for one pixel because kLayerPaint and
// kColour lie far more than 2 apart.
class PreviewPictures : public vxtest::FlatView {
protected:
    void open(std::unique_ptr<cbl::PanoramaProject> p)
    {
        // The project moves in first, since props and the renderer below take raw pointers to it.
        project = std::move(p);
        props.project = project.get();
        props.document = project->document;
        project->document->SizeUpdate();
        // Content and view have the same size, so a fraction of the document times 400 or 200 is a
        // paint pixel.
        showContent(400, 200, 400, 200);
        renderer = std::make_unique<cbl::PreviewRenderer>(project.get(), nullptr);
        paint = QImage(400, 200, QImage::Format_ARGB32);
        paint.fill(kLayerPaint);
    }
    cbl::PanoramaBase* doc() { return project->document; }
    cbl::_PREVUPDATEINFO info()
    {
        cbl::_PREVUPDATEINFO i;
        // Points at the fixture's member, so refilling paint in place between draws keeps an
        // earlier info usable.
        i.dest = &paint;
        return i;
    }
    // The graphic's colour, within the resampling's rounding.
    bool coloured(int x, int y) const
    {
        const unsigned char* p = paint.constScanLine(y) + x * 4;
        for (int c = 0; c < 3; ++c)
            if (std::abs(p[c] - kColour[c]) > 2)
                return false;
        return true;
    }
    // Compares the whole 32-bit value, so a changed fourth byte counts as a touch too.
    bool untouched(int x, int y) const { return paint.pixel(x, y) == kLayerPaint; }

    std::unique_ptr<cbl::PanoramaProject> project;
    std::unique_ptr<cbl::PreviewRenderer> renderer;
    QImage paint;
};

class LayerPictures : public PreviewPictures {
protected:
    void SetUp() override
    {
        PreviewPictures::SetUp();
        open(vxtest::singleRowDocument({{400, 200, 0, 0, 0}}));
        if (!doc()->layerImages)
            doc()->layerImages = new cbl::LayerImages();
        cbl::_LayerImage layer;
        layer.image = new cbl::InputImage();
        layer.image->fullImage = solid(40, 20);
        layer.x = 0.5, layer.y = 0.5, layer.size = 0.25; // 100 x 50 around (200, 100)
        // Tests reach the layer through list[0] from here on; the local is a separate copy, so
        // changing it would have no effect on the drawing.
        doc()->layerImages->list.push_back(layer);
    }
};

TEST_F(LayerPictures, FlatLayerFillsItsTurnedRectangleOnly)
{
    // Unturned, the layer covers x 150 ... 250 and y 75 ... 125. A quarter turn swaps the extents
    // to x 175 ... 225 and y 50 ... 150, so (160, 100) changes from inside to outside and (180,
    // 55) from outside to inside.
    const struct {
        double angle;
        std::vector<QPoint> inside, outside;
    } cases[] = {
        {0.0, {{200, 100}, {155, 80}, {245, 120}}, {{140, 100}, {200, 70}, {260, 100}, {10, 10}}},
        {M_PI / 2, {{200, 100}, {180, 55}, {220, 145}}, {{160, 100}, {240, 100}, {200, 40}}},
    };
    for (const auto& c : cases) {
        // Without the refill, the first angle's pixels would still be there when the second
        // angle's outside points are checked.
        paint.fill(kLayerPaint);
        doc()->layerImages->list[0].angle = c.angle;
        cbl::_PREVUPDATEINFO i = info();
        renderer->DrawLayerImages(&i, doc(), &props, 0, 0);
        for (QPoint p : c.inside)
            EXPECT_TRUE(coloured(p.x(), p.y())) << c.angle << ": " << p.x() << "," << p.y();
        for (QPoint p : c.outside)
            EXPECT_TRUE(untouched(p.x(), p.y())) << c.angle << ": " << p.x() << "," << p.y();
    }
    // The window's re-expressed place never reaches the document.
    EXPECT_EQ(doc()->layerImages->list[0].x, 0.5);
    EXPECT_EQ(doc()->layerImages->list[0].size, 0.25);
}

TEST_F(LayerPictures, RenderShowsLayersInGraphicsAndFinishModesOnly)
{
    const struct {
        cbl::tPanoEditMode mode;
        bool shown;
    } cases[] = {{cbl::editGraphics, true}, {cbl::editFinish, true}, {cbl::editImageOrder, false}};
    for (const auto& c : cases) {
        project->editor->mode = c.mode;
        paint.fill(kLayerPaint);
        // Goes through render() rather than DrawLayerImages, because the choice by edit mode is
        // what is tested. (100, 100) lies left of the layer and must not take its colour in any of
        // the modes.
        renderer->render(doc(), &props, paint, QRect(0, 0, 400, 200));
        EXPECT_EQ(coloured(200, 100), c.shown) << int(c.mode);
        EXPECT_FALSE(coloured(100, 100)) << int(c.mode);
    }
}

TEST_F(LayerPictures, NothingWithoutLayersOrPictures)
{
    cbl::_PREVUPDATEINFO i = info();
    doc()->layerImages->list[0].image->selected = false;
    // Deleted and cleared together, as the layer stays in the list and is visited by the draw that
    // follows.
    delete doc()->layerImages->list[0].image->fullImage;
    doc()->layerImages->list[0].image->fullImage = nullptr;
    renderer->DrawLayerImages(&i, doc(), &props, 0, 0);
    EXPECT_TRUE(untouched(200, 100));
    // A null info has nowhere to draw; the call just has to return. The final check on the paint
    // covers it together with the draw after the layers are gone.
    renderer->DrawLayerImages(nullptr, doc(), &props, 0, 0);
    delete doc()->layerImages;
    doc()->layerImages = nullptr;
    renderer->DrawLayerImages(&i, doc(), &props, 0, 0);
    EXPECT_TRUE(untouched(200, 100));
}

// A bitmap hotspot in mode 1, which takes its picture from fullImage and its width from
// embeddedWidth as a fraction of the document's width.
class EmbeddedHotspot : public PreviewPictures {
protected:
    void SetUp() override
    {
        PreviewPictures::SetUp();
        open(vxtest::kind1Document({{400, 200, 0, 0, 0}}));
        if (!doc()->hotspots)
            doc()->hotspots = new cbl::Hotspots();
        spot = new cbl::hotSpotv3();
        spot->type = cbl::hsBitmap;
        spot->bitmapMode = 1;
        spot->x = 0.5, spot->y = 0.5;
        spot->embeddedWidth = 0.1f;
        spot->image = new cbl::InputImage();
        spot->image->fullImage = solid(40, 20);
        doc()->hotspots->addHotspot(spot);
    }
    void draw()
    {
        // Starting from fresh paint makes changed() count the pixels of the latest draw alone.
        paint.fill(kLayerPaint);
        cbl::_PREVUPDATEINFO i = info();
        renderer->DrawBitmapHotspots(&i, doc(), &props, 0, 0);
    }
    // Counts touched pixels over the whole paint, which also catches strays that the single probes
    // would miss.
    int changed() const
    {
        int n = 0;
        for (int y = 0; y < paint.height(); ++y)
            for (int x = 0; x < paint.width(); ++x)
                n += paint.pixel(x, y) != kLayerPaint;
        return n;
    }
    cbl::hotSpotv3* spot = nullptr;
};

TEST_F(EmbeddedHotspot, ProjectedAroundItsPlaceWithItsTransparency)
{
    ASSERT_EQ(doc()->panoramaType, 1);
    draw();
    EXPECT_TRUE(coloured(200, 100));
    EXPECT_TRUE(untouched(5, 5));
    EXPECT_TRUE(untouched(395, 195));
    // A tenth of the 400 pixels wide, at its own aspect: 40 x 20 around the centre.
    EXPECT_TRUE(coloured(182, 92));
    EXPECT_TRUE(coloured(217, 107));
    EXPECT_TRUE(untouched(175, 100));
    EXPECT_TRUE(untouched(200, 85));
    // The margin of 120 equals the rectangle's perimeter, 2 * (40 + 20), so the edges may fall
    // about a pixel either way.
    EXPECT_NEAR(changed(), 40 * 20, 120);
    // The paint's fourth byte stays everywhere.
    for (int y = 0; y < paint.height(); ++y)
        for (int x = 0; x < paint.width(); ++x)
            ASSERT_EQ(qAlpha(paint.pixel(x, y)), qAlpha(kLayerPaint)) << x << "," << y;

    // Fully transparent: nothing; the under-pointer value for the hovered one.
    spot->transparency = 100;
    draw();
    EXPECT_EQ(changed(), 0);
    // The spot's own transparency is still 100, so if the graphic shows now, the hover value was
    // the one used.
    props.hoverHotspot = spot;
    spot->hoverTransparency = 0;
    draw();
    EXPECT_TRUE(coloured(200, 100));
    // Half: between the paint and the graphic.
    spot->hoverTransparency = 50;
    draw();
    const unsigned char* p = paint.constScanLine(100) + 200 * 4;
    // 0x20 is byte 1 of kLayerPaint; kColour has 200 there, the widest gap of the three channels,
    // which makes a mix easy to tell from both ends.
    EXPECT_GT(p[1], 0x20);
    EXPECT_LT(p[1], kColour[1]);
}

// On the sphere, above the horizon: the pixels lie where the band's outline says.
class EmbeddedOnTheSphere : public PreviewPictures {
protected:
    void SetUp() override
    {
        PreviewPictures::SetUp();
        open(vxtest::singleRowDocument({{400, 200, 0, 0, 0}}));
        // A full turn by a half turn on 400 x 200 pixels, which is 0.9 degrees per pixel both
        // ways.
        doc()->cropRect[0] = 0, doc()->cropRect[1] = 360, doc()->cropRect[2] = -90, doc()->cropRect[3] = 90;
        doc()->options->panoConfig.horizonFlag = true; // spherical rows
        if (!doc()->hotspots)
            doc()->hotspots = new cbl::Hotspots();
    }
};

TEST_F(EmbeddedOnTheSphere, PixelsInsideTheirOutline)
{
    auto* spot = new cbl::hotSpotv3();
    spot->type = cbl::hsBitmap;
    spot->bitmapMode = 1;
    // Height 0.25 is row 50, or tilt 90 - 0.25 * 180 = 45 degrees, far enough from the horizon for
    // the projection to distort the graphic visibly.
    spot->x = 0.3, spot->y = 0.25;
    spot->embeddedWidth = 0.1f;
    spot->image = new cbl::InputImage();
    spot->image->fullImage = solid(40, 20);
    doc()->hotspots->addHotspot(spot);
    doc()->hotspots->selected = spot;
    project->editor->mode = cbl::editHotspots;

    cbl::_PREVUPDATEINFO i = info();
    renderer->DrawBitmapHotspots(&i, doc(), &props, 0, 0);
    // Grows from a null rectangle, which a union ignores, to the bounding box of the changed
    // pixels.
    QRect drawn;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 400; ++x)
            if (!untouched(x, y))
                drawn |= QRect(x, y, 1, 1);
    ASSERT_FALSE(drawn.isEmpty());
    QRectF outline;
    for (const cbl::BandItem& b : cbl::computeBands(*renderer, doc(), &props, 400, 200))
        if (b.kind == cbl::BandItem::drawerBand)
            outline |= QRectF(b.bandSegment.p1(), b.bandSegment.p2()).normalized();
    ASSERT_FALSE(outline.isEmpty());
    // The pixels and the outline come from separate calls, so this fails if the two disagree on
    // the projection; two pixels are allowed on each side for rounding.
    EXPECT_TRUE(outline.adjusted(-2, -2, 2, 2).contains(QRectF(drawn))) << drawn.y() << " " << outline.y();
    // Around (0.3 W, 0.25 H).
    EXPECT_TRUE(drawn.contains(QPoint(120, 50)));
}

} // namespace
