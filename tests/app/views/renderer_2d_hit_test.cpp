// Which image or layer lies under a window point of a flat view, and the direction it shows.
#include "app/views/renderer_2d.h"
#include "app/views/view_hooks.h"
#include "engine/document/layers/hotspots.h"
#include "engine/document/layers/layer_images.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/geometry/mapper.h"
#include "flat_view_fixture.h"
#include "support/posed_images.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using cbl::InputImage;
using cbl::Renderer2D;

namespace {

// A full sphere at 2 pixels per degree: pan p shows at column 2 p, tilt t (upward) at row 180 - 2 t.
class FlatViewHits : public vxtest::FlatView {
protected:
    void SetUp() override
    {
        FlatView::SetUp();
        showContent(720, 360, 720, 360);
    }
    // The four coordinates are written into the fixture's members, so a test reads them after the
    // call and must reset them itself to see a second write.
    int imageAt(std::vector<InputImage*> images, double pan, double tiltUp, bool preferSelected = false)
    {
        return Renderer2D::getImageAt(images, cbl::inputFull, cbl::transSpherical, &props, column(pan), row(tiltUp),
                                      &imgX, &imgY, &idealX, &idealY, 720, 360, preferSelected, &full);
    }
    static int column(double pan) { return static_cast<int>(2 * pan); }
    static int row(double tiltUp) { return static_cast<int>(180 - 2 * tiltUp); }

    cbl::_tFOVSection full{0, 360, -90, 90};
    // The starting value 7 differs from the -1 of a miss, so an output that was never written can
    // be recognised.
    double imgX = 7, imgY = 7, idealX = 7, idealY = 7;
};

} // namespace

TEST_F(FlatViewHits, NearerCentreWinsUnlessASelectedImageIsPreferred)
{
    // Both images are 60 degrees wide, so on the horizon they cover pan 140 to 200 and 160 to 220
    // and share 160 to 200. Pan 188 is 18 degrees from the first centre and 2 from the second; pan
    // 150 lies in the first alone.
    auto a = vxtest::posedImage(80, 60, {170, 0, 0, 60});
    auto b = vxtest::posedImage(80, 60, {190, 0, 0, 60});
    struct Case {
        double pan;
        bool selectA, prefer;
        int expected;
        const char* what;
    };
    const Case cases[] = {
        {172, false, false, 0, "nearer the first centre"},
        {188, false, false, 1, "nearer the second centre"},
        {188, true, false, 1, "selection counts only when preferred"},
        {188, true, true, 0, "a selected image wins anywhere inside it"},
        {150, false, false, 0, "inside the first only"},
    };
    for (const Case& c : cases) {
        a->selected = c.selectA;
        EXPECT_EQ(imageAt({a.get(), b.get()}, c.pan, 0, c.prefer), c.expected) << c.what;
        EXPECT_GE(imgX, 0) << c.what;
        EXPECT_LT(imgX, 80) << c.what;
        // All points lie on the horizon, which runs through the middle row of the 60-row image.
        EXPECT_NEAR(imgY, 30, 1.5) << c.what;
    }
}

TEST_F(FlatViewHits, EqualDistancesGoToTheLaterImage)
{
    auto a = vxtest::posedImage(80, 60, {180, 0, 0, 60});
    auto b = vxtest::posedImage(80, 60, {180, 0, 0, 60});
    // Asking again with the images swapped shows that the place in the list decides, not the image
    // itself.
    EXPECT_EQ(imageAt({a.get(), b.get()}, 185, 5), 1);
    EXPECT_EQ(imageAt({b.get(), a.get()}, 185, 5), 1);
}

TEST_F(FlatViewHits, OutsideEveryImageGivesMinusOne)
{
    auto a = vxtest::posedImage(80, 60, {180, 0, 0, 60});
    EXPECT_EQ(imageAt({a.get()}, 20, 0), -1);
    EXPECT_EQ(imgX, -1);
    EXPECT_EQ(imgY, -1);
    EXPECT_EQ(idealX, -1);
    EXPECT_EQ(idealY, -1);
    // The previous miss left -1 here. Without the reset the check after the empty list would pass
    // even if nothing were written.
    imgX = 7;
    EXPECT_EQ(imageAt({}, 180, 0), -1);
    EXPECT_EQ(imgX, -1);
}

TEST_F(FlatViewHits, LensMovesTheImagePointButNotTheIdealOne)
{
    auto a = vxtest::posedImage(80, 60, {180, 0, 0, 60});
    // The point hit below lies 15 degrees right of the image centre and 10 above it, far enough
    // out for the lens to move it by more than half a pixel. The ideal coordinates leave the lens
    // out.
    a->setLens(0.0, -0.2, 0.0, 0.0, {}, {}, cbl::VXRegistration::lensRectilinear, false);
    EXPECT_EQ(imageAt({a.get()}, 195, 10), 0);
    EXPECT_GT(std::hypot(imgX - idealX, imgY - idealY), 0.5);
}

TEST_F(FlatViewHits, AZeroSizedWindowHitsNothing)
{
    auto a = vxtest::posedImage(80, 60, {180, 0, 0, 60});
    std::vector<InputImage*> images{a.get()};
    for (const auto& size : {std::pair<int, int>{0, 360}, {720, 0}}) {
        EXPECT_EQ(Renderer2D::getImageAt(images, cbl::inputFull, cbl::transSpherical, &props, 360, 180, &imgX, &imgY,
                                         &idealX, &idealY, size.first, size.second, false, &full),
                  -1);
        EXPECT_EQ(imgX, -1);
        double tilt = 5, pan = 5;
        // The angle query reports the same empty window by returning false.
        EXPECT_FALSE(Renderer2D::getAngleAt(true, &props, 360, 180, size.first, size.second, &tilt, &pan, &full));
    }
}

TEST_F(FlatViewHits, PlanarDocumentPointsMapThroughTheImage)
{
    // Document coordinates 0..800 x 0..400 over a 400 x 200 content: 2 document units per
    // window pixel.
    showContent(400, 200, 200, 100);
    auto a = vxtest::posedImage(100, 80, {});
    a->projection.type = cbl::transPlanar;
    std::vector<InputImage*> images{a.get()};
    // The 200 x 100 window shows the top left quarter of the content. At 2 document units per
    // pixel, window point (20, 15) becomes (40, 30), with no half-pixel shift.
    cbl::_tFOVSection sheet{0, 800, 0, 400};
    const int k = Renderer2D::getImageAt(images, cbl::inputFull, cbl::transPlanar, &props, 20, 15, &imgX, &imgY, &idealX,
                                         &idealY, 200, 100, false, &sheet);
    // Window (20, 15) stands for document (40, 30): the image's inverse mapping of that point.
    const cbl::VXRenderer::Mapper intoImage(true, a->projection.getInverseMapping(a->dimension(cbl::inputFull), 1.0, true),
                                            cbl::VXRenderer::mappingTransform());
    cbl::_t2DR p{40, 30, 0};
    ASSERT_TRUE(intoImage.inverseTransform(p));
    // Makes sure the chosen point falls inside the 100 x 80 image; otherwise the expected hit
    // below would have no basis.
    ASSERT_TRUE(p.x >= 0 && p.x < 100 && p.y >= 0 && p.y < 80) << p.x << " " << p.y;
    EXPECT_EQ(k, 0);
    EXPECT_DOUBLE_EQ(imgX, p.x);
    EXPECT_DOUBLE_EQ(imgY, p.y);
    // No lens was set, so the ideal point equals the image point.
    EXPECT_DOUBLE_EQ(idealX, p.x);
}

TEST_F(FlatViewHits, AngleOfWindowPoints)
{
    // Finer: 4 pixels per degree, so that the bottom row's centre lies 0.125 degrees above the pole.
    showContent(1440, 720, 1440, 720);
    double tiltUp = 0, pan = 0;
    // The centre of row 719 lies at 719.5 / 4 = 179.875 degrees from the top, which is tilt
    // -89.875. The angles come back in radians.
    EXPECT_TRUE(Renderer2D::getAngleAt(true, &props, 720, 719, 1440, 720, &tiltUp, &pan, &full));
    EXPECT_NEAR(tiltUp * cbl::kRadToDeg, -90.0, 0.2);

    // A section of +-45 degrees: a point below it is outside, its angles are still written.
    cbl::_tFOVSection band{0, 360, -45, 45};
    showContent(720, 180, 720, 360);
    // Row 250 gives 45 - 250.5 / 2 = -80.25 degrees, below the section's end at -45, hence false.
    // Column 100 gives 100.5 / 2 = 50.25. Row 100, checked last, gives -5.25 and lies inside.
    EXPECT_FALSE(Renderer2D::getAngleAt(true, &props, 100, 250, 720, 360, &tiltUp, &pan, &band));
    EXPECT_NEAR(tiltUp * cbl::kRadToDeg, 45 - 250.5 / 2, 1e-6);
    EXPECT_NEAR(pan * cbl::kRadToDeg, 50.25, 1e-6);
    EXPECT_TRUE(Renderer2D::getAngleAt(true, &props, 100, 100, 720, 360, &tiltUp, &pan, &band));
}

namespace {

// A multi-row document with a layer list over the full sphere of 720 x 360.
class FlatViewLayers : public FlatViewHits {
protected:
    void SetUp() override
    {
        FlatViewHits::SetUp();
        doc->docWidth = 720;
        doc->docHeight = 360;
        doc->layerImages = new cbl::LayerImages();
        props.document = doc;
    }
    // The layer in the list takes over the image pointer. Use the returned reference only until
    // another layer is added: SelectedLayersWin is done with its wide layer before it adds the one
    // on the sphere.
    cbl::_LayerImage& flat(double x, double y, double size, double angleDeg, int w = 200, int h = 100)
    {
        cbl::_LayerImage layer;
        layer.image = vxtest::posedImage(w, h, {}).release();
        layer.x = x, layer.y = y, layer.size = size, layer.angle = angleDeg * cbl::kDegToRad;
        doc->layerImages->list.push_back(layer);
        return doc->layerImages->list.back();
    }
    cbl::_LayerImage& onSphere(const vxtest::Pose& pose)
    {
        cbl::_LayerImage layer;
        layer.image = vxtest::posedImage(80, 60, pose).release();
        layer.is3D = true;
        doc->layerImages->list.push_back(layer);
        return doc->layerImages->list.back();
    }
    int layerAt(double x, double y)
    {
        return Renderer2D::getLayerImageAt2D(doc, &props, static_cast<int>(x), static_cast<int>(y), &imgX, &imgY, &idealX,
                                             &idealY, 720, 360);
    }

    // Has to come before doc, which is initialised from it.
    std::unique_ptr<cbl::PanoramaProject> project = std::make_unique<cbl::PanoramaProject>(L"layers", 1, 2);
    cbl::PanoramaBase* doc = project->document;
};

} // namespace

TEST_F(FlatViewLayers, RotatedFlatLayerContainsItsRectangleOnly)
{
    // Centre (360, 180), 144 x 72 window pixels, turned 30 degrees clockwise.
    flat(0.5, 0.5, 0.2, 30);
    // Window y grows downward, so this rotation by a positive angle turns clockwise on screen.
    const double c = std::cos(30 * cbl::kDegToRad), s = std::sin(30 * cbl::kDegToRad);
    struct Case {
        double u, v; // along and across the layer, window pixels from its centre
        int expected;
    };
    // The half sizes are 72 along and 36 across the layer. Points at 68, 70 or 34 are just inside;
    // 75, 76, 38 and 39 are just outside.
    const Case cases[] = {{68, 0, 0},   {0, 34, 0},   {-66, -33, 0}, {70, 34, 0},
                          {75, 38, -1}, {-75, 38, -1}, {0, 39, -1},  {76, 0, -1}};
    for (const Case& k : cases) {
        const double x = 360 + c * k.u - s * k.v, y = 180 + s * k.u + c * k.v;
        EXPECT_EQ(layerAt(x, y), k.expected) << k.u << ", " << k.v;
    }
    // Inside the unturned rectangle but not the turned one, and the other way round.
    EXPECT_EQ(layerAt(360 + 70, 180 - 30), -1);
    // Turned back by 30 degrees, (45, 62) becomes about (70, 31), inside 72 x 36, although 62
    // exceeds the unturned half height. The point before it, (70, -30), becomes about (46, -61)
    // and falls outside.
    EXPECT_EQ(layerAt(360 + 45, 180 + 62), 0);
    // On the axis 50 window pixels right of the centre: 50 * 200 / 144 image pixels from its middle.
    EXPECT_EQ(layerAt(360 + 50 * c, 180 + 50 * s), 0);
    EXPECT_NEAR(imgX, 100 + 50 * 200.0 / 144, 1.0);
    EXPECT_NEAR(imgY, 50, 1.0);
    EXPECT_DOUBLE_EQ(idealX, imgX);
}

TEST_F(FlatViewLayers, SelectedLayersWin)
{
    flat(0.5, 0.5, 0.1, 0);
    // This layer is 216 x 108 pixels around (396, 180) and so also contains (360, 180), the centre
    // of the first one. Both are hit there, and only distance or selection can decide.
    cbl::_LayerImage& wide = flat(0.55, 0.5, 0.3, 0);
    EXPECT_EQ(layerAt(360, 180), 0) << "the nearer centre";
    wide.image->selected = true;
    EXPECT_EQ(layerAt(360, 180), 1) << "a selected flat layer wins";

    // A selected layer on the sphere is returned before any flat layer is looked at.
    cbl::_LayerImage& sphere = onSphere({180, 0, 0, 60});
    // Merely adding a layer on the sphere changes nothing; it takes precedence only once its image
    // is selected.
    EXPECT_EQ(layerAt(360, 180), 1);
    sphere.image->selected = true;
    EXPECT_EQ(layerAt(362, 182), 2);
    EXPECT_GE(imgX, 0);
}

TEST_F(FlatViewHits, SingleRowLayersOnTheSphereAreHitInTheDocumentsSection)
{
    // A single-row spherical panorama of pan 0 .. 180 and tilt -45 .. 45 at 2 pixels per degree:
    // the preview draws a layer at pan 90 in the window's middle, so a click there hits it.
    showContent(360, 180, 360, 180);
    cbl::PanoramaProject project(L"single", 1, 0);
    cbl::PanoramaBase* doc = project.document;
    doc->options->panoConfig.horizonFlag = true;
    // Pan from 0 to 180 and tilt from -45 to 45. With this section column 180 of the window is pan
    // 90, the layer's centre, and column 90 is pan 45, outside its 20 degrees. Were the full
    // sphere assumed instead, column 90 would be pan 90 and the last check would report a hit.
    const double crop[4] = {0, 180, -45, 45};
    std::copy(crop, crop + 4, doc->cropRect);
    doc->docWidth = 360;
    doc->docHeight = 180;
    doc->layerImages = new cbl::LayerImages();
    cbl::_LayerImage layer;
    layer.image = vxtest::posedImage(80, 60, {90, 0, 0, 20}).release();
    layer.is3D = true;
    doc->layerImages->list.push_back(layer);
    props.document = doc;
    EXPECT_EQ(Renderer2D::getLayerImageAt2D(doc, &props, 180, 90, &imgX, &imgY, &idealX, &idealY, 360, 180), 0);
    EXPECT_NEAR(imgX, 40, 1.5);
    EXPECT_NEAR(imgY, 30, 1.5);
    EXPECT_EQ(Renderer2D::getLayerImageAt2D(doc, &props, 90, 90, &imgX, &imgY, &idealX, &idealY, 360, 180), -1);
}

TEST_F(FlatViewLayers, NoLayerListNoHit)
{
    flat(0.5, 0.5, 0.2, 0);
    // Confirms that the layer can be hit, so that the later -1 is due to the missing list and not
    // to a badly placed point.
    EXPECT_EQ(layerAt(360, 180), 0);
    delete doc->layerImages;
    doc->layerImages = nullptr;
    EXPECT_EQ(layerAt(360, 180), -1);
    EXPECT_EQ(Renderer2D::getLayerImageAt2D(nullptr, &props, 360, 180, &imgX, &imgY, &idealX, &idealY, 720, 360), -1);
}

TEST_F(FlatViewHits, EmbeddedHotspotsAreHitThroughTheViewHooks)
{
    // The hooks are static and shared with other tests, so both are saved here and restored at the
    // end.
    const auto savedImageHit = cbl::Hotspots::imageHitHook;
    const auto savedZoom = cbl::Hotspots::zoomStepHook;
    cbl::Hotspots list;
    auto* hs = new cbl::hotSpotv3();
    hs->type = cbl::hsBitmap;
    hs->bitmapMode = 1; // embedded: placed on the sphere at pan 180, tilt 0
    hs->x = 0.5;
    hs->y = 0.5;
    hs->embeddedWidth = 0.1f;
    hs->image = new InputImage();
    // The image is 64 x 64, so a click near the hotspot's centre should report a point near (32,
    // 32).
    hs->image->fullImage = new cbl::PanoImage(64, 64, cbl::tPixelType::pixRGBA8);
    list.addHotspot(hs);
    auto at = [&](int x, int y) {
        return list.getHotspotAt(&full, cbl::transSpherical, &props, x, y, 720, 360, 720, 360, 1.0, &imgX, &imgY);
    };

    cbl::Hotspots::imageHitHook = nullptr;
    cbl::Hotspots::zoomStepHook = nullptr;
    EXPECT_EQ(at(360, 180), nullptr) << "without the views nothing embedded is hit";

    cbl::installViewHooks();
    // Two pixels right of and above the centre, one degree each way, which the tolerance of 2.5
    // image pixels allows for.
    EXPECT_EQ(at(362, 178), hs);
    EXPECT_NEAR(imgX, 32, 2.5);
    EXPECT_NEAR(imgY, 32, 2.5);
    EXPECT_EQ(at(100, 180), nullptr);
    EXPECT_EQ(at(362, 300), nullptr);

    cbl::Hotspots::imageHitHook = savedImageHit;
    cbl::Hotspots::zoomStepHook = savedZoom;
}
