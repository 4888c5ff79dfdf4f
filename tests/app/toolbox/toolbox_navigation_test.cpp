// Choosing the edited image or overlap, the previous and next buttons, and Cancel.
#include "tests/app/toolbox/toolbox_fixture.h"

#include "app/shell/progress.h"
#include "app/views/display_props.h"
#include "app/views/mouse_handlers.h"
#include "engine/imaging/host/pano_interface.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

namespace vxtest {
namespace {

// Drives the toolbox's selection of an image or overlap through SetOverlap, the navigation buttons
// and the host's callback slots, then checks the editor's selection, the focused control, the
// view's scrolling and the events sent. This type replaces the blend panel and writes its calls
// into a log that a test can share with the event sink, so the order of the two can be read off.
// The Cancel tests enter a mode, change the settings behind the toolbox's back and check which of
// them return. Toolbox and editor hold separate modes, so a test that skips the window's own
// EditMode sets both.
struct LoggingBlend : ToolboxBlend {
    std::vector<std::string>* log;
    LoggingBlend(QWidget* w, std::vector<std::string>* l) : ToolboxBlend(w), log(l) {}
    void setOverlap(int index, bool scroll) override
    {
        log->push_back("setOverlap(" + std::to_string(index) + "," + std::to_string(scroll) + ")");
    }
};

// The log belongs to the fixture so that the replaced panel and a test's event callback can append
// to the same list; its order is then the order of the calls.
class ToolboxOverlap : public ToolboxTest {
protected:
    // Records the editor's selection when the blend panel hears of the overlap.
    std::vector<std::string> log;
    // Detaches the current panel before deleting the real blend panel, then puts the logging one
    // in its place. Call it before enter() with mode 11, which makes the blend panel current.
    LoggingBlend* useLoggingBlend()
    {
        Toolbox->setCurrentTool(nullptr);
        delete Toolbox->blendTool;
        auto* blend = new LoggingBlend(Toolbox, &log);
        // An empty widget is supplied by hand, as the panel is only constructed here.
        blend->widget = new QWidget(Toolbox);
        Toolbox->blendTool = blend;
        return blend;
    }
    // The toolbox in mode m with the editor in the same mode.
    static void enter(MDIChildWin* w, int m, int current = 0)
    {
        // The selection goes into the editor before SetMode, so the toolbox enters the mode with
        // it in place.
        w->project->editor->mode = cbl::tPanoEditMode(m);
        w->project->editor->current = current;
        Toolbox->SetMode(cbl::tPanoEditMode(m), taStitch);
    }
};

// The blend panel must get the new index before event 1711 goes out. The whole log is compared, so
// a second event or a second call to the panel would fail too. The false for scrolling is logged
// as 0.
TEST_F(ToolboxOverlap, TheBlendPanelHearsOfTheOverlapBeforeTheEditorMoves)
{
    MDIChildWin* w = openWindow(0);
    for (int i = 0; i < 3; ++i)
        addImage(w->project->document, 100, 80, 90 * i);
    useLoggingBlend();
    enter(w, 11, 0);
    sink.onEvent = [&](int type) { log.push_back("event " + std::to_string(type)); };
    Toolbox->SetOverlap(1, false, cbl::tcNone);
    EXPECT_EQ(log, (std::vector<std::string>{"setOverlap(1,0)", "event 1711"}));
    EXPECT_EQ(w->project->editor->current, 1);
}

// Each control constant has to lead to its field, and to the tab or box around it. The toolbox is
// shown and made active first, as the focus is what is being read.
TEST_F(ToolboxOverlap, ControlsGetTheFocusWithTheirTextSelected)
{
    MDIChildWin* w = openWindow(2);
    multiRow(w, 3, {0, 1, 2});
    Toolbox->show();
    QApplication::setActiveWindow(Toolbox);
    ToolboxAlignMr& mr = *Toolbox->alignMrTool;

    enter(w, 3);
    // Gives the field a text, so that there is something to select.
    mr.vpYawEdit->setValue(12.5);
    Toolbox->SetOverlap(0, false, cbl::tcVpYaw);
    EXPECT_TRUE(mr.displacementBox->isChecked());
    EXPECT_EQ(Toolbox->focusWidget(), mr.vpYawEdit);
    const QLineEdit* text = mr.vpYawEdit->findChild<QLineEdit*>();
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->selectedText().isEmpty());
    EXPECT_EQ(text->selectedText(), mr.vpYawEdit->cleanText()); // the unit stays out
    // Roll lies outside the displacement group, so asking for it also unticks the box that the yaw
    // field had ticked.
    Toolbox->SetOverlap(0, false, cbl::tcRoll);
    EXPECT_FALSE(mr.displacementBox->isChecked());
    EXPECT_EQ(Toolbox->focusWidget(), mr.mrRollEdit);

    ToolboxExposure& ex = *Toolbox->exposureTool;
    enter(w, 4);
    // Starts on the other page, so that page 1 can only come from SetOverlap.
    ex.ui.tabWidget->setCurrentIndex(0);
    Toolbox->SetOverlap(0, false, cbl::tcWbRed);
    EXPECT_EQ(ex.ui.tabWidget->currentIndex(), 1);
    EXPECT_EQ(Toolbox->focusWidget(), ex.ui.wbImgRedBox);
    // With one tab the page stays, the field is still chosen.
    ex.ui.tabWidget->setCurrentIndex(0);
    QWidget* balance = ex.ui.tabWidget->widget(1);
    // QTabWidget::removeTab does not delete the page, so the kept pointer can be added again
    // below.
    ex.ui.tabWidget->removeTab(1);
    ex.whiteBalanceTab = nullptr; // the panel's refresh would bring the tab back
    Toolbox->SetOverlap(0, false, cbl::tcWbBlue);
    EXPECT_EQ(ex.ui.tabWidget->currentIndex(), 0);
    ex.ui.tabWidget->addTab(balance, QString());
    ex.whiteBalanceTab = balance;
    // Controls that mean nothing in a mode leave the focus alone.
    ex.ui.expMatchBrightBox->setFocus();
    Toolbox->SetOverlap(0, false, cbl::tcVpX);
    EXPECT_EQ(Toolbox->focusWidget(), ex.ui.expMatchBrightBox);
    Toolbox->SetOverlap(0, false, cbl::tToolControl(-3));
    EXPECT_EQ(Toolbox->focusWidget(), ex.ui.expMatchBrightBox);
}

// Takes the route from outside the toolbox: openImageAlign changes the mode and reaches SetOverlap
// through the callback table, so the table has to be filled first.
TEST_F(ToolboxOverlap, OpeningAnImageForAlignmentFocusesTheAskedField)
{
    MDIChildWin* w = openWindow(2);
    multiRow(w, 3, {0, 1, 2});
    w->project->status.stitchState = 5;
    const PanoInterface saved = panoInterface;
    cbl::host::fillHostCallbacks();
    VexoraQT::openImageAlign(w, 1, cbl::tcVpYaw); // through the host's toolboxSetOverlap
    // Restored before the checks, since a failing ASSERT leaves the test at once.
    panoInterface = saved;
    ASSERT_EQ(w->project->editor->mode, cbl::editAlign);
    EXPECT_EQ(Toolbox->currentTool, Toolbox->alignMrTool);
    EXPECT_EQ(w->project->editor->current, 1);
    EXPECT_TRUE(Toolbox->alignMrTool->displacementBox->isChecked());
    EXPECT_EQ(Toolbox->focusWidget(), Toolbox->alignMrTool->vpYawEdit);
}

// In a single row the same kind of request ends in the fields of the overlap: pitch in the Y
// offset, yaw in the X offset.
TEST_F(ToolboxOverlap, SingleRowAlignmentFocusesTheOverlapOffsets)
{
    MDIChildWin* w = openWindow(0);
    for (int i = 0; i < 3; ++i)
        addImage(w->project->document, 100, 80, 90 * i);
    Toolbox->show();
    QApplication::setActiveWindow(Toolbox);
    enter(w, 3);
    Toolbox->SetOverlap(1, false, cbl::tcPitch);
    EXPECT_EQ(Toolbox->focusWidget(), Toolbox->alignTool->ovYEdit);
    Toolbox->SetOverlap(1, false, cbl::tcYaw);
    EXPECT_EQ(Toolbox->focusWidget(), Toolbox->alignTool->ovXEdit);
}

// Index 0 is asked for while 2 is selected, and 2 must remain. What the call does do is renew
// title and scroll range, send one event and repaint.
TEST_F(ToolboxOverlap, GraphicsModeOnSingleRowOnlyRefreshes)
{
    MDIChildWin* w = openWindow(0);
    for (int i = 0; i < 3; ++i)
        addImage(w->project->document, 100, 80, 90 * i);
    enter(w, 8, 2);
    // A false title and a scroll total of 7 serve as marks: if either is still there when the
    // event arrives, the refresh came too late or not at all.
    w->setWindowTitle("stale");
    w->canvas->scrollBars(true, 2, 7);
    bool progressSeen = false;
    QString titleAtEvent;
    int totalAtEvent = 0;
    sink.onEvent = [&](int type) {
        if (type != 1711)
            return;
        titleAtEvent = w->windowTitle();
        totalAtEvent = w->displayProps->scrollTotal(true);
    };
    int events = 0;
    const int paints = paintsOf(w, [&] {
        // Counted from here, so events sent while entering the mode don't matter.
        const int before = sink.count(1711);
        Toolbox->SetOverlap(0, true, cbl::tcNone);
        progressSeen = Progress::open;
        events = sink.count(1711) - before;
    });
    EXPECT_EQ(w->project->editor->current, 2); // no selection change
    EXPECT_FALSE(progressSeen);
    EXPECT_EQ(events, 1); // sent, not posted: seen before SetOverlap returned
    EXPECT_NE(titleAtEvent, "stale");
    EXPECT_NE(totalAtEvent, 7);
    EXPECT_GE(paints, 1);
}

// Image 2 starts at 3000, which is 1500 in the view at this zoom step; a tenth of the 800 wide
// view is 80, and 1500 - 80 = 1420. The margin keeps a strip of what lies left of the image in
// sight.
TEST_F(ToolboxOverlap, ExposureModeScrollsToTheImageLessATenthOfTheView)
{
    MDIChildWin* w = openWindow(0);
    for (int x : {0, 1500, 3000, 4500})
        addImage(w->project->document, 1600, 800, x);
    enter(w, 4, 0);
    w->displayProps->zoomStep = 1;
    w->canvas->viewport()->resize(800, 400);
    // A total far beyond 1420, so that the bar's range does not cut the position short.
    w->canvas->scrollBars(true, 2, 100000);
    ASSERT_EQ(w->canvas->viewport()->width(), 800);
    const PanoInterface saved = panoInterface;
    cbl::host::fillHostCallbacks();
    // A scroll bar starting at 0 can't stand at -1, so this value left over means that no event
    // came.
    int bar = -1;
    sink.onEvent = [&](int) { bar = w->canvas->horizontalScrollBar()->value(); };
    panoInterface.toolboxSetOverlap(2, 1, 0); // the host slot, as the mouse handlers call it
    panoInterface = saved;
    EXPECT_EQ(bar, 1420);
    EXPECT_EQ(w->project->editor->current, 2);
}

// The same kind of selection is made without and with the scroll flag, and only the second may
// centre the view.
TEST_F(ToolboxOverlap, MultiRowSelectionCentresTheViewWhenAskedTo)
{
    MDIChildWin* w = openWindow(2);
    multiRow(w, 3, {0, 1, 2});
    enter(w, 3);
    // Put in after enter(), so only the calls of SetOverlap are counted.
    RecordingRenderer* r = useRecordingRenderer(w);
    Toolbox->SetOverlap(1, false, cbl::tcNone);
    EXPECT_EQ(r->centred, 0);
    Toolbox->SetOverlap(2, true, cbl::tcNone);
    EXPECT_EQ(r->centred, 1);
    EXPECT_EQ(w->project->editor->current, 2);
    EXPECT_TRUE(w->project->document->images[2]->selected);
}

// In document order the connected images are 0, 2, 3, which are the list indexes 1, 0, 2. Next
// walks them forwards and Previous backwards, and a step past either end leaves -1.
TEST_F(ToolboxOverlap, PreviousAndNextFollowTheConnectedImagesInDocumentOrder)
{
    MDIChildWin* w = openWindow(2);
    // Connected in the order 2, 0, 3: image 1 is skipped.
    multiRow(w, 4, {2, 0, 3});
    enter(w, 3, 1); // image 0
    Toolbox->on_nextButton_clicked();
    EXPECT_EQ(w->project->editor->current, 0); // image 2
    Toolbox->on_nextButton_clicked();
    EXPECT_EQ(w->project->editor->current, 2); // image 3
    Toolbox->on_nextButton_clicked();
    EXPECT_EQ(w->project->editor->current, -1); // the last: none
    // Set by hand to the last image again, because the step past the end has cleared the
    // selection.
    w->project->editor->current = 2;
    Toolbox->on_prevButton_clicked();
    EXPECT_EQ(w->project->editor->current, 0);
    Toolbox->on_prevButton_clicked();
    EXPECT_EQ(w->project->editor->current, 1);
    Toolbox->on_prevButton_clicked();
    EXPECT_EQ(w->project->editor->current, -1);
}

// From overlap 0 Previous passes 0 - 1 = -1, which means none, and Next then goes from -1 back to
// 0. Both buttons ask for scrolling, logged as 1.
TEST_F(ToolboxOverlap, PreviousOnTheFirstSingleRowOverlapPassesNone)
{
    MDIChildWin* w = openWindow(0);
    for (int i = 0; i < 3; ++i)
        addImage(w->project->document, 100, 80, 90 * i);
    useLoggingBlend();
    enter(w, 11, 0);
    Toolbox->on_prevButton_clicked();
    Toolbox->on_nextButton_clicked();
    EXPECT_EQ(log, (std::vector<std::string>{"setOverlap(-1,1)", "setOverlap(0,1)"}));
}

// ---- Cancel ----

TEST_F(ToolboxTest, CancelInThePresetsModeBringsTheSettingsBack)
{
    MDIChildWin* w = openWindow(0);
    addImage(w->project->document, 100, 80);
    cbl::PanoramaOptions& o = w->project->options;
    cbl::_panoconfig& c = o.panoConfig;
    // These values have to be in place before SetMode and show(), as they are the ones Cancel must
    // bring back.
    c.focalLength = 24;
    c.manualFocalLength = 24;
    c.horizonPos = 0.4;
    c.horizonEnabled = true;
    c.detection = 1;
    c.lensKind = 1;
    c.vignettingMode = 1;
    o.focalSearchChosen = 1;
    o.cropFactor = 1500;
    o.autoOptimize = true;
    c.exposureOffset = 0.25; // not a presets setting
    w->project->editor->mode = cbl::editPresets;
    Toolbox->SetMode(cbl::editPresets, taStitch);
    Toolbox->show();
    // Every setting gets a value different from its first one, so one that Cancel forgets can't
    // pass by chance.
    c.focalLength = 35;
    c.manualFocalLength = 35;
    c.horizonPos = 0.6;
    c.horizonEnabled = false;
    c.detection = 3;
    c.lensKind = 2;
    c.vignettingMode = 0;
    o.focalSearchChosen = 2;
    o.cropFactor = 1000;
    o.autoOptimize = false;
    c.exposureOffset = 0.5;
    Toolbox->ui.CancelButton->click();
    EXPECT_FALSE(Toolbox->isVisible());
    EXPECT_EQ(c.focalLength, 24);
    EXPECT_EQ(c.manualFocalLength, 24);
    EXPECT_EQ(c.horizonPos, 0.4);
    EXPECT_TRUE(c.horizonEnabled);
    EXPECT_EQ(c.detection, 1);
    EXPECT_EQ(c.lensKind, 1);
    EXPECT_EQ(c.vignettingMode, 1);
    EXPECT_EQ(o.focalSearchChosen, 1);
    EXPECT_EQ(o.cropFactor, 1500);
    EXPECT_TRUE(o.autoOptimize);
    // Keeps the later value: Cancel puts back the presets' own settings and not the whole
    // configuration.
    EXPECT_EQ(c.exposureOffset, 0.5);
}

// The toolbox was opened for the first document, but the second is active when Cancel comes.
// Neither gets the old 24: the second keeps 85 and the first its changed 50. The toolbox closes
// all the same.
TEST_F(ToolboxTest, CancelLeavesADocumentActivatedMeanwhileAlone)
{
    MDIChildWin* first = openWindow(0, L"a");
    first->project->options.panoConfig.focalLength = 24;
    first->project->editor->mode = cbl::editPresets;
    Toolbox->SetMode(cbl::editPresets, taStitch);
    Toolbox->show();
    MDIChildWin* second = openWindow(0, L"b");
    ASSERT_EQ(active(), second);
    second->project->options.panoConfig.focalLength = 85;
    first->project->options.panoConfig.focalLength = 50;
    Toolbox->on_CancelButton_clicked();
    EXPECT_EQ(second->project->options.panoConfig.focalLength, 85);
    EXPECT_EQ(first->project->options.panoConfig.focalLength, 50);
    EXPECT_FALSE(Toolbox->isVisible());
}

// Grid, layout flag, image directions and connected list are changed and cancelled twice, the
// second time with an image missing. Grid, flag and connected list return in both rounds; the
// directions return only when the number of images is still the same.
TEST_F(ToolboxTest, CancelPutsTheCaptureGridBack)
{
    MDIChildWin* w = openWindow(2);
    cbl::PanoramaMultiRow* multi = multiRow(w, 3, {0, 1});
    cbl::GridAlign& grid = multi->grid;
    ASSERT_NE(grid.imageList, nullptr);
    ASSERT_NE(grid.connectedList, nullptr);
    grid.rows = 2;
    grid.columns = 3;
    grid.hOverlap = 30;
    // Directions of 0, 10 and 20, so that each image has its own value to get back.
    for (int i = 0; i < 3; ++i)
        multi->images[size_t(i)]->projection.yaw = 10.0 * i;
    multi->sphericalLayout = true;
    w->project->editor->mode = cbl::editPresets;
    Toolbox->SetMode(cbl::editPresets, taStitch);

    struct Case {
        const char* what;
        bool dropAnImage; // the image count no longer matches the snapshot
    };
    for (const Case& c : {Case{"same images", false}, Case{"one image less", true}}) {
        SCOPED_TRACE(c.what);
        // The focal panel's Cancel leaves the presets mode: each round enters it again.
        w->project->editor->mode = cbl::editPresets;
        Toolbox->show();
        grid.rows = 5;
        grid.hOverlap = 60;
        multi->sphericalLayout = false;
        for (cbl::InputImage* image : multi->images)
            image->projection.yaw = 99;
        // Leaves only image 2 connected, which in the second round is also the one removed; the
        // list must come back as images 0 and 1.
        multi->connectedImages = {multi->images[2]};
        cbl::InputImage* dropped = nullptr;
        if (c.dropAnImage) {
            // The pointer is kept so that the image can go back into the document after the
            // checks.
            dropped = multi->images.back();
            multi->images.pop_back();
        }
        Toolbox->on_CancelButton_clicked();
        EXPECT_EQ(grid.rows, 2);
        EXPECT_EQ(grid.columns, 3);
        EXPECT_EQ(grid.hOverlap, 30);
        EXPECT_TRUE(multi->sphericalLayout);
        if (c.dropAnImage) {
            // With two images against three remembered, no direction is written back and the 99
            // stays.
            EXPECT_EQ(multi->images[0]->projection.yaw, 99);
            EXPECT_EQ(multi->connectedImages, (std::vector<cbl::InputImage*>{multi->images[0], multi->images[1]}));
            multi->images.push_back(dropped);
        } else {
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(multi->images[size_t(i)]->projection.yaw, 10.0 * i);
            EXPECT_EQ(multi->connectedImages, (std::vector<cbl::InputImage*>{multi->images[0], multi->images[1]}));
        }
    }
}

// Enters through the window's EditMode, which opens the toolbox with the crop action by itself.
// Cancel then has to change the editor's mode and the mouse handler as well as hide the toolbox.
TEST_F(ToolboxTest, CancelOfTheCropBeforeStitchingReturnsToImageSelection)
{
    MDIChildWin* w = openWindow(0);
    for (int i = 0; i < 3; ++i)
        addImage(w->project->document, 100, 80, 90 * i);
    w->project->status.stitchState = 1;
    w->EditMode(9);
    ASSERT_TRUE(Toolbox->isVisible());
    ASSERT_EQ(Toolbox->action, taCrop);
    // Past the three images on purpose: after Cancel the selection must be 2, the last one that
    // exists.
    w->project->editor->current = 7;
    Toolbox->on_CancelButton_clicked();
    EXPECT_EQ(w->project->editor->mode, cbl::editImageOrder);
    EXPECT_EQ(w->project->editor->current, 2);
    // Dereferencing gives typeid the object's real class and not the pointer's declared one. The
    // handler must not be null here, or typeid throws.
    EXPECT_EQ(typeid(*w->mouseHandler).name(), typeid(cbl::ImgSelectMouseHandler).name());
    EXPECT_FALSE(Toolbox->isVisible());
}

} // namespace
} // namespace vxtest
