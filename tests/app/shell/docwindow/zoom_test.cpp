// Zoom steps and their labels, zooming about the centre, fitting height, document and covered
// section, and scrolling to an overlap.
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/views/display_props.h"
#include "app/views/mouse_handlers.h"
#include "app/views/preview_renderer.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_options.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/singlerow/panorama_single_row.h"
#include "tests/app/shell/docwindow/document_window_fixture.h"
#include "tests/support/posed_images.h"

#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

TEST(ZoomMapping, LengthsAndLabelsOverEveryStep)
{
    struct Case {
        int z;
        int view1200, viewMinus3, document7;
        const char* label;
    };
    const Case cases[] = {
        {-7, 9600, -24, 0, "1:12"}, {-6, 8400, -21, 1, "7:1"},  {-5, 7200, -18, 1, "6:1"},
        {-4, 6000, -15, 1, "5:1"},  {-3, 4800, -12, 1, "4:1"},  {-2, 3600, -9, 2, "3:1"},
        {-1, 2400, -6, 3, "2:1"},   {0, 1200, -3, 7, "1:1"},    {1, 600, -1, 14, "1:2"},
        {2, 400, -1, 21, "1:3"},    {3, 300, 0, 28, "1:4"},     {5, 200, 0, 42, "1:6"},
        {9, 120, 0, 70, "1:10"},    {10, 109, 0, 77, "1:11"},   {11, 100, 0, 84, "1:12"},
        {12, 92, 0, 91, "1:12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        cbl::DisplayProps props(nullptr, nullptr, nullptr, c.z, false);
        EXPECT_EQ(props.toView(1200), c.view1200);
        EXPECT_EQ(props.toView(-3), c.viewMinus3); // truncates toward zero
        EXPECT_EQ(props.toDocument(7), c.document7);
        EXPECT_EQ(cbl::DisplayProps::zoomLabel(c.z), QString::fromLatin1(c.label));
    }
}

class ZoomTest : public DocumentWindowTest {
protected:
    std::unique_ptr<MDIChildWin> window;

    // A shown window whose canvas viewport is exactly w x h (no bars, no frame).
    MDIChildWin* open(int type, int w, int h)
    {
        window = makeWindow(type);
        window->show();
        window->resize(900, 700);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QCoreApplication::sendPostedEvents();
        setCanvas(w, h);
        return window.get();
    }
    void setCanvas(int w, int h)
    {
        PanoScrollCanvas* c = window->canvas;
        c->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        c->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        c->setFrameShape(QFrame::NoFrame);
        c->resize(w, h);
        EXPECT_EQ(c->viewport()->size(), QSize(w, h));
        sink.types.clear();
    }
    cbl::PanoramaBase* doc() { return window->project->document; }
    int step() { return window->displayProps->zoomStep; }
    QPoint scroll() { return {window->canvas->horizontalScrollBar()->value(), window->canvas->verticalScrollBar()->value()}; }
    // One image of w x h, the document as large.
    void sized(int w, int h)
    {
        addImage(doc(), w, h);
        doc()->docWidth = w;
        doc()->docHeight = h;
        window->displayProps->UpdateScrollBars();
    }
};

TEST_F(ZoomTest, StepsOutsideTheRangeChangeNothing)
{
    open(0, 800, 600);
    sized(4000, 2000);
    for (int z : {12, -7}) {
        window->ZoomTo(z);
        EXPECT_EQ(step(), 0);
    }
    EXPECT_EQ(sink.count(1710), 0);
    window->ZoomTo(11);
    EXPECT_EQ(step(), 11);
}

TEST_F(ZoomTest, ZoomToKeepsTheCentre)
{
    open(0, 800, 600);
    sized(4000, 2000);
    window->canvas->horizontalScrollBar()->setValue(1000);
    window->canvas->verticalScrollBar()->setValue(500);
    window->ZoomTo(1);
    EXPECT_EQ(step(), 1);
    EXPECT_EQ(scroll(), QPoint(300, 100));
    EXPECT_EQ(sink.count(1710), 1);
    EXPECT_EQ(window->canvas->scrollBars(true, 3, 0), 2000);
}

TEST_F(ZoomTest, FullHeightFitsTheCanvasHeight)
{
    open(0, 800, 300);
    sized(2000, 1000);
    window->ZoomFullHeight();
    EXPECT_EQ(step(), 3);
    EXPECT_EQ(sink.count(1710), 1);
    window->ZoomFullHeight();
    EXPECT_EQ(sink.count(1710), 1); // same step: nothing sent

    // A canvas without height (not laid out, minimised) keeps the step.
    window->ZoomTo(0);
    sink.types.clear();
    setCanvas(800, 0);
    window->ZoomFullHeight();
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(sink.count(1710), 0);
}

TEST_F(ZoomTest, WithoutImagesTheFitsOnlyShowTheStep)
{
    open(0, 800, 300);
    window->ZoomTo(2);
    sink.types.clear();
    window->ZoomFullHeight();
    window->ZoomFullView();
    EXPECT_EQ(step(), 2);
    EXPECT_EQ(sink.count(1710), 0);
}

TEST_F(ZoomTest, FullViewFitsTheWholeDocument)
{
    open(0, 800, 600);
    sized(700, 500);
    window->ZoomTo(2);
    sink.types.clear();
    window->ZoomFullView();
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(sink.count(1710), 1);
    window->ZoomFullView();
    EXPECT_EQ(sink.count(1710), 1);
}

TEST_F(ZoomTest, FullViewRescalesTheScrollValues)
{
    open(0, 800, 600);
    sized(4000, 1000);
    window->canvas->horizontalScrollBar()->setValue(1000);
    window->ZoomFullView();
    EXPECT_EQ(step(), 5);
    EXPECT_EQ(scroll(), QPoint(0, 0)); // it fits: the bars clamp the rescaled values

    // Wider than twelve viewports: step 11, and the value read at step 5 times 13 / 12.
    window->ZoomTo(0);
    doc()->images.back()->workImage->width = 20000;
    doc()->docWidth = 20000;
    window->displayProps->UpdateScrollBars();
    window->canvas->horizontalScrollBar()->setValue(600);
    window->ZoomFullView();
    EXPECT_EQ(step(), 11);
    EXPECT_EQ(scroll().x(), 650);
}

TEST_F(ZoomTest, ViewportWithoutWidthKeepsTheStep)
{
    open(0, 800, 600);
    sized(4000, 1000);
    setCanvas(0, 600);
    window->ZoomFullView();
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(sink.count(1710), 0);
}

// Levelling an imported panorama works on its flat view as the spherical view's mode 7 does:
// the flat tab, fitted, the help overlay to be drawn again.
TEST_F(ZoomTest, HorizonModeOnAnImportedPanoramaFitsIt)
{
    open(0, 300, 200);
    sized(3000, 1000);
    auto* single = dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(doc());
    ASSERT_NE(single, nullptr);
    single->imported = true;
    window->renderer->tooltip.active = true;
    window->canvas->viewport()->repaint();
    const int panelDrawings = window->renderer->tooltip.contentRenders;
    window->EditMode(7);
    EXPECT_NE(dynamic_cast<Mouse3DHandler*>(window->mouseHandler), nullptr);
    EXPECT_EQ(toolbox->askedMode, 7);
    EXPECT_EQ(step(), 10);
    EXPECT_EQ(window->DisplayModeTab->currentWidget(), window->View2DTab);
    EXPECT_GT(window->renderer->tooltip.contentRenders, panelDrawings) << "the help overlay is drawn anew";
}

class SectionFitTest : public ZoomTest {
protected:
    std::vector<std::unique_ptr<cbl::InputImage>> owned;

    cbl::PanoramaMultiRow* multiRow(int w, int h, double pitch, bool equirectangular, bool cylindrical)
    {
        open(2, w, h);
        auto* m = dynamic_cast<cbl::PanoramaMultiRow*>(doc());
        EXPECT_TRUE(m);
        for (double yaw : {0.0, 90.0, 180.0, 270.0}) {
            cbl::InputImage* image = vxtest::posedImage(1000, 1000, {yaw, pitch, 0.0, 100.0}).release();
            cbl::InputImage::take(image);
            m->images.push_back(image);
            m->connectedImages.push_back(image);
        }
        m->sphericalLayout = equirectangular;
        m->options->cylindricalOutput = cylindrical ? 1 : 0;
        window->project->status.stitchState = 5;
        window->project->status.mainView = 2;
        window->project->editor->mode = cbl::tPanoEditMode(0);
        return m;
    }
};

TEST_F(SectionFitTest, CentresOnTheCoveredLatitudes)
{
    // Pitch 10, square images of 100 degrees: latitudes -40 to 60 all round.
    multiRow(500, 152, 10.0, true, false);
    window->ZoomFullView();
    // C = 2 pi 1000 / (2 tan 50) = 2636.4; the section is 104 / 360 of it high: 761 / 152 -> 5.
    ASSERT_EQ(step(), 5);
    const int ci = 2636;
    const int cy = int((90 - 60) / 360.0 * ci) + (int((90 + 40) / 360.0 * ci) - int((90 - 60) / 360.0 * ci)) / 2;
    EXPECT_NEAR(scroll().y(), cy / 6 - 152 / 2, 1); // latitude 10 in the middle
    EXPECT_EQ(sink.count(1710), 1);
    window->ZoomFullView(); // always centres again
    EXPECT_EQ(sink.count(1710), 2);
}

// Only the view mode, and the image-order mode's flat view that an alignment leaves, fit the
// covered section of the sphere's flat view; every other mode fits the whole document.
TEST_F(SectionFitTest, OnlyTheViewModesFitTheCoveredSection)
{
    const struct {
        cbl::tPanoEditMode mode;
        int view; // 0 single images, 2 the flat view
        bool section;
    } cases[] = {{cbl::editNone, 2, true},         {cbl::editHorizon, 2, false},   {cbl::editFinish, 2, false},
                 {cbl::editImageOrder, 2, true},  {cbl::editImageOrder, 0, false}, {cbl::editExposure, 2, false},
                 {cbl::editAlign, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.mode)) + " in view " + std::to_string(c.view));
        multiRow(500, 152, 10.0, true, false);
        window->project->editor->mode = c.mode;
        window->project->status.mainView = c.view;
        window->ZoomFullView();
        // The whole document: in the flat view the full turn, which needs a smaller scale than
        // the section's 5; in the single images' view their layout.
        const auto [docW, docH] = doc()->SizeUpdate();
        const int whole = std::min(11, std::max(docW / 500, docH / 152));
        if (c.view == 2) {
            ASSERT_GT(whole, 5);
        }
        EXPECT_EQ(step(), c.section ? 5 : whole);
    }
}

TEST_F(SectionFitTest, PolarCoverageOnATangentViewStaysFinite)
{
    // Pitch 60 reaches the pole; the view is not equirectangular and not cylindrical.
    multiRow(800, 600, 60.0, false, false);
    window->ZoomFullView();
    EXPECT_GE(step(), 0);
    EXPECT_LE(step(), 11);
    const QScrollBar* h = window->canvas->horizontalScrollBar();
    const QScrollBar* v = window->canvas->verticalScrollBar();
    EXPECT_GE(h->value(), 0);
    EXPECT_LE(h->value(), h->maximum());
    EXPECT_GE(v->value(), 0);
    EXPECT_LE(v->value(), v->maximum());
}

TEST_F(ZoomTest, ScrollToOverlapPutsTheNextImageNearTheLeftEdge)
{
    open(0, 800, 600);
    addImage(doc(), 2000, 2000, 0, 0);
    addImage(doc(), 2000, 2000, 1000, 0);
    addImage(doc(), 2000, 2000, 1500, 0);
    window->ZoomTo(1);
    window->canvas->verticalScrollBar()->setValue(200);
    window->canvas->horizontalScrollBar()->setValue(5);
    sink.types.clear();
    for (int n : {-1, 2}) {
        window->ScrollToOverlap(n);
        EXPECT_EQ(scroll(), QPoint(5, 200));
    }
    window->ScrollToOverlap(1);
    EXPECT_EQ(scroll(), QPoint(1500 / 2 - 800 / 10, 0));
    EXPECT_TRUE(sink.types.empty());
}

} // namespace
