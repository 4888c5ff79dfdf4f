// The lens inverse over many points (two at a time for table lenses) against one point at a
// time: the same bits for every point, valid or not, on lenses with shifts, a table that runs
// out, fisheyes and the old model, and for odd counts that leave a point over.
#include "engine/geometry/image_distortion.h"
#include "engine/geometry/image_projection.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace cbl;
using namespace cbl::VXRegistration;
using VXRenderer::mappingTransform;

namespace {

mappingTransform lensRecord(int w, int h, double focal)
{
    mappingTransform m;
    m.setSize(w, h);
    m.focal = focal;
    m.type = transRectilinear;
    return m;
}

bool sameBits(const _t2DR& a, const _t2DR& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Centred ideal points: the centre, radii about 1 (where the scale switches), the table's last
// entries and past them, far, huge and not-a-number coordinates, and a spread over the image.
std::vector<_t2DR> edgePoints(const mappingTransform& m)
{
    const double D = m.halfDiagonal, inf = std::numeric_limits<double>::infinity();
    std::vector<_t2DR> points = {{0, 0, 0},       {1, 0, 0},        {0.999999, 0, 0}, {0.6, 0.8, 0},
                                 {0, -1.0000001, 0}, {2 * D, 0, 0}, {0, 2 * D * (1 + 1e-12), 0},
                                 {1.999 * D, 0, 0}, {-1.5 * D, 1.0 * D, 0}, {3 * D, 3 * D, 0},
                                 {NAN, 0, 0},     {0, NAN, 0},      {inf, 0, 0},      {-1e300, 1e300, 0}};
    for (double x = -1.4 * D; x <= 1.4 * D; x += 0.173 * D)
        for (double y = -0.9 * D; y <= 0.9 * D; y += 0.211 * D)
            points.push_back({x, y, 0});
    return points;
}

void expectSameAsOneByOne(const ImageDistortion& lens, const mappingTransform& m, const std::string& name)
{
    const std::vector<_t2DR> input = edgePoints(m);
    // Every count from 0 to 5 and all, from every start: pairs meet every neighbour.
    for (size_t start = 0; start < input.size(); ++start) {
        for (const size_t n : {size_t(1), size_t(2), size_t(3), size_t(5), input.size()}) {
            const size_t count = std::min(n, input.size() - start);
            std::vector<_t2DR> many(input.begin() + std::ptrdiff_t(start),
                                    input.begin() + std::ptrdiff_t(start + count));
            std::vector<_t2DR*> pointers;
            for (_t2DR& p : many)
                pointers.push_back(&p);
            lens.applyInverseLensTypeAndDistortion(pointers.data(), int(count), m);
            for (size_t k = 0; k < count; ++k) {
                _t2DR one = input[start + k];
                lens.applyInverseLensTypeAndDistortion(one, m);
                ASSERT_TRUE(sameBits(many[k], one))
                    << name << " point " << start + k << " of " << count << ": (" << many[k].x << ", "
                    << many[k].y << ", " << many[k].r << ") vs (" << one.x << ", " << one.y << ", " << one.r << ")";
            }
        }
    }
}

TEST(LensInversePoints, ManyPointsGiveTheBitsOfOneAtATime)
{
    struct Case {
        const char* name;
        int w, h;
        tLens type;
        double a, b, c, d;
        bool old;
    };
    const Case cases[] = {
        {"plain landscape", 4000, 3000, lensRectilinear, 0, 0, 0, 0, false},
        {"distorted landscape", 4000, 3000, lensRectilinear, 0.01, -0.02, 0.03, -0.06, false},
        {"distorted portrait", 3000, 4000, lensRectilinearStrong, 0.01, -0.02, 0.03, -0.06, false},
        {"table runs out", 4000, 3000, lensRectilinear, 0, 0, 0, -0.5, false},
        {"full-frame fisheye", 4000, 3000, lensFullFrameFisheye, 0.01, 0, 0, -0.03, false},
        {"old model", 4000, 3000, lensRectilinear, 0.01, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        auto lens = std::make_unique<ImageDistortion>(c.old);
        lens->lensType = c.type;
        lens->a = c.a, lens->b = c.b, lens->c = c.c, lens->d = c.d;
        lens->shiftLandscape = {0.02, -0.01};
        lens->shiftPortrait = {-0.03, 0.015};
        if (c.old) { // a fitted inverse of the old model, as the solver leaves it
            const double inverse[4] = {0.001, -0.002, 0.003, -0.01};
            std::copy(inverse, inverse + 4, lens->oldInv);
            lens->oldNorm = 1500.0;
        } else {
            lens->calculateInverseDistortion(c.w, c.h);
        }
        expectSameAsOneByOne(*lens, lensRecord(c.w, c.h, 3000), c.name);
    }
    // Without a table nothing maps, many points or one.
    ImageDistortion noTable;
    expectSameAsOneByOne(noTable, lensRecord(4000, 3000, 3000), "no table");
}

} // namespace
