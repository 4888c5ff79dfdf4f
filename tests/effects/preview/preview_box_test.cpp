// The preview box's zoom, pan and mode handling on the GUI thread.
#include "preview_fixture.h"

#include "effects/preview/preview_zoom.h"

#include <QApplication>
#include <QLocale>
#include <QMainWindow>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

using namespace vxtest::preview;

namespace {

// PreviewBoxFilter::Mode is static, so it survives every box built in the process. Resetting it on
// both sides of each test stops a test that ends in single preview from changing the start of the
// next one.
struct PreviewBox : ::testing::Test {
    void SetUp() override { PreviewBoxFilter::Mode = 0; }
    void TearDown() override { PreviewBoxFilter::Mode = 0; }
};

void drag(QWidget* view, QPoint from, QPoint to)
{
    // Despite its name, this is a move with the left button held. The drag begins from such a
    // move, not from a press event: the first one only sets the anchor, and the second pans by the
    // distance between the two.
    QMouseEvent press(QEvent::MouseMove, from, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &press);
    QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    // A release event names the left button as its cause but no longer lists it among the held
    // buttons, as Qt reports a real one.
    QMouseEvent release(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view, &release);
}

void wheel(QWidget* view, int delta, Qt::MouseButtons buttons, QPoint angle = QPoint())
{
    // Callers that pass no angle get a vertical turn of delta. An explicit angle replaces delta
    // altogether, so those callers pass 0 for it.
    if (angle.isNull())
        angle = QPoint(0, delta);
    QWheelEvent e(QPointF(10, 10), QPointF(view->mapToGlobal(QPoint(10, 10))), QPoint(), angle, buttons,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &e);
}

} // namespace

TEST(PreviewZoom, SliderStepsAndLabels)
{
    // Scales are fixed point with 4096 as 1:1, counted in source pixels per view pixel, so a
    // larger number is a smaller picture. Up to 15 the step is 4096 / (16 - v) rounded down, as in
    // 4096 / 3 = 1365 for v = 13; above that it grows by 4096 a step, giving 8192 at 16 and 16 x
    // 4096 = 65536 at 30.
    const int steps[] = {256, 273, 292, 315, 341, 372, 409, 455, 512, 585, 682, 819, 1024, 1365, 2048, 4096, 8192, 12288};
    for (int v = 0; v < 18; ++v)
        EXPECT_EQ(fx::zoom::step(v), steps[v]) << v;
    EXPECT_EQ(fx::zoom::step(30), 65536);
    // The fitted scale in the user's decimals.
    struct Case {
        QLocale locale;
        // With fit set, the text comes from delta and the slider is ignored: 4096 / 1638 gives
        // 2.5:1, although slider 11 by itself would read 5:1. Without fit, the slider alone
        // decides and delta is passed as 0.
        bool fit;
        int delta, slider;
        const char* text;
    } cases[] = {{QLocale::c(), false, 0, 15, "1:1"},      {QLocale::c(), false, 0, 30, "1:16"},
                 {QLocale::c(), false, 0, 0, "16:1"},      {QLocale::c(), false, 0, 13, "3:1"},
                 {QLocale::c(), true, 40960, 24, "1:10.0"}, {QLocale::c(), true, 4096, 15, "1:1"},
                 {QLocale::c(), true, 81920, 29, "1:20.0"}, {QLocale(QLocale::French), true, 10240, 17, "1:2,5"},
                 {QLocale(QLocale::German), true, 1638, 11, "2,5:1"}, {QLocale(QLocale::English), true, 1638, 11, "2.5:1"}};
    // A default-constructed QLocale holds the current default. The default is shared by the whole
    // process, so it must be put back after the loop; the EXPECT macros don't leave the function,
    // so a failed case still reaches that line.
    const QLocale saved;
    for (const Case& c : cases) {
        QLocale::setDefault(c.locale);
        EXPECT_EQ(fx::zoom::label(c.fit, c.delta, c.slider), QString::fromLatin1(c.text)) << c.text;
    }
    QLocale::setDefault(saved);
}

TEST(PreviewZoom, MappingStaysRightBeyondThirtyTwoBits)
{
    // 600000 x 4096 overflows 32 bits: the offset of a panorama's far end maps back to it.
    EXPECT_EQ(fx::zoom::sourceOf(600000, 0, 4096), 600000);
    EXPECT_EQ(fx::zoom::sourceOf(300000, 100, 8192), 600200);
    // The scale is 1.5 here. The offset gives -4.5, floored to -5, and the view position gives
    // 1.5, floored to 1, so the result is -4. Adding first would give -2 x 1.5 = -3, one source
    // pixel off.
    EXPECT_EQ(fx::zoom::sourceOf(-3, 1, 4096 * 3 / 2), -5 + 1) << "floored, each term on its own";
    EXPECT_EQ(fx::zoom::clampOffset(599000, 600000, 400, 4096), 599000);
    // The last valid offset is the scaled image size less the view: 600000 - 400 = 599600.
    EXPECT_EQ(fx::zoom::clampOffset(700000, 600000, 400, 4096), 599600);
    EXPECT_EQ(fx::zoom::clampOffset(0, 600000, 400, 8192), 0);
    // The second argument is half the view. The centre 599000 + 200 halves to 299600 when the
    // scale doubles, and taking the half view off again leaves 299400.
    EXPECT_EQ(fx::zoom::reCenter(599000, 200, 4096, 8192), 299400);
    // The tighter direction decides: 1000000 / 400 = 2500 is far above 500 / 300, so the scale is
    // 2500 x 4096.
    EXPECT_EQ(fx::zoom::fitScale(1000000, 500, 400, 300), 10240000);
}

TEST_F(PreviewBox, SetPicCentresBothViewsAtOneToOne)
{
    // An image smaller than the view gets negative offsets, which are its margins: (50 - 200) / 2
    // = -75 puts its left edge 75 pixels into the before view.
    struct Case {
        int w, h, bx, by, ax, ay;
    } cases[] = {{1000, 800, (1000 - 200) / 2, (800 - 100) / 2, (1000 - 300) / 2, (800 - 150) / 2},
                 {50, 40, (50 - 200) / 2, (40 - 100) / 2, (50 - 300) / 2, (40 - 150) / 2}};
    for (const Case& c : cases) {
        auto box = makeBox(QSize(200, 100), QSize(300, 150));
        SourceImage img = SourceImage::ramp(c.w, c.h, false);
        PreviewRecord rec(img);
        // Moves the slider off its 1:1 position first, so that the 15 expected below can only come
        // from setPic.
        box->zoomBar->setValue(3);
        box->setPic(&rec.record, invertingEffect);
        EXPECT_EQ(box->zoomBar->value(), 15);
        EXPECT_EQ(box->zoomValue->text(), "1:1");
        EXPECT_EQ(box->beforeOffsetX, c.bx);
        EXPECT_EQ(box->beforeOffsetY, c.by);
        EXPECT_EQ(box->afterOffsetX, c.ax);
        EXPECT_EQ(box->afterOffsetY, c.ay);
    }
}

TEST_F(PreviewBox, FitChoosesTheCoarserSliderStepAndDrawsAtTheExactScale)
{
    PreviewBoxFilter::Mode = 1; // the record claims more pixels than the image has: no before view
    const QLocale saved;
    QLocale::setDefault(QLocale::c()); // the labels' decimals as the C locale writes them
    // A fit never enlarges: 300 x 200 in a 400 x 300 view stays at 4096. A fit beyond the slider's
    // range leaves it at 29, whether the scale is 1:20 or 1:100, while the label still tells the
    // true ratio.
    struct Case {
        int w, h, fit, slider;
        const char* label;
    } cases[] = {{4000, 3000, 40960, 24, "1:10.0"}, {300, 200, 4096, 15, "1:1"}, {8000, 6000, 81920, 29, "1:20.0"},
                 {40000, 30000, 409600, 29, "1:100.0"}};
    for (const Case& c : cases) {
        auto box = makeBox(QSize(400, 300), QSize(400, 300));
        SourceImage img = SourceImage::ramp(c.w > 8000 ? 1 : c.w, 1, false); // the record's size is what counts
        PreviewRecord rec(img);
        rec.record.width = c.w;
        rec.record.height = c.h;
        box->setPic(&rec.record, invertingEffect);
        box->zoomAllAction->trigger();
        EXPECT_TRUE(box->zoomAllAction->isChecked());
        // In fit mode getDelta returns the exact fitted scale, not the step of the slider value it
        // is given: slider 29 alone would mean 15 x 4096 = 61440, not 81920.
        EXPECT_EQ(box->getDelta(box->zoomBar->value()), c.fit) << c.w;
        EXPECT_EQ(box->zoomBar->value(), c.slider) << c.w;
        EXPECT_EQ(box->zoomValue->text(), QString::fromLatin1(c.label)) << c.w;
        EXPECT_EQ(box->afterOffsetX, 0);
        // Locals are destroyed in reverse order, so rec and img go before the box; the box is
        // handed a null record while they still exist.
        box->setPic(nullptr, nullptr);
    }
    QLocale::setDefault(saved);
}

TEST_F(PreviewBox, SmallImageInFitModeIsCentredWhenPainted)
{
    auto box = makeBox(QSize(400, 300), QSize(400, 300));
    SourceImage img = SourceImage::ramp(100, 60, false);
    PreviewRecord rec(img);
    box->setPic(&rec.record, invertingEffect);
    box->zoomAllAction->trigger();
    // repaint() paints before it returns, so the offsets and beforeImage can be read straight
    // away.
    box->before->repaint();
    EXPECT_EQ(box->beforeOffsetX, (100 - 400) / 2);
    EXPECT_EQ(box->beforeOffsetY, (60 - 300) / 2);
    // The image sits in the middle of the checkerboard.
    const QImage& shown = box->beforeImage;
    EXPECT_EQ(viewPixel(shown, 0, 0)[0], 204);
    EXPECT_EQ(viewPixel(shown, 16, 0)[0], 255);
    // Offsets of -150 and -120 put source pixel (0, 0) at view position (150, 120). Its blue is 0,
    // which neither shade of the checkerboard could give.
    const unsigned char* centre = viewPixel(shown, 150, 120);
    EXPECT_EQ(centre[0], img.component(0, 0, 0));
    EXPECT_EQ(centre[2], img.component(0, 0, 2));
    EXPECT_EQ(rec.record.selRight, 100) << "the before view leaves the record alone";
    EXPECT_GE(gLog.beforeDisplayCalls, 1);
}

TEST_F(PreviewBox, ZoomButtonsReCentreTwice)
{
    auto box = makeBox(QSize(400, 300), QSize(400, 300));
    SourceImage img = SourceImage::ramp(2000, 1000, false);
    PreviewRecord rec(img);
    box->setPic(&rec.record, invertingEffect);
    // At 2:1 the view centre 100 + 200 becomes 600, and less the half view of 200 that is the 400
    // expected below.
    box->afterOffsetX = box->beforeOffsetX = 100;
    box->zoomInAction->trigger();
    EXPECT_EQ(box->zoomBar->value(), 14);
    EXPECT_EQ(box->afterOffsetX, 400);
    EXPECT_EQ(box->beforeOffsetX, 400);

    // Once more: the slider handler gives 700, the button's second re-centring 697.
    box->zoomBar->setValue(13);
    EXPECT_EQ(box->afterOffsetX, 700);
    box->zoomBar->setValue(14);
    // Setting the slider back to 14 has moved the offset as well, so it is set again to give the
    // button the same start as the handler had.
    box->afterOffsetX = 400;
    box->zoomInAction->trigger();
    EXPECT_EQ(box->zoomBar->value(), 13);
    EXPECT_EQ(box->afterOffsetX, 697);
    EXPECT_EQ(box->zoomValue->text(), "3:1");
}

TEST_F(PreviewBox, ZoomAtTheEndsOnlyLeavesFitMode)
{
    auto box = makeBox(QSize(400, 300), QSize(400, 300));
    SourceImage img = SourceImage::ramp(500, 400, false);
    PreviewRecord rec(img);
    box->setPic(&rec.record, invertingEffect);
    struct Case {
        int slider;
        QAction* action;
    } cases[] = {{0, box->zoomInAction}, {30, box->zoomOutAction}};
    for (const Case& c : cases) {
        box->zoomBar->setValue(c.slider);
        // setChecked() marks fit mode without emitting triggered, so the button under test meets
        // the box in fit mode with the slider still at its end.
        box->zoomAllAction->setChecked(true);
        const int ax = box->afterOffsetX, bx = box->beforeOffsetX;
        c.action->trigger();
        EXPECT_FALSE(box->zoomAllAction->isChecked());
        EXPECT_EQ(box->zoomBar->value(), c.slider);
        EXPECT_EQ(box->afterOffsetX, ax);
        EXPECT_EQ(box->beforeOffsetX, bx);
    }
}

TEST_F(PreviewBox, WithoutARecordHandlersDoNothing)
{
    auto box = makeBox(QSize(200, 100), QSize(200, 100));
    box->zoomInAction->trigger();
    box->zoomAllAction->trigger();
    box->singlePrevAction->trigger();
    EXPECT_EQ(box->zoomBar->value(), 15);
    EXPECT_EQ(PreviewBoxFilter::Mode, 0);
    EXPECT_TRUE(box->leftWidget->isVisible());
    box->before->repaint(); // paints nothing, reads nothing
    EXPECT_EQ(box->beforeImage.size(), QSize(1, 1));
}

TEST_F(PreviewBox, DraggingEitherViewPansBoth)
{
    auto box = makeBox(QSize(200, 100), QSize(200, 100));
    SourceImage img = SourceImage::ramp(2000, 1000, false);
    PreviewRecord rec(img);
    box->setPic(&rec.record, invertingEffect);
    box->beforeOffsetX = box->afterOffsetX = 500;
    box->beforeOffsetY = box->afterOffsetY = 300;
    // The picture follows the pointer, so offsets change against the movement: 10 to the left
    // gives 500 + 10, and 20 down gives 300 - 20.
    drag(box->after, QPoint(50, 50), QPoint(40, 70));
    EXPECT_EQ(box->afterOffsetX, 510);
    EXPECT_EQ(box->afterOffsetY, 280);
    EXPECT_EQ(box->beforeOffsetX, 510);
    EXPECT_EQ(box->beforeOffsetY, 280);
    // INT_MAX in the drag position means that no drag is under way, so the next held move sets a
    // new anchor instead of panning from an old one.
    EXPECT_EQ(box->afterDragX, INT_MAX) << "the release ends the drag";
    drag(box->before, QPoint(10, 10), QPoint(30, 15));
    EXPECT_EQ(box->beforeOffsetX, 490);
    EXPECT_EQ(box->afterOffsetX, 490);
    EXPECT_EQ(box->afterOffsetY, 275);
    // A move without the button pans nothing.
    QMouseEvent hover(QEvent::MouseMove, QPoint(90, 90), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(box->before, &hover);
    EXPECT_EQ(box->beforeOffsetX, 490);
}

TEST_F(PreviewBox, WheelZoomsUnlessTheLeftButtonIsHeld)
{
    auto box = makeBox(QSize(200, 100), QSize(200, 100));
    SourceImage img = SourceImage::ramp(500, 400, false);
    PreviewRecord rec(img);
    box->setPic(&rec.record, invertingEffect);
    // A held left button belongs to panning, so the wheel must not change the scale in the middle
    // of a drag.
    wheel(box->after, 120, Qt::LeftButton);
    EXPECT_EQ(box->zoomBar->value(), 15);
    // A positive turn zooms in, which lowers the slider, because smaller values are larger
    // magnifications.
    wheel(box->after, 120, Qt::NoButton);
    EXPECT_EQ(box->zoomBar->value(), 14);
    wheel(box->before, -120, Qt::NoButton);
    EXPECT_EQ(box->zoomBar->value(), 15);
    wheel(box->before, 0, Qt::NoButton);
    EXPECT_EQ(box->zoomBar->value(), 15);
    // A tilted wheel or a sideways swipe counts by its larger direction.
    wheel(box->after, 0, Qt::NoButton, QPoint(120, 0));
    EXPECT_EQ(box->zoomBar->value(), 14);
    wheel(box->after, 0, Qt::NoButton, QPoint(-120, 30));
    EXPECT_EQ(box->zoomBar->value(), 15);
    wheel(box->after, 0, Qt::NoButton, QPoint(-30, 120));
    EXPECT_EQ(box->zoomBar->value(), 14);
}

TEST_F(PreviewBox, SingleAndDoublePreviewAndTheModeOfTheNextBox)
{
    // Declared outside the inner block, so that the record outlives the first box and can serve
    // the second.
    SourceImage img = SourceImage::ramp(500, 400, false);
    PreviewRecord rec(img);
    {
        auto box = makeBox(QSize(200, 100), QSize(200, 100));
        box->setPic(&rec.record, invertingEffect);
        EXPECT_TRUE(box->doublePrevAction->isChecked());
        box->singlePrevAction->trigger();
        EXPECT_EQ(PreviewBoxFilter::Mode, 1);
        EXPECT_FALSE(box->leftWidget->isVisible());
        EXPECT_FALSE(box->doublePrevAction->isChecked());
        EXPECT_EQ(box->afterOffsetX, (500 - 200) / 2);
        // Triggering the single preview action while it is checked goes back to the double
        // preview.
        box->singlePrevAction->trigger();
        EXPECT_EQ(PreviewBoxFilter::Mode, 0);
        EXPECT_TRUE(box->leftWidget->isVisible());
        EXPECT_TRUE(box->doublePrevAction->isChecked());
        // Leaves single preview on as the first box is destroyed; the second box must then start
        // from the static Mode, before it has a record.
        box->singlePrevAction->trigger();
    }
    auto second = makeBox(QSize(200, 100), QSize(200, 100));
    EXPECT_TRUE(second->singlePrevAction->isChecked());
    EXPECT_FALSE(second->doublePrevAction->isChecked());
    second->setPic(&rec.record, invertingEffect);
    EXPECT_FALSE(second->leftWidget->isVisible());
    second->doublePrevAction->trigger();
    EXPECT_EQ(PreviewBoxFilter::Mode, 0);
    EXPECT_FALSE(second->singlePrevAction->isChecked());
}

TEST_F(PreviewBox, FormHasItsNamesAndAnHourglassThatLooksTheSameDisabled)
{
    auto box = makeBox(QSize(200, 100), QSize(200, 100));
    EXPECT_EQ(box->objectName(), "previewBoxFilter");
    for (const char* name : {"zoomInAction", "zoomOutAction", "zoomAllAction", "zoom11Action", "singlePrevAction",
                             "doublePrevAction", "waitIconAction"}) {
        // The lookup goes by object name, so renaming an action in the form fails here. ASSERT_NE
        // stops the test before a null action is used.
        auto* a = box->findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(a, nullptr) << name;
        EXPECT_TRUE(a->text().isEmpty()) << name;
    }
    EXPECT_FALSE(box->waitIconAction->isEnabled());
    // The tool bar's main window lives inside the box, not as a window of its own.
    EXPECT_FALSE(box->toolHost->isWindow());
    EXPECT_TRUE(box->toolHost->isVisible());
    EXPECT_EQ(box->zoomBar->maximum(), 30);
    EXPECT_EQ(box->zoomInAction->toolTip(), QString::fromUtf8("Ansicht vergrößern"));
    const QIcon icon = box->waitIconAction->icon();
    // Without this check an icon that failed to load would have no sizes, and the loop below would
    // pass without comparing anything.
    ASSERT_FALSE(icon.availableSizes().isEmpty()) << "the host's hourglass image";
    // The hourglass action is disabled, and Qt normally greys the pixmap of a disabled icon, so
    // the disabled image has to match the normal one at each size.
    for (const QSize& s : icon.availableSizes())
        EXPECT_EQ(icon.pixmap(s, QIcon::Disabled).toImage(), icon.pixmap(s, QIcon::Normal).toImage());
}
