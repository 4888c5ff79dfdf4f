// The document window: construction, renderer and handler per edit mode, view tabs, titles,
// keys, the temporary-space check and closing.
#include "tests/app/shell/docwindow/document_window_fixture.h"

#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/shell/startup.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/views/display_props.h"
#include "app/views/mouse_handlers.h"
#include "app/views/renderer_3d.h"
#include "engine/document/global_config.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/singlerow/panorama_editor_helper.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTemporaryDir>
#include <QMessageBox>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <typeinfo>

namespace {

// Object names stand for the pages here, so a test can compare which tabs are present and in what
// order without depending on the captions the user sees.
QStringList tabNames(MDIChildWin& w)
{
    QStringList names;
    for (int i = 0; i < w.DisplayModeTab->count(); ++i)
        names << w.DisplayModeTab->widget(i)->objectName();
    return names;
}

TEST_F(DocumentWindowTest, ConstructionBuildsTabsProjectAndNoViewState)
{
    auto w = makeWindow(0);
    EXPECT_EQ(tabNames(*w), (QStringList{"InputImagesTab", "View3DTab", "View2DTab"}));
    EXPECT_EQ(w->DisplayModeTab->tabText(0), "Einzelbilder");
    EXPECT_EQ(w->DisplayModeTab->tabText(1), "3D-Ansicht");
    EXPECT_EQ(w->DisplayModeTab->tabText(2), "2D-Ansicht");
    EXPECT_EQ(w->DisplayModeTab->currentIndex(), 0);
    EXPECT_TRUE(w->DisplayModeTab->styleSheet().contains("width:182px"));
    // A maximum height of 0 hides the strip of a single-row window while its three pages stay in
    // place; a multi-row window gets 47 pixels at its first show.
    EXPECT_EQ(w->DisplayModeTab->maximumHeight(), 0);
    EXPECT_TRUE(w->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(w->sizeHint(), QSize(640, 480));
    ASSERT_NE(w->project, nullptr);
    ASSERT_NE(w->project->document, nullptr);
    // Display properties, renderer and mouse handler stay null until the window is shown, so a
    // test that touches them has to call show() first.
    EXPECT_EQ(w->displayProps, nullptr);
    EXPECT_EQ(w->renderer, nullptr);
    EXPECT_EQ(w->mouseHandler, nullptr);
    EXPECT_EQ(w->canvas->parentWidget(), w->centralwidget);
    EXPECT_TRUE(w->restoreSizeOnce);
}

TEST_F(DocumentWindowTest, FirstShowPicksRendererAndHandlerByKind)
{
    // The stored setting is the inverse of the overlay's collapsed flag: false here must give a
    // collapsed overlay, true further down an expanded one. The overlay is active either way.
    cbl::globalConfig.stitch.overlayTooltip = false;
    auto single = makeWindow(0);
    single->show();
    ASSERT_NE(single->renderer, nullptr);
    EXPECT_EQ(typeid(*single->renderer), typeid(cbl::PreviewRenderer));
    EXPECT_EQ(typeid(*single->mouseHandler), typeid(cbl::ImgSelectMouseHandler));
    EXPECT_EQ(single->DisplayModeTab->maximumHeight(), 0);
    EXPECT_TRUE(single->renderer->tooltip.collapsed);
    EXPECT_TRUE(single->renderer->tooltip.active);

    cbl::globalConfig.stitch.overlayTooltip = true;
    auto multi = makeWindow(2);
    multi->show();
    EXPECT_EQ(typeid(*multi->renderer), typeid(cbl::Renderer3D));
    EXPECT_EQ(typeid(*multi->mouseHandler), typeid(Mouse3DHandler));
    EXPECT_EQ(multi->DisplayModeTab->maximumHeight(), 47);
    EXPECT_FALSE(multi->renderer->tooltip.collapsed);
    // The address is kept to prove that a second show() builds nothing: a rebuilt view state would
    // lose the user's zoom and scroll position.
    cbl::DisplayProps* props = multi->displayProps;
    multi->show(); // later shows keep the view state
    EXPECT_EQ(multi->displayProps, props);
}

TEST_F(DocumentWindowTest, RenderedMultiRowTurnsFlatAtTheNextEditMode)
{
    auto w = makeWindow(2);
    w->show();
    w->ZoomTo(3);
    // Writing the stage directly switches nothing by itself. The 3-D renderer stays until EditMode
    // next looks at the stage and replaces it with the flat preview.
    w->project->status.stitchState = 12;
    // Showing and zooming may already have sent events. The log is emptied here so that the count
    // below covers EditMode alone.
    sink.types.clear();
    w->EditMode(1);
    EXPECT_EQ(typeid(*w->renderer), typeid(cbl::PreviewRenderer));
    EXPECT_EQ(typeid(*w->mouseHandler), typeid(cbl::ImgSelectMouseHandler));
    EXPECT_EQ(w->DisplayModeTab->maximumHeight(), 0);
    // The step of 3 set above must not survive the change of renderer: the flat view starts again
    // at step 0.
    EXPECT_EQ(w->displayProps->zoomStep, 0);
    EXPECT_EQ(sink.count(1711), 1);
}

// One expected outcome of EditMode on a single-row window. A toolMode of -1 means the toolbox must
// not be asked for a panel at all, and toolSub is then not compared.
struct FlatCase {
    int mode;
    const std::type_info* handler;
    int toolMode, toolSub;
    int overlay; // 1 on, 0 off, -1 unchanged
    bool tooltips;
};

TEST_F(DocumentWindowTest, FlatEditModesPickHandlerPanelAndOverlay)
{
    // Mode 7 has its own test below, as a single-row window ignores it. Mode 9 shares the crop
    // handler and panel 5 with mode 5 and differs in the action alone, 3 instead of 2.
    const FlatCase cases[] = {
        {0, &typeid(cbl::ScrollMouseHandler), -1, 0, 1, false},
        {1, &typeid(cbl::ImgSelectMouseHandler), -1, 0, -1, true},
        {2, &typeid(cbl::HorizonMouseHandler), 2, 1, 0, false},
        {3, &typeid(cbl::AlignMouseHandler), 3, 1, 0, false},
        {4, &typeid(cbl::BrightMouseHandler), 4, 1, 0, false},
        {5, &typeid(cbl::CropMouseHandler), 5, 2, 0, false},
        {6, &typeid(cbl::HotspotsMouseHandler), 6, 5, 0, false},
        {8, &typeid(cbl::GraphicsMouseHandler), 8, 1, 0, false},
        {9, &typeid(cbl::CropMouseHandler), 5, 3, 0, false},
        {10, &typeid(cbl::DetailsMouseHandler), 10, 1, 0, false},
        {11, &typeid(cbl::BlendMouseHandler), 11, 1, 0, false},
    };
    auto w = makeWindow(0);
    w->show();
    for (const FlatCase& c : cases) {
        SCOPED_TRACE(c.mode);
        // No row expects -5, so finding it afterwards proves that the toolbox was not asked.
        // Without the reset, a value from the previous mode could pass for a fresh one.
        toolbox->askedMode = toolbox->askedAction = -5;
        // Switched on before each mode, so that the rows with overlay 0 prove that EditMode turned
        // it off and did not just find it off.
        w->renderer->tooltip.active = true;
        w->EditMode(c.mode);
        EXPECT_EQ(typeid(*w->mouseHandler), *c.handler);
        // A handler starts with no wheel movement collected and a factor of 1, so nothing from the
        // previous mode's handler carries over.
        EXPECT_EQ(w->mouseHandler->wheelAccumulator, 0);
        EXPECT_EQ(w->mouseHandler->factor, 1.0);
        EXPECT_EQ(toolbox->askedMode, c.toolMode < 0 ? -5 : c.toolMode);
        if (c.toolMode >= 0) {
            EXPECT_EQ(toolbox->askedAction, c.toolSub);
            EXPECT_TRUE(Toolbox->isVisible());
        } else {
            // Modes without a panel also have to hide the toolbox that an earlier mode may have
            // left open.
            EXPECT_FALSE(Toolbox->isVisible());
        }
        if (c.overlay >= 0) {
            EXPECT_EQ(w->renderer->tooltip.active, c.overlay == 1);
        }
        // Image tooltips and the input menu go together: of the modes in the table, mode 1 alone
        // turns them on.
        EXPECT_EQ(w->imageTooltips, c.tooltips);
        EXPECT_EQ(w->inputMenuEnabled, c.tooltips);
    }
}

TEST_F(DocumentWindowTest, HorizonModeOnSingleRowChangesNothing)
{
    auto w = makeWindow(0);
    w->show();
    // Mode 3 first puts a known handler and panel in place. The toolbox record is reset after it,
    // so that just the ignored mode 7 is observed.
    w->EditMode(3);
    cbl::BaseMouseHandler* before = w->mouseHandler;
    toolbox->askedMode = toolbox->askedAction = -5;
    w->EditMode(7);
    // Comparing addresses is stricter than comparing types: a new handler of the same class would
    // also fail.
    EXPECT_EQ(w->mouseHandler, before);
    EXPECT_EQ(toolbox->askedAction, -5);
}

// Expected state of a multi-row window after EditMode: told is the mode number the 3-D handler
// must hold, and newHandler says whether the handler object itself is replaced.
struct SphereCase {
    int mode;
    QStringList tabs;
    const char* current;
    bool grid;
    int told;
    bool newHandler;
};

TEST_F(DocumentWindowTest, SphericalModesAtStageFiveSetTabsGridAndHandlerMode)
{
    // The strip shrinks with the mode: modes 5 and 7 leave the 2-D tab alone, 3, 4 and 8 drop the
    // single images, 0 and 2 keep all three. Mode 3 alone blends the overlaps, and mode 7 alone
    // replaces the handler. Modes 0 and 2 both leave the handler at mode 0.
    const SphereCase cases[] = {
        {2, {"InputImagesTab", "View3DTab", "View2DTab"}, "InputImagesTab", false, 0, false},
        {3, {"View3DTab", "View2DTab"}, "View3DTab", true, 3, false},
        {4, {"View3DTab", "View2DTab"}, "View2DTab", false, 4, false},
        {5, {"View2DTab"}, "View2DTab", false, 5, false},
        {7, {"View2DTab"}, "View2DTab", false, 7, true},
        {8, {"View3DTab", "View2DTab"}, "View2DTab", false, 8, false},
        {0, {"InputImagesTab", "View3DTab", "View2DTab"}, "InputImagesTab", false, 0, false},
    };
    for (const SphereCase& c : cases) {
        SCOPED_TRACE(c.mode);
        // A fresh window for each row keeps the tabs removed by one mode from influencing the
        // next.
        auto w = makeWindow(2);
        w->show();
        // The stage is raised after show(), and the EditMode(0) that follows lets the window take
        // it in before the mode under test is entered.
        w->project->status.stitchState = 5;
        w->EditMode(0); // from the single images
        cbl::BaseMouseHandler* before = w->mouseHandler;
        w->EditMode(c.mode);
        EXPECT_EQ(tabNames(*w), c.tabs);
        EXPECT_EQ(w->DisplayModeTab->currentWidget()->objectName(), c.current);
        auto* r3 = dynamic_cast<cbl::Renderer3D*>(w->renderer);
        // At this stage the 3-D renderer has to stay in all the listed modes, including those
        // whose current tab is the 2-D view.
        ASSERT_NE(r3, nullptr);
        EXPECT_EQ(r3->overlapsBlended(), c.grid);
        auto* handler = dynamic_cast<Mouse3DHandler*>(w->mouseHandler);
        ASSERT_NE(handler, nullptr);
        EXPECT_EQ(handler->mode, c.told);
        EXPECT_EQ(w->mouseHandler != before, c.newHandler);
    }
}

TEST_F(DocumentWindowTest, TabsCarryViewDirectionAndScrollPerView)
{
    auto w = makeWindow(2);
    w->show();
    w->resize(640, 480);
    // One connected image of 2000 pixels over 60 degrees: the 2-D view spans its sphere's
    // circumference, about 10900 pixels; the 3-D view has no scrollable size.
    addImage(w->project->document, 2000, 1000);
    auto* multi = dynamic_cast<cbl::PanoramaMultiRow*>(w->project->document);
    ASSERT_NE(multi, nullptr);
    // Half the width over the tangent of half the angle gives a radius of 1000 / tan 30° = 1732
    // pixels, and 2π times that is about 10883, the circumference named above.
    multi->images[0]->projection.hFov = 60;
    multi->connectedImages.push_back(multi->images[0]);
    w->project->status.stitchState = 5;
    w->EditMode(3); // 3-D view current
    auto* r3 = dynamic_cast<cbl::Renderer3D*>(w->renderer);
    ASSERT_NE(r3, nullptr);
    ASSERT_EQ(w->project->status.mainView, 1);
    // Directions go in as radians, but getView hands them back in degrees, which is why the checks
    // below compare with 30 and 10.
    r3->viewTo(30 * M_PI / 180, 10 * M_PI / 180, w->displayProps);
    w->displayProps->UpdateScrollBars();
    // The 3-D view has no scroll range, so the bar clamps this 123 to 0. That 0 is what must be
    // stored for view 1 when the tab changes.
    w->canvas->horizontalScrollBar()->setValue(123);
    w->DisplayModeTab->setCurrentWidget(w->View2DTab);
    EXPECT_EQ(w->project->status.mainView, 2);
    // The flat view scrolls onto the direction: within a pixel's angle of it.
    double pan, tilt, h, v;
    ASSERT_TRUE(r3->getView(&pan, &tilt, &h, &v, w->displayProps));
    // One pixel of the 2-D view is about 360 / 10900 = 0.033 degrees, so a tolerance of 0.1 allows
    // for whole-pixel scrolling and little more.
    EXPECT_NEAR(pan, 30, 0.1);
    EXPECT_NEAR(tilt, 10, 0.1);
    EXPECT_EQ(w->viewScroll[1][0], 0);
    // Unless the range reaches past 123, the next setValue would be clamped and the stored
    // position would prove nothing.
    ASSERT_GT(w->canvas->horizontalScrollBar()->maximum(), 200);
    w->canvas->horizontalScrollBar()->setValue(123);
    w->DisplayModeTab->setCurrentWidget(w->View3DTab);
    // The first index of viewScroll is the mainView number of the view being left, the second is 0
    // for the horizontal bar.
    EXPECT_EQ(w->viewScroll[2][0], 123);
    EXPECT_EQ(w->canvas->horizontalScrollBar()->value(), 0);
    w->DisplayModeTab->setCurrentWidget(w->View2DTab);
    EXPECT_EQ(w->canvas->horizontalScrollBar()->value(), 123);

    // From the single images straight to the 2-D view: the 2-D view takes the 3-D direction,
    // a pan below 0 as the same direction within 0 to 360.
    auto u = makeWindow(2);
    u->show();
    u->resize(640, 480);
    addImage(u->project->document, 2000, 1000);
    auto* um = dynamic_cast<cbl::PanoramaMultiRow*>(u->project->document);
    ASSERT_NE(um, nullptr);
    um->images[0]->projection.hFov = 60;
    um->connectedImages.push_back(um->images[0]);
    u->project->status.stitchState = 5;
    auto* u3 = dynamic_cast<cbl::Renderer3D*>(u->renderer);
    // mainView is 1 just while the direction is set, then goes back to 0, so that the tab change
    // below starts from the single images with a 3-D direction already chosen.
    u->project->status.mainView = 1;
    u3->viewTo(-45 * M_PI / 180, 5 * M_PI / 180, u->displayProps);
    u->project->status.mainView = 0;
    u->DisplayModeTab->setCurrentWidget(u->View2DTab);
    EXPECT_EQ(u->project->status.mainView, 2);
    ASSERT_TRUE(u3->getView(&pan, &tilt, &h, &v, u->displayProps));
    // -45 degrees comes back as -45 + 360 = 315.
    EXPECT_NEAR(pan, 315, 0.1);
    EXPECT_NEAR(tilt, 5, 0.1);
}

TEST_F(DocumentWindowTest, SphereTabGoesBackBesideTheSingleImages)
{
    auto w = makeWindow(2);
    w->show();
    // Hiding takes the page out of the strip and showing inserts it again, so the position has to
    // be worked out anew: index 1 beside the single images, index 0 once that tab is gone too.
    w->setTabVisible(w->View3DTab, false);
    w->setTabVisible(w->View3DTab, true);
    EXPECT_EQ(w->DisplayModeTab->indexOf(w->View3DTab), 1);
    w->setTabVisible(w->View3DTab, false);
    w->setTabVisible(w->InputImagesTab, false);
    w->setTabVisible(w->View3DTab, true);
    EXPECT_EQ(w->DisplayModeTab->indexOf(w->View3DTab), 0);
    // A hidden strip loses no tabs.
    auto s = makeWindow(0);
    // The strip of a single-row window has height 0. There the request to hide a tab is ignored
    // and the count stays 3.
    s->setTabVisible(s->View3DTab, false);
    EXPECT_EQ(s->DisplayModeTab->count(), 3);
}

struct TitleCase {
    int type, stage, images, width, height, zoom;
    double scale;
    const wchar_t* name;
    const char* title;
};

TEST_F(DocumentWindowTest, TitleFollowsStageKindAndZoom)
{
    // A zoom step z from 0 upwards reads 1:(z+1), so 1 gives 1:2; a negative step reads (1-z):1,
    // so -2 gives 3:1. At scale 2 a width of 3001 becomes 1500.5 and shows as 1501. Before
    // stitching, a multi-row title has no zoom part. The name with percent signs must come through
    // as plain text and not be taken for a format string.
    const TitleCase cases[] = {
        {0, 0, 0, 0, 0, 0, 1, L"n", "n"},
        {2, 1, 5, 0, 0, 1, 1, L"n", "n - 5 Einzelbilder"},
        {0, 1, 5, 0, 0, 1, 1, L"n", "n - 5 Einzelbilder <1:2>"},
        {0, 5, 0, 3001, 1001, 0, 2, L"n", "n [1501x501 Pixel] (Vorschau) <1:1>"},
        {0, 12, 0, 8000, 4000, 1, 1, L"n", "n [8000x4000 Pixel] <1:2>"},
        {0, 12, 0, 8000, 4000, 1, 1, L"a%d%ls", "a%d%ls [8000x4000 Pixel] <1:2>"},
        {2, 12, 0, 8000, 4000, -2, 1, L"n", "n [8000x4000 Pixel] <3:1>"},
    };
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(c.title);
        auto w = makeWindow(c.type, c.name);
        // The zoom step below is written through displayProps, which is null before the first
        // show.
        w->show();
        for (int i = 0; i < c.images; ++i)
            addImage(w->project->document, 4, 4);
        w->project->status.stitchState = c.stage;
        w->project->document->docWidth = c.width;
        w->project->document->docHeight = c.height;
        w->project->document->options->singleRowScale = c.scale;
        w->displayProps->zoomStep = c.zoom;
        w->UpdateTitle();
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.title));
    }
}

TEST_F(DocumentWindowTest, DetailsAndHotspotModesTakeTheirKeys)
{
    auto w = makeWindow(0);
    w->show();
    // A key and the code that the panel log must receive for it.
    struct Key {
        int key;
        int logged;
    };
    const Key keys[] = {{Qt::Key_0, 100}, {Qt::Key_Left, 2}, {Qt::Key_Up, 0}, {Qt::Key_Right, 3},
                        {Qt::Key_Down, 1}, {Qt::Key_PageUp, 101}, {Qt::Key_PageDown, 102}};
    // The mode is written straight into the editor, without EditMode, so the key filter is tested
    // apart from panels and handlers.
    w->project->editor->mode = cbl::tPanoEditMode(10);
    for (const Key& k : keys) {
        panelLog.clear();
        QKeyEvent press(QEvent::KeyPress, k.key, Qt::NoModifier);
        // True means the filter has consumed the key, so the canvas will not scroll with it as
        // well.
        EXPECT_TRUE(w->eventFilter(w->canvas, &press));
        // The braces make a list of one element holding the code, not a list of that length; a key
        // logged twice would therefore fail.
        EXPECT_EQ(panelLog, std::vector<int>{k.logged});
    }
    panelLog.clear();
    // In mode 3 none of these keys belongs to a panel, and the filter must let them through.
    w->project->editor->mode = cbl::tPanoEditMode(3);
    for (const Key& k : keys) {
        QKeyEvent press(QEvent::KeyPress, k.key, Qt::NoModifier);
        EXPECT_FALSE(w->eventFilter(w->canvas, &press));
    }
    w->project->editor->mode = cbl::tPanoEditMode(6);
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    EXPECT_FALSE(w->eventFilter(w->canvas, &left));
    // The log was last emptied before the mode 3 loop, so this covers that loop as well as the
    // left arrow in mode 6.
    EXPECT_TRUE(panelLog.empty());
    // Of the two keys tried in hotspot mode, Delete is the one taken.
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    EXPECT_TRUE(w->eventFilter(w->canvas, &del));
    EXPECT_EQ(panelLog, std::vector<int>{200});
}

// Takes the place of the space warning and the free-space query. Its state is static because both
// are installed as plain functions without an object, so it lasts from one check to the next and a
// step has to reset what it reads.
struct SpaceBox {
    static inline int calls = 0;
    static inline int answer = QMessageBox::No;
    static inline QString drive;
    static inline int needed = -1, available = -1;
    static inline int64_t freeBytes = 0;
    static int ask(QWidget*, const QString&, const QString&, const QString& d, int n, int f)
    {
        ++calls;
        drive = d;
        needed = n;
        available = f;
        return answer;
    }
    // The path is ignored and the test's own figure returned, which makes the result independent
    // of the disk the test runs on.
    static int64_t space(const std::wstring&) { return freeBytes; }
};

TEST_F(DocumentWindowTest, TemporarySpaceCheckWarnsWhenFreeIsNotAboveNeeded)
{
    // The hooks and the temporary path are shared by all windows, so they are saved here and put
    // back at the end for the tests that follow.
    auto savedAsk = MDIChildWin::askSpace;
    auto savedFree = MDIChildWin::freeSpace;
    const std::wstring savedPath = cbl::globalConfig.tempPath;
    MDIChildWin::askSpace = SpaceBox::ask;
    MDIChildWin::freeSpace = SpaceBox::space;
    cbl::globalConfig.tempPath = L"/tmp/x";
    auto w = makeWindow(0);
    for (int i = 0; i < 3; ++i)
        addImage(w->project->document, 2000, 1000, 2000 * i);

    // Three 2 MP images side by side: 82 MB of their own; the render of the 6000 x 1000 row
    // streams a blender of 3600 x 1000 whose first level alone takes 15 bytes a pixel.
    SpaceBox::calls = 0;
    // With no free space the warning has to appear, and the estimate can be read from its
    // arguments. The later steps place the free space just around that learned number.
    SpaceBox::freeBytes = 0;
    SpaceBox::answer = QMessageBox::No;
    // The answer is inverted in the result: No lets the check pass with true, Yes makes it return
    // false.
    EXPECT_TRUE(w->CheckTempDirSpace());
    const int needed = SpaceBox::needed;
    // In whole megabytes, 15 x 3600 x 1000 / 1048576 is 51, so the estimate must be at least 82 +
    // 51 = 133. The upper limit counts the first level twice, 82 + 102 = 184, which leaves room
    // for further levels but not for a second full blender.
    EXPECT_GE(needed, 82 + 15 * 3600 * 1000 / 1048576);
    EXPECT_LT(needed, 82 + 2 * 15 * 3600 * 1000 / 1048576);

    SpaceBox::calls = 0;
    // One full megabyte more than needed is the smallest whole amount that passes without a
    // question.
    SpaceBox::freeBytes = int64_t(needed + 1) * 1048576;
    EXPECT_TRUE(w->CheckTempDirSpace());
    EXPECT_EQ(SpaceBox::calls, 0);

    // One byte short of the next megabyte. Free space is cut down to whole megabytes, so it equals
    // the need, and equal still warns.
    SpaceBox::freeBytes = int64_t(needed) * 1048576 + 1048575;
    SpaceBox::answer = QMessageBox::Yes;
    EXPECT_FALSE(w->CheckTempDirSpace());
    EXPECT_EQ(SpaceBox::calls, 1);
    EXPECT_EQ(SpaceBox::needed, needed);
    EXPECT_EQ(SpaceBox::available, needed);
    EXPECT_EQ(SpaceBox::drive, "/");
    SpaceBox::answer = QMessageBox::No;
    EXPECT_TRUE(w->CheckTempDirSpace());

    // Free space that cannot be queried reads 0 and warns.
    SpaceBox::freeBytes = 0;
    SpaceBox::calls = 0;
    EXPECT_TRUE(w->CheckTempDirSpace());
    EXPECT_EQ(SpaceBox::available, 0);
    EXPECT_EQ(SpaceBox::calls, 1);

    MDIChildWin::askSpace = savedAsk;
    MDIChildWin::freeSpace = savedFree;
    cbl::globalConfig.tempPath = savedPath;
}

// Answers the question about saving in place of the user and counts how often it is asked. The
// answer stays set between calls, so it has to be chosen before each close.
struct SaveBox {
    static inline int answer = QMessageBox::Cancel;
    static inline int calls = 0;
    static int ask(QWidget*, const QString&, const QString&)
    {
        ++calls;
        return answer;
    }
};

TEST_F(DocumentWindowTest, CloseAsksForChangedProjects)
{
    auto saved = MDIChildWin::askSave;
    MDIChildWin::askSave = SaveBox::ask;
    auto w = makeWindow(0, L"");
    w->show();
    w->project->status.modified = true;

    SaveBox::answer = QMessageBox::Cancel;
    QCloseEvent cancel;
    // The close event is sent directly and not through close(), so the delete-on-close attribute
    // does not act and the same window can be closed again in the next step. sendEvent returns
    // after handling, so the verdict can be read at once.
    QCoreApplication::sendEvent(w.get(), &cancel);
    EXPECT_FALSE(cancel.isAccepted());

    // No name to save under: the save fails and the window stays.
    SaveBox::answer = QMessageBox::Yes;
    QCloseEvent failed;
    QCoreApplication::sendEvent(w.get(), &failed);
    EXPECT_FALSE(failed.isAccepted());

    // No drops the changes: the close is accepted although the project is still marked as
    // modified.
    SaveBox::answer = QMessageBox::No;
    QCloseEvent no;
    QCoreApplication::sendEvent(w.get(), &no);
    EXPECT_TRUE(no.isAccepted());

    // The count starts again at 0 to show that an unmodified project closes without any question.
    SaveBox::calls = 0;
    w->project->status.modified = false;
    QCloseEvent unchanged;
    QCoreApplication::sendEvent(w.get(), &unchanged);
    EXPECT_TRUE(unchanged.isAccepted());
    EXPECT_EQ(SaveBox::calls, 0);
    MDIChildWin::askSave = saved;
}

TEST_F(DocumentWindowTest, CloseKeepsTheOverlayStateForTheNextWindow)
{
    auto w = makeWindow(0);
    w->show();
    w->renderer->tooltip.collapsed = true;
    QCloseEvent e;
    QCoreApplication::sendEvent(w.get(), &e);
    // The inverse of collapsed is written to the configuration at closing, the same relation the
    // first show of a window reads back.
    EXPECT_FALSE(cbl::globalConfig.stitch.overlayTooltip);
    w->renderer->tooltip.collapsed = false;
    QCoreApplication::sendEvent(w.get(), &e);
    EXPECT_TRUE(cbl::globalConfig.stitch.overlayTooltip);
}

TEST_F(DocumentWindowTest, LeavingMaximisedRestoresTheSizeHintOnce)
{
    auto w = makeWindow(0);
    // The state change is called by hand, from maximised to normal, without the window ever being
    // maximised. The first call uses up restoreSizeOnce; the second must leave the size chosen by
    // the user alone.
    w->windowStateChanged(Qt::WindowMaximized, Qt::WindowNoState);
    EXPECT_FALSE(w->restoreSizeOnce);
    w->resize(900, 700);
    w->windowStateChanged(Qt::WindowMaximized, Qt::WindowNoState);
    EXPECT_EQ(w->size(), QSize(900, 700));
}

} // namespace

namespace {

TEST_F(DocumentWindowTest, ClosingTheOnlyWindowLeavesANewEmptyOne)
{
    // The main window gets an empty temporary folder for both of its directories, so the test
    // neither reads nor changes the user's files.
    QTemporaryDir root;
    const std::wstring savedAppData = AppDataDir, savedOwn = OwnFilesDir;
    const cbl::_CONFIG savedConfig = cbl::globalConfig;
    AppDataDir = (root.path() + "/").toStdWString();
    OwnFilesDir = (root.path() + "/").toStdWString();
    // Without this, Qt would ask the application to quit when the last window closes, which could
    // disturb the tests that run afterwards.
    QApplication::setQuitOnLastWindowClosed(false);
    MDIChildWin::eventSink = nullptr;
    delete Toolbox; // the main window builds its own
    Toolbox = nullptr;
    auto saved = MDIChildWin::askSave;
    MDIChildWin::askSave = SaveBox::ask;
    {
        auto main = std::make_unique<VexoraQT>();
        PanoMain = main.get();
        MDIChildWin* first = main->onNewProject();
        first->project->status.modified = true;
        ASSERT_EQ(main->mdiArea->subWindowList().size(), 1);
        SaveBox::answer = QMessageBox::No;
        EXPECT_TRUE(first->close());
        // Delete-on-close only schedules the deletion. Posting it through here removes the closed
        // window before the remaining ones are counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto windows = main->mdiArea->subWindowList();
        ASSERT_EQ(windows.size(), 1);
        auto* fresh = dynamic_cast<MDIChildWin*>(windows.first());
        ASSERT_NE(fresh, nullptr);
        // The closed window is gone by now, so its pointer is compared but must not be followed.
        EXPECT_NE(fresh, first);
        EXPECT_TRUE(fresh->project->document->images.empty());
        main.reset();
        PanoMain = nullptr;
    }
    toolbox = new RecordingToolbox; // the fixture deletes one
    Toolbox = toolbox;
    MDIChildWin::askSave = saved;
    cbl::globalConfig = savedConfig;
    AppDataDir = savedAppData;
    OwnFilesDir = savedOwn;
}

} // namespace

namespace {

TEST(MyMDIArea, ActiveSubWindowIsTheCurrentOneAndNoneInAnEmptyArea)
{
    MyMDIArea area;
    EXPECT_EQ(area.activeSubWindow(), nullptr);
    area.addSubWindow(new QWidget);
    QMdiSubWindow* second = area.addSubWindow(new QWidget);
    // The second window is chosen explicitly, and the assertion on currentSubWindow makes sure the
    // area took the choice before the method under test is compared with it.
    area.setActiveSubWindow(second);
    ASSERT_EQ(area.currentSubWindow(), second);
    EXPECT_EQ(area.activeSubWindow(), second);
}

} // namespace
