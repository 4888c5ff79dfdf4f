// The menu handlers, and the lock of DisableAll and its release by EnableAll.
#include "app/shell/docwindow/overview_thumb.h"
#include "app/shell/progress.h"
#include "app/toolbox/toolbox_dialog.h"
#include "app/views/display_props.h"
#include "app/views/preview_renderer.h"
#include "app/views/renderer_3d.h"
#include "engine/document/editor_colors.h"
#include "tests/app/shell/mainwindow/control_state_fixture.h"

#include <QTabWidget>

#include <map>

namespace vxtest {
namespace {

using ControlMenus = ControlStateTest;

struct ActionState {
    bool enabled, visible, checked;
    QString text;
    bool operator==(const ActionState& o) const
    {
        return enabled == o.enabled && visible == o.visible && checked == o.checked && text == o.text;
    }
};

// Every action of the main window and the widgets of its toolbars, keyed by object name or
// text (the Window menu's entries are made anew each time).
std::map<QString, ActionState> snapshot(VexoraQT& w)
{
    std::map<QString, ActionState> out;
    int unnamed = 0;
    for (QAction* a : w.findChildren<QAction*>()) {
        QString key = a->objectName();
        if (key.isEmpty() && a->menu())
            key = a->menu()->objectName();
        if (key.isEmpty())
            key = a->isSeparator() || a->text().isEmpty() ? QStringLiteral("unnamed %1").arg(unnamed++) : a->text();
        out[key] = {a->isEnabled(), a->isVisible(), a->isChecked(), a->text()};
    }
    int index = 0;
    for (QWidget* widget : std::initializer_list<QWidget*>{w.viewLabel, w.viewComboBox, w.viewSlider, w.taskLabel,
                                                           w.taskComboBox, w.overviewThumb, w.ui.taskToolBar})
        out[QStringLiteral("widget %1").arg(index++)] = {widget->isEnabled(), !widget->isHidden(), false, QString()};
    return out;
}

std::vector<QString> differences(const std::map<QString, ActionState>& a, const std::map<QString, ActionState>& b)
{
    std::vector<QString> out;
    for (const auto& [key, state] : a) {
        auto it = b.find(key);
        if (it == b.end() || !(it->second == state))
            out.push_back(key);
    }
    for (const auto& [key, state] : b)
        if (!a.count(key))
            out.push_back(key);
    return out;
}

std::string names(const std::vector<QString>& keys)
{
    QStringList list;
    for (const QString& k : keys)
        list << k;
    return list.join(", ").toStdString();
}

TEST_F(ControlMenus, WindowMenuNumbersEveryDocumentWindowInCreationOrder)
{
    window->closing = true;
    for (QMdiSubWindow* sub : window->mdiArea->subWindowList())
        delete sub;
    window->closing = false;
    settle();
    std::vector<MDIChildWin*> windows;
    for (int i = 1; i <= 11; ++i)
        windows.push_back(open(doc(0, 1, 0, 1, 0), (L"Bild " + std::to_wstring(i)).c_str()));
    windows[4]->project->document->name = L"Haus & Hof";
    cbl::PanoramaBase* fourth = windows[3]->project->document;
    windows[3]->project->document = nullptr;
    window->mdiArea->setActiveSubWindow(windows[6]);

    window->on_menuWindow_aboutToShow();
    QStringList texts;
    std::vector<QAction*> entries;
    const QList<QAction*> actions = window->ui.menuWindow->actions();
    ASSERT_GE(actions.size(), 4);
    EXPECT_EQ(actions[0], window->ui.windowCascadeAction);
    EXPECT_EQ(actions[1], window->ui.windowTileAction);
    EXPECT_EQ(actions[2], window->ui.windowMinimizeAction);
    EXPECT_TRUE(actions[3]->isSeparator());
    for (int i = 4; i < actions.size(); ++i) {
        texts << actions[i]->text();
        entries.push_back(actions[i]);
    }
    EXPECT_EQ(texts, QStringList({"&1 Bild 1", "&2 Bild 2", "&3 Bild 3", "&5 Haus && Hof", "&6 Bild 6", "&7 Bild 7",
                                  "&8 Bild 8", "&9 Bild 9", "10 Bild 10", "11 Bild 11"}));
    EXPECT_EQ(entries[3]->iconText(), "5 Haus & Hof") << "the name shows as typed";
    for (QAction* e : entries) {
        EXPECT_TRUE(e->isCheckable());
        EXPECT_EQ(e->isChecked(), e == entries[5]) << e->text().toStdString();
    }
    EXPECT_TRUE(window->ui.windowTileAction->isEnabled());

    entries[8]->trigger();
    EXPECT_EQ(window->mdiArea->activeSubWindow(), windows[9]);

    // A second opening replaces the entries instead of adding to them.
    window->on_menuWindow_aboutToShow();
    EXPECT_EQ(window->ui.menuWindow->actions().size(), actions.size());
    windows[3]->project->document = fourth;
}

TEST_F(ControlMenus, WindowMenuWithoutWindowsOffersOnlyTheDisabledArrangement)
{
    window->closing = true;
    for (QMdiSubWindow* sub : window->mdiArea->subWindowList())
        delete sub;
    window->closing = false;
    settle();
    window->on_menuWindow_aboutToShow();
    EXPECT_EQ(window->ui.menuWindow->actions(),
              QList<QAction*>({window->ui.windowCascadeAction, window->ui.windowTileAction, window->ui.windowMinimizeAction}));
    EXPECT_FALSE(window->ui.windowCascadeAction->isEnabled());
    EXPECT_FALSE(window->ui.windowMinimizeAction->isEnabled());
}

TEST_F(ControlMenus, InputImagesMenuByModeSelectionAndManager)
{
    const Ui_VexoraQTClass& u = window->ui;
    struct Case {
        const char* name;
        DocState doc;
        bool manager, busy;
        // restore, selectAll, deselect, remove, reverse, rotate, rotateArb, properties, shown
        bool expect[9];
    } cases[] = {
        {"image order, none selected", doc(0, 1, 0, 1, 3), false, false, {1, 1, 0, 0, 1, 1, 0, 0, 1}},
        {"image order, one selected and current", doc(0, 1, 0, 1, 3, 1, 0), false, false, {1, 1, 1, 1, 0, 1, 1, 1, 1}},
        {"edit mode 0 with the manager", doc(0, 2, 0, 0, 3, 2, 1), true, false, {0, 1, 1, 0, 0, 0, 0, 1, 1}},
        {"edit mode 0 without the manager", doc(0, 1, 0, 0, 3, 2, 1), false, false, {1, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"selection out of range", doc(0, 1, 0, 1, 3, 2, 3), false, false, {1, 1, 1, 1, 1, 1, 0, 0, 1}},
        {"multi-row, hidden entries read as disabled", doc(2, 1, 0, 1, 3, 2, 1), false, false, {0, 1, 1, 1, 0, 0, 0, 1, 0}},
        {"busy", doc(0, 1, 0, 1, 3, 1, 0), false, true, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MDIChildWin* w = open(c.doc);
        w->imageManager = c.manager ? kManagerPresent : nullptr;
        w->controlsDisabled = c.busy;
        window->on_menuInputImages_aboutToShow();
        const bool got[9] = {u.actionRestoreOriginals->isEnabled(), u.actionImgSelectAll->isEnabled(),
                             u.actionDeselectAll->isEnabled() && u.actionReplaceImages->isEnabled(),
                             u.actionRemoveSelectedImages->isEnabled(), u.actionReverseOrder->isEnabled(),
                             u.actionRotate90->isEnabled() && u.actionRotate270->isEnabled(),
                             u.actionRotateArb->isEnabled() && u.actionImageCrop->isEnabled()
                                 && u.actionInputImageMask->isEnabled(),
                             u.actionImageProperties->isEnabled() && u.actionOpenContainingFolder->isEnabled(),
                             u.actionRotateArb->isVisible()};
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(got[i], c.expect[i]) << "column " << i;
        const bool shown = c.expect[8];
        for (QAction* a : {u.actionReverseOrder, u.actionRotate90, u.actionRotate180, u.actionRotate270,
                           u.actionRotateArb, u.actionImageCrop, u.actionRestoreOriginals})
            EXPECT_EQ(a->isVisible(), shown) << a->objectName().toStdString();
        w->imageManager = nullptr;
        w->controlsDisabled = false;
    }
}

TEST_F(ControlMenus, FileAndPanoramaMenusByStage)
{
    const Ui_VexoraQTClass& u = window->ui;
    struct Case {
        const char* name;
        DocState doc;
        bool progress;
        // import, saveAsImage, saveProject, close, importPano, presets, stitch, render, scale, reset, perspective,
        // manager2
        bool expect[12];
    } cases[] = {
        {"empty single-row", doc(0, 0, 0, 0, 0), false, {1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1}},
        {"empty multi-row", doc(2, 1, 0, 0, 0), false, {1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1}},
        {"empty document", doc(1, 0, 0, 0, 0), false, {1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"one image", doc(0, 1, 0, 1, 1), false, {1, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 1}},
        {"two images", doc(0, 1, 0, 1, 2), false, {1, 0, 1, 1, 0, 1, 1, 0, 0, 0, 0, 1}},
        {"state 10", doc(0, 10, 0, 0, 3), false, {0, 0, 1, 1, 0, 0, 0, 1, 0, 1, 0, 1}},
        {"state 11", doc(0, 11, 0, 0, 3), false, {0, 0, 1, 1, 0, 0, 0, 1, 0, 1, 0, 1}},
        {"state 12", doc(0, 12, 0, 0, 3), false, {0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1}},
        {"document at 12", doc(1, 12, 0, 0, 3), false, {0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 1}},
        {"imported", doc(0, 12, 0, 0, 1, 0, -1, true, true), false, {0, 1, 1, 1, 0, 0, 0, 1, 1, 0, 1, 0}},
        {"progress shown", doc(0, 1, 0, 1, 2), true, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.doc);
        if (c.progress) {
            progdlg = new ProgressDialog(window.get());
            progdlg->show();
        }
        window->on_menuFile_aboutToShow();
        window->on_menuPanorama_aboutToShow();
        const bool got[12] = {u.actionImportImages->isEnabled() && u.actionImportImages2->isEnabled(),
                              u.actionSaveAsImage->isEnabled() && u.actionSaveAsFlash->isEnabled()
                                  && u.menuExportSingleImages->isEnabled(),
                              u.actionSaveProject->isEnabled() && u.actionSaveProjectAs->isEnabled(),
                              u.actionCloseProject->isEnabled(),
                              u.actionImportPanoImage->isEnabled(),
                              u.actionPresets->isEnabled(),
                              u.actionStitchPartial->isEnabled() && u.actionStitch360->isEnabled(),
                              u.actionRender->isEnabled() && u.menuBearbeiten->isEnabled()
                                  && u.menuBearbeiten->menuAction()->isEnabled() && u.actionPanoProps->isEnabled()
                                  && u.actionGeotag->isEnabled(),
                              u.actionScalePano->isEnabled() && u.actionHotspots->isEnabled()
                                  && u.menuOptimize->isEnabled() && u.menuOptimize->menuAction()->isEnabled(),
                              u.actionResetPano->isEnabled(),
                              u.actionPerspectiveProjection->isEnabled(),
                              u.actionImgManage2->isEnabled()};
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(got[i], c.expect[i]) << "column " << i;
        if (c.progress) {
            delete progdlg;
            progdlg = nullptr;
        }
    }
}

TEST_F(ControlMenus, ViewMenuZoomGridManagerAndWorkingArea)
{
    const Ui_VexoraQTClass& u = window->ui;
    MDIChildWin* w = open(doc(2, 5, 1, 0, 3));
    w->setTabVisible(w->View3DTab, true);
    w->setTabVisible(w->View2DTab, true);
    w->DisplayModeTab->setFixedHeight(47);
    w->DisplayModeTab->setCurrentWidget(w->View3DTab);
    ASSERT_TRUE(w->DisplayModeTab->isVisible());
    ASSERT_NE(dynamic_cast<cbl::Renderer3D*>(w->renderer), nullptr);
    w->displayProps->grid = true;
    cbl::globalConfig.editorGrid = false;
    cbl::EditorColors::current_profile = 1;
    window->on_menuView_aboutToShow();
    EXPECT_FALSE(u.actionZoomIn->isEnabled()) << "the sphere has no zoom steps";
    EXPECT_TRUE(u.actionShowGrid->isVisible());
    EXPECT_TRUE(u.actionShowGrid->isChecked());
    EXPECT_TRUE(u.actionShowGrid->isEnabled());
    EXPECT_TRUE(cbl::globalConfig.editorGrid) << "new windows start with the grid shown";
    EXPECT_TRUE(u.actionImgManage->isEnabled());
    EXPECT_FALSE(u.actionImgManage->isChecked());
    EXPECT_FALSE(u.actionWAWhite->isChecked());
    EXPECT_TRUE(u.actionWADarkGray->isChecked());
    EXPECT_FALSE(u.actionWABlack->isChecked());

    w->DisplayModeTab->setCurrentWidget(w->View2DTab);
    w->project->editor->mode = cbl::editHorizon;
    w->imageManager = kManagerPresent;
    window->on_menuView_aboutToShow();
    EXPECT_TRUE(u.actionZoomIn->isEnabled());
    EXPECT_FALSE(u.actionShowGrid->isEnabled()) << "the horizon editor";
    EXPECT_TRUE(u.actionImgManage->isChecked());

    Toolbox->show();
    window->on_menuView_aboutToShow();
    EXPECT_FALSE(u.actionImgManage->isEnabled());
    EXPECT_FALSE(u.actionImgManage->isChecked());
    Toolbox->hide();
    w->imageManager = nullptr;

    open(doc(0, 5, 0, 0, 3));
    window->on_menuView_aboutToShow();
    EXPECT_FALSE(u.actionShowGrid->isVisible()) << "single-row documents have no grid";
    EXPECT_TRUE(u.actionZoomIn->isEnabled());
    cbl::EditorColors::current_profile = 0;
}

TEST_F(ControlMenus, DisableAllWithoutAWindowChangesNothing)
{
    window->closing = true;
    for (QMdiSubWindow* sub : window->mdiArea->subWindowList())
        delete sub;
    window->closing = false;
    settle();
    update();
    const auto before = snapshot(*window);
    window->DisableAll();
    EXPECT_EQ(names(differences(before, snapshot(*window))), "");
}

TEST_F(ControlMenus, DisableAllLocksTheWindowButTheViewHelpTaskAndOverview)
{
    const Ui_VexoraQTClass& u = window->ui;
    MDIChildWin* w = open(doc(0, 1, 0, 1, 3));
    update();
    window->DisableAll();
    EXPECT_TRUE(w->controlsDisabled);
    for (QMenu* m : {u.menuFile, u.menuInputImages, u.menuPanorama, u.menuWindow}) {
        EXPECT_FALSE(m->menuAction()->isEnabled()) << m->objectName().toStdString();
        for (QAction* a : m->actions())
            EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    }
    for (QToolBar* bar : {u.projectBar, u.arrangeToolBar, u.viewToolBar, u.mainToolBar})
        for (QAction* a : bar->actions())
            EXPECT_EQ(a->isEnabled(), a == u.actionOpenManual) << a->text().toStdString();
    EXPECT_FALSE(window->viewComboBox->isEnabled());
    EXPECT_TRUE(u.menuView->menuAction()->isEnabled());
    EXPECT_TRUE(u.menuHelp->menuAction()->isEnabled());
    for (QAction* a : {u.actionWAWhite, u.actionImgManage, u.actionOpenManual,
                       u.actionOpenViewerDocu, u.actionCheckForUpdates, u.actionAbout})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_TRUE(window->taskComboBox->isEnabled());
    EXPECT_TRUE(window->overviewThumb->isEnabled());

    // A busy window is treated as unusable by every later update too.
    update();
    EXPECT_FALSE(u.actionRender->isEnabled());
    EXPECT_TRUE(window->taskComboBox->isEnabled());
    EXPECT_TRUE(window->ui.taskToolBar->isHidden());
}

TEST_F(ControlMenus, EnableAllWithoutABusyWindowChangesNothing)
{
    open(doc(0, 1, 0, 1, 3));
    update();
    window->ui.actionRender->setEnabled(true); // a state EnableAll would recompute
    const auto before = snapshot(*window);
    const int updates = window->controlUpdates;
    window->EnableAll();
    EXPECT_EQ(names(differences(before, snapshot(*window))), "");
    EXPECT_EQ(window->controlUpdates, updates);
}

TEST_F(ControlMenus, ReleaseGivesTheStatesOfAnUnlockedWindow)
{
    const DocState states[] = {doc(0, 1, 0, 1, 3, 1, 0), doc(2, 5, 0, 0, 3), doc(0, 12, 0, 0, 3, 0, -1, false, true, 2),
                               doc(1, 0, 0, 0, 0)};
    for (const DocState& st : states) {
        SCOPED_TRACE(st.stage);
        MDIChildWin* w = open(st);
        // The states of an unlocked window whose menus have been opened.
        update();
        window->on_menuFile_aboutToShow();
        window->on_menuInputImages_aboutToShow();
        window->on_menuPanorama_aboutToShow();
        window->on_menuWindow_aboutToShow();
        update();
        const auto unlocked = snapshot(*window);
        window->DisableAll();
        window->EnableAll();
        EXPECT_FALSE(w->controlsDisabled);
        EXPECT_EQ(names(differences(unlocked, snapshot(*window))), "");
    }
}

} // namespace
} // namespace vxtest
