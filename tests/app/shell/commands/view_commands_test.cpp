// The main window's view commands: zoom steps with the 3-D rule, the working-area colour and
// its actions, the display switches over every document window, the grid switch and poster
// printing.
#include "app/dialogs/print_poster_dialog.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/views/display_props.h"
#include "app/views/renderer_3d.h"
#include "engine/document/editor_colors.h"
#include "engine/singlerow/overlap.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/singlerow/panorama_single_row.h"
#include "tests/app/shell/commands/commands_fixture.h"

#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

// Runs the view commands as slots on one or two shown windows and reads the result from zoomStep,
// the renderers' invalid flags and the global settings.
class ViewCommands : public vxtest::MainWindowCommands {
protected:
    void TearDown() override
    {
        // The hook is static and the one set in the printing test holds references to that test's
        // local variables, so it must not outlive the test.
        PrintPosterDialog::runHook = nullptr;
        MainWindowCommands::TearDown();
    }
    // An active, shown window of kind (0 single-row, 2 multi-row) with two images.
    MDIChildWin* document(int kind)
    {
        MDIChildWin* w = newActiveDocument();
        // A new document is multi-row already, so only the other kind needs the mode change, and
        // it comes before the images are added.
        if (kind != 2)
            window->modeIndexChanged(1);
        for (int i = 0; i < 2; ++i)
            addImage(w->project->document, 400, 300, 400 * i);
        w->project->status.stitchState = 1;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        w->firstInit();
        EXPECT_NE(w->displayProps, nullptr);
        return w;
    }
    // A repaint draws the view and clears the renderer's invalid flag: held back, the flag
    // shows what the command asked.
    static void holdPaints(MDIChildWin* w) { w->canvas->viewport()->setUpdatesEnabled(false); }
};

TEST_F(ViewCommands, ZoomStepsStopAtTheEndsAndAnnounceOnlyAChange)
{
    // Zooming in lowers the step and zooming out raises it, between -6 and 11. A step below zero
    // reads as enlargement, so -6 is 7:1, and one above zero as reduction, so 11 is 1:12; the
    // number shown is always one more than the size of the step.
    struct Case {
        int from;
        bool in;
        int to;
        const char* label;
    };
    const Case cases[] = {
        {-5, true, -6, "7:1"}, {-6, true, -6, "7:1"}, {0, true, -1, "2:1"},
        {10, false, 11, "1:12"}, {11, false, 11, "1:12"}, {0, false, 1, "1:2"},
    };
    MDIChildWin* w = document(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + (c.in ? " in" : " out"));
        // Written directly instead of through a zoom command, so that the starting step is exact
        // and the events counted below come from the command.
        w->displayProps->zoomStep = c.from;
        events.types.clear();
        if (c.in)
            window->on_actionZoomIn_triggered();
        else
            window->on_actionZoomOut_triggered();
        EXPECT_EQ(w->displayProps->zoomStep, c.to);
        EXPECT_EQ(cbl::DisplayProps::zoomLabel(w->displayProps->zoomStep), QString::fromLatin1(c.label));
        // At either end the step stays where it is and nothing may be announced.
        EXPECT_EQ(events.count(1710), c.from == c.to ? 0 : 1);
    }
}

TEST_F(ViewCommands, TheSphericalPageHasNoZoomStepsItsFlatPageHas)
{
    MDIChildWin* w = document(2);
    // Without the spherical renderer the two pages could not be told apart, so the test stops here
    // if it is another one.
    ASSERT_NE(dynamic_cast<cbl::Renderer3D*>(w->renderer), nullptr);
    w->project->status.stitchState = 5; // aligned: both spherical pages are shown
    w->EditMode(0);
    w->DisplayModeTab->setCurrentWidget(w->View3DTab);
    ASSERT_EQ(w->DisplayModeTab->currentWidget(), w->View3DTab);
    // A start other than 0, so that the original-size command would show if it took effect on the
    // spherical page.
    w->displayProps->zoomStep = 3;
    window->on_actionZoomIn_triggered();
    window->on_actionZoomOut_triggered();
    window->on_actionZoomOriginal_triggered();
    EXPECT_EQ(w->displayProps->zoomStep, 3);
    w->DisplayModeTab->setCurrentWidget(w->View2DTab);
    ASSERT_EQ(w->DisplayModeTab->currentWidget(), w->View2DTab);
    // The 3 kept from the spherical page goes to 2 and then to 0, so the same commands work again
    // as soon as the flat page is current.
    window->on_actionZoomIn_triggered();
    EXPECT_EQ(w->displayProps->zoomStep, 2);
    window->on_actionZoomOriginal_triggered();
    EXPECT_EQ(w->displayProps->zoomStep, 0);
}

TEST_F(ViewCommands, WorkingAreaColourReachesEveryWindowAndTheOverviews)
{
    MDIChildWin* flat = document(0);
    MDIChildWin* sphere = document(2);
    // The flat one edits the details of its first overlap: two tiles over a 4 x 2 strip.
    auto left = std::make_unique<cbl::PanoImage>(4, 2, cbl::tPixelType::pixRGBA8);
    auto right = std::make_unique<cbl::PanoImage>(4, 2, cbl::tPixelType::pixRGBA8);
    // Both images start as opaque mid-grey, which differs from the white expected later in every
    // pixel.
    for (cbl::PanoImage* image : {left.get(), right.get()})
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
                image->row<uint32_t>(y)[x] = 0xff808080;
    // The overlap only borrows the two images, which stay owned by the unique pointers above.
    auto* overlap = new cbl::singlerow::Overlap();
    overlap->leftImage = left.get();
    overlap->rightImage = right.get();
    overlap->width = 4;
    overlap->height = 2;
    overlap->tiles = {{{0, 0, 2, 2}, {0, 0}}, {{2, 0, 4, 2}, {0, 0}}};
    auto* single = dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(flat->project->document);
    ASSERT_NE(single, nullptr);
    single->overlaps.push_back(overlap);
    flat->project->editor->mode = cbl::tPanoEditMode(10);
    // Index of the overlap being edited: the one just added to the list.
    flat->project->editor->current = 0;
    for (MDIChildWin* w : {flat, sphere}) {
        holdPaints(w);
        w->renderer->invalid = false;
    }
    // The builds are compared as differences because both renderers may have built their colours
    // before.
    const int flatBuilds = flat->renderer->editorColorBuilds;
    const int sphereBuilds = sphere->renderer->editorColorBuilds;
    events.types.clear();

    // 5 is no known profile and falls back to profile 0, the white one. The checks then follow it
    // from the global colours to both windows.
    window->setWorkingAreaColor(5);
    EXPECT_EQ(cbl::EditorColors::current_profile, 0);
    EXPECT_EQ(cbl::EditorColors::editor_background, 0xffffffu);
    EXPECT_EQ(cbl::globalConfig.stitch.backgroundColor, cbl::workspaceBackgroundColor(0));
    EXPECT_EQ(flat->renderer->editorColorBuilds, flatBuilds + 1);
    EXPECT_EQ(sphere->renderer->editorColorBuilds, sphereBuilds + 1);
    EXPECT_TRUE(sphere->renderer->invalid);
    // Each pixel goes from 0xff808080 to 0x00ffffff: the new background colour with the top byte
    // cleared. The loop covers both tiles, x 0 to 1 and x 2 to 3.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(right->row<uint32_t>(y)[x], 0x00ffffffu) << "tile pixel " << x << "," << y;
    // One event for the change, although two windows are open.
    EXPECT_EQ(events.count(1711), 1);
    // The list has to let go of the overlap before it is deleted, or the document would keep a
    // dangling pointer.
    single->overlaps.clear();
    delete overlap;
}

TEST_F(ViewCommands, OnlyTheChosenWorkingAreaIsChecked)
{
    document(0);
    const Ui_VexoraQTClass& ui = window->ui;
    window->on_actionWAWhite_triggered();
    // White was chosen just before, so this also checks that the earlier choice loses its mark.
    window->on_actionWABlack_triggered();
    EXPECT_FALSE(ui.actionWAWhite->isChecked());
    EXPECT_FALSE(ui.actionWADarkGray->isChecked());
    EXPECT_TRUE(ui.actionWABlack->isChecked());
    EXPECT_EQ(cbl::EditorColors::current_profile, 2);
    window->on_actionWADarkGray_triggered();
    EXPECT_TRUE(ui.actionWADarkGray->isChecked());
    EXPECT_FALSE(ui.actionWABlack->isChecked());
    EXPECT_EQ(cbl::EditorColors::current_profile, 1);
}

TEST_F(ViewCommands, DisplaySwitchesRedrawEveryDocumentWindow)
{
    // Both switches are static and shared by every renderer, so their values are kept here and put
    // back at the end.
    const bool numbers = cbl::Renderer3D::showImgNumber;
    const bool hotspots = cbl::PreviewRenderer::showHotspotsPermanently;
    MDIChildWin* a = document(2);
    MDIChildWin* b = document(0);
    holdPaints(a);
    holdPaints(b);
    // Ties an action to the slot that reads it and the static flag that the slot must set.
    struct Case {
        QAction* action;
        void (VexoraQT::*slot)();
        bool* flag;
    };
    const Case cases[] = {
        {window->ui.actionShowImgNumbers, &VexoraQT::on_actionShowImgNumbers_triggered, &cbl::Renderer3D::showImgNumber},
        {window->ui.actionShowHotspots, &VexoraQT::on_actionShowHotspots_triggered,
         &cbl::PreviewRenderer::showHotspotsPermanently},
    };
    for (const Case& c : cases) {
        for (bool on : {true, false}) {
            SCOPED_TRACE(c.action->objectName().toStdString() + (on ? " on" : " off"));
            // Cleared before every switch, so each of the four passes has to mark both windows
            // again.
            for (MDIChildWin* w : {a, b})
                w->renderer->invalid = false;
            // Only a checkable action can be checked, so this has to come before setChecked.
            c.action->setCheckable(true);
            c.action->setChecked(on);
            (window.get()->*c.slot)();
            EXPECT_EQ(*c.flag, on);
            EXPECT_TRUE(a->renderer->invalid) << "not only the active window";
            EXPECT_TRUE(b->renderer->invalid);
        }
    }
    cbl::Renderer3D::showImgNumber = numbers;
    cbl::PreviewRenderer::showHotspotsPermanently = hotspots;
}

TEST_F(ViewCommands, TheGridSwitchSetsTheViewAndTheDefault)
{
    MDIChildWin* w = document(2);
    for (bool on : {false, true}) {
        window->ui.actionShowGrid->setChecked(on);
        // setChecked does not emit triggered, so the slot is called by hand.
        window->on_actionShowGrid_triggered();
        EXPECT_EQ(w->displayProps->grid, on);
        // The choice is also stored globally and not just in the view of the current window.
        EXPECT_EQ(cbl::globalConfig.editorGrid, on);
    }
}

TEST_F(ViewCommands, PrintingRunsTheDialogOnlyForAPanoramaAndWithoutAModalWindow)
{
    int runs = 0;
    int value = 0;
    // Receives the dialog in place of a user, counts the run and answers as if it had been
    // cancelled. The captured variables must live as long as the hook, which TearDown removes.
    PrintPosterDialog::runHook = [&](PrintPosterDialog& d) {
        ++runs;
        value = d.value;
        return int(QDialog::Rejected);
    };
    MDIChildWin* w = document(0);
    window->on_actionPrintPanorama_triggered();
    EXPECT_EQ(runs, 0) << "no panorama image";

    w->project->document->panoImage = new cbl::PanoImage(4, 2, cbl::tPixelType::pixRGBA8);
    const QString leftInWorkingFolder = QDir::current().filePath(QStringLiteral("Vexora.INIq"));
    // The file may already be there from elsewhere, so the test compares before and after instead
    // of demanding that it is missing.
    const bool wasThere = QFile::exists(leftInWorkingFolder);
    window->on_actionPrintPanorama_triggered();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(value, 2);
    // The dialog keeps its borders in the settings folder, never in the working folder.
    EXPECT_TRUE(QFile::exists(QString::fromStdWString(AppDataDir) + "Vexora.INIq"));
    EXPECT_EQ(QFile::exists(leftInWorkingFolder), wasThere);

    QDialog modal(window.get());
    modal.setModal(true);
    // show() returns at once, whereas exec() would block the test here.
    modal.show();
    // If the dialog were not the active modal widget, the unchanged count below would prove
    // nothing.
    ASSERT_EQ(QApplication::activeModalWidget(), &modal);
    window->on_actionPrintPanorama_triggered();
    EXPECT_EQ(runs, 1);
    modal.hide();
}

} // namespace
