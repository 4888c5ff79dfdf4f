#pragma once
// A widget that owns an off-screen picture, which renderers write, and paints it.
#include <QImage>
#include <QWidget>

class PaintCanvas : public QWidget {
    Q_OBJECT
public:
    explicit PaintCanvas(QWidget* parent = nullptr);

    QImage image; // 32-bit RGB; its size follows the widget's, 10 in place of 0

    // A new picture when the widget's size changed; its pixels are undefined until drawn.
    void updateBitmapSize();
    // Alpha to 255, then the picture onto the widget.
    void paintCanvas();
    // Sets the alpha byte of every pixel of a 32-bit image to 255.
    static void makeOpaque(QImage& image);

protected:
    void paintEvent(QPaintEvent* event) override;
};
