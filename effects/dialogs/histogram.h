#pragma once
// Colour histograms of the effect's source image and the bar chart that shows one.
#include <QImage>
#include <QWidget>

// 768 counters: red 0 ... 255, green 256 ... 511, blue 512 ... 767. Lines of 8-bit pixels
// (blue, green, red, fourth); the fourth component is not looked at.
void doHistogram(int* hist, unsigned char* (*getLine)(int y), int width, int height);
// The same for 16-bit components; each counts by its high byte.
void doHistogram16(int* hist, unsigned char* (*getLine)(int y), int width, int height);

class THistogram : public QWidget {
    Q_OBJECT
public:
    explicit THistogram(QWidget* parent);
    ~THistogram() override;

    void SetRed(bool on);
    void SetGreen(bool on);
    void SetBlue(bool on);
    void SetGray(bool on);
    void Update();
    void initBuffer();

    int* bins; // 768 counters the owner fills
    QImage buffer;
    bool showRed = true;
    bool showGreen = true;
    bool showBlue = true;
    bool showGray = true;

protected:
    void mousePressEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    void mouseMoveEvent(QMouseEvent*) override {}
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent*) override {}

private:
    void plotChannel(const int* counts, int maxCount, QRgb (*colour)(int idx));
};
