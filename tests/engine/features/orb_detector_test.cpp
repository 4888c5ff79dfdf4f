// The binary detector: its test pattern, the contrast-driven thresholds, orientation and
// descriptors, the whole detection on fixtures and on a real view.
#include "engine/features/orb_detector.h"

#include "engine/imaging/editing/pano_image.h"
#include "engine/registration/registration_config.h"
#include "tests/support/test_data.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using cbl::VXDetection::_fKeypoint;
using cbl::VXDetection::byteImage;
using cbl::VXDetection::Feature;
using cbl::VXDetection::FeaturesList;
using cbl::VXDetection::WORBDetector;

namespace {

// CRC-32 (reflected, polynomial 0xEDB88320) of the values as little-endian int32.
uint32_t crc32Of(const int32_t* values, size_t n)
{
    // Starting from all ones and inverting at the end is the usual CRC-32 convention. The bytes
    // are taken by shifts, low byte first, so the result doesn't depend on the byte order of the
    // machine.
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i)
        for (int b = 0; b < 4; ++b) {
            crc ^= (uint32_t(values[i]) >> (8 * b)) & 0xFFu;
            // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, which
            // applies the polynomial without a branch.
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    return ~crc;
}

// f is a plain function pointer, so only lambdas without captures fit. Its result is cut to 8
// bits: a ramp over 100 pixels stays within 0..99, while one wider than 256 would wrap.
std::unique_ptr<byteImage> filled(int w, int h, int (*f)(int x, int y))
{
    auto img = std::make_unique<byteImage>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img->data[y * w + x] = uint8_t(f(x, y));
    return img;
}

// Random 4 x 4 blocks: corners everywhere, on every level.
std::unique_ptr<byteImage> blocks(int w, int h, uint32_t seed)
{
    auto img = std::make_unique<byteImage>(w, h);
    std::mt19937 rng(seed);
    // Rounded up so that a partial last block has its own cell. A width of 330 gives 83 cells, and
    // x = 329 falls in cell 82. Rounding down would take that cell from the next row, and from
    // beyond the vector in the last one.
    const int bw = (w + 3) / 4;
    std::vector<uint8_t> cell(size_t(bw) * size_t((h + 3) / 4));
    // The standard fixes the output of mt19937, so a seed gives the same picture with every
    // library.
    for (auto& c : cell)
        c = uint8_t(rng() % 256);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img->data[y * w + x] = cell[size_t(y / 4) * size_t(bw) + size_t(x / 4)];
    return img;
}

void expectNoFeatures(const byteImage& grey)
{
    WORBDetector det(2560);
    FeaturesList features;
    det.detect(features, grey, 1.0);
    EXPECT_TRUE(features.empty()) << grey.width << " x " << grey.height;
}

} // namespace

TEST(BitPattern, MatchesItsChecksumAndTheDataFile)
{
    // The 1024 values are 256 point pairs, four numbers each: x and y of the first point, then of
    // the second.
    const int32_t* p = WORBDetector::bit_pattern_31_;
    EXPECT_EQ(crc32Of(p, 1024), 0xe63545e6u);
    const int32_t first[8] = {8, -3, 9, 5, 4, 2, 7, -12};
    EXPECT_TRUE(std::equal(first, first + 8, p));
    const int32_t last[4] = {-1, -6, 0, -11};
    EXPECT_TRUE(std::equal(last, last + 4, p + 1020));
    // ASSERT stops at the first value out of range instead of reporting up to 1024 of them. The
    // range keeps each point within about 18.4 pixels of the keypoint, the length of (13, 13),
    // however the pattern is turned.
    for (int i = 0; i < 1024; ++i)
        ASSERT_TRUE(p[i] >= -13 && p[i] <= 12) << i;

    // The built-in table has been checked by now; without the data file only the comparison with
    // it is skipped.
    if (!vxtest::dataPresent("tables/orb_bit_pattern_31.txt")) {
        GTEST_SKIP() << "test data missing: " << vxtest::dataDir() << "/tables/orb_bit_pattern_31.txt";
    }
    std::ifstream in(vxtest::dataDir() + "/tables/orb_bit_pattern_31.txt");
    std::vector<int32_t> file;
    std::string line;
    // Just the order of the numbers counts, not how they are spread over the lines.
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream s(line);
        int v;
        while (s >> v)
            file.push_back(v);
    }
    // Must stay an ASSERT: std::equal reads as many values from p as the file holds, and a longer
    // file would run past the table.
    ASSERT_EQ(file.size(), 1024u);
    EXPECT_TRUE(std::equal(file.begin(), file.end(), p));
}

TEST(ThresholdGrid, UniformGreyGivesThreeInsideAndTwentyFourOnTheMargin)
{
    for (auto [w, h] : {std::pair{300, 200}, {60, 40}, {1, 1}, {1, 50}, {50, 1}, {2, 2}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        auto grey = filled(w, h, [](int, int) { return 128; });
        auto grid = WORBDetector::thresholdGrid(*grey);
        // One cell per 11 pixels, rounded to nearest, but at least 10 a side: 300 x 200 gives 27 x
        // 18, and 60 x 40 would give 5 x 4 but gets 10 x 10.
        const int gw = std::max(10, (w + 5) / 11), gh = std::max(10, (h + 5) / 11);
        ASSERT_EQ(grid->width, gw);
        ASSERT_EQ(grid->height, gh);
        for (int y = 0; y < gh; ++y)
            for (int x = 0; x < gw; ++x) {
                // Three cells on each side form the margin, so even the smallest grid of 10 x 10
                // keeps 4 x 4 cells inside.
                const bool margin = x < 3 || y < 3 || x >= gw - 3 || y >= gh - 3;
                ASSERT_EQ(grid->data[y * gw + x], margin ? 24 : 3) << x << ", " << y;
            }
    }
    expectNoFeatures(*filled(300, 200, [](int, int) { return 128; }));
}

TEST(ThresholdGrid, StrongContrastRaisesTheThresholdWhereItIs)
{
    // Left half flat, right half busy: the busy side needs a higher threshold.
    auto grey = blocks(330, 220, 3);
    // Rows follow each other without padding, so 330 is the stride as well as the width, and 165
    // bytes cover the left half.
    for (int y = 0; y < 220; ++y)
        std::memset(grey->data + y * 330, 90, 165);
    auto grid = WORBDetector::thresholdGrid(*grey);
    ASSERT_EQ(grid->width, 30);
    // Row 10 of 20, with columns 5 and 24 of 30, lies inside the three-cell margin. This matters
    // because the margin also holds 24: in column 24 that value has to come from the contrast.
    const int row = 10 * 30;
    EXPECT_EQ(grid->data[row + 5], 3);
    EXPECT_EQ(grid->data[row + 24], 24);
}

TEST(Orientation, RampsGiveTheirDirectionAndPatternBits)
{
    auto rampX = filled(100, 100, [](int x, int) { return x; });
    auto rampY = filled(100, 100, [](int, int y) { return y; });
    // The middle of the ramp leaves at least 49 pixels on every side, so no pattern point reaches
    // the border.
    _fKeypoint kp{50, 50, -1, 1, 31, 0, 0};
    kp.angle = WORBDetector::centroidAngle(*rampX, kp.x, kp.y);
    // Brightness grows along x alone, so the centroid lies straight to the right of the point.
    EXPECT_EQ(kp.angle, 0.0f);
    uint8_t bitsX[32];
    WORBDetector::describe(*rampX, kp, bitsX);
    const int32_t* p = WORBDetector::bit_pattern_31_;
    for (int b = 0; b < 32; ++b)
        for (int j = 0; j < 8; ++j) {
            // At angle 0 the pattern isn't turned and the ramp has the value 50 + dx, so a bit
            // depends on the x offsets alone. The first pair, (8, -3) and (9, 5), compares 58 < 59
            // and sets bit 0; equal offsets give 0.
            const int32_t* pair = p + 4 * (8 * b + j);
            EXPECT_EQ((bitsX[b] >> j) & 1, pair[0] < pair[2] ? 1 : 0) << b << " " << j;
        }

    kp.angle = WORBDetector::centroidAngle(*rampY, kp.x, kp.y);
    // y runs downwards, so a ramp that brightens downwards gives a positive quarter turn.
    EXPECT_FLOAT_EQ(kp.angle, float(M_PI / 2));
    uint8_t bitsY[32];
    WORBDetector::describe(*rampY, kp, bitsY);
    // Turned by 90 degrees, an x offset becomes the same y offset. The turned pattern therefore
    // reads from rampY the values it read from rampX, and the descriptor doesn't change with
    // rotation.
    EXPECT_EQ(std::memcmp(bitsX, bitsY, 32), 0);
}

TEST(BinaryDetector, TheBudgetSetsTheQuotaPerGridCell)
{
    const int w = 400, h = 300;
    auto grey = blocks(w, h, 11);
    // A 7 x 7 grid over the size plus one, here about 57.29 x 43 pixels a cell. The extra pixel
    // keeps the far edge in the last cell: 400 / 57.29 is 6.98, so column 6.
    const float cellW = float((double(float(w)) + 1.0) / 7.0), cellH = float((double(float(h)) + 1.0) / 7.0);
    struct Case {
        int budget, quota;
    } cases[] = {{1500, 30}, {97, 1}, {10, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.budget);
        WORBDetector det(c.budget);
        FeaturesList features;
        det.detect(features, *grey, 1.0);
        ASSERT_FALSE(features.empty());
        std::map<int, int> perCell;
        // No cell has the number -1, so the first feature passes the order check and its strength
        // isn't compared with anything.
        int lastCell = -1;
        float lastStrength = 0;
        for (const Feature* f : features) {
            const int cell = int(f->y / cellH) * 7 + int(f->x / cellW);
            ++perCell[cell];
            // Cell by cell, row cells first, falling strength inside one.
            ASSERT_GE(cell, lastCell);
            if (cell == lastCell) {
                EXPECT_LE(f->strength, lastStrength);
            }
            lastCell = cell;
            lastStrength = f->strength;
        }
        // The fullest cell must reach the quota exactly. A mere upper bound would also pass with a
        // detector that returns too little.
        int most = 0;
        for (auto [cell, n] : perCell)
            most = std::max(most, n);
        EXPECT_EQ(most, c.quota);
        EXPECT_EQ(perCell.size(), 49u);
    }
}

TEST(BinaryDetector, FeaturesCarryLevelPositionsInImagePixels)
{
    auto grey = blocks(400, 300, 5);
    FeaturesList one, half;
    WORBDetector(1500).detect(one, *grey, 1.0);
    // Same pixels, but declared to be at half scale: the detection must be identical, with
    // positions divided by 0.5, so that 100 becomes 200.
    WORBDetector(1500).detect(half, *grey, 0.5);
    ASSERT_EQ(one.size(), half.size());
    ASSERT_FALSE(one.empty());
    bool deeperLevel = false;
    for (size_t i = 0; i < one.size(); ++i) {
        const Feature& f = *one[i];
        // Each level shrinks by 1.33, so level 2 has g = 1.7689. Dividing by g must lead back to a
        // whole pixel of that level, which a and b recover.
        const float g = float(std::pow(1.33, f.level));
        const float a = std::round(f.x / g), b = std::round(f.y / g);
        EXPECT_NEAR(f.x, a * g, 1e-3f * std::max(1.0f, a * g));
        EXPECT_NEAR(f.y, b * g, 1e-3f * std::max(1.0f, b * g));
        EXPECT_NEAR(half[i]->x, a * g / 0.5f, 1e-3f * std::max(1.0f, a * g * 2));
        EXPECT_NEAR(half[i]->y, b * g / 0.5f, 1e-3f * std::max(1.0f, b * g * 2));
        // The level's two outermost pixels fall in the corner margin.
        EXPECT_GE(a, 2);
        EXPECT_GE(b, 2);
        EXPECT_EQ(f.binary, 1);
        // An ASSERT, since the memcmp below reads through this pointer.
        ASSERT_NE(f.binDescriptor, nullptr);
        EXPECT_EQ(f.descriptor, nullptr);
        // The scale grows with the level, 31 at level 0 and 41.23 at level 1, but unlike the
        // position it isn't divided by the image scale.
        EXPECT_FLOAT_EQ(f.scale, 31.0f * g);
        EXPECT_EQ(half[i]->scale, f.scale);
        EXPECT_EQ(f.weight, 0.5f);
        EXPECT_EQ(f.cellIdx, 0);
        EXPECT_EQ(f.masked, 0);
        EXPECT_TRUE(f.angle >= -float(M_PI) && f.angle <= float(M_PI));
        EXPECT_EQ(std::memcmp(f.binDescriptor, half[i]->binDescriptor, 32), 0);
        deeperLevel |= f.level > 0;
    }
    // At level 0 g is 1 and the checks on scaling say little, so at least one feature has to come
    // from a deeper level.
    EXPECT_TRUE(deeperLevel);
}

TEST(BinaryDetector, TinyImagesEndWithoutFeatures)
{
    for (auto [w, h] : {std::pair{1, 1}, {2, 2}, {1, 300}, {300, 1}, {5, 5}, {2, 400}})
        expectNoFeatures(*blocks(w, h, 1));
}

TEST(BinaryDetector, RealViewGivesRepeatableFeaturesInsideTheImage)
{
    VX_REQUIRE_DATA("synthetic/sphere/view00.jpg");
    const QImage photo =
        QImage(QString::fromStdString(vxtest::dataDir() + "/synthetic/sphere/view00.jpg")).convertToFormat(QImage::Format_RGB32);
    // The bounds in the loop below are written for this size.
    ASSERT_EQ(photo.width(), 1200);
    ASSERT_EQ(photo.height(), 800);
    cbl::PanoImage image(photo.width(), photo.height(), cbl::tPixelType::pixRGBA8);
    for (int y = 0; y < photo.height(); ++y)
        std::memcpy(image.row<cbl::pixRGBA8>(y), photo.constScanLine(y), size_t(photo.width()) * 4);

    InitRegistrationConfig(&GlobalRegConfig, 0);
    const int budget = GlobalRegConfig.featureBudget;
    // Fixes the quota per cell behind the upper limit of 49 * 52 = 2548 features. Any budget from
    // 2548 to 2596 passes.
    ASSERT_EQ(budget / 49, 52);
    FeaturesList first, second;
    cbl::VXDetection::extractBinaryFeatures(first, image, 1.0, budget);
    cbl::VXDetection::extractBinaryFeatures(second, image, 1.0, budget);
    EXPECT_GT(first.size(), 500u);
    EXPECT_LE(first.size(), 49u * 52u);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        const Feature& a = *first[i];
        const Feature& b = *second[i];
        ASSERT_TRUE(a.x >= 0 && a.x < 1200 && a.y >= 0 && a.y < 800) << a.x << ", " << a.y;
        ASSERT_EQ(a.binary, 1);
        // Exact comparison of floats is intended: two runs on the same pixels have to agree to the
        // last bit, and in order.
        ASSERT_TRUE(a.x == b.x && a.y == b.y && a.level == b.level && a.angle == b.angle && a.strength == b.strength)
            << i;
        ASSERT_EQ(std::memcmp(a.binDescriptor, b.binDescriptor, 32), 0) << i;
    }
}
