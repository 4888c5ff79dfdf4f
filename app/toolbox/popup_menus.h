#pragma once
// Small menu and style classes the toolbox panels share: the menu that carries a slider
// popup, a menu showing its entries' tooltips, and styles that size menu icons.
#include <QMenu>
#include <QProxyStyle>

// While open it receives every mouse move; moves over the document view go on to its
// canvas so that the view's hover feedback stays alive.
class PopupMenu : public QMenu {
    Q_OBJECT
public:
    using QMenu::QMenu;
    QWidget* viewport = nullptr; // not owned; set by the owner before each popup
    QWidget* canvas = nullptr;   // not owned; a PanoScrollCanvas

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

class TooltipMenu : public QMenu {
    Q_OBJECT
public:
    using QMenu::QMenu;

protected:
    bool event(QEvent* event) override;
};

// Menu entry icons at 32 x scale pixels.
class MyIconStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    double scale = 1.0;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

// Named for the grid-layout menu; its icons are 32 pixels as well.
class MyIconStyle64 : public MyIconStyle {
public:
    using MyIconStyle::MyIconStyle;
};

// A fresh instance of the application's style, or of its base style when the application
// style is itself a proxy; the caller owns it (a proxy style takes it over).
QStyle* freshApplicationBaseStyle();
