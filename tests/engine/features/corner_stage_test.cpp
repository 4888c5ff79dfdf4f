// The binary detector's corner stage: the threshold table, the segment test on ring fixtures,
// the corner score, Harris ranking and grid thinning.
#include "engine/features/orb_detector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <vector>

using cbl::VXDetection::_fKeypoint;
using cbl::VXDetection::byteImage;
using cbl::VXDetection::WORBDetector;

namespace {

// Offsets (dx, dy) of the 16 pixels on a circle of radius 3, in walking order, so consecutive
// indices modulo 16 form a contiguous arc. Index 0 is the next rows' side (dy = 3), 4 the right, 8
// the opposite side and 12 the left.
constexpr int kRing[16][2] = {{0, 3},  {1, 3},   {2, 2},   {3, 1},   {3, 0},  {3, -1}, {2, -2}, {1, -3},
                              {0, -3}, {-1, -3}, {-2, -2}, {-3, -1}, {-3, 0}, {-3, 1}, {-2, 2}, {-1, 3}};

// memset stores the low byte of value, so value must lie in 0 to 255.
std::unique_ptr<byteImage> uniformImage(int w, int h, int value)
{
    auto img = std::make_unique<byteImage>(w, h);
    std::memset(img->data, value, size_t(w) * size_t(h));
    return img;
}

// Ring positions start .. start + length - 1 (mod 16) around (cx, cy) set to background + delta.
void paintArc(byteImage& img, int cx, int cy, int start, int length, int delta, int background = 100)
{
    for (int i = 0; i < length; ++i) {
        const int k = (start + i) % 16;
        // The sum must stay in 0 to 255 or the cast wraps. The tests use 100 + 60 = 160 and 100 -
        // 60 = 40.
        img.data[(cy + kRing[k][1]) * img.width + cx + kRing[k][0]] = uint8_t(background + delta);
    }
}

// Exact float comparison is sound here because small whole pixel coordinates are represented
// exactly.
bool hasKeypointAt(const std::vector<_fKeypoint>& kps, int x, int y)
{
    return std::any_of(kps.begin(), kps.end(), [&](const _fKeypoint& k) { return k.x == x && k.y == y; });
}

// The size 7 matches no level's 31 * 1.33^level, so a size check after ranking proves that the
// ranking wrote it.
_fKeypoint keypoint(float x, float y, float strength, int level = 0)
{
    return {x, y, -1.0f, strength, 7.0f, level, 0u};
}

} // namespace

TEST(ThresholdTabs, ClassifiesDifferencesAgainstTheRowThreshold)
{
    WORBDetector::initThresholdTabs();
    const auto& tabs = WORBDetector::threshold_tabs;
    for (int d = -255; d <= 255; ++d) {
        // Adding 255 shifts a difference of -255 to 255 into the column range 0 to 510. Class 1
        // means below minus the threshold and class 2 above it, both strictly, so with threshold 0
        // just equality gives 0.
        EXPECT_EQ(tabs[0][d + 255], d < 0 ? 1 : d > 0 ? 2 : 0) << d;
        // No difference of two bytes exceeds 255, so this row can hold no other class.
        EXPECT_EQ(tabs[255][d + 255], 0) << d;
    }
    EXPECT_EQ(tabs[10][-10 + 255], 0);
    EXPECT_EQ(tabs[10][10 + 255], 0);
    EXPECT_EQ(tabs[10][-11 + 255], 1);
    EXPECT_EQ(tabs[10][11 + 255], 2);
    // Column 511 pads the row to 512 entries and belongs to no difference; it must still read as
    // class 0.
    for (int t = 0; t < 256; ++t)
        EXPECT_EQ(tabs[t][511], 0) << t;
}

TEST(SegmentTest, ContiguousArcsOfNineMakeACornerEightDoNot)
{
    // Starts 12 and 13 make the arc cross index 15 to 0: 12 + 9 covers 12 to 15 and 0 to 4, while
    // 13 + 8 covers 13 to 15 and 0 to 4, one pixel short.
    struct Case {
        int start, length, delta;
        bool corner;
    } cases[] = {
        {0, 9, +60, true},  {0, 9, -60, true},  {5, 9, +60, true},  {0, 8, +60, false},
        {7, 8, -60, false}, {12, 9, +60, true}, {12, 9, -60, true}, {13, 8, +60, false},
        {0, 16, +60, true}, {0, 9, +20, false}, // 20 is not above the threshold 20
    };
    WORBDetector det(1500);
    // The threshold is looked up per pixel, so this image needs the same size as the level.
    auto thresholds = uniformImage(80, 80, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " +" << c.length << " by " << c.delta);
        auto level = uniformImage(80, 80, 100);
        paintArc(*level, 40, 40, c.start, c.length, c.delta);
        const auto kps = det.detectLevelKeypoints(*level, *thresholds, 0);
        EXPECT_EQ(hasKeypointAt(kps, 40, 40), c.corner);
    }
}

TEST(SegmentTest, UniformAndTooSmallLevelsGiveNothing)
{
    WORBDetector det(1500);
    EXPECT_TRUE(det.detectLevelKeypoints(*uniformImage(80, 80, 100), *uniformImage(80, 80, 3), 0).empty());
    // Each size has a side below 7, too short for a ring of radius 3 around any pixel.
    for (auto [w, h] : {std::pair{80, 5}, {6, 80}, {6, 5}, {1, 1}}) {
        auto level = uniformImage(w, h, 100);
        for (int i = 0; i < w * h; i += 2)
            level->data[i] = 250; // a checkerboard-ish texture full of corners if scanned
        EXPECT_TRUE(det.detectLevelKeypoints(*level, *uniformImage(w, h, 3), 0).empty()) << w << " x " << h;
    }
}

TEST(SegmentTest, CornersInsideTheMarginAreDropped)
{
    WORBDetector det(1500);
    auto thresholds = uniformImage(80, 80, 20);
    // On an 80-pixel side the kept range is 27 to 80 - 28 = 52, both ends included. The pairs sit
    // on either side of each limit.
    struct Case {
        int x, y;
        bool kept;
    } cases[] = {{26, 40, false}, {27, 40, true}, {40, 26, false}, {40, 27, true},
                 {52, 40, true},  {53, 40, false}, {40, 52, true}, {40, 53, false}};
    for (const Case& c : cases) {
        auto level = uniformImage(80, 80, 100);
        paintArc(*level, c.x, c.y, 0, 9, 60);
        EXPECT_EQ(hasKeypointAt(det.detectLevelKeypoints(*level, *thresholds, 0), c.x, c.y), c.kept)
            << c.x << ", " << c.y;
    }
}

TEST(SegmentTest, AdjacentEqualScoresSuppressEachOther)
{
    WORBDetector det(1500);
    auto thresholds = uniformImage(80, 80, 20);
    // Mirror-symmetric about x = 40.5: the arcs of (40, 40) and (41, 40) score the same.
    auto level = uniformImage(80, 80, 100);
    // Indices 8 to 15 and 0 are the ring's left half; the loop below paints the right half, 0 to
    // 8, around (41, 40). Each centre sees a contrast of 60 and scores 59.
    paintArc(*level, 40, 40, 8, 9, 60);
    for (int k = 0; k <= 8; ++k)
        level->data[(40 + kRing[k][1]) * 80 + 41 + kRing[k][0]] = 160;
    const auto kps = det.detectLevelKeypoints(*level, *thresholds, 0);
    // A corner has to score strictly higher than its eight neighbours, so a tie removes both
    // instead of picking one.
    EXPECT_FALSE(hasKeypointAt(kps, 40, 40));
    EXPECT_FALSE(hasKeypointAt(kps, 41, 40));

    // One of the two alone survives.
    auto single = uniformImage(80, 80, 100);
    paintArc(*single, 40, 40, 8, 9, 60);
    EXPECT_TRUE(hasKeypointAt(det.detectLevelKeypoints(*single, *thresholds, 0), 40, 40));
}

TEST(CornerScore, EqualsTheClosedFormOnRandomCornerRings)
{
    std::mt19937 rng(20261217);
    constexpr int stride = 7;
    int offsets[25];
    // Entries 16 to 24 repeat the ring's start, so the nine pixels from index 15 can be read as 15
    // to 23 without a modulo.
    for (int k = 0; k < 25; ++k)
        offsets[k] = kRing[k % 16][0] + kRing[k % 16][1] * stride;
    unsigned char patch[49];
    for (int n = 0; n < 10000; ++n) {
        const int t = int(rng() % 40);
        const int v = 30 + int(rng() % 196);
        const bool brighter = rng() & 1;
        const int start = int(rng() % 16);
        const int length = 9 + int(rng() % 8);
        std::memset(patch, 0, sizeof patch);
        // The 7 x 7 patch just fits the ring of radius 3 around its middle pixel at row 3, column
        // 3.
        unsigned char* c = patch + 3 * stride + 3;
        c[0] = uint8_t(v);
        int ring[16];
        // Random values first, then the arc is written over them, so other ring pixels may
        // lengthen the arc or form a stronger one. The reference below therefore searches all 16
        // starts.
        for (int k = 0; k < 16; ++k)
            ring[k] = int(rng() % 256);
        for (int i = 0; i < length; ++i) {
            const int k = (start + i) % 16;
            // How far the arc can go beyond the minimum offset t + 1 before leaving the byte
            // range. With v = 200, t = 20 and a brighter arc, room is 34 and the ring values run
            // from 221 to 255.
            const int room = brighter ? 255 - v - t - 1 : v - t - 1;
            const int off = t + 1 + (room > 0 ? int(rng() % unsigned(room + 1)) : 0);
            ring[k] = std::clamp(brighter ? v + off : v - off, 0, 255);
        }
        for (int k = 0; k < 16; ++k)
            c[offsets[k]] = uint8_t(ring[k]);
        // For each run of nine, the smallest contrast decides; m is the best of these over both
        // signs and all starts. The centre is a corner for exactly those thresholds that are below
        // m.
        int m = -1000;
        for (int s = 0; s < 16; ++s) {
            int darker = 1000, lighter = 1000;
            for (int i = 0; i < 9; ++i) {
                const int p = ring[(s + i) % 16];
                darker = std::min(darker, v - p);
                lighter = std::min(lighter, p - v);
            }
            m = std::max(m, std::max(darker, lighter));
        }
        // The score is defined here just for pixels that pass the segment test. With v = 225 and t
        // = 39, a brighter arc is clamped to 255 and its contrast of 30 fails.
        if (m <= t)
            continue; // clamping at 0 or 255 left no corner
        const int score = WORBDetector::cornerScore16(c, offsets, t);
        // m - 1 is the largest threshold at which the pixel still passes. Since m is at least t +
        // 1 here, the score cannot fall below t.
        ASSERT_EQ(score, std::max(t, m) - 1) << n;
        ASSERT_GE(score, t) << n;
    }
}

TEST(Harris, ZeroResponsesStayZeroOthersAreNormalisedToMeanOne)
{
    WORBDetector det(1500);
    std::vector<_fKeypoint> flat = {keypoint(30, 30, 50), keypoint(40, 35, 40)};
    // A flat image has no gradients, so each response and their mean are zero. Dividing by that
    // mean would give NaN, hence the check that the strengths are plain zeros.
    det.rankByHarris(*uniformImage(80, 80, 100), flat, 2);
    for (const _fKeypoint& k : flat) {
        EXPECT_EQ(k.strength, 0.0f);
        EXPECT_EQ(k.level, 2);
        // 1.33^2 * 31 is about 54.84: the size grows with the level so that it refers to level-0
        // pixels.
        EXPECT_FLOAT_EQ(k.size, float(std::pow(1.33, 2)) * 31);
    }

    auto level = uniformImage(80, 80, 0);
    std::mt19937 rng(7);
    for (int i = 0; i < 80 * 80; ++i)
        level->data[i] = uint8_t(rng() % 256);
    std::vector<_fKeypoint> kps;
    // The points run from (10, 10) to (67, 48), well clear of the image edges.
    for (int i = 0; i < 20; ++i)
        kps.push_back(keypoint(float(10 + 3 * i), float(10 + 2 * i), 30));
    det.rankByHarris(*level, kps, 0);
    double sum = 0;
    bool someNonZero = false;
    for (const _fKeypoint& k : kps) {
        // Harris responses can be negative along edges, so the mean that becomes 1 is that of the
        // absolute values.
        sum += std::fabs(k.strength);
        someNonZero |= k.strength != 0;
        EXPECT_EQ(k.size, 31.0f);
    }
    EXPECT_TRUE(someNonZero);
    EXPECT_NEAR(sum / kps.size(), 1.0, 1e-5);
}

TEST(Harris, DetectedCornersOfALevelCarryItsSizeAndIndex)
{
    WORBDetector det(1500);
    // Random pixels: corners all over.
    auto level = uniformImage(120, 120, 0);
    std::mt19937 rng(3);
    for (int i = 0; i < 120 * 120; ++i)
        level->data[i] = uint8_t(rng() % 256);
    // The level index need not match the image's dimensions; here it just sets the records' level
    // and size, about 72.93 for level 3.
    const auto kps = det.detectLevelKeypoints(*level, *uniformImage(120, 120, 10), 3);
    // Stops the test before the loop and the division if too few corners were found to prove
    // anything.
    ASSERT_GT(kps.size(), 10u);
    double sum = 0;
    for (const _fKeypoint& k : kps) {
        EXPECT_TRUE(k.x >= 27 && k.x <= 120 - 28 && k.y >= 27 && k.y <= 120 - 28);
        EXPECT_EQ(k.level, 3);
        // Detection leaves the orientation at its -1 placeholder.
        EXPECT_EQ(k.angle, -1.0f);
        EXPECT_FLOAT_EQ(k.size, float(std::pow(1.33, 3)) * 31);
        sum += std::fabs(k.strength);
    }
    EXPECT_NEAR(sum / kps.size(), 1.0, 1e-5);
}

TEST(FilterKeypoints, OneOrNoMaximumKeepsTheStrongestPerCell)
{
    WORBDetector det(1500);
    // Zero and negative maxima behave like 1.
    for (int maximum : {0, 1, -3}) {
        SCOPED_TRACE(maximum);
        // Cells of 10 pixels after the border of 5: (0, 0) holds three, (1, 0) one, (0, 2) two equal.
        std::vector<_fKeypoint> in = {keypoint(6, 6, 1.0f),  keypoint(16, 7, 4.0f), keypoint(9, 8, 3.0f),
                                      keypoint(7, 9, 3.0f),  keypoint(6, 26, 2.0f), keypoint(8, 27, 2.0f)};
        std::vector<_fKeypoint> out;
        // The cell is the offset after the border divided by the cell size: x = 16 gives (16 - 5)
        // / 10, column 1, and y = 26 gives row 2. The index holds the row in its upper 16 bits and
        // the column in the lower ones.
        det.filterKeypoints(in, out, 5.0f, 16, 10.0f, 10.0f, maximum);
        ASSERT_EQ(out.size(), 3u);
        EXPECT_EQ(out[0].cellIdx, 0u);
        // Two points of this cell share strength 3, so the check covers the strength and leaves
        // open which of them stays.
        EXPECT_EQ(out[0].strength, 3.0f);
        EXPECT_EQ(out[1].cellIdx, 1u);
        EXPECT_EQ(out[2].cellIdx, 2u << 16);
        EXPECT_EQ(out[2].strength, 2.0f);
    }
}

TEST(FilterKeypoints, AMaximumOfThreeKeepsTheThreeStrongestFirst)
{
    WORBDetector det(1500);
    std::vector<_fKeypoint> in;
    const float strengths[] = {0.5f, 4.0f, 2.0f, 8.0f, 1.0f};
    for (int i = 0; i < 5; ++i)
        in.push_back(keypoint(float(i), 0, strengths[i]));
    in.push_back(keypoint(40, 0, 9.0f)); // a second cell
    std::vector<_fKeypoint> out;
    det.filterKeypoints(in, out, 0.0f, 16, 10.0f, 10.0f, 3);
    // The limit applies per cell: three of the five in cell 0 plus the single one in cell 4.
    // Strengths fall within a cell, but cells come in index order, so the strongest point, 9, is
    // last.
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].strength, 8.0f);
    EXPECT_EQ(out[1].strength, 4.0f);
    EXPECT_EQ(out[2].strength, 2.0f);
    EXPECT_EQ(out[3].strength, 9.0f);
    EXPECT_EQ(out[3].cellIdx, 4u);
}

TEST(FilterKeypoints, CellsAreInLevelZeroPixelsAndNegativeOnesBecomeZero)
{
    // The offsets divide to -15 / 3 = -5 and -22 / 3; without the clamp such a negative number
    // would spill into the other half of the packed index.
    WORBDetector det(1500);
    // Left of and above the border: cell 0, also for a negative product.
    std::vector<_fKeypoint> in = {keypoint(10, 40, 1.0f), keypoint(40, 3, 1.0f), keypoint(24.5f, 24.5f, 1.0f)};
    std::vector<_fKeypoint> out;
    det.filterKeypoints(in, out, 25.0f, 16, 3.0f, 3.0f, 5);
    // The filter writes the cell index back into the input records, which is why in is examined
    // here and not out.
    for (const _fKeypoint& k : in) {
        if (k.x < 25) {
            EXPECT_EQ(k.cellIdx & 0xFFFFu, 0u);
        }
        if (k.y < 25) {
            EXPECT_EQ(k.cellIdx >> 16, 0u);
        }
    }

    // Level 0 at (26, 26) and level 2 at the same place of the image, (25 + 1/1.33^2, ...):
    // one 3 x 3 cell of level-0 pixels, so only the stronger of the two stays.
    const float l2 = 25.0f + 1.0f / float(std::pow(1.33, 2));
    std::vector<_fKeypoint> pair = {keypoint(26, 26, 1.5f, 0), keypoint(l2, l2, 2.5f, 2)};
    det.filterKeypoints(pair, out, 25.0f, 16, 3.0f, 3.0f, 1);
    // out still held the previous call's points, so a size of 1 also shows that the filter
    // replaces its contents.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].level, 2);
    EXPECT_EQ(out[0].strength, 2.5f);
    EXPECT_EQ(pair[0].cellIdx, pair[1].cellIdx);
}

TEST(SegmentTest, EqualsADirectSearchOnRandomTextureWithVaryingThresholds)
{
    // Smooth random texture, so that corners are sparse and scores differ.
    const int W = 157, H = 96;
    std::mt19937 rng(99);
    auto level = uniformImage(W, H, 0);
    auto thresholds = uniformImage(W, H, 0);
    // One random value per 5 x 5 block; the two spare columns and rows keep the index in range for
    // sides that are no multiple of 5.
    std::vector<int> coarse(size_t((W / 5 + 2) * (H / 5 + 2)));
    for (int& c : coarse)
        c = int(rng() % 256);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            level->data[y * W + x] = uint8_t(std::clamp(coarse[size_t((y / 5) * (W / 5 + 2) + x / 5)] + int(rng() % 9) - 4, 0, 255));
            // Thresholds vary from 3 to 24 along the diagonals, so using a neighbour's threshold
            // would change the result.
            thresholds->data[y * W + x] = uint8_t(3 + (x + y) % 22);
        }
    auto ring = [&](int x, int y, int k) { return int(level->data[(y + kRing[k % 16][1]) * W + x + kRing[k % 16][0]]); };
    // Zero stands for no corner. That is unambiguous because thresholds start at 3, so a real
    // score m - 1 is at least 3.
    std::vector<int> score(size_t(W * H), 0);
    for (int y = 3; y < H - 3; ++y)
        for (int x = 3; x < W - 3; ++x) {
            const int v = level->data[y * W + x], t = thresholds->data[y * W + x];
            int m = -1000;
            for (int s = 0; s < 16; ++s) {
                int darker = 1000, lighter = 1000;
                for (int i = 0; i < 9; ++i) {
                    darker = std::min(darker, v - ring(x, y, s + i));
                    lighter = std::min(lighter, ring(x, y, s + i) - v);
                }
                m = std::max(m, std::max(darker, lighter));
            }
            if (m > t)
                score[size_t(y * W + x)] = m - 1;
        }
    std::vector<std::pair<int, int>> want;
    // Scores were computed up to 3 pixels from the edge, so a corner just outside this margin
    // still suppresses a neighbour inside it, although it is not reported itself.
    for (int y = 27; y <= H - 28; ++y)
        for (int x = 27; x <= W - 28; ++x) {
            const int s = score[size_t(y * W + x)];
            bool maximum = s > 0;
            for (int dy = -1; dy <= 1 && maximum; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if ((dx || dy) && score[size_t((y + dy) * W + x + dx)] >= s)
                        maximum = false;
            if (maximum)
                want.emplace_back(x, y);
        }
    WORBDetector det(1500);
    std::vector<std::pair<int, int>> got;
    for (const _fKeypoint& k : det.detectLevelKeypoints(*level, *thresholds, 0))
        got.emplace_back(int(k.x), int(k.y));
    // Guards against a texture with so few corners that two nearly empty lists would agree.
    EXPECT_GT(want.size(), 20u);
    // The vectors are compared element by element, so the detector must also deliver its corners
    // row by row from left to right.
    EXPECT_EQ(got, want);
}
