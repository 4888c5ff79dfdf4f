#pragma once
// Keeping a window inside the area its screen leaves free (panels and docks excluded),
// the window manager's frame included.
#include <QMargins>
#include <QObject>
#include <QRect>

#include <functional>

class QWidget;

namespace cbl {

// The available geometry of the window's screen; empty without a screen.
QRect screenAvailableArea(const QWidget* window);
// The window manager's frame; before it is known, a title bar and thin borders.
QMargins windowFrame(const QWidget* window);
// The window moved inside area, frame reckoned around its own area; the top-left corner wins
// where it cannot fit whole. Before the window manager has framed the window, its position is
// that of its own area too.
void moveInside(QWidget* window, const QRect& area);
// outer moved the least way into area; the top-left corner wins where it cannot fit whole.
QRect placedInside(const QRect& outer, const QRect& area);
// The window a dialog is centred over: its parent's window, or the first shown one up the
// parents; without one, the active window, else a shown main window; null for none.
QWidget* dialogOwner(const QWidget* dialog);
// The client position of dialog, frame reckoned, centred over ownerFrame (over area when it is
// invalid) and kept inside area.
QPoint centredClientPos(const QWidget* dialog, const QRect& ownerFrame, const QRect& area);

// Watching the application's events: every dialog opens centred over its owner window (unless
// its code placed it) and inside its screen's area (frame included), each time it is shown, and
// is checked again when the window manager's frame arrives; one larger than the area is made
// smaller first. Where the user moves it later, it stays.
class DialogScreenKeeper : public QObject {
public:
    using QObject::QObject;
    // The area a window must lie in; tests put in a screen of their own.
    std::function<QRect(const QWidget*)> areaOf = screenAvailableArea;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace cbl
