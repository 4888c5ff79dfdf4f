#pragma once
// The image manager's content widget: it asks for the dock size the user left it at, so that
// the dock opens at that size (width in a side area, height at the top or bottom).
#include <QWidget>

class ManagerContent : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    QSize sizeHint() const override;
};
