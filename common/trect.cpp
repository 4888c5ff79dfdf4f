/*
 * Small rectangle operations that change their argument in place, except trectGrownInside, which
 * returns a clipped copy.
 */
#include "common/trect.h"

#include <algorithm>

namespace cbl {

void trectOR(_trect& a, _trect& b)
{
    // An empty b still stretches a, because its corners count too.
    a.left = std::min(a.left, b.left);
    a.top = std::min(a.top, b.top);
    a.right = std::max(a.right, b.right);
    a.bottom = std::max(a.bottom, b.bottom);
}

void trectExpand(_trect& r, int m)
{
    r.left -= m;
    r.top -= m;
    r.right += m;
    r.bottom += m;
}

void trectTranslate(_trect& r, int dx, int dy)
{
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
}

bool trectEmpty(const _trect& r) { return r.right <= r.left || r.bottom <= r.top; }

_trect trectGrownInside(const _trect& r, int m, int width, int height, bool wrap)
{
    _trect g{std::max(r.left - m, 0), std::max(r.top - m, 0), std::min(r.right + m, width),
             std::min(r.bottom + m, height)};
    // With width 100 and m 5, columns 3 to 20 grow to 0 to 25, then widen to 0 to 100.
    if (wrap && (g.left == 0 || g.right == width)) {
        g.left = 0;
        g.right = width;
    }
    return g;
}

} // namespace cbl
