/*
 * Compares the boxes from Clipping with a brute-force search over the output. For each random
 * source, the outline goes through the forward mapping to give rectangles; then each output pixel
 * goes through the inverse mapping, and those landing in the source must lie in one of them. Boxes
 * that are too large pass, since just the missing side is tested.
 */
#include "engine/render/clipping.h"
#include "render_records.h"
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using namespace cbl;
using namespace rendertest;
using VXRenderer::Clipping;

namespace {

// Right and bottom are exclusive, so a box from 0 to 480 holds column 479 but not 480.
bool inAny(const std::vector<_trect>& rects, int x, int y)
{
    for (const _trect& r : rects)
        if (r.left <= x && x < r.right && r.top <= y && y < r.bottom)
            return true;
    return false;
}

} // namespace

// Every output pixel whose inverse lands in the source lies in the source's rectangles.
TEST(ClippingCoverage, RectanglesHoldEveryPixelThatReachesTheSource)
{
    std::mt19937 rng(204);
    const View v = view(320, 240, 100, 0, 0);
    struct Output {
        const char* name;
        mappingTransform forward, inverse;
    };
    const Output outputs[] = {
        {"spherical", panorama(transSpherical, 480, 240), panorama(transSpherical, 480, 240)},
        {"cylindrical", cylinder(480), cylinder(480)},
        {"perspective", v.forward, v.inverse}};
    int reached = 0;
    for (const Output& out : outputs) {
        const int W = int(out.inverse.width), H = int(out.inverse.height);
        const _trect rect{0, 0, W, H};
        for (int n = 0; n < 24; ++n) {
            const int kind = n % 2 ? transSpherical : transRectilinear;
            // Every sixth source straddles the seam, every sixth sits near a pole; the
            // perspective output gets sources partly behind it.
            double yaw = uniform(rng, 0, 360), pitch = uniform(rng, -60, 60);
            if (n % 6 == 1)
                yaw = uniform(rng, -10, 10);
            // Sources 3 and 15 look up and 9 and 21 down. These and the seam cases have odd
            // numbers, so they are spherical sources.
            if (n % 6 == 3)
                pitch = uniform(rng, 70, 89) * (n % 12 == 3 ? 1 : -1);
            // Replaces the yaw chosen above, seam cases included.
            if (out.name[0] == 'p')
                yaw = uniform(rng, -120, 120);
            Source src(kind, 300, 200, uniform(rng, 20, 100), yaw, pitch, uniform(rng, -40, 40));
            SCOPED_TRACE(std::string(out.name) + " source " + std::to_string(n) + " kind " +
                         std::to_string(kind) + " ypr " + std::to_string(yaw) + " " +
                         std::to_string(pitch));
            std::vector<_t2DR> outline;
            tImageProjection::getOutlineSamples(32, outline, 300, 200, nullptr, nullptr);
            std::vector<_trect> rects;
            Clipping(src.forward, out.forward, false).boundingBox(outline, rect, rects);
            const Mapper inv(true, src.inverse, out.inverse);
            for (int y = 0; y < H; ++y) {
                for (int x = 0; x < W; ++x) {
                    _t2DR p{double(x), double(y), 0};
                    // 299 and 199 are the last pixel positions of the 300 by 200 source.
                    if (!inv.inverseTransform(p) || p.x < 0 || p.y < 0 || p.x > 299 || p.y > 199)
                        continue;
                    ++reached;
                    ASSERT_TRUE(inAny(rects, x, y)) << x << "," << y;
                }
            }
        }
    }
    // Guards against passing because hardly any pixel was tested.
    EXPECT_GT(reached, 100000);
}
