#pragma once
// Overlay drawing straight into the 32-bit rows of a canvas image: points, lines, rectangles,
// quadrilaterals and quarter circles. Colours are 0xTTRRGGBB, TT the transparency (0 opaque).
#include "common/geometry_types.h"
#include "common/trect.h"

#include <cstdint>

class QImage;

namespace cbl {

class LineDrawer {
public:
    bool antiAlias = false;

    virtual ~LineDrawer() = default;
    virtual int width() = 0;
    virtual int height() = 0;
    virtual uint32_t* scanLine(int y) = 0;

    // Non-finite points draw nothing.
    void setPixel(double x, double y, int colour);
    void drawLine(_tpointd& p0, _tpointd& p1, int colour);
    // Four positions on, two off, anchored to the canvas diagonals.
    void drawDashedLine(_tpointd& p0, _tpointd& p1, int colour);
    // Two pixels wide: up and left of the line.
    void drawLine2(_tpointd& p0, _tpointd& p1, int colour);
    // Drawn twice, the canvas is as before.
    void invertLine(_tpointd* p0, _tpointd* p1);
    // Inverts every second position, starting one after p0.
    void drawFocusLine(_tpointd* p0, _tpointd* p1);
    // Fills left <= x < right, top <= y < bottom.
    void drawRect(_trect r, int colour);
    // The closed outline of points[0..3]; with skipInvalid, edges touching a corner whose y is
    // above 100000 are left out. The last five parameters do not change the drawing.
    void drawPolygon(_tpointd* points, int colour, bool thick, bool skipInvalid, int = 0, int = 0, bool = false,
                     bool = false, bool = false);
    // Quadrant 0 lower right, 1 lower left, 2 upper right, 3 upper left, in 0x464646.
    void drawCircleSegmentAA(double cx, double cy, double r, int quadrant, int = 0);

private:
    enum class Stroke { plain, dashed, invert, focus, wide };
    void stroke(_tpointd p0, _tpointd p1, Stroke kind, int colour);
    void plot(double x, double y, Stroke kind, int colour, int index);
    void invertAt(double x, double y);
    void blend(int x, int y, uint32_t colour, int weight);
};

// Draws into the QImage object a canvas holds (not its buffer), so that it follows the canvas
// when it re-allocates the image at another size.
class LineDrawerQt : public LineDrawer {
public:
    QImage* image = nullptr;

    explicit LineDrawerQt(QImage* image) : image(image) {}
    int width() override;
    int height() override;
    uint32_t* scanLine(int y) override;
};

} // namespace cbl
