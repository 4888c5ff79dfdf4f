#pragma once
// The main window's document area. For now a plain multiple-document area.
#include <QMdiArea>

class MyMDIArea : public QMdiArea {
    Q_OBJECT
public:
    explicit MyMDIArea(QWidget* parent = nullptr) : QMdiArea(parent) {}
};
