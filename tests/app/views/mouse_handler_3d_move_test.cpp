// The multi-row views' handler following the pointer: turning cursors, image and layer
// drags, horizon levelling, crop edges, the overview's drop feedback and the status texts.
#include "app/views/renderer_2d.h"
#include "engine/document/global_config.h"
#include "engine/document/layers/layer_images.h"
#include "engine/geometry/virtual_camera.h"
#include "support/view_documents.h"
#include "tests/app/views/panorama_view_fixture.h"
#include "tests/support/program_language.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using vxtest::Pose;

using vxtest::ring;

// Drives the handler with synthetic presses, moves and releases and reads back the document, the
// redraw rectangle and what the recording host was sent. The last argument of sphere() picks the
// tab: 0 is the overview, 1 the spherical view, 2 the flat one. The horizontal-only setting and
// the default locale apply beyond a single test, so TearDown resets both before the base class
// cleans up.
class PanoramaMotion : public vxtest::PanoramaViewTest {
protected:
    void TearDown() override
    {
        cbl::globalConfig.horizontalMoveOnly = false;
        QLocale::setDefault(savedLocale);
        PanoramaViewTest::TearDown();
    }
    cbl::_trect drag(int x, int y, int keys = 4)
    {
        // The handler reports the area to redraw through r. In these tests a right edge of 0 means
        // that nothing has to be redrawn and the viewport's width means the full view. The key
        // mask is 4 for the left button, 8 for the right one and 0 for plain hovering.
        cbl::_trect r;
        handler->MouseMove(x, y, r, keys);
        return r;
    }
    QPoint pixel(const cbl::_t2DR& p) const { return {int(std::lround(p.x)), int(std::lround(p.y))}; }
    QPoint thumb(int i)
    {
        // Thumbnail rectangles are in content coordinates, so the scroll position is subtracted to
        // get the window point to click.
        const cbl::_trect r = overview().getThumbPosition(multi, i, 0);
        return {(r.left + r.right) / 2 - view().scrollValue(true), (r.top + r.bottom) / 2 - view().scrollValue(false)};
    }
    // The flat tab's window point of pixel (px, py) of an image.
    cbl::_t2DR onFlat(cbl::InputImage* image, double px, double py, cbl::tInputSize size = cbl::inputWorking)
    {
        // The section spans the full sphere, so the point refers to the uncropped layout.
        // transform() replaces the image pixel in p with the window point.
        cbl::_tFOVSection S{0, 360, -90, 90};
        const cbl::VXRenderer::Mapper mapper(
            false, image->projection.getMapping(image->dimension(size)),
            cbl::Renderer2D::getMapping(cbl::transSpherical, &view(), viewport().width(), viewport().height(), &S));
        cbl::_t2DR p{px, py, 0.0};
        mapper.transform(p);
        return p;
    }
    cbl::_LayerImage& addLayer(int w, int h, bool is3D, const Pose& pose = {})
    {
        if (!doc->layerImages)
            doc->layerImages = new cbl::LayerImages;
        cbl::_LayerImage layer;
        // The record holds a plain pointer, and release() gives up the unique_ptr's ownership so
        // that the image outlives this function. The returned reference points into the list and
        // may become invalid when another layer is added.
        layer.image = vxtest::posedImage(w, h, pose).release();
        layer.is3D = is3D;
        doc->layerImages->list.push_back(layer);
        return doc->layerImages->list.back();
    }
    struct Orientation {
        double yaw, pitch, roll;
    };
    std::vector<Orientation> orientations() const
    {
        std::vector<Orientation> o;
        for (cbl::InputImage* i : doc->images)
            o.push_back({i->projection.yaw, i->projection.pitch, i->projection.roll});
        return o;
    }
    void setOrientations(const std::vector<Orientation>& o)
    {
        for (size_t i = 0; i < o.size(); ++i) {
            doc->images[i]->projection.yaw = o[i].yaw;
            doc->images[i]->projection.pitch = o[i].pitch;
            doc->images[i]->projection.roll = o[i].roll;
        }
    }
    // The angle between the image directions of two orientation sets, largest over the images.
    double largestDifference(const std::vector<Orientation>& a, const std::vector<Orientation>& b)
    {
        // The measure is the largest difference between matching elements of the two world
        // matrices, not an angle in degrees. Comparing matrices instead of yaw, pitch and roll
        // makes different angle triples for one orientation count as equal, such as yaw 0 and yaw
        // 360.
        double worst = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            const cbl::tmatrix4x4 A = cbl::VirtualCamera::getWorldTransform(nullptr, a[i].yaw * M_PI / 180,
                                                                             a[i].pitch * M_PI / 180, a[i].roll * M_PI / 180);
            const cbl::tmatrix4x4 B = cbl::VirtualCamera::getWorldTransform(nullptr, b[i].yaw * M_PI / 180,
                                                                             b[i].pitch * M_PI / 180, b[i].roll * M_PI / 180);
            for (int k = 0; k < 16; ++k)
                worst = std::max(worst, std::abs(A.m[k] - B.m[k]));
        }
        return worst;
    }
    // A default-constructed QLocale takes the default locale of that moment, which is before a
    // test has changed it.
    QLocale savedLocale;
};

TEST_F(PanoramaMotion, TurningArrowsPointFromThePressToThePointer)
{
    sphere(ring(), 5, 1);
    // An offset of 5 against 40, about 7 degrees off the axis, still gives a straight arrow, while
    // 20 against 40, about 27 degrees, gives a diagonal one. A pointer back on the press point
    // gets cursor 3.
    const struct {
        int dx, dy, cursor;
    } cases[] = {{40, -5, 10}, {40, -20, 14}, {5, -40, 11}, {-40, 5, 9}, {0, 0, 3},
                 {-40, -20, 13}, {0, 40, 12}, {40, 20, 16}, {-40, 20, 15}};
    for (int button : {2, 1}) {
        mode(button == 2 ? 3 : 0); // the left button turns outside modes 3, 4 and 8
        for (const auto& c : cases) {
            press(*handler, 300, 200, 0, button);
            drag(300 + c.dx, 200 + c.dy, button == 2 ? 8 : 4);
            EXPECT_EQ(lastCursor(), c.cursor) << c.dx << " " << c.dy << " button " << button;
            EXPECT_EQ(handler->pointerX, 300 + c.dx);
            release(*handler, 300 + c.dx, 200 + c.dy, 0, button);
        }
    }
}

TEST_F(PanoramaMotion, SphericalImageRotationAndMove)
{
    sphere({{180, 0, 0, 60}}, 5, 1);
    cbl::InputImage* image = doc->images[0];
    mode(3);
    const cbl::_t2DR c = onView(image, 50, 37.5);
    const int cx = int(std::lround(c.x)), cy = int(std::lround(c.y));
    // Straight below the centre to straight right of it: a quarter turn.
    press(*handler, cx, cy + 100);
    // The press sets dragAction itself from the point that was hit, so the test overrides it
    // afterwards. In this file 0 turns, 1 moves and 2 resizes.
    handler->dragAction = 0;
    const cbl::_trect r = drag(cx + 300, cy);
    // Within what the rounding of the centre to whole pixels leaves.
    EXPECT_NEAR(std::abs(image->projection.roll - 360 * (image->projection.roll > 180)), 90, 0.15);
    EXPECT_EQ(r.right, viewport().width());
    EXPECT_EQ(count(12), 1);
    // An exact 0 is possible only if the step starts from the roll at the press; adding up steps
    // could leave a rounding remainder.
    drag(cx, cy + 100); // back again: the press roll exactly
    EXPECT_EQ(image->projection.roll, 0);
    release(*handler, cx, cy + 100);
    EXPECT_EQ(count(6), 1);

    // A move brings the grabbed point into the pointer's direction.
    press(*handler, cx - 30, cy + 20);
    ASSERT_EQ(handler->dragAction, 1);
    const double gx = handler->pressImageX, gy = handler->pressImageY;
    drag(520, 330);
    const cbl::tP4D want = camera().pixelToDirection({520, 330});
    // The grabbed point as the step holds it: from the image centre, at the focal length.
    const cbl::tImageProjection& p = image->projection;
    // Half the image width of 100 over the tangent of half the field of view, in pixels: for 60
    // degrees 50 / tan(30) = 86.6.
    const double f = 100 / (2 * std::tan(p.hFov * M_PI / 360));
    // The fourth component is 0, which makes this a direction: the matrix turns it but cannot
    // shift it.
    const cbl::tP4D point{gx - 50, gy - 37.5, f, 0.0};
    cbl::tP4D have = p.getImageMatrix(image->dimension(cbl::inputWorking), 0.0, true) * point;
    const double n = std::sqrt(have.x * have.x + have.y * have.y + have.z * have.z);
    have = {have.x / n, have.y / n, have.z / n, 0.0};
    // Rounding can push the dot product of two unit vectors slightly above 1, where acos would
    // return NaN.
    const double angle = std::acos(std::min(1.0, want.x * have.x + want.y * have.y + want.z * have.z)) * 180 / M_PI;
    EXPECT_LT(angle, 0.01);
    release(*handler, 520, 330);

    // Without a selected image nothing changes.
    const double yaw = image->projection.yaw;
    press(*handler, 3, 3);
    ASSERT_EQ(editor().current, -1);
    drag(300, 300);
    EXPECT_EQ(image->projection.yaw, yaw);
}

TEST_F(PanoramaMotion, FlatRotationAcrossTheSeamEqualsOneAwayFromIt)
{
    double turned[2] = {};
    for (int k = 0; k < 2; ++k) {
        // The same drag is made around yaw 180, in the middle of the layout, and around yaw 1,
        // next to its edge, where the pointer leaves on one side and comes back on the other.
        sphere({{k == 0 ? 180.0 : 1.0, 10, 0, 60}}, 5, 2);
        flatContent(700, 350);
        cbl::InputImage* image = doc->images[0];
        mode(3);
        const cbl::_t2DR c = onFlat(image, 50, 37.5);
        const int cx = int(std::trunc(c.x)), cy = int(std::trunc(c.y));
        // The % operator keeps the sign of a negative left operand, so 700 is added before the
        // second division: -28 becomes 672.
        auto wrapped = [](int x) { return (x % 700 + 700) % 700; };
        press(*handler, wrapped(cx), cy + 40);
        handler->dragAction = 0;
        drag(wrapped(cx - 30), cy - 10);
        turned[k] = image->projection.roll;
        release(*handler, 0, 0);
        // The next pass builds its document again through sphere(), so the handler is dropped here
        // and the window after it.
        handler.reset();
        window.reset();
    }
    // Two rolls of 0 would also be equal, so the drag must first have turned the image noticeably.
    EXPECT_GT(std::abs(turned[0]), 1.0);
    EXPECT_NEAR(turned[0], turned[1], 1e-9);
}

TEST_F(PanoramaMotion, HorizonStepsRotateByTheLatestMovement)
{
    sphere({{0, 20, 5, 60}, {90, -10, 0, 60}, {200, 30, -8, 60}}, 5, 2);
    flatContent(702, 351); // row 175 is the horizon
    mode(7);
    const std::vector<Orientation> start = orientations();
    const int y = 175; // every step turns about the vertical
    press(*handler, 200, y);
    drag(300, y);
    release(*handler, 300, y);
    const std::vector<Orientation> whole = orientations();
    EXPECT_GT(largestDifference(start, whole), 0.1);
    // The same 100 pixels are now covered in two steps of 50. The result matches the single step
    // only if a step applies the movement since the previous one; measuring both from the press
    // would turn by 50 + 100 pixels.
    setOrientations(start);
    press(*handler, 200, y);
    drag(250, y);
    drag(300, y);
    release(*handler, 300, y);
    EXPECT_LT(largestDifference(whole, orientations()), 1e-9);

    // Sideways only: pitch and roll stay.
    cbl::globalConfig.horizontalMoveOnly = true;
    setOrientations(start);
    press(*handler, 200, 100);
    EXPECT_EQ(lastCursor(), 4);
    // The pointer also moves 160 rows down, which must not reach pitch or roll while the setting
    // is on.
    drag(320, 260);
    EXPECT_EQ(lastCursor(), 4);
    const std::vector<Orientation> o = orientations();
    for (size_t i = 0; i < o.size(); ++i) {
        EXPECT_NEAR(o[i].pitch, start[i].pitch, 1e-9) << i;
        // The remainder folds whole turns away, so 359 against -1 counts as no change.
        EXPECT_NEAR(std::remainder(o[i].roll - start[i].roll, 360.0), 0, 1e-9) << i;
        EXPECT_GT(std::abs(std::remainder(o[i].yaw - start[i].yaw, 360.0)), 1) << i;
    }
    release(*handler, 320, 260);

    // A press beside the panorama makes the drag do nothing.
    cbl::globalConfig.horizontalMoveOnly = false;
    setOrientations(start);
    // The content is 702 x 351, so this point is outside it and the press stores a pan of -1
    // instead of an angle.
    press(*handler, 750, 400);
    EXPECT_EQ(handler->pressPan, -1.0);
    host.clear();
    const cbl::_trect r = drag(300, 175);
    EXPECT_EQ(lastCursor(), 2);
    EXPECT_EQ(r.right, 0);
    EXPECT_LT(largestDifference(start, orientations()), 1e-12);
}

TEST_F(PanoramaMotion, FlatLayerDragsInTheFlatTab)
{
    sphere(ring(), 5, 2);
    flatContent(700, 350);
    mode(8);
    // Converts layout fractions to window pixels: (0.5, 0.5) is (350, 175) in the 700 x 350
    // content.
    auto windowOf = [](double u, double v) { return QPoint(int(std::lround(u * 700)), int(std::lround(v * 350))); };
    struct Case {
        // The size limit depends on the aspect ratio: the wide layer stops at 0.5, the tall one at
        // half of that. The drag goes almost to the corner, far enough to ask for more in both
        // cases.
        int w, h;
        double cap;
    } caps[] = {{200, 100, 0.5}, {100, 200, 0.25}};
    for (const Case& c : caps) {
        // The layer records hold plain pointers, so the previous pass's image is deleted before
        // its record is removed from the list.
        for (cbl::_LayerImage& l : doc->layerImages ? doc->layerImages->list : std::vector<cbl::_LayerImage>{})
            delete l.image;
        if (doc->layerImages)
            doc->layerImages->list.clear();
        cbl::_LayerImage& layer = addLayer(c.w, c.h, false);
        layer.x = 0.5;
        layer.y = 0.5;
        layer.size = 0.1;
        const QPoint p = windowOf(0.5 + 0.04, 0.5);
        press(*handler, p.x(), p.y());
        ASSERT_EQ(editor().current, 0);
        handler->dragAction = 2;
        drag(windowOf(0.95, 0.98).x(), windowOf(0.95, 0.98).y());
        EXPECT_NEAR(doc->layerImages->list[0].size, c.cap, 1e-12) << c.w << " x " << c.h;
        release(*handler, 0, 0);
    }

    // Moving across the right edge continues from 0; y stays inside.
    cbl::_LayerImage& layer = doc->layerImages->list[0];
    // The grab is about 0.02 left of the centre and the pointer goes to 0.995, which puts the
    // centre near 1.015. It has to wrap to about 0.015, whereas the vertical drag further down
    // asks for about 1.05 and is held at 1.
    layer.x = 0.93;
    layer.y = 0.5;
    layer.size = 0.1;
    layer.angle = 0;
    const QPoint p = windowOf(0.91, 0.45);
    press(*handler, p.x(), p.y());
    ASSERT_EQ(editor().current, 0);
    handler->dragAction = 1;
    drag(windowOf(0.995, 0.45).x(), windowOf(0.995, 0.45).y());
    EXPECT_GE(doc->layerImages->list[0].x, 0.0);
    EXPECT_LT(doc->layerImages->list[0].x, 0.1);
    drag(windowOf(0.5, 0.999).x(), 349);
    EXPECT_LE(doc->layerImages->list[0].y, 1.0);
    EXPECT_GE(doc->layerImages->list[0].y, 0.9);
    release(*handler, 0, 0);

    // Rotation ends in [0, 2 pi).
    doc->layerImages->list[0] = layer;
    doc->layerImages->list[0].x = 0.5;
    doc->layerImages->list[0].y = 0.5;
    const QPoint q = windowOf(0.52, 0.52);
    press(*handler, q.x(), q.y());
    handler->dragAction = 0;
    // The targets lie in all four quadrants around the centre, so the angle passes through a full
    // turn and has to be wrapped on the way.
    for (const QPoint& to : {windowOf(0.45, 0.55), windowOf(0.45, 0.45), windowOf(0.55, 0.45), windowOf(0.6, 0.6)}) {
        drag(to.x(), to.y());
        const double a = doc->layerImages->list[0].angle;
        EXPECT_GE(a, 0.0);
        EXPECT_LT(a, 2 * M_PI);
    }
}

TEST_F(PanoramaMotion, SphericalLayerResizeStaysWithinLimitsAndKeepsItsSizeFromTheCentre)
{
    for (const auto& size : std::vector<std::pair<int, int>>{{200, 100}, {100, 200}}) {
        sphere({{180, 0, 0, 60}}, 5, 1);
        mode(8);
        cbl::_LayerImage& layer = addLayer(size.first, size.second, true, {180, 0, 0, 30});
        // On the centre direction: no ratio, the size stays.
        const int cx = viewport().width() / 2, cy = viewport().height() / 2;
        // The resize factor compares the pointer's distance from the layer's centre with that at
        // the press. Here the press distance is 0, so there is nothing to divide by and the field
        // of view must stay exactly 30.
        press(*handler, cx, cy);
        ASSERT_EQ(editor().current, 0);
        handler->dragAction = 2;
        drag(cx + 40, cy + 10);
        EXPECT_EQ(doc->layerImages->list[0].image->projection.hFov, 30);
        release(*handler, cx + 40, cy + 10);

        // Pressing 3 and 2 pixels off the centre makes the starting distance tiny, so a drag to a
        // corner asks for a huge factor and runs into the limit.
        press(*handler, cx + 3, cy + 2);
        handler->dragAction = 2;
        for (const QPoint& to : {QPoint(viewport().width() - 1, 0), QPoint(0, viewport().height() - 1)}) {
            drag(to.x(), to.y());
            const double h = layer.image->projection.hFov;
            // The vertical field of view follows from the horizontal one through the aspect ratio.
            // For the 100 x 200 layer it is the one that reaches 165 first, with the horizontal
            // one near 150, so both have to be checked.
            const double v = 2 * std::atan(std::tan(h * M_PI / 360) * size.second / size.first) * 180 / M_PI;
            EXPECT_LE(h, 165 + 1e-9) << size.first;
            EXPECT_LE(v, 165 + 1e-9) << size.first;
            EXPECT_GT(h, 100) << "far away grows";
        }
        release(*handler, 0, 0);
        handler.reset();
        window.reset();
    }
}

TEST_F(PanoramaMotion, UnalignedOverviewShowsTheDropTargetFromNinePixels)
{
    sphere(ring(), 1, 0);
    // Sizes the overview to the view before thumb() asks for thumbnail positions.
    window->renderer->SizeUpdate(&view());
    const QPoint a = thumb(2);
    press(*handler, a.x(), a.y());
    const struct {
        QPoint to;
        int cursor;
    } cases[] = {{a + QPoint(8, 0), 2}, {a + QPoint(0, -8), 2}, {a + QPoint(9, 0), 21}, {a + QPoint(0, 9), 21},
                 {thumb(5), 19},        {QPoint(viewport().width() - 5, viewport().height() - 5), 20}};
    for (const auto& c : cases) {
        // Clearing the log first ensures that the cursor and the text read below come from this
        // step and not from the one before.
        host.clear();
        const cbl::_trect r = drag(c.to.x(), c.to.y());
        EXPECT_EQ(lastCursor(), c.cursor) << c.to.x() << " " << c.to.y();
        EXPECT_EQ(r.right, 0) << "nothing is redrawn";
        EXPECT_EQ(lastText(11), L"Mehrere Bilder durch linke Maustaste + Umschalt- oder Strg-Taste markieren");
    }
}

TEST_F(PanoramaMotion, AlignedOverviewHoversLinksAndImagesAndShowsTheDropTexts)
{
    sphere(ring(), 5, 0);
    vxtest::alignAsCloud(*multi, {6, 7}, 50.0);
    window->renderer->SizeUpdate(&view());
    const QPoint label(200, 300);
    // A single label of 20 x 10 pixels for the link between images 0 and 1 is placed by hand, so
    // the hover checks do not depend on where the layout puts labels. labelCount has to agree with
    // the list.
    overview().labels.assign(1, {0, 1, {label.x() - 10, label.y() - 5, label.x() + 10, label.y() + 5}});
    overview().labelCount = 1;
    const std::wstring editorText =
        L"Doppelklick auf ein Bild oder eine Bildverknüpfung zum Öffnen des Kontrollpunkt-Editors";

    cbl::_trect r = drag(label.x(), label.y(), 0);
    EXPECT_EQ(overview().hoveredLink, 0);
    EXPECT_EQ(overview().hoveredImage, -1);
    EXPECT_EQ(r.right, viewport().width());
    EXPECT_EQ(lastCursor(), 0);
    EXPECT_EQ(lastText(11), editorText);
    // Three pixels to the right is still inside the label, which reaches 10 pixels to either side,
    // so the hover state is unchanged and no redraw is requested.
    r = drag(label.x() + 3, label.y(), 0);
    EXPECT_EQ(r.right, 0) << "the same label";
    r = drag(thumb(3).x(), thumb(3).y(), 0);
    EXPECT_EQ(overview().hoveredLink, -1);
    EXPECT_EQ(overview().hoveredImage, 3);
    EXPECT_EQ(r.right, viewport().width());

    // Dragging a loose image: open hand over an aligned one, forbidden over another loose one.
    press(*handler, thumb(6).x(), thumb(6).y());
    ASSERT_EQ(editor().current, 6);
    drag(thumb(3).x(), thumb(3).y());
    EXPECT_EQ(lastCursor(), 19);
    EXPECT_EQ(lastText(11), L"Fügen Sie ein nicht zugeordnetes Bild mittels Drag&Drop hinzu");
    drag(thumb(7).x(), thumb(7).y());
    EXPECT_EQ(lastCursor(), 20);
    release(*handler, thumb(7).x(), thumb(7).y());
    // Dragging an aligned one: forbidden, the editor text.
    press(*handler, thumb(2).x(), thumb(2).y());
    drag(thumb(3).x(), thumb(3).y());
    EXPECT_EQ(lastCursor(), 20);
    EXPECT_EQ(lastText(11), editorText);
    release(*handler, thumb(3).x(), thumb(3).y());
    // Without the button the selection goes.
    editor().current = 2;
    drag(5, 5, 0);
    EXPECT_EQ(editor().current, -1);
    EXPECT_EQ(lastCursor(), 2);
}

TEST_F(PanoramaMotion, CropEdgesHoverAndDrag)
{
    sphere(ring(), 5, 2);
    mode(5);
    const int w = viewport().width(), h = viewport().height();
    content(w, w / 2);
    multi->section = {60, 300, -30, 40};
    // Index 0 yields the lower edge in A0 and A1, index 2 the upper edge in B0 and B1; B1.x is
    // used as the left side.
    cbl::_tpointd A0, A1, B0, B1;
    cbl::Renderer2D::getCropBand(multi, &view(), w, h, &A0, &A1, 0);
    cbl::Renderer2D::getCropBand(multi, &view(), w, h, &B0, &B1, 2);
    const int midX = int((B0.x + B1.x) / 2), midY = int((B1.y + A0.y) / 2);
    const int top = int(B1.y), leftX = int(B1.x);

    // A pointer two pixels away still counts as on the edge. The upper edge gives cursor 5, the
    // left one cursor 4, and the inside the plain arrow 1. Hovering returns false because the
    // section has not changed.
    EXPECT_FALSE(handler->cropMove2D(midX, top + 2, 0));
    EXPECT_EQ(lastCursor(), 5);
    EXPECT_FALSE(handler->cropMove2D(leftX - 2, midY, 0));
    EXPECT_EQ(lastCursor(), 4);
    EXPECT_FALSE(handler->cropMove2D(midX, midY, 0));
    EXPECT_EQ(lastCursor(), 1);
    EXPECT_EQ(lastText(11), L"Sie können an den Kanten die Größe des auszuschneidenden Bereichs ändern.");

    // Left button without a grabbed edge: the arrow, nothing moves.
    const cbl::_tFOVSection before = multi->section;
    EXPECT_FALSE(handler->cropMove2D(midX, midY, 4));
    EXPECT_EQ(lastCursor(), 1);
    EXPECT_EQ(multi->section.tiltMin, before.tiltMin);

    // A drag of the upper edge moves it as the geometry says.
    cbl::Renderer2D::moveCropBand(multi, &view(), top - 30, 2, w, h);
    const cbl::_tFOVSection expected = multi->section;
    multi->section = before;
    press(*handler, midX, top);
    ASSERT_EQ(handler->cropEdge, 2);
    const cbl::_trect r = drag(midX, top - 30);
    EXPECT_EQ(r.right, w);
    EXPECT_EQ(multi->section.tiltMin, expected.tiltMin); // the upper edge, tilts counted downward
    EXPECT_EQ(multi->section.tiltMax, before.tiltMax);
    EXPECT_LT(multi->section.tiltMin, before.tiltMin - 5);
    EXPECT_EQ(lastCursor(), 5);
    EXPECT_FALSE(handler->cropMove2D(midX, top - 40, 8)) << "the right button alone";
    EXPECT_EQ(multi->section.tiltMin, expected.tiltMin);
}

TEST_F(PanoramaMotion, SphericalStatusShowsPanAndTiltInTheUsersLocale)
{
    sphere(ring(), 5, 1);
    const int cx = viewport().width() / 2, cy = viewport().height() / 2;
    // The text in the program's language, its numbers in the user's locale.
    const struct {
        const char* language;
        QLocale locale;
        const wchar_t* text;
    } cases[] = {{"en", QLocale::c(), L"pan: 180.00, tilt: 0.00"},
                 {"de", QLocale(QLocale::German), L"pan: 180,00, tilt: 0,00"},
                 {"fr", QLocale(QLocale::French), L"panoramique : 180,00, inclinaison : 0,00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const vxtest::ProgramLanguage language(c.language);
        ASSERT_TRUE(language.loaded()) << qPrintable(language.file());
        QLocale::setDefault(c.locale);
        camera() = cbl::VirtualCamera();
        drag(cx, cy, 0);
        EXPECT_EQ(lastText(11), c.text);
    }
    // Hover in mode 3 marks the image under the pointer and redraws only on a change.
    QLocale::setDefault(QLocale::c());
    mode(3);
    // Image 4 is turned to the direction in the middle of the view so that the pointer is over it.
    // Two pixels further it is still the same image, hence no redraw, and leaving mode 3 drops the
    // mark.
    doc->images[4]->projection.yaw = 180;
    cbl::_trect r = drag(cx, cy, 0);
    EXPECT_EQ(view().hoverImage, 4);
    EXPECT_EQ(r.right, viewport().width());
    r = drag(cx + 2, cy, 0);
    EXPECT_EQ(r.right, 0);
    mode(0);
    drag(cx, cy, 0);
    EXPECT_EQ(view().hoverImage, -1);
    EXPECT_EQ(lastCursor(), 1);
}

} // namespace

TEST_F(PanoramaMotion, SphericalLayerDragRefreshesTheToolboxOnlyWhenAStepWasApplied)
{
    sphere({{180, 0, 0, 60}}, 5, 1);
    mode(8);
    addLayer(200, 100, true, {180, 0, 0, 30});
    const int cx = viewport().width() / 2, cy = viewport().height() / 2;
    press(*handler, cx + 5, cy + 3);
    ASSERT_EQ(editor().current, 0);
    handler->dragAction = 1;
    // The press may have sent messages of its own, so the log is cleared to count what the move
    // alone sends.
    host.clear();
    drag(cx + 25, cy + 10);
    EXPECT_EQ(host.callsOf(12).size(), 1u) << "a move refreshes the toolbox";
    release(*handler, 0, 0);

    // A layer record without an image: the step does nothing, and nothing changed to show.
    delete doc->layerImages->list[0].image;
    // The pointer is set to null after the delete, so the drag sees a layer without an image
    // instead of a freed one. Selection and action are then set by hand in place of a press.
    doc->layerImages->list[0].image = nullptr;
    editor().current = 0;
    handler->dragAction = 1;
    host.clear();
    const cbl::_trect r = drag(cx + 25, cy + 10);
    EXPECT_TRUE(host.callsOf(12).empty());
    EXPECT_GT(r.right, 0) << "the view is still redrawn";
}

TEST_F(PanoramaMotion, FlatLayerTurnGrabbedStraightBelowItsCentreStartsWhereThePointerIs)
{
    sphere(ring(), 5, 2);
    flatContent(700, 350);
    mode(8);
    cbl::_LayerImage& layer = addLayer(200, 100, false);
    layer.y = 0.5;
    layer.size = 0.2;
    layer.angle = 0.3;
    const int px = 350, py = 200;
    // The layer's centre on the column of the press, exactly as the drag computes it.
    double pan = 0, tilt = 0;
    cbl::_tFOVSection S{0, 360, -90, 90};
    ASSERT_TRUE(cbl::Renderer2D::getAngleAt(true, &view(), px, py, viewport().width(), viewport().height(), &tilt,
                                            &pan, &S));
    // The pan under column 350 is converted back to a layout position, which makes the horizontal
    // distance between press and centre 0. With y = 0.5 the centre is in row 175, so the press at
    // row 200 is 25 rows straight below it.
    layer.x = cbl::LayerImages::layoutU(pan);
    press(*handler, px, py);
    ASSERT_EQ(editor().current, 0);
    handler->dragAction = 0;
    drag(px + 3, py);
    // The remainder folds the change into half a turn either way, so passing 0 does not look like
    // almost a full turn. A start angle taken wrongly for the vertical direction would show up as
    // a jump far above 0.1, while the second check rules out a drag that did nothing.
    const double turned = std::remainder(doc->layerImages->list[0].angle - 0.3, 2 * M_PI);
    EXPECT_LT(std::abs(turned), 0.1);
    EXPECT_NE(turned, 0.0);
}
