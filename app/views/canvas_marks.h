#pragma once
// Brush outlines of the mask canvas, drawn by inverting bitmap pixels: drawn twice, the
// bitmap is as before. Positions are viewport pixels, rounded as (int)(v + 0.5).
class QImage;

namespace cbl {

// max(1, (int)(2 pi radius)) steps around a circle, bounded so that an absurd radius from
// a file or a zoom cannot stall a paint.
int ringSteps(double radius);

// Inverts pixel (x, y) when it lies inside a 32-bit bitmap.
void invertCanvasPixel(QImage& bitmap, int x, int y);

// A square of side s window pixels centred on (x, y): the rows y0 and y0 + s from x0 to
// x0 + s inclusive, then the columns between them.
void invertSquareOutline(QImage& bitmap, double x, double y, int s);

// A closed circle of the radius around (x, y), every position inverted once.
void invertRoundOutline(QImage& bitmap, double x, double y, double radius);

} // namespace cbl
