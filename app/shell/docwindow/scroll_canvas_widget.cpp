/*
 * Lets an owner draw into a scrollable area: each paint settles the bitmap, has the host render
 * into it and shows it, and each resize has the host update the scroll bars.
 */
#include "app/shell/docwindow/scroll_canvas_widget.h"

#include "app/shell/docwindow/paint_canvas.h"
#include "app/views/render_host.h"

#include <QPaintEvent>

ScrollCanvasWidget::ScrollCanvasWidget(QWidget* parent) : QAbstractScrollArea(parent)
{
    paintCanvas = new PaintCanvas(this);
    setViewport(paintCanvas);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    paintCanvas->setMouseTracking(true);
}

bool ScrollCanvasWidget::keyPressed(QKeyEvent*) { return false; }

void ScrollCanvasWidget::keyPressEvent(QKeyEvent* event)
{
    if (keyPressed(event))
        return;
    // An ignored key event travels on to the parent widget, so with passKeys off the parent can
    // still use it.
    if (passKeys)
        QAbstractScrollArea::keyPressEvent(event);
    else
        event->ignore();
}

void ScrollCanvasWidget::paintEvent(QPaintEvent* event)
{
    paintCanvas->updateBitmapSize();
    if (host)
        host->renderCanvas(paintCanvas->image, event->rect());
    paintCanvas->paintCanvas();
}

void ScrollCanvasWidget::resizeEvent(QResizeEvent*)
{
    if (host)
        host->updateScrollBars();
}
