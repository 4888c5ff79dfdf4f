#include "common/trect.h"

#include <algorithm>

namespace cbl {

void trectOR(_trect& a, _trect& b)
{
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

} // namespace cbl
