// The lens-flare star: three strokes (horizontal and at plus and minus 60 degrees) in
// yellow-orange fading outwards, with a pale yellow glow at the centre.
#include "engine/document/layers/hotspots.h"

#include <algorithm>
#include <cmath>

namespace cbl {

namespace {

_FlareStarImage drawStar()
{
    _FlareStarImage star{64, 64, 4, {}};
    const double c = 31.5;
    const double angles[3] = {0.0, kPi / 3.0, -kPi / 3.0};
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const double dx = x - c, dy = y - c;
            const double r = std::hypot(dx, dy);
            double stroke = 0.0;
            for (double a : angles) {
                const double along = std::fabs(dx * std::cos(a) + dy * std::sin(a));
                const double across = std::fabs(-dx * std::sin(a) + dy * std::cos(a));
                const double width = 2.2 * (1.0 - along / 32.0);
                if (width > 0.0)
                    stroke = std::max(stroke, std::clamp(1.0 - across / width, 0.0, 1.0) * (1.0 - along / 32.0));
            }
            const double glow = std::clamp(1.0 - r / 9.0, 0.0, 1.0);
            const double alpha = std::clamp(std::max(stroke, glow), 0.0, 1.0);
            // Yellow-orange strokes, pale yellow towards the centre.
            const double pale = glow * glow;
            unsigned char* p = star.pixel_data + (y * 64 + x) * 4;
            p[0] = 255;
            p[1] = static_cast<unsigned char>(std::lround(170 + 85 * pale));
            p[2] = static_cast<unsigned char>(std::lround(40 + 180 * pale));
            p[3] = static_cast<unsigned char>(std::lround(255 * alpha));
        }
    }
    return star;
}

} // namespace

const _FlareStarImage g_image = drawStar();

} // namespace cbl
