#pragma once
// A one-time hint: an information box with OK and "do not show again" above the button row.
#include <QString>

class QCheckBox;
class QMessageBox;
class QWidget;

class NotificationBox {
public:
    // Runs the box modally; true when the check box was ticked as it closed (OK, Escape and
    // the close button alike).
    static bool show(QWidget* parent, const QString& title, const QString& text);

    // Moves the box's button row one grid row down and puts check where it was; leaves the
    // box as it is when it has no grid layout or no button box.
    static void placeCheckBox(QMessageBox& box, QCheckBox* check);
};
