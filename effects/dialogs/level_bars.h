/*
 * Two widgets that render into an image of their own size and copy it to the screen. THiLoBar
 * renders anew at each paint, so a changed position needs no more than a repaint. TGradientBar
 * keeps its image until Update is called or the size changes.
 */
#pragma once
// The strips beside the effect dialogs' histograms and curves: two draggable level pointers
// and a grey ramp.
#include <QImage>
#include <QWidget>

#include <cstdint>

class THiLoBar : public QWidget {
    Q_OBJECT
public:
    explicit THiLoBar(QWidget* parent);

    void SetPositionLo(int value);
    void SetPositionHi(int value);
    void SetDown(bool down);
    void Update();
    void initBuffer();
    void PointerPaint(bool high, QPainter* painter);

    // The setters and the mouse keep both positions within 0 to 255, but not in order: posLo may
    // exceed posHi.
    int posHi = 255;
    int posLo = 0;
    bool down = true; // apex at the bottom edge
    // Pixels left free at either side; a pointer reaches 5 pixels to each side of its column.
    int margin = 5;
    int dragging = 0; // 0 none, 1 low, 2 high
    QImage buffer;

signals:
    // Emitted for mouse input only, not by the setters.
    void changed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent*) override {}

private:
    int columnOf(int value) const;
    int valueAt(int px) const;
};

class TGradientBar : public QWidget {
    Q_OBJECT
public:
    explicit TGradientBar(QWidget* parent);

    void Update();
    void initBuffer();

    // Entry 0 is drawn at the left, or at the bottom when vertical.
    uint32_t colors[256];
    int vertical = 0;
    QImage buffer;

protected:
    void mousePressEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    void mouseMoveEvent(QMouseEvent*) override {}
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent*) override {}
};
