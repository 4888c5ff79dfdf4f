// The graphics handler (edit mode 8) on an imported panorama with two flat layers and one
// placed on the sphere: selection, grab zones and cursors, turning, resizing, moving, and
// the right-button scroll.
#include "tests/app/views/panorama_handler_fixture.h"

#include "engine/document/layers/layer_images.h"
#include "support/posed_images.h"

#include <cmath>

namespace {

using cbl::_LayerImage;

class GraphicsHandler : public vxtest::PanoramaHandlerTest {
protected:
    void SetUp() override
    {
        PanoramaHandlerTest::SetUp();
        panorama();
        layers();
        handler = make<cbl::GraphicsMouseHandler>();
    }
    void TearDown() override
    {
        handler.reset();
        PanoramaHandlerTest::TearDown();
    }
    // 0: landscape 200 x 100, 400 panorama pixels wide, centred at the view's centre (300, 200);
    // 1: portrait 100 x 200, 200 pixels wide, centred at window (-100, 200); 2: 200 x 200 on
    // the sphere, 20 degrees wide, at pan 270 (window 1300, 200) until onlySphere.
    void layers()
    {
        for (_LayerImage& l : doc->layerImages->list)
            delete l.image;
        doc->layerImages->list.clear();
        flat(0.5, 0.5, 0.1, 200, 100);
        flat(0.4, 0.5, 0.05, 100, 200);
        _LayerImage sphere;
        sphere.image = vxtest::posedImage(200, 200, {270, 0, 0, 20}).release();
        sphere.is3D = true;
        doc->layerImages->list.push_back(sphere);
    }
    void flat(double x, double y, double size, int w, int h)
    {
        _LayerImage layer;
        layer.image = vxtest::posedImage(w, h, {}).release();
        layer.x = x, layer.y = y, layer.size = size;
        doc->layerImages->list.push_back(layer);
    }
    _LayerImage& layer(int k) { return doc->layerImages->list[size_t(k)]; }
    // Window point of picture point (px, py) of flat layer k.
    QPointF at(int k, double px, double py)
    {
        const _LayerImage& l = layer(k);
        const auto& d = l.image->dimension(cbl::inputFull);
        const double sw = kW * l.size, sh = sw * d.height / d.width;
        const double u = px * sw / d.width - sw / 2, v = py * sh / d.height - sh / 2;
        const double c = std::cos(l.angle), s = std::sin(l.angle);
        return {kW * l.x + u * c - v * s - kScrollX, kH * l.y + u * s + v * c - kScrollY};
    }
    QPoint pixel(const QPointF& p) { return QPoint(int(std::lround(p.x())), int(std::lround(p.y()))); }
    // The sphere layer at the view's centre, the flat ones out of the view.
    void onlySphere()
    {
        layer(0).x = 0.9;
        layer(1).x = 0.1;
        layer(2).image->projection.yaw = 180;
    }

    std::unique_ptr<cbl::GraphicsMouseHandler> handler;
};

TEST_F(GraphicsHandler, PressOnEmptySpaceDeselectsEverything)
{
    for (int k = 0; k < 3; ++k)
        layer(k).image->selected = true;
    editor().current = 0;
    host.clear();
    const cbl::_trect r = press(*handler, 20, 40);
    EXPECT_EQ(editor().current, -1);
    for (int k = 0; k < 3; ++k)
        EXPECT_FALSE(layer(k).image->selected) << k;
    EXPECT_EQ(texts(23).back(), L"2");
    EXPECT_EQ(texts(16), std::vector<std::wstring>{L"-1 0 0"});
    EXPECT_FALSE(empty(r)) << "the selection changed";

    const double x = layer(0).x, size = layer(0).size, angle = layer(0).angle;
    host.clear();
    move(*handler, 300, 200);
    move(*handler, 350, 250);
    EXPECT_EQ(layer(0).x, x);
    EXPECT_EQ(layer(0).size, size);
    EXPECT_EQ(layer(0).angle, angle);
    EXPECT_EQ(count(12), 0);
}

TEST_F(GraphicsHandler, ZonesAndCursorsOfAFlatLayer)
{
    struct Case {
        double px, py, angleDeg;
        int action, cursor;
    };
    // m = 100: corners within 10 picture pixels, edges within 5.
    const Case cases[] = {
        {5, 5, 0, 0, 8},     {195, 96, 0, 0, 8},   {100, 2, 0, 2, 5},   {100, 98, 0, 2, 5},
        {2, 50, 0, 2, 4},    {198, 50, 0, 2, 4},   {100, 50, 0, 1, 3},  {40, 30, 0, 1, 3},
        {100, 2, 45, 2, 7},  {198, 50, 45, 2, 6},  {100, 98, 45, 2, 7}, {2, 50, 45, 2, 6},
    };
    for (const Case& c : cases) {
        layer(0).angle = c.angleDeg * cbl::kDegToRad;
        const QPoint p = pixel(at(0, c.px, c.py));
        host.clear();
        move(*handler, p.x(), p.y());
        EXPECT_EQ(doc->layerImages->hoverLayer, 0);
        EXPECT_EQ(handler->dragAction, c.action) << c.px << ", " << c.py << " at " << c.angleDeg;
        EXPECT_EQ(texts(23).back(), std::to_wstring(c.cursor)) << c.px << ", " << c.py << " at " << c.angleDeg;
        host.clear();
        press(*handler, p.x(), p.y());
        EXPECT_EQ(editor().current, 0);
        EXPECT_TRUE(layer(0).image->selected);
        EXPECT_EQ(handler->dragAction, c.action);
        EXPECT_EQ(texts(16), std::vector<std::wstring>{L"0 0 0"});
        if (c.action != 2) {
            EXPECT_EQ(texts(23).back(), std::to_wstring(c.cursor)) << c.px << ", " << c.py;
        }
        release(*handler, p.x(), p.y());
    }
    host.clear();
    move(*handler, 20, 40);
    EXPECT_EQ(doc->layerImages->hoverLayer, -1);
    EXPECT_EQ(texts(23).back(), L"2");
}

TEST_F(GraphicsHandler, FullTurnReturnsToThePressAngle)
{
    layer(0).angle = 0.3;
    const QPoint corner = pixel(at(0, 196, 96));
    press(*handler, corner.x(), corner.y());
    ASSERT_EQ(handler->dragAction, 0);
    // Around the centre (300, 200) clockwise on screen, through every quadrant and the axes.
    for (int step = 1; step <= 36; ++step) {
        const double a = std::atan2(corner.y() - 200.0, corner.x() - 300.0) + step * cbl::kPi / 18;
        move(*handler, 300 + int(std::lround(150 * std::cos(a))), 200 + int(std::lround(150 * std::sin(a))));
        EXPECT_GE(layer(0).angle, 0.0) << step;
        EXPECT_LT(layer(0).angle, 2 * cbl::kPi) << step;
    }
    move(*handler, 300, 350); // straight below the centre
    EXPECT_TRUE(std::isfinite(layer(0).angle));
    move(*handler, 300, 200); // on the centre
    EXPECT_TRUE(std::isfinite(layer(0).angle));
    move(*handler, corner.x(), corner.y());
    EXPECT_NEAR(layer(0).angle, 0.3, 1e-9);
    EXPECT_GE(count(12), 36);
    release(*handler, corner.x(), corner.y());
    EXPECT_EQ(handler->pressPan, -1.0);
    EXPECT_EQ(view().pressX, cbl::DisplayProps::kNoPress);
}

TEST_F(GraphicsHandler, TurnFromStraightBelowTheCentreStartsWhereThePointerIs)
{
    // The press lies exactly on the vertical through the centre: its angle is the downward
    // direction, so a small move turns the layer a little, not half a turn.
    layer(0).angle = 0.3;
    const int cx = int(std::lround(kW * layer(0).x)) - kScrollX;
    press(*handler, cx, 280);
    handler->dragAction = 0;
    move(*handler, cx + 3, 280);
    const double turned = std::remainder(layer(0).angle - 0.3, 2 * cbl::kPi);
    EXPECT_LT(std::abs(turned), 0.1);
    EXPECT_NE(turned, 0.0);
}

TEST_F(GraphicsHandler, ResizeStopsAtThePanoramaWidth)
{
    struct Case {
        int k;
        double px, py, limit;
    };
    // Landscape: the panorama's width; portrait (w / h = 0.5): as high as the panorama is wide.
    const Case cases[] = {{0, 198, 50, 1.0}, {1, 50, 198, 0.5}};
    for (const Case& c : cases) {
        layers();
        layer(0).x = c.k == 0 ? 0.5 : 0.9;
        layer(1).x = c.k == 1 ? 0.5 : 0.1;
        const QPoint edge = pixel(at(c.k, c.px, c.py));
        press(*handler, edge.x(), edge.y());
        ASSERT_EQ(editor().current, c.k);
        ASSERT_EQ(handler->dragAction, 2);
        const double before = layer(c.k).size;
        move(*handler, 300 + (edge.x() - 300) * 2, 200 + (edge.y() - 200) * 2);
        EXPECT_NEAR(layer(c.k).size, std::min(2 * before, c.limit), 0.02 * before);
        move(*handler, 300 + (edge.x() - 300) * 400, 200 + (edge.y() - 200) * 400);
        EXPECT_DOUBLE_EQ(layer(c.k).size, c.limit);
        release(*handler, 0, 0);
    }
}

TEST_F(GraphicsHandler, MoveKeepsTheGrabbedPointAndTheCentreInside)
{
    const QPoint grabbed = pixel(at(0, 150, 60));
    press(*handler, grabbed.x(), grabbed.y());
    ASSERT_EQ(handler->dragAction, 1);
    move(*handler, grabbed.x() + 30, grabbed.y() - 20);
    const QPointF now = at(0, 150, 60);
    EXPECT_NEAR(now.x(), grabbed.x() + 30, 1.0);
    EXPECT_NEAR(now.y(), grabbed.y() - 20, 1.0);

    // Far past the top left: the centre stops on the edge.
    vxtest::RecordingHost::setScroll(window.get(), 0, 0);
    move(*handler, -5000, -5000);
    EXPECT_EQ(layer(0).x, 0.0);
    EXPECT_EQ(layer(0).y, 0.0);
    // With the pointer at or past the right edge (u >= 1) the layer stays.
    vxtest::RecordingHost::setScroll(window.get(), kW - 100, kScrollY);
    move(*handler, 100, 200);
    EXPECT_EQ(layer(0).x, 0.0);
    move(*handler, 150, 2500);
    EXPECT_EQ(layer(0).x, 0.0);
    move(*handler, 50, 5000);
    EXPECT_GT(layer(0).x, 0.9);
    EXPECT_EQ(layer(0).y, 1.0);
}

TEST_F(GraphicsHandler, SphereLayerTurnsResizesAndMoves)
{
    onlySphere();
    _LayerImage& s = layer(2);
    cbl::tImageProjection& p = s.image->projection;
    const cbl::_t2DR centre = onWindow(s.image, 100, 100);
    ASSERT_NEAR(centre.x, 300, 2);
    ASSERT_NEAR(centre.y, 200, 2);

    // Moving: the grabbed picture point follows the pointer.
    const cbl::_t2DR inside = onWindow(s.image, 120, 90);
    press(*handler, int(inside.x), int(inside.y));
    ASSERT_EQ(editor().current, 2);
    ASSERT_EQ(handler->dragAction, 1);
    move(*handler, int(inside.x) + 40, int(inside.y) + 10);
    const cbl::_t2DR followed = onWindow(s.image, handler->pressImageX, handler->pressImageY);
    EXPECT_NEAR(followed.x, int(inside.x) + 40, 1.5);
    EXPECT_NEAR(followed.y, int(inside.y) + 10, 1.5);
    release(*handler, 0, 0);

    // Resizing by an edge changes the field of view.
    const cbl::_t2DR edge = onWindow(s.image, 198, 100);
    press(*handler, int(edge.x), int(edge.y));
    ASSERT_EQ(handler->dragAction, 2);
    const double fov = p.hFov;
    const cbl::_t2DR c2 = onWindow(s.image, 100, 100);
    move(*handler, int(c2.x + (edge.x - c2.x) * 1.5), int(edge.y));
    EXPECT_GT(p.hFov, fov * 1.2);
    release(*handler, 0, 0);

    // Turning by a corner changes the roll, kept in 0 ... 360.
    const cbl::_t2DR corner = onWindow(s.image, 196, 196);
    press(*handler, int(corner.x), int(corner.y));
    ASSERT_EQ(handler->dragAction, 0);
    const double roll = p.roll;
    const cbl::_t2DR c3 = onWindow(s.image, 100, 100);
    move(*handler, int(c3.x) - (int(corner.y) - int(c3.y)), int(c3.y) + (int(corner.x) - int(c3.x)));
    EXPECT_GT(std::fabs(p.roll - roll), 45.0);
    EXPECT_GE(p.roll, 0.0);
    EXPECT_LT(p.roll, 360.0);
    release(*handler, 0, 0);
}

TEST_F(GraphicsHandler, InADocumentSphereLayersOnlyTurn)
{
    handler.reset();
    window.reset();
    panorama(1);
    layers();
    handler = make<cbl::GraphicsMouseHandler>();
    // A press on a flat layer's edge: resize, with no resize cursor.
    const QPoint edge = pixel(at(0, 198, 50));
    host.clear();
    press(*handler, edge.x(), edge.y());
    ASSERT_EQ(editor().current, 0);
    EXPECT_EQ(handler->dragAction, 2);
    EXPECT_EQ(handler->pressPan, -1.0);
    EXPECT_TRUE(texts(23).empty());
    release(*handler, 0, 0);

    onlySphere();
    _LayerImage& s = layer(2);
    cbl::tImageProjection& p = s.image->projection;
    struct Case {
        double px, py;
        int action;
        bool changes;
    };
    const Case cases[] = {{120, 90, 1, false}, {198, 100, 2, false}, {196, 196, 0, true}};
    for (const Case& c : cases) {
        const cbl::_t2DR q = onWindow(s.image, c.px, c.py);
        press(*handler, int(q.x), int(q.y));
        ASSERT_EQ(editor().current, 2);
        ASSERT_EQ(handler->dragAction, c.action);
        const double yaw = p.yaw, pitch = p.pitch, fov = p.hFov, roll = p.roll;
        move(*handler, int(q.x) - 60, int(q.y) + 50);
        EXPECT_EQ(p.yaw == yaw && p.pitch == pitch && p.hFov == fov && p.roll == roll, !c.changes) << c.action;
        release(*handler, 0, 0);
    }
}

TEST_F(GraphicsHandler, RightDragScrollsTheView)
{
    delete doc->layerImages;
    doc->layerImages = nullptr;
    host.clear();
    press(*handler, 200, 150, 0, 2);
    cbl::_trect r;
    handler->MouseMove(180, 170, r, 8);
    EXPECT_EQ(view().scrollValue(true), kScrollX + 20);
    EXPECT_EQ(view().scrollValue(false), kScrollY - 20);
    EXPECT_FALSE(empty(r));
    handler->MouseMove(170, 170, r, 8);
    EXPECT_EQ(view().scrollValue(true), kScrollX + 30);
    EXPECT_EQ(texts(23).back(), L"0");
    // A left press without layers is ignored.
    press(*handler, 100, 100);
    EXPECT_TRUE(count(16) == 0);
}

} // namespace
