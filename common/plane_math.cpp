#include "common/plane_math.h"

#include <cmath>

namespace cbl {

double tDeterminant2D(double a, double b, double c, double d)
{
    return a * d - b * c;
}

double getAngle(_tpointd p, _tpointd c)
{
    const double dx = p.x - c.x, dy = p.y - c.y;
    double a = dx != 0.0 ? std::atan(dy / dx) : kPi / 2;
    if (dx > 0.0 && dy < 0.0)
        a += 2 * kPi;
    else if (dx == 0.0 && dy < 0.0)
        a += kPi;
    else if (dx < 0.0)
        a += kPi;
    return a;
}

_tpointd rotatePoint(_tpointd p, _tpointd c, double angle)
{
    const double dx = p.x - c.x, dy = p.y - c.y;
    const double co = std::cos(angle), si = std::sin(angle);
    return {dx * co - dy * si + c.x, dy * co + dx * si + c.y};
}

namespace {
unsigned step(unsigned n) { return n * 1103515245u + 12345u; }
} // namespace

unsigned rand_r(unsigned* state)
{
    const unsigned s1 = step(*state);
    unsigned result = (s1 >> 16) % 2048;
    const unsigned s2 = step(s1);
    result = result * 1024 + (s2 >> 16) % 1024;
    const unsigned s3 = step(s2);
    result = result * 1024 + (s3 >> 16) % 1024;
    *state = s3;
    return result;
}

} // namespace cbl
