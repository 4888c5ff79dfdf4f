// The control state of the main window: every action, tool button and toolbar widget follows
// the active document; a tool or a long operation locks most of them and their release
// recomputes every state.
#include "app/dialogs/pano_import_dialog.h"
#include "app/shell/custom_events.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/shell/mainwindow/control_inputs.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/toolbox/toolbox_dialog.h"
#include "app/views/display_props.h"
#include "engine/document/panorama_project.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>

namespace {

// True while UpdateControls acts on the toolbox or the import dialog for a window change.
bool updateloop = false;

// Takes null, since a window followed through a QPointer may be gone by the time its turn comes.
void focusWindow(MDIChildWin* window)
{
    if (window)
        window->setFocus(Qt::OtherFocusReason);
}

void enableWidgets(std::initializer_list<QWidget*> widgets, bool enabled)
{
    for (QWidget* w : widgets)
        w->setEnabled(enabled);
}

void setDropsAccepted(MDIChildWin* window, bool accept)
{
    if (!window || !window->canvas)
        return;
    // The viewport receives the drag first; it has to refuse it too.
    window->canvas->setAcceptDrops(accept);
    window->canvas->viewport()->setAcceptDrops(accept);
}

} // namespace

// DisableAll and EnableAll both walk this list and lockedToolBars, so what one locks the other
// releases; a menu added here is covered by both.
QList<QMenu*> VexoraQT::lockedMenus() const
{
    return {ui.menuFile, ui.menuInputImages, ui.menuPanorama, ui.menuWindow};
}

QList<QToolBar*> VexoraQT::lockedToolBars() const
{
    return {ui.projectBar, ui.arrangeToolBar, ui.viewToolBar, ui.mainToolBar};
}

// Reads the inputs once, lets the menus and a window change act, then sets a base state (locked or
// normal) that the later helpers refine, so their order matters. Setting an index or clicking a
// toolbox button can lead back here; noUpdate makes such a nested call return at once, and it must
// be cleared on the way out or no later update would run.
void VexoraQT::UpdateControls()
{
    if (noUpdate || closing)
        return;
    noUpdate = true;
    ++controlUpdates;
    ControlInputs in = readControlInputs(mdiArea);
    const bool thumbnails = in.document && in.kind == 2 && in.view == 0 && in.stage < 12;
    updateMenusAndViewFace(in, thumbnails);

    // Only kind 0 offers the popup; for kinds 1 and 2, and without a document, the button has no
    // menu.
    stitchTBAction->setMenu(in.document && in.kind != 1 && in.kind != 2 ? stitchPopup : nullptr);

    ui.arrangeToolBar->show();
    const bool multiRow = in.document && in.kind == 2;
    ui.actionReverseOrder->setVisible(!multiRow);
    ui.actionRotate180->setVisible(!multiRow);
    ui.actionRotate90->setVisible(true);
    ui.actionRotate270->setVisible(true);

    // The toolbox or the import dialog may have changed the document or released the lock.
    if (followWindowChange(in.window))
        in = readControlInputs(mdiArea);

    if (!in.document || in.busy)
        lockedControlStates(in);
    else
        controlStates(in);
    // Has to come after the base states because it overrides some of them: for kind 2 at stage 5
    // in view 1, controlStates enables the zoom actions and this call turns them off again.
    taskAndViewWidgets(in, thumbnails);
    kindTips(in);
    buttonTexts(in);
    documentTabs(in);
    noUpdate = false;
}

// Every menu's entries follow the document here, not only when the menu opens: their
// shortcuts (F3 after an import) work from the first moment.
void VexoraQT::updateMenusAndViewFace(const ControlInputs& in, bool thumbnails)
{
    if (!in.window)
        return;
    if (in.document)
        updateViewToolbar(thumbnails);
    // The menus' own opening handlers are called directly, so the rules for their entries stay in
    // one place.
    on_menuFile_aboutToShow();
    on_menuInputImages_aboutToShow();
    on_menuPanorama_aboutToShow();
    on_menuView_aboutToShow();
}

// Finishes the open toolbox and closes the import dialog when another document window has become
// active. True means that one of them was acted on and the caller's inputs are out of date; a
// plain window change is recorded but gives false.
bool VexoraQT::followWindowChange(MDIChildWin* window)
{
    // Without this reset, a new window created at the address of a closed one would pass for the
    // old one and the change would be missed.
    if (!lastActiveGuard)
        lastActiveWindow = nullptr; // closed since
    if (window == lastActiveWindow)
        return false;
    // The area shows no current window for a moment while it switches (a maximized window
    // being shown, a dialog in front): only the end of all windows is a change to none.
    if (!window && !mdiArea->subWindowList().isEmpty())
        return false;
    // The click and the close below run other code that may destroy either window; the QPointers
    // then turn null, which focusWindow accepts.
    QPointer<MDIChildWin> current(window);
    QPointer<MDIChildWin> previous(lastActiveWindow);
    bool acted = false;
    // Taken before the toolbox block sets and clears updateloop, so both blocks go by the state at
    // entry; a call that arrives while one of them is acting touches neither dialog.
    const bool loopOnEntry = updateloop;
    if (Toolbox && Toolbox->isVisible() && !updateloop) {
        updateloop = true;
        // The window being left has the focus while the toolbox is confirmed, and the new one gets
        // it back afterwards.
        focusWindow(previous);
        QPushButton* ready = Toolbox->ui.ReadyButton;
        // A visible ready button is preferred; otherwise OK is clicked, even if it is hidden.
        QPushButton* button = ready && ready->isVisible() ? ready : Toolbox->ui.OkButton;
        if (button)
            button->click();
        focusWindow(current);
        updateloop = false;
        acted = true;
    }
    if (panoImportDialog && panoImportDialog->isVisible() && !loopOnEntry) {
        updateloop = true;
        focusWindow(previous);
        panoImportDialog->close();
        focusWindow(current);
        updateloop = false;
        acted = true;
    }
    // Posted rather than sent, so that it is handled from the event loop and not in the middle of
    // this update. The event queue takes ownership of the event.
    QCoreApplication::postEvent(this, new QEvent(cbl::events::contentChanged));
    // If the new window was destroyed during the steps above, null is stored here and the next
    // call starts from no window.
    lastActiveWindow = current;
    lastActiveGuard = current.data();
    return acted;
}

// Base state without a document or while a tool holds the lock. The view controls stay on for a
// locked document and go off when there is none, while the editing, import and save actions are
// off in both cases.
void VexoraQT::lockedControlStates(const ControlInputs& in)
{
    const bool b = in.window && in.document && in.busy;
    enableWidgets({viewLabel, viewComboBox, viewSlider, taskLabel, taskComboBox}, b);
    enableActions({ui.actionZoomIn, ui.actionZoomOut, ui.actionZoomOriginal, ui.actionOverview}, b);
    for (QAction* a : {ui.actionShowImgNumbers, ui.actionShowHotspots}) {
        a->setVisible(b);
        a->setEnabled(b);
    }
    enableActions({ui.actionReverseOrder, ui.actionRotate90, ui.actionRotate180, ui.actionRotate270,
                ui.actionImportImages, ui.actionImportImages2, inputImagesTBAction, ui.actionPresets, stitchTBAction,
                ui.menuBearbeiten->menuAction(), ui.actionRender, ui.actionScalePano, ui.menuOptimize->menuAction(),
                ui.actionHotspots, saveTBAction, ui.actionPrintPanorama, ui.actionSaveProject, ui.actionImgManage2},
               false);
    ui.menuOptimize->setEnabled(false);
    setDropsAccepted(in.window, false);
    ui.taskToolBar->hide();
}

// Base state for a document that is not locked, mostly from stage thresholds. At stage 9 stitching
// (below 10) and rendering (above 8) are both on; at stage 12 stitching is off, while scaling,
// optimizing, hotspots and printing are on.
void VexoraQT::controlStates(const ControlInputs& in)
{
    const int s = in.stage;
    const int n = in.images;
    const bool q = n > 0 && in.editMode == 1;
    enableWidgets({viewLabel, viewComboBox, viewSlider}, true);
    enableActions({ui.actionZoomIn, ui.actionZoomOut, ui.actionZoomOriginal, ui.actionOverview}, true);
    ui.actionShowImgNumbers->setVisible(in.kind == 2);
    ui.actionShowImgNumbers->setEnabled(in.kind == 2 && n > 0 && s < 12);
    hotspotToggleState(in);
    // Exactly one selected image turns this off; with five images, a selection of none or of three
    // leaves it on.
    ui.actionReverseOrder->setEnabled(q && in.selected != 1);
    enableActions({ui.actionRotate90, ui.actionRotate180, ui.actionRotate270}, q);
    ui.actionSaveProject->setEnabled(s > 0);
    // From stage 10 on no selection is needed; before that the editor must be in mode 1 with its
    // selection inside the image list, which -1 is not.
    ui.actionImgPanoInfo->setEnabled(s > 9 || (q && in.validSelection()));
    enableWidgets({taskLabel, taskComboBox}, s < 2);
    // Offered only while the document is still empty: the first image hides it.
    ui.taskToolBar->setVisible(s <= 1 && (in.editMode == 0 || in.editMode == 1) && n == 0);
    enableActions({ui.actionImportImages, ui.actionImportImages2}, s < 2);
    setDropsAccepted(in.window, s < 2);
    inputImagesTBAction->setEnabled(s < 2 && n > 0);
    ui.actionPresets->setEnabled(s <= 1 && n >= 2 && (in.kind == 0 || in.kind == 2));
    stitchTBAction->setEnabled(s < 10 && n > 0);
    enableActions({ui.menuBearbeiten->menuAction(), ui.actionRender}, s > 8);
    enableActions({ui.actionScalePano, ui.menuOptimize->menuAction(), ui.actionHotspots}, s > 11);
    ui.menuOptimize->setEnabled(s > 11);
    saveTBAction->setEnabled(s > 0);
    // Without a printer the poster dialog prints to a PDF file.
    ui.actionPrintPanorama->setEnabled(s >= 12);
    ui.actionImgManage2->setEnabled(!in.imported);
}

// Shared by controlStates and taskAndViewWidgets; through the latter it also replaces what
// lockedControlStates set for a locked document. In edit mode 6 the toggle stays visible but
// cannot be used.
void VexoraQT::hotspotToggleState(const ControlInputs& in)
{
    const bool shown = in.rendered && in.hotspots > 0;
    ui.actionShowHotspots->setVisible(shown);
    ui.actionShowHotspots->setEnabled(shown && in.editMode != 6);
}

// Runs for locked and unlocked documents alike. The task box has its own order: kind 2 is index 0,
// kind 0 is index 1, kind 1 is index 2, and no document shows index 0.
void VexoraQT::taskAndViewWidgets(const ControlInputs& in, bool thumbnails)
{
    // A changed index reaches modeIndexChanged, which leaves a document of that kind as it is.
    taskComboBox->setCurrentIndex(!in.window || !in.document ? 0 : in.kind == 2 ? 0 : in.kind == 0 ? 1 : 2);
    if (!in.window || !in.document)
        return;
    const int s = in.stage;
    // True where the view box and the zoom actions apply. For kind 2 at stage 3 in view 0 with ten
    // images it is false: the label and the slider are on, the box and the zoom actions off. At
    // stage 12 it is true and the slider goes off instead.
    const bool z = in.kind != 2 || s >= 12 || in.view == 2;
    viewLabel->setEnabled(thumbnails || z);
    viewComboBox->setEnabled(z);
    enableActions({ui.actionZoomIn, ui.actionZoomOut, ui.actionZoomOriginal, ui.actionOverview}, z);
    viewSlider->setEnabled(s < 12 && in.kind == 2 && in.view == 0 && in.images > 0);
    ui.actionShowImgNumbers->setVisible(in.kind == 2);
    ui.actionShowImgNumbers->setEnabled(s < 12 && in.images > 0);
    hotspotToggleState(in);
}

void VexoraQT::kindTips(const ControlInputs& in)
{
    // QT_TRANSLATE_NOOP only marks a text for the translation tools; the lookup happens here on
    // each call, so the tips follow the language then installed. Both have to name the same
    // context, or the lookup finds nothing.
    auto trq = [](const char* text) { return QCoreApplication::translate("QObject", text); };
    // Read from the box, so taskAndViewWidgets must have set the index before.
    const int task = taskComboBox->currentIndex();
    const QString taskTip = task == 1   ? trq(QT_TRANSLATE_NOOP("QObject", "Bilder eines einreihigen (Teil-)Panoramas ausrichten"))
                            : task == 0 ? trq(QT_TRANSLATE_NOOP("QObject", "Mehrreihiges Panorama erstellen"))
                                        : trq(QT_TRANSLATE_NOOP("QObject", "Eine Reihe von Teilbildern eines Dokuments zusammenfügen"));
    taskComboBox->setToolTip(taskTip);
    taskComboBox->setStatusTip(taskTip);
    if (!in.window || !in.document)
        return;
    const bool multiRow = in.kind == 2;
    inputImagesTBAction->setStatusTip(multiRow ? trq(QT_TRANSLATE_NOOP("QObject", "2. Schritt: Einzelbilder kontrollieren, Infos abrufen..."))
                                               : trq(QT_TRANSLATE_NOOP("QObject", "2. Schritt: Einzelbilder anordnen, drehen, vorbereiten...")));
    inputImagesTBAction->setToolTip(multiRow ? trq(QT_TRANSLATE_NOOP("QObject", "Einzelbilder")) : trq(QT_TRANSLATE_NOOP("QObject", "Einzelbilder bearbeiten")));
    ui.actionPresets->setStatusTip(
        multiRow ? trq(QT_TRANSLATE_NOOP("QObject", "3. Schritt: Angaben über die Kamera und die Brennweite vorgeben"))
                 : trq(QT_TRANSLATE_NOOP("QObject", "3. Schritt: Angaben über die Kamera, die Brennweite und den Horizont in den Bildern vorgeben")));
    ui.actionPresets->setToolTip(multiRow ? trq(QT_TRANSLATE_NOOP("QObject", "Kamerabrennweite vorgeben")) : trq(QT_TRANSLATE_NOOP("QObject", "Kamerabrennweite und Horizont vorgeben")));
    // Copies the tips from the tool button, so it has to follow the lines that set them.
    ui.menuInputImages->setStatusTip(inputImagesTBAction->statusTip());
    ui.menuInputImages->setToolTip(inputImagesTBAction->toolTip());
}

// Only the buttons of the current phase carry text: the input steps up to stage 9, the output
// steps from stage 10. A locked or absent document shows none.
void VexoraQT::buttonTexts(const ControlInputs& in)
{
    const bool locked = !in.document || in.busy;
    const bool early = in.stage <= 9;
    for (QAction* a : {inputImagesTBAction, ui.actionPresets, ui.actionImportImages})
        setTBTextVisible(a, !locked && early);
    for (QAction* a : {ui.actionRender, ui.actionScalePano, ui.menuOptimize->menuAction(), ui.actionHotspots,
                       ui.actionPrintPanorama})
        setTBTextVisible(a, !locked && !early);
}

// Below stage 5 without grid placement both view tabs go, whatever the edit mode. Otherwise
// missing tabs are added, but only in edit modes 0 and 1: stage 5 brings both, grid placement at
// stage 3 only the 2-D tab.
void VexoraQT::documentTabs(const ControlInputs& in)
{
    MDIChildWin* w = in.window;
    if (!w || !in.document || !w->DisplayModeTab)
        return;
    QTabWidget* tabs = w->DisplayModeTab;
    if (in.stage < 5 && !in.gridPlacement) {
        // The tab change is told once the strip is settled: the window's answer to it can
        // change the tabs again, which the tab bar does not survive in the middle of a removal.
        QWidget* before = tabs->currentWidget();
        {
            const QSignalBlocker quiet(tabs);
            w->setTabVisible(w->View2DTab, false);
            w->setTabVisible(w->View3DTab, false);
        }
        // The blocked signals told nobody of a new page, so it is reported by hand. Pages are
        // compared instead of indices, because a removal can shift the index of a page that stays
        // current.
        if (tabs->currentWidget() != before)
            w->mainControlChanged(tabs->currentIndex());
        return;
    }
    if (in.editMode != 0 && in.editMode != 1)
        return;
    if (in.stage >= 5 && tabs->indexOf(w->View3DTab) < 0)
        w->setTabVisible(w->View3DTab, true);
    if (tabs->indexOf(w->View2DTab) < 0)
        w->setTabVisible(w->View2DTab, true);
}

// Locks the active document window; without one nothing happens. UpdateControls sees the flag as
// busy and keeps to the locked states until EnableAll clears it. The entries are disabled along
// with their menus because their shortcuts would otherwise still work.
void VexoraQT::DisableAll()
{
    MDIChildWin* window = activeDocumentWindow(mdiArea);
    if (!window)
        return;
    window->controlsDisabled = true;
    const QList<QMenu*> menus = lockedMenus();
    for (QMenu* m : menus)
        m->menuAction()->setEnabled(false);
    for (QMenu* m : menus)
        for (QAction* a : m->actions())
            a->setEnabled(false);
    for (QToolBar* bar : lockedToolBars())
        for (QAction* a : bar->actions())
            if (a != ui.actionOpenManual)
                a->setEnabled(false);
}

// Clears the flag in every document window, not just the active one, since another may have been
// activated since DisableAll. When no window was locked it leaves the controls alone, so an extra
// call does no harm.
void VexoraQT::EnableAll()
{
    bool anyDisabled = false;
    for (QMdiSubWindow* sub : mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (auto* window = dynamic_cast<MDIChildWin*>(sub)) {
            anyDisabled |= window->controlsDisabled;
            window->controlsDisabled = false;
        }
    }
    if (!anyDisabled)
        return;
    const QList<QMenu*> menus = lockedMenus();
    for (QMenu* m : menus)
        m->menuAction()->setEnabled(true);
    for (QMenu* m : menus)
        for (QAction* a : m->actions())
            a->setEnabled(true);
    // Everything was just switched on regardless of the document; these handlers set the entries
    // right again. The window menu's is needed here because UpdateControls does not run it.
    on_menuFile_aboutToShow();
    on_menuInputImages_aboutToShow();
    on_menuPanorama_aboutToShow();
    on_menuWindow_aboutToShow();
    for (QToolBar* bar : lockedToolBars())
        for (QAction* a : bar->actions())
            a->setEnabled(true);
    // Needs the flags cleared above, or it would take the locked path again. If EnableAll is
    // reached from inside a running update, this call returns at once and the outer one sets the
    // states from its second reading.
    UpdateControls();
}

// Does nothing for a window without a document. The zoom box runs opposite to zoomStep: step 14 is
// index 0, step 10 is index 4.
void VexoraQT::childWinActivated(QMdiSubWindow*)
{
    MDIChildWin* w = activeDocumentWindow(mdiArea);
    if (!w || !w->project || !w->project->document)
        return;
    // The zoom box follows the window; a changed index zooms through viewBoxIndexChanged.
    if (w->displayProps)
        viewComboBox->setCurrentIndex(14 - w->displayProps->zoomStep);
    UpdateControls();
}

// Null and widgets that are no sub-window are ignored, so this cannot be used to deactivate the
// current window.
void VexoraQT::setActiveSubWindow(QWidget* window)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window))
        mdiArea->setActiveSubWindow(sub);
}
