#include "common/widgets/screen_fit.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace cbl {

QRect screenAvailableArea(const QWidget* window)
{
    const QScreen* screen = window ? window->screen() : nullptr;
    return screen ? screen->availableGeometry() : QRect();
}

QMargins windowFrame(const QWidget* window)
{
    const QMargins assumed(4, 30, 4, 4);
    if (window->isVisible() && window->windowHandle()) {
        const QMargins m = window->windowHandle()->frameMargins();
        if (!m.isNull())
            return m;
    }
    return assumed;
}

void moveInside(QWidget* window, const QRect& area)
{
    if (area.isEmpty())
        return;
    const QMargins frame = windowFrame(window);
    const QRect client = window->geometry();
    const QRect outer(client.topLeft() - QPoint(frame.left(), frame.top()), client.size().grownBy(frame));
    QPoint shift;
    if (outer.right() > area.right())
        shift.rx() = area.right() - outer.right();
    if (outer.left() + shift.x() < area.left())
        shift.rx() = area.left() - outer.left();
    if (outer.bottom() > area.bottom())
        shift.ry() = area.bottom() - outer.bottom();
    if (outer.top() + shift.y() < area.top())
        shift.ry() = area.top() - outer.top();
    if (!shift.isNull())
        window->move(window->pos() + shift);
}

} // namespace cbl
