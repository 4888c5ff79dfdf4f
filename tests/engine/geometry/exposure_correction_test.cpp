#include "engine/geometry/exposure_correction.h"
#include <gtest/gtest.h>
#include <thread>

using namespace cbl::VXRegistration;

TEST(ExposureCorrection, DefaultsAndDerivedValues)
{
    ExposureCorrection e;
    EXPECT_EQ(e.gain, 1.0);
    EXPECT_EQ(e.vig1, 0.1);
    EXPECT_EQ(e.emor[0], 3.55);
    EXPECT_EQ(e.emor[3], -0.03);
    ASSERT_NE(e.lutG, nullptr); // vignetting off: the 256-entry tables only
    EXPECT_EQ(e.lutG[200], 200);
    EXPECT_EQ(e.lutB2D, nullptr);
    EXPECT_EQ(e.levelScale, 1.0);
    EXPECT_EQ(ExposureCorrection::default_emor[3], 0.1);

    e.blackLevel = 300;
    e.whiteLevel = 0;
    e.updateLUTs();
    EXPECT_EQ(e.whiteLevel, 1);
    EXPECT_EQ(e.blackLevel, 0);
    EXPECT_EQ(e.levelScale, 255.0);

    e.gain = 0.0; // weighted fully: total gain 0
    e.updateLUTs();
    EXPECT_EQ(e.totalGain, 0.0);
    EXPECT_EQ(e.invGain, 1.0);

    e.gain = 2.0;
    e.fitWeight = 0.5;
    e.imageExposure = 3.0;
    e.panoExposure = 0.5;
    e.useFitWB = true;
    e.fitWB[0] = 1.2;
    e.panoWB[0] = 2.0;
    e.imageWB[0] = 4.0;
    e.fitWB[2] = 0.8; // ignored with useFitWB off below
    e.updateLUTs();
    EXPECT_DOUBLE_EQ(e.totalGain, 2.25);
    EXPECT_DOUBLE_EQ(e.redFactor, 0.6);
    EXPECT_DOUBLE_EQ(e.blueFactor, 0.8);
    e.useFitWB = false;
    e.updateLUTs();
    EXPECT_DOUBLE_EQ(e.blueFactor, 1.0);
}

TEST(ExposureCorrection, ResponseCacheKeysArePerThread)
{
    InvEMoR::puffer_params1[0] = 3.55;
    InvEMoR::puffer_params2[0] = 3.55;
    std::thread other([] {
        ExposureCorrection e; // invalidates this thread's keys only
        EXPECT_EQ(InvEMoR::puffer_params1[0], -100.0);
    });
    other.join();
    EXPECT_EQ(InvEMoR::puffer_params1[0], 3.55);
    EXPECT_EQ(InvEMoR::puffer_params2[0], 3.55);
    ExposureCorrection here;
    EXPECT_EQ(InvEMoR::puffer_params1[0], -100.0);
    EXPECT_EQ(InvEMoR::puffer_params2[0], -100.0);
}
