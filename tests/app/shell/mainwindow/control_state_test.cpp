// The main window's controls follow the active document: a decision table of document states
// through UpdateControls, and the window change, the task box, the tabs and the button texts.
#include "app/dialogs/pano_import_dialog.h"
#include "app/shell/custom_events.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/toolbox/toolbox_dialog.h"
#include "tests/app/shell/mainwindow/control_state_fixture.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>

#include <algorithm>
#include <sstream>

namespace vxtest {
namespace {

// One row pairs a document state with what the window must show after a single update. The two
// name lists are split and sorted by join before the comparison, so their order in the table
// carries no meaning, but a misspelt or repeated name makes the row fail.
struct Row {
    const char* name;
    DocState doc;
    // Copied into the window's controlsDisabled before the update. The busy row shares its
    // document state with "single-row loaded, image order", so this flag alone accounts for the
    // differences between the two.
    bool busy;
    const char* enabled; // every control of the fixture's list not named here is disabled
    const char* visible;
    // Expected index of the task box, which is not the kind number: in the rows kind 2 gives index
    // 0, kind 0 gives index 1 and kind 1 gives index 2.
    int task;
    bool popup; // the stitch button has its pop-up
    int texts;  // see textGroup
};

// Splits every part at white space, sorts all names and joins them with single blanks, so "zoom
// rotate90" and "rotate90  zoom" both become "rotate90 zoom". Repeated names are kept, and an
// empty list gives an empty string.
std::string join(std::initializer_list<const char*> parts)
{
    std::vector<std::string> names;
    for (const char* p : parts) {
        std::istringstream in(p);
        for (std::string n; in >> n;)
            names.push_back(n);
    }
    std::sort(names.begin(), names.end());
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : " ") + n;
    return out;
}

// The first argument of doc is the kind and the second the stage, as in the row "single-row s9"
// with doc(0, 9, ...). Neighbouring rows differ in few arguments, so a failing row points at the
// condition that changed.
const Row kRows[] = {
    {"busy single-row", doc(0, 1, 0, 1, 3), true, "taskBox taskLabel overview viewCombo viewLabel zoom11 zoomIn zoomOut",
     "reverse rotate180 rotate90 zoom", 1, true, 0},
    {"multi-row loaded", doc(2, 1, 0, 1, 3), false,
     "viewLabel viewSlider numbers rotate90 rotate270 import import2 inputImages presets stitch save "
     "saveProject manager2 taskLabel taskBox",
     "numbers rotate90 slider", 0, false, 1},
    {"multi-row empty", doc(2, 0, 0, 0, 0), false, "viewLabel import import2 manager2 taskLabel taskBox",
     "numbers rotate90 slider taskBar", 0, false, 1},
    {"multi-row aligned, 2-D view", doc(2, 5, 2, 0, 3), false, "numbers stitch save saveProject manager2 overview viewCombo viewLabel zoom11 zoomIn zoomOut",
     "numbers rotate90 zoom", 0, false, 1},
    {"multi-row rendered", doc(2, 12, 0, 0, 3, 0, -1, false, true), false,
     "edit render scale optimize hotspots print save saveProject manager2 overview viewCombo viewLabel zoom11 zoomIn zoomOut",
     "numbers rotate90 zoom", 0, false, 2},
    {"single-row loaded, image order", doc(0, 1, 0, 1, 3), false,
     "reverse rotate90 rotate180 rotate270 import import2 inputImages presets stitch save saveProject manager2 "
     "taskLabel taskBox overview viewCombo viewLabel zoom11 zoomIn zoomOut",
     "reverse rotate180 rotate90 zoom", 1, true, 1},
    {"single-row s0", doc(0, 0, 0, 0, 3), false,
     "import import2 inputImages presets stitch manager2 taskLabel taskBox overview viewCombo viewLabel zoom11 zoomIn zoomOut",
     "reverse rotate180 rotate90 zoom", 1, true, 1},
    {"single-row s2", doc(0, 2, 0, 0, 3), false, "stitch save saveProject manager2 overview viewCombo viewLabel zoom11 zoomIn zoomOut",
     "reverse rotate180 rotate90 zoom", 1, true, 1},
    {"single-row s5", doc(0, 5, 0, 0, 3), false, "stitch save saveProject manager2 overview viewCombo viewLabel zoom11 zoomIn zoomOut",
     "reverse rotate180 rotate90 zoom", 1, true, 1},
    {"single-row s9", doc(0, 9, 0, 0, 3), false,
     "stitch edit render save saveProject manager2 overview viewCombo viewLabel zoom11 zoomIn zoomOut",
     "reverse rotate180 rotate90 zoom", 1, true, 1},
    {"single-row s10", doc(0, 10, 0, 0, 3), false,
     "edit render save saveProject manager2 overview viewCombo viewLabel zoom11 zoomIn zoomOut",
     "reverse rotate180 rotate90 zoom", 1, true, 2},
    {"single-row s12", doc(0, 12, 0, 0, 3, 0, -1, false, true), false,
     "edit render scale optimize hotspots print save saveProject manager2 overview viewCombo viewLabel zoom11 zoomIn zoomOut",
     "reverse rotate180 rotate90 zoom", 1, true, 2},
    {"document s0", doc(1, 0, 0, 0, 0), false, "import import2 manager2 taskLabel taskBox overview viewCombo viewLabel zoom11 zoomIn zoomOut",
     "reverse rotate180 rotate90 taskBar zoom", 2, false, 1},
    {"document s1", doc(1, 1, 0, 1, 2, 1), false,
     "rotate90 rotate180 rotate270 import import2 inputImages stitch save saveProject manager2 taskLabel taskBox "
     "overview viewCombo viewLabel zoom11 zoomIn zoomOut",
     "reverse rotate180 rotate90 zoom", 2, false, 1},
    {"one image", doc(0, 1, 0, 1, 1), false,
     "reverse rotate90 rotate180 rotate270 import import2 inputImages stitch save saveProject manager2 taskLabel "
     "taskBox overview viewCombo viewLabel zoom11 zoomIn zoomOut",
     "reverse rotate180 rotate90 zoom", 1, true, 1},
    {"imported panorama", doc(0, 12, 0, 0, 1, 0, -1, true, true), false,
     "edit render scale optimize hotspots print save saveProject overview viewCombo viewLabel zoom11 zoomIn zoomOut",
     "reverse rotate180 rotate90 zoom", 1, true, 2},
    {"hotspots while editing them", doc(0, 12, 0, 6, 3, 0, -1, false, true, 2), false,
     "edit render scale optimize hotspots print save saveProject manager2 overview viewCombo viewLabel zoom11 zoomIn zoomOut",
     "showHotspots reverse rotate180 rotate90 zoom", 1, true, 2},
    {"hotspots in edit mode 0", doc(0, 12, 0, 0, 3, 0, -1, false, true, 2), false,
     "showHotspots edit render scale optimize hotspots print save saveProject manager2 overview viewCombo viewLabel zoom11 zoomIn "
     "zoomOut",
     "showHotspots reverse rotate180 rotate90 zoom", 1, true, 2},
};

using ControlState = ControlStateTest;

TEST_F(ControlState, NoWindowAndAWindowWithoutDocumentLockEverything)
{
    window->closing = true; // the last window going opens no new one
    // subWindowList returns a list of its own, so deleting the windows while walking it does not
    // disturb the loop.
    for (QMdiSubWindow* sub : window->mdiArea->subWindowList())
        delete sub;
    window->closing = false;
    settle();
    ASSERT_TRUE(window->mdiArea->subWindowList().isEmpty());
    // Starts from an index other than 0, since otherwise the check for 0 below would hold even if
    // the update left the box alone.
    window->taskComboBox->setCurrentIndex(2);
    // Switched on by hand as a marker: it must stay on when no window exists, and go off further
    // down once a window is there and the File handler runs.
    window->ui.actionCloseProject->setEnabled(true);
    update();
    EXPECT_EQ(enabledNames(), "");
    EXPECT_EQ(visibleNames(), "reverse rotate180 rotate90 zoom");
    EXPECT_EQ(window->taskComboBox->currentIndex(), 0);
    EXPECT_EQ(window->stitchTBAction->menu(), nullptr);
    EXPECT_EQ(textGroup(), 0);
    EXPECT_TRUE(window->ui.actionCloseProject->isEnabled()) << "no handler runs without a window";

    MDIChildWin* w = open(doc(0, 1, 0, 1, 3));
    // The document pointer is only taken out for the duration of the update and kept in d, which
    // makes a window whose project has no document.
    cbl::PanoramaBase* d = w->project->document;
    w->project->document = nullptr;
    window->taskComboBox->setCurrentIndex(1);
    update();
    EXPECT_EQ(enabledNames(), "");
    EXPECT_EQ(window->taskComboBox->currentIndex(), 0);
    EXPECT_FALSE(window->ui.actionCloseProject->isEnabled()) << "the File handler ran";
    EXPECT_FALSE(w->canvas->acceptDrops());
    // In a Qt scroll area the viewport is a widget with its own drop flag, so switching off the
    // canvas alone would still leave drags accepted there.
    EXPECT_FALSE(w->canvas->viewport()->acceptDrops()) << "the viewport takes drags first";
    // The project gets its document back before the fixture is torn down, so the window is closed
    // in the state in which it was opened.
    w->project->document = d;
}

// Every row gets a new window that is deleted at the end of its turn, so no state of a window
// passes from one row to the next. The main window itself is shared, which also tests the change
// from one row's controls to the next.
TEST_F(ControlState, DecisionTableOfDocumentStates)
{
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        MDIChildWin* w = open(row.doc);
        w->controlsDisabled = row.busy;
        update();
        EXPECT_EQ(enabledNames(), join({row.enabled}));
        EXPECT_EQ(visibleNames(), join({row.visible}));
        EXPECT_EQ(window->taskComboBox->currentIndex(), row.task);
        // Compares two truth values: with popup false the button may have no menu or another one,
        // as long as it is not stitchPopup.
        EXPECT_EQ(window->stitchTBAction->menu() == window->stitchPopup, row.popup);
        EXPECT_EQ(textGroup(), row.texts);
        // Image drops are taken only before stage 2 and while the window is not busy. "single-row
        // s0" and "multi-row loaded" accept them, "single-row s2" refuses because of its stage and
        // the busy row, at stage 1, because of its flag.
        EXPECT_EQ(w->canvas->acceptDrops(), !row.busy && row.doc.stage < 2);
        // The shown button texts do not depend on the row: these three actions show theirs in
        // every state, and actionImgManage2 below shows none.
        for (QAction* a : {window->stitchTBAction, window->ui.menuBearbeiten->menuAction(), window->saveTBAction})
            EXPECT_TRUE(textShown(a)) << a->text().toStdString();
        EXPECT_FALSE(textShown(window->ui.actionImgManage2));
        w->controlsDisabled = false;
        delete w;
        settle();
    }
}

// With or without an installed printer: without one the poster dialog prints to a PDF file.
TEST_F(ControlState, PrintNeedsARenderedPanoramaOnly)
{
    open(doc(0, 12, 0, 0, 3, 0, -1, false, true));
    update();
    EXPECT_TRUE(window->ui.actionPrintPanorama->isEnabled());
    // The handler of the File menu is called directly, without opening the menu. It sets the print
    // action too, so both ways must come to the same answer at both stages.
    window->on_menuFile_aboutToShow();
    EXPECT_TRUE(window->ui.actionPrintPanorama->isEnabled());
    // Stage 11 is the last one before the rendered stage 12, so this checks the boundary itself
    // and not some distant early stage.
    active()->project->status.stitchState = 11;
    update();
    EXPECT_FALSE(window->ui.actionPrintPanorama->isEnabled());
    window->on_menuFile_aboutToShow();
    EXPECT_FALSE(window->ui.actionPrintPanorama->isEnabled());
}

TEST_F(ControlState, TaskBoxFollowsTheKindAndLeavesTheDocumentAlone)
{
    MDIChildWin* w = open(doc(0, 1, 0, 1, 3));
    {
        // Keeps this preparation from reaching the task switch. The blocker ends with the braces,
        // so the index change made by the update below is signalled again and can be counted.
        const QSignalBlocker quiet(window->taskComboBox);
        window->taskComboBox->setCurrentIndex(0);
    }
    cbl::PanoramaBase* before = w->project->document;
    // A copy of the image pointers taken beforehand. Comparing it afterwards shows that the same
    // objects stand in the same order, which a comparison of the number of images would not.
    const std::vector<cbl::InputImage*> images(before->images.begin(), before->images.end());
    const int switches = window->modeRequests;
    update();
    EXPECT_EQ(window->taskComboBox->currentIndex(), 1);
    EXPECT_EQ(window->modeRequests, switches + 1) << "the changed index reaches the task switch";
    EXPECT_EQ(window->lastModeIndex, 1);
    EXPECT_EQ(w->project->document, before);
    EXPECT_EQ(std::vector<cbl::InputImage*>(before->images.begin(), before->images.end()), images);
    // The task switch was asked for index 1, yet the document keeps kind 0. That is no conflict,
    // because index 1 is the box entry for kind 0.
    EXPECT_EQ(before->panoramaType, 0);
    EXPECT_EQ(window->taskComboBox->toolTip().toStdString(), "Bilder eines einreihigen (Teil-)Panoramas ausrichten");
    EXPECT_EQ(window->taskComboBox->statusTip(), window->taskComboBox->toolTip());
}

TEST_F(ControlState, NestedCallsFromTheControlsItChangesAreRefused)
{
    open(doc(0, 1, 0, 1, 3));
    // Brings the controls to the state of stage 1 before the slot is connected, so the changes
    // counted below come from the new stage.
    update();
    int nested = 0;
    bool insideNoted = false;
    // The stitch button changes (enabled) during the update; its slot calls it again.
    QObject::connect(window->stitchTBAction, &QAction::changed, window.get(), [&] {
        // Read inside the slot, the one moment at which the outer update is still running. Reading
        // the flag after update returns would give false.
        insideNoted = window->updatingControls();
        ++nested;
        window->UpdateControls();
    });
    // The stitch button is on at stage 1 and off at stage 10, so this step makes the update change
    // the action and thereby emit the signal the slot waits for.
    active()->project->status.stitchState = 10;
    const int before = window->controlUpdates;
    update();
    // At least one call, not exactly one, because QAction may emit changed for each property the
    // update sets.
    EXPECT_GE(nested, 1);
    EXPECT_TRUE(insideNoted);
    EXPECT_EQ(window->controlUpdates - before, 1) << "the nested calls are refused";
    // The mark must be taken back at the end of the outer update, or every later call would be
    // refused as a nested one.
    EXPECT_FALSE(window->updatingControls());
    EXPECT_FALSE(window->stitchTBAction->isEnabled());
}

TEST_F(ControlState, KindTipsAndTheStitchTexts)
{
    // Expected tips and the stitch text for one document kind. Kinds 0 and 1 share the tips and
    // differ in the stitch text, while kind 2 has its own in all three.
    struct Case {
        int kind;
        const char* inputTip;
        const char* presetsTip;
        const char* stitchText;
    } cases[] = {
        {2, "Einzelbilder", "Kamerabrennweite vorgeben", "Panorama ausrichten"},
        {0, "Einzelbilder bearbeiten", "Kamerabrennweite und Horizont vorgeben", "(Teil-)Panorama ausrichten"},
        {1, "Einzelbilder bearbeiten", "Kamerabrennweite und Horizont vorgeben", "Dokument zusammenfügen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        open(doc(c.kind, 1, 0, 1, 3));
        update();
        // The stitch texts are checked after the Panorama menu's handler has run, so the test
        // calls it itself after the update.
        window->on_menuPanorama_aboutToShow();
        EXPECT_EQ(window->inputImagesTBAction->toolTip().toStdString(), c.inputTip);
        EXPECT_EQ(window->ui.menuInputImages->toolTip(), window->inputImagesTBAction->toolTip());
        EXPECT_EQ(window->ui.menuInputImages->statusTip(), window->inputImagesTBAction->statusTip());
        EXPECT_EQ(window->ui.actionPresets->toolTip().toStdString(), c.presetsTip);
        EXPECT_EQ(window->ui.actionStitchPartial->text().toStdString(), c.stitchText);
        EXPECT_EQ(window->ui.actionStitch360->isVisible(), c.kind == 0) << "a closed circle is single-row only";
    }
    // The active document is still the last case's, kind 1. With its controls disabled the text is
    // not "Dokument zusammenfügen" but the one of kind 0, and the action is off.
    active()->controlsDisabled = true;
    window->on_menuPanorama_aboutToShow();
    EXPECT_EQ(window->ui.actionStitchPartial->text().toStdString(), "(Teil-)Panorama ausrichten");
    EXPECT_FALSE(window->ui.actionStitchPartial->isEnabled());
    active()->controlsDisabled = false;
}

TEST_F(ControlState, WindowChangeHandsTheToolboxOnceAndRefreshesTheOverview)
{
    MDIChildWin* first = open(doc(0, 1, 0, 1, 3), L"eins");
    MDIChildWin* second = open(doc(0, 1, 0, 1, 3), L"zwei");
    EXPECT_EQ(window->lastActiveWindow, second) << "the first update with a window counts as a change";
    QSignalSpy ready(Toolbox->ui.ReadyButton, &QPushButton::clicked);
    QSignalSpy ok(Toolbox->ui.OkButton, &QPushButton::clicked);
    Toolbox->show();
    Toolbox->ui.ReadyButton->show();
    // Delivers the refreshes that opening the two windows left in the queue, and the recorder is
    // then cleared, so that they are not counted as the effect of the window change.
    QCoreApplication::sendPostedEvents(window.get(), cbl::events::contentChanged);
    events.types.clear();

    window->mdiArea->setActiveSubWindow(first);
    EXPECT_EQ(ready.count(), 1);
    EXPECT_EQ(ok.count(), 0);
    // Refreshes that arrived during the activation itself are left out of the count. The
    // difference taken after the queue is emptied is therefore the number that was posted.
    const int sent = events.count(cbl::events::contentChanged);
    QCoreApplication::sendPostedEvents(window.get(), cbl::events::contentChanged);
    EXPECT_EQ(events.count(cbl::events::contentChanged) - sent, 1) << "one refresh posted";
    EXPECT_EQ(window->lastActiveWindow, first);
    update();
    EXPECT_EQ(ready.count(), 1) << "no change, no click";

    // The visible button decides how the tool is ended: with ReadyButton shown the window change
    // clicked that one, with it hidden the change must click OkButton.
    Toolbox->ui.ReadyButton->hide();
    Toolbox->show(); // the click ended the tool
    window->mdiArea->setActiveSubWindow(second);
    EXPECT_EQ(ready.count(), 1);
    EXPECT_EQ(ok.count(), 1);
    Toolbox->hide();
}

TEST_F(ControlState, AToolboxClickThatSwitchesWindowsIsNotClickedAgain)
{
    MDIChildWin* first = open(doc(0, 1, 0, 1, 3), L"eins");
    MDIChildWin* second = open(doc(0, 1, 0, 1, 3), L"zwei");
    Toolbox->show();
    Toolbox->ui.ReadyButton->hide(); // the OK style
    int clicks = 0;
    QObject::connect(Toolbox->ui.OkButton, &QPushButton::clicked, window.get(), [&] {
        // The slot makes a second window change out of the first one's click. If the nested update
        // treated it as a change of its own, it would click OK again and the count would pass 1.
        ++clicks;
        // The toolbox's own work activates the other window again.
        window->mdiArea->setActiveSubWindow(window->mdiArea->activeSubWindow() == first ? second : first);
        window->UpdateControls();
    });
    window->mdiArea->setActiveSubWindow(first);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(window->updatingControls());
    Toolbox->hide();
}

TEST_F(ControlState, WindowChangeClosesTheImportDialog)
{
    MDIChildWin* first = open(doc(0, 0, 0, 0, 0), L"eins");
    open(doc(0, 0, 0, 0, 0), L"zwei");
    // The main window holds the dialog in a plain pointer, so the test fills it directly instead
    // of going through the import command.
    window->panoImportDialog = new PanoImportDialog(window.get());
    window->panoImportDialog->show();
    window->mdiArea->setActiveSubWindow(first);
    EXPECT_FALSE(window->panoImportDialog->isVisible());
    delete window->panoImportDialog;
    // The main window outlives this dialog, so the pointer is cleared at once and later updates do
    // not reach a deleted object.
    window->panoImportDialog = nullptr;
}

TEST_F(ControlState, AClosedWindowIsNotTakenForTheLastOne)
{
    MDIChildWin* first = open(doc(0, 1, 0, 1, 3), L"eins");
    MDIChildWin* second = open(doc(0, 1, 0, 1, 3), L"zwei");
    ASSERT_EQ(window->lastActiveWindow, second);
    Toolbox->show();
    Toolbox->ui.ReadyButton->hide(); // the OK style
    QSignalSpy ok(Toolbox->ui.OkButton, &QPushButton::clicked);
    // Deletes the very window that lastActiveWindow points to. The next update has to notice the
    // change to the first window without relying on the deleted one.
    delete second;
    settle();
    window->mdiArea->setActiveSubWindow(first);
    update();
    EXPECT_EQ(window->lastActiveWindow, first);
    // Deletion, activation and the extra update together make one change. Qt may already activate
    // the first window when the second goes, and the count must be 1 in that case as well.
    EXPECT_EQ(ok.count(), 1);
    Toolbox->hide();
}

TEST_F(ControlState, TabsFollowTheStageAndTheEditMode)
{
    MDIChildWin* w = open(doc(2, 1, 0, 0, 3));
    QTabWidget* tabs = w->DisplayModeTab;
    tabs->setMaximumHeight(47); // the strip is shown
    update();
    // indexOf gives -1 when the page is not in the tab widget. The pages themselves still exist in
    // the window, so they can be put back later.
    EXPECT_EQ(tabs->indexOf(w->View3DTab), -1);
    EXPECT_EQ(tabs->indexOf(w->View2DTab), -1);

    w->project->status.stitchState = 5;
    // Stage 5 alone would add both views, as the next step shows. In this edit mode the update
    // leaves the tabs as they are, here without the views.
    w->project->editor->mode = cbl::editAlign;
    update();
    EXPECT_EQ(tabs->indexOf(w->View3DTab), -1) << "edit mode 3 keeps the tabs";

    w->project->editor->mode = cbl::editNone;
    update();
    const int n = tabs->count();
    // Asserted and not just expected, because the lines below use n - 2 as an index and would go
    // below 0 with fewer than two tabs.
    ASSERT_GE(n, 2);
    EXPECT_EQ(tabs->widget(n - 2), w->View3DTab);
    EXPECT_EQ(tabs->widget(n - 1), w->View2DTab);
    EXPECT_EQ(tabs->tabText(n - 2), "3D-Ansicht");
    EXPECT_EQ(tabs->tabText(n - 1), "2D-Ansicht");
    EXPECT_FALSE(tabs->tabIcon(n - 2).isNull());
    EXPECT_FALSE(tabs->tabIcon(n - 1).isNull());
    EXPECT_FALSE(tabs->tabIcon(tabs->indexOf(w->InputImagesTab)).isNull());

    // Back at stage 1 the two views would be removed. The enabled grid holds the 2-D view, and
    // switching it off at the same stage takes both away, so the grid is the deciding condition.
    w->project->status.stitchState = 1;
    w->project->document->grid.enabled = true;
    update();
    EXPECT_GE(tabs->indexOf(w->View2DTab), 0) << "grid placement keeps the 2-D view";
    w->project->document->grid.enabled = false;
    update();
    EXPECT_EQ(tabs->indexOf(w->View3DTab), -1);
    EXPECT_EQ(tabs->indexOf(w->View2DTab), -1);
}

} // namespace
} // namespace vxtest
