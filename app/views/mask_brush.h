#pragma once
// The mask editor's brush: a square stamp of size x size cells, 0xff where the brush paints.
#include <cstdint>
#include <vector>

namespace cbl {

class MaskBrush {
public:
    std::vector<uint8_t> shape; // row by row; empty while the size is below 1
    int size = 0;               // side of the stamp in image pixels
    int type = 0;               // 0 round, 1 square

    // Rebuilds the stamp; nothing when the size is unchanged.
    void setBrushSize(int size);
    // 0 round, 1 square; other values and an unchanged type do nothing.
    void setBrushType(int type);

private:
    void rebuild();
};

} // namespace cbl
