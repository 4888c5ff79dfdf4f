/*
 * Checks which pixels Histogram counts, which bins they reach and what evaluate derives from the
 * bins. Most tests fill a small image, call calculate with a crop and either a colour table or a
 * rectangle, then read the channels and total. The statistics test sets the counts by hand and
 * calls evaluate directly. A total of 1 with empty bins is the result when a pass finds no pixel
 * to count, so total alone does not tell one counted pixel from none.
 */
#include "engine/imaging/buffers/histogram.h"
#include <gtest/gtest.h>
#include <cmath>

using namespace cbl;

namespace {

template <typename P> void fill(tbaseImageData& img, const P& value)
{
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            img.row<P>(y)[x] = value;
}

// A value-initialised crop is not in force, so calculate counts the whole image or rectangle.
_CircularCrop noCrop() { return {}; }

uint64_t sum(const Histogram::Channel& c)
{
    // The bins are 32 bits wide, so their sum needs a wider type.
    uint64_t s = 0;
    for (uint32_t v : c.count)
        s += v;
    return s;
}

} // namespace

TEST(Histogram, CountsEachPixelTypeInFourChannels)
{
    struct Case {
        const char* name;
        tPixelType type;
        double b, g, r, a;
        int blue, green, red, grey;
    };
    // Grey is the average of the three colour bytes, as in (10 + 20 + 255) / 3 = 95. 16-bit values
    // are cut to their high byte: 5375 is 20 * 256 + 255 and still lands in bin 20. Half and float
    // values are scaled by 255, rounded and clamped: 0.5 gives 127.5 and bin 128, while 1.5 gives
    // bin 255. Transparencies of 254 and 65279 are the highest that still count.
    const Case cases[] = {
        {"8 bit", tPixelType::pixRGBA8, 10, 20, 30, 0, 10, 20, 30, 20},
        {"8 bit nearly transparent", tPixelType::pixRGBA8, 10, 20, 30, 254, 10, 20, 30, 20},
        {"16 bit by the high byte", tPixelType::pixRGBA16, 2560, 5375, 65535, 0, 10, 20, 255, 95},
        {"16 bit transparency 65279", tPixelType::pixRGBA16, 2560, 5375, 65535, 65279, 10, 20, 255, 95},
        {"half as its 8-bit conversion", tPixelType::pixRGBAHalf, 0.5, 0.25, 1.0, 1.0, 128, 64, 255, 149},
        {"float as its 8-bit conversion", tPixelType::pixRGBAFloat, 0.0, 1.5, 0.2, 0.5, 0, 255, 51, 102},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tbaseImageData img(4, 3, c.type);
        switch (c.type) {
        case tPixelType::pixRGBA8: fill(img, pixRGBA8{{uint8_t(c.b), uint8_t(c.g), uint8_t(c.r), uint8_t(c.a)}}); break;
        case tPixelType::pixRGBA16:
            fill(img, pixRGBA16{{uint16_t(c.b), uint16_t(c.g), uint16_t(c.r), uint16_t(c.a)}});
            break;
        case tPixelType::pixRGBAHalf:
            fill(img, pixRGBAHalf{{half(float(c.b)), half(float(c.g)), half(float(c.r)), half(float(c.a))}});
            break;
        default: fill(img, pixRGBAFloat{{float(c.b), float(c.g), float(c.r), float(c.a)}}); break;
        }
        Histogram h(&img);
        _CircularCrop crop = noCrop();
        h.calculate(crop, nullptr);
        EXPECT_EQ(h.total, 12u);
        EXPECT_EQ(h.blue.count[c.blue], 12u);
        EXPECT_EQ(h.green.count[c.green], 12u);
        EXPECT_EQ(h.red.count[c.red], 12u);
        EXPECT_EQ(h.grey.count[c.grey], 12u);
        // All 12 pixels are alike, so the mean equals the one filled bin and the deviation is 0.
        EXPECT_DOUBLE_EQ(h.red.mean, c.red);
        EXPECT_DOUBLE_EQ(h.grey.deviation, 0.0);
        EXPECT_EQ(h.green.minBin, uint32_t(c.green));
        EXPECT_EQ(h.green.maxBin, uint32_t(c.green));
    }
}

TEST(Histogram, EmptyPixelsAreNotCounted)
{
    const tPixelType types[] = {tPixelType::pixRGBA8, tPixelType::pixRGBA16, tPixelType::pixRGBAHalf,
                                tPixelType::pixRGBAFloat};
    for (tPixelType type : types) {
        SCOPED_TRACE(int(type));
        tbaseImageData img(5, 2, type);
        // Each A is an empty value of its type: 65280 is the lowest one for 16 bits, and an
        // opacity of exactly 0 already counts as empty.
        switch (type) {
        case tPixelType::pixRGBA8: fill(img, pixRGBA8{{9, 9, 9, 255}}); break;
        case tPixelType::pixRGBA16: fill(img, pixRGBA16{{9000, 9000, 9000, 65280}}); break;
        case tPixelType::pixRGBAHalf: fill(img, pixRGBAHalf{{half(0.5f), half(0.5f), half(0.5f), half(0.0f)}}); break;
        default: fill(img, pixRGBAFloat{{0.5f, 0.5f, 0.5f, -1.0f}}); break;
        }
        Histogram h(&img);
        h.red.mean = 77; // stale statistics are replaced
        _CircularCrop crop = noCrop();
        h.calculate(crop, nullptr);
        // The total is 1 although nothing was counted, which keeps a division by it defined and
        // yields a mean of 0 instead of NaN.
        EXPECT_EQ(h.total, 1u);
        for (const Histogram::Channel* c : {&h.red, &h.green, &h.blue, &h.grey}) {
            EXPECT_EQ(sum(*c), 0u);
            EXPECT_EQ(c->mean, 0.0);
            EXPECT_EQ(c->deviation, 0.0);
            EXPECT_EQ(c->minBin, 0u);
            EXPECT_EQ(c->maxBin, 0u);
        }
    }
}

TEST(Histogram, StatisticsOfTheCounts)
{
    Histogram h;
    h.red.count[0] = 3;
    h.red.count[200] = 1;
    h.total = 4;
    h.evaluate();
    EXPECT_EQ(h.red.minBin, 0u);
    EXPECT_EQ(h.red.maxBin, 200u);
    // 200 / 4 = 50. The three zeros lie 50 away and the single count 150 away, so the variance is
    // 30000 / 4 = 7500.
    EXPECT_DOUBLE_EQ(h.red.mean, 50.0);
    EXPECT_DOUBLE_EQ(h.red.deviation, std::sqrt((3 * 2500.0 + 150.0 * 150.0) / 4));

    // Counts far beyond 32 bits summed: no wrap-around.
    Histogram big;
    // Each count fits its 32-bit bin, but their sum of 8,000,000,000 does not fit 32 bits. The two
    // bins weigh the same, so the mean is (255 + 1) / 2 = 128 and both lie 127 away from it.
    big.green.count[255] = 4000000000u;
    big.green.count[1] = 4000000000u;
    big.total = 8000000000ull;
    big.evaluate();
    EXPECT_DOUBLE_EQ(big.green.mean, 128.0);
    EXPECT_DOUBLE_EQ(big.green.deviation, 127.0);

    Histogram fresh; // total 0: nothing to evaluate
    fresh.red.mean = 5;
    // With a total of 0 evaluate returns without touching the statistics, so the 5 set above
    // survives.
    fresh.evaluate();
    EXPECT_EQ(fresh.red.mean, 5.0);
}

TEST(Histogram, TableMapsColoursBeforeCounting)
{
    tbaseImageData img(2, 2, tPixelType::pixRGBA8);
    fill(img, pixRGBA8{{10, 20, 30, 0}});
    unsigned char table[256];
    // An inverting table, so 10, 20 and 30 become 245, 235 and 225, with an average of 235.
    // Transparency must not pass through it: A is 0 here, table[0] is 255, and a mapped A would
    // make the pixels empty and leave the bins at 0.
    for (int i = 0; i < 256; ++i)
        table[i] = uint8_t(255 - i);
    Histogram h(&img);
    _CircularCrop crop = noCrop();
    h.calculate(crop, table);
    EXPECT_EQ(h.blue.count[245], 4u);
    EXPECT_EQ(h.green.count[235], 4u);
    EXPECT_EQ(h.red.count[225], 4u);
    EXPECT_EQ(h.grey.count[235], 4u);
}

TEST(Histogram, CircleBoundaryIsOutside)
{
    tbaseImageData img(100, 50, tPixelType::pixRGBA8);
    // Everything starts empty, so only the three pixels set below can be counted.
    fill(img, pixRGBA8{{0, 0, 0, 255}});
    img.row<pixRGBA8>(0)[50] = {{100, 100, 100, 0}}; // on the circle: distance 25
    img.row<pixRGBA8>(1)[50] = {{200, 200, 200, 0}}; // inside
    img.row<pixRGBA8>(25)[99] = {{150, 150, 150, 0}}; // outside
    Histogram h(&img);
    // The centre is (0.5 * 100, 0.5 * 50) = (50, 25) and the radius 25, half of the shorter side.
    // Row 1 is 24 away and counts, row 0 is exactly 25 away and does not, and column 99 is 49
    // away.
    _CircularCrop crop{0.5, 0.5, 1.0};
    h.calculate(crop, nullptr);
    EXPECT_EQ(h.total, 1u);
    EXPECT_EQ(h.red.count[200], 1u);
    EXPECT_EQ(h.red.count[100], 0u);
    EXPECT_EQ(h.red.count[150], 0u);

    // Not in force: every pixel counts.
    for (const _CircularCrop& off : {_CircularCrop{-1.0, 0.5, 1.0}, _CircularCrop{0.5, 0.5, 0.0}}) {
        _CircularCrop c = off;
        h.calculate(c, nullptr);
        EXPECT_EQ(h.total, 3u);
    }

    // The rectangle form applies the same circle.
    h.calculate(crop, _trect{0, 0, 100, 50});
    EXPECT_EQ(h.total, 1u);
    EXPECT_EQ(h.red.count[200], 1u);
}

TEST(Histogram, RectangleIsClippedToTheImage)
{
    tbaseImageData img(10, 6, tPixelType::pixRGBA8);
    fill(img, pixRGBA8{{0, 0, 0, 0}});
    // Gives each pixel its own red value, so the lowest and highest filled bins show which corner
    // pixels were read.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x)
            img.row<pixRGBA8>(y)[x].R = uint8_t(10 * y + x);
    struct Case {
        const char* name;
        _trect rect;
        uint64_t total;
        int firstRed, lastRed;
    };
    // Right and bottom are exclusive: {2, 1, 5, 3} covers columns 2 to 4 of rows 1 and 2, six
    // pixels with red from 12 to 24. In the last case left exceeds right, so nothing is counted
    // but total still becomes 1; -1 marks that no bins are expected.
    const Case cases[] = {
        {"inside", {2, 1, 5, 3}, 6, 12, 24},
        {"bottom below the image", {0, 4, 2, 100}, 4, 40, 51},
        {"left and top negative", {-5, -5, 1, 1}, 1, 0, 0},
        {"right beyond the image", {8, 0, 50, 1}, 2, 8, 9},
        {"empty after clipping", {5, 2, 3, 4}, 1, -1, -1},
    };
    _CircularCrop crop = noCrop();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Histogram h(&img);
        h.calculate(crop, c.rect);
        EXPECT_EQ(h.total, c.total);
        EXPECT_EQ(sum(h.red), c.firstRed < 0 ? 0 : c.total);
        if (c.firstRed >= 0) {
            EXPECT_EQ(h.red.minBin, uint32_t(c.firstRed));
            EXPECT_EQ(h.red.maxBin, uint32_t(c.lastRed));
        }
    }
}

TEST(Histogram, RectangleOutsideClearsCountsAndKeepsStatistics)
{
    tbaseImageData img(10, 6, tPixelType::pixRGBA8);
    fill(img, pixRGBA8{{40, 50, 60, 0}});
    // One rectangle per side, each only touching the image: a right edge at 0 or a left edge at 10
    // shares no pixel with columns 0 to 9.
    const _trect outside[] = {{-10, 0, 0, 6}, {10, 0, 20, 6}, {0, -8, 10, 0}, {0, 6, 10, 9}};
    _CircularCrop crop = noCrop();
    for (const _trect& r : outside) {
        SCOPED_TRACE(::testing::Message() << r.left << "," << r.top << "," << r.right << "," << r.bottom);
        Histogram h(&img);
        h.calculate(crop, nullptr);
        ASSERT_EQ(h.total, 60u);
        // This path clears the bins and stops before total and the statistics are written, so they
        // still describe the full count above. It differs from an inverted rectangle, which sets
        // total to 1.
        h.calculate(crop, r);
        EXPECT_EQ(sum(h.red), 0u);
        EXPECT_EQ(h.total, 60u);
        EXPECT_DOUBLE_EQ(h.red.mean, 60.0);
        EXPECT_EQ(h.blue.minBin, 40u);
    }
}

TEST(Histogram, WithoutImageOrRows)
{
    Histogram none;
    _CircularCrop crop = noCrop();
    // Without an image calculate leaves total at 0, unlike an image without rows, which gives 1
    // below.
    none.calculate(crop, nullptr);
    none.calculate(crop, _trect{0, 0, 5, 5});
    EXPECT_EQ(none.total, 0u);

    tbaseImageData img(3, 3, tPixelType::pixRGBA8);
    fill(img, pixRGBA8{{1, 1, 1, 0}});
    img.freeMemory();
    Histogram h(&img);
    // A stale count shows that the bins are cleared even when there are no rows to read.
    h.red.count[7] = 9;
    h.calculate(crop, nullptr);
    EXPECT_EQ(h.total, 1u);
    EXPECT_EQ(sum(h.red), 0u);
    h.calculate(crop, _trect{0, 0, 3, 3});
    EXPECT_EQ(h.total, 1u);
}
