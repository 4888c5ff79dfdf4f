/*
 * Checks the arithmetic that evens out exposure between images: choosing a reference image,
 * thinning samples, centring the gains, and building tone tables and black and white points. The
 * functions are called independently with small hand-made inputs. Empty input is covered for most
 * of them, since a mean or ratio over nothing has to give a usable value.
 */
#include "engine/document/exposure_levels.h"
#include "engine/geometry/exposure_correction.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace cbl;
using namespace cbl::exposure_levels;

// The middle is 128: 120 and 136 are both 8 away, and so are 131 and 125 with 3 each, where the
// earlier index wins.
TEST(ExposureLevels, ReferenceIsTheMeanNearestTheMiddle)
{
    EXPECT_EQ(referenceIndex({}), -1);
    EXPECT_EQ(referenceIndex({120.0, 136.0}), 0); // a tie: the first
    EXPECT_EQ(referenceIndex({136.0, 120.0}), 0);
    EXPECT_EQ(referenceIndex({30.0, 131.0, 125.0}), 1);
    EXPECT_EQ(referenceIndex({1e9, 200.0}), 1); // an image without a sample never wins
}

// The step goes 1, 2, 4 and stops there. For 100, 90 and 101, step 2 leaves 50 + 45 + 51 = 146,
// still above 100, so 4 is taken; step 3 would have fitted with 98 but is not tried. Each image's
// count is rounded up on its own.
TEST(ExposureLevels, ThinningSteps)
{
    struct Case {
        std::vector<int> counts;
        int maximum;
        int step;
        int64_t total;
    } cases[] = {
        {{100, 90}, 150, 2, 95},
        {{100, 90}, 190, 1, 190},
        {{100, 90, 101}, 100, 4, 25 + 23 + 26},
        {{400, 400}, 100, 4, 200}, // still above: every fourth all the same
        {{}, 10, 1, 0},
    };
    for (const Case& c : cases) {
        int64_t total = -1;
        EXPECT_EQ(thinningStep(c.counts, c.maximum, total), c.step) << c.maximum;
        EXPECT_EQ(total, c.total) << c.maximum;
    }
}

// The gain is one over the geometric mean: for 4, 1, 1 that is the cube root of 4 inverted, about
// 0.63, where an arithmetic mean of 2 would give 0.5.
TEST(ExposureLevels, NormalisationGain)
{
    EXPECT_DOUBLE_EQ(normalisationGain({2.0, 0.5}), 1.0);
    EXPECT_DOUBLE_EQ(normalisationGain({}), 1.0); // no connected image: not NaN
    EXPECT_DOUBLE_EQ(normalisationGain({2.0, 2.0}), 0.5);
    EXPECT_NEAR(normalisationGain({4.0, 1.0, 1.0}), std::pow(2.0, -2.0 / 3.0), 1e-15);
}

// The gain acts as a divisor on the light: 1.0 returns the input up to rounding, 2.0 darkens.
TEST(ExposureLevels, ToneTable)
{
    uint8_t same[256], darker[256];
    toneTable(VXRegistration::ExposureCorrection::default_emor, 1.0, same);
    toneTable(VXRegistration::ExposureCorrection::default_emor, 2.0, darker);
    for (int v = 0; v < 256; ++v) {
        EXPECT_NEAR(same[v], v, 1) << v;
        EXPECT_LE(darker[v], same[v]) << v;
    }
    EXPECT_LT(darker[200], 170);
    EXPECT_EQ(darker[0], 0);
}

TEST(ExposureLevels, BlackAndWhiteLevels)
{
    // 10,000 pixels: T = 100. A block of 100 pixels in bin b makes b the black index.
    struct Case {
        // The bins fit a shift of one twentieth: black 55 / 20 = 2.75 gives 3, white 255 - 55 / 20
        // = 252.25 gives 252. Bright bin 100 would give 247 but yields 251, the same as bin 170,
        // so the white level is held there.
        int darkBin;
        int brightBin;
        int black;
        int white;
    } cases[] = {
        {0, 255, 0, 255}, {55, 255, 3, 255}, {100, 200, 5, 252}, {50, 100, 3, 251}, {3, 170, 0, 251},
    };
    for (const Case& c : cases) {
        uint64_t counts[256] = {};
        counts[c.darkBin] += 100;
        counts[c.brightBin] += 100;
        counts[(c.darkBin + c.brightBin) / 2] += 9800;
        const Levels l = levelsOf(counts, 10000);
        EXPECT_EQ(l.black, c.black) << c.darkBin;
        EXPECT_EQ(l.white, c.white) << c.brightBin;
    }
    // Nothing counted from the top: white stays 255.
    uint64_t empty[256] = {};
    EXPECT_EQ(levelsOf(empty, 100000).white, 255);
    EXPECT_EQ(levelsOf(empty, 100000).black, 0);
}
