// The 8-bit BGRA paths attached to lcms2: where they apply, what they compute.
#include "engine/imaging/color/cms_fast_bgra.h"
#include "color_test_profiles.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

using cbl::CmsFastPath;

namespace {

// The profiles belong to the context they were made in, with null meaning the global lcms2
// context. For a context of its own, this object must be gone before the context is deleted.
struct Profiles {
    cmsHPROFILE srgb, wide, lut;
    explicit Profiles(cmsContext ctx)
        : srgb(cmsCreate_sRGBProfileTHR(ctx)), wide(colortest::makeWideGamut(ctx)), lut(colortest::makeLutProfile(ctx))
    {
    }
    ~Profiles()
    {
        cmsCloseProfile(srgb);
        cmsCloseProfile(wide);
        cmsCloseProfile(lut);
    }
};

// Owns one transform. h is null when lcms2 cannot build the pair, so tests check it, directly or
// through the path it reports, before relying on it.
struct Transform {
    cmsHTRANSFORM h;
    Transform(cmsContext ctx, cmsHPROFILE in, cmsUInt32Number inFmt, cmsHPROFILE out, cmsUInt32Number outFmt)
        : h(cmsCreateTransformTHR(ctx, in, inFmt, out, outFmt, INTENT_PERCEPTUAL, 0))
    {
    }
    ~Transform()
    {
        if (h)
            cmsDeleteTransform(h);
    }
};

class FastBgra : public ::testing::Test {
protected:
    // Runs once, before the first test creates a transform. The tests build theirs in the null
    // context, which is where the installed paths show up; a context made separately reports no
    // path.
    static void SetUpTestSuite() { ASSERT_TRUE(cbl::installFastBgraPaths()); }
    Profiles p{nullptr};
};

// ---- a plain evaluator of the path table, one pixel at a time, no cache ----

uint8_t refMatChannel(const cbl::MatShaperTables& t, int k, const int32_t rgb[3], const uint16_t* shaper2)
{
    // Fixed-point sum with 14 fraction bits. Adding 8192, half a unit, makes the shift round to
    // nearest: a sum of 40960 is 2.5 units, and (40960 + 8192) >> 14 gives 3. The index is clamped
    // to 0..16384, so shaper2 needs 16385 entries. The 64-bit type keeps the products and their
    // sum from overflowing.
    const int64_t v = int64_t(t.off[k]) + int64_t(t.mat[k][0]) * rgb[0] + int64_t(t.mat[k][1]) * rgb[1] +
        int64_t(t.mat[k][2]) * rgb[2] + 8192;
    const int64_t index = v < 0 ? 0 : std::min<int64_t>(v >> 14, 16384);
    return uint8_t(shaper2[index] & 0xFF);
}

// Colours are in R, G, B order here, while pixels in memory are B, G, R, A; refPixel swaps them on
// the way in and out.
void refMat(const cbl::MatShaperTables& t, const uint8_t c[3] /*R,G,B*/, uint8_t o[3] /*R,G,B*/)
{
    const int32_t rgb[3] = {t.shaper1R[c[0]], t.shaper1G[c[1]], t.shaper1B[c[2]]};
    o[0] = refMatChannel(t, 0, rgb, t.shaper2R);
    o[1] = refMatChannel(t, 1, rgb, t.shaper2G);
    o[2] = refMatChannel(t, 2, rgb, t.shaper2B);
}

// Tetrahedral interpolation written as a walk along the axes in order of their fractions.
void refPrelin(const cbl::Prelin8Tables& t, const uint8_t c[3], int32_t c0[3], int64_t rest[3])
{
    // X0, Y0 and Z0 are offsets into the grid, already multiplied by the axis stride, so adding
    // them gives the lower corner of the cell.
    const uint32_t base[3] = {t.X0[c[0]], t.Y0[c[1]], t.Z0[c[2]]};
    const int32_t frac[3] = {t.rx[c[0]], t.ry[c[1]], t.rz[c[2]]};
    // A zero fraction gets a zero step. The upper neighbour would have no weight anyway, and on
    // the last node of an axis that neighbour would lie outside the grid.
    const uint32_t step[3] = {frac[0] ? t.opta[2] : 0, frac[1] ? t.opta[1] : 0, frac[2] ? t.opta[0] : 0};
    int order[3] = {0, 1, 2};
    // Larger fractions come first, which selects the tetrahedron holding the point. The order of
    // equal fractions does not affect the result: both steps carry the same weight, so the node
    // between them cancels out of the sum.
    std::stable_sort(order, order + 3, [&](int a, int b) { return frac[a] > frac[b]; });
    for (int k = 0; k < 3; ++k) {
        uint32_t at = base[0] + base[1] + base[2];
        const int32_t start = t.grid[at + k];
        int32_t prev = start;
        int64_t sum = 0;
        // With fractions x 40000, y 10000 and z 0, the sum is (node after x - start) * 40000 +
        // (node after x and y - node after x) * 10000. The output channels are interleaved, so at
        // + k picks channel k of each node.
        for (int axis : order) {
            at += step[axis];
            const int32_t now = t.grid[at + k];
            sum += int64_t(now - prev) * frac[axis];
            prev = now;
        }
        c0[k] = start;
        // Adds the rounding bias here because both variants in refPixel shift this value by 16
        // afterwards.
        rest[k] = sum + 32769;
    }
}

void refPixel(const cbl::FastBgraData& d, const uint8_t* in, uint8_t* out)
{
    const uint8_t a = in[3];
    const bool premul = d.path == CmsFastPath::matShaperPremul || d.path == CmsFastPath::prelin8Premul;
    // Pixels this transparent are copied with their colours unconverted. The early return also
    // keeps alpha 0 away from the divisions below.
    if (premul && a <= 29) {
        std::memcpy(out, in, 4);
        return;
    }
    uint8_t c[3] = {in[2], in[1], in[0]};
    uint8_t o[3];
    if (d.mat) {
        // Colours are divided by alpha before conversion and multiplied again after it, both
        // rounding down. At alpha 255 neither step would change a value, so they are skipped.
        if (premul && a != 255)
            for (auto& v : c)
                v = uint8_t(std::min(v * 255 / a, 255));
        refMat(*d.mat, c, o);
        if (premul && a != 255)
            for (auto& v : o)
                v = uint8_t(v * a / 255);
    } else {
        // The table path keeps the low byte where the matrix path clamps. They differ when a
        // colour exceeds its alpha: 60 at alpha 30 gives 510, which becomes 254 here and 255
        // there. The random pixels contain such colours, so the reference has to keep the two
        // apart.
        if (premul && a != 255)
            for (auto& v : c)
                v = uint8_t((v * 255 / a) & 0xFF);
        int32_t c0[3];
        int64_t rest[3];
        refPrelin(*d.prelin, c, c0, rest);
        for (int k = 0; k < 3; ++k) {
            // The first form divides by 65535 with rounding: a node difference of 1 at fraction
            // 65535 gives rest 98304, then (98304 + 1) >> 16 = 1. The second turns the 16-bit
            // result into a premultiplied byte in one multiplication. Its factor (a * 8421632) >>
            // 23 equals a for each alpha up to 254; 255 would give 256, but takes the first form.
            // Full colour 65535 at alpha 128 gives 128 * 65535 >> 16 = 127.
            if (!premul || a == 255)
                o[k] = uint8_t(((c0[k] + ((rest[k] + (rest[k] >> 16)) >> 16)) & 0xFFFF) >> 8);
            else
                o[k] = uint8_t((((int64_t(a) * 8421632) >> 23) * (c0[k] + (rest[k] >> 16))) >> 16);
        }
    }
    out[0] = o[2];
    out[1] = o[1];
    out[2] = o[0];
    out[3] = a;
}

// The same seed gives the same pixels on each run. Two thirds of the alphas come from the list
// around the threshold and the opaque case, the others are random.
std::vector<uint8_t> randomPixels(size_t n, uint32_t seed)
{
    std::mt19937 rng(seed);
    const uint8_t alphas[] = {0, 29, 30, 254, 255};
    std::vector<uint8_t> px(4 * n);
    for (size_t i = 0; i < n; ++i) {
        for (int c = 0; c < 3; ++c)
            px[4 * i + c] = uint8_t(rng());
        px[4 * i + 3] = (i % 3 == 0) ? uint8_t(rng()) : alphas[rng() % 5];
        // Copies the colour but not the alpha, so neighbours with equal colour can differ in
        // alpha. Index 0 does not match the condition, so i - 1 stays in range.
        if (i % 7 == 1) // runs of equal colours exercise the one-pixel cache
            std::memcpy(&px[4 * i], &px[4 * (i - 1)], 3);
    }
    return px;
}

} // namespace

TEST_F(FastBgra, PathSelection)
{
    struct Case {
        const char* name;
        cmsHPROFILE in;
        cmsUInt32Number inFmt;
        cmsHPROFILE out;
        cmsUInt32Number outFmt;
        CmsFastPath expected;
    };
    // A path is chosen when both sides use the same 8-bit BGRA format, plain or premultiplied. The
    // profiles then decide between matrix and table, and an sRGB to sRGB pair gets no path.
    const Case cases[] = {
        {"sRGB to wide gamut", p.srgb, TYPE_BGRA_8, p.wide, TYPE_BGRA_8, CmsFastPath::matShaper},
        {"wide gamut to sRGB", p.wide, TYPE_BGRA_8, p.srgb, TYPE_BGRA_8, CmsFastPath::matShaper},
        {"sRGB to sRGB", p.srgb, TYPE_BGRA_8, p.srgb, TYPE_BGRA_8, CmsFastPath::none},
        {"premultiplied pair", p.srgb, TYPE_BGRA_8_PREMUL, p.wide, TYPE_BGRA_8_PREMUL, CmsFastPath::matShaperPremul},
        {"16-bit", p.srgb, TYPE_BGRA_16, p.wide, TYPE_BGRA_16, CmsFastPath::none},
        {"mixed BGRA/RGBA", p.srgb, TYPE_BGRA_8, p.wide, TYPE_RGBA_8, CmsFastPath::none},
        {"plain to premultiplied", p.srgb, TYPE_BGRA_8, p.wide, TYPE_BGRA_8_PREMUL, CmsFastPath::none},
        {"sRGB to LUT", p.srgb, TYPE_BGRA_8, p.lut, TYPE_BGRA_8, CmsFastPath::prelin8},
        {"LUT to sRGB", p.lut, TYPE_BGRA_8, p.srgb, TYPE_BGRA_8, CmsFastPath::prelin8},
        {"LUT premultiplied", p.srgb, TYPE_BGRA_8_PREMUL, p.lut, TYPE_BGRA_8_PREMUL, CmsFastPath::prelin8Premul},
        {"float", p.srgb, TYPE_BGRA_FLT, p.wide, TYPE_BGRA_FLT, CmsFastPath::none},
    };
    for (const Case& c : cases) {
        Transform t(nullptr, c.in, c.inFmt, c.out, c.outFmt);
        ASSERT_NE(t.h, nullptr) << c.name;
        EXPECT_EQ(cbl::fastPathOf(t.h), c.expected) << c.name;
    }
    EXPECT_EQ(cbl::fastPathOf(nullptr), CmsFastPath::none);
}

TEST_F(FastBgra, BitExactAgainstPlainEvaluatorInPlaceAndBetweenBuffers)
{
    struct Case {
        cmsHPROFILE in, out;
        cmsUInt32Number fmt;
        CmsFastPath path;
    };
    const Case cases[] = {
        {p.srgb, p.wide, TYPE_BGRA_8, CmsFastPath::matShaper},
        {p.srgb, p.wide, TYPE_BGRA_8_PREMUL, CmsFastPath::matShaperPremul},
        {p.srgb, p.lut, TYPE_BGRA_8, CmsFastPath::prelin8},
        {p.srgb, p.lut, TYPE_BGRA_8_PREMUL, CmsFastPath::prelin8Premul},
    };
    const size_t n = 20000;
    for (const Case& c : cases) {
        Transform t(nullptr, c.in, c.fmt, c.out, c.fmt);
        const cbl::FastBgraData* d = cbl::fastPathData(t.h);
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->path, c.path);
        // The expected bytes are computed from the transform's own tables, so this test covers how
        // the tables are evaluated, not whether they hold the right values. The comparison with
        // stock lcms2 further down covers that.
        const std::vector<uint8_t> src = randomPixels(n, 7 + int(c.path));
        std::vector<uint8_t> expected(src.size());
        for (size_t i = 0; i < n; ++i)
            refPixel(*d, &src[4 * i], &expected[4 * i]);

        // Prefilled so that a pixel or alpha byte the transform fails to write stands out.
        std::vector<uint8_t> between(src.size(), 0xA5);
        cmsDoTransform(t.h, src.data(), between.data(), n);
        EXPECT_EQ(between, expected) << "between buffers, path " << int(c.path);

        // In place, storing a pixel destroys its input, so whatever is still needed from it, such
        // as the colour to compare with the next pixel, has to be read first.
        std::vector<uint8_t> inPlace = src;
        cmsDoTransform(t.h, inPlace.data(), inPlace.data(), n);
        EXPECT_EQ(inPlace, expected) << "in place, path " << int(c.path);
    }
}

TEST_F(FastBgra, FirstPixelOfEveryCallIsInterpolatedEvenWhenBlack)
{
    Transform t(nullptr, p.srgb, TYPE_BGRA_8, p.lut, TYPE_BGRA_8);
    const cbl::FastBgraData* d = cbl::fastPathData(t.h);
    ASSERT_NE(d, nullptr);
    // A cache that started out as colour 0, 0, 0 would match the first pixel and return a result
    // that was not computed. The second pixel then repeats the colour, and the second call shows
    // that each call starts afresh.
    uint8_t black[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    uint8_t expected[4];
    refPixel(*d, black, expected);
    for (int call = 0; call < 2; ++call) {
        uint8_t out[8];
        cmsDoTransform(t.h, black, out, 2);
        EXPECT_EQ(0, std::memcmp(out, expected, 4));
        EXPECT_EQ(0, std::memcmp(out + 4, expected, 4));
    }
}

TEST_F(FastBgra, PremultipliedAlphaThreshold)
{
    for (cmsHPROFILE out : {p.wide, p.lut}) {
        Transform t(nullptr, p.srgb, TYPE_BGRA_8_PREMUL, out, TYPE_BGRA_8_PREMUL);
        ASSERT_NE(cbl::fastPathOf(t.h), CmsFastPath::none);
        // Two pixels, one on each side of the limit. No colour exceeds its alpha, so both are
        // valid premultiplied values.
        uint8_t px[8] = {10, 20, 29, 29, 10, 20, 30, 30};
        const uint8_t before[8] = {10, 20, 29, 29, 10, 20, 30, 30};
        cmsDoTransform(t.h, px, px, 2);
        EXPECT_EQ(0, std::memcmp(px, before, 4)) << "alpha 29 is copied unchanged";
        EXPECT_NE(0, std::memcmp(px + 4, before + 4, 3)) << "alpha 30 is converted";
        EXPECT_EQ(px[7], 30);
    }
}

TEST_F(FastBgra, WithinOneOfStockLcms)
{
    // This context does not have the fast paths, so its transforms run the library's own code and
    // serve as the reference.
    cmsContext stock = cmsCreateContext(nullptr, nullptr);
    ASSERT_NE(stock, nullptr);
    {
        // The inner scope closes the stock profiles before the context they belong to is deleted.
        Profiles sp(stock);
        struct Pair {
            const char* name;
            cmsHPROFILE in, out, stockIn, stockOut;
            CmsFastPath path;
        };
        const Pair pairs[] = {
            {"sRGB to wide gamut", p.srgb, p.wide, sp.srgb, sp.wide, CmsFastPath::matShaper},
            {"wide gamut to sRGB", p.wide, p.srgb, sp.wide, sp.srgb, CmsFastPath::matShaper},
            {"sRGB to LUT", p.srgb, p.lut, sp.srgb, sp.lut, CmsFastPath::prelin8},
            {"LUT to wide gamut", p.lut, p.wide, sp.lut, sp.wide, CmsFastPath::prelin8},
        };
        const size_t n = 1 << 16;
        std::vector<uint8_t> src = randomPixels(n, 99);
        // Overwrites just the colours of the first 256 pixels; their alphas stay random.
        for (size_t i = 0; i < 256; ++i) // grey ramp, including black and white
            src[4 * i] = src[4 * i + 1] = src[4 * i + 2] = uint8_t(i);
        for (const Pair& pr : pairs) {
            Transform fast(nullptr, pr.in, TYPE_BGRA_8, pr.out, TYPE_BGRA_8);
            Transform ref(stock, pr.stockIn, TYPE_BGRA_8, pr.stockOut, TYPE_BGRA_8);
            ASSERT_EQ(cbl::fastPathOf(fast.h), pr.path) << pr.name;
            ASSERT_EQ(cbl::fastPathOf(ref.h), CmsFastPath::none) << pr.name;
            std::vector<uint8_t> a(src.size()), b(src.size());
            cmsDoTransform(fast.h, src.data(), a.data(), n);
            cmsDoTransform(ref.h, src.data(), b.data(), n);
            int worst = 0;
            for (size_t i = 0; i < a.size(); ++i)
                if (i % 4 != 3) // stock lcms2 leaves the extra channel alone
                    worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
            EXPECT_LE(worst, 1) << pr.name;
            for (size_t i = 0; i < n; ++i)
                ASSERT_EQ(a[4 * i + 3], src[4 * i + 3]) << pr.name << ": alpha passes through";
        }
    }
    cmsDeleteContext(stock);
}

TEST_F(FastBgra, LineStrideTransformsEachLine)
{
    Transform t(nullptr, p.srgb, TYPE_BGRA_8, p.wide, TYPE_BGRA_8);
    ASSERT_EQ(cbl::fastPathOf(t.h), CmsFastPath::matShaper);
    // Each row has 20 bytes of pixels and 8 of padding, a stride of 28, so code that took the rows
    // as adjacent would read from the wrong place from the second row on.
    const int w = 5, h = 3, stride = w * 4 + 8;
    std::vector<uint8_t> img(stride * h, 0x11);
    for (int y = 0; y < h; ++y)
        for (int i = 0; i < w * 4; ++i)
            img[y * stride + i] = uint8_t(y * 50 + i * 7);
    std::vector<uint8_t> expected = img;
    // The expected rows come from one plain call per row, whose results are checked against the
    // evaluator above.
    for (int y = 0; y < h; ++y)
        cmsDoTransform(t.h, &img[y * stride], &expected[y * stride], w);
    std::vector<uint8_t> out(img.size(), 0x11);
    cmsDoTransformLineStride(t.h, img.data(), out.data(), w, h, stride, stride, 0, 0);
    for (int y = 0; y < h; ++y)
        EXPECT_EQ(0, std::memcmp(&out[y * stride], &expected[y * stride], w * 4)) << "row " << y;
}
