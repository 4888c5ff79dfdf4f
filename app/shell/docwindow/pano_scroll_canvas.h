#pragma once
// The scrolling canvas of a document window: the renderer draws into its viewport on every
// paint, mouse input goes to the window's mouse handler, dropped files are loaded.
#include "common/trect.h"

#include <QAbstractScrollArea>

class QHelpEvent;
class QUrl;

class MDIChildWin;
class PaintCanvas;

class PanoScrollCanvas : public QAbstractScrollArea {
    Q_OBJECT
public:
    PanoScrollCanvas(MDIChildWin* window, QWidget* parent);

    MDIChildWin* window = nullptr; // not owned
    PaintCanvas* paintCanvas = nullptr;
    int contentWidth = 0;
    int contentHeight = 0;

    // The bars' ranges from the content size and the viewport.
    void updateRanges();
    // The host's scroll-bar access: 0 set the value, 1 read it, 2 set the content length,
    // 3 read it; 0 for any other operation.
    int scrollBars(bool horizontal, int operation, int value);
    // What a drop of these URLs does: a project sorting first is opened, else all files are
    // added to the document.
    void dropUrls(const QList<QUrl>& urls);

    // A rubber band of two segments; while set, a repaint draws only them in white XOR.
    struct Segment {
        int x0 = -1, y0 = -1, x1 = -1, y1 = -1;
    };
    Segment band[2];
    bool bandOnly = false;

    // Rounded to the nearest integer, halves up.
    static int toPixel(double coordinate);
    // 1 Shift, 2 Control, 4 left button, 8 right button.
    static int keyState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
    static int buttonCode(Qt::MouseButton button);

    // A slider popup holds the mouse; it hands moves over the view on to the handler directly.
    void forwardMouseMove(QMouseEvent* event) { mouseMoveEvent(event); }

protected:
    bool event(QEvent* event) override;
    // Tooltips arrive at the viewport; they are the canvas's own.
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool hasDocument() const;
    void afterHandler(const cbl::_trect& redraw);
    void tooltip(QHelpEvent* event);
};
