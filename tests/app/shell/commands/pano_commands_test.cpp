// The panorama menu's commands: the targeted edit modes with their image and toolbox place,
// details on a document project, hotspots, scaling, the planar view, reset, properties and
// the geotag. Modal dialogs are answered by their run hooks or closed as soon as they run.
#include "app/dialogs/location_dialog.h"
#include "app/dialogs/pano_info_dialog.h"
#include "app/dialogs/rectilinear_dialog.h"
#include "app/dialogs/size_dialog.h"
#include "app/imagemanager/im_tree_widget.h"
#include "app/imagemanager/image_manage_widget.h"
#include "app/views/display_props.h"
#include "app/views/mouse_handlers.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/singlerow/panorama_single_row.h"
#include "tests/app/shell/commands/commands_fixture.h"
#include "tests/app/shell/commands/engine_recorder.h"

#include <QDir>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

#include <array>
#include <cstring>
#include <fstream>

namespace {

using vxtest::Engine;
using vxtest::Prompts;

// Records what the commands tell the toolbox about the overlap. The list is static because the
// interface function that fills it is a lambda without captures.
struct Overlap {
    static inline std::vector<std::array<int, 3>> calls; // place, flag, control
};

// Fixture for the menu commands: document() builds an active project at a chosen stage, the test
// triggers the window's slot and then looks at the editor's mode, its current image, the mouse
// handler and the recorded calls. The engine and the scroll bars are replaced, so a view position
// is just a number in scrollX.
class PanoCommands : public vxtest::MainWindowCommands {
protected:
    void SetUp() override
    {
        MainWindowCommands::SetUp();
        Engine::install();
        Overlap::calls.clear();
        panoInterface.toolboxSetOverlap = [](int index, int flag, int control) {
            Overlap::calls.push_back({index, flag, control});
        };
        // Answers the horizontal position for operation 1 and zero for other requests, so the
        // commands see scrollX as the view's left edge.
        panoInterface.scrollBars = [](void*, int horizontal, int operation, int) {
            return horizontal && operation == 1 ? scrollX : 0;
        };
        // A global setting that the planar view test switches; TearDown puts this value back.
        savedTransformEnabled = cbl::ColorManagement::displayTransformEnabled;
    }
    // The hooks are static and may capture the fixture or a test's locals, so they must not
    // outlive the test. The engine steps replaced in SetUp are handed back before the base cleans
    // up.
    void TearDown() override
    {
        SizeDialog::runHook = nullptr;
        LocationDialog::runHook = nullptr;
        cbl::ColorManagement::displayTransformEnabled = savedTransformEnabled;
        cbl::engineSteps::useRealEngine();
        MainWindowCommands::TearDown();
    }
    // kind 0 single-row, 1 document, 2 multi-row; images at the given layout x.
    MDIChildWin* document(int kind, const std::vector<int>& xs, int stage = 1, int overlaps = 0)
    {
        MDIChildWin* w = newActiveDocument();
        // The mode index is not the kind: 1 stands for single-row and 2 for document. Kind 2
        // leaves the new project as it was created, which is multi-row.
        if (kind != 2)
            window->modeIndexChanged(kind == 1 ? 2 : 1);
        for (int x : xs)
            addImage(w->project->document, 40, 30, x);
        // Overlaps exist in the single-row class alone, so the argument has no effect on a
        // multi-row project.
        if (auto* single = dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(w->project->document))
            for (int i = 0; i < overlaps; ++i)
                single->overlaps.push_back(new cbl::singlerow::Overlap());
        // The stage is set once images and overlaps are in place, and boxes raised while building
        // are dropped, so that a test counts just those of its own command.
        w->project->status.stitchState = stage;
        Prompts::boxes.clear();
        return w;
    }
    // One flag per image in document order, so a single comparison covers the chosen image and all
    // the others.
    static std::vector<bool> selectedFlags(MDIChildWin* w)
    {
        std::vector<bool> out;
        for (const cbl::InputImage* image : w->project->document->images)
            out.push_back(image->selected);
        return out;
    }
    // Runs the command; the modal dialog it opens is looked at and closed at once.
    static void closingModal(const std::function<void()>& command, const std::function<void(QWidget*)>& look)
    {
        // Queued before the command, because the command blocks in the dialog's event loop, and
        // that loop then fires the timer. If no dialog opens, look gets null, so the callers test
        // the pointer by a cast.
        QTimer::singleShot(0, [look] {
            QWidget* modal = QApplication::activeModalWidget();
            look(modal);
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
        });
        command();
        QCoreApplication::processEvents(); // a timer the command left unused runs out here
    }
    // Names of the files in the temp folder that start with the prefix; an empty list means the
    // command left none behind.
    QStringList tempFiles(const QString& prefix) const
    {
        return QDir(QString::fromStdWString(host->tempFolder())).entryList({prefix + "*"}, QDir::Files);
    }
    // Static for the lambda in SetUp, and so it keeps its value from test to test: a test that
    // depends on the view sets it first.
    static inline int scrollX = 0;
    bool savedTransformEnabled = false;
};

// In a single-row project the target is the image before the first one that starts right of the
// view's left edge: with starts 0, 700 and 1400, 900 gives image 1. Past the last start it falls
// back to image 0. A multi-row project takes the editor's current image and ignores the view.
TEST_F(PanoCommands, TargetedModesEditTheImageUnderTheView)
{
    // The fields up to current set the scene; target is the image expected afterwards, place the
    // index expected at the toolbox.
    struct Case {
        const char* what;
        int kind;
        std::vector<int> xs;
        int overlaps, scroll, zoom, current;
        int target, place;
    };
    // Zoom step 3 multiplies the scroll position by 4, so 100 becomes 400; step -3 divides it by
    // 4, so 100 becomes 25 and 1300 becomes 325. With one overlap, image 1 has none of its own and
    // takes place 0, the one before it.
    const Case cases[] = {
        {"x 400 before image 1", 0, {0, 700, 1400}, 2, 400, 0, 0, 0, 0},
        {"x 900 before image 2", 0, {0, 700, 1400}, 2, 900, 0, 0, 1, 1},
        {"beyond the last start", 0, {0, 700, 1400}, 2, 2000, 0, 0, 0, 0},
        {"zoom 3: 100 is 400", 0, {0, 300, 500}, 2, 100, 3, 0, 1, 1},
        {"zoom -3: 100 is 25", 0, {0, 20, 500}, 2, 100, -3, 0, 1, 1},
        {"zoom -3: 1300 is 325", 0, {0, 300, 500}, 2, 1300, -3, 0, 1, 1},
        {"t at the overlap count", 0, {0, 300, 500}, 1, 400, 0, 0, 1, 0},
        {"no overlaps", 0, {0, 300}, 0, 0, 0, 0, 0, 0},
        {"multi-row current image", 2, {0, 40, 80}, 0, 5000, 0, 1, 1, 1},
        {"multi-row without one", 2, {0, 40, 80}, 0, 0, 0, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MDIChildWin* w = document(c.kind, c.xs, 10, c.overlaps);
        // All images start selected, so the check also proves that the command deselects the
        // others.
        for (cbl::InputImage* image : w->project->document->images)
            image->selected = true;
        w->project->editor->current = c.current;
        w->displayProps->zoomStep = c.zoom;
        scrollX = c.scroll;
        Overlap::calls.clear();
        window->on_actionEditExposure_triggered();
        EXPECT_EQ(w->project->editor->mode, cbl::tPanoEditMode(4));
        EXPECT_EQ(w->project->editor->current, c.target);
        // For target -1 no index matches, so all flags are expected off.
        std::vector<bool> expected(c.xs.size());
        for (size_t i = 0; i < expected.size(); ++i)
            expected[i] = int(i) == c.target;
        EXPECT_EQ(selectedFlags(w), expected);
        if (c.kind == 0) {
            EXPECT_NE(dynamic_cast<cbl::BrightMouseHandler*>(w->mouseHandler), nullptr);
        }
        // One call per command, with the flag 1 and the control 0 whatever the place is, even for
        // -1.
        ASSERT_EQ(Overlap::calls.size(), 1u);
        EXPECT_EQ(Overlap::calls[0], (std::array<int, 3>{c.place, 1, 0}));
    }
}

TEST_F(PanoCommands, TargetedModesTakeTheImageManagersRow)
{
    // With all images in one group the row equals the image's index, so row also serves as the
    // expected current image.
    struct Case {
        int kind, row, place;
        bool align; // the image alignment instead of the exposure
    };
    // Multi-row: the place among the connected images, -1 for image 3 that is not connected.
    // Single-row: the overlap, the last image sharing the one before it.
    for (const Case& c : {Case{0, 2, 2, false}, Case{0, 3, 2, false}, Case{2, 2, 1, false}, Case{2, 3, -1, false},
                          Case{0, 3, 2, true}}) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.row << " " << c.align);
        MDIChildWin* w = document(c.kind, {0, 300, 600, 900}, 10, 3);
        // Images 0 and 2 are connected, so row 2 stands at place 1 of that list, not at its own
        // index.
        if (auto* multi = dynamic_cast<cbl::PanoramaMultiRow*>(w->project->document))
            multi->connectedImages = {multi->images[0], multi->images[2]};
        w->showImageManager();
        ASSERT_NE(w->imageManager, nullptr);
        w->imageManager->show();
        QTreeView* tree = w->imageManager->imageTree;
        // The images are the children of the document's group item.
        const QModelIndex group = tree->model()->index(0, 0);
        ASSERT_EQ(tree->model()->rowCount(group), 4);
        // Rows count below the group item, so the index needs the group as its parent; without it
        // the row would be sought among the groups.
        tree->setCurrentIndex(tree->model()->index(c.row, 0, group));
        ASSERT_EQ(tree->currentIndex().row(), c.row);
        scrollX = 0; // the view would give image 0
        Overlap::calls.clear();
        if (c.align)
            window->on_actionEditImgAlignment_triggered();
        else
            window->on_actionEditExposure_triggered();
        // Both commands find their image the same way and differ in the mode they enter: 3 for the
        // alignment, 4 for the exposure.
        EXPECT_EQ(w->project->editor->mode, cbl::tPanoEditMode(c.align ? 3 : 4));
        EXPECT_EQ(w->project->editor->current, c.row);
        EXPECT_TRUE(w->project->document->images[size_t(c.row)]->selected);
        ASSERT_EQ(Overlap::calls.size(), 1u);
        EXPECT_EQ(Overlap::calls[0][0], c.place);
    }
}

// With two lenses the manager lists each lens's images in a group of their own: the row counts
// within the group, the command works on the image that row shows.
TEST_F(PanoCommands, TargetedModesTakeTheImageTheManagerShowsInAnyLensGroup)
{
    for (bool align : {false, true}) {
        SCOPED_TRACE(align);
        MDIChildWin* w = document(2, {0, 300, 600, 900}, 10);
        auto* multi = dynamic_cast<cbl::PanoramaMultiRow*>(w->project->document);
        ASSERT_NE(multi, nullptr);
        // With all four connected, the place equals the image's index, so 3 is expected at the
        // toolbox as well.
        multi->connectedImages = {multi->images[0], multi->images[1], multi->images[2], multi->images[3]};
        // Images 1 and 3 move to a second group. Its row 1 is image 3, whereas a row read as a
        // document index would give image 1.
        multi->images[1]->lensGroup = 1;
        multi->images[3]->lensGroup = 1;
        w->showImageManager();
        ASSERT_NE(w->imageManager, nullptr);
        w->imageManager->show();
        // Rebuilds the groups from the lens numbers set above, so that the second group and its
        // two rows can be relied on below.
        w->imageManager->rearrangeItems();
        QTreeView* tree = w->imageManager->imageTree;
        const QModelIndex second = tree->model()->index(1, 0);
        ASSERT_EQ(tree->model()->rowCount(second), 2);
        tree->setCurrentIndex(tree->model()->index(1, 0, second)); // image 3
        Overlap::calls.clear();
        if (align)
            window->on_actionEditImgAlignment_triggered();
        else
            window->on_actionEditExposure_triggered();
        EXPECT_EQ(w->project->editor->current, 3);
        EXPECT_EQ(selectedFlags(w), (std::vector<bool>{false, false, false, true}));
        ASSERT_EQ(Overlap::calls.size(), 1u);
        EXPECT_EQ(Overlap::calls[0][0], 3);
    }
}

TEST_F(PanoCommands, DetailsOnADocumentProjectOnlyEndTheToolAndAsk)
{
    MDIChildWin* w = document(1, {0, 300, 600}, 12, 2);
    ASSERT_EQ(w->project->document->panoramaType, 1);
    Toolbox->show();
    int cancels = 0;
    QObject::connect(Toolbox->ui.CancelButton, &QPushButton::clicked, [&] { ++cancels; });
    const auto modeBefore = w->project->editor->mode;
    // The project is far enough along that a new edit mode asks first; Yes lets the command go on.
    Prompts::boxAnswer = QMessageBox::Yes;
    window->on_actionEditDetails_triggered();
    // The tool in use is cancelled once and the question is asked once, but no mode begins: the
    // editor's mode stays and the toolbox hears nothing of an overlap.
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(Prompts::boxes.size(), 1u); // the discard question
    EXPECT_EQ(w->project->editor->mode, modeBefore);
    EXPECT_TRUE(Overlap::calls.empty());
    // Declining the question stops every mode before it starts.
    Prompts::boxes.clear();
    Prompts::boxAnswer = QMessageBox::No;
    // A single-row project this time, so the missing mode 11 comes from the answer No and not from
    // the kind of project.
    MDIChildWin* single = document(0, {0, 300, 600}, 12, 2);
    window->on_actionEditBlendings_triggered();
    EXPECT_EQ(Prompts::boxes.size(), 1u);
    EXPECT_NE(single->project->editor->mode, cbl::tPanoEditMode(11));
    EXPECT_TRUE(Overlap::calls.empty());
}

TEST_F(PanoCommands, HotspotsBelongToThePanoramaFromTheAlignmentOn)
{
    // Stage 5 is too early for hotspots on the panorama: the handler changes, while mode and
    // current image stay as set here.
    MDIChildWin* w = document(0, {0, 300}, 5, 1);
    w->project->editor->mode = cbl::tPanoEditMode(1);
    w->project->editor->current = 1;
    window->on_actionHotspots_triggered();
    EXPECT_NE(dynamic_cast<cbl::HotspotsMouseHandler*>(w->mouseHandler), nullptr);
    EXPECT_EQ(w->project->editor->mode, cbl::tPanoEditMode(1));
    EXPECT_EQ(w->project->editor->current, 1);

    // At stage 10 the command enters mode 6 and sets the current image back from 1 to 0, as the
    // hotspots then belong to the whole panorama.
    MDIChildWin* done = document(0, {0, 300}, 10, 1);
    done->project->editor->current = 1;
    window->on_actionHotspots_triggered();
    EXPECT_EQ(done->project->editor->mode, cbl::tPanoEditMode(6));
    EXPECT_EQ(done->project->editor->current, 0);
    EXPECT_NE(dynamic_cast<cbl::HotspotsMouseHandler*>(done->mouseHandler), nullptr);

    // While a modal dialog is open nothing happens.
    MDIChildWin* busy = document(0, {0, 300}, 10, 1);
    busy->project->editor->mode = cbl::tPanoEditMode(1);
    QDialog modal(window.get());
    // An application-modal dialog that is merely shown counts as the active modal widget without
    // blocking the test in a loop of its own.
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &modal);
    // Kept to compare the pointer: a command that installed a new handler of the same type would
    // still be noticed.
    cbl::BaseMouseHandler* handler = busy->mouseHandler;
    window->on_actionHotspots_triggered();
    EXPECT_EQ(busy->project->editor->mode, cbl::tPanoEditMode(1));
    EXPECT_EQ(busy->mouseHandler, handler);
    // Nor does the geotag dialog open.
    int locations = 0;
    LocationDialog::runHook = [&](LocationDialog&) {
        ++locations;
        return int(QDialog::Rejected);
    };
    window->on_actionGeotag_triggered();
    EXPECT_EQ(locations, 0);
    // The same command now opens its dialog, which shows that the modal dialog was what held it
    // back.
    modal.hide();
    window->on_actionGeotag_triggered();
    EXPECT_EQ(locations, 1);
}

TEST_F(PanoCommands, GraphicsAndPresetsEnterTheirModes)
{
    MDIChildWin* w = document(0, {0, 300}, 10, 1);
    window->on_actionInsertGraphics_triggered();
    EXPECT_EQ(w->project->editor->mode, cbl::tPanoEditMode(8));
    EXPECT_NE(dynamic_cast<cbl::GraphicsMouseHandler*>(w->mouseHandler), nullptr);
    // Goes straight from one mode into the other on the same document, without ending the first;
    // mode and handler must both follow.
    window->on_actionEditFocal_triggered();
    EXPECT_EQ(w->project->editor->mode, cbl::tPanoEditMode(2));
    EXPECT_NE(dynamic_cast<cbl::HorizonMouseHandler*>(w->mouseHandler), nullptr);
}

// Adds what scaling needs: rendered() gives a document with a panorama, answer() replies to the
// size dialog and notes what it was offered. The checks look at image size, history, modified
// flag, resolution and temp files.
class PanoScale : public PanoCommands {
protected:
    // A single-row document whose rendered panorama is w x h; the layout itself is 40 x 30.
    MDIChildWin* rendered(int w, int h)
    {
        MDIChildWin* win = document(0, {0}, 12);
        cbl::PanoramaBase* doc = win->project->document;
        doc->panoImage = new cbl::PanoImage(w, h, cbl::tPixelType::pixRGBA8);
        // Four bytes per pixel, and the first row alone: for width 1000 that is 4000 bytes. The
        // tests compare sizes and records, not pixels.
        std::memset(doc->panoImage->rows[0], 0x40, size_t(w) * 4);
        doc->docWidth = w;
        doc->docHeight = h;
        // Cleared after building, so a flag found set later comes from the scaling command.
        win->project->status.modified = false;
        win->project->metadata.resolution = 150.0;
        return win;
    }
    // The dialog answered: the new size and resolution, accepted.
    void answer(int width, int height, int dpi)
    {
        // Notes the values the dialog came with before overwriting them. The hook copies the
        // numbers but reaches asked through the fixture, so it stays valid until TearDown removes
        // it.
        SizeDialog::runHook = [=](SizeDialog& d) {
            asked.push_back({int(d.origWidth), int(d.origHeight), d.dpiEdit->value()});
            d.width = float(width);
            d.height = float(height);
            d.dpiEdit->setValue(dpi);
            return int(QDialog::Accepted);
        };
    }
    // Counts the recorded host calls numbered 36 whose text equals the given one as a whole.
    int statusTexts(const QString& text) const
    {
        int n = 0;
        for (const auto& call : host->callsOf(36))
            n += QString::fromStdWString(call.text) == text;
        return n;
    }
    // Grows with each dialog answered through answer(); a test that expects no dialog clears it
    // first.
    std::vector<std::array<int, 3>> asked; // old width, old height, resolution shown
};

TEST_F(PanoScale, TheSameSizeOnlyStoresTheResolution)
{
    MDIChildWin* w = rendered(1000, 500);
    // Differs from both the project's 150 and the answered 300, so the check below proves that the
    // new resolution also became the default.
    cbl::globalConfig.stitch.defaultDPI = 72;
    answer(1000, 500, 300);
    window->on_actionScalePano_triggered();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], (std::array<int, 3>{1000, 500, 150}));
    EXPECT_DOUBLE_EQ(w->project->metadata.resolution, 300.0);
    EXPECT_EQ(cbl::globalConfig.stitch.defaultDPI, 300);
    // A new resolution alone neither marks the project as modified nor enters the history, and no
    // scaling is announced in the status.
    EXPECT_FALSE(w->project->status.modified);
    EXPECT_TRUE(w->project->document->history.records.empty());
    EXPECT_EQ(statusTexts("Skalieren"), 0);
}

TEST_F(PanoScale, ANewSizeScalesThroughTheCacheAndRecordsIt)
{
    // The process number becomes part of the cache file's name in hexadecimal, so a fixed value
    // makes the name known: 0xbeef gives pan_resizebeef.
    cbl::globalConfig.stitch.processId = 0xbeef;
    for (bool leftover : {false, true}) {
        SCOPED_TRACE(leftover);
        MDIChildWin* w = rendered(1000, 500);
        const QString cache = QString::fromStdWString(host->tempFolder()) + "pan_resizebeef";
        if (leftover) {
            // The second pass starts with a file already under the cache's name. The temporary
            // stream closes at the end of the statement, so the file is on disk before the command
            // runs.
            std::ofstream(cache.toStdString()) << "left from before";
            ASSERT_TRUE(QFile::exists(cache));
        }
        answer(500, 250, 150);
        window->on_actionScalePano_triggered();
        cbl::PanoramaBase* doc = w->project->document;
        EXPECT_EQ(doc->panoImage->width, 500);
        EXPECT_EQ(doc->panoImage->height, 250);
        ASSERT_EQ(doc->history.records.size(), 1u);
        // The record is expected to begin with three 32-bit integers: its kind 3, the new width
        // and the new height. Copying the bytes out avoids reading it through a foreign type.
        int32_t fields[3];
        std::memcpy(fields, doc->history.records[0], sizeof fields);
        EXPECT_EQ(fields[0], 3);
        EXPECT_EQ(fields[1], 500);
        EXPECT_EQ(fields[2], 250);
        EXPECT_TRUE(w->project->status.modified);
        EXPECT_EQ(statusTexts("Skalieren"), 1);
        EXPECT_TRUE(tempFiles("pan_resize").isEmpty());
        // Empties the recorded calls; otherwise the status text of the first pass would make the
        // second count 2.
        host->clear();
    }
}

TEST_F(PanoScale, SizesThatScaleNothing)
{
    // record tells whether a history entry is expected, sized whether the project counts as
    // modified afterwards.
    struct Case {
        const char* what;
        bool pixels;
        int width, height;
        bool record, sized;
    };
    // A panorama without pixels still takes the new size and becomes modified, yet gets no history
    // entry. A zero or negative side stops the command before either happens.
    const Case cases[] = {
        {"no pixels", false, 500, 250, false, true},
        {"zero width", true, 0, 250, false, false},
        {"negative height", true, 500, -3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MDIChildWin* w = rendered(1000, 500);
        // Drops the pixels but keeps the image object, so the project still has a panorama and the
        // dialog is still offered.
        if (!c.pixels)
            w->project->document->panoImage->freeMemory();
        answer(c.width, c.height, 150);
        window->on_actionScalePano_triggered();
        EXPECT_EQ(w->project->document->history.records.empty(), !c.record);
        EXPECT_EQ(w->project->status.modified, c.sized);
        EXPECT_TRUE(tempFiles("pan_resize").isEmpty());
    }
    // Without a rendered panorama the dialog is not shown; a cancelled one changes nothing.
    asked.clear();
    MDIChildWin* none = document(0, {0}, 12);
    answer(10, 10, 90);
    window->on_actionScalePano_triggered();
    EXPECT_TRUE(asked.empty());
    MDIChildWin* w = rendered(1000, 500);
    // Changes the width before rejecting, so the test shows that values left in a cancelled dialog
    // are not used.
    SizeDialog::runHook = [](SizeDialog& d) {
        d.width = 10;
        return int(QDialog::Rejected);
    };
    window->on_actionScalePano_triggered();
    EXPECT_EQ(w->project->document->panoImage->width, 1000);
    EXPECT_DOUBLE_EQ(w->project->metadata.resolution, 150.0);
    (void)none;
}

TEST_F(PanoCommands, ThePlanarViewGetsTheExtentInItsOrder)
{
    window->resize(1100, 820);
    MDIChildWin* w = document(2, {0, 40}, 12);
    auto* multi = dynamic_cast<cbl::PanoramaMultiRow*>(w->project->document);
    // The dialog wants the left edge at zero, so both horizontal angles move by 180: -180 and
    // 179.995 become 0 and 359.995. The vertical angles pass unchanged. A width this close to 360
    // also counts as wrapping around.
    multi->section = {-180.0, 179.995, -40.0, 55.0};
    multi->panoImage = new cbl::PanoImage(64, 32, cbl::tPixelType::pixRGBA8);
    w->project->options.cylindricalOutput = 0;
    if (!multi->colorManagement)
        multi->colorManagement = new cbl::ColorManagement();
    // Prepared before the dialog opens, because the check compares the dialog's pointer with the
    // one held by the document.
    multi->colorManagement->initTransform();
    // Copies of the dialog's values, since the dialog is closed before the command returns. The
    // two pointers are kept for comparison.
    struct Seen {
        bool dialog = false;
        double section[4] = {};
        bool spherical = false, wrap = false;
        void* transform = nullptr;
        cbl::PanoramaBase* document = nullptr;
        QRect geometry;
        QSize minimum;
    };
    // Runs the command and returns what its dialog showed. If none opens, the look function gets
    // null or another type, the cast fails, and dialog stays false.
    auto open = [&] {
        Seen seen;
        closingModal([&] { window->on_actionPerspectiveProjection_triggered(); },
                     [&](QWidget* modal) {
                         auto* d = dynamic_cast<RectilinearDialog*>(modal);
                         if (!d)
                             return;
                         seen.dialog = true;
                         std::copy(d->panoSection, d->panoSection + 4, seen.section);
                         seen.spherical = d->sphericalPano;
                         seen.wrap = d->wrapAround;
                         seen.transform = d->displayTransform;
                         seen.document = d->document;
                         seen.geometry = QRect(d->pos(), d->size());
                         seen.minimum = d->minimumSize();
                     });
        return seen;
    };
    cbl::ColorManagement::displayTransformEnabled = true;
    Seen s = open();
    ASSERT_TRUE(s.dialog);
    EXPECT_DOUBLE_EQ(s.section[0], 0.0);
    EXPECT_DOUBLE_EQ(s.section[1], 359.995);
    EXPECT_DOUBLE_EQ(s.section[2], -40.0);
    EXPECT_DOUBLE_EQ(s.section[3], 55.0);
    EXPECT_TRUE(s.spherical);
    EXPECT_TRUE(s.wrap);
    EXPECT_EQ(s.transform, multi->colorManagement->displayTransform);
    EXPECT_EQ(s.document, multi);
    // Over the main window, as large as it, unless the form needs more room.
    EXPECT_EQ(s.geometry, QRect(window->pos(), window->size().expandedTo(s.minimum)));

    // The document still has its colour management, so the null pointer expected below comes from
    // the switch. The section starts at 0 and needs no shift, its 120 degrees do not wrap, and
    // cylindrical output turns the spherical flag off.
    cbl::ColorManagement::displayTransformEnabled = false;
    multi->section = {0.0, 120.0, -20.0, 20.0};
    w->project->options.cylindricalOutput = 1;
    s = open();
    ASSERT_TRUE(s.dialog);
    EXPECT_DOUBLE_EQ(s.section[1], 120.0);
    EXPECT_FALSE(s.spherical);
    EXPECT_FALSE(s.wrap);
    EXPECT_EQ(s.transform, nullptr);

    // Without a rendered panorama there is no view.
    MDIChildWin* plain = document(2, {0, 40}, 10);
    (void)plain;
    // The newest document is the active one and has no panorama image, so the command returns
    // without a dialog.
    EXPECT_FALSE(open().dialog);
}

TEST_F(PanoCommands, ResetGoesBackToTheSingleImages)
{
    // Answered No: nothing changes.
    MDIChildWin* kept = document(0, {0, 300}, 10, 1);
    // The answer has to be set before the command, as the box is answered the moment it is raised.
    Prompts::boxAnswer = QMessageBox::No;
    window->on_actionResetPano_triggered();
    ASSERT_EQ(Prompts::boxes.size(), 1u);
    EXPECT_EQ(Prompts::boxes[0].title, "Achtung");
    EXPECT_EQ(Prompts::boxes[0].icon, QMessageBox::Warning);
    EXPECT_EQ(kept->project->status.stitchState, 10);

    Prompts::boxAnswer = QMessageBox::Yes;
    MDIChildWin* single = document(0, {0, 300}, 10, 1);
    window->on_actionResetPano_triggered();
    // After a Yes the project is back at stage 1 with the selection mode and its handler, and -1
    // says that no image is current.
    EXPECT_EQ(single->project->status.stitchState, 1);
    EXPECT_EQ(single->project->editor->mode, cbl::tPanoEditMode(1));
    EXPECT_EQ(single->project->editor->current, -1);
    EXPECT_NE(dynamic_cast<cbl::ImgSelectMouseHandler*>(single->mouseHandler), nullptr);

    MDIChildWin* multi = document(2, {0, 40}, 10);
    // Leaves the window on its last tab first, so the return to the input images is a visible
    // change.
    multi->DisplayModeTab->setCurrentIndex(multi->DisplayModeTab->count() - 1);
    window->on_actionResetPano_triggered();
    EXPECT_EQ(multi->DisplayModeTab->currentWidget(), multi->InputImagesTab);
    EXPECT_EQ(multi->project->status.stitchState, 1);

    // Below the started state there is nothing to reset and no question.
    Prompts::boxes.clear();
    // Stage 1 is where a reset would lead, so the command ends without asking.
    document(0, {0, 300}, 1, 1);
    window->on_actionResetPano_triggered();
    EXPECT_TRUE(Prompts::boxes.empty());
}

TEST_F(PanoCommands, PropertiesFromTheFinishedAlignmentOn)
{
    // The two stages on either side of the limit: at 8 no dialog may appear, from 9 on it must.
    for (int stage : {8, 9}) {
        SCOPED_TRACE(stage);
        document(0, {0, 300}, stage, 1);
        bool shown = false;
        // At stage 8 the look function still runs, from the leftover timer and with null, so shown
        // stays false.
        closingModal([&] { window->on_actionPanoProps_triggered(); },
                     [&](QWidget* modal) { shown = dynamic_cast<PanoInfoDialog*>(modal) != nullptr; });
        EXPECT_EQ(shown, stage >= 9);
    }
}

} // namespace
