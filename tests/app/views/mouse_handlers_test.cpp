// What every flat-view handler shares (wheel zoom, the help panel's click) and the scroll
// handler of edit mode 0: its drag and its pan/tilt status text.
#include "tests/app/views/mouse_handler_fixture.h"

#include "engine/document/multirow/panorama_multi_row.h"

#include <QLocale>

#include <functional>

namespace {

using vxtest::MouseHandlerTest;
using Factory = std::function<std::unique_ptr<cbl::BaseMouseHandler>(MouseHandlerTest&)>;

class Handlers : public MouseHandlerTest {
protected:
    // The five handlers of this step, each made as the window makes it.
    std::vector<std::pair<const char*, std::unique_ptr<cbl::BaseMouseHandler>>> allKinds()
    {
        std::vector<std::pair<const char*, std::unique_ptr<cbl::BaseMouseHandler>>> out;
        out.emplace_back("scroll", make<cbl::ScrollMouseHandler>());
        out.emplace_back("image order", make<cbl::ImgSelectMouseHandler>());
        out.emplace_back("horizon", make<cbl::HorizonMouseHandler>());
        out.emplace_back("alignment", make<cbl::AlignMouseHandler>());
        out.emplace_back("brightness", make<cbl::BrightMouseHandler>());
        return out;
    }
    void twoImages()
    {
        addImage(doc, 1000, 600, 0, 0);
        addImage(doc, 1000, 600, 500, 0);
        doc->SizeUpdate();
    }
};

TEST_F(Handlers, WheelZoomsOneStepPerNotchInEveryHandler)
{
    open();
    struct Case {
        std::vector<int> deltas;
        int zoomIns, zoomOuts, sumAfter;
    };
    const Case cases[] = {
        {{60, 60}, 1, 0, 0},
        {{-119, 119}, 0, 0, 0},
        {{240}, 1, 0, 0},
        {{-120}, 0, 1, 0},
        {{100, -30, 50}, 1, 0, 0},
    };
    for (auto& [name, handler] : allKinds())
        for (const Case& c : cases) {
            host.clear();
            handler->wheelAccumulator = 0;
            for (int d : c.deltas) {
                cbl::_trect r;
                handler->Wheel(10, 10, r, 0, d);
                EXPECT_TRUE(empty(r));
            }
            EXPECT_EQ(count(32), c.zoomIns) << name << " " << c.deltas.front();
            EXPECT_EQ(count(33), c.zoomOuts) << name << " " << c.deltas.front();
            EXPECT_EQ(handler->wheelAccumulator, c.sumAfter) << name;
        }
}

TEST_F(Handlers, APressOnTheFoldedPanelUnfoldsItAndIsConsumed)
{
    open();
    twoImages();
    const int w = viewport().width();
    for (auto& [name, handler] : allKinds()) {
        SCOPED_TRACE(name);
        panel().active = true;
        panel().collapsed = true;
        panel().drawn = true;
        cbl::globalConfig.stitch.overlayTooltip = false;
        editor().current = 0;
        view().pressX = view().pressY = cbl::DisplayProps::kNoPress;
        host.clear();
        const cbl::_trect r = press(*handler, w - 10, 10);
        EXPECT_FALSE(panel().collapsed);
        EXPECT_TRUE(panel().pressed);
        EXPECT_FALSE(panel().drawn);
        EXPECT_TRUE(cbl::globalConfig.stitch.overlayTooltip);
        EXPECT_FALSE(empty(r));
        EXPECT_EQ(r.right, w);
        EXPECT_EQ(view().pressX, cbl::DisplayProps::kNoPress); // no anchor
        // While the panel holds the press, a move anywhere only sets the cursor.
        move(*handler, 100, 100);
        EXPECT_EQ(texts(23), std::vector<std::wstring>{L"0"});
        EXPECT_EQ(count(11), 0);
        release(*handler, 100, 100);
        EXPECT_FALSE(panel().pressed);
        EXPECT_EQ(host.calls().size(), 1u);
    }
}

TEST_F(Handlers, PanelHoverAndPressesBesideIt)
{
    open();
    const int w = viewport().width();
    auto handler = make<cbl::ScrollMouseHandler>();
    panel().active = true;
    panel().collapsed = true;
    // Hover over the folded panel: the question-mark cursor, nothing else.
    move(*handler, w - 5, 5);
    EXPECT_EQ(texts(23), std::vector<std::wstring>{L"18"});
    EXPECT_EQ(count(11), 0);
    // A press beside it goes on to the handler.
    press(*handler, 100, 100);
    EXPECT_TRUE(panel().collapsed);
    EXPECT_EQ(view().pressX, 100);
    release(*handler, 100, 100);
    // The right button on the panel does not fold it and is not consumed.
    press(*handler, w - 5, 5, 0, 2);
    EXPECT_TRUE(panel().collapsed);
    EXPECT_EQ(view().pressX, w - 5);
    release(*handler, w - 5, 5, 0, 2);
    // A switched-off panel takes no press.
    panel().active = false;
    press(*handler, w - 5, 5);
    EXPECT_TRUE(panel().collapsed);
    EXPECT_FALSE(panel().pressed);
}

TEST_F(Handlers, APanelPressEndsEvenWhenThePanelWasSwitchedOffMeanwhile)
{
    open();
    const int w = viewport().width();
    auto handler = make<cbl::ScrollMouseHandler>();
    panel().active = true;
    press(*handler, w - 5, 5);
    ASSERT_TRUE(panel().pressed);
    panel().active = false; // a mode change while the button is down
    release(*handler, w - 5, 5);
    EXPECT_FALSE(panel().pressed);
    press(*handler, 50, 60);
    EXPECT_EQ(view().pressX, 50); // the view takes presses again
}

TEST_F(Handlers, ScrollDragMovesTheContentWithThePointer)
{
    open();
    auto handler = make<cbl::ScrollMouseHandler>();
    press(*handler, 100, 100);
    EXPECT_EQ(view().pressX, 100);
    move(*handler, 60, 80);
    EXPECT_EQ(view().scrollValue(true), 40);
    EXPECT_EQ(view().scrollValue(false), 20);
    // The anchor is the press point in scrolled pixels: a further drag keeps following.
    move(*handler, 30, 90);
    EXPECT_EQ(view().scrollValue(true), 70);
    EXPECT_EQ(view().scrollValue(false), 10);
    release(*handler, 30, 90);
    EXPECT_EQ(view().pressX, cbl::DisplayProps::kNoPress);
    EXPECT_EQ(texts(23).back(), L"0");
}

TEST_F(Handlers, ADragThatDidNotStartInTheViewDoesNotScroll)
{
    open();
    content(4000, 4000, 300, 200);
    auto handler = make<cbl::ScrollMouseHandler>();
    cbl::_trect r;
    handler->MouseMove(-20, 40, r, 4); // the button went down outside the window
    EXPECT_EQ(view().scrollValue(true), 300);
    EXPECT_EQ(view().scrollValue(false), 200);
}

class PanTilt : public Handlers {
protected:
    void SetUp() override
    {
        Handlers::SetUp();
        saved = QLocale();
        QLocale::setDefault(QLocale::c());
    }
    void TearDown() override
    {
        QLocale::setDefault(saved);
        Handlers::TearDown();
    }
    std::wstring textAt(cbl::ScrollMouseHandler& h, int x, int y)
    {
        host.clear();
        move(h, x, y);
        const auto shown = texts(11);
        return shown.empty() ? L"(none)" : shown.back();
    }
    void singleRow(int width, int height, double panEnd, double horizon)
    {
        doc->docWidth = width;
        doc->docHeight = height;
        doc->cropRect[0] = 0;
        doc->cropRect[1] = panEnd;
        doc->options->panoConfig.horizonPos = horizon;
    }
    QLocale saved;
};

TEST_F(PanTilt, SingleRowTexts)
{
    open();
    auto h = make<cbl::ScrollMouseHandler>();
    cbl::_panoconfig& c = doc->options->panoConfig;
    singleRow(1000, 500, 100, 0.5);
    EXPECT_EQ(textAt(*h, 125, 250), L"pan: 12.50\u00b0, tilt: 0.00\u00b0");
    EXPECT_EQ(textAt(*h, 1000, 10), L"pan: -, tilt: -");
    EXPECT_EQ(textAt(*h, 10, -1), L"pan: -, tilt: -");
    // A full circle: f = W / 360° per radian; spherical rows are linear in the angle.
    c.full360 = true;
    c.horizonFlag = true;
    singleRow(1000, 500, 360, 0.5);
    EXPECT_EQ(textAt(*h, 250, 350), L"pan: 90.00\u00b0, tilt: 36.00\u00b0");
    EXPECT_EQ(textAt(*h, 250, 150), L"pan: 90.00\u00b0, tilt: -36.00\u00b0");
    // From the lens: two 600 x 400 images on 36 x 24 film at 36 mm give f = 600 pixels.
    c.full360 = false;
    c.horizonFlag = false;
    c.focalLength = 36;
    c.sensorWidth = 36;
    c.sensorHeight = 24;
    addImage(doc, 600, 400, 0, 0);
    addImage(doc, 600, 400, 300, 0);
    singleRow(1000, 1000, 90, 0.2);
    EXPECT_EQ(textAt(*h, 0, 800), L"pan: 0.00\u00b0, tilt: 45.00\u00b0");
    // Zoomed out one step and scrolled: window pixels are converted first.
    view().zoomStep = 1;
    content(4000, 4000, 50, 100);
    EXPECT_EQ(textAt(*h, 0, 300), L"pan: 9.00\u00b0, tilt: 45.00\u00b0");
}

TEST_F(PanTilt, NumbersFollowTheUsersLocale)
{
    open();
    auto h = make<cbl::ScrollMouseHandler>();
    singleRow(1000, 500, 100, 0.5);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(textAt(*h, 125, 250), L"pan: 12,50\u00b0, tilt: 0,00\u00b0");
}

TEST_F(PanTilt, DocumentsShowNoAngles)
{
    open(1);
    auto h = make<cbl::ScrollMouseHandler>();
    singleRow(1000, 500, 100, 0.5);
    EXPECT_EQ(textAt(*h, 125, 250), L"");
}

TEST_F(PanTilt, MultiRowSectionRows)
{
    open(2);
    auto* multi = dynamic_cast<cbl::PanoramaMultiRow*>(doc);
    ASSERT_NE(multi, nullptr);
    auto h = make<cbl::ScrollMouseHandler>();
    doc->docWidth = 3600;
    doc->docHeight = 1800;
    multi->section = {0, 360, -90, 90};
    // The rows follow the projection the panorama renders in, not the layers' layout.
    multi->sphericalLayout = false;
    doc->options->cylindricalOutput = 0;
    // Top row tiltMax (up), rows below it downwards: the middle row is level.
    EXPECT_EQ(textAt(*h, 900, 0), L"pan: 90.00\u00b0, tilt: -90.00\u00b0");
    EXPECT_EQ(textAt(*h, 900, 900), L"pan: 90.00\u00b0, tilt: 0.00\u00b0");
    EXPECT_EQ(textAt(*h, 900, 1350), L"pan: 90.00\u00b0, tilt: 45.00\u00b0");
    multi->sphericalLayout = true;
    doc->options->cylindricalOutput = 1;
    EXPECT_NE(textAt(*h, 900, 1350), L"pan: 90.00\u00b0, tilt: 45.00\u00b0") << "cylindrical rows";
}

} // namespace
