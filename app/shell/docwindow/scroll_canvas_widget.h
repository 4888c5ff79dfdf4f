#pragma once
// The scrolling canvas of the dialogs: its owner draws into it through a render host.
#include <QAbstractScrollArea>

class PaintCanvas;
namespace cbl {
class PRenderHost;
}

class ScrollCanvasWidget : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit ScrollCanvasWidget(QWidget* parent = nullptr);

    cbl::PRenderHost* host = nullptr; // not owned
    PaintCanvas* paintCanvas = nullptr;
    bool passKeys = true; // keys not taken scroll the area

    // True for a key the subclass consumes.
    virtual bool keyPressed(QKeyEvent* event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};
