/*
 * Turns Qt events on a document canvas into calls on the window's mouse handler, renderer and
 * display properties. Mouse positions are rounded to whole pixels, keys and buttons are packed
 * into codes, and the redraw rectangle passed to the handler decides whether afterHandler
 * repaints. A paint sizes the bitmap, draws the rubber band or the document into it, then shows
 * it. Scroll ranges follow from the content size, set through scrollBars, and the viewport size.
 * Drops end in dropUrls, which opens a project or adds images.
 */
#include "app/shell/docwindow/pano_scroll_canvas.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/paint_canvas.h"
#include "app/shell/progress.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/views/display_props.h"
#include "app/views/mouse_handlers.h"
#include "app/views/preview_renderer.h"
#include "engine/document/global_config.h"
#include "engine/document/panorama_base.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/document/panorama_project.h"
#include "engine/document/projectfile/project_file.h"
#include "engine/imaging/editing/pano_image.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QHelpEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>
#include <cmath>

using cbl::globalConfig;

PanoScrollCanvas::PanoScrollCanvas(MDIChildWin* w, QWidget* parent) : QAbstractScrollArea(parent), window(w)
{
    paintCanvas = new PaintCanvas(this);
    setViewport(paintCanvas);
    // paintEvent covers the whole viewport itself, so Qt is told not to erase a background first,
    // which would flicker.
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt sends moves only while a button is held, and the handler would miss
    // plain hovering.
    setMouseTracking(true);
    paintCanvas->setMouseTracking(true);
    setAcceptDrops(true);
    paintCanvas->setAcceptDrops(true);
    contentWidth = horizontalScrollBar()->maximum();
    contentHeight = verticalScrollBar()->maximum();
}

// Adding 0.5 before floor treats both signs alike: 2.5 gives 3, -2.5 gives -2 and -0.6 gives -1. A
// bare cast would cut towards zero.
int PanoScrollCanvas::toPixel(double c) { return static_cast<int>(std::floor(c + 0.5)); }

int PanoScrollCanvas::keyState(Qt::KeyboardModifiers m, Qt::MouseButtons b)
{
    // The bits add up: Shift with the left button gives 1 + 4 = 5. On a release Qt has already
    // taken the released button out of buttons(), so only buttonCode tells which one it was.
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (b & Qt::LeftButton ? 4 : 0) |
           (b & Qt::RightButton ? 8 : 0);
}

int PanoScrollCanvas::buttonCode(Qt::MouseButton button)
{
    // One button, not a mask: the right button is 2 here but 8 in keyState.
    return button == Qt::LeftButton ? 1 : button == Qt::RightButton ? 2 : 0;
}

void PanoScrollCanvas::updateRanges()
{
    const QSize view = viewport()->size();
    // The range is the part that does not fit: content 1000 wide in a view of 600 scrolls from 0
    // to 400. Content smaller than the view gives 0 to 0 instead of a negative maximum.
    horizontalScrollBar()->setRange(0, std::max(0, contentWidth - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, std::max(0, contentHeight - view.height()));
    verticalScrollBar()->setPageStep(view.height());
}

int PanoScrollCanvas::scrollBars(bool horizontal, int operation, int value)
{
    QScrollBar* bar = horizontal ? horizontalScrollBar() : verticalScrollBar();
    if (!bar)
        return 0;
    switch (operation) {
    case 0:
        viewport()->update();
        // setValue clamps to the current range, so the content length (operation 2) has to be set
        // before a value that needs it. The update calls only queue a paint, which then sees the
        // new value.
        bar->setValue(value);
        viewport()->update();
        return 0;
    case 1:
        return bar->value();
    case 2:
        (horizontal ? contentWidth : contentHeight) = std::max(0, value);
        // Shrinking the content can also pull the current scroll value back into the new range.
        updateRanges();
        return 0;
    case 3:
        return horizontal ? contentWidth : contentHeight;
    default:
        return 0;
    }
}

// After a true result callers may dereference window, project and document without further checks.
bool PanoScrollCanvas::hasDocument() const { return window && window->project && window->project->document; }

void PanoScrollCanvas::afterHandler(const cbl::_trect& redraw)
{
    // Only a right or bottom edge above 1 counts as a wish to redraw. The extent is not used
    // further: the whole viewport is repainted, at once rather than queued.
    if (redraw.right > 1 || redraw.bottom > 1)
        viewport()->repaint();
}

void PanoScrollCanvas::mousePressEvent(QMouseEvent* e)
{
    if (!window->isVisible() || !hasDocument() || !window->mouseHandler)
        return;
    cbl::_trect r;
    window->mouseHandler->ButtonDown(toPixel(e->localPos().x()), toPixel(e->localPos().y()), r,
                                     keyState(e->modifiers(), e->buttons()), buttonCode(e->button()));
    afterHandler(r);
}

void PanoScrollCanvas::mouseReleaseEvent(QMouseEvent* e)
{
    // No handler, no call (a window may be released before its first show).
    if (!window->isVisible() || !window->mouseHandler)
        return;
    cbl::_trect r;
    window->mouseHandler->ButtonUp(toPixel(e->localPos().x()), toPixel(e->localPos().y()), r,
                                   keyState(e->modifiers(), e->buttons()), buttonCode(e->button()));
    afterHandler(r);
}

void PanoScrollCanvas::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (!window->isVisible() || !hasDocument() || !window->mouseHandler)
        return;
    cbl::_trect r;
    // Neither keys nor button are passed on. Qt sends a normal press and release before the double
    // click, so the handler has already seen a single click.
    window->mouseHandler->ButtonDblClick(toPixel(e->localPos().x()), toPixel(e->localPos().y()), r);
    afterHandler(r);
}

void PanoScrollCanvas::mouseMoveEvent(QMouseEvent* e)
{
    if (!window->isVisible() || !hasDocument() || !window->mouseHandler)
        return;
    cbl::_trect r;
    window->mouseHandler->MouseMove(toPixel(e->localPos().x()), toPixel(e->localPos().y()), r,
                                    keyState(e->modifiers(), e->buttons()));
    afterHandler(r);
}

void PanoScrollCanvas::wheelEvent(QWheelEvent* e)
{
    if (!window->mouseHandler)
        return;
    cbl::_trect r;
    // The base class is not called, so the wheel does not move the bars by itself. The delta is in
    // eighths of a degree, usually 120 per notch, and 0 for purely horizontal scrolling.
    window->mouseHandler->Wheel(toPixel(e->position().x()), toPixel(e->position().y()), r,
                                keyState(e->modifiers(), Qt::NoButton), e->angleDelta().y());
    afterHandler(r);
}

void PanoScrollCanvas::focusOutEvent(QFocusEvent* e)
{
    QAbstractScrollArea::focusOutEvent(e);
    if (window->mouseHandler) {
        cbl::_trect r;
        window->mouseHandler->Deactivate(r);
        afterHandler(r);
    }
    if (PanoMain)
        PanoMain->UpdateControls();
}

void PanoScrollCanvas::enterEvent(QEvent*)
{
    if (!window->mouseHandler)
        return;
    cbl::_trect r;
    window->mouseHandler->MouseEnter(r);
    if (viewport())
        afterHandler(r);
}

void PanoScrollCanvas::leaveEvent(QEvent*)
{
    if (!window->mouseHandler)
        return;
    cbl::_trect r;
    window->mouseHandler->MouseLeave(r);
    afterHandler(r);
}

void PanoScrollCanvas::paintEvent(QPaintEvent* e)
{
    // Both branches below draw into paintCanvas->image, so its size must be settled before them.
    paintCanvas->updateBitmapSize();
    if (bandOnly) {
        // Only the band, XOR in white, over what was drawn before.
        QPainter painter(&paintCanvas->image);
        // XOR with white flips the colour bits: 0x102030 becomes 0xEFDFCF, and drawing the same
        // line again restores it. A band is thus removed by repainting it with the same segments,
        // provided the bitmap has not changed in between.
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.setPen(Qt::white);
        for (const Segment& s : band)
            if (s.x0 != -1)
                painter.drawLine(s.x0, s.y0, s.x1, s.y1);
    } else if (hasDocument()) {
        const int sx = horizontalScrollBar()->value();
        const int sy = verticalScrollBar()->value();
        // The main window hears of scrolling only when the position differs from the last paint.
        // The new position is stored first, so a paint set off by the notification does not notify
        // again.
        if (sx != window->lastScrollX || sy != window->lastScrollY) {
            window->lastScrollX = sx;
            window->lastScrollY = sy;
            window->notifyMain(1710);
        }
        if (window->renderer)
            window->renderer->render(window->project->document, window->displayProps, paintCanvas->image, e->rect());
    }
    // Runs even without a document, because nothing else fills a widget declared opaque.
    paintCanvas->paintCanvas();
}

void PanoScrollCanvas::resizeEvent(QResizeEvent*)
{
    // The view size has changed, so ranges and page steps are renewed before the display
    // properties work with the bars.
    updateRanges();
    if (window->displayProps)
        window->displayProps->UpdateScrollBars();
    window->notifyMain(1711);
}

bool PanoScrollCanvas::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip && hasDocument() && window->project->editor &&
        window->project->editor->mode == 1 && window->imageTooltips) {
        tooltip(static_cast<QHelpEvent*>(e));
        return true;
    }
    return QAbstractScrollArea::event(e);
}

bool PanoScrollCanvas::viewportEvent(QEvent* e)
{
    if (e->type() == QEvent::ToolTip)
        return event(e);
    // Tooltips sent to event() keep viewport coordinates, which tooltip() relies on when it adds
    // the scroll offset.
    return QAbstractScrollArea::viewportEvent(e);
}

void PanoScrollCanvas::tooltip(QHelpEvent* e)
{
    const cbl::DisplayProps* props = window->displayProps;
    const int vx = horizontalScrollBar()->value() + e->x();
    const int vy = verticalScrollBar()->value() + e->y();
    const int x = props ? props->toDocument(vx) : vx;
    const int y = props ? props->toDocument(vy) : vy;
    for (cbl::InputImage* image : window->project->document->images) {
        const cbl::PanoImage* work = image ? image->workImage : nullptr;
        const cbl::PanoImage* full = image ? image->fullImage : nullptr;
        if (!work || !full)
            continue;
        // The right and bottom edges are exclusive: position 100 with width 50 covers 100 to 149,
        // so adjoining images do not share a column. Where images overlap, the first in the list
        // is named.
        if (x >= work->positionX && x < work->positionX + work->width && y >= work->positionY &&
            y < work->positionY + work->height) {
            QToolTip::showText(e->globalPos(), QString::fromStdWString(full->fileInfo.fileName), this);
            return;
        }
    }
    QToolTip::hideText();
    e->ignore();
}

void PanoScrollCanvas::contextMenuEvent(QContextMenuEvent* e)
{
    if (hasDocument() && window->inputMenuEnabled && PanoMain && PanoMain->ui.menuInputImages)
        PanoMain->ui.menuInputImages->popup(e->globalPos());
    else
        e->ignore();
}

void PanoScrollCanvas::dragEnterEvent(QDragEnterEvent* e)
{
    // Qt delivers a drop only after the drag was accepted, so drags without URLs are turned away
    // here.
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void PanoScrollCanvas::dropEvent(QDropEvent* e)
{
    e->acceptProposedAction();
    if (e->mimeData()->hasUrls())
        dropUrls(e->mimeData()->urls());
}

void PanoScrollCanvas::dropUrls(const QList<QUrl>& urls)
{
    // Override cursors stack, so each way out of this function has to restore exactly one and
    // close the progress display.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Progress::Show(0, nullptr);
    std::vector<std::wstring> paths;
    for (const QUrl& url : urls) {
        // Empty for a URL that is not a local file, such as a web address; those are skipped.
        const QString local = url.toLocalFile();
        if (local.isEmpty())
            continue;
        std::wstring path = local.toStdWString();
        std::replace(path.begin(), path.end(), L'\\', L'/');
        paths.push_back(path);
    }
    std::sort(paths.begin(), paths.end());
    // Only the first path is tested, and sorting goes by character code. With a.jpg sorting before
    // a project file, all paths go to loadImages.
    if (!paths.empty() && cbl::ProjectFile::isProject(paths.front())) {
        QApplication::restoreOverrideCursor();
        Progress::Close();
        VexoraQT::loadProject(paths.front(), false);
        return;
    }
    cbl::PanoramaBase* doc = hasDocument() ? window->project->document : nullptr;
    if (doc && !paths.empty() &&
        doc->loadImages(paths, globalConfig.exifAutoRotate, nullptr, globalConfig.mpsr, false))
        globalConfig.importDir = QFileInfo(QString::fromStdWString(paths.front())).absolutePath().toStdWString();
    Progress::Close();
    if (PanoMain && PanoMain->mdiArea) {
        if (auto* active = dynamic_cast<MDIChildWin*>(PanoMain->mdiArea->activeSubWindow())) {
            if (globalConfig.zoomAfterLoad == 2)
                active->ZoomFullHeight();
            else if (globalConfig.zoomAfterLoad == 1)
                active->ZoomFullView();
        }
    }
    // A non-null doc came through hasDocument, so window->project is known to exist here.
    if (doc && window->project->status.stitchState == 1 && window->project->editor) {
        window->project->editor->mode = cbl::editImageOrder;
        window->project->editor->current = -1;
    }
    // This refresh runs whether or not images were loaded.
    window->EditMode(1);
    if (window->displayProps)
        window->displayProps->UpdateScrollBars();
    window->UpdateTitle();
    if (PanoMain)
        PanoMain->UpdateControls();
    viewport()->repaint();
    window->rearrangeImageManager();
    QApplication::restoreOverrideCursor();
}
