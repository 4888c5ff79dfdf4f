#pragma once
// The interface is designed in fixed pixel sizes and enlarged at run time by one factor.
#include <QSize>
#include <QString>

class QAbstractButton;
class QAction;
class QPushButton;
class QWidget;

// The one interface scale factor, for every screen.
constexpr double kInterfaceScale = 1.2;

// Scales the widget and all its children: limits, sizes, (with withPosition) the position in
// its parent, fonts and icon sizes. It keeps no record: scaling twice scales twice.
void dpiScale(QWidget* widget, bool withPosition);

// An action icon of one size gains an enlarged pixmap; a 16/32 pair gains a small one.
void scaleActionIcon(QAction* action);

// The button's icon from path and, when it exists, its "@2x" variant.
void setIconAtNx(QAbstractButton* button, const QString& path, const QSize& size);

namespace ThemeHelpers {
// The button's icon with its colours inverted (alpha kept) for the dark theme.
void invertIcon(QPushButton* button);
} // namespace ThemeHelpers
