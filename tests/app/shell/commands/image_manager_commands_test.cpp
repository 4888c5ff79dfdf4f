// The image manager dock of a document window: what it is built with by document kind, where
// it docks and how big, its visibility by edit mode, and the command that removes it and
// builds it again.
#include "app/imagemanager/image_manage_widget.h"
#include "app/toolbox/toolbox_dialog.h"
#include "app/shell/hidpi_tools.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/singlerow/panorama_single_row.h"
#include "tests/app/shell/commands/commands_fixture.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QToolButton>

namespace {

// Builds document windows of either kind and checks the image manager dock that showImageManager()
// or the menu command gives them. SetUp() puts known dock settings into the global configuration,
// which the dock reads when it is built and writes when it is removed, so a test changes a setting
// before it asks for the dock. document() leaves the window without a dock, and the tests then
// follow w->imageManager from null to a dock and back.
class ImageManagerDock : public vxtest::MainWindowCommands {
protected:
    void SetUp() override
    {
        MainWindowCommands::SetUp();
        // The configuration is global and several tests overwrite it, so each test starts again
        // from these values.
        cbl::globalConfig.imageManagerDockArea = Qt::RightDockWidgetArea;
        cbl::globalConfig.imageManagerWidth = 398;
        cbl::globalConfig.imageManagerHeight = 216;
        cbl::globalConfig.imageManagerThumbSize = 0;
        cbl::globalConfig.imageManagerPCategories = 1;
        cbl::globalConfig.imageManagerACategories = 7;
    }
    // An active, shown window of kind (0 single-row, 2 multi-row) with two images.
    MDIChildWin* document(int kind)
    {
        MDIChildWin* w = newActiveDocument();
        // A new window already holds a multi-row project, so just the other kind needs the switch.
        // The switch comes before the images because it replaces the project they would belong to.
        if (kind != 2)
            window->modeIndexChanged(1);
        for (int i = 0; i < 2; ++i)
            addImage(w->project->document, 40, 30, 40 * i);
        w->project->status.stitchState = 1;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        return w;
    }
    static bool lists(QMenu* menu, QAction* action) { return menu->actions().contains(action); }
};

TEST_F(ImageManagerDock, ItsButtonsAndMenusFollowTheDocumentKind)
{
    for (int kind : {0, 2}) {
        SCOPED_TRACE(kind);
        const bool multi = kind == 2;
        MDIChildWin* w = document(kind);
        w->showImageManager();
        ImageManageWidget* dock = w->imageManager;
        ASSERT_NE(dock, nullptr);
        // isVisibleTo() tells whether the widget would show along with the dock, so the answer
        // does not depend on the dock itself being on screen.
        EXPECT_EQ(dock->optimizeButton->isVisibleTo(dock), multi);
        EXPECT_EQ(dock->bottomWidget->isVisibleTo(dock), multi);
        EXPECT_EQ(dock->actionSelectiveParameters->isVisible(), multi);
        const Ui_VexoraQTClass& ui = window->ui;
        EXPECT_EQ(lists(dock->contextMenu, ui.actionEditKeyPoints), multi);
        EXPECT_EQ(lists(dock->contextMenu, ui.actionEditDetails), !multi);
        EXPECT_EQ(lists(dock->contextMenu, ui.actionEditBlendings), !multi);
        for (QAction* shared : {ui.actionImgSelectAll, ui.actionDeselectAll, ui.actionEditMask,
                                ui.actionEditImgAlignment, ui.actionEditExposure, ui.actionReplaceImages})
            EXPECT_TRUE(lists(dock->contextMenu, shared)) << shared->objectName().toStdString();
        const QString header = dock->imageTree->model()->headerData(3, Qt::Horizontal).toString();
        // Comparing the match with !multi checks both directions: a single row must have this
        // heading and a multi-row document must not.
        EXPECT_EQ(header == "Ausrichtung (x-Offset|y-Offset)", !multi);
        ASSERT_EQ(dock->prefsMenu->actions().size(), 3);
        for (QAction* a : dock->prefsMenu->actions())
            EXPECT_TRUE(a->isCheckable());
        EXPECT_TRUE(dock->prefsMenu->actions()[0]->statusTip().isEmpty());
        EXPECT_TRUE(dock->prefsMenu->actions()[1]->statusTip().startsWith("Die automatische Bild-Ausrichtung"));
        EXPECT_EQ(dock->thumbButton->menu(), dock->thumbMenu);
        EXPECT_EQ(dock->thumbMenu->actions().size(), 3);
        EXPECT_EQ(dock->optimizeButton->menu(), dock->optimizeMenu);
        // The list comparison fixes the order of the three actions as well as their presence.
        EXPECT_EQ(dock->optimizeMenu->actions(),
                  (QList<QAction*>{dock->actionOneStepOptimize, dock->actionTwoStepOptimize, dock->actionFullRealign}));
        const auto bars = dock->toolbarWidget->findChildren<QToolBar*>();
        ASSERT_EQ(bars.size(), 1);
        EXPECT_TRUE(bars[0]->isVisible()) << "inside the dock, not a window of its own";
        // Sharing the top-level window shows that the toolbar is embedded and does not float by
        // itself.
        EXPECT_EQ(bars[0]->window(), w->window());
        const QList<QAction*> items = bars[0]->actions();
        ASSERT_EQ(items.size(), 5);
        EXPECT_EQ(items[0], ui.actionImportImages2);
        EXPECT_EQ(items[1], ui.actionRemoveSelectedImages);
        EXPECT_EQ(items[2], ui.actionReplaceImages);
        EXPECT_EQ(items[4], dock->actionSelectiveParameters);
        EXPECT_EQ(w->form->dockWidgetArea(dock), Qt::RightDockWidgetArea);
        EXPECT_TRUE(dock->isVisible());
        EXPECT_EQ(dock->imageTree->selectionMode(), QAbstractItemView::ExtendedSelection);
        EXPECT_EQ(dock->imageTree->isColumnHidden(1), false) << "the status refresh showed the column set";
    }
}

TEST_F(ImageManagerDock, ASecondRequestAndAnImportedPanoramaBuildNothing)
{
    MDIChildWin* w = document(2);
    w->showImageManager();
    ImageManageWidget* first = w->imageManager;
    w->showImageManager();
    // The same pointer alone would not reveal a second dock left in the form, so the children are
    // counted too.
    EXPECT_EQ(w->imageManager, first);
    EXPECT_EQ(w->form->findChildren<ImageManageWidget*>().size(), 1);

    MDIChildWin* imported = document(0);
    // Setting the flag by hand is enough here, with no real import. The cast depends on
    // document(0) having made a single-row document.
    dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(imported->project->document)->imported = true;
    imported->showImageManager();
    EXPECT_EQ(imported->imageManager, nullptr);
}

TEST_F(ImageManagerDock, DocksWhereTheSettingsSayAtTheirSizeButNotBelowItsMinimum)
{
    // The form's minimum 346 x 323, enlarged with the rest of the interface.
    const QSize minimum(int(346 * kInterfaceScale), int(323 * kInterfaceScale));
    // The first two remembered sizes, 216 and 398, are expected to lose against the scaled
    // minimum, so the dock gets the minimum itself. The 500 of the last case is large enough to be
    // used, and it is measured on the contents, not on the dock around them.
    const struct {
        Qt::DockWidgetArea area;
        int remembered;
        int dockExtent;     // the dock's height (bottom) or width (right); 0: not checked
        int contentsExtent; // the same of its contents; 0: not checked
    } cases[] = {
        {Qt::BottomDockWidgetArea, 216, minimum.height(), 0},
        {Qt::RightDockWidgetArea, 398, minimum.width(), 0},
        {Qt::RightDockWidgetArea, 500, 0, 500},
    };
    MDIChildWin* last = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remembered);
        cbl::globalConfig.imageManagerDockArea = c.area;
        // Width and height get the same number, so a case needs just one value whichever side its
        // dock area uses.
        cbl::globalConfig.imageManagerWidth = c.remembered;
        cbl::globalConfig.imageManagerHeight = c.remembered;
        MDIChildWin* w = last = document(2);
        w->showImageManager();
        ImageManageWidget* dock = w->imageManager;
        EXPECT_EQ(w->form->dockWidgetArea(dock), c.area);
        const bool bottom = c.area == Qt::BottomDockWidgetArea;
        EXPECT_EQ(bottom ? dock->minimumHeight() : dock->minimumWidth(),
                  bottom ? minimum.height() : minimum.width());
        if (c.dockExtent) {
            EXPECT_EQ(bottom ? dock->height() : dock->width(), c.dockExtent);
        }
        if (c.contentsExtent) {
            EXPECT_EQ(bottom ? dock->dockWidgetContents->height() : dock->dockWidgetContents->width(),
                      c.contentsExtent);
        }
    }

    // After the reset the dock may shrink below the scaled minimum checked above, and its contents
    // must give way with it, or they would still hold the dock open.
    last->resetMinDockSize();
    EXPECT_EQ(last->imageManager->minimumSize(), QSize(156, 171));
    EXPECT_EQ(last->imageManager->dockWidgetContents->minimumSize(), QSize(156, 171));
}

TEST_F(ImageManagerDock, ThumbnailSizeGivesTheTreesIconSize)
{
    const struct {
        int thumbSize, icon;
    } cases[] = {{0, 38}, {1, 76}, {2, 153}, {7, 38}};
    // The sizes 0, 1 and 2 have icons of their own. A stored 7 matches none of them and gets the
    // icon of size 0, yet the dock keeps 7 as its thumbSize.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.thumbSize);
        cbl::globalConfig.imageManagerThumbSize = c.thumbSize;
        MDIChildWin* w = document(2);
        w->showImageManager();
        EXPECT_EQ(w->imageManager->imageTree->iconSize(), QSize(c.icon, c.icon));
        EXPECT_EQ(w->imageManager->thumbSize, c.thumbSize);
    }
}

TEST_F(ImageManagerDock, HiddenInTheEditModesThatUseTheToolbox)
{
    MDIChildWin* w = document(0);
    // The mode is set directly and before the dock exists, so showImageManager() itself has to
    // create it hidden. The later changes go through EditMode(), which must update a dock that is
    // already there.
    w->project->editor->mode = cbl::tPanoEditMode(3);
    w->showImageManager();
    ASSERT_NE(w->imageManager, nullptr);
    EXPECT_FALSE(w->imageManager->isVisible());
    w->EditMode(1);
    EXPECT_TRUE(w->imageManager->isVisible());
    w->EditMode(4);
    EXPECT_FALSE(w->imageManager->isVisible());
}

TEST_F(ImageManagerDock, TheCommandRemovesTheDockAfterStoringItsSizeAndBuildsItAgain)
{
    MDIChildWin* w = document(2);
    window->on_actionImgManage_triggered();
    // A QPointer turns null when its object is destroyed, which proves the deletion itself and not
    // just that the window forgot the dock.
    QPointer<ImageManageWidget> first = w->imageManager;
    ASSERT_FALSE(first.isNull());
    ASSERT_TRUE(first->isVisible());
    // Read now, because the dock no longer exists when the stored width is compared.
    const int shownWidth = first->width();
    // An impossible width, so that the value found afterwards must have been written during the
    // removal.
    cbl::globalConfig.imageManagerWidth = -1;
    window->on_actionImgManage2_triggered();
    EXPECT_TRUE(first.isNull()) << "deleted";
    EXPECT_EQ(w->imageManager, nullptr);
    EXPECT_EQ(cbl::globalConfig.imageManagerWidth, shownWidth);
    window->on_actionImgManage_triggered();
    EXPECT_NE(w->imageManager, nullptr);
}

TEST_F(ImageManagerDock, TheCommandDoesNothingOnAnImportedPanoramaOrWithTheToolboxOpen)
{
    MDIChildWin* imported = document(0);
    dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(imported->project->document)->imported = true;
    window->on_actionImgManage_triggered();
    EXPECT_EQ(imported->imageManager, nullptr);

    MDIChildWin* w = document(2);
    ASSERT_NE(Toolbox, nullptr);
    // The window is an ordinary multi-row one, so the open toolbox is what holds the command back.
    // Once it is hidden, the same command on the same window builds the dock.
    Toolbox->show();
    window->on_actionImgManage_triggered();
    EXPECT_EQ(w->imageManager, nullptr);
    Toolbox->hide();
    window->on_actionImgManage_triggered();
    EXPECT_NE(w->imageManager, nullptr);
}

TEST_F(ImageManagerDock, AnotherKindOfProjectGetsItsDockBuiltAgain)
{
    MDIChildWin* w = document(2);
    w->showImageManager();
    QPointer<ImageManageWidget> multiRowDock = w->imageManager;
    ASSERT_FALSE(multiRowDock.isNull());
    cbl::globalConfig.imageManagerWidth = -1;
    // Switches the multi-row window to a single-row project. The old dock refers to the old
    // project's document, so it has to go and a new one must be built for the new document.
    window->modeIndexChanged(1);
    EXPECT_TRUE(multiRowDock.isNull()) << "the dock of the old project is gone";
    EXPECT_GT(cbl::globalConfig.imageManagerWidth, 0) << "its size was kept first";
    ASSERT_NE(w->imageManager, nullptr);
    EXPECT_EQ(w->imageManager->document, w->project->document);
    EXPECT_FALSE(w->imageManager->bottomWidget->isVisibleTo(w->imageManager)) << "built for a single row";

    // With a QPointer, a dock rebuilt at the same address would still be noticed, since the
    // pointer is cleared when the first one is destroyed.
    QPointer<ImageManageWidget> singleRowDock = w->imageManager;
    window->modeIndexChanged(1);
    EXPECT_EQ(w->imageManager, singleRowDock.data()) << "the same kind keeps its dock";
}

TEST_F(ImageManagerDock, ImportingAPanoramaTakesTheDockAway)
{
    MDIChildWin* w = newActiveDocument();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    w->showImageManager();
    ASSERT_NE(w->imageManager, nullptr);
    // Although nothing gets imported, the dock is gone afterwards and is not built again.
    window->importPanoImage(false); // the file dialog is cancelled
    EXPECT_EQ(w->imageManager, nullptr);
}

} // namespace
