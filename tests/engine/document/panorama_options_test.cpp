/*
 * Checks the default values, the clamping and the copying of the program's settings. ConfigTest
 * cases start from globalConfig after setDefaults() and GlobalRegConfig after
 * InitRegistrationConfig() with 0, change some fields, call one function and read the fields back.
 * Both are process-wide objects, so a case that writes them has to use that fixture. The plain
 * TEST cases work on a local object or a free function and need no such protection.
 */
#include "engine/document/global_config.h"
#include "engine/document/panorama_options.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace cbl;

namespace {

// Restores globalConfig and GlobalRegConfig after each case.
class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both copies have to be taken before the resets below, which overwrite the state
        // TearDown() puts back.
        savedConfig_ = globalConfig;
        savedReg_ = GlobalRegConfig;
        InitRegistrationConfig(&GlobalRegConfig, 0);
        globalConfig.setDefaults();
    }
    void TearDown() override
    {
        globalConfig = savedConfig_;
        GlobalRegConfig = savedReg_;
    }

private:
    // Whole-object copies, so a case may change any field without naming it here.
    _CONFIG savedConfig_;
    _REGISTRATION_CONFIG savedReg_;
};

} // namespace

TEST(GlobalConfig, StaticConstructionIsZeroWithDefaultViews)
{
    // This is the state before setDefaults(): minOverlap is 0 here and 10 after it,
    // defaultFocalLength 0 and then 40.
    const _CONFIG fresh;
    EXPECT_TRUE(fresh.loadProjDir.empty());
    EXPECT_TRUE(fresh.tempPath.empty());
    EXPECT_EQ(fresh.stitch.minOverlap, 0);
    EXPECT_EQ(fresh.stitch.defaultFocalLength, 0.0);
    EXPECT_EQ(fresh.stitch.processId, 0);
    EXPECT_EQ(fresh.mpsr, 0);
    EXPECT_FALSE(fresh.darkPalette);
    for (const ProjectionSettings& v : fresh.projectionLastUsed) {
        EXPECT_EQ(v.fov, 120.0);
        EXPECT_EQ(v.width, 2400);
        EXPECT_EQ(v.height, 1500);
        EXPECT_EQ(v.valid, 0);
    }
}

TEST_F(ConfigTest, SetDefaultsGivesWhatAMissingIniGives)
{
    // The call under test is the setDefaults() in SetUp(); the body just reads its result.
    const StitchSettings& s = globalConfig.stitch;
    EXPECT_EQ(s.minOverlap, 10);
    EXPECT_EQ(s.maxOverlap, 85);
    EXPECT_EQ(s.maxVertOffset, 10);
    EXPECT_EQ(s.focalRefineMinSize, 128);
    EXPECT_EQ(s.alignMinSize, 64);
    EXPECT_EQ(s.fillGaps, 2);
    EXPECT_EQ(s.previewSize, 1000000);
    EXPECT_EQ(s.defaultFocalLength, 40.0);
    EXPECT_EQ(s.backgroundColor, 0x444444);
    // The default is the id of the running process, so the expected value can't be a constant.
    EXPECT_EQ(s.processId, static_cast<int64_t>(getpid()));
    EXPECT_EQ(globalConfig.mpsr, 3);
    EXPECT_TRUE(globalConfig.exifAutoRotate);
    // In hex the two colours are 0xFFA040 and 0xFFFF00, the values the hotspot block test expects
    // after a load.
    EXPECT_EQ(globalConfig.hotspotColor, 16752704);
    EXPECT_EQ(globalConfig.hotspotBorderColor, 16776960);
    EXPECT_FALSE(globalConfig.loadProjDir.empty());
    EXPECT_EQ(globalConfig.loadProjDir.back(), L'/');
}

TEST_F(ConfigTest, ClampKeepsReadValuesInRange)
{
    // The first six numbers go into the settings, the last six are expected after the clamp.
    struct Case {
        int minOverlap, maxOverlap, vert, interp, fill, preview;
        int expMin, expMax, expVert, expInterp, expFill, expPreview;
    };
    // The rows lie below, above and inside the ranges. Overlaps, offset and preview size move to
    // the nearest bound: minOverlap 1 gives 5 and 99 gives 40. The other two don't: interpolation
    // 2 becomes 0 and 13 becomes 1, while fillGaps 3 and -1 both become 0.
    const Case cases[] = {
        {1, 10, -3, 2, 3, 100, 5, 40, 0, 0, 0, 200000},
        {99, 99, 99, 13, -1, 9000000, 40, 95, 30, 1, 0, 4000000},
        {12, 60, 4, 7, 1, 500000, 12, 60, 4, 7, 1, 500000},
    };
    for (const Case& c : cases) {
        StitchSettings& s = globalConfig.stitch;
        s.minOverlap = c.minOverlap;
        s.maxOverlap = c.maxOverlap;
        s.maxVertOffset = c.vert;
        s.interpolation = c.interp;
        s.fillGaps = c.fill;
        s.previewSize = c.preview;
        globalConfig.clampStitchSettings();
        EXPECT_EQ(s.minOverlap, c.expMin);
        EXPECT_EQ(s.maxOverlap, c.expMax);
        EXPECT_EQ(s.maxVertOffset, c.expVert);
        EXPECT_EQ(s.interpolation, c.expInterp);
        EXPECT_EQ(s.fillGaps, c.expFill);
        EXPECT_EQ(s.previewSize, c.expPreview);
    }
}

TEST(GlobalConfig, WorkspaceBackgroundByProfile)
{
    EXPECT_EQ(workspaceBackgroundColor(0), 0xffffff);
    EXPECT_EQ(workspaceBackgroundColor(1), 0x444444);
    EXPECT_EQ(workspaceBackgroundColor(2), 0x000000);
    // A profile number without a colour of its own gets the white of profile 0.
    EXPECT_EQ(workspaceBackgroundColor(7), 0xffffff);
}

TEST_F(ConfigTest, InitConfigCopiesStitchDefaults)
{
    // 24 and 1 differ from the 40 and 2 of setDefaults(), so the checks can tell a copied setting
    // from a built-in constant.
    globalConfig.stitch.defaultFocalLength = 24.0;
    globalConfig.stitch.fillGaps = 1;
    globalConfig.stitch.maskControlPoints = false;
    GlobalRegConfig.quality = 3;

    PanoramaOptions o;
    // Four of these five values must survive initConfig(); cylindricalOutput is the one that must
    // go back, from 1 to 0.
    o.panoConfig.megapixelLimit = 255;
    o.panoConfig.full360 = true;
    o.sourceVersion = 44;
    o.workScale = 0.5;
    o.cylindricalOutput = 1;
    o.initConfig();

    EXPECT_EQ(o.panoConfig.focalLength, 24.0);
    // One setting feeds both focal lengths, so 24.0 turns up twice.
    EXPECT_EQ(o.panoConfig.manualFocalLength, 24.0);
    EXPECT_EQ(o.panoConfig.sensorWidth, 36.0);
    EXPECT_EQ(o.panoConfig.horizonPos, 0.5);
    EXPECT_TRUE(o.panoConfig.horizonEnabled);
    EXPECT_EQ(o.panoConfig.focalTolerance, 30);
    EXPECT_EQ(o.panoConfig.value60, 65536000);
    EXPECT_EQ(o.panoConfig.exposureCorrectionAmount, 100.0);
    EXPECT_EQ(o.panoConfig.whiteLevel, 255);
    EXPECT_EQ(o.panoConfig.fillGaps, 1);
    EXPECT_EQ(o.panoConfig.renderScale, 1.0);
    EXPECT_EQ(o.panoConfig.viewerValues[4], 165.0);
    EXPECT_EQ(o.panoConfig.detection, 1);
    EXPECT_EQ(o.registration.quality, 3);
    EXPECT_EQ(o.lensKind, 1);
    EXPECT_EQ(o.exposureMode, 1);
    EXPECT_EQ(o.optimizeModeF, 1);
    EXPECT_EQ(o.cylindricalOutput, 0);
    EXPECT_FALSE(o.maskControlPoints);
    EXPECT_EQ(o.pixelType, tPixelType::pixRGBA8);
    // Left alone:
    EXPECT_EQ(o.panoConfig.megapixelLimit, 255);
    EXPECT_TRUE(o.panoConfig.full360);
    EXPECT_EQ(o.sourceVersion, 44);
    EXPECT_EQ(o.workScale, 0.5);
}

TEST(PanoramaOptions, ReleaseViewerStateDropsBlobsAndView)
{
    PanoramaOptions o;
    // The options take over these arrays: the case keeps no pointer of its own and deletes
    // nothing.
    o.viewerConfig = new uint8_t[8];
    o.viewerView = new uint8_t[8];
    // 30 and 1 differ from the 120 and 0 of a new view, which makes the reset visible.
    o.outputView.fov = 30.0;
    o.outputView.valid = 1;
    o.releaseViewerState();
    EXPECT_EQ(o.viewerConfig, nullptr);
    EXPECT_EQ(o.viewerView, nullptr);
    EXPECT_EQ(o.outputView.fov, 120.0);
    EXPECT_EQ(o.outputView.valid, 0);
}
