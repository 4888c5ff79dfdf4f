// The pass frame every line function shares, called directly with a record of the test's own.
#include "effects_fixture.h"

using namespace vxtest::fx;

namespace {

// Every destination byte set to a marker, so that a write shows.
void mark(cbl::tbaseImageData& img, uint8_t v)
{
    // Filling bytes makes a 16-bit component read as the marker twice: 0x11 becomes 0x1111.
    for (int y = 0; y < img.height; ++y)
        std::memset(img.rows[y], v, size_t(img.width) * size_t(img.bytesPerPixel));
}

bool allMarked(const cbl::tbaseImageData& img, uint8_t v)
{
    for (int y = 0; y < img.height; ++y)
        for (int i = 0; i < img.width * img.bytesPerPixel; ++i)
            if (img.rows[y][i] != v)
                return false;
    return true;
}

// Brightness 255: every component of a fully opaque pixel becomes the maximum.
const BrightContrastBlock kWhite{255, 0, 1.0f};

} // namespace

using EffectFrame = EffectsTest;

TEST_F(EffectFrame, RectanglesOutsideTheImageDoNothing)
{
    setParams(kBrightContrast, kWhite);
    Image src = rampImage(9, 7, false);
    Image dst = copyOf(*src);
    // Each rectangle lies beyond one side, and just beyond it: column 9 is the first past a width
    // of 9, and a right edge of -1 ends right before column 0. As edges are inclusive, a bound
    // wrong by one would touch real pixels.
    struct Case {
        int left, top, right, bottom;
    } cases[] = {{9, 0, 20, 6}, {0, 7, 8, 10}, {-5, 0, -1, 6}, {0, -3, 8, -1}};
    for (const Case& c : cases) {
        mark(*dst, 0x5A);
        DirectRecord rec(src.get(), dst.get());
        rec.record.selLeft = c.left;
        rec.record.selTop = c.top;
        rec.record.selRight = c.right;
        rec.record.selBottom = c.bottom;
        // send starts the slot with a non-zero pattern, so 0 means that the command reported it
        // even though there was nothing to draw.
        for (Entry e : {kBrightContrast, kToneCurve, kLevels, kBalance})
            EXPECT_EQ(send(e, 4, &rec.record), 0u);
        EXPECT_TRUE(DirectRecord::progress.empty()) << c.left << "," << c.top;
        EXPECT_TRUE(allMarked(*dst, 0x5A));
    }
}

TEST_F(EffectFrame, RectangleIsClippedToTheImageAndOnlyItIsWritten)
{
    setParams(kBrightContrast, kWhite);
    for (bool sixteen : {false, true}) {
        Image src = rampImage(9, 7, sixteen);
        // Full opacity for the direct call. With the ramp's own pattern the partial pixels would
        // blend with their source and miss the flat value expected below.
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 9; ++x)
                setPx(*src, x, y, 3, sixteen ? 65535 : 255);
        Image dst = copyOf(*src);
        mark(*dst, 0x11);
        DirectRecord rec(src.get(), dst.get());
        // All four edges lie outside the image, so clipping must bring them to 0 ... 8 and 0 ...
        // 6; unclipped, the pass would ask for lines -2, -1 and 7, which do not exist.
        rec.record.selLeft = -4;
        rec.record.selTop = -2;
        rec.record.selRight = 9; // as the host's dialog record: the width
        rec.record.selBottom = 7;
        send(kBrightContrast, 4, &rec.record);
        const uint32_t top = sixteen ? 65280 : 255; // 16-bit: 255 x 256
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 9; ++x) {
                ASSERT_EQ(px(*dst, x, y, 1), top) << x << "," << y;
                ASSERT_EQ(px(*dst, x, y, 3), sixteen ? 0x1111u : 0x11u) << "fourth component kept";
            }

        // An inner rectangle: nothing outside it changes.
        mark(*dst, 0x11);
        rec.record.selLeft = 2;
        rec.record.selTop = 1;
        rec.record.selRight = 5;
        rec.record.selBottom = 3;
        send(kBrightContrast, 4, &rec.record);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 9; ++x) {
                const bool inside = x >= 2 && x <= 5 && y >= 1 && y <= 3;
                ASSERT_EQ(px(*dst, x, y, 0), inside ? top : (sixteen ? 0x1111u : 0x11u)) << x << "," << y;
            }
    }
}

TEST_F(EffectFrame, ProgressFollowsTheArea)
{
    // Big enough for 402 x 401; the pixels are clear, so the pass is quick.
    Image src = rampImage(402, 401, false);
    Image dst = copyOf(*src);
    DirectRecord rec(src.get(), dst.get());
    using Calls = std::vector<std::pair<int, int>>;
    // The left and top edges stay 0 from the constructor, so right and bottom are the last column
    // and line. The list is cleared per run because calls would otherwise pile up, and it is
    // returned as a copy.
    auto run = [&](Entry e, int right, int bottom) {
        DirectRecord::progress.clear();
        rec.record.selRight = right;
        rec.record.selBottom = bottom;
        send(e, 4, &rec.record);
        return DirectRecord::progress;
    };
    for (Entry e : {kBrightContrast, kToneCurve, kLevels, kBalance}) {
        SCOPED_TRACE(int(e));
        EXPECT_EQ(run(e, 401, 0), (Calls{{0, 1}})) << "one line, whatever its width";
        // The area is the product of the edge differences, not the pixel count: 400 x 400 = 160000
        // here, though 401 x 401 pixels are 160801. The next run has 401 x 400 = 160400 and gets
        // the detailed progress; the single line above has an area of 0.
        EXPECT_EQ(run(e, 400, 400), (Calls{{0, 1}})) << "401 x 401: area 160000, no more";
        const Calls big = run(e, 401, 400);
        ASSERT_GE(big.size(), 3u);
        EXPECT_EQ(big[0], std::make_pair(0, 1));
        EXPECT_EQ(big[1], std::make_pair(0, 400));
        EXPECT_EQ(big.back(), std::make_pair(400, 400));
        Calls want = {{0, 1}};
        for (int i = 0; i <= 400; ++i)
            if ((i * 100 / 400) % 5 == 0)
                want.emplace_back(i, 400);
        EXPECT_EQ(big, want);
    }
    rec.record.progressCb = nullptr; // may be null
    // The large area again, so that the pass comes to the point where it would report line by
    // line.
    rec.record.selRight = 401;
    rec.record.selBottom = 400;
    send(kLevels, 4, &rec.record);
}

TEST_F(EffectFrame, FourthComponentWeightsTheEffect)
{
    setParams(kBrightContrast, kWhite);
    for (bool sixteen : {false, true}) {
        const uint32_t m = sixteen ? 65535 : 255, top = sixteen ? 65280 : 255;
        // In 8 bits these are 0, 1, 85, 127, 254 and 255: both ends, their neighbours and two
        // values between.
        const std::vector<uint32_t> weights = {0, 1, m / 3, m / 2, m - 1, m};
        Image src = lineImage(std::vector<uint32_t>(weights.size(), sixteen ? 1000 : 40), sixteen);
        for (size_t x = 0; x < weights.size(); ++x)
            setPx(*src, int(x), 0, 3, weights[x]);
        Image dst = copyOf(*src);
        for (size_t x = 0; x < weights.size(); ++x) {
            // The destination starts with values unlike the source. At weight 0 blue must
            // therefore become the source's 40 or 1000; a pass that merely skipped the pixel would
            // leave 5.
            setPx(*dst, int(x), 0, 3, 77);
            setPx(*dst, int(x), 0, 0, 5);
        }
        DirectRecord rec(src.get(), dst.get());
        send(kBrightContrast, 4, &rec.record);
        for (size_t x = 0; x < weights.size(); ++x) {
            const uint32_t a = weights[x], s = px(*src, int(x), 0, 0);
            // In 16 bits, weight 21845 is a third: (65280 + 2 x 1000) / 3 = 22426, rounded down.
            const uint32_t want = a == 0 ? s : uint32_t((uint64_t(a) * top + uint64_t(m - a) * s) / m);
            EXPECT_EQ(px(*dst, int(x), 0, 0), want) << "weight " << a;
            EXPECT_EQ(px(*dst, int(x), 0, 3), 77u) << "the destination's fourth component stays";
        }
    }
}

TEST_F(EffectFrame, SixteenBitTableLookup)
{
    // Identity tables after the reset: the blend shows only in the low byte's rounding.
    struct Case {
        // 0x12FF has high byte 18 and low byte 255, so the whole weight falls on entry 19: 19 x
        // 256 = 0x1300. From high byte 254 on nothing is blended, so 0xFE7F and 0xFE80 both give
        // 254 x 256 = 65024.
        uint32_t in, out;
    } identity[] = {{0xFE80, 65024}, {0x12FF, 0x1300}, {0xFE7F, 0xFE00}, {0x1234, 0x1234},
                    {0xFFFF, 0xFF00}, {0, 0},       {0xFDFF, 0xFE00}};
    std::vector<uint32_t> values;
    for (const Case& c : identity)
        values.push_back(c.in);
    Image src = lineImage(values, true);
    for (size_t x = 0; x < values.size(); ++x)
        setPx(*src, int(x), 0, 3, 65535);
    Image dst = copyOf(*src);
    DirectRecord rec(src.get(), dst.get());
    send(kToneCurve, 4, &rec.record);
    for (size_t x = 0; x < values.size(); ++x)
        EXPECT_EQ(px(*dst, int(x), 0, 2), identity[x].out) << std::hex << identity[x].in;

    // A red table with T[1] = 10 and T[2] = 20: 0x0180 blends to 3845.
    uint8_t luts[4][256];
    for (auto& lut : luts)
        for (int i = 0; i < 256; ++i)
            lut[i] = uint8_t(i);
    luts[0][1] = 10;
    luts[0][2] = 20;
    // The points still describe straight lines while the red table bends, so the result expected
    // below can come from the tables only.
    const std::vector<uint8_t> block = curveBlock(luts, {{0, 0, 255, 255}, {0, 0, 255, 255}, {0, 0, 255, 255}, {0, 0, 255, 255}});
    setParams(kToneCurve, block.data(), int32_t(block.size()));
    setPx(*src, 0, 0, 2, 0x0180);
    send(kToneCurve, 4, &rec.record);
    // High byte 1, low byte 128: (127 x 10 x 256 + 128 x 20 x 256) / 255 = 980480 / 255 = 3845.
    // Green of this pixel is still 0xFE80 from the first part.
    EXPECT_EQ(px(*dst, 0, 0, 2), 3845u);
    EXPECT_EQ(px(*dst, 0, 0, 1), 65024u) << "green keeps the identity";
}
