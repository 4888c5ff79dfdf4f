// The render panel's widget-free rules: the interpolation list, the automatic scale and the
// crop of a section to an aspect ratio.
#include "app/toolbox/render_choices.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace choices = cbl::render_choices;

TEST(RenderChoices, InterpolationListAndModesMapBothWays)
{
    const int modeOfIndex[] = {0, 1, 3, 4, 6, 7, 8, 12};
    for (int index = 0; index < 8; ++index)
        EXPECT_EQ(choices::interpolationModeOf(index), modeOfIndex[index]) << index;
    for (int index : {-1, 8, 9, 100})
        EXPECT_EQ(choices::interpolationModeOf(index), 1) << "out of range " << index;

    const int indexOfMode[] = {0, 1, 1, 2, 3, 1, 4, 5, 6, 1, 1, 1, 7, 1};
    for (int mode = 0; mode <= 13; ++mode)
        EXPECT_EQ(choices::interpolationIndexOf(mode), indexOfMode[mode]) << mode;
    EXPECT_EQ(choices::interpolationIndexOf(-3), 1);
}

TEST(RenderChoices, AspectRatioOnAFullSphere)
{
    struct Case {
        double ratio;
        bool changed;
        double panMin, panMax, tiltMin, tiltMax;
    };
    const Case cases[] = {
        {2.0, false, 0, 360, -90, 90},
        {1.0, true, 90, 270, -90, 90},
        {0.5, true, 135, 225, -90, 90},
        {4.0, true, 0, 360, -45, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        cbl::_tFOVSection s{0, 360, -90, 90};
        EXPECT_EQ(choices::cropToRatio(s, c.ratio, true), c.changed);
        EXPECT_NEAR(s.panMin, c.panMin, 1e-9);
        EXPECT_NEAR(s.panMax, c.panMax, 1e-9);
        EXPECT_NEAR(s.tiltMin, c.tiltMin, 1e-9);
        EXPECT_NEAR(s.tiltMax, c.tiltMax, 1e-9);
    }
}

TEST(RenderChoices, CylindricalTiltsCountAsSeventyDegreesAtMost)
{
    // -80..80 and -70..70 give the same ratio, so the same cut.
    for (double ratio : {3.0, 6.0}) {
        SCOPED_TRACE(ratio);
        cbl::_tFOVSection wide{0, 360, -80, 80}, clamped{0, 360, -70, 70};
        EXPECT_TRUE(choices::cropToRatio(wide, ratio, false));
        EXPECT_TRUE(choices::cropToRatio(clamped, ratio, false));
        EXPECT_NEAR(wide.tiltMin, clamped.tiltMin, 1e-9);
        EXPECT_NEAR(wide.tiltMax, clamped.tiltMax, 1e-9);
        EXPECT_NEAR(wide.panMax - wide.panMin, clamped.panMax - clamped.panMin, 1e-9);
    }
    // A narrower ratio cuts the pan by the clamped height and keeps the tilts as they are.
    cbl::_tFOVSection wide{0, 360, -80, 80}, clamped{0, 360, -70, 70};
    choices::cropToRatio(wide, 0.5, false);
    choices::cropToRatio(clamped, 0.5, false);
    EXPECT_NEAR(wide.panMax - wide.panMin, clamped.panMax - clamped.panMin, 1e-9);
    EXPECT_EQ(wide.tiltMin, -80);
    EXPECT_EQ(wide.tiltMax, 80);
    // The cut keeps the ratio on the cylinder: tan spread over the pan in radians.
    cbl::_tFOVSection s{0, 360, -70, 70};
    choices::cropToRatio(s, 6.0, false);
    const double h = std::tan(s.tiltMax * M_PI / 180) - std::tan(s.tiltMin * M_PI / 180);
    EXPECT_NEAR(2 * M_PI / h, 6.0, 1e-9);
}

TEST(RenderChoices, ASectionWithoutExtentOrRatioStaysAsItIs)
{
    for (cbl::_tFOVSection s : {cbl::_tFOVSection{10, 10, -20, 20}, cbl::_tFOVSection{0, 90, 5, 5}}) {
        const cbl::_tFOVSection before = s;
        EXPECT_FALSE(choices::cropToRatio(s, 2.0, true));
        EXPECT_EQ(s.panMin, before.panMin);
        EXPECT_EQ(s.tiltMax, before.tiltMax);
    }
    cbl::_tFOVSection s{0, 360, -90, 90};
    EXPECT_FALSE(choices::cropToRatio(s, 0.0, true));
    EXPECT_EQ(s.panMax, 360);
}

TEST(RenderChoices, SizesCountInSixtyFourBits)
{
    // 50000 x 50000 overflows 32 bits as pixels, megapixels x 10^6 and bytes.
    EXPECT_DOUBLE_EQ(choices::megapixels(50000, 50000), 2500.0);
    EXPECT_TRUE(choices::rendersToDisk(50000, 50000));
    EXPECT_DOUBLE_EQ(choices::outputBytes(50000, 50000, 8), 15e9);
    // 500.9 megapixels count as 500.
    EXPECT_FALSE(choices::rendersToDisk(1000, 500900));
    EXPECT_TRUE(choices::rendersToDisk(1000, 501000));
    // 20 gigapixels at a proposal of 10000 megapixels.
    EXPECT_DOUBLE_EQ(choices::automaticScale(200000, 100000, 10000), std::sqrt(1e10 / 2e10));
    EXPECT_EQ(choices::automaticScale(4000, 2000, 250), 1.0);
}

} // namespace
