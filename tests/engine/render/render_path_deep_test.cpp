// The line renderers into 16-bit, 15-bit, half and float destinations on short rows: stored
// values, the combining rules per destination type, the 15-bit step, the sample steps of each
// kind and the exposure correction. Sources are stream images sampled nearest unless a test
// says otherwise, so a sample is one pixel.
#include "render_image_test_support.h"
#include "common/pixel_blend.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/geometry/image_projection.h"
#include "support/identity_exposure.h"
#include "engine/imaging/destinations/render_in_stream_image.h"
#include "engine/render/render_path.h"
#include "tests/support/stream_test_env.h"
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

using namespace vxtest;
using cbl::_t2DR;
using cbl::pixRGBA15;
using cbl::pixRGBA16;
using cbl::pixRGBA8;
using cbl::pixRGBAFloat;
using cbl::pixRGBAHalf;
using cbl::RenderImage;
using cbl::RenderPath;
using cbl::tPixelType;

namespace {

// Widens each channel to double, so one function prints integer, half and float pixels.
template <class P> std::string show(const P& p)
{
    return "(" + std::to_string(double(p.B)) + "," + std::to_string(double(p.G)) + "," +
           std::to_string(double(p.R)) + "," + std::to_string(double(p.A)) + ")";
}
// Byte for byte, so NaN and -0 count as what they are.
template <class P> bool same(const P& a, const P& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

template <class P> P emptyPixel()
{
    P p;
    cbl::setInvalid(p);
    return p;
}

// One row of pixels of type P (pixRGBA15 stored in the 16-bit layout).
template <class P> class RowDestination final : public cbl::RenderDestination {
public:
    RowDestination(int w, tPixelType type) : type(type), pixels(size_t(w), emptyPixel<P>()) {}
    void renderLine(int, int, int) override {}
    int bpp() override { return int(sizeof(P)); }
    tPixelType pixelType() override { return type; }
    unsigned char* getLine(int row, bool) override
    {
        // Only row 0 exists. A renderer that computed another row would get null.
        return row == 0 ? reinterpret_cast<unsigned char*>(pixels.data()) : nullptr;
    }
    void unlockLine(int) override {}
    int width() override { return int(pixels.size()); }
    int height() override { return 1; }

    tPixelType type;
    std::vector<P> pixels;
};

// The members are public because free templates such as checkPair and checkDestination call draw
// on the fixture from outside.
class DeepLine : public StreamImageTest {
public:
    std::vector<RenderImage> images{1};
    cbl::tmapLineInfo info;
    cbl::tImageProjection projection;
    std::unique_ptr<StreamImage> stream;

    void SetUp() override
    {
        StreamImageTest::SetUp();
        info.images = &images;
        // With the identity correction the kinds that correct exposure leave a sample unchanged,
        // so a test sees only the step it is about.
        vxtest::makeIdentity(*projection.exposure);
    }
    void TearDown() override
    {
        // The record points at the stream without owning it, so the record goes first, then the
        // stream, and the base class is torn down last.
        images.clear();
        stream.reset();
        StreamImageTest::TearDown();
    }

    template <class P> void source(const std::vector<P>& pixels, cbl::tInterpolationMode mode = cbl::modeNearest)
    {
        stream = makeImage(int(pixels.size()), 1, P::code);
        auto* line = reinterpret_cast<P*>(stream->getLine(0, false));
        std::copy(pixels.begin(), pixels.end(), line);
        stream->unlockLine(0);
        // A fresh record for each source, so no state such as the last-used row carries over from
        // the draw before.
        images[0] = RenderImage();
        streamRecord(images[0], stream.get(), mode, false);
        // The record refers to the fixture's projection, so a transparency or exposure table set
        // by a test applies to all later draws until it is changed back.
        images[0].projection = &projection;
    }

    // Renders the source row over the destination row d (column x samples source pixel x;
    // columns in unmapped have none) and returns the new row.
    template <class S, class D>
    std::vector<D> draw(const std::vector<S>& s, std::vector<D> d, int kind, int blend,
                        tPixelType dType = D::code, std::vector<int> unmapped = {})
    {
        source<S>(s);
        RowDestination<D> destination(int(d.size()), dType);
        destination.pixels = d;
        info.destination = &destination;
        info.blendMethod = cbl::tBlendMethod(blend);
        std::vector<_t2DR> c(d.size());
        // The third value is the radius for vignetting. Negative means not computed yet, and a
        // renderer that needs it works it out from the position.
        for (size_t x = 0; x < c.size(); ++x)
            c[x] = {double(x), 0.0, -1.0};
        for (int x : unmapped)
            c[size_t(x)] = {-1.0, -1.0, -1.0};
        // Looks the renderer up by dType, not D::code: a 15-bit destination has D = pixRGBA16 but
        // must get the entry for pixRGBA15.
        const cbl::tLineRenderer line = RenderPath::lineRendererFor(S::code, dType, kind);
        EXPECT_NE(line, nullptr);
        // ASSERT_NE needs a function that returns void, so a missing renderer is reported by
        // EXPECT_NE and then skipped; the row comes back unchanged.
        if (line)
            line(0, 0, 0, int(c.size()), c.data(), &info);
        // The destination is a local object, so the shared info must not keep its address after
        // the return.
        info.destination = nullptr;
        return destination.pixels;
    }
    // One sample over one destination pixel.
    template <class S, class D> D drawOne(const S& s, const D& d, int kind, int blend, tPixelType dType = D::code)
    {
        return draw<S, D>({s}, {d}, kind, blend, dType)[0];
    }
};

// The arguments are in the order blue, green, red, A. In the integer types A is transparency,
// where 0 is opaque and high values are empty; in the half and float types it is opacity, where 1
// is opaque and 0 or less is empty.
pixRGBA8 p8(double b, double g, double r, double a) { return px<pixRGBA8>(b, g, r, a); }
pixRGBA16 p16(double b, double g, double r, double a) { return px<pixRGBA16>(b, g, r, a); }
pixRGBAFloat pf(double b, double g, double r, double a) { return px<pixRGBAFloat>(b, g, r, a); }
pixRGBAHalf ph(double b, double g, double r, double a) { return px<pixRGBAHalf>(b, g, r, a); }

TEST_F(DeepLine, EveryWorkingPairHasAllKinds)
{
    const tPixelType types[] = {tPixelType::pixRGBA8, tPixelType::pixRGBA16, tPixelType::pixRGBA15,
                                tPixelType::pixRGBAHalf, tPixelType::pixRGBAFloat};
    for (tPixelType s : types)
        for (tPixelType d : types)
            for (int kind = 0; kind < cbl::kLineKindCount; ++kind)
                EXPECT_NE(RenderPath::lineRendererFor(s, d, kind), nullptr) << int(s) << " " << int(d) << " " << kind;
    // Kind 8 is one past the last kind and must be refused for a valid pair of types.
    EXPECT_EQ(RenderPath::lineRendererFor(tPixelType::pixRGBA8, tPixelType::pixRGBA15, 8), nullptr);
    // A 15-bit source shares the 16-bit entry, so both lookups must return the same address.
    EXPECT_EQ(RenderPath::lineRendererFor(tPixelType::pixRGBA15, tPixelType::pixRGBA16, 5),
              RenderPath::lineRendererFor(tPixelType::pixRGBA16, tPixelType::pixRGBA16, 5));
}

TEST_F(DeepLine, StoredValues)
{
    // Going from 8 to 16 bits multiplies by 257: 128 becomes 32896, and transparency 254 becomes
    // 65278, still below 65280, where empty begins.
    const auto e16 = emptyPixel<pixRGBA16>();
    const auto ef = emptyPixel<pixRGBAFloat>();
    // 8-bit sources.
    EXPECT_TRUE(same(drawOne(p8(255, 0, 128, 254), e16, 5, 1), p16(65535, 0, 128 * 257, 65278)));
    // Transparency turns into opacity: (255 - 254) / 255 leaves the smallest opacity an 8-bit
    // source can give.
    EXPECT_TRUE(same(drawOne(p8(255, 0, 255, 254), ef, 5, 1), pf(1.0, 0.0, 1.0, 1.0f / 255.0f)));
    // Float sources: colours clamp, opacity by the float to 16-bit rule.
    EXPECT_TRUE(same(drawOne(pf(1.5, -0.2, 0.25, 0.5), e16, 5, 1), p16(65535, 0, 16384, 32640)));
    // Opacity o becomes transparency (1 - o) * 65280, so 0.5 gave 32640 above and 1.0 gives 0
    // here.
    EXPECT_EQ(drawOne(pf(0.5, 0.5, 0.5, 1.0), e16, 5, 1).A, 0);
    const pixRGBA16 under = p16(7, 8, 9, 10);
    EXPECT_TRUE(same(drawOne(pf(0.5, 0.5, 0.5, 0.0), under, 5, 1), under)) << "opacity 0 is never stored";
    // 16-bit sources: 65279 is the last opaque-enough transparency.
    EXPECT_TRUE(same(drawOne(p16(0, 65535, 0, 65279), ef, 5, 1), pf(0.0, 1.0, 0.0, 1.0f / 65280.0f)));
    // The transparency 65279 above left an opacity of (65280 - 65279) / 65280. One step more is
    // empty, and the destination must keep its own bytes.
    const pixRGBAFloat fUnder = pf(0.1, 0.2, 0.3, 0.4);
    EXPECT_TRUE(same(drawOne(p16(0, 65535, 0, 65280), fUnder, 5, 1), fUnder)) << "65280 is empty";
}

// A random pixel with its transparency often on a boundary.
template <class P> P boundaryPixel(std::mt19937& rng)
{
    P p = randomPixel<P>(rng);
    // Four of the six outcomes replace A with a boundary value and two keep the random one. The
    // lists hold opaque, the nearest values on both sides of the empty limit or a tiny opacity,
    // and clearly empty values.
    const int pick = int(rng() % 6);
    if constexpr (std::is_same_v<P, pixRGBA8>) {
        const int a[] = {0, 1, 254, 255};
        if (pick < 4) p.A = uint8_t(a[pick]);
    } else if constexpr (std::is_same_v<P, pixRGBA16>) {
        const int a[] = {0, 65279, 65280, 65535};
        if (pick < 4) p.A = uint16_t(a[pick]);
    } else {
        const float a[] = {0.0f, -1.0f, 1.0f, 1e-6f};
        if (pick < 4) p.A = typename P::component_type(a[pick]);
    }
    return p;
}

// The expected result for blend methods 0 to 4, built from the shared pixel functions. Both pixels
// already have the destination type, so the renderer has to convert first and combine afterwards
// to agree with it.
template <class D> void combineByRule(int blend, const D& s, D& d)
{
    switch (blend) {
    case 0:
        // Method 0 fills only empty destination pixels.
        if (!cbl::isValid(d)) d = s;
        break;
    case 1: d = s; break;
    case 2: cbl::averagePixel(s, d); break;
    case 3: cbl::alphaBlend(s, d); break;
    default: cbl::weightedAlphaBlend(s, d); break;
    }
}

// Kind 5: the sample converted into the destination type, then that type's rule.
template <class S, class D> void checkPair(DeepLine& t, uint32_t seed)
{
    std::mt19937 rng(seed);
    constexpr int kW = 48;
    std::vector<S> s(kW);
    std::vector<D> d(kW);
    for (int x = 0; x < kW; ++x) {
        s[size_t(x)] = boundaryPixel<S>(rng);
        d[size_t(x)] = boundaryPixel<D>(rng);
    }
    for (int blend = 0; blend <= 4; ++blend) {
        SCOPED_TRACE("blend " + std::to_string(blend) + " source " + std::to_string(int(S::code)) + " destination " +
                     std::to_string(int(D::code)));
        // draw takes both rows by value, so all five methods start from the same pixels.
        const std::vector<D> got = t.draw<S, D>(s, d, cbl::mapPlain, blend);
        for (int x = 0; x < kW; ++x) {
            // Starts as the old destination pixel. Whether a sample is empty is judged on the
            // source pixel, before conversion, and an empty one must leave the old bytes in place.
            D expected = d[size_t(x)];
            if (cbl::isValid(s[size_t(x)])) {
                D c;
                cbl::convert(s[size_t(x)], c);
                combineByRule(blend, c, expected);
            }
            EXPECT_TRUE(same(got[size_t(x)], expected))
                << "column " << x << ": " << show(got[size_t(x)]) << " expected " << show(expected);
        }
    }
}

template <class D> void checkDestination(DeepLine& t, uint32_t seed)
{
    // Each source type gets its own seed. The callers pass 11, 21 and 31, so the ranges 11 to 14,
    // 21 to 24 and 31 to 34 do not overlap.
    checkPair<pixRGBA8, D>(t, seed);
    checkPair<pixRGBA16, D>(t, seed + 1);
    checkPair<pixRGBAHalf, D>(t, seed + 2);
    checkPair<pixRGBAFloat, D>(t, seed + 3);
}

TEST_F(DeepLine, PlainKindIsConvertThenTheDestinationRule)
{
    checkDestination<pixRGBA16>(*this, 11);
    checkDestination<pixRGBAHalf>(*this, 21);
    checkDestination<pixRGBAFloat>(*this, 31);
}

TEST_F(DeepLine, DeepCombiningRules)
{
    // 16-bit soft seam: at equal transparency the sample weighs 123/255.
    EXPECT_EQ(drawOne(p16(0, 0, 0, 0), p16(65535, 0, 0, 0), 5, 4).B, (132 * 65535 + 127) / 255);
    // The roles are swapped against the line above, and the weights 132 and 123 add up to 255.
    // White in the destination gives 33924, white in the sample 31611. The 8-bit rule differs:
    // there the sample has the 132 at equal transparency.
    EXPECT_EQ(drawOne(p16(65535, 0, 0, 0), p16(0, 0, 0, 0), 5, 4).B, (123 * 65535 + 127) / 255);
    // delta measured on the high bytes, sample minus destination.
    const pixRGBA16 d = p16(0, 0, 0, 20 * 256);
    // The high bytes give 36 - 20 = 16, so the more transparent sample is dropped whole.
    EXPECT_TRUE(same(drawOne(p16(65535, 0, 0, 36 * 256), d, 5, 4), d)) << "delta 16 keeps";
    // 3 - 20 = -17 lies below the mixing range, so the sample is taken whole, transparency
    // included.
    EXPECT_TRUE(same(drawOne(p16(65535, 0, 0, 3 * 256), d, 5, 4), p16(65535, 0, 0, 3 * 256))) << "delta -17 replaces";
    // 4 - 20 = -16 is the lowest delta that still mixes. The sample weighs 251 of 255, which turns
    // 65535 into 64507.
    EXPECT_EQ(drawOne(p16(65535, 0, 0, 4 * 256), d, 5, 4).B, (251 * 65535 + 127) / 255) << "delta -16";

    // Float soft seam at equal opacity: the mean of all four channels.
    const pixRGBAFloat f = drawOne(pf(1.0, 0.5, 0.0, 0.5), pf(0.0, 0.25, 1.0, 0.5), 5, 4);
    // Green shows the mean: (0.5 + 0.25) / 2 = 0.375. All these values are exact in binary, so a
    // comparison by bytes is possible.
    EXPECT_TRUE(same(f, pf(0.5, 0.375, 0.5, 0.5))) << show(f);

    // Half average: exact where half holds the result, ties to even where it does not.
    const pixRGBAHalf one = ph(1.0, 1.0, 1.0, 1.0);
    // The bits 0x3c00 are 1.0 in half, and adding one to the bits moves to the next representable
    // value. The mean of one and two steps falls midway between two halves, which makes the
    // rounding rule visible.
    const half step = half(half::FromBits, 0x3c01); // the half after 1
    const half twoSteps = half(half::FromBits, 0x3c02);
    pixRGBAHalf d2 = ph(0.0, 0.0, 0.0, 1.0);
    d2.G = step;
    pixRGBAHalf s2 = one;
    s2.G = twoSteps;
    const pixRGBAHalf h = drawOne(s2, d2, 5, 2);
    EXPECT_EQ(float(h.B), 0.5f);
    EXPECT_EQ(h.G.bits(), 0x3c02) << "1 + 1.5 steps rounds to the even 1 + 2 steps";
    // The mean of 1 and the next half is again a tie, but this time the even neighbour is the
    // lower one. Together the two checks rule out rounding that always goes up or always goes
    // down.
    d2.G = half(1.0f);
    s2.G = step;
    EXPECT_EQ(drawOne(s2, d2, 5, 2).G.bits(), 0x3c00) << "1 + 0.5 steps rounds to the even 1";
    // A float sample into a half destination becomes half first.
    const pixRGBAHalf fromFloat = drawOne(pf(0.1, 0.0, 0.0, 1.0), ph(0.0, 0.0, 0.0, 1.0), 5, 2);
    // The value 0.1 is first rounded to half and then averaged with 0. Halving that result is
    // exact, so only the conversion rounds.
    EXPECT_EQ(fromFloat.B, half(float(half(0.1f)) * 0.5f));
}

TEST_F(DeepLine, FifteenBitStep)
{
    const auto e15 = emptyPixel<pixRGBA16>(); // the 16-bit layout holds the 15-bit image
    // The colours are widened to 16 bits and then halved: 255 becomes 65535 and then 32767, 128
    // becomes 32896 and then 16448. Transparency is not halved; 254 stays at 65278.
    const pixRGBA16 got = drawOne(p8(255, 128, 0, 254), e15, cbl::mapCorrectedDithered15, 1, tPixelType::pixRGBA15);
    EXPECT_TRUE(same(got, p16(32767, 16448, 0, 65278))) << show(got);
    // Only 16-bit-layout destinations are halved.
    const pixRGBAFloat f =
        drawOne(p8(255, 128, 0, 0), emptyPixel<pixRGBAFloat>(), cbl::mapCorrectedDithered15, 1);
    EXPECT_TRUE(same(f, pf(1.0, 128.0f / 255.0f, 0.0, 1.0))) << show(f);
    // Halving drops the remainder, so 1 becomes 0, while transparency 7 is kept.
    EXPECT_TRUE(same(drawOne(p16(65535, 1, 0, 7), e15, 4, 1, tPixelType::pixRGBA15), p16(32767, 0, 0, 7)));

    // Floating samples are brought to 15 bits too, not stored as 16-bit values.
    const pixRGBA16 fromFloat = drawOne(pf(1.0, 0.5, -0.2, 0.5), e15, 2, 1, tPixelType::pixRGBA15);
    // Colours are clamped and land on the 15-bit scale, so -0.2 gives 0 and 0.5 gives 16384. The
    // opacity 0.5 still becomes 32640 on the 16-bit transparency scale.
    EXPECT_TRUE(same(fromFloat, p16(32767, 16384, 0, 32640))) << show(fromFloat);
    const pixRGBA16 fromHalf = drawOne(ph(1.0, 0.5, -0.2, 0.5), e15, 4, 1, tPixelType::pixRGBA15);
    EXPECT_TRUE(same(fromHalf, p16(32767, 16384, 0, 32640))) << show(fromHalf);
    // A colour above 1 stops at the top of the 15-bit scale.
    EXPECT_EQ(drawOne(pf(4.0, 0.5, 0.5, 1.0), e15, 2, 1, tPixelType::pixRGBA15).B, 32767) << "never negative";
    // Kind 0 keeps the 16-bit scale.
    EXPECT_EQ(drawOne(pf(1.0, 0.5, 0.5, 1.0), e15, 0, 1, tPixelType::pixRGBA15).B, 65535);
}

TEST_F(DeepLine, StepsByKind)
{
    // Kind 7: opaque first, so alpha-over leaves the sample whole.
    const pixRGBAFloat o = drawOne(pf(0.2, 0.4, 0.6, 0.3), pf(0.9, 0.9, 0.9, 0.5), cbl::mapOpaqueBackground, 3);
    // With its own opacity of 0.3 the sample would let the 0.9 below show through. The colours
    // come out unmixed only if opacity is set to 1 before blending.
    EXPECT_TRUE(same(o, pf(0.2, 0.4, 0.6, 1.0))) << show(o);

    // Kind 3: the image transparency on the sample in its own type.
    projection.transparency = 0.5f;
    // The step runs on the 8-bit sample: 0 + int(255 * 0.5 + 0.5) = 128, and converting gives (255
    // - 128) / 255 = 127 / 255. Applied after the conversion it would give 0.5.
    const pixRGBAFloat half8 = drawOne(p8(10, 20, 30, 0), emptyPixel<pixRGBAFloat>(), cbl::mapCorrectedTransparent, 1);
    EXPECT_FLOAT_EQ(half8.A, 127.0f / 255.0f);
    // A float sample has its opacity scaled directly: 0.8 * (1 - 0.5) = 0.4.
    EXPECT_FLOAT_EQ(drawOne(pf(1, 1, 1, 0.8), emptyPixel<pixRGBAFloat>(), 3, 1).A, 0.4f);
    projection.transparency = 1.0f;
    // The sample was not empty when it was read, so replace still stores it although this step has
    // made it empty. The 8-bit transparency 255 converts to opacity -1, the float mark for empty.
    EXPECT_EQ(drawOne(p8(10, 20, 30, 0), pf(0, 0, 0, 1), cbl::mapCorrectedTransparent, 1).A, -1.0f);
    EXPECT_EQ(drawOne(p16(10, 20, 30, 0), p16(1, 1, 1, 1), cbl::mapCorrectedTransparent, 1).A, 65535);
    // Zero and negative values both mean no change; a negative one must not make the sample more
    // opaque.
    for (float f : {0.0f, -0.5f}) {
        projection.transparency = f;
        EXPECT_TRUE(same(drawOne(p8(10, 20, 30, 0), emptyPixel<pixRGBAFloat>(), 3, 1),
                         pf(10.0f / 255.0f, 20.0f / 255.0f, 30.0f / 255.0f, 1.0f)));
    }
    // The projection is shared by all draws, so the setting is taken back before the next part.
    projection.transparency = 0.0f;

    // Kind 6 with blend method 5: the background only where there is no sample, byte for byte.
    info.backgroundFloat = pf(0.25, 0.5, 0.75, 1.0);
    // Only a plain copy keeps this bit pattern for certain, so the check shows that the background
    // is written without conversion or arithmetic. Comparing floats with == would fail here,
    // because a NaN is not equal to itself.
    std::memcpy(&info.backgroundFloat.B, "\x01\x00\xc0\x7f", 4); // a NaN with a payload
    const pixRGBAFloat d = pf(0.1, 0.1, 0.1, 0.1);
    // The three columns are a covering sample, an empty sample and an unmapped column. Method 5
    // writes no sample, so the first keeps the destination and the other two get the background.
    const std::vector<pixRGBAFloat> row =
        draw<pixRGBAFloat, pixRGBAFloat>({pf(1, 1, 1, 1), pf(1, 1, 1, 0), pf(1, 1, 1, 1)}, {d, d, d},
                                         cbl::mapBackground, 5, tPixelType::pixRGBAFloat, {2});
    EXPECT_TRUE(same(row[0], d));
    EXPECT_TRUE(same(row[1], info.backgroundFloat));
    EXPECT_TRUE(same(row[2], info.backgroundFloat));
    // Method 0: the background only into empty destination pixels.
    info.background16 = p16(1, 2, 3, 4);
    // Both columns are unmapped, so only the state of the destination pixel decides which one is
    // filled.
    const pixRGBA16 covered = p16(9, 9, 9, 9);
    const std::vector<pixRGBA16> fill = draw<pixRGBA8, pixRGBA16>(
        {p8(1, 1, 1, 0), p8(1, 1, 1, 0)}, {covered, emptyPixel<pixRGBA16>()}, cbl::mapBackground, 0,
        tPixelType::pixRGBA16, {0, 1});
    EXPECT_TRUE(same(fill[0], covered));
    EXPECT_TRUE(same(fill[1], info.background16));
}

TEST_F(DeepLine, ExposureOnTheSampleInItsOwnType)
{
    // A correction that is not the identity: the green byte table inverts.
    cbl::VXRegistration::ExposureCorrection& e = *projection.exposure;
    e.vignettingOn = false;
    // Called before the loop, so that it cannot overwrite the entries set there.
    e.updateLUTs();
    for (int v = 0; v < 256; ++v)
        e.lutG[v] = uint8_t(255 - v);
    // Green 20 is looked up as 255 - 20 = 235, while blue 10 passes through its untouched table.
    const pixRGBAFloat g = drawOne(p8(10, 20, 30, 0), emptyPixel<pixRGBAFloat>(), cbl::mapCorrected, 1);
    EXPECT_FLOAT_EQ(g.G, 235.0f / 255.0f) << "looked up at 8 bits, then converted";
    EXPECT_FLOAT_EQ(g.B, 10.0f / 255.0f);
    // The lookup comes before widening: 235 * 257 = 60395.
    EXPECT_EQ(drawOne(p8(10, 20, 30, 0), emptyPixel<pixRGBA16>(), cbl::mapCorrected, 1).G, 235 * 257);
    // The plain kind skips the correction, so the inverted table has no effect.
    EXPECT_EQ(drawOne(p8(10, 20, 30, 0), emptyPixel<pixRGBA16>(), cbl::mapPlain, 1).G, 20 * 257);
    for (int kind = 0; kind <= 4; ++kind) {
        SCOPED_TRACE(kind);
        // Green has the value that an 8-bit 20 converts to. If the byte table were applied to
        // floating samples it would come out near 235 / 255, so an unchanged pixel shows that it
        // is not.
        const pixRGBAFloat s = pf(0.25, 20.0 / 255.0, 0.75, 1.0);
        EXPECT_TRUE(same(drawOne(s, emptyPixel<pixRGBAFloat>(), kind, 1), s));
        const pixRGBAHalf h = ph(0.25, 20.0 / 255.0, 0.75, 1.0);
        EXPECT_TRUE(same(drawOne(h, emptyPixel<pixRGBAHalf>(), kind, 1), h));
    }
}

// The blenders' path: a 16-bit and a float version of one picture into a 15-bit stream image.
TEST_F(DeepLine, SixteenBitAndFloatSourcesAgreeInFifteenBits)
{
    constexpr int kN = 64;
    // Repeatable values that wrap at 65536, so the picture covers the 16-bit range without a
    // random generator.
    auto value = [](int x, int y, int c) { return uint16_t((x * 1031 + y * 977 + c * 20011) % 65536); };
    // Transparency reaches at most 6 * 3000 = 18000, well below the empty limit, so each sample is
    // written and no comparison falls on an untouched pixel.
    auto at16 = [&](int x, int y) { return p16(value(x, y, 0), value(x, y, 1), value(x, y, 2), (x + y) % 7 * 3000); };
    auto atF = [&](int x, int y) {
        // The float picture is converted from the 16-bit one, so later differences come from the
        // two render paths and not from the content.
        const pixRGBA16 p = at16(x, y);
        pixRGBAFloat f;
        cbl::convert(p, f);
        return f;
    };
    auto s16 = vxtest::makeImage<cbl::VXRenderer::StreamImage, pixRGBA16>(kN, kN, at16);
    auto sF = vxtest::makeImage<cbl::VXRenderer::StreamImage, pixRGBAFloat>(kN, kN, atF);
    std::vector<pixRGBA16> results[2];
    int k = 0;
    for (cbl::VXRenderer::StreamImage* src : {s16.get(), sF.get()}) {
        auto out = makeImage(kN, kN, tPixelType::pixRGBA15);
        cbl::RenderInStreamImage destination(out.get());
        images[0] = RenderImage();
        streamRecord(images[0], src, cbl::modeNearest, false);
        images[0].projection = &projection;
        info.destination = &destination;
        info.blendMethod = cbl::blendReplace;
        // Kind 2 includes the 15-bit step, and the source's own type selects the entry; the rest
        // of the setup is the same in both passes.
        const cbl::tLineRenderer line = RenderPath::lineRendererFor(src->pixelType, tPixelType::pixRGBA15, 2);
        ASSERT_NE(line, nullptr);
        std::vector<_t2DR> c(kN);
        for (int y = 0; y < kN; ++y) {
            for (int x = 0; x < kN; ++x)
                c[size_t(x)] = {double(x), double(y), -1.0};
            line(0, y, 0, kN, c.data(), &info);
        }
        for (int y = 0; y < kN; ++y) {
            const auto* row = reinterpret_cast<const pixRGBA16*>(out->getLine(y, false));
            results[k].insert(results[k].end(), row, row + kN);
            out->unlockLine(y);
        }
        // The destination ends with this pass, so its address is removed from the shared info
        // first.
        info.destination = nullptr;
        ++k;
    }
    int worst = 0;
    for (size_t i = 0; i < results[0].size(); ++i) {
        const pixRGBA16 a = results[0][i], b = results[1][i];
        // A colour above 32767 would mean that the 15-bit step was left out.
        ASSERT_LE(a.B, 32767);
        worst = std::max({worst, std::abs(a.B - b.B), std::abs(a.G - b.G), std::abs(a.R - b.R)});
        ASSERT_LE(std::abs(int(a.A) - int(b.A)), 1) << i;
    }
    // An integer that is halved and a float that is scaled may round differently, so one step of
    // difference is allowed and no more.
    EXPECT_LE(worst, 1);
}

} // namespace
