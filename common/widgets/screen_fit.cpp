#include "common/widgets/screen_fit.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QEvent>
#include <QScreen>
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

namespace {

// The client position that brings the window, frame included, inside area.
QPoint insideFrom(const QWidget* window, QPoint client, const QRect& area)
{
    const QMargins frame = windowFrame(window);
    const QRect outer(client - QPoint(frame.left(), frame.top()), window->size().grownBy(frame));
    return client + (placedInside(outer, area).topLeft() - outer.topLeft());
}

// Kept on the dialog: the frame the last placing saw, the client position the keeper settled
// on, and whether the keeper chose the position itself.
const char* const kSeenFrame = "vxPlacedFrame";
const char* const kSettledAt = "vxSettledAt";
const char* const kCentred = "vxCentred";
const char* const kCentredRect = "vxCentredRect";

QRect frameKey(const QDialog* dialog)
{
    const QMargins m = dialog->windowHandle() ? dialog->windowHandle()->frameMargins() : QMargins();
    return QRect(m.left(), m.top(), m.right(), m.bottom());
}

// Placed by its client area: for a window, move() means the frame's corner once the frame is
// known and the client's before, and the two cannot be told apart while the window manager maps
// the window. Size and position stay marked as the dialog's own code left them.
void putAt(QDialog* dialog, const QPoint& client)
{
    if (dialog->geometry().topLeft() == client)
        return;
    const bool moved = dialog->testAttribute(Qt::WA_Moved);
    const bool resized = dialog->testAttribute(Qt::WA_Resized);
    dialog->setGeometry(QRect(client, dialog->size()));
    dialog->setAttribute(Qt::WA_Moved, moved);
    dialog->setAttribute(Qt::WA_Resized, resized);
}

// The rectangle a dialog is centred over. A maximised window fills its screen's area, also
// while the window manager has not yet given it that size (a box asked right after start-up).
QRect ownerRect(const QWidget* owner, const std::function<QRect(const QWidget*)>& areaOf)
{
    if (!owner)
        return QRect();
    if (owner->isMaximized() || owner->isFullScreen()) {
        const QRect area = areaOf(owner);
        if (!area.isEmpty())
            return area;
    }
    return owner->frameGeometry();
}

bool isPlaced(const QDialog* dialog)
{
    const Qt::WindowType type = dialog->windowType();
    return dialog->isWindow() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen;
}

} // namespace

void moveInside(QWidget* window, const QRect& area)
{
    if (area.isEmpty())
        return;
    const QPoint shift = insideFrom(window, window->geometry().topLeft(), area) - window->geometry().topLeft();
    if (shift.isNull())
        return;
    // Kept inside is not placed: a dialog shown again is still centred over its window.
    const bool moved = window->testAttribute(Qt::WA_Moved);
    window->move(window->pos() + shift);
    window->setAttribute(Qt::WA_Moved, moved);
}

QRect placedInside(const QRect& outer, const QRect& area)
{
    if (area.isEmpty())
        return outer;
    QPoint shift;
    if (outer.right() > area.right())
        shift.rx() = area.right() - outer.right();
    if (outer.left() + shift.x() < area.left())
        shift.rx() = area.left() - outer.left();
    if (outer.bottom() > area.bottom())
        shift.ry() = area.bottom() - outer.bottom();
    if (outer.top() + shift.y() < area.top())
        shift.ry() = area.top() - outer.top();
    return outer.translated(shift);
}

QWidget* dialogOwner(const QWidget* dialog)
{
    // A hidden parent (a progress box put away, a panel not shown yet) has no place to centre
    // over: its own owner has.
    for (QWidget* p = dialog->parentWidget(); p; p = p->parentWidget()) {
        p = p->window();
        if (p->isVisible() && !p->isMinimized())
            return p;
    }
    QWidget* active = QApplication::activeWindow();
    if (active && active != dialog && active->isVisible() && !active->isMinimized())
        return active;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != dialog && qobject_cast<QMainWindow*>(w) && w->isVisible() && !w->isMinimized())
            return w;
    return nullptr;
}

QPoint centredClientPos(const QWidget* dialog, const QRect& ownerFrame, const QRect& area)
{
    const QMargins frame = windowFrame(dialog);
    const QSize outerSize = dialog->size().grownBy(frame);
    const QPoint centre = ownerFrame.isValid() ? ownerFrame.center() : area.center();
    const QRect outer(centre - QPoint((outerSize.width() - 1) / 2, (outerSize.height() - 1) / 2), outerSize);
    return placedInside(outer, area).topLeft() + QPoint(frame.left(), frame.top());
}

bool DialogScreenKeeper::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::ShowToParent && type != QEvent::Move)
        return false;
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (!dialog || !isPlaced(dialog) || !areaOf || event->spontaneous())
        return false;
    if (type == QEvent::Show) {
        dialog->setProperty(kSeenFrame, frameKey(dialog));
        dialog->setProperty(kSettledAt, QVariant());
        dialog->setProperty(kCentredRect, QVariant());
        const QRect area = areaOf(dialog);
        // A dialog whose least size is larger than the screen leaves gets a smaller one before
        // the window manager sees it, so that it can be placed (or maximised) inside.
        const QMargins f = windowFrame(dialog);
        const QSize room(area.width() - f.left() - f.right(), area.height() - f.top() - f.bottom());
        if (!area.isEmpty() && room.isValid()) {
            if (dialog->minimumWidth() > room.width() || dialog->minimumHeight() > room.height())
                dialog->setMinimumSize(dialog->minimumSize().boundedTo(room));
            if (!dialog->isMaximized() && (dialog->width() > room.width() || dialog->height() > room.height()))
                dialog->resize(dialog->size().boundedTo(room));
        }
        // Over its owner, unless its code put it somewhere: the dialog's own show handling may
        // be left out (or centre over a hidden parent), so the keeper does it for every one.
        // While it is shown the place counts as chosen, so that no later show handling moves it.
        const bool centre = !dialog->testAttribute(Qt::WA_Moved) && !dialog->isMaximized();
        dialog->setProperty(kCentred, centre);
        if (centre) {
            const QWidget* owner = dialogOwner(dialog);
            putAt(dialog, centredClientPos(dialog, ownerRect(owner, areaOf), area));
            dialog->setAttribute(Qt::WA_Moved, true);
            dialog->setProperty(kCentredRect, dialog->geometry());
        } else if (!dialog->isMaximized()) {
            putAt(dialog, insideFrom(dialog, dialog->geometry().topLeft(), area));
        }
        return false;
    }
    if (type == QEvent::ShowToParent) {
        // After the dialog's own show handling: where it stands now is where it was meant to be,
        // before the window manager's first, passing reports of its place arrive.
        const bool centred = dialog->property(kCentred).toBool();
        if (centred)
            dialog->setAttribute(Qt::WA_Moved, false); // centred again at the next show
        if (dialog->isMaximized())
            return false;
        // A message box takes its size only in its own show handling: where that changed the
        // size and left the place, the box is centred again with the size it shows.
        const QRect centredAt = dialog->property(kCentredRect).toRect();
        if (centred && dialog->geometry().topLeft() == centredAt.topLeft() && dialog->size() != centredAt.size()) {
            const QWidget* owner = dialogOwner(dialog);
            putAt(dialog, centredClientPos(dialog, ownerRect(owner, areaOf), areaOf(dialog)));
        }
        const QPoint settled = insideFrom(dialog, dialog->geometry().topLeft(), areaOf(dialog));
        putAt(dialog, settled);
        dialog->setProperty(kSettledAt, settled);
        return false;
    }
    // The window manager's frame has arrived: the settled place is checked again with it.
    // Where the window stands at this moment is not used; it may be a passing report.
    const QRect frame = frameKey(dialog);
    if (dialog->property(kSeenFrame).toRect() == frame)
        return false;
    dialog->setProperty(kSeenFrame, frame);
    const QVariant settled = dialog->property(kSettledAt);
    if (!settled.isValid() || dialog->isMaximized())
        return false;
    const QPoint at = insideFrom(dialog, settled.toPoint(), areaOf(dialog));
    if (at != settled.toPoint()) {
        dialog->setProperty(kSettledAt, at);
        putAt(dialog, at);
    }
    return false;
}

} // namespace cbl
