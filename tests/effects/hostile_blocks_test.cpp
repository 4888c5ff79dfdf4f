// Parameter blocks no dialog makes, as a broken or hostile project file may bring them: the
// curve block is rejected whole, the other values give defined pixels. Run under the address
// and undefined-behaviour sanitizers too.
#include "effects_fixture.h"

#include <array>
#include <cmath>
#include <limits>

using namespace vxtest::fx;

namespace {

void putInt(std::vector<uint8_t>& block, size_t at, int32_t v) { std::memcpy(block.data() + at, &v, 4); }

std::vector<uint8_t> identityCurve(std::vector<std::vector<int32_t>> lists)
{
    uint8_t luts[4][256];
    for (auto& lut : luts)
        for (int i = 0; i < 256; ++i)
            lut[i] = uint8_t(i);
    return curveBlock(luts, lists);
}

const std::array<int, 256> kIdentity = [] {
    std::array<int, 256> t{};
    for (int i = 0; i < 256; ++i)
        t[size_t(i)] = i;
    return t;
}();

std::vector<int32_t> points(int n)
{
    std::vector<int32_t> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(i % 256);
        out.push_back(255 - i % 256);
    }
    return out;
}

} // namespace

using HostileBlocks = EffectsTest;

TEST_F(HostileBlocks, BrokenCurveBlocksAreRejectedWhole)
{
    // A state of our own, then blocks that each break it in one place.
    const std::vector<uint8_t> good = identityCurve({points(3), points(2), points(4), points(5)});
    setParams(kToneCurve, good.data(), int32_t(good.size()));
    const std::vector<uint8_t> state = params(kToneCurve);
    ASSERT_EQ(state, good);

    const size_t red = 2060, green = red + 4 + 8 * 3;
    struct Case {
        const char* what;
        std::vector<uint8_t> block;
        int32_t size;
    };
    std::vector<Case> cases;
    auto withCount = [&](const char* what, size_t at, int32_t n) {
        std::vector<uint8_t> b = good;
        b[4] = 0; // the mode too: a rejected block changes nothing at all
        b[1804] = 99;
        putInt(b, at, n);
        cases.push_back({what, b, int32_t(b.size())});
    };
    withCount("count -1", red, -1);
    withCount("count 0x7FFFFFFF", green, 0x7FFFFFFF);
    withCount("count one past the end", 2060 + 4 + 24 + 4 + 16 + 4 + 32, 6); // gray holds 5
    withCount("count 300", green, 300);
    {
        std::vector<uint8_t> b = good;
        b[4] = 0;
        cases.push_back({"size short of the last list", b, int32_t(b.size()) - 8});
        cases.push_back({"tables only", b, 2060});
        cases.push_back({"tables cut", b, 1000});
    }
    {
        // 700 points in one list, every byte of them in the block.
        std::vector<uint8_t> b = identityCurve({points(700), points(2), points(2), points(2)});
        cases.push_back({"700 points", b, int32_t(b.size())});
    }
    for (const Case& c : cases) {
        setParams(kToneCurve, c.block.data(), c.size);
        EXPECT_EQ(params(kToneCurve), state) << c.what;
    }

    // 256 points in one list is the most a block may bring.
    const std::vector<uint8_t> most = identityCurve({points(256), {}, points(1), points(2)});
    setParams(kToneCurve, most.data(), int32_t(most.size()));
    EXPECT_EQ(params(kToneCurve), most);
}

TEST_F(HostileBlocks, OutOfRangeValuesGiveDefinedPixels)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Levels: the tables are built once with sound values, then a bad gamma keeps that set's table.
    setParams(kLevels, LevelsBlock());
    Image first = lineImage({1, 2, 3}, false);
    apply(kLevels, *first);
    for (double g : {-1.0, nan, inf, -inf}) {
        LevelsBlock b;
        b.gamma[0] = g;
        b.gamma[3] = g;
        b.inLow[1] = std::numeric_limits<int32_t>::min();
        b.outHigh[1] = std::numeric_limits<int32_t>::max();
        setParams(kLevels, b);
        for (bool sixteen : {false, true}) {
            Image img = rampImage(37, 21, sixteen);
            Image before = copyOf(*img);
            apply(kLevels, *img);
            // Red and the all-channel set keep the identity; green's points clamp to 0 ... 255.
            EXPECT_TRUE(matchesReference(*before, *img, [sixteen](const Colour& s) {
                Colour n = s;
                if (sixteen)
                    for (uint32_t& v : n)
                        v = ref16(kIdentity, ref16(kIdentity, v));
                return n;
            })) << g;
        }
        const std::vector<uint8_t> stored = params(kLevels);
        double back;
        std::memcpy(&back, stored.data() + 64, 8);
        EXPECT_TRUE(std::memcmp(&back, &g, 8) == 0) << "command 32 returns what 33 set";
    }
    LevelsBlock tiny;
    tiny.gamma[3] = 1e-300; // 1 / gamma is infinite
    tiny.inHigh[3] = 1;
    setParams(kLevels, tiny);
    Image img = lineImage({0, 1, 2, 255}, false);
    apply(kLevels, *img);
    EXPECT_EQ(Colour({px(*img, 0, 0, 2), px(*img, 1, 0, 2), px(*img, 2, 0, 2), px(*img, 3, 0, 2)}),
              Colour({0, 255, 255, 255}));

    // Colour balance: shifts whose weighted sum does not fit 32 bits.
    BalanceBlock shifts;
    for (int k = 0; k < 9; ++k)
        shifts.shift[k] = k % 3 == 1 ? std::numeric_limits<int32_t>::min() : 0x7FFFFFFF; // green down
    shifts.keep = 7; // any non-zero byte keeps the brightness
    setParams(kBalance, shifts);
    for (bool sixteen : {false, true}) {
        Image ramp = rampImage(37, 21, sixteen);
        apply(kBalance, *ramp);
    }
    shifts.keep = 0;
    setParams(kBalance, shifts);
    img = lineImage({0, 100, 255}, false);
    apply(kBalance, *img);
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(px(*img, x, 0, 2), 255u) << "red pushed to the top";
        EXPECT_EQ(px(*img, x, 0, 1), 0u) << "green to the bottom";
    }
    EXPECT_EQ(params(kBalance)[0], 0xFF);

    // Brightness-contrast: contrast and brightness clamped, a bad gamma counts as 0.
    setParams(kBrightContrast, BrightContrastBlock{0, -100000, 1.0f});
    img = lineImage({0, 128, 255}, false);
    apply(kBrightContrast, *img);
    EXPECT_EQ(Colour({px(*img, 0, 0, 1), px(*img, 1, 0, 1), px(*img, 2, 0, 1)}), Colour({127, 128, 129}));
    setParams(kBrightContrast, BrightContrastBlock{1000000, 0x7FFFFFFF, 1.0f});
    img = lineImage({0, 128, 255}, false);
    apply(kBrightContrast, *img);
    EXPECT_EQ(px(*img, 0, 0, 1), 255u);
    for (float g : {std::numeric_limits<float>::quiet_NaN(), -1.0f, -0.0f, std::numeric_limits<float>::infinity()}) {
        setParams(kBrightContrast, BrightContrastBlock{0, 0, g});
        for (bool sixteen : {false, true}) {
            Image ramp = lineImage(sixteen ? std::vector<uint32_t>{0, 0x8000, 0xFEFF, 0xFF00} : std::vector<uint32_t>{0, 128, 254, 255},
                                   sixteen);
            apply(kBrightContrast, *ramp);
            EXPECT_EQ(Colour({px(*ramp, 0, 0, 0), px(*ramp, 1, 0, 0), px(*ramp, 2, 0, 0), px(*ramp, 3, 0, 0)}),
                      sixteen ? Colour({0, 0, 0, 65280}) : Colour({0, 0, 0, 255}))
                << g;
        }
        float back;
        std::memcpy(&back, params(kBrightContrast).data() + 8, 4);
        EXPECT_EQ(std::memcmp(&back, &g, 4), 0);
    }
}
