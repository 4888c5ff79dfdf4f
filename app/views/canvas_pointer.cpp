/*
 * Reads, moves and shapes the mouse pointer through QCursor, with global coordinates where no
 * widget is given.
 */
#include "app/views/canvas_pointer.h"

#include <QCursor>
#include <QWidget>

namespace cbl {

namespace {
CanvasPointer realPointer;
CanvasPointer* inUse = &realPointer;
} // namespace

QPoint CanvasPointer::position(const QWidget* widget)
{
    return widget ? widget->mapFromGlobal(QCursor::pos()) : QCursor::pos();
}

void CanvasPointer::moveTo(const QWidget* widget, QPoint at)
{
    QCursor::setPos(widget ? widget->mapToGlobal(at) : at);
}

void CanvasPointer::setShape(QWidget* widget, Qt::CursorShape shape)
{
    if (widget)
        widget->setCursor(shape);
}

CanvasPointer* CanvasPointer::current() { return inUse; }

// Just the address is kept, so a replacement must outlive its use here.
void CanvasPointer::replace(CanvasPointer* pointer) { inUse = pointer ? pointer : &realPointer; }

} // namespace cbl
