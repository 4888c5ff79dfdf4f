#include "common/widgets/screen_fit.h"

#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QVariant>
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

bool DialogScreenKeeper::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Move)
        return false;
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (!dialog || !dialog->isWindow())
        return false;
    // The frame the last placing saw, kept on the dialog itself.
    const char* const seen = "vxPlacedFrame";
    const QMargins m = dialog->windowHandle() ? dialog->windowHandle()->frameMargins() : QMargins();
    const QRect frame(m.left(), m.top(), m.right(), m.bottom());
    if (type == QEvent::Move && dialog->property(seen).toRect() == frame)
        return false;
    dialog->setProperty(seen, frame);
    if (type == QEvent::Show && areaOf) {
        // A dialog whose least size is larger than the screen leaves gets a smaller one before
        // the window manager sees it, so that it can be placed (or maximised) inside.
        const QRect area = areaOf(dialog);
        const QMargins f = windowFrame(dialog);
        const QSize room(area.width() - f.left() - f.right(), area.height() - f.top() - f.bottom());
        if (!area.isEmpty() && room.isValid()) {
            if (dialog->minimumWidth() > room.width() || dialog->minimumHeight() > room.height())
                dialog->setMinimumSize(dialog->minimumSize().boundedTo(room));
            if (!dialog->isMaximized() && (dialog->width() > room.width() || dialog->height() > room.height()))
                dialog->resize(dialog->size().boundedTo(room));
        }
    }
    if (type == QEvent::Show) {
        // After the dialog's own show, which centres it over its parent.
        QTimer::singleShot(0, dialog, [this, dialog] {
            if (areaOf && dialog->isVisible())
                moveInside(dialog, areaOf(dialog));
        });
    } else if (areaOf) {
        moveInside(dialog, areaOf(dialog));
    }
    return false;
}

} // namespace cbl
