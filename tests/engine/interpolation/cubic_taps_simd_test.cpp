// The vector sums of the 8-bit 4 x 4 window against the plain sums: bit for bit on windows of
// saturated, empty and mixed taps, and whole samples of a small odd-width image at every kind
// of position (inside, at each border, past it) through both paths.
#include "engine/interpolation/small_kernels.h"
#include "memory_source.h"
#include <gtest/gtest.h>
#include <cstring>
#include <random>

using cbl::pixRGBA8;
namespace kf = cbl::kernelFrame;

namespace {

uint32_t bitsOf(float v)
{
    uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

pixRGBA8 px(int b, int g, int r, int a) { return pixRGBA8{{uint8_t(b), uint8_t(g), uint8_t(r), uint8_t(a)}}; }

struct Window {
    const char* name;
    pixRGBA8 taps[4][4];
};

// Fills a window from a pattern: every tap the same, or a few taps emptied.
Window uniform(const char* name, pixRGBA8 p)
{
    Window w{name, {}};
    for (auto& row : w.taps)
        for (auto& t : row)
            t = p;
    return w;
}

void expectSameSums(const Window& w, double fx, double fy)
{
    float wx[4], wy[4];
    kf::cubicWeights<kf::NormalWeights>(fx, wx);
    kf::cubicWeights<kf::NormalWeights>(fy, wy);
    const pixRGBA8* rows[4] = {w.taps[0], w.taps[1], w.taps[2], w.taps[3]};
    float plain[4], fast[4];
    const float plainMissing = kf::tapSums<4, 4>(rows, wx, wy, plain);
    const float fastMissing = kf::tapSums4x4Sse2(rows, wx, wy, fast);
    SCOPED_TRACE(testing::Message() << w.name << " fx " << fx << " fy " << fy);
    EXPECT_EQ(bitsOf(fastMissing), bitsOf(plainMissing));
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(bitsOf(fast[c]), bitsOf(plain[c])) << "channel " << c << ": " << fast[c] << " vs " << plain[c];
}

TEST(CubicTapsSimd, WindowSumsEqualThePlainSums)
{
    std::vector<Window> windows = {
        uniform("black", px(0, 0, 0, 0)),
        uniform("white", px(254, 254, 254, 0)),
        uniform("saturated opaque-most", px(255, 255, 255, 254)),
        uniform("all empty", px(255, 255, 255, 255)),
        uniform("empty with colour", px(10, 20, 30, 255)),
    };
    Window checker{"checker 0/255", {}};
    Window corner{"empty corner and edge", {}};
    Window column{"empty first column", {}};
    Window gradient{"gradient", {}};
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 4; ++k) {
            checker.taps[i][k] = (i + k) % 2 ? px(255, 255, 255, 0) : px(0, 0, 0, 0);
            corner.taps[i][k] = (i == 0 || (i == 3 && k == 3)) ? px(255, 255, 255, 255) : px(200, 100, 50, 7);
            column.taps[i][k] = k == 0 ? px(0, 0, 0, 255) : px(1, 128, 255, 0);
            gradient.taps[i][k] = px(17 * (i * 4 + k), 255 - 16 * (i * 4 + k), 3 * k + 60 * i, 128);
        }
    windows.insert(windows.end(), {checker, corner, column, gradient});
    std::mt19937 random(7);
    for (int n = 0; n < 40; ++n) {
        Window w{"random", {}};
        for (auto& row : w.taps)
            for (auto& t : row) {
                const auto v = [&] { return int(random() % 256); };
                t = px(v(), v(), v(), random() % 5 == 0 ? 255 : v() % 255);
            }
        windows.push_back(w);
    }
    // Whole and half fractions give the zero and symmetric weights; the others negative lobes.
    const double fractions[] = {0.0, 0.5, 0.999999, 0.25, 0.0001, 0.73};
    for (const Window& w : windows)
        for (double fx : fractions)
            for (double fy : fractions)
                expectSameSums(w, fx, fy);
}

// Both paths of kind K's whole sample at positions inside, on every border and just past it.
template <class K, bool wrap> void expectSameSamples(vxtest::MemorySource& image, const char* kind)
{
    for (double y = -1.25; y < image.height + 0.5; y += 0.25)
        for (double x = -1.25; x < image.width + 0.5; x += 0.125) {
            pixRGBA8 fast{}, plain{};
            kf::sample<K, wrap, vxtest::MemorySource, pixRGBA8, void, true>(image, x, y, fast);
            kf::sample<K, wrap, vxtest::MemorySource, pixRGBA8, void, false>(image, x, y, plain);
            SCOPED_TRACE(testing::Message() << kind << " x " << x << " y " << y << " wrap " << wrap);
            EXPECT_EQ(std::memcmp(&fast, &plain, sizeof fast), 0)
                << int(fast.B) << "," << int(fast.G) << "," << int(fast.R) << "," << int(fast.A) << " vs "
                << int(plain.B) << "," << int(plain.G) << "," << int(plain.R) << "," << int(plain.A);
        }
}

// An image 7 wide (odd, narrower than two windows) with saturated, empty and ordinary pixels.
TEST(CubicTapsSimd, SamplesEqualThePlainPathAtEveryBorder)
{
    const int w = 7, h = 5;
    vxtest::MemorySource image(w, h, int(sizeof(pixRGBA8)));
    image.poisonGuards(px(1, 2, 3, 0));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            pixRGBA8 p = px((x * 53 + y * 31) % 256, x == 0 ? 255 : 40 * y, y == h - 1 ? 0 : 255, 30 * x);
            if ((x == 3 && y == 2) || (x == w - 1 && y == 0))
                p.A = 255; // empty pixels inside and in a corner
            image.pixels<pixRGBA8>(y)[x] = p;
        }
    using Normal = kf::CubicKind<kf::NormalWeights>;
    using Sharper = kf::CubicKind<kf::SharperWeights>;
    expectSameSamples<Normal, false>(image, "normal");
    expectSameSamples<Normal, true>(image, "normal");
    expectSameSamples<Sharper, false>(image, "sharper");
    expectSameSamples<kf::CubicAlphaKind, false>(image, "alpha");
    expectSameSamples<kf::CubicAlphaKind, true>(image, "alpha");
}

} // namespace
