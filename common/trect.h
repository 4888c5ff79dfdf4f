#pragma once
// Integer rectangles and the few operations on them that previews use for pending areas.
#include <cstdint>

namespace cbl {

// Pixel rectangle; right and bottom are exclusive where a user says so.
struct _trect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

// a becomes the bounding rectangle of a and b.
void trectOR(_trect& a, _trect& b);
// Moves every side outwards by m (inwards for a negative m).
void trectExpand(_trect& r, int m);
void trectTranslate(_trect& r, int dx, int dy);
// No pixel inside (right and bottom exclusive).
bool trectEmpty(const _trect& r);
// Grown by m on every side and clipped to width x height; in an output that wraps around, a
// rectangle reaching its left or right edge spans the whole width.
_trect trectGrownInside(const _trect& r, int m, int width, int height, bool wrap);

} // namespace cbl
