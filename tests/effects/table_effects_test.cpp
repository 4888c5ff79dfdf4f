// The four table effects through the host's applyFilter, every pixel against the formulas.
#include "effects_fixture.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace vxtest::fx;

namespace {

using Table = std::array<int32_t, 256>;

// Applies one table, or two in sequence, at the pixel's depth.
uint32_t through(const Table& t, uint32_t v, bool sixteen) { return sixteen ? ref16(t, v) : uint32_t(t[v]); }

// Rebuilds one channel's levels table in doubles: every limit is clamped first, then crossed pairs
// are pulled apart, and only then are the entries computed, so neither span can be zero.
Table levelsTable(int inLow, int inHigh, int outLow, int outHigh, double gamma)
{
    Table t{};
    inLow = std::clamp(inLow, 0, 254);
    inHigh = std::clamp(inHigh, 1, 255);
    outLow = std::clamp(outLow, 0, 254);
    outHigh = std::clamp(outHigh, 1, 255);
    // The high limit wins when the pair is crossed or equal. A low of 250 with a high of 5 becomes
    // 4 ... 5; as inHigh is at least 1 by now, inLow cannot drop below 0.
    if (inLow >= inHigh)
        inLow = inHigh - 1;
    if (outLow >= outHigh)
        outLow = outHigh - 1;
    for (int i = 0; i < 256; ++i) {
        // Stretches the input span to 0 ... 255 without clamping, so entries below inLow give a
        // negative h and entries above inHigh one over 255.
        const double h = (i - inLow) * (255.0 / (inHigh - inLow));
        // The base takes the sign of h, so the ratio given to pow is never negative. A negative
        // ratio with a fractional exponent would yield NaN; multiplying by the base afterwards
        // restores the sign.
        const double base = h >= 0 ? 255 : -255;
        // The fraction is cut here, before the output span is applied. With gamma 2 and full spans
        // entry 128 is 180.67 and becomes 180.
        const double p = std::trunc(std::pow(h / base, 1 / gamma) * base);
        // Clamped while still a double: with gamma 0.1 and inHigh 1, entry 255 reaches about 3e26,
        // and converting that to int would be undefined. The limits are 0 ... 255, not outLow ...
        // outHigh, so entries under inLow can end below outLow.
        t[size_t(i)] = int(std::clamp(p * (outHigh - outLow) / 255 + outLow, 0.0, 255.0));
    }
    return t;
}

// Lut of the brightness-contrast effect, straight from its description.
Table contrastTable(int c, int brightness)
{
    Table lut{};
    // Draws a straight ramp over first ... last, both ends included, with the running value in
    // 16.16 fixed point.
    auto fill = [&lut](int first, int last, int from, int to) {
        // Keeps the division below away from zero. With contrast capped at 127 the narrowest range
        // asked for is 127 ... 128.
        if (first >= last)
            return;
        // The extra 65536 spreads one more output unit over the range. For the identity the step
        // is 16777216 / 255 = 65793, and entry 255 reaches 16777215, which still shifts down to
        // 255. Short ranges can end at 256, which the clamp further down brings back.
        const int step = ((to - from) * 65536 + 65536) / (last - first);
        for (int i = first, value = from * 65536; i <= last; ++i, value += step)
            lut[size_t(i)] = value >> 16;
    };
    if (c < 0) {
        // Negative contrast squeezes the output around the middle: -127 ramps from 127 to 129. At
        // -1 the step is exactly 65536, so entry 255 becomes 256 before the clamp.
        fill(0, 255, -c, 256 + c);
    } else {
        // Contrast 128 therefore gives the same table as 127: entry 127 is 0 and entry 128 is 255
        // after clamping.
        const int cc = std::min(c, 127);
        if (c > 0)
            for (int i = 0; i < cc; ++i)
                lut[size_t(i)] = 0;
        // The ramp occupies the middle and the loops around it fill the flat ends. Contrast 64
        // ramps over 64 ... 191, so everything up to 64 is black and everything from 191 is white.
        fill(cc, 255 - cc, 0, 255);
        if (c > 0)
            for (int i = 256 - cc; i < 256; ++i)
                lut[size_t(i)] = 255;
    }
    // Brightness is added after the contrast ramp. The clamp is needed even at brightness 0,
    // because the ramp itself can reach 256.
    for (int32_t& v : lut)
        v = std::clamp(v + brightness, 0, 255);
    return lut;
}

// Raises each entry to 1 / g and cuts the fraction. For g = 2 entry 64 is 127.75 and becomes 127.
Table gammaTable(double g)
{
    Table t{};
    for (int i = 0; i < 256; ++i)
        t[size_t(i)] = int(std::pow(i / 255.0, 1 / g) * 255);
    return t;
}

// Adds a weighted mix of the three shifts to each entry; the division by 255 truncates towards
// zero. With low = 100, entry 64 gains 127 * 100 / 255 = 49 and becomes 113.
Table balanceTable(int low, int med, int hi)
{
    Table t{};
    for (int i = 0; i < 256; ++i) {
        // The shadow weight falls from 255 at entry 0 to 1 at 127. The middle weight rises to 254
        // there and stays at 255 from 128 on, with the highlight weight coming on top of it. At
        // entry 255 the middle and highlight shifts both count in full.
        const int64_t wl = std::max(255 - 2 * i, 0), wm = i < 128 ? 2 * i : 255, wh = std::max(2 * i - 255, 0);
        t[size_t(i)] = int(std::clamp<int64_t>(i + (wl * low + wm * med + wh * hi) / 255, 0, 255));
    }
    return t;
}

// The brightness-keeping step, components (red, green, blue) of 0 ... m.
Colour keepBrightnessRef(uint32_t r, uint32_t g, uint32_t b, uint32_t v0, uint32_t m)
{
    // Goes through hue and saturation in float, swaps the brightness for v0 and converts back. The
    // float and double casts decide where rounding happens, so moving one can shift a truncated
    // 16-bit result.
    const float R = float(r) / m, G = float(g) / m, B = float(b) / m;
    const float V = std::max({R, G, B}), mn = std::min({R, G, B}), d = V - mn;
    // Black has no saturation; the test avoids 0 / 0, and the result is then the grey V0.
    const float S = V == 0 ? 0 : d / V;
    float H = 0;
    if (S != 0) {
        // On a tie for the largest component red is taken before green and green before blue. With
        // red largest and blue above green the hue comes out negative, hence the wrap below.
        if (R == V)
            H = float(double(G - B) * 60 / d);
        else if (G == V)
            H = float(double(B - R) * 60 / d + 120);
        else
            H = float(double(R - G) * 60 / d + 240);
        if (H < 0)
            H += 360;
        if (H > 360)
            H -= 360;
    }
    const float V0 = float(v0) / m;
    float out[3] = {V0, V0, V0};
    if (S != 0) {
        // A tiny negative hue plus 360 can round to exactly 360 in float, which the test for more
        // than 360 lets through. It is mapped to 0 here, otherwise the sector would be 6.
        float h = H == 360 ? 0 : H;
        if (h != 0)
            h /= 60;
        const int i = int(h);
        const float f = h - float(i);
        const float p = float(V0 * (1.0 - S)), q = float(V0 * (1.0 - double(S) * f)),
                    t = float(V0 * (1.0 - double(S) * (1.0 - f)));
        // One row per 60-degree sector, as red, green, blue. For (113, 64, 64) with v0 = 64 the
        // hue is 0 and the saturation 49 / 113, so row 0 gives 64, 36, 36.
        const float table[6][3] = {{V0, t, p}, {q, V0, p}, {p, V0, t}, {p, q, V0}, {t, p, V0}, {V0, p, q}};
        std::copy(table[i >= 1 && i <= 5 ? i : 0], table[i >= 1 && i <= 5 ? i : 0] + 3, out);
    }
    // The two depths differ: 8-bit results are rounded to nearest, 16-bit results are cut.
    auto back = [m](float x) { return m == 255 ? uint32_t(x * 255 + 0.5) : uint32_t(x * 65535); };
    return {back(out[2]), back(out[1]), back(out[0])}; // blue, green, red
}

// Pixel i holds value i, so after an effect a line image of this ramp reads out as the effect's
// table.
std::vector<uint32_t> ramp256()
{
    std::vector<uint32_t> v(256);
    for (int i = 0; i < 256; ++i)
        v[size_t(i)] = uint32_t(i);
    return v;
}

} // namespace

using TableEffects = EffectsTest;

TEST_F(TableEffects, ToneCurveMatchesItsTables)
{
    // The tables are ordered red, green, blue, grey, while a Colour is blue, green, red. That is
    // why the reference pairs s[0] with table 2 and s[2] with table 0.
    uint8_t luts[4][256];
    for (int i = 0; i < 256; ++i) {
        luts[0][i] = uint8_t(std::min(255, i * 2));        // red
        luts[1][i] = uint8_t(255 - i);                     // green
        luts[2][i] = uint8_t((i * i) / 255);               // blue
        luts[3][i] = uint8_t(i < 128 ? i / 2 : 64 + (i - 128) * 3 / 2); // gray
    }
    // The expected pixels come from the tables alone. The point lists, blue's empty one included,
    // do not enter the reference.
    const std::vector<uint8_t> block = curveBlock(luts, {{0, 0, 255, 255}, {0, 255, 255, 0}, {}, {0, 0, 255, 255}});
    setParams(kToneCurve, block.data(), int32_t(block.size()));
    Table t[4];
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 256; ++i)
            t[k][size_t(i)] = luts[k][i];
    for (bool sixteen : {false, true}) {
        SCOPED_TRACE(sixteen);
        Image img = rampImage(37, 21, sixteen);
        Image before = copyOf(*img);
        apply(kToneCurve, *img);
        // The channel's own table is applied before the grey one, and the order shows: red 100
        // becomes 200 and then 172, while grey first would give 50 and then 100.
        EXPECT_TRUE(matchesReference(*before, *img, [&](const Colour& s) {
            return Colour{through(t[3], through(t[2], s[0], sixteen), sixteen),
                          through(t[3], through(t[1], s[1], sixteen), sixteen),
                          through(t[3], through(t[0], s[2], sixteen), sixteen)};
        }));
    }
}

TEST_F(TableEffects, ToneCurveAfterResetKeepsPixels)
{
    // No parameters are set in this test, so the effect runs on the state the fixture leaves,
    // which must act as the identity.
    Image img = lineImage(ramp256(), false);
    Image before = copyOf(*img);
    apply(kToneCurve, *img);
    EXPECT_TRUE(matchesReference(*before, *img, [](const Colour& s) { return s; }));
}

TEST_F(TableEffects, LevelsMatchItsFormula)
{
    // The first case keeps the defaults. The second gives different settings to different sets, so
    // a mix-up of channels or fields changes the result.
    std::vector<LevelsBlock> cases(3);
    cases[1].inLow[0] = 20;
    cases[1].inHigh[1] = 180;
    cases[1].outLow[2] = 40;
    cases[1].outHigh[3] = 230;
    cases[1].gamma[0] = 1.8;
    cases[1].gamma[3] = 0.6;
    cases[2].inLow[3] = 250; // treated as 4 ... 5
    cases[2].inHigh[3] = 5;
    cases[2].outLow[1] = 200; // treated as 99 ... 100
    cases[2].outHigh[1] = 100;
    cases[2].gamma[2] = 0.1; // far beyond an int above the white point before the clamp
    cases[2].inHigh[2] = 1;
    for (const LevelsBlock& c : cases) {
        setParams(kLevels, c);
        Table t[4];
        for (int k = 0; k < 4; ++k)
            t[k] = levelsTable(c.inLow[k], c.inHigh[k], c.outLow[k], c.outHigh[k], c.gamma[k]);
        for (bool sixteen : {false, true}) {
            Image img = rampImage(37, 21, sixteen);
            Image before = copyOf(*img);
            apply(kLevels, *img);
            EXPECT_TRUE(matchesReference(*before, *img, [&](const Colour& s) {
                return Colour{through(t[3], through(t[2], s[0], sixteen), sixteen),
                              through(t[3], through(t[1], s[1], sixteen), sixteen),
                              through(t[3], through(t[0], s[2], sixteen), sixteen)};
            })) << "16-bit " << sixteen;
        }
    }
}

TEST_F(TableEffects, LevelsTableEntries)
{
    // Set 3 works on all channels: a ramp's red shows the table.
    auto tableOf = [this](const LevelsBlock& b) {
        // Each call sets its own parameters and starts from a fresh ramp, so the order of the
        // calls does not matter.
        setParams(kLevels, b);
        Image img = lineImage(ramp256(), false);
        apply(kLevels, *img);
        std::vector<uint32_t> t;
        for (int i = 0; i < 256; ++i)
            t.push_back(px(*img, i, 0, 2));
        return t;
    };
    EXPECT_EQ(tableOf(LevelsBlock()), ramp256()) << "the defaults are the identity";
    LevelsBlock b;
    b.inLow[3] = 10;
    b.inHigh[3] = 200;
    std::vector<uint32_t> t = tableOf(b);
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(t[size_t(i)], 0u) << i;
    for (int i = 200; i < 256; ++i)
        EXPECT_EQ(t[size_t(i)], 255u) << i;
    b = LevelsBlock();
    b.inLow[3] = 250;
    b.inHigh[3] = 5;
    LevelsBlock same;
    same.inLow[3] = 4;
    same.inHigh[3] = 5;
    EXPECT_EQ(tableOf(b), tableOf(same));
    b = LevelsBlock();
    b.outLow[3] = 200;
    b.outHigh[3] = 100;
    same = LevelsBlock();
    same.outLow[3] = 99;
    same.outHigh[3] = 100;
    EXPECT_EQ(tableOf(b), tableOf(same));
    b = LevelsBlock();
    b.gamma[3] = 2.0;
    t = tableOf(b);
    // Both values pin truncation: the exact results are 15.97 and 180.67, which rounding would
    // turn into 16 and 181.
    EXPECT_EQ(t[1], 15u);
    EXPECT_EQ(t[128], 180u);
}

TEST_F(TableEffects, ColourBalanceMatchesItsFormula)
{
    std::vector<BalanceBlock> cases(4);
    // The nine shifts are three ranges of three channels: shadows at 0 ... 2, middle tones at 3
    // ... 5, highlights at 6 ... 8, each as red, green, blue. Index 4 is thus green in the middle
    // tones and 8 is blue in the highlights.
    cases[1].shift[0] = 100;
    cases[1].shift[4] = -60;
    cases[1].shift[8] = 35;
    cases[2] = cases[1];
    cases[2].keep = 1;
    cases[3].shift[3] = -100;
    cases[3].shift[7] = 80;
    cases[3].shift[2] = 45;
    cases[3].keep = 1;
    for (const BalanceBlock& c : cases) {
        setParams(kBalance, c);
        const Table r = balanceTable(c.shift[0], c.shift[3], c.shift[6]);
        const Table g = balanceTable(c.shift[1], c.shift[4], c.shift[7]);
        const Table b = balanceTable(c.shift[2], c.shift[5], c.shift[8]);
        for (bool sixteen : {false, true}) {
            Image img = rampImage(37, 21, sixteen);
            Image before = copyOf(*img);
            apply(kBalance, *img);
            EXPECT_TRUE(matchesReference(*before, *img, [&](const Colour& s) {
                const Colour n = {through(b, s[0], sixteen), through(g, s[1], sixteen), through(r, s[2], sixteen)};
                if (!c.keep)
                    return n;
                // The brightness to keep is the largest component of the source pixel, not of the
                // shifted one. The shifted colour is turned round from blue, green, red to the
                // order the helper takes.
                return keepBrightnessRef(n[2], n[1], n[0], std::max({s[0], s[1], s[2]}), sixteen ? 65535 : 255);
            })) << "16-bit " << sixteen << " keep " << int(c.keep);
        }
    }
}

TEST_F(TableEffects, ColourBalanceGoldenValues)
{
    BalanceBlock b;
    b.shift[0] = 100;
    setParams(kBalance, b);
    Image img = lineImage({0, 64, 128}, false);
    apply(kBalance, *img);
    // The shadow weight is 255 at 0, 127 at 64 and 0 at 128, so the shift of 100 adds 100, 49 and
    // nothing.
    EXPECT_EQ(px(*img, 0, 0, 2), 100u);
    EXPECT_EQ(px(*img, 1, 0, 2), 113u);
    EXPECT_EQ(px(*img, 2, 0, 2), 128u);
    EXPECT_EQ(px(*img, 1, 0, 1), 64u) << "green unchanged";
    EXPECT_EQ(px(*img, 1, 0, 0), 64u) << "blue unchanged";

    b.keep = 1;
    setParams(kBalance, b);
    img = lineImage({64}, false);
    apply(kBalance, *img);
    // The shifted pixel is (113, 64, 64). Bringing its brightness back to 64 scales the other two
    // to 36.25.
    EXPECT_EQ(Colour({px(*img, 0, 0, 2), px(*img, 0, 0, 1), px(*img, 0, 0, 0)}), Colour({64, 36, 36}));

    b = BalanceBlock();
    b.shift[3] = -100;
    setParams(kBalance, b);
    img = lineImage({200}, false);
    apply(kBalance, *img);
    EXPECT_EQ(px(*img, 0, 0, 2), 100u);

    // No shifts: nothing changes, with or without keeping the brightness.
    for (uint8_t keep : {0, 1}) {
        b = BalanceBlock();
        b.keep = keep;
        setParams(kBalance, b);
        Image ramp = rampImage(37, 21, false);
        Image before = copyOf(*ramp);
        apply(kBalance, *ramp);
        EXPECT_TRUE(matchesReference(*before, *ramp, [](const Colour& s) { return s; })) << int(keep);
    }
}

TEST_F(TableEffects, BrightnessContrastMatchesItsFormula)
{
    // The fields are brightness, contrast, gamma. Contrast 128 checks the cap at 127, and -1 the
    // ramp that runs to 256 before the clamp.
    const BrightContrastBlock cases[] = {{0, 0, 1.0f}, {30, 64, 1.0f}, {-40, -90, 2.0f}, {12, 128, 0.5f},
                                         {0, -1, 1.0f},  {-255, 0, 0.25f}};
    for (const BrightContrastBlock& c : cases) {
        setParams(kBrightContrast, c);
        const Table lut = contrastTable(c.contrast, c.brightness), gamma = gammaTable(double(c.gamma));
        for (bool sixteen : {false, true}) {
            Image img = rampImage(37, 21, sixteen);
            Image before = copyOf(*img);
            apply(kBrightContrast, *img);
            EXPECT_TRUE(matchesReference(*before, *img, [&](const Colour& s) {
                Colour n(3);
                for (int k = 0; k < 3; ++k)
                    n[size_t(k)] = through(gamma, through(lut, s[size_t(k)], sixteen), sixteen);
                return n;
            })) << c.brightness << " " << c.contrast << " " << c.gamma << " 16-bit " << sixteen;
        }
    }
}

TEST_F(TableEffects, BrightnessContrastGoldenValues)
{
    auto tableOf = [this](const BrightContrastBlock& b) {
        setParams(kBrightContrast, b);
        Image img = lineImage(ramp256(), false);
        apply(kBrightContrast, *img);
        std::vector<uint32_t> t;
        for (int i = 0; i < 256; ++i)
            t.push_back(px(*img, i, 0, 1));
        return t;
    };
    EXPECT_EQ(tableOf({0, 0, 1.0f}), ramp256());
    std::vector<uint32_t> t = tableOf({0, 64, 1.0f});
    for (int i = 0; i <= 64; ++i)
        EXPECT_EQ(t[size_t(i)], 0u) << i;
    for (int i = 191; i < 256; ++i)
        EXPECT_EQ(t[size_t(i)], 255u) << i;
    // The ramp goes from 127 to just under 130, so three values remain.
    t = tableOf({0, -127, 1.0f});
    EXPECT_EQ(*std::min_element(t.begin(), t.end()), 127u);
    EXPECT_EQ(*std::max_element(t.begin(), t.end()), 129u);
    t = tableOf({255, 0, 1.0f});
    EXPECT_EQ(std::count(t.begin(), t.end(), 255u), 256);
    t = tableOf({0, 0, 2.0f});
    EXPECT_EQ(t[64], 127u);

    // 16-bit with weight 0 keeps its colour exactly; full weight gets both tables.
    setParams(kBrightContrast, BrightContrastBlock{10, 20, 2.0f});
    Image img = lineImage({0x1234, 0xABCD}, true);
    setPx(*img, 0, 0, 3, 65535); // transparent: weight 0
    apply(kBrightContrast, *img);
    EXPECT_EQ(px(*img, 0, 0, 0), 0x1234u);
    // The block above lists brightness first, but contrastTable takes contrast first: 20 is the
    // contrast and 10 the brightness.
    const Table lut = contrastTable(20, 10), gamma = gammaTable(2.0);
    EXPECT_EQ(px(*img, 1, 0, 0), ref16(gamma, ref16(lut, 0xABCD)));
}
