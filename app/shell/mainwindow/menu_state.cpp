// The menus File, Panorama, Input images, View and Window brought up to date with the active
// document before they open; UpdateControls and EnableAll run them too.
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/mainwindow/control_inputs.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/toolbox/toolbox_dialog.h"
#include "app/views/display_props.h"
#include "app/views/preview_renderer.h"
#include "app/views/renderer_3d.h"
#include "engine/document/editor_colors.h"
#include "engine/document/global_config.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"

#include <QCoreApplication>
#include <QSignalMapper>
#include <QTabWidget>

namespace {

// Gives the German source text back when no translation matches, so the literals below double as
// the fallback text. Context and text must both match the pair recorded by QT_TRANSLATE_NOOP.
QString trq(const char* text) { return QCoreApplication::translate("QObject", text); }

// A menu's own state and that of its entry in the parent menu and the toolbar.
void setMenuEnabled(QMenu* menu, bool enabled)
{
    menu->setEnabled(enabled);
    menu->menuAction()->setEnabled(enabled);
}

// Null without a window or without its tab widget, so a caller must check the result before it
// takes it for a page.
QWidget* currentTab(const MDIChildWin* window)
{
    return window && window->DisplayModeTab ? window->DisplayModeTab->currentWidget() : nullptr;
}

} // namespace

void VexoraQT::on_menuFile_aboutToShow()
{
    const ControlInputs in = readControlInputs(mdiArea);
    // Each condition below begins with u, so without a usable document these commands go grey
    // whatever stage and image count say.
    const bool u = in.usable();
    const int s = in.stage;
    const int n = in.images;
    enableActions({ui.actionImportImages, ui.actionImportImages2}, u && s < 2);
    enableActions({ui.actionSaveAsImage, ui.actionSaveAsFlash}, u && s > 11);
    setMenuEnabled(ui.menuExportSingleImages, u && s > 11);
    enableActions({ui.actionSaveProject, ui.actionSaveProjectAs}, u && s > 0 && n > 0);
    ui.actionCloseProject->setEnabled(u);
    ui.actionPrintPanorama->setEnabled(u && s >= 12);
    // A finished picture can only start a document: stage 0 or 1, no images yet and kind 0 or 2.
    // One imported image already switches the entry off.
    ui.actionImportPanoImage->setEnabled(u && s <= 1 && n == 0 && (in.kind == 0 || in.kind == 2));
}

void VexoraQT::on_menuPanorama_aboutToShow()
{
    const ControlInputs in = readControlInputs(mdiArea);
    const bool u = in.usable();
    // Without a usable document the kind counts as 0, so the entry falls back to the texts of the
    // last branch.
    const int k = u ? in.kind : 0;
    if (k == 2) {
        ui.actionStitchPartial->setText(trq(QT_TRANSLATE_NOOP("QObject", "Panorama ausrichten")));
        ui.actionStitchPartial->setToolTip(trq(QT_TRANSLATE_NOOP("QObject", "Bilder eines mehrreihigen Panoramas ausrichten")));
    } else if (k == 1) {
        ui.actionStitchPartial->setText(trq(QT_TRANSLATE_NOOP("QObject", "Dokument zusammenfügen")));
        ui.actionStitchPartial->setToolTip(trq(QT_TRANSLATE_NOOP("QObject", "Eine Reihe von Teilbildern eines Dokuments zusammenfügen")));
    } else {
        ui.actionStitchPartial->setText(trq(QT_TRANSLATE_NOOP("QObject", "(Teil-)Panorama ausrichten")));
        ui.actionStitchPartial->setToolTip(trq(QT_TRANSLATE_NOOP("QObject", "Bilder eines einreihigen (Teil-)Panoramas ausrichten")));
    }
    const int s = in.stage;
    const int n = in.images;
    ui.actionPresets->setEnabled(u && s <= 1 && n >= 2 && (k == 0 || k == 2));
    // The ranges overlap on purpose of the conditions: at stage 9 aligning (below 10) and editing
    // (above 8) are both open, at stage 10 only editing.
    enableActions({ui.actionStitchPartial, ui.actionStitch360}, u && s < 10 && n > 0);
    // With no usable document k is 0 and would bring the entry back, so its last visibility is
    // left alone.
    if (u)
        ui.actionStitch360->setVisible(k == 0);
    setMenuEnabled(ui.menuBearbeiten, u && s > 8);
    enableActions({ui.actionRender, ui.actionPanoProps, ui.actionGeotag}, u && s > 8);
    enableActions({ui.actionScalePano, ui.actionHotspots}, u && s > 11);
    setMenuEnabled(ui.menuOptimize, u && s > 11);
    ui.actionResetPano->setEnabled(u && s >= 2 && !in.imported);
    ui.actionPerspectiveProjection->setEnabled(u && k != 1 && s > 11);
    ui.actionImgManage2->setEnabled(u && !in.imported);
}

void VexoraQT::on_menuInputImages_aboutToShow()
{
    const ControlInputs in = readControlInputs(mdiArea);
    const bool u = in.usable();
    // Three grades of permission: m is edit mode 1, a also needs a valid selection, and b accepts
    // the manager in place of edit mode 1.
    const bool m = in.editMode == 1;
    const bool a = m && in.validSelection();
    const bool b = (m || in.manager) && in.validSelection();
    const int c = in.selected;
    ui.actionRestoreOriginals->setEnabled(u && in.stage == 1);
    ui.actionImgSelectAll->setEnabled(u && (m || in.manager));
    enableActions({ui.actionDeselectAll, ui.actionReplaceImages}, u && (m || in.manager) && c > 0);
    ui.actionRemoveSelectedImages->setEnabled(u && m && c > 0);
    // Off for exactly one selected image, which has no order to turn round; 0 or 3 selected images
    // leave it on.
    ui.actionReverseOrder->setEnabled(u && m && c != 1);
    enableActions({ui.actionRotate90, ui.actionRotate180, ui.actionRotate270}, u && m);
    enableActions({ui.actionRotateArb, ui.actionImageCrop, ui.actionInputImageMask}, u && a);
    enableActions({ui.actionImageProperties, ui.actionOpenContainingFolder}, u && b);
    for (QAction* entry : {ui.actionReverseOrder, ui.actionRotate90, ui.actionRotate180, ui.actionRotate270,
                           ui.actionRotateArb, ui.actionImageCrop, ui.actionRestoreOriginals})
        entry->setVisible(u && in.kind != 2);
}

void VexoraQT::on_menuView_aboutToShow()
{
    const ControlInputs in = readControlInputs(mdiArea);
    MDIChildWin* w = in.window;
    // Zoom is refused only when a 3D renderer is at work and a tab other than the 2D one is in
    // front. The cast of a null renderer gives null, so such a window keeps zoom.
    const bool zoom = w && !(dynamic_cast<cbl::Renderer3D*>(w->renderer) && currentTab(w) != w->View2DTab);
    enableActions({ui.actionZoomIn, ui.actionZoomOut, ui.actionZoomOriginal, ui.actionOverview}, zoom);

    const bool hasDocument = w && in.document;
    ui.actionImgManage->setEnabled(hasDocument && !in.imported && !(Toolbox && Toolbox->isVisible()));
    // Reads the enabled state that the line before has just set, so the two must stay in this
    // order: a locked entry never keeps its check mark.
    ui.actionImgManage->setChecked(w && ui.actionImgManage->isEnabled() && in.manager);
    ui.actionShowHotspots->setChecked(cbl::PreviewRenderer::showHotspotsPermanently);

    QWidget* tab = currentTab(w);
    const bool gridShown = hasDocument && in.kind == 2 && tab && (tab == w->View2DTab || tab == w->View3DTab)
                           && w->DisplayModeTab->isVisible();
    ui.actionShowGrid->setVisible(gridShown);
    if (gridShown) {
        // A document without display properties counts as grid off. The value shown is also
        // written to the global configuration, so that follows the document whose menu was opened
        // last.
        const bool grid = w->displayProps && w->displayProps->grid;
        ui.actionShowGrid->setChecked(grid);
        ui.actionShowGrid->setEnabled(in.editMode != 7);
        cbl::globalConfig.editorGrid = grid;
    }

    const int profile = cbl::EditorColors::current_profile;
    ui.actionWAWhite->setChecked(profile == 0);
    ui.actionWADarkGray->setChecked(profile == 1);
    ui.actionWABlack->setChecked(profile == 2);
}

void VexoraQT::on_menuWindow_aboutToShow()
{
    QMenu* menu = ui.menuWindow;
    menu->clear(); // deletes the entries made last time; the three actions are the window's
    menu->addActions({ui.windowCascadeAction, ui.windowTileAction, ui.windowMinimizeAction});
    // Creation order keeps a window's number the same when another one is activated; activation
    // order would renumber the entries at each switch.
    const QList<QMdiSubWindow*> windows = mdiArea->subWindowList(QMdiArea::CreationOrder);
    enableActions({ui.windowCascadeAction, ui.windowTileAction, ui.windowMinimizeAction}, !windows.isEmpty());
    if (windows.isEmpty())
        return;
    menu->addSeparator();
    MDIChildWin* active = activeDocumentWindow(mdiArea);
    int number = 0;
    for (QMdiSubWindow* sub : windows) {
        // Counted before the check below, so a skipped window uses up its number: with the second
        // of three skipped, the entries read 1 and 3.
        ++number;
        auto* window = dynamic_cast<MDIChildWin*>(sub);
        if (!window || !window->project || !window->project->document)
            continue;
        // An "&" of the name would mark an accelerator and vanish from the text.
        QString name = QString::fromStdWString(window->project->document->name);
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // Numbers 1 to 9 get their digit as accelerator, 10 and above none. The two-argument arg()
        // replaces both places in one pass, so a "%1" inside a document name stays as it is.
        const QString text = (number <= 9 ? tr("&%1 %2") : tr("%1 %2")).arg(QString::number(number), name);
        QAction* entry = menu->addAction(text);
        entry->setCheckable(true);
        entry->setChecked(window == active);
        // The mapper turns this entry's trigger into the sub-window registered for it on the next
        // line. QOverload picks the map() without arguments, since another overload exists.
        connect(entry, &QAction::triggered, windowMapper, QOverload<>::of(&QSignalMapper::map));
        windowMapper->setMapping(entry, sub);
    }
}
