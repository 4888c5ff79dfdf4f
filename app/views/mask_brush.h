#pragma once
// The mask editor's brush: a square stamp of size x size cells, 0xff where the brush paints.
// A dab writes the stamp into an image's transparency (masked = fully transparent).
#include <cstdint>
#include <vector>

namespace cbl {

class PanoImage;

class MaskBrush {
public:
    std::vector<uint8_t> shape; // row by row; empty while the size is below 1
    int size = 0;               // side of the stamp in image pixels
    int type = 0;               // 0 round, 1 square

    // Rebuilds the stamp; nothing when the size is unchanged.
    void setBrushSize(int size);
    // 0 round, 1 square; other values and an unchanged type do nothing.
    void setBrushType(int type);

    // One dab centred on (x, y), clipped to the image: transparency 255 (65535 for 16-bit
    // images) when adding, 0 when erasing; colours untouched. Nothing for images of other types.
    void applyBrush(PanoImage* image, int x, int y, bool add) const;
    // Dabs about a tenth of the size apart from (x0, y0) to (x1, y1), both ends included;
    // returns how many.
    int stroke(PanoImage* image, double x0, double y0, double x1, double y1, bool add) const;

private:
    void rebuild();
};

} // namespace cbl
