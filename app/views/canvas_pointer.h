#pragma once
// The mouse pointer as the dialog canvases move and shape it. Tests put their own in place:
// an offscreen platform has no pointer to move, and a warp may be ignored (Wayland).
#include <QPoint>
#include <Qt>

class QWidget;

namespace cbl {

class CanvasPointer {
public:
    virtual ~CanvasPointer() = default;
    // Where the pointer is, in the widget's coordinates.
    virtual QPoint position(const QWidget* widget);
    // Asks the platform to put the pointer there; it may not.
    virtual void moveTo(const QWidget* widget, QPoint at);
    virtual void setShape(QWidget* widget, Qt::CursorShape shape);

    // The pointer in use; never null. Replacing it does not take ownership.
    static CanvasPointer* current();
    static void replace(CanvasPointer* pointer); // null: the real pointer again
};

} // namespace cbl
