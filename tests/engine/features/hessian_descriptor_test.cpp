// The Hessian descriptor on patches made here, and the whole Hessian path on turned copies
// and on the sphere views.
#include "engine/features/hessian_descriptor.h"
#include "engine/features/hessian_detector.h"
#include "hessian_fixture.h"
#include "support/test_data.h"
#include "feature_test_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <set>
#include <vector>

using namespace cbl::VXDetection;

namespace {

constexpr float kPiF = 3.14159265f;

using vxtest::defaults;

using Owned = vxtest::OwnedFeatures;

// Calls value(x, y) row by row and narrows the result to a byte, so value has to stay within 0 to
// 255. Pixels are stored without padding: (x, y) is at y * w + x.
template <class F> std::unique_ptr<byteImage> image(int w, int h, F value)
{
    auto img = std::make_unique<byteImage>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img->data[y * w + x] = static_cast<unsigned char>(value(x, y));
    return img;
}

std::unique_ptr<byteImage> noise(int w, int h, unsigned seed)
{
    // The output of mt19937 for a given seed is fixed by the standard, and the low eight bits are
    // taken directly, so the same seed gives the same image on all platforms.
    std::mt19937 rng(seed);
    return image(w, h, [&](int, int) { return int(rng() & 255); });
}

// Returns a raw allocation that the caller owns; the tests put it into an Owned list.
Feature* descriptorKeypoint(float x, float y, float scale)
{
    Feature* f = new Feature();
    f->x = x;
    f->y = y;
    f->scale = scale;
    return f;
}

float angleDiff(float a, float b)
{
    // The result of fmod lies between -2 pi and 2 pi, so one correction is enough to reach the
    // range -pi to pi. For a = 3.1 and b = -3.1 the 6.2 becomes about -0.083, a small turn across
    // the seam.
    float d = std::fmod(a - b, 2 * kPiF);
    if (d > kPiF)
        d -= 2 * kPiF;
    if (d < -kPiF)
        d += 2 * kPiF;
    return d;
}

// Euclidean distance; both descriptors must already be computed. For unit vectors it runs from 0
// (equal) to 2 (opposite).
double distance(const Feature& a, const Feature& b)
{
    double s = 0;
    for (int i = 0; i < Feature::kDescriptorFloats; ++i)
        s += (a.descriptor[i] - b.descriptor[i]) * (a.descriptor[i] - b.descriptor[i]);
    return std::sqrt(s);
}

} // namespace

TEST(HessianDescriptor, CellsCoverBothRingsAndOverlap)
{
    auto img = noise(40, 40, 1);
    DHIPPyramid p(*img, 1);
    DHIPDescriptor d(&p);
    EXPECT_EQ(d.umax[0], 10);
    EXPECT_EQ(d.umax[10], 3);
    EXPECT_EQ(d.umax[11], 0);
    EXPECT_FLOAT_EQ(d.weights[16 * 33 + 16], 1.0f);
    // Index 16 * 33 + 16 is the centre of the 33 x 33 patch, and column 26 lies ten to its right.
    // Its squared distance is 100, which gives a weight of about 0.53.
    EXPECT_NEAR(d.weights[16 * 33 + 26], std::exp(-100.0 / 158.41998), 1e-6);
    // Tells whether two cells have at least one patch sample in common.
    auto shares = [&](int a, int b) {
        const std::set<unsigned> s(d.cells[a].begin(), d.cells[a].end());
        return std::any_of(d.cells[b].begin(), d.cells[b].end(), [&](unsigned o) { return s.count(o) > 0; });
    };
    for (int k = 0; k < 16; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(d.cells[k].empty());
        for (unsigned o : d.cells[k]) {
            // A cell stores samples as row * 33 + column. Subtracting 16 makes them relative to
            // the centre: 548 is row 16, column 20, thus (0, 4).
            const int r = int(o) / 33 - 16, c = int(o) % 33 - 16;
            const double rad = std::hypot(r, c);
            // Cells 0 to 4 form the inner ring and 5 to 15 the outer one. The radii 7.5 to 8.5
            // belong to both, which is what lets an inner and an outer cell share samples.
            EXPECT_GE(rad, k < 5 ? 1.5 : 7.5);
            EXPECT_LE(rad, k < 5 ? 8.5 : 14.5);
            EXPECT_TRUE(r > -16 && r < 16 && c > -16 && c < 16); // rows and columns 0, 32 unused
        }
    }
    // The modulo closes each ring: cell 4 is also compared with cell 0, and below cell 15 with
    // cell 5.
    for (int k = 0; k < 5; ++k)
        EXPECT_TRUE(shares(k, (k + 1) % 5)) << k;
    for (int k = 0; k < 11; ++k)
        EXPECT_TRUE(shares(5 + k, 5 + (k + 1) % 11)) << k;
    EXPECT_TRUE(shares(2, 10)); // the rings overlap in radius
    // Straight right of the centre (angle 0) lies in inner cells 1 and 2 and outer 9 and 10.
    auto has = [&](int k, int r, int c) {
        return std::count(d.cells[k].begin(), d.cells[k].end(), unsigned((16 + r) * 33 + 16 + c)) > 0;
    };
    EXPECT_TRUE(has(1, 0, 4) && has(2, 0, 4) && has(9, 0, 10) && has(10, 0, 10));
    EXPECT_FALSE(has(0, 0, 4));
}

TEST(HessianDescriptor, PatchMustFitTheImage)
{
    auto img = noise(60, 60, 2);
    DHIPPyramid p(*img, 1);
    DHIPDescriptor d(&p);
    struct Case {
        float x, scale;
        bool kept;
    };
    // At scale 1.2 a keypoint may come within 10 pixels of either side of the 60-pixel image: x =
    // 10 on the left and 59 - 49 = 10 on the right, while x = 50 leaves only 9. A larger scale
    // needs more room, so 1.6 fails at x = 10.
    for (const Case& c : {Case{10, 1.2f, true}, Case{10, 1.6f, false}, Case{49, 1.2f, true}, Case{50, 1.2f, false}}) {
        Owned list;
        // The second keypoint fits in all four cases. When the first is dropped it must move to
        // the front and still get its descriptor.
        list.list = {descriptorKeypoint(c.x, 30, c.scale), descriptorKeypoint(30, 30, 1.2f)};
        Feature* second = list.list[1];
        d.describeFeatures(&list.list, nullptr);
        ASSERT_EQ(list.list.size(), c.kept ? 2u : 1u) << c.x << " " << c.scale;
        EXPECT_EQ(list.list.back(), second); // the order is kept
        EXPECT_NE(second->descriptor, nullptr);
    }
}

TEST(HessianDescriptor, OrientationFromTheIntensityCentroid)
{
    struct Case {
        const char* what;
        std::unique_ptr<byteImage> img;
        float angle;
    };
    // The comparisons are strict, so column or row 30, through the keypoint, stays dark and the
    // bright part begins one pixel beside it. As y grows downwards, a bright lower half gives +pi
    // / 2. The left half must give +pi and not -pi, though both name the same direction.
    Case cases[] = {
        {"flat", image(60, 60, [](int, int) { return 120; }), 0.0f},
        {"bright right half", image(60, 60, [](int x, int) { return x > 30 ? 200 : 20; }), 0.0f},
        {"bright lower half", image(60, 60, [](int, int y) { return y > 30 ? 200 : 20; }), kPiF / 2},
        {"bright left half", image(60, 60, [](int x, int) { return x < 30 ? 200 : 20; }), kPiF},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        DHIPPyramid p(*c.img, 1);
        DHIPDescriptor d(&p);
        Feature f;
        f.x = 30;
        f.y = 30;
        f.scale = 1.2f;
        // findOrientation writes f.angle and hands over a patch that the caller must delete.
        // describeFeature needs both, so the order of the two calls is fixed.
        std::unique_ptr<byteImage> patch(d.findOrientation(&f));
        ASSERT_NE(patch, nullptr);
        EXPECT_EQ(patch->width, 33);
        EXPECT_FLOAT_EQ(f.angle, c.angle);
        d.describeFeature(&f, patch.get());
        ASSERT_NE(f.descriptor, nullptr);
        double n = 0;
        for (int i = 0; i < 64; ++i)
            n += double(f.descriptor[i]) * f.descriptor[i];
        if (std::string(c.what) == "flat") {
            EXPECT_EQ(n, 0.0); // left unnormalised
        } else {
            EXPECT_NEAR(std::sqrt(n), 1.0, 1e-5);
        }
        // f is a local object and the descriptor array was allocated by describeFeature, so the
        // test releases it.
        delete[] f.descriptor;
    }
}

TEST(HessianDescriptor, TexturedPatchHasUnitLengthAndZeroTurnKeepsThePatch)
{
    auto img = noise(100, 100, 3);
    DHIPPyramid p(*img, 1);
    DHIPDescriptor d(&p);
    // The keypoint lies between pixel centres, and the unit length has to hold at all three
    // scales.
    for (float scale : {1.2f, 2.0f, 4.8f}) {
        Feature f;
        f.x = 40.3f;
        f.y = 39.6f;
        f.scale = scale;
        std::unique_ptr<byteImage> patch(d.findOrientation(&f));
        ASSERT_NE(patch, nullptr) << scale;
        d.describeFeature(&f, patch.get());
        double n = 0;
        for (int i = 0; i < 64; ++i)
            n += double(f.descriptor[i]) * f.descriptor[i];
        EXPECT_NEAR(std::sqrt(n), 1.0, 1e-5) << scale;
        delete[] f.descriptor;
    }
    auto src = noise(33, 33, 4);
    // describeFeature works on the patch in place, so it gets a copy and src keeps the original
    // pixels for the comparison.
    byteImage patch(33, 33);
    std::memcpy(patch.data, src->data, 33 * 33);
    Feature f;
    f.angle = 0.0f;
    d.describeFeature(&f, &patch);
    // With angle 0 the pixels stay where they are, but the last row and column come out as 0. The
    // descriptor does not depend on them, because no cell uses row or column 32.
    for (int i = 0; i < 33; ++i)
        for (int j = 0; j < 33; ++j)
            EXPECT_EQ(patch.data[i * 33 + j], i == 32 || j == 32 ? 0 : src->data[i * 33 + j]) << i << "," << j;
    delete[] f.descriptor;
}

namespace {

// The image size is kept with the keypoints because turning a position needs the height.
struct Detected {
    Owned kp;
    int w = 0, h = 0;
};

void detect(const byteImage& img, Detected& out)
{
    _REGISTRATION_CONFIG cfg = defaults();
    // The detector takes a pointer to a non-const image, so it works on a copy and the caller's
    // image stays as it is.
    byteImage copy(img.width, img.height);
    std::memcpy(copy.data, img.data, size_t(img.width) * img.height);
    detectHessianFeatures(out.kp.list, &copy, nullptr, true, cfg, nullptr);
    out.w = img.width;
    out.h = img.height;
}

// For every keypoint of a, the one of b nearest to its turned position (x, y) -> (H - 1 - y, x).
struct Pairing {
    int within = 0, angleOk = 0, close = 0, total = 0;
};

// Searches all of b for each keypoint of a, so one keypoint of b can serve as partner for several.
// With H = 140 the point (40, 50) is expected at (89, 40). The angle and descriptor counts cover
// only keypoints that found a partner within the radius, so they are to be read against within,
// not total.
Pairing pairTurned(const Detected& a, const Detected& b, double radius)
{
    Pairing p;
    for (const Feature* f : a.kp.list) {
        const double tx = a.h - 1 - f->y, ty = f->x;
        const Feature* best = nullptr;
        double bd = 1e9;
        for (const Feature* g : b.kp.list) {
            const double dd = std::hypot(g->x - tx, g->y - ty);
            if (dd < bd) {
                bd = dd;
                best = g;
            }
        }
        ++p.total;
        if (!best || bd > radius)
            continue;
        ++p.within;
        // The turn maps the direction (1, 0) to (0, 1), which adds pi / 2 to the angle. angleDiff
        // is needed because the sum can pass pi.
        if (std::fabs(angleDiff(best->angle, f->angle + kPiF / 2)) < 0.05f)
            ++p.angleOk;
        if (distance(*f, *best) < 0.2)
            ++p.close;
    }
    return p;
}

} // namespace

TEST(HessianPath, TurnedBlobsReappearAtTheTurnedPositions)
{
    // Centre x, centre y and sigma. Sigma doubles from blob to blob to reach coarser layers, and
    // the spacing of at least 70 pixels keeps the search circles of 3 sigma (19.2 at most) apart.
    const double c[3][3] = {{40.0, 50.0, 1.6}, {110.0, 60.0, 3.2}, {200.0, 70.0, 6.4}};
    auto img = image(260, 140, [&](int x, int y) {
        double v = 40;
        for (const auto& b : c)
            v += 180.0 * std::exp(-((x - b[0]) * (x - b[0]) + (y - b[1]) * (y - b[1])) / (2 * b[2] * b[2]));
        return int(std::min(255.0, v + 0.5));
    });
    Detected a, b;
    detect(*img, a);
    detect(*vxtest::turned(*img), b);
    ASSERT_GE(a.kp.list.size(), 3u);
    // Keypoints of every level lie in the image's own pixel frame, in either image.
    auto strongest = [](const Detected& d, double x, double y, double radius) -> const Feature* {
        const Feature* best = nullptr;
        for (const Feature* k : d.kp.list)
            if (std::hypot(k->x - x, k->y - y) < radius && (!best || k->strength > best->strength))
                best = k;
        return best;
    };
    auto error = [](const Feature* k, double x, double y) { return std::hypot(k->x - x, k->y - y); };
    for (const auto& blob : c) {
        SCOPED_TRACE(blob[2]);
        const double tx = a.h - 1 - blob[1], ty = blob[0];
        const Feature* f = strongest(a, blob[0], blob[1], 3 * blob[2]);
        const Feature* g = strongest(b, tx, ty, 3 * blob[2]);
        ASSERT_TRUE(f && g);
        EXPECT_LT(error(f, blob[0], blob[1]), 0.25);
        EXPECT_LT(error(g, tx, ty), 0.25);
        // Exact equality is meant: both images must find the blob on the same layer, and the scale
        // follows from the layer.
        EXPECT_EQ(f->level, g->level);
        EXPECT_EQ(f->scale, g->scale);
    }
}

TEST(HessianPath, TurnedSphereViewKeepsPositionsAnglesAndDescriptors)
{
    VX_REQUIRE_DATA("synthetic/sphere/view00.jpg");
    auto img = vxtest::greyForDetection(vxtest::dataDir() + "/synthetic/sphere/view00.jpg", 600, 400);
    ASSERT_NE(img, nullptr);
    Detected a, b;
    detect(*img, a);
    detect(*vxtest::turned(*img), b);
    // Enough keypoints for the percentages below to mean something.
    ASSERT_GT(a.kp.list.size(), 200u);
    const Pairing p = pairTurned(a, b, 1.0);
    // At least half must be found again. The shares are compared by multiplying integers, which
    // avoids rounding: 99 percent of the angles and 90 percent of the descriptors.
    EXPECT_GE(p.within * 2, p.total) << p.within << " of " << p.total;
    // The patch is centred on the keypoint, so a turn by a quarter keeps the angles and the
    // descriptors of the keypoints found again.
    EXPECT_GE(p.angleOk * 100, p.within * 99) << p.angleOk << " of " << p.within;
    EXPECT_GE(p.close * 100, p.within * 90) << p.close << " of " << p.within;
}

TEST(HessianPath, SphereViewsEndToEnd)
{
    VX_REQUIRE_DATA("synthetic/sphere/view00.jpg");
    size_t counts[22] = {};
    size_t strong[22] = {}; // at the configured response limit
    for (int v = 0; v < 22; ++v) {
        char name[64];
        std::snprintf(name, sizeof name, "/synthetic/sphere/view%02d.jpg", v);
        auto img = vxtest::greyForDetection(vxtest::dataDir() + name, 600, 400);
        ASSERT_NE(img, nullptr) << name;
        Detected d;
        detect(*img, d);
        counts[v] = d.kp.list.size();
        for (const Feature* f : d.kp.list)
            strong[v] += f->strength >= GlobalRegConfig.hessianThreshold;
        for (const Feature* f : d.kp.list) {
            ASSERT_TRUE(f->x >= 0 && f->x <= 599 && f->y >= 0 && f->y <= 399) << name;
            ASSERT_NE(f->descriptor, nullptr);
        }
        // The comparison goes by index and by the exact bits of the descriptors, so the order of
        // the list has to be reproducible as well as the values.
        if (v == 0) { // two runs give the same keypoints
            Detected again;
            detect(*img, again);
            ASSERT_EQ(again.kp.list.size(), d.kp.list.size());
            for (size_t i = 0; i < d.kp.list.size(); ++i) {
                const Feature &x = *d.kp.list[i], &y = *again.kp.list[i];
                EXPECT_TRUE(x.x == y.x && x.y == y.y && x.angle == y.angle && x.level == y.level);
                EXPECT_EQ(std::memcmp(x.descriptor, y.descriptor, 64 * sizeof(float)), 0);
            }
        }
    }
    // Marks views 8, 10, ... 20. They are held to upper bounds relative to view 0, and the other
    // views must only give something and stay within the grid limit.
    const bool skyOnly[22] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0};
    for (int v = 0; v < 22; ++v) {
        SCOPED_TRACE(v);
        if (skyOnly[v]) {
            // Their keypoints come from the search with the lower limits of faint cells.
            EXPECT_LT(counts[v], counts[0]);
            // Keypoints that reach the configured limit must number less than a tenth of the total
            // of view 0.
            EXPECT_LT(strong[v] * 10, counts[0]) << strong[v];
        } else {
            EXPECT_GT(counts[v], 0u);
            // 64 thinning cells with 48 keypoints each, 3072 in all.
            EXPECT_LE(counts[v], size_t(8 * 8 * 48));
        }
    }
    // Prints the counts for the reader; nothing is checked here.
    for (int v = 0; v < 22; ++v)
        std::printf("view%02d: %zu keypoints\n", v, counts[v]);
}
