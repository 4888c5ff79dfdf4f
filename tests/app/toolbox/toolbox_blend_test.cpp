// The blending panel: the zone sliders, the delayed re-blend of the overlap the change was
// made for, its repaint area and the question before the blending method changes.
#include "tests/app/toolbox/overlap_panel_fixture.h"

#include "app/shell/prompts.h"
#include "engine/imaging/editing/pano_image.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>

namespace vxtest {
namespace {

class ToolboxBlendPanel : public OverlapPanelTest {
protected:
    ToolboxBlend& blend() { return *Toolbox->blendTool; }
    void refresh(MDIChildWin* w) { blend().formUpdate(w->project); }
    // Overlap i lies between images i and i + 1, so a row of three images has the indices 0 and 1.
    static cbl::singlerow::Overlap& overlap(cbl::singlerow::PanoramaSingleRow* doc, int i = 0)
    {
        return *doc->overlaps[size_t(i)];
    }
};

TEST_F(ToolboxBlendPanel, SlidersShowWidthAndPositionOfTheZone)
{
    struct Case {
        int W, s, e;
        int width, position;
        bool widthOn, positionOn;
    };
    // The width is the zone's share of the overlap, the position the start's share of the room
    // left beside the zone. For 140..200 of 200 that is 60 / 200 = 30 % and 140 / 140 = 100 %. One
    // pixel of 40 is 2.5 % and shows as 3. A zone filling the overlap leaves no room, so the
    // position reads 0 and is disabled.
    const Case cases[] = {
        {200, 50, 150, 50, 50, true, true},
        {200, 0, 200, 100, 0, true, false},
        {200, 140, 200, 30, 100, true, true},
        {40, 0, 1, 3, 0, true, true},
        // No width: nothing to divide by and nothing to edit.
        {0, 0, 0, 0, 0, false, false},
    };
    MDIChildWin* w = openWindow(0);
    auto* doc = singleRow(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "W " << c.W << " zone " << c.s << ".." << c.e);
        cbl::singlerow::Overlap& ov = overlap(doc);
        ov.width = c.W;
        ov.blendZoneStart = c.s;
        ov.blendZoneEnd = c.e;
        refresh(w);
        EXPECT_EQ(blend().blendWidthBar->value(), c.width);
        EXPECT_EQ(blend().blendPosBar->value(), c.position);
        EXPECT_EQ(blend().blendWidthBar->isEnabled(), c.widthOn);
        EXPECT_EQ(blend().blendPosBar->isEnabled(), c.positionOn);
        EXPECT_EQ(blend().blendWidthLabel->text(), QString::number(c.width));
        EXPECT_EQ(blend().blendPosLabel->text(), QString::number(c.position));
        EXPECT_EQ(blend().blendStatus->text(), "Bild 1 und 2:");
        // Filling the sliders ran none of their slots.
        EXPECT_EQ(ov.blendZoneStart, c.s);
        EXPECT_EQ(ov.blendZoneEnd, c.e);
        EXPECT_FALSE(blend().blendTimer->isActive());
        EXPECT_FALSE(blend().updating);
    }
    // Showing the panel must not re-blend anything, whatever the zone looks like.
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(ToolboxBlendPanel, StatusNamesThePairAndNothingChangesOutsideTheList)
{
    MDIChildWin* w = openWindow(0);
    auto* doc = singleRow(w, 3);
    w->project->editor->current = 1;
    overlap(doc, 1).blendZoneStart = 20;
    refresh(w);
    EXPECT_EQ(blend().blendStatus->text(), "Bild 2 und 3:");
    EXPECT_EQ(blend().blendPosBar->value(), 100);
    // Three images have two overlaps, so -1, 2 and 7 are all invalid, 2 being the first index past
    // the end.
    for (int outside : {-1, 2, 7}) {
        w->project->editor->current = outside;
        refresh(w);
        EXPECT_EQ(blend().blendStatus->text(), "Bild 2 und 3:");
        // The value alternates between 30 and 10 because setValue with an unchanged value emits
        // nothing, and the slot would not run.
        blend().blendPosBar->setValue(outside == 2 ? 10 : 30);
        EXPECT_FALSE(blend().blendTimer->isActive());
    }
}

TEST_F(ToolboxBlendPanel, SliderEditsMoveTheZoneOfTheSelectedOverlap)
{
    MDIChildWin* w = openWindow(0);
    auto* doc = singleRow(w);
    cbl::singlerow::Overlap& ov = overlap(doc);

    // 1 % of 40 pixels rounds to 0, which becomes one pixel.
    ov.width = 40;
    ov.blendZoneEnd = 40;
    refresh(w);
    blend().blendWidthBar->setValue(1);
    EXPECT_EQ(ov.blendZoneEnd - ov.blendZoneStart, 1);
    EXPECT_EQ(blend().blendWidthLabel->text(), "1");
    // The zone filled the overlap before, which disabled the position; at one pixel there is room
    // to move again.
    EXPECT_TRUE(blend().blendPosBar->isEnabled());
    EXPECT_TRUE(blend().blendTimer->isActive());

    // The position moves the zone and keeps its width.
    ov.width = 200;
    ov.blendZoneStart = 0;
    ov.blendZoneEnd = 60;
    // The zone was changed behind the panel's back, so the sliders have to be filled again before
    // the next edit.
    refresh(w);
    ASSERT_EQ(blend().blendPosBar->value(), 0);
    // The zone is 60 wide and leaves 140 pixels of room: position 100 starts it at 140, position
    // 50 at 70, and the end follows 60 further on.
    blend().blendPosBar->setValue(100);
    EXPECT_EQ(ov.blendZoneStart, 140);
    EXPECT_EQ(ov.blendZoneEnd, 200);
    EXPECT_EQ(blend().blendPosLabel->text(), "100");
    blend().blendPosBar->setValue(50);
    EXPECT_EQ(ov.blendZoneStart, 70);
    EXPECT_EQ(ov.blendZoneEnd, 130);

    // The full width disables the position.
    blend().blendWidthBar->setValue(100);
    // The start goes back to 0 as well, because a zone as wide as the overlap fits nowhere else.
    EXPECT_EQ(ov.blendZoneStart, 0);
    EXPECT_EQ(ov.blendZoneEnd, 200);
    EXPECT_FALSE(blend().blendPosBar->isEnabled());
}

TEST_F(ToolboxBlendPanel, WithoutWidthTheSlotsAndTheTimerDoNothing)
{
    MDIChildWin* w = openWindow(0);
    auto* doc = singleRow(w, 2, 0);
    refresh(w);
    // The sliders are disabled at width 0, so the slots are called directly. They have to return
    // before dividing by the width.
    blend().blendWidthBarValueChanged(50);
    blend().blendPosBarValueChanged(50);
    EXPECT_EQ(overlap(doc).blendZoneStart, 0);
    EXPECT_EQ(overlap(doc).blendZoneEnd, 0);
    EXPECT_FALSE(blend().blendTimer->isActive());
    // With no change noted, the timer's slot has nothing to apply.
    blend().blendTimerUpdate();
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(ToolboxBlendPanel, ChangesInQuickSuccessionReblendOnceAfterTheLast)
{
    MDIChildWin* w = openWindow(0);
    auto* doc = singleRow(w, 2, 200);
    refresh(w);
    // No event is handled between the changes, so all three fall within 400 ms.
    blend().blendWidthBar->setValue(40);
    blend().blendPosBar->setValue(30);
    // The clock starts before the last change restarts the timer, so it never runs behind it.
    QElapsedTimer sinceLast;
    sinceLast.start();
    blend().blendWidthBar->setValue(50);
    // The timer needs the event loop, which has not run yet.
    EXPECT_EQ(recorder.count("blend"), 0);
    qint64 after = -1;
    size_t eventsBefore = 0;
    // Notes the moment of the blend and how many events had been sent by then, so the checks below
    // can tell what came after it.
    recorder.onBlend = [&] {
        after = sinceLast.elapsed();
        eventsBefore = sink.types.size();
    };
    // The ten seconds are a ceiling for slow machines; the wait ends with the first blend.
    EXPECT_TRUE(QTest::qWaitFor([&] { return recorder.count("blend") > 0; }, 10000));
    EXPECT_EQ(recorder.count("blend", &overlap(doc)), 1);
    // Timers never fire early by more than a coarse timer's 5 %.
    EXPECT_GE(after, 380);
    EXPECT_FALSE(blend().blendTimer->isActive());
    // The event has to follow the blend, so that its receiver finds the new pixels.
    ASSERT_GT(sink.types.size(), eventsBefore);
    EXPECT_EQ(sink.types[eventsBefore], 1711);
    // No override cursor may be left on the stack once the blend is done.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Waits longer than the 400 ms pause, so a timer that repeats would show up as a second blend.
    QTest::qWait(500);
    EXPECT_EQ(recorder.count("blend"), 1);
}

// Leaving the panel must not lose a change that still waits for the timer. With SetOverlap the
// order matters too: the blend has to run while overlap 0 is still selected, before the selection
// moves to 1.
TEST_F(ToolboxBlendPanel, HidingReadyAndAnotherOverlapApplyThePendingChangeAtOnce)
{
    struct Case {
        const char* name;
        std::function<void(ToolboxBlend&)> leave;
    };
    const Case cases[] = {
        {"onHide", [](ToolboxBlend& b) { b.onHide(); }},
        {"Ready", [](ToolboxBlend& b) { b.readyClicked(); }},
        {"SetOverlap", [](ToolboxBlend&) { Toolbox->SetOverlap(1, false, cbl::tcNone); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MDIChildWin* w = openWindow(0);
        auto* doc = singleRow(w, 3, 200);
        refresh(w);
        int selectedAtBlend = -1;
        // The recorder is shared by the cases, so each starts with an empty log.
        recorder.calls.clear();
        recorder.onBlend = [&] { selectedAtBlend = w->project->editor->current; };
        blend().blendWidthBar->setValue(30);
        ASSERT_TRUE(blend().blendTimer->isActive());
        c.leave(blend());
        EXPECT_EQ(recorder.count("blend", &overlap(doc, 0)), 1);
        EXPECT_EQ(recorder.count("blend"), 1);
        EXPECT_EQ(selectedAtBlend, 0);
        EXPECT_FALSE(blend().blendTimer->isActive());
        // Nothing pending: leaving again re-blends nothing.
        c.leave(blend());
        EXPECT_EQ(recorder.count("blend"), 1);
        // The callback holds references to this pass's locals, so it is dropped before they and
        // the window go away.
        recorder.onBlend = nullptr;
        delete w;
    }
}

// The pending change remembers the document it was made in. If the timer went by the active window
// instead, it would blend the second document and leave the first with a moved zone and old
// pixels.
TEST_F(ToolboxBlendPanel, TheChangeIsAppliedToItsOwnDocumentWhenAnotherWindowBecomesActive)
{
    MDIChildWin* first = openWindow(0, L"first");
    auto* firstDoc = singleRow(first, 2, 200);
    refresh(first);
    blend().blendWidthBar->setValue(30);
    const cbl::singlerow::Overlap& changed = overlap(firstDoc);
    // 30 % of 200 pixels are 60; the zone changes at once, and just the blend waits.
    EXPECT_EQ(changed.blendZoneEnd - changed.blendZoneStart, 60);

    MDIChildWin* second = openWindow(0, L"second");
    auto* secondDoc = singleRow(second, 2, 200);
    ASSERT_EQ(active(), second);
    ASSERT_TRUE(blend().blendTimer->isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !blend().blendTimer->isActive(); }, 10000));
    EXPECT_EQ(recorder.count("blend", &overlap(firstDoc)), 1);
    EXPECT_EQ(recorder.count("blend", &overlap(secondDoc)), 0);
    EXPECT_EQ(overlap(secondDoc).blendZoneEnd, 200);

    // A change in the second document while the first's is pending applies the first's at once.
    refresh(first);
    main->mdiArea->setActiveSubWindow(first);
    blend().blendWidthBar->setValue(40);
    main->mdiArea->setActiveSubWindow(second);
    ASSERT_EQ(active(), second);
    refresh(second);
    blend().blendWidthBar->setValue(50);
    // There is one pending change at a time, so the edit in the second document first completes
    // the first's. The second's own then waits for the timer.
    EXPECT_EQ(recorder.count("blend", &overlap(firstDoc)), 2);
    EXPECT_EQ(recorder.count("blend", &overlap(secondDoc)), 0);
    // Runs the timer's slot directly instead of waiting out the pause.
    blend().blendTimerUpdate();
    EXPECT_EQ(recorder.count("blend", &overlap(secondDoc)), 1);

    // A window closed before the timer fires leaves nothing to re-blend.
    blend().blendWidthBar->setValue(20);
    delete second;
    blend().blendTimerUpdate();
    // Two blends of the first document and one of the second make 3; the edit in the closed window
    // adds none.
    EXPECT_EQ(recorder.count("blend"), 3);
}

// The overlap spans x 400 to 500, and the images share y 10 to 480. Zoom step 1 halves this: 400 /
// 2 - 20 scrolled = 180, top 5, height 470 / 2 = 235, width 50 plus one pixel. Step -1 doubles it:
// 800 - 20 = 780, top 20, height 940, width 201.
TEST_F(ToolboxBlendPanel, ReblendRepaintsTheOverlapInWindowPixels)
{
    struct Case {
        int zoom;
        QSize window;
        QRect area;
    };
    const Case cases[] = {{1, QSize(420, 400), QRect(180, 5, 51, 235)},
                          {-1, QSize(1250, 1200), QRect(780, 20, 201, 940)}};
    MDIChildWin* w = openWindow(0);
    auto* doc = dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(w->project->document);
    addImage(doc, 500, 500, 0);
    addImage(doc, 500, 480, 400)->workImage->verticalOffset = -10; // the left image 10 lower
    addImage(doc, 500, 480, 800); // a panorama wider than the view, so that it scrolls
    ASSERT_EQ(doc->images[1]->workImage->overlapWidth, 100);
    doc->overlaps.push_back(newOverlap(100, 0));
    w->project->editor->mode = cbl::editBlend;
    w->project->editor->current = 0;
    main->resize(1600, 1400);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        w->displayProps->zoomStep = c.zoom;
        w->resize(c.window);
        // Lets the resize finish painting first, so its paints do not mix with the area measured
        // below.
        settle(w->canvas->viewport());
        w->displayProps->setScrollValue(true, 20);
        ASSERT_EQ(w->displayProps->scrollValue(true), 20);
        ASSERT_EQ(w->displayProps->scrollValue(false), 0);
        ASSERT_EQ(doc->images[0]->workImage->positionY, 10);
        // An area reaching past the viewport would be clipped, and the comparison would then fail
        // for the wrong reason.
        ASSERT_TRUE(w->canvas->viewport()->rect().contains(c.area));
        const QRegion painted = paintedBy(w, [&] {
            blend().blendWidthBar->setValue(40);
            blend().blendTimerUpdate();
        });
        EXPECT_EQ(painted.boundingRect(), c.area);
        // Returns the slider to 100 outside the measurement, so that setting 40 is a real change
        // in the next case too.
        blend().blendWidthBar->setValue(100);
        blend().blendTimerUpdate();
    }
}

// The answer the method question gets, and how often it was asked.
QMessageBox::StandardButton g_answer = QMessageBox::No;
// The replacement is a free function, so its answer and its count live in globals; the count is
// reset at the start of the test.
int g_asked = 0;
QMessageBox::StandardButton answer(QWidget*, QMessageBox::Icon, const QString& title, const QString& text,
                                   QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    // The count shows whether a question was asked at all, which the returned answer alone could
    // not tell.
    ++g_asked;
    EXPECT_EQ(title, "Hinweis");
    EXPECT_EQ(text, "Soll das Überblend-Verfahren für alle Bildüberlappungen geändert werden?");
    EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(defaultButton, QMessageBox::Yes);
    return g_answer;
}

TEST_F(ToolboxBlendPanel, TheMethodChangesOnlyWhenTheQuestionIsAnsweredYes)
{
    // The hook is global and is put back at the end, so later tests do not get this answer.
    const auto savedBox = cbl::prompts::box;
    cbl::prompts::box = answer;
    g_asked = 0;
    MDIChildWin* w = openWindow(0);
    auto* doc = singleRow(w, 3, 200);
    w->project->editor->current = 1;
    w->project->options.panoConfig.adaptive = false;
    refresh(w);
    QComboBox& box = *blend().blendMultibandBox;
    ASSERT_EQ(box.count(), 2);
    EXPECT_EQ(box.itemText(0), "Statisches Multiband (Standard)");
    EXPECT_EQ(box.itemText(1), "Adaptives Multiband (Anti-Ghost)");
    ASSERT_EQ(box.currentIndex(), 0);

    g_answer = QMessageBox::No;
    // After No the box jumps back to entry 0. That reset changes the index as well, yet it must
    // not ask again, so the count stays at 1.
    EXPECT_EQ(sent1711([&] { box.setCurrentIndex(1); }), 0);
    EXPECT_EQ(g_asked, 1);
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_FALSE(w->project->options.panoConfig.adaptive);
    EXPECT_TRUE(recorder.calls.empty());

    g_answer = QMessageBox::Yes;
    cbl::PanoImage* first = doc->images[0]->workImage;
    // The images need pixels beforehand, otherwise finding them without any after the change would
    // prove nothing.
    ASSERT_TRUE(first->hasPixels());
    int events = 0;
    // The two measurements are nested, so one change yields both the painted region and the number
    // of events.
    const QRegion painted = paintedBy(w, [&] { events = sent1711([&] { box.setCurrentIndex(1); }); });
    EXPECT_EQ(g_asked, 2);
    EXPECT_TRUE(w->project->options.panoConfig.adaptive);
    EXPECT_EQ(box.currentIndex(), 1);
    EXPECT_FALSE(first->hasPixels());
    // Exactly two calls in this order are expected, the bool overload before the int one.
    ASSERT_EQ(recorder.calls.size(), 2u);
    EXPECT_EQ(recorder.calls[0].what, "restoreBlended(bool)");
    EXPECT_EQ(recorder.calls[0].arg, 0);
    EXPECT_EQ(recorder.calls[1].what, "restoreBlended(int)");
    EXPECT_EQ(recorder.calls[1].arg, 1);
    EXPECT_EQ(recorder.calls[1].on, doc);
    EXPECT_EQ(events, 1);
    // The method applies to all overlaps, so the whole view is repainted, not one overlap's area
    // as after a slider edit.
    EXPECT_EQ(painted.boundingRect(), w->canvas->viewport()->rect());

    // The panel shows the option again without asking.
    w->project->options.panoConfig.adaptive = false;
    // Filling the panel moves the box from 1 to 0, which must not count as a choice by the user.
    refresh(w);
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_EQ(g_asked, 2);
    cbl::prompts::box = savedBox;
}

} // namespace
} // namespace vxtest
