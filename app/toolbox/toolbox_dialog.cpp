/*
 * Builds the tool window, keeps all panel pages in one layout and shows the page of the current
 * panel. setVisible notes a real change of visibility, and showEvent and hideEvent do their work
 * only for such a change: they open or close the panels and call DisableAll or EnableAll on the
 * main window. setCurrentTool swaps the page and sets the widths, then shrinkToFit and
 * fitIntoScreen work out the size again. When the screen is too low, the page area gives way,
 * while banner and button strip keep their height.
 */
#include "app/toolbox/toolbox_dialog.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/hidpi_tools.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/startup.h"
#include "common/widgets/drop_shadow.h"
#include "common/widgets/screen_fit.h"
#include "engine/document/global_config.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QWindow>

#include <algorithm>

ToolboxDialog* Toolbox = nullptr;

namespace {

// Null when there is no main window or no active document, so callers test it before they touch
// the project.
MDIChildWin* activeWindow()
{
    return PanoMain ? cbl::startup::activeDocument(*PanoMain) : nullptr;
}

// A page of a panel that the window builds, hidden until the panel becomes
// current.
template <class Panel> Panel* windowBuiltPanel(ToolboxDialog* window)
{
    auto* panel = new Panel(window);
    // The page must exist before setupForm, which builds the form's controls on it.
    panel->widget = new QWidget(window);
    panel->widget->hide();
    panel->setupForm();
    return panel;
}

// Before its first show the window has no screen of its own: the main window's.
QRect screenArea(const QWidget* window)
{
    return cbl::screenAvailableArea(window->isVisible() || !PanoMain ? window : static_cast<const QWidget*>(PanoMain));
}

void hidePage(ToolboxBase* panel)
{
    if (panel && panel->getWidget())
        panel->getWidget()->hide();
}

} // namespace

// Replaceable at run time. With an empty function or an empty rectangle, fitIntoScreen and
// placeInside leave the window as it is.
std::function<QRect(const QWidget*)> ToolboxDialog::availableArea = screenArea;

ToolboxDialog::ToolboxDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
{
    ui.setupUi(this);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    hotspotHelpText =
        QCoreApplication::translate("ToolboxDialog", "Hotspots werden in interaktive Panoramen eingebettet. "
                                                     "Ein Hotspot ist eine Grafik mit einer Verknüpfung "
                                                     "auf eine Webseite oder ein anderes Panorama. Geben Sie "
                                                     "als URL die Ziel-Adresse und ggf. eine kurze "
                                                     "Beschreibung an.");

    focalTool = windowBuiltPanel<ToolboxFocal>(this);
    blendTool = windowBuiltPanel<ToolboxBlend>(this);
    alignTool = windowBuiltPanel<ToolboxAlign>(this);
    alignMrTool = windowBuiltPanel<ToolboxAlignMr>(this);
    exposureTool = windowBuiltPanel<ToolboxExposure>(this);
    detailsTool = windowBuiltPanel<ToolboxDetails>(this);
    horizonTool = windowBuiltPanel<ToolboxHorizon>(this);
    graphicsTool = windowBuiltPanel<ToolboxGraphics>(this);
    hotspotsTool = new ToolboxHotspots(this);
    renderTool = new ToolboxRender(this);
    gridAlignTool = new ToolboxGridAlign(this);
    focalTool->stitchPending = false;

    // All pages share one layout. Hidden widgets take no room in it, so the window's size follows
    // the one page that setCurrentTool shows.
    for (ToolboxBase* panel : {static_cast<ToolboxBase*>(focalTool), static_cast<ToolboxBase*>(blendTool),
                               static_cast<ToolboxBase*>(alignTool), static_cast<ToolboxBase*>(alignMrTool),
                               static_cast<ToolboxBase*>(hotspotsTool), static_cast<ToolboxBase*>(exposureTool),
                               static_cast<ToolboxBase*>(detailsTool), static_cast<ToolboxBase*>(renderTool),
                               static_cast<ToolboxBase*>(horizonTool), static_cast<ToolboxBase*>(graphicsTool),
                               static_cast<ToolboxBase*>(gridAlignTool)})
        ui.mainLayout->addWidget(panel->getWidget());

    detailed = true;
    mode = cbl::editNone;
    action = taNone;
    showPending = false;
    hidePending = false;
    currentTool = nullptr;
    setCurrentTool(detailsTool);

    dpiScale(this, false);
    // Read after dpiScale, so that both rectangles hold scaled positions.
    stripColumn = ui.CancelButton->geometry();
    stripDetails = ui.detailsButton->geometry();
    // The viewpoint group's heights are scaled by its own toggle; put them back unscaled twice.
    alignMrTool->displacementBox_toggled(alignMrTool->displacementBox->isChecked());
    addDropShadow(ui.Desc);
}

// The panels go before the base class destroys the child widgets, so a panel's destructor can
// still reach its form, as the one of ToolboxExposure does. A deleted QObject leaves its parent's
// list of children, so none is deleted twice.
ToolboxDialog::~ToolboxDialog()
{
    delete focalTool;
    delete blendTool;
    delete alignTool;
    delete alignMrTool;
    delete exposureTool;
    delete detailsTool;
    delete horizonTool;
    delete graphicsTool;
    delete hotspotsTool;
    delete renderTool;
    delete gridAlignTool;
}

void ToolboxDialog::shrinkToFit()
{
    // Fonts and style settings must be applied first, because they change the size hint.
    ensurePolished();
    // Fitted once before the hint is taken, so that the hint already counts the page's height
    // limit, and once more after the resize, when the final size is known.
    fitIntoScreen();
    const QSize hint = sizeHint();
    if (layout())
        layout()->activate();
    if (hint.width() >= 0 && hint.height() >= 0)
        resize(hint);
    fitIntoScreen();
}

void ToolboxDialog::fitIntoScreen()
{
    const QRect area = availableArea ? availableArea(this) : QRect();
    if (area.isEmpty() || !layout())
        return;
    const QMargins frame = cbl::windowFrame(this);
    // The banner and the button strip stay whole; the page gets the rest of the screen's height.
    ui.pageArea->setHeightLimit(QWIDGETSIZE_MAX);
    // The limit of an earlier call has just been lifted. The cached hints must go as well, or the
    // sums below would measure the page as it was cut last time.
    ui.pageArea->widget()->updateGeometry();
    layout()->invalidate();
    const int fixedPart = layout()->sizeHint().height() - ui.pageArea->sizeHint().height();
    const int room = area.height() - frame.top() - frame.bottom();
    // With a screen area 800 high and a frame of 30 above and 10 below, room is 760. If the layout
    // wants 900 and the page 700 of it, the fixed part is 200 and the page is limited to 560.
    ui.pageArea->setHeightLimit(room - fixedPart);
    layout()->invalidate();
    // Only with this constraint, set at the first complete show, does activating the layout resize
    // the window itself, so that height() can be compared with room. A window still 780 high in a
    // room of 760 takes another 20 off the page's limit.
    if (layout()->sizeConstraint() == QLayout::SetFixedSize) {
        layout()->activate();
        // Wrapped texts take their height for the width they get: take off what still overhangs.
        const int excess = height() - room;
        if (excess > 0) {
            ui.pageArea->setHeightLimit(ui.pageArea->heightLimit() - excess);
            layout()->invalidate();
            layout()->activate();
        }
    }
    placeInside();
}

void ToolboxDialog::placeInside()
{
    const QRect area = availableArea ? availableArea(this) : QRect();
    // Also while the show is under way (not yet visible, no longer hidden).
    if (area.isEmpty() || isHidden())
        return;
    cbl::moveInside(this, area);
}

void ToolboxDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    spanBanner();
    // Sizes the window system reports come while the window manager maps the window, with a
    // passing position: the program-wide dialog keeper places the window then.
    if (!event->spontaneous())
        placeInside();
}

void ToolboxDialog::spanBanner()
{
    // Also where a page (a longer translation, its scroll bar) made the window wider than the
    // banner was sized for; the picture is no part of the banner's layout and follows by hand.
    ui.topWidget->setMaximumWidth(std::max(ui.topWidget->minimumWidth(), width()));
    // Widgets are only widened here. bannerWidget and backgroundLabel get narrower again through
    // adjustSize in setCurrentTool.
    for (QWidget* w : {static_cast<QWidget*>(ui.topWidget), ui.bannerWidget, static_cast<QWidget*>(ui.backgroundLabel)})
        if (w->width() < width())
            w->resize(width(), w->height());
}

void ToolboxDialog::setCurrentTool(ToolboxBase* tool)
{
    const bool wide = tool && (tool == focalTool || tool == gridAlignTool);
    // The two wide pages are hidden before the narrower limits are set, so that they no longer
    // count in the layout.
    if (!wide) {
        hidePage(focalTool);
        hidePage(gridAlignTool);
    }
    // Wider where a language's texts need it.
    const QWidget* page = tool ? tool->getWidget() : nullptr;
    const int pageWidth = page ? std::max(page->minimumWidth(), page->minimumSizeHint().width()) : 0;
    // A narrow page that needs 400 because of long texts gets a window of 400 instead of 367; a
    // wide page that needs 400 still gets 460.
    const int windowWidth = std::max(wide ? 460 : 367, pageWidth);
    setMaximumWidth(windowWidth);
    ui.bannerWidget->setMinimumWidth(windowWidth);
    ui.backgroundLabel->setMinimumWidth(windowWidth);
    ui.Desc->setMinimumWidth(wide ? 450 : 356);
    ui.Desc->setMaximumWidth(wide ? 450 : 356);
    ui.Desc->adjustSize();
    ui.bannerWidget->adjustSize();
    ui.backgroundLabel->adjustSize();

    for (ToolboxBase* panel : {static_cast<ToolboxBase*>(focalTool), static_cast<ToolboxBase*>(gridAlignTool),
                               static_cast<ToolboxBase*>(blendTool), static_cast<ToolboxBase*>(alignTool),
                               static_cast<ToolboxBase*>(alignMrTool), static_cast<ToolboxBase*>(hotspotsTool),
                               static_cast<ToolboxBase*>(exposureTool), static_cast<ToolboxBase*>(detailsTool),
                               static_cast<ToolboxBase*>(renderTool), static_cast<ToolboxBase*>(horizonTool),
                               static_cast<ToolboxBase*>(graphicsTool)})
        if (panel != tool)
            hidePage(panel);
    if (tool && tool->getWidget())
        tool->getWidget()->show();
    currentTool = tool;

    // Only the two wide panels are initialised and filled here, with currentTool already pointing
    // to them. A null tool never gets here, because wide implies a tool.
    if (wide) {
        tool->onInit();
        if (MDIChildWin* window = activeWindow())
            tool->formUpdate(window->project);
    }
    // Comes after the page is shown and filled, so that its texts count in the size hint.
    shrinkToFit();
    spanBanner();
}

// Qt also sends show and hide events when the window system restores or minimises a window. The
// flags are set only when the visibility asked for differs from the present one, and before the
// base call, because that call delivers the events.
void ToolboxDialog::setVisible(bool visible)
{
    if (visible && !isVisible())
        showPending = true;
    else if (!visible && isVisible())
        hidePending = true;
    QDialog::setVisible(visible);
}

void ToolboxDialog::showEvent(QShowEvent* event)
{
    // Whichever way the show ends, the window lies inside the screen.
    struct FitOnReturn {
        ToolboxDialog* window;
        ~FitOnReturn() { window->fitIntoScreen(); }
    } fit{this};
    if (!showPending)
        return;
    showPending = false;
    // Paired with EnableAll in hideEvent. It runs even when there is no document and the function
    // returns just below.
    if (PanoMain)
        PanoMain->DisableAll();
    MDIChildWin* window = activeWindow();
    if (!window || !window->project)
        return;
    ui.OkButton->setEnabled(true);
    const cbl::PanoramaEditorHelper* editor = window->project->editor;
    const cbl::tPanoEditMode editMode = editor ? editor->mode : cbl::editNone;
    const bool multiRow = dynamic_cast<cbl::PanoramaMultiRow*>(window->project->document) != nullptr;
    if (editMode == cbl::editPresets) {
        // The presets mode serves two panels, and gridAlignMode picks between them. hideEvent
        // clears it, so it has to be set again before a later show that wants the grid panel.
        if (focalTool->gridAlignMode)
            gridAlignTool->onShow();
        else
            focalTool->onShow();
    } else if (editMode == cbl::editHorizon) {
        horizonTool->onShow();
    } else if (editMode == cbl::editExposure) {
        exposureTool->onShow();
    }
    // Hotspots and rendering are told by the action, not by the edit mode, so they are tested
    // apart from the chain above.
    if (action == taHotspots)
        hotspotsTool->onShow();
    cbl::globalConfig.horizontalMoveOnly = false;
    if (action == taRender)
        renderTool->onShow();
    // Taken after the panels' onShow, so the snapshot includes what they change in the options
    // while opening.
    optionsSnapshot.take(window, editMode == cbl::editPresets && multiRow);
    FormUpdate();
    QDialog::showEvent(event);
    if (editMode != cbl::editPresets && PanoMain) {
        const int W = PanoMain->width();
        // Puts the window's centre at about seven ninths of the main window's width and keeps its
        // height on the screen. For a main window at x 100 and 900 wide and a toolbox 360 wide, x
        // is 100 + 100 + 600 - 180 = 620. The fit on return then corrects a position outside the
        // screen.
        move(PanoMain->x() + W / 9 + (2 * W) / 3 - width() / 2, y());
    }
    // From here on the window follows its layout's size hint by itself, and fitIntoScreen uses its
    // second correction. The constraint waits until the first show has got this far.
    if (layout())
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    setSizeGripEnabled(false);
}

void ToolboxDialog::hideEvent(QHideEvent*)
{
    if (!hidePending)
        return;
    hidePending = false;
    focalTool->gridAlignMode = false;
    if (action == taHotspots)
        hotspotsTool->onHide();
    if (currentTool)
        currentTool->onHide();
    if (PanoMain)
        PanoMain->EnableAll();
}

bool ToolboxDialog::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) {
        // The window itself takes the keyboard focus on activation, so that key presses don't go
        // to whichever control of the page had it last.
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QWidget::event(e);
}

void ToolboxDialog::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::StyleChange && currentTool)
        currentTool->updateStyle();
}

// QDialog calls this for the Escape key and for the close button. It takes the same path as the
// Cancel button in the modes and actions listed; in others, or without a document, the window
// stays open.
void ToolboxDialog::reject()
{
    if (!activeWindow())
        return;
    if (mode == cbl::editPresets || action == taRender || action == taCrop || action == taHotspots)
        on_CancelButton_clicked();
}

void ToolboxDialog::UpdateColorButton(QPushButton* button, QColor colour)
{
    if (!button)
        return;
    const QSize size = button->iconSize();
    QPixmap pixmap(size);
    pixmap.fill(colour);
    {
        // The painter lives in a block of its own, because it must be finished before the pixmap
        // is copied into the icon.
        QPainter painter(&pixmap);
        painter.setPen(QColor(48, 48, 48));
        // The last pixel lies at size minus one: the frame of a 16 by 16 icon runs from 0 to 15,
        // and a line at 16 would fall outside.
        const int w = size.width(), h = size.height();
        painter.drawLine(0, 0, w - 1, 0);
        painter.drawLine(w - 1, 0, w - 1, h - 1);
        painter.drawLine(w - 1, h - 1, 0, h - 1);
        painter.drawLine(0, h - 1, 0, 0);
    }
    // A disabled button would grey the swatch; it shows the colour the chooser opens with.
    QIcon icon(pixmap);
    icon.addPixmap(pixmap, QIcon::Disabled);
    button->setIcon(icon);
}
