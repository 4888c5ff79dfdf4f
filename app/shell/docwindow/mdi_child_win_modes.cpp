// Edit modes, renderer switching and the view tabs of a document window.
#include "app/shell/docwindow/mdi_child_win.h"

#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/toolbox/toolbox_dialog.h"
#include "app/views/display_props.h"
#include "app/views/mouse_handlers.h"
#include "app/views/renderer_3d.h"
#include "engine/document/global_config.h"
#include "engine/document/panorama_base.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/document/panorama_project.h"

#include <QCheckBox>
#include <QScrollBar>
#include <QTabWidget>
#include <cmath>

using cbl::globalConfig;

namespace {

void showToolbox(int mode, int sub)
{
    if (!Toolbox)
        return;
    // The mode is set before the window is shown, so the toolbox appears with the right page.
    Toolbox->SetMode(cbl::tPanoEditMode(mode), toolboxAction(sub));
    Toolbox->show();
}

} // namespace

// Switches the window to an edit mode. The two flags are cleared first and set again by the modes
// that want them. The renderer then decides which of the two mode functions installs handler,
// toolbox and tabs, and scroll bars, repaint and dock follow once that state is settled.
void MDIChildWin::EditMode(int mode)
{
    if (Toolbox)
        Toolbox->setCurrentTool(nullptr);
    imageTooltips = false;
    inputMenuEnabled = false;
    // This must come before the cast below: for a multi-row project it may swap the renderer for
    // the other kind, and the mode has to be applied to the new one.
    if (isMultiRow())
        changeRenderer();
    if (dynamic_cast<cbl::Renderer3D*>(renderer))
        sphericalMode(mode);
    else
        flatMode(mode);
    if (displayProps)
        displayProps->UpdateScrollBars();
    if (canvas)
        canvas->viewport()->repaint();
    imageManagerForMode(mode);
}

void MDIChildWin::flatMode(int mode)
{
    if (!project || !project->document || !displayProps)
        return;
    cbl::PanoramaBase* doc = project->document;
    auto make = [&](auto* tag) {
        using H = std::remove_pointer_t<decltype(tag)>;
        // The tag is a null pointer that carries nothing but the handler's type; it is not
        // dereferenced. All handlers made this way take the same five arguments.
        replaceHandler(new H(displayProps, renderer, project, doc, this));
    };
    auto overlayOff = [&] {
        if (renderer)
            renderer->tooltip.active = false;
    };
    // -1 means no current image; mode 4 checks for it before indexing the image list.
    const int current = project->editor ? project->editor->current : -1;
    // Mode 0 turns the tooltip on, modes 1 and 7 leave its active flag alone, and the other
    // handled modes turn it off through overlayOff. An unknown mode keeps the present handler.
    switch (mode) {
    case 0:
        if (renderer) {
            renderer->tooltip.active = true;
            renderer->tooltip.drawn = false;
        }
        make(static_cast<cbl::ScrollMouseHandler*>(nullptr));
        if (Toolbox)
            Toolbox->hide();
        break;
    case 1:
        make(static_cast<cbl::ImgSelectMouseHandler*>(nullptr));
        imageTooltips = true;
        inputMenuEnabled = true;
        break;
    case 2:
        overlayOff();
        make(static_cast<cbl::HorizonMouseHandler*>(nullptr));
        showToolbox(2, 1);
        break;
    case 3:
        overlayOff();
        make(static_cast<cbl::AlignMouseHandler*>(nullptr));
        showToolbox(3, 1);
        ScrollToOverlap(current);
        break;
    case 4:
        overlayOff();
        make(static_cast<cbl::BrightMouseHandler*>(nullptr));
        showToolbox(4, 1);
        // The spherical view hides this box in its own mode 4, so it has to be shown again here.
        if (Toolbox)
            Toolbox->exposureTool->ui.exposureNoBandBox->show();
        if (current >= 0 && current < static_cast<int>(doc->images.size()) && doc->images[current] &&
            doc->images[current]->workImage && canvas) {
            // Puts the image's left edge a tenth of the viewport in from the left. With an edge at
            // 1000 and a viewport 800 wide, the bar goes to 920, leaving 80 pixels before the
            // image. The scroll bar limits the value to its range.
            const int x = displayProps->toView(doc->images[current]->workImage->positionX);
            canvas->horizontalScrollBar()->setValue(x - canvas->viewport()->width() / 10);
        }
        break;
    // Both modes use the same mouse handler and the same toolbox mode; they differ in the tool
    // picked, 2 for mode 5 and 3 for mode 9.
    case 5:
    case 9:
        overlayOff();
        make(static_cast<cbl::CropMouseHandler*>(nullptr));
        showToolbox(5, mode == 5 ? 2 : 3);
        break;
    case 6:
        overlayOff();
        make(static_cast<cbl::HotspotsMouseHandler*>(nullptr));
        showToolbox(6, 5);
        break;
    case 7:
        // An imported panorama is levelled as the spherical view's mode 7 does it, without the
        // grid overlay that only the 3-D renderer has.
        if (doc->importedPano()) {
            showToolbox(7, 1);
            // The handler is replaced before it is told the mode, so that mode 7 reaches the new
            // one. For a panorama that isn't imported, this mode changes nothing here.
            replaceHandler(new Mouse3DHandler(this, project, displayProps, renderer));
            mouseHandler->EditMode(7);
            flatViewTabs();
            if (renderer)
                renderer->tooltip.drawn = false;
        }
        break;
    case 8:
        overlayOff();
        make(static_cast<cbl::GraphicsMouseHandler*>(nullptr));
        showToolbox(8, 1);
        ScrollToOverlap(current);
        break;
    case 10:
        overlayOff();
        make(static_cast<cbl::DetailsMouseHandler*>(nullptr));
        showToolbox(10, 1);
        ScrollToOverlap(current);
        break;
    case 11:
        overlayOff();
        make(static_cast<cbl::BlendMouseHandler*>(nullptr));
        showToolbox(11, 1);
        ScrollToOverlap(current);
        break;
    default:
        break;
    }
}

void MDIChildWin::tabToCurrent(QWidget* page)
{
    // A page that setTabVisible has taken out of the strip can't become current, so such a request
    // is ignored.
    if (DisplayModeTab->indexOf(page) >= 0)
        DisplayModeTab->setCurrentWidget(page);
}

void MDIChildWin::sphericalMode(int mode)
{
    // EditMode comes here after its dynamic_cast has succeeded, so the static cast relies on that
    // check. A new caller must make the same check.
    auto* r3 = static_cast<cbl::Renderer3D*>(renderer);
    const bool g = project->document->grid.enabled;
    const bool a = stage() > 4;
    auto tell = [&](int m) {
        if (mouseHandler)
            mouseHandler->EditMode(m);
    };
    auto current = [&] { return DisplayModeTab->currentWidget(); };
    auto stripVisible = [&] { return DisplayModeTab->height() > 0 || DisplayModeTab->maximumHeight() > 0; };
    (void)stripVisible;
    // Modes 3, 4 and 8 show both spherical views and drop the single images.
    auto sphericalTabs = [&](QWidget* makeCurrent) {
        // The target page is put back and made current before the single images go. Otherwise
        // removing the current page would leave the choice of the next one to the tab widget.
        if (current() == InputImagesTab) {
            setTabVisible(makeCurrent, true);
            DisplayModeTab->setCurrentWidget(makeCurrent);
            mainControlChanged(0);
        }
        setTabVisible(View2DTab, true);
        setTabVisible(View3DTab, true);
        setTabVisible(InputImagesTab, false);
        r3->tooltip.drawn = false;
    };
    switch (mode) {
    case 2:
        r3->tooltip.active = false;
        showToolbox(2, 1);
        tell(0);
        r3->blendOverlaps(g);
        // With neither grid nor a stage above 4, only the single images remain. The grid alone
        // adds the 2D view; a stage above 4 brings all three tabs. The page is made current before
        // the others are removed.
        if (!g && !a)
            tabToCurrent(InputImagesTab);
        setTabVisible(View2DTab, g || a);
        setTabVisible(View3DTab, a);
        setTabVisible(InputImagesTab, true);
        if (!g && !a) {
            // Repeated because the first attempt has no effect if the page was missing from the
            // strip; by now it has been put back.
            tabToCurrent(InputImagesTab);
            mainControlChanged(0);
        }
        break;
    case 3:
        showToolbox(3, 1);
        tell(3);
        r3->blendOverlaps(true);
        sphericalTabs(View3DTab);
        break;
    case 4:
    // Both modes share the tabs and the handler call; the exposure box is hidden for mode 4 alone.
    case 8:
        showToolbox(mode, 1);
        if (mode == 4 && Toolbox)
            Toolbox->exposureTool->ui.exposureNoBandBox->hide();
        tell(mode);
        r3->blendOverlaps(false);
        sphericalTabs(View2DTab);
        break;
    case 5:
        r3->tooltip.active = false;
        showToolbox(5, 2);
        tell(5);
        flatViewTabs();
        break;
    case 7:
        showToolbox(7, 1);
        // A fresh handler is installed first, so that tell(7) addresses it and not the previous
        // one.
        replaceHandler(new Mouse3DHandler(this, project, displayProps, renderer));
        tell(7);
        r3->blendOverlaps(false);
        flatViewTabs();
        r3->tooltip.drawn = false;
        break;
    default: // 0, 1, 6, 9, 10, 11
        if (Toolbox)
            Toolbox->hide();
        tell(0);
        r3->blendOverlaps(false);
        // For whole-number stages this is the opposite of the flag a: below 5 the single images
        // become current before the two spherical tabs are taken away.
        if (stage() < 5)
            tabToCurrent(InputImagesTab);
        setTabVisible(View2DTab, a);
        setTabVisible(View3DTab, a);
        setTabVisible(InputImagesTab, true);
        // The input menu needs both the single images in front and a stage of at most 1, the same
        // condition that mainControlChanged applies after a tab change.
        if (current() == InputImagesTab && stage() <= 1)
            inputMenuEnabled = true;
        r3->tooltip.active = true;
        r3->tooltip.drawn = false;
        break;
    }
}

void MDIChildWin::flatViewTabs()
{
    QWidget* current = DisplayModeTab->currentWidget();
    // The 2D view becomes current before the fit, so that ZoomFullView works on that view, and
    // before the other two pages are removed. If it is in front already, no view change is run.
    if (current == InputImagesTab || current == View3DTab) {
        setTabVisible(View2DTab, true);
        DisplayModeTab->setCurrentWidget(View2DTab);
        mainControlChanged(0);
    }
    ZoomFullView();
    setTabVisible(View2DTab, true);
    setTabVisible(View3DTab, false);
    setTabVisible(InputImagesTab, false);
}

// Keeps the renderer in step with the stage of a multi-row project: Renderer3D below 12,
// PreviewRenderer from 12 on. If the right kind is in place, nothing is rebuilt, so EditMode can
// call this on each mode change.
void MDIChildWin::changeRenderer()
{
    if (!isMultiRow())
        return;
    auto* r3 = dynamic_cast<cbl::Renderer3D*>(renderer);
    const bool wasActive = renderer && renderer->tooltip.active;
    // The tooltip's state is read before the old renderer is deleted and carried over to the new
    // one. Without a renderer, the setting decides, inverted: an enabled tooltip is not collapsed.
    const bool collapsed = renderer ? renderer->tooltip.collapsed : !globalConfig.stitch.overlayTooltip;
    if (stage() < 12) {
        if (r3)
            return;
        if (canvas) {
            canvas->scrollBars(true, 2, 10);
            canvas->scrollBars(false, 2, 10);
        }
        delete renderer;
        renderer = new cbl::Renderer3D(project, this);
        renderer->tooltip.active = wasActive;
        renderer->tooltip.collapsed = collapsed;
        delete displayProps;
        displayProps = new cbl::DisplayProps(project, project->document, this, 0, globalConfig.editorGrid);
        // The handler is built last because it receives pointers to both the new renderer and the
        // new display properties.
        replaceHandler(new Mouse3DHandler(this, project, displayProps, renderer));
        DisplayModeTab->setFixedHeight(47);
        displayProps->UpdateScrollBars();
        notifyMain(1711);
        if (PanoMain)
            PanoMain->UpdateControls();
        return;
    }
    if (!r3)
        return;
    delete renderer;
    renderer = new cbl::PreviewRenderer(project, this);
    renderer->tooltip.active = wasActive;
    renderer->tooltip.collapsed = collapsed;
    delete displayProps;
    displayProps = new cbl::DisplayProps(project, project->document, this, 0, globalConfig.editorGrid);
    replaceHandler(new cbl::ImgSelectMouseHandler(displayProps, renderer, project, project->document, this));
    // Height 0 folds the tab strip away. It also sets the maximum height to 0, which makes
    // setTabVisible keep the tabs while the strip is folded.
    DisplayModeTab->setFixedHeight(0);
    notifyMain(1711);
    if (PanoMain)
        PanoMain->UpdateControls();
    ZoomTo(0);
}

int MDIChildWin::currentTabView() const
{
    QWidget* page = DisplayModeTab->currentWidget();
    // These numbers are stored as status.mainView and index viewScroll, so the order matters: 0
    // single images, 1 3D, 2 2D. With no current page the result is 2.
    return page == InputImagesTab ? 0 : page == View3DTab ? 1 : 2;
}

// Moves the window from the view in status.mainView to the one of the current tab. The argument is
// ignored, so code that changed the tab itself can call this with 0.
void MDIChildWin::mainControlChanged(int)
{
    if (!project || !project->document || !isMultiRow() || !canvas)
        return;
    const int newView = currentTabView();
    inputMenuEnabled = newView == 0 && stage() < 2;
    const int oldView = project->status.mainView;
    auto* r3 = dynamic_cast<cbl::Renderer3D*>(renderer);
    // The direction of view is read while status.mainView still names the old view; the single
    // images have none to read.
    double pan = 0, tilt = 0, hfov = 0, vfov = 0;
    if (oldView != 0 && r3)
        r3->getView(&pan, &tilt, &hfov, &vfov, displayProps);
    // The range check keeps an unexpected stored view from writing outside viewScroll.
    if (oldView >= 0 && oldView < 3) {
        viewScroll[oldView][0] = canvas->horizontalScrollBar()->value();
        viewScroll[oldView][1] = canvas->verticalScrollBar()->value();
    }
    project->status.mainView = newView;
    if (newView == 0 && renderer)
        renderer->SizeUpdate(displayProps);
    if (displayProps)
        displayProps->UpdateScrollBars();
    // The ranges were updated just before, because a scroll bar cuts a value to its present range;
    // restoring first could lose the saved position.
    canvas->horizontalScrollBar()->setValue(viewScroll[newView][0]);
    canvas->verticalScrollBar()->setValue(viewScroll[newView][1]);
    // Between the two spherical views the direction carries over and replaces the restored scroll
    // position. getView gives degrees and viewTo takes radians, so a pan of 90 becomes about
    // 1.571. Going from the single images to 3D uses the saved scroll position alone.
    if (r3 && oldView != 0 && newView != 0) {
        r3->viewTo(pan * M_PI / 180.0, tilt * M_PI / 180.0, displayProps);
    } else if (newView == 2 && oldView == 0) {
        if (r3) {
            // Coming from the single images, the 2D view takes over the direction of the 3D view.
            // The status names view 1 just for the query and must be back at 2 before viewTo
            // applies the result.
            project->status.mainView = 1;
            r3->getView(&pan, &tilt, &hfov, &vfov, displayProps);
            project->status.mainView = 2;
            r3->viewTo(pan * M_PI / 180.0, tilt * M_PI / 180.0, displayProps);
        } else {
            project->status.mainView = 2;
        }
    }
    if (renderer) {
        renderer->setInvalid();
        renderer->tooltip.drawn = false;
    }
    if (PanoMain)
        PanoMain->UpdateControls();
    UpdateTitle();
    notifyMain(1711);
    canvas->viewport()->repaint();
}

void MDIChildWin::setTabVisible(QWidget* page, bool visible)
{
    const int index = DisplayModeTab->indexOf(page);
    if (!visible) {
        // Only a strip that is shown loses tabs.
        if (index >= 0 && DisplayModeTab->maximumHeight() > 0)
            DisplayModeTab->removeTab(index);
        return;
    }
    if (index >= 0)
        return;
    // Putting a page back changes no view: only the first page of an empty strip would be
    // reported as a tab change.
    const bool blocked = DisplayModeTab->blockSignals(true);
    // The insert positions keep the order single images, 3D, 2D whichever pages are missing:
    // without the single images, 3D goes to index 0, and 2D is appended at the end.
    if (page == InputImagesTab)
        DisplayModeTab->insertTab(0, page, QIcon(QStringLiteral(":/childwin/BMPS/png/tab_single.png")),
                                  tr("Einzelbilder"));
    else if (page == View3DTab)
        DisplayModeTab->insertTab(DisplayModeTab->indexOf(InputImagesTab) >= 0 ? 1 : 0, page,
                                  QIcon(QStringLiteral(":/childwin/BMPS/png/tab_sphere.png")), tr("3D-Ansicht"));
    else if (page == View2DTab)
        DisplayModeTab->addTab(page, QIcon(QStringLiteral(":/childwin/BMPS/png/tab_flat.png")), tr("2D-Ansicht"));
    // Restores the former state instead of unblocking, so a caller that had blocked the signals
    // keeps them blocked.
    DisplayModeTab->blockSignals(blocked);
}

void MDIChildWin::gridAlignChanged(bool on)
{
    if (renderer)
        renderer->tooltip.active = false;
    if (mouseHandler)
        mouseHandler->EditMode(0);
    if (auto* r3 = dynamic_cast<cbl::Renderer3D*>(renderer))
        r3->blendOverlaps(on);
    // When the grid goes off, the single images come to the front before the 2D page is removed.
    if (!on)
        tabToCurrent(InputImagesTab);
    setTabVisible(View2DTab, on);
    setTabVisible(View3DTab, false);
    setTabVisible(InputImagesTab, true);
    // This follows the tab changes because tabToCurrent skips a missing page. The view is switched
    // before the zoom, so the fit applies to the 2D view.
    if (on) {
        tabToCurrent(View2DTab);
        mainControlChanged(0);
        ZoomFullView();
    } else {
        tabToCurrent(InputImagesTab);
        mainControlChanged(0);
    }
}
