// The view toolbar's zoom box and thumbnail slider, the window change, the edit menu and the
// stitch and save buttons with their pop-ups.
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/views/display_props.h"
#include "app/views/thumbnail_renderer.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "tests/app/shell/mainwindow/control_state_fixture.h"

#include <QComboBox>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QTest>

namespace {

// Every test drives the window's slots directly and then reads zoomStep, thumbSize or the recorded
// event types. The helpers below supply a document that is already laid out, so that zooms and
// scroll ranges have real sizes to work on.
class ToolbarCommands : public vxtest::ControlStateTest {
protected:
    // Both values are static and outlive the window, so a test that changed them would otherwise
    // hand its thumbnail size or its lock to the next one.
    void TearDown() override
    {
        cbl::ThumbnailRenderer::thumbSize = savedThumbSize;
        VexoraQT::lockViewSlider = false;
        ControlStateTest::TearDown();
    }
    // A shown, laid-out single-row window with a wide strip of images.
    MDIChildWin* shownDocument(int images = 10)
    {
        MDIChildWin* w = newActiveDocument();
        // The mode changes while the document is still empty. The images follow, and
        // w->project->document is read anew for each of them instead of being kept from before the
        // change. With ten images the last offset is 400 * 9 = 3600.
        window->modeIndexChanged(1);
        for (int i = 0; i < images; ++i)
            addImage(w->project->document, 400, 300, 400 * i);
        w->project->status.stitchState = 1;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        // Called by hand once the window is exposed. The tests use displayProps without a further
        // check, so it is checked here; EXPECT is used because the ASSERT macros cannot stand in a
        // function that returns a value.
        w->firstInit();
        EXPECT_NE(w->displayProps, nullptr);
        return w;
    }
    // The box shows index without its signal; then the slot runs as the signal would run it.
    void chooseZoom(int index)
    {
        {
            // The inner scope ends the blocking before the slot is called. Without the blocker a
            // changed index would run the slot twice, and an index that is already current would
            // send no signal at all, so the direct call gives one run in both cases.
            const QSignalBlocker quiet(window->viewComboBox);
            window->viewComboBox->setCurrentIndex(index);
        }
        window->viewBoxIndexChanged(index);
    }

    // The initializer runs when the fixture is constructed, before the test body can change the
    // size. GoogleTest builds a new fixture object for each test.
    int savedThumbSize = cbl::ThumbnailRenderer::thumbSize;
};

TEST_F(ToolbarCommands, ZoomBoxIndexMapsToTheWindowsZoomAndAlwaysAnnounces)
{
    MDIChildWin* w = shownDocument();
    // What the two fitting zooms give for this window.
    w->ZoomTo(5);
    // Both fitting zooms start from step 5, and their results are measured instead of written down
    // because they depend on the size of this window.
    w->ZoomFullHeight();
    const int fullHeight = w->displayProps->zoomStep;
    w->ZoomTo(5);
    w->ZoomFullView();
    const int fullView = w->displayProps->zoomStep;
    // One more entry than the box has, so that an index above 20 can be current.
    window->viewComboBox->addItem(QStringLiteral("extra"));
    // Entries 0 to 20 plus the extra one make 22. With fewer, index 21 could not become current
    // and the last row would test something else.
    ASSERT_EQ(window->viewComboBox->count(), 22);

    // Marks the rows in which the zoom must stay as it was.
    const int kNoZoom = 100;
    // From index 3 to 20 the step is 14 minus the index: 3 gives 11, 13 gives 1, 15 gives -1 and
    // 20 gives -6. Index 0 also gives step 0, just as 14 does, and 1 and 2 are the fitting zooms
    // measured above.
    const struct {
        int index;
        int step;
    } cases[] = {{0, 0},   {14, 0},  {1, fullHeight}, {2, fullView}, {3, 11},       {13, 1},
                 {15, -1}, {20, -6}, {-1, kNoZoom},    {21, kNoZoom}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // Each row starts from 5, a step that none of the fixed rows expects, so a missing zoom
        // shows up. The events are cleared afterwards, so nothing sent by this call is counted.
        w->ZoomTo(5);
        events.types.clear();
        chooseZoom(c.index);
        if (c.step == kNoZoom) {
            EXPECT_EQ(w->displayProps->zoomStep, 5);
            // An index without a zoom must still announce exactly once. Rows that do zoom only
            // need at least one event, since the number may depend on the zoom itself.
            EXPECT_EQ(events.count(1710), 1);
        } else {
            EXPECT_EQ(w->displayProps->zoomStep, c.step);
            EXPECT_GE(events.count(1710), 1);
        }
    }
}

TEST_F(ToolbarCommands, ZoomBoxWithoutAWindowSendsNothing)
{
    events.types.clear();
    // Index 3 would zoom to step 11 if there were a document window to zoom.
    chooseZoom(3);
    EXPECT_EQ(events.count(1710), 0);
}

TEST_F(ToolbarCommands, TheBoxsSignalReachesTheSlot)
{
    MDIChildWin* w = shownDocument();
    w->ZoomTo(5);
    // No blocker here: the change of index alone has to run the slot, which shows the connection.
    // Index 16 gives 14 - 16 = -2.
    window->viewComboBox->setCurrentIndex(16);
    EXPECT_EQ(w->displayProps->zoomStep, -2);
}

TEST_F(ToolbarCommands, ActivatingAWindowShowsItsZoomInTheBoxAndUpdatesTheControls)
{
    MDIChildWin* first = shownDocument();
    MDIChildWin* second = shownDocument();
    const struct {
        int step, index;
    } cases[] = {{-6, 20}, {0, 14}, {11, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // The second window goes in front first, so that activating the first is a real change in
        // each row. The step is written straight into the inactive window, which leaves the box to
        // learn of it only through the activation.
        window->mdiArea->setActiveSubWindow(second);
        first->displayProps->zoomStep = c.step;
        const int updates = window->controlUpdates;
        window->mdiArea->setActiveSubWindow(first);
        // The reverse of the box's mapping, index = 14 - step: -6 gives 20 and 11 gives 3. Step 0
        // must show entry 14, although entry 0 zooms to the same step.
        EXPECT_EQ(window->viewComboBox->currentIndex(), c.index);
        // Setting the box must not come back as a zoom choice and alter the window it was read
        // from.
        EXPECT_EQ(first->displayProps->zoomStep, c.step);
        EXPECT_GT(window->controlUpdates, updates);
    }
}

TEST_F(ToolbarCommands, ThumbnailSliderSetsTheSizeAndRedoesEveryDocumentsScrollBars)
{
    MDIChildWin* first = shownDocument();
    MDIChildWin* second = shownDocument(3);
    std::vector<int> ranges;
    // Records the correct maximum of each window, the first in ranges[0] and the second in
    // ranges[1]. They must be above 0, or a range spoiled to 0 could not be told from a recomputed
    // one.
    for (MDIChildWin* w : {first, second}) {
        w->displayProps->UpdateScrollBars();
        ranges.push_back(w->canvas->horizontalScrollBar()->maximum());
        ASSERT_GT(ranges.back(), 0);
    }
    // Sets the maximum to 0 in both windows, so finding the recorded value again later proves that
    // the scroll bars were worked out anew.
    auto spoilRanges = [&] {
        for (MDIChildWin* w : {first, second})
            w->canvas->horizontalScrollBar()->setRange(0, 0);
    };

    // Locked: nothing happens.
    spoilRanges();
    events.types.clear();
    VexoraQT::lockViewSlider = true;
    cbl::ThumbnailRenderer::thumbSize = 100;
    window->viewSliderValueChanged(200);
    EXPECT_EQ(cbl::ThumbnailRenderer::thumbSize, 100);
    EXPECT_EQ(first->canvas->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(events.count(1710), 0);

    // The same call with the same 200 now takes effect. The ranges are still the spoiled zeros and
    // no event has been counted yet, so the checks below see this one call alone.
    VexoraQT::lockViewSlider = false;
    window->viewSliderValueChanged(200);
    EXPECT_EQ(cbl::ThumbnailRenderer::thumbSize, 200);
    EXPECT_EQ(first->canvas->horizontalScrollBar()->maximum(), ranges[0]);
    EXPECT_EQ(second->canvas->horizontalScrollBar()->maximum(), ranges[1]);
    // One event for the slider change, not one for each of the two windows.
    EXPECT_EQ(events.count(1710), 1);
}

TEST_F(ToolbarCommands, ThumbnailSliderWithoutAWindowDoesNothing)
{
    cbl::ThumbnailRenderer::thumbSize = 100;
    // 300 differs from the 100 set above, so a size taken over without a window would be seen.
    window->viewSliderValueChanged(300);
    EXPECT_EQ(cbl::ThumbnailRenderer::thumbSize, 100);
    EXPECT_EQ(events.count(1710), 0);
}

// Turns the state of the whole edit menu into one string, so that a table row can state every
// entry at once and a failure shows which one differs.
class EditMenu : public ToolbarCommands {
protected:
    // The edit menu's entries as "name" (hidden: absent) with "-" after a disabled one.
    std::string entries()
    {
        // Runs the slot that refreshes the actions without opening a menu, so the string shows the
        // state for the current document.
        window->on_menuBearbeiten_aboutToShow();
        const Ui_VexoraQTClass& u = window->ui;
        // The order here is the order of the names in the string, so the expected texts of all the
        // tests depend on it.
        const std::pair<const char*, QAction*> all[] = {
            {"focal", u.actionEditFocal},     {"mask", u.actionEditMask},
            {"keypoints", u.actionEditKeyPoints}, {"align", u.actionEditImgAlignment},
            {"details", u.actionEditDetails}, {"blend", u.actionEditBlendings},
            {"exposure", u.actionEditExposure}, {"horizon", u.actionEditMRHorizon},
            {"graphics", u.actionInsertGraphics}};
        std::string out;
        for (const auto& [name, action] : all) {
            if (!action->isVisible())
                continue;
            // A space goes before every name but the first. A disabled focal entry followed by an
            // enabled mask entry gives "focal- mask".
            out += (out.empty() ? "" : " ") + std::string(name) + (action->isEnabled() ? "" : "-");
        }
        return out;
    }
    // Gives the state the last refresh left, which is why the tests call entries() before it.
    bool menuEnabled() const { return window->ui.menuBearbeiten->isEnabled(); }
};

TEST_F(EditMenu, EntriesFollowTheDocumentsKindAndImages)
{
    const struct {
        // The first argument of doc is the kind, the second the stage and the fifth the number of
        // images. Kind 0 is single-row, 1 a document and 2 multi-row.
        vxtest::DocState state;
        int connected; // multi-row: connected images
        const char* shown;
    } cases[] = {
        // Multi-row: no details or blending, the control-point entry; alignment needs a connected image.
        {vxtest::doc(2, 9, 0, 1, 2), 1, "focal mask keypoints align exposure horizon graphics"},
        {vxtest::doc(2, 9, 0, 1, 2), 0, "focal mask keypoints align- exposure horizon graphics"},
        {vxtest::doc(2, 9, 0, 1, 1), 0, "focal- mask- keypoints- align- exposure horizon graphics"},
        // Single-row, not imported: no horizon entry.
        {vxtest::doc(0, 9, 0, 1, 2), 0, "focal mask align details blend exposure graphics"},
        {vxtest::doc(0, 9, 0, 1, 1), 0, "focal- mask- align- details- blend- exposure graphics"},
        // A document: focal and details need kind 0 or 2.
        {vxtest::doc(1, 9, 0, 1, 3), 0, "focal- mask align details- blend exposure graphics"},
    };
    // Neighbouring rows differ in one thing. Taking away the connected image disables only align;
    // going from two images to one disables focal, mask and keypoints in a multi-row panorama, and
    // all but exposure and graphics in a single-row one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        MDIChildWin* w = open(c.state);
        // The cast gives null for the other kinds, so their connected count is ignored. The list
        // is emptied first and then takes pointers from images, so connected must not exceed the
        // number of images.
        if (auto* multi = dynamic_cast<cbl::PanoramaMultiRow*>(w->project->document)) {
            multi->connectedImages.clear();
            for (int i = 0; i < c.connected; ++i)
                multi->connectedImages.push_back(multi->images[size_t(i)]);
        }
        EXPECT_EQ(entries(), c.shown);
        // The list shares its pointers with images and is emptied again before the window closes.
        if (auto* multi = dynamic_cast<cbl::PanoramaMultiRow*>(w->project->document))
            multi->connectedImages.clear();
        w->close();
        settle();
    }
}

TEST_F(EditMenu, AnImportedSingleRowPanoramaShowsTheHorizonEntry)
{
    // Kind, stage and image count equal the table's single-row case with one image, which shows no
    // horizon entry. Only the entry's presence is checked, not whether it is enabled.
    open(vxtest::doc(0, 9, 0, 1, 1, 0, -1, true));
    EXPECT_NE(entries().find("horizon"), std::string::npos);
}

TEST_F(EditMenu, TheMenuIsEnabledFromStage9WithoutLockOrProgress)
{
    MDIChildWin* w = open(vxtest::doc(0, 8, 0, 1, 2));
    // Called for the refresh alone; the string is not needed. Each change of state below needs
    // such a call before the menu is read again.
    entries();
    EXPECT_FALSE(menuEnabled());
    // Moves from 8 to 9 in the same window, so the stage is the only difference between the first
    // two checks.
    w->project->status.stitchState = 9;
    entries();
    EXPECT_TRUE(menuEnabled());
    w->controlsDisabled = true;
    entries();
    EXPECT_FALSE(menuEnabled());
    w->controlsDisabled = false;
}

TEST_F(EditMenu, WithoutAWindowTheEntriesAreDisabled)
{
    // The control-point entry is shown; without a window its state is left as it was.
    window->ui.actionEditKeyPoints->setEnabled(true);
    EXPECT_EQ(entries(), "focal- mask- keypoints align- exposure horizon graphics");
    // Exposure, horizon and graphics stay enabled as entries, so it is the menu's own switch that
    // keeps them out of reach.
    EXPECT_FALSE(menuEnabled());
}

TEST_F(ToolbarCommands, SavePopupFollowsTheStageAndTheImages)
{
    const struct {
        int stage, images;
        bool locked;
        // Saving the project needs stage 1 and an image: stage 0 with two images and stage 1 with
        // none both give nothing. At stage 12 the image formats join in, and the lock takes
        // everything away again.
        bool projectAs, image;
    } cases[] = {
        {0, 2, false, false, false}, {1, 1, false, true, false}, {1, 0, false, false, false},
        {12, 2, false, true, true},  {12, 2, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + "/" + std::to_string(c.images));
        MDIChildWin* w = open(vxtest::doc(0, c.stage, 0, 1, c.images));
        w->controlsDisabled = c.locked;
        window->savePopup_aboutToShow();
        EXPECT_EQ(window->ui.actionSaveProjectAs->isEnabled(), c.projectAs);
        EXPECT_EQ(window->ui.actionSaveAsImage->isEnabled(), c.image);
        EXPECT_EQ(window->ui.actionSaveAsFlash->isEnabled(), c.image);
        // The lock is lifted before the window is closed.
        w->controlsDisabled = false;
        w->close();
        settle();
    }
}

TEST_F(ToolbarCommands, StitchPopupTextsFollowTheKind)
{
    const struct {
        int kind;
        const char* text;
        const char* tip;
        bool full360;
    } cases[] = {
        {2, "Panorama ausrichten", "Bilder eines mehrreihigen Panoramas ausrichten", false},
        {1, "Dokument zusammenfügen", "Eine Reihe von Teilbildern eines Dokuments zusammenfügen", false},
        {0, "(Teil-)Panorama ausrichten", "Bilder eines einreihigen (Teil-)Panoramas ausrichten", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        MDIChildWin* w = open(vxtest::doc(c.kind, 1, 0, 1, 2));
        window->stitchPopup_aboutToShow();
        // The expected texts hold umlauts in UTF-8, so they have to be decoded as such to equal
        // the action's text.
        EXPECT_EQ(window->ui.actionStitchPartial->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(window->ui.actionStitchPartial->toolTip(), QString::fromUtf8(c.tip));
        // The full-circle stitch is offered for the single-row kind only; for the others the
        // action is hidden, not merely disabled.
        EXPECT_EQ(window->ui.actionStitch360->isVisible(), c.full360);
        w->close();
        settle();
    }
}

TEST_F(ToolbarCommands, StitchButtonRunsThePartialStitchOnlyForMultiRowAndDocuments)
{
    // One image: the partial stitch asks whether to go on with it (answered No), which shows
    // that it ran; a single-row document gets nothing from the button.
    const struct {
        int kind;
        bool runs;
    } cases[] = {{0, false}, {2, true}, {1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        MDIChildWin* w = open(vxtest::doc(c.kind, 1, 0, 1, 1));
        // Cleared after the document is open, so that a box counted below can only come from the
        // button.
        vxtest::Prompts::boxes.clear();
        vxtest::Prompts::boxAnswer = QMessageBox::No;
        window->stitchTBAction_triggered();
        EXPECT_EQ(!vxtest::Prompts::boxes.empty(), c.runs);
        w->close();
        settle();
    }
}

} // namespace
