// Sharpen and unsharp mask: their edge cases through the host, and every pixel against a
// direct reference that reads the neighbourhood the plain way.
#include "effects_fixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>

using namespace vxtest::fx;

namespace {

// Four components per pixel, so 8 bytes mean 16 bits each; other sizes are treated as 8-bit.
uint32_t maxOf(const cbl::tbaseImageData& img) { return img.bytesPerPixel == 8 ? 65535u : 255u; }

// w x h pixels of one grey value, opaque (transparency 0), for the host.
Image flat(int w, int h, bool sixteen, uint32_t v)
{
    auto img = std::make_unique<cbl::tbaseImageData>(w, h, sixteen ? cbl::tPixelType::pixRGBA16 : cbl::tPixelType::pixRGBA8);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            for (int c = 0; c < 3; ++c)
                setPx(*img, x, y, c, v);
            setPx(*img, x, y, 3, 0);
        }
    return img;
}

// Leaves the fourth component as it is, so a pixel of flat() stays opaque.
void setGrey(cbl::tbaseImageData& img, int x, int y, uint32_t v)
{
    for (int c = 0; c < 3; ++c)
        setPx(img, x, y, c, v);
}

// Random colours; the fourth component (a weight for direct calls) 0, the maximum or between.
Image randomImage(int w, int h, bool sixteen, unsigned seed)
{
    // A fixed seed gives the same image on each run, so a reported pixel can be looked at again.
    std::mt19937 rng(seed);
    auto img = std::make_unique<cbl::tbaseImageData>(w, h, sixteen ? cbl::tPixelType::pixRGBA16 : cbl::tPixelType::pixRGBA8);
    const uint32_t m = maxOf(*img);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            for (int c = 0; c < 3; ++c)
                setPx(*img, x, y, c, rng() % (m + 1));
            // About a quarter of the pixels get weight 0, a quarter a random one and half the full
            // weight, so the untouched, mixed and fully replaced cases occur in one image.
            const uint32_t kind = rng() % 4;
            setPx(*img, x, y, 3, kind == 0 ? 0 : kind == 1 ? rng() % (m + 1) : m);
        }
    return img;
}

// The frame's weighting of a new component n of source component s by weight a.
uint32_t weighted(uint32_t n, uint32_t s, uint32_t a, uint32_t m) { return uint32_t((uint64_t(a) * n + uint64_t(m - a) * s) / m); }

// Writes the rectangle's pixels of dst from src: newColour(x, y, c) for weighted pixels.
template <class F> void referencePass(const cbl::tbaseImageData& src, cbl::tbaseImageData& dst, int y0, int y1, F newColour)
{
    const uint32_t m = maxOf(src);
    for (int y = y0; y <= y1; ++y)
        for (int x = 0; x < src.width; ++x) {
            // Weight 0 keeps the source without asking for a new colour. Otherwise the two are
            // mixed and cut: new 100 over source 50 at weight 128 of 255 gives 19150 / 255 = 75.
            // The fourth component is not written, so dst must already hold it.
            const uint32_t a = px(src, x, y, 3);
            for (int c = 0; c < 3; ++c)
                setPx(dst, x, y, c, a == 0 ? px(src, x, y, c) : weighted(newColour(x, y, c), px(src, x, y, c), a, m));
        }
}

Image sharpenReference(const cbl::tbaseImageData& src, int strength)
{
    // The centre minus the four neighbours equals the divisor, 8 - 4 = 4, 6 - 4 = 2 and 5 - 4 = 1,
    // which keeps flat areas unchanged. A change to one table needs the matching change in the
    // other.
    const int kernels[3][9] = {{0, -1, 0, -1, 8, -1, 0, -1, 0}, {0, -1, 0, -1, 6, -1, 0, -1, 0}, {0, -1, 0, -1, 5, -1, 0, -1, 0}};
    const int divisors[3] = {4, 2, 1};
    // No range check: the strength must be 0, 1 or 2 here. Other strengths are tested without this
    // reference.
    const int* k = kernels[strength];
    Image dst = copyOf(src);
    const int w = src.width, h = src.height;
    referencePass(src, *dst, 0, h - 1, [&](int x, int y, int c) {
        const int p = int(px(src, x, y, c));
        // A neighbour beyond the left or right edge is replaced by the pixel itself.
        auto at = [&](int xx, int yy) { return xx < 0 || xx >= w ? p : int(px(src, xx, yy, c)); };
        int sum = 0;
        for (int row = -1; row <= 1; ++row) {
            const int yy = y + row;
            if (yy < 0 || yy >= h) {
                // A missing line counts as -P once. Its kernel row is 0, -1, 0, so this equals
                // repeating the pixel above or below itself.
                sum -= p;
                continue;
            }
            for (int col = -1; col <= 1; ++col)
                sum += k[(row + 1) * 3 + col + 1] * at(x + col, yy);
        }
        // Division first, cut toward zero, then the clamp. A pixel of 50 beside one of 100 at
        // strength 0 gives (400 - 150 - 100) / 4 = 37.5, stored as 37.
        return uint32_t(std::clamp(sum / divisors[strength], 0, int(maxOf(src))));
    });
    return dst;
}

// The kernel weights of radius r by their description.
std::vector<double> unsharpWeights(int r)
{
    double bell[1024];
    // A bell curve sampled at 1024 places from -3.3 to just below 3.3. The constant factor cancels
    // when unsharpReference divides by the squared weight sum; apart from rounding, it matters
    // just for the 0.001 test there.
    for (int i = 0; i < 1024; ++i) {
        const double x = i * 6.6 / 1024 - 3.3;
        bell[i] = std::pow(2.718281828459045, -(x * x) / 2) * 0.15915494309189535;
    }
    const int n = 2 * r + 1;
    std::vector<double> w(static_cast<size_t>(n));
    // Samples the table at k / n of its length. For r = 1 that is 0, 341 and 682, so the taps
    // start at the left end and never reach the right one, and the kernel is not symmetrical. The
    // index stays below 1024 because k is less than n.
    for (int k = 0; k < n; ++k)
        w[size_t(k)] = bell[int(double(k) / n * 1024)];
    return w;
}

// The n x n neighbourhood summed directly: per column down the lines, then across, edges repeated.
Image unsharpReference(const cbl::tbaseImageData& src, int r, int threshold, int y0, int y1)
{
    const std::vector<double> w = unsharpWeights(r);
    const int n = 2 * r + 1;
    double gweight = 0;
    for (double v : w)
        gweight += v;
    // The weights are applied once down and once across, so the sum has to be divided by the
    // square of their total.
    const double g2 = gweight * gweight;
    Image dst = copyOf(src);
    referencePass(src, *dst, y0, y1, [&](int x, int y, int c) {
        double blur = 0;
        for (int j = 0; j < n; ++j) {
            // Coordinates beyond an edge are pulled back to it, which repeats the edge pixels.
            // Lines are clamped to the whole image, not to y0 and y1, so a narrow rectangle still
            // sees its surroundings.
            const int cc = std::clamp(x - r + j, 0, src.width - 1);
            double column = 0;
            for (int k = 0; k < n; ++k)
                column += w[size_t(k)] * px(src, cc, std::clamp(y - r + k, 0, src.height - 1), c);
            blur += w[size_t(j)] * column;
        }
        // The blur is cut to a whole number before the comparison. For r = 0 the single weight is
        // about 0.0007, its square falls below 0.001 and the blur counts as 0.
        const int64_t b = g2 > 0.001 ? int64_t(blur / g2) : 0, v = px(src, x, y, c), d = b - v;
        int64_t out = v;
        // The component moves away from its blur by the difference less the threshold. With
        // threshold 7, value 100 and blur 80 become 200 - 80 - 7 = 113; value 80 and blur 100
        // become 160 - 100 + 7 = 67. The 64-bit types keep extreme thresholds from overflowing.
        if (std::abs(d) > threshold)
            out = d > 0 ? 2 * v - b + threshold : 2 * v - b - threshold;
        return uint32_t(std::clamp<int64_t>(out, 0, maxOf(src)));
    });
    return dst;
}

::testing::AssertionResult samePixels(const cbl::tbaseImageData& a, const cbl::tbaseImageData& b)
{
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            for (int c = 0; c < 4; ++c)
                if (px(a, x, y, c) != px(b, x, y, c))
                    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") component " << c << ": "
                                                         << px(a, x, y, c) << " against " << px(b, x, y, c);
    return ::testing::AssertionSuccess();
}

// One command 4 over src into a copy of it, lines y0 ... y1.
Image runDirect(FXEntryFn entry, const cbl::tbaseImageData& src, int y0, int y1)
{
    // Starting from a copy of the source means that lines outside y0 ... y1 must come back
    // unchanged, so comparing whole images also catches a write beyond the rectangle.
    Image dst = copyOf(src);
    Image source = copyOf(src);
    DirectRecord rec(source.get(), dst.get());
    // Both bounds are inclusive: an image of 19 lines is run in full with 0 and 18.
    rec.record.selTop = y0;
    rec.record.selBottom = y1;
    uint64_t slot = 0;
    entry(4, &rec.record, &slot);
    return dst;
}

} // namespace

using Sharpen = EffectsTest;
using UnsharpMask = EffectsTest;

TEST_F(Sharpen, FlatAreasStayFlatInEveryStrength)
{
    for (int32_t strength : {0, 1, 2})
        for (bool sixteen : {false, true}) {
            setParams(kSharpen, strength);
            // At strength 0 the value 90 gives (720 - 360) / 4 = 90. With 40000 the centre product
            // is 320000, so sums kept in 16 bits would show.
            Image img = flat(7, 5, sixteen, sixteen ? 40000 : 90);
            Image before = copyOf(*img);
            apply(kSharpen, *img);
            EXPECT_TRUE(samePixels(*img, *before)) << strength << " 16-bit " << sixteen;
        }
}

TEST_F(Sharpen, EdgeCasesOfTheKernels)
{
    struct Case {
        const char* what;
        int32_t strength;
        bool sixteen;
        int w, h;
        uint32_t background;
        std::vector<std::array<uint32_t, 3>> set;    // x, y, value
        // Worked by hand, independently of sharpenReference. The darker line below gives 500 - 300
        // - 40 = 160, where one 100 is the missing line. Column 0 gives (800 - 300 - 60) / 4 =
        // 110. In the clamped case (480000 - 40000) / 4 = 110000 becomes 65535, and the
        // neighbours' -2500 becomes 0.
        std::vector<std::array<uint32_t, 3>> expect; // x, y, value
    } cases[] = {
        {"bright pixel on a background", 0, false, 5, 5, 50, {{2, 2, 100}},
         {{2, 2, 150}, {1, 2, 37}, {3, 2, 37}, {2, 1, 37}, {2, 3, 37}, {1, 1, 50}, {3, 3, 50}}},
        {"the same, 16-bit", 0, true, 5, 5, 20000, {{2, 2, 40000}}, {{2, 2, 60000}, {1, 2, 15000}, {2, 3, 15000}}},
        {"16-bit clamped at both ends", 0, true, 5, 5, 10000, {{2, 2, 60000}}, {{2, 2, 65535}, {2, 1, 0}, {1, 2, 0}}},
        {"first line: the missing line counts as -P", 2, false, 3, 2, 100, {}, {{1, 0, 100}}},
        {"first line with a darker line below", 2, false, 3, 2, 100, {{0, 1, 40}, {1, 1, 40}, {2, 1, 40}},
         {{1, 0, 160}}},
        {"last line with a darker line above", 2, true, 3, 2, 30000, {{0, 0, 10000}, {1, 0, 10000}, {2, 0, 10000}},
         {{1, 1, 50000}}},
        {"column 0: the missing left neighbour is the pixel", 0, false, 3, 3, 100, {{1, 1, 60}},
         {{0, 1, 110}}},
        {"last column: the missing right neighbour is the pixel", 1, true, 3, 3, 30000, {{1, 1, 20000}},
         {{2, 1, 35000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setParams(kSharpen, c.strength);
        Image img = flat(c.w, c.h, c.sixteen, c.background);
        for (const auto& s : c.set)
            setGrey(*img, int(s[0]), int(s[1]), s[2]);
        apply(kSharpen, *img);
        for (const auto& e : c.expect)
            for (int ch = 0; ch < 3; ++ch)
                EXPECT_EQ(px(*img, int(e[0]), int(e[1]), ch), e[2]) << "at " << e[0] << ", " << e[1];
    }
}

TEST_F(Sharpen, EveryPixelMatchesTheKernelSum)
{
    for (int32_t strength : {0, 1, 2})
        for (bool sixteen : {false, true}) {
            setParams(kSharpen, strength);
            // The random fourth component acts as a weight in this direct call, so the mixing with
            // the source is tested together with the kernel.
            Image src = randomImage(23, 19, sixteen, unsigned(7 + strength));
            EXPECT_TRUE(samePixels(*runDirect(entry(kSharpen), *src, 0, 18), *sharpenReference(*src, strength)))
                << strength << " 16-bit " << sixteen;
        }
}

TEST_F(Sharpen, StrengthOutsideTheKernelsLeavesTheImage)
{
    for (int32_t strength : {3, 5, -1, std::numeric_limits<int32_t>::min()})
        for (bool sixteen : {false, true}) {
            // The strength is accepted and kept as given; it is the run that does nothing. The
            // check of the parameters below would notice if it were brought into range.
            setParams(kSharpen, strength);
            Image img = rampImage(21, 40, sixteen);
            Image before = copyOf(*img);
            apply(kSharpen, *img);
            EXPECT_TRUE(samePixels(*img, *before)) << strength;
            Image src = randomImage(9, 5, sixteen, 3);
            EXPECT_TRUE(samePixels(*runDirect(entry(kSharpen), *src, 0, 4), *src)) << strength;
            EXPECT_EQ(params(kSharpen), std::vector<uint8_t>(reinterpret_cast<uint8_t*>(&strength),
                                                             reinterpret_cast<uint8_t*>(&strength) + 4));
        }
}

TEST_F(UnsharpMask, WeightsOfThreeTaps)
{
    // Pins the reference itself to fixed numbers, since the tests below trust it. The second and
    // third weight differ because samples 341 and 682 do not lie evenly around the centre.
    const std::vector<double> w = unsharpWeights(1);
    ASSERT_EQ(w.size(), 3u);
    EXPECT_NEAR(w[0], 0.000687, 1e-6);
    EXPECT_NEAR(w[1], 0.086705, 1e-6);
    EXPECT_NEAR(w[2], 0.087321, 1e-6);
}

TEST_F(UnsharpMask, IncrementalSumsEqualTheDirectOne)
{
    // Bit for bit, so the plug-in uses exactly these weights, edge repetitions and truncations.
    for (int r : {1, 2, 8, 30})
        for (int32_t threshold : {0, 7})
            for (bool sixteen : {false, true}) {
                // Radius 30 needs 61 lines where the image has 48, so in the middle lines one
                // window runs over the top and the bottom edge at once.
                setParams(kUnsharp, UnsharpBlock{float(r), threshold});
                Image src = randomImage(64, 48, sixteen, unsigned(r * 31 + threshold));
                EXPECT_TRUE(samePixels(*runDirect(entry(kUnsharp), *src, 0, 47), *unsharpReference(*src, r, threshold, 0, 47)))
                    << "r " << r << " threshold " << threshold << " 16-bit " << sixteen;
            }
}

TEST_F(UnsharpMask, ThresholdsFromABlockBeyondTheDialogsRange)
{
    // A negative threshold pushes every component; a huge one none; no overflow either way.
    for (int32_t threshold : {-1, -300, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()})
        for (bool sixteen : {false, true}) {
            // With -1 even a component equal to its blur passes the comparison and rises by one,
            // 100 to 101. The smallest int32 drives components to 0 or the maximum, depending on
            // the side of the blur they lie on.
            setParams(kUnsharp, UnsharpBlock{2.0f, threshold});
            Image src = randomImage(19, 13, sixteen, 21);
            EXPECT_TRUE(samePixels(*runDirect(entry(kUnsharp), *src, 0, 12), *unsharpReference(*src, 2, threshold, 0, 12)))
                << threshold << " 16-bit " << sixteen;
        }
}

TEST_F(UnsharpMask, WholeRadiusAddsAThousandthBeforeCutting)
{
    Image src = randomImage(20, 14, false, 11);
    auto run = [&](float radius) {
        setParams(kUnsharp, UnsharpBlock{radius, 0});
        return runDirect(entry(kUnsharp), *src, 0, 13);
    };
    const Image r2 = run(2.0f), r3 = run(3.0f);
    // If radius 2 and 3 gave the same picture, the two comparisons below would prove nothing.
    ASSERT_FALSE(samePixels(*r2, *r3));
    // 2.9999 + 0.001 passes 3 and is cut to 3, whereas 2.998 + 0.001 = 2.999 is cut to 2.
    EXPECT_TRUE(samePixels(*run(2.9999f), *r3));
    EXPECT_TRUE(samePixels(*run(2.998f), *r2));
}

TEST_F(UnsharpMask, ProgressLimitShrinksWithTheRadius)
{
    // (radius, lines - 1, columns - 1, per-line progress expected): the area is their product.
    struct Case {
        float radius;
        // The cases sit close to the limit: at radius 4 an area of 100 * 800 = 80000 still goes
        // without line progress and 80100 has it, while radius 3 does without at 80100. At radius
        // 29 the change lies between 22857 and 22860.
        int n, dx;
        bool lineProgress;
    } cases[] = {
        {3, 100, 801, false},  {4, 100, 800, false},  {4, 100, 801, true},  {8, 100, 800, false},
        {8, 100, 801, true},   {29, 3, 7619, false},  {29, 3, 7620, true},  {30, 3, 7619, false},
        {30, 3, 7620, true},   {1, 400, 400, false},  {1, 400, 401, true},
    };
    for (const Case& c : cases) {
        setParams(kUnsharp, UnsharpBlock{c.radius, 0});
        // n and dx are one less than the size in pixels, hence the + 1.
        Image src = flat(c.dx + 1, c.n + 1, false, 80);
        Image dst = copyOf(*src);
        DirectRecord rec(src.get(), dst.get());
        uint64_t slot = 0;
        entry(kUnsharp)(4, &rec.record, &slot);
        EXPECT_EQ(slot, 1u);
        ASSERT_FALSE(DirectRecord::progress.empty());
        EXPECT_EQ(DirectRecord::progress[0], std::make_pair(0, 1));
        // The first report (0, 1) comes in both modes, so a second entry is what tells them apart.
        // This needs a list that starts empty for each case.
        const bool perLine = DirectRecord::progress.size() > 1;
        EXPECT_EQ(perLine, c.lineProgress) << "radius " << c.radius << " area " << c.n * c.dx;
        if (perLine) {
            EXPECT_EQ(DirectRecord::progress.back(), std::make_pair(c.n, c.n));
        }
    }
}

TEST_F(UnsharpMask, Thresholds)
{
    // 255 leaves every 8-bit pixel: no difference exceeds it.
    setParams(kUnsharp, UnsharpBlock{3.0f, 255});
    Image img = randomImage(30, 20, false, 5);
    // The host reads the fourth component as transparency, the opposite of the weight that
    // randomImage writes.
    invertFourth(*img); // for the host
    Image before = copyOf(*img);
    apply(kUnsharp, *img);
    EXPECT_TRUE(samePixels(*img, *before));

    // A 16-bit component further from its blur than 255 is pushed; one on a flat area is not.
    img = flat(15, 15, true, 10000);
    setGrey(*img, 7, 7, 40000);
    apply(kUnsharp, *img);
    EXPECT_GT(px(*img, 7, 7, 0), 40000u);
    // The threshold of 255 is still set and is not scaled to 16 bits. It also absorbs a blur that
    // comes out one too low through cutting.
    EXPECT_EQ(px(*img, 0, 0, 0), 10000u);

    // Threshold 0: a pixel equal to its blur stays, one next to a bright pixel is pushed.
    setParams(kUnsharp, UnsharpBlock{2.0f, 0});
    for (bool sixteen : {false, true}) {
        // A background of 0 makes the blur exactly 0. On another grey, rounding and cutting could
        // leave a difference of 1, which threshold 0 would let through.
        img = flat(9, 9, sixteen, 0);
        setGrey(*img, 8, 8, sixteen ? 50000 : 200); // beyond the reach of (1, 1): its blur is 0
        apply(kUnsharp, *img);
        EXPECT_EQ(px(*img, 1, 1, 0), 0u);
        EXPECT_GT(px(*img, 8, 8, 0), sixteen ? 50000u : 200u);
    }
}

TEST_F(UnsharpMask, OneLineRectangleSamplesTheLinesAroundIt)
{
    for (bool sixteen : {false, true}) {
        setParams(kUnsharp, UnsharpBlock{4.0f, 0});
        Image src = randomImage(17, 21, sixteen, 9);
        const Image out = runDirect(entry(kUnsharp), *src, 10, 10);
        EXPECT_TRUE(samePixels(*out, *unsharpReference(*src, 4, 0, 10, 10)));
        // Line 10 alone would blur differently.
        auto line = std::make_unique<cbl::tbaseImageData>(17, 1, src->pixelType);
        std::memcpy(line->rows[0], src->rows[10], size_t(17 * src->bytesPerPixel));
        const Image alone = runDirect(entry(kUnsharp), *line, 0, 0);
        // The fourth components are the same in both rows, so a difference must come from the
        // colours. It shows that the lines around the rectangle really took part in the blur.
        EXPECT_NE(std::memcmp(alone->rows[0], out->rows[10], size_t(17 * src->bytesPerPixel)), 0);
    }
}

TEST_F(UnsharpMask, HostileRadiiAreBroughtIntoReach)
{
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float radius;
        // Large finite radii end at 127, but infinity acts as 0 like NaN, so clamping to a range
        // alone would not give these results.
        float same; // the radius it acts as
    } cases[] = {{1000.0f, 127.0f}, {128.0f, 127.0f}, {-5.0f, 0.0f}, {nan, 0.0f}, {inf, 0.0f}, {-inf, 0.0f}};
    for (bool sixteen : {false, true}) {
        Image src = rampImage(64, 200, sixteen);
        for (const Case& c : cases) {
            // The expected picture comes from the plug-in itself, run with the replacement radius
            // and the same threshold; the test is about which radius is used, not about the blur.
            setParams(kUnsharp, UnsharpBlock{c.same, 3});
            Image want = copyOf(*src);
            apply(kUnsharp, *want);
            const UnsharpBlock given{c.radius, 3};
            setParams(kUnsharp, given);
            Image got = copyOf(*src);
            apply(kUnsharp, *got);
            EXPECT_TRUE(samePixels(*got, *want)) << c.radius;
            // The block keeps the value as given.
            const std::vector<uint8_t> block = params(kUnsharp);
            ASSERT_EQ(block.size(), sizeof given);
            // Compared as bytes, because a NaN radius is not equal to itself and a comparison of
            // floats would fail for it.
            EXPECT_EQ(std::memcmp(block.data(), &given, sizeof given), 0) << c.radius;
        }
    }
}
