#pragma once
// The curve area of the tone-curve dialog: edits one channel of the curve state in place, by
// control points (curve and linear mode) or by drawing the table (manual mode).
#include "common/geometry_types.h"

#include <QImage>
#include <QWidget>

#include <cstdint>

struct _CurveChannel;

class TCurveEdit : public QWidget {
    Q_OBJECT
public:
    explicit TCurveEdit(QWidget* parent);
    ~TCurveEdit() override;

    void SetMode(int mode);
    void UpdateCurves();
    void RenderCurves();
    void RenderSegment(int a, int b, int c, int d);
    void RenderLine(int i, int j);
    void Smooth();
    bool hold_point(cbl::tpoint p, int x, int y) const;
    void Set_Active(int x, int y);
    void check_delete(int index);
    void check_insert(int x, int y);
    void InsertPoint(int x, int y);
    void initBuffer();
    void Update();
    void DrawRaster(QPainter* painter);
    void DrawPoints(QPainter* painter);

    int32_t mode = 1; // 0 manual, 1 curve, 2 linear
    _CurveChannel* curve = nullptr;
    QRgb penColor;
    int32_t histogram[3][256] = {};
    int32_t histChannel = 0; // 0 the sum, 1 red, 2 green, 3 blue
    QImage buffer;
    int32_t deletedIndex = -1;
    int32_t lastX = -1, lastY = -1;
    int32_t activePoint = -1;

signals:
    void changed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent*) override {}

private:
    double scaleX() const { return (width() - 2) / 256.0; }
    double scaleY() const { return (height() - 2) / 256.0; }
    // The mouse position in curve units, unclamped.
    QPoint toCurve(const QPoint& pos) const;
    int entryY(int value) const;
    bool nearAnyPoint(int x, int y) const;
    void drawManualLine(int fromX, int fromY, int toX, int toY);
};
