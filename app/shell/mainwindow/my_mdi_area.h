#pragma once
// The main window's document area; every part that needs the active document asks it.
#include <QMdiArea>

class MyMDIArea : public QMdiArea {
    Q_OBJECT
public:
    explicit MyMDIArea(QWidget* parent = nullptr) : QMdiArea(parent) {}

    // The current sub-window; without one, none while a dialog is active, else the last one
    // in activation order, which it activates.
    QMdiSubWindow* activeSubWindow();
};
