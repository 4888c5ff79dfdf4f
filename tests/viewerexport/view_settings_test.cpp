/*
 * Tests the start view and its limits, read from a binary blob or worked out from the panorama
 * record, and also the gyro defaults and the scaling of the output size. The fixture points the
 * global cbl::parcd at its own record, so a test changes the record first and then calls the
 * function that reads it.
 */
#include "blob_fixtures.h"

#include "viewerexport/export_applet.h"
#include "viewerexport/viewer_settings.h"

#include <gtest/gtest.h>

#include <cstring>

using cbl::Settings;
using vxtest::Bytes;

namespace {

class ViewSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        vxtest::resetLibraryState();
        record = {};
        cbl::parcd = &record;
    }
    void TearDown() override { vxtest::resetLibraryState(); }

    void extent(double panMin, double panMax, double tiltMin, double tiltMax)
    {
        record.panMin = panMin;
        record.panMax = panMax;
        record.tiltMin = tiltMin;
        record.tiltMax = tiltMax;
    }

    cbl::_VXAQTVRRecord record;
};

// The blob is 48 bytes long: two ints, its size and 0, then five doubles in the order hfov, max,
// min, pan, tilt, which differs from the field order of fovconfig.
TEST_F(ViewSettings, ViewBlobStoresTheLimitsLargestFirst)
{
    Settings::fovconfig = {10, 120, 33, -4.5, 70}; // min, max, pan, tilt, hfov
    const unsigned char* blob = Settings::getFovAsBinary();
    // Copied before freeBinaryFov drops the buffer, as the bytes are read back further down.
    Bytes b{std::vector<uint8_t>(blob, blob + Settings::kFovBlobSize)};
    EXPECT_EQ(b.intAt(0), 48);
    EXPECT_EQ(b.intAt(4), 0);
    EXPECT_EQ(b.doubleAt(8), 70);
    EXPECT_EQ(b.doubleAt(16), 120);
    EXPECT_EQ(b.doubleAt(24), 10);
    EXPECT_EQ(b.doubleAt(32), 33);
    EXPECT_EQ(b.doubleAt(40), -4.5);
    Settings::freeBinaryFov();
    EXPECT_EQ(Settings::currentFovData, nullptr);

    Settings::fovconfig = {};
    vxtest::BoundedBlock block(b.b);
    Settings::setFovFromBinary(block.data());
    EXPECT_TRUE(Settings::fovFromProject);
    EXPECT_EQ(Settings::fovconfig.HFovMax, 120);
    EXPECT_EQ(Settings::fovconfig.HFovMin, 10);
    EXPECT_EQ(Settings::fovconfig.Tilt, -4.5);
}

TEST_F(ViewSettings, ViewBlobWithAnotherHeaderIsIgnored)
{
    extent(0, 360, -90, 90);
    Bytes good;
    good.i32(48);
    good.i32(0);
    for (double v : {70.0, 120.0, 10.0, 33.0, -4.5})
        good.f64(v);
    // Each round breaks one header field: size 47, size 96, or 1 instead of 0 at offset 4.
    for (auto [at, value] : {std::pair<size_t, int>{0, 47}, {0, 96}, {4, 1}}) {
        Bytes bad = good;
        bad.setInt(at, value);
        // Filler that must vanish: a refused blob has the view recomputed from the record.
        Settings::fovconfig = {1, 2, 3, 4, 5};
        vxtest::BoundedBlock block(bad.b);
        Settings::setFovFromBinary(block.data());
        EXPECT_FALSE(Settings::fovFromProject);
        EXPECT_EQ(Settings::fovconfig.HFov, 90); // from the record
        EXPECT_EQ(Settings::fovconfig.Pan, 180);
    }
    Settings::setFovFromBinary(nullptr);
    EXPECT_EQ(Settings::fovconfig.HFovMax, 140);
}

TEST_F(ViewSettings, StartViewFromTheRecord)
{
    struct Case {
        double panMin, panMax, tiltMin, tiltMax;
        double hfov, pan;
    };
    // In the second case the pan span is 100, the tilt span 50 times 5/3 is 83.3, and 0.9 of the
    // smaller gives 75. The first case would give 270 and is limited to 90. Pan is the middle of
    // its range.
    const Case cases[] = {
        {0, 360, -90, 90, 90, 180},
        {-50, 50, -20, 30, 75, 0}, // 0.9 x min(100, 83.3)
        {10, 30, -45, 45, 18, 20},
    };
    for (const Case& c : cases) {
        extent(c.panMin, c.panMax, c.tiltMin, c.tiltMax);
        Settings::initFov();
        EXPECT_DOUBLE_EQ(Settings::fovconfig.HFov, c.hfov);
        EXPECT_DOUBLE_EQ(Settings::fovconfig.Pan, c.pan);
        // Tilt starts at 0, not mid-range, which would be 5 in the second case.
        EXPECT_EQ(Settings::fovconfig.Tilt, 0);
        EXPECT_EQ(Settings::fovconfig.HFovMin, 5);
        EXPECT_EQ(Settings::fovconfig.HFovMax, 140);
    }

    // View values carried by the record replace the computed ones.
    record.viewHFov = 60;
    record.viewFovMin = 12;
    record.viewFovMax = 100;
    record.viewPan = 271;
    record.viewTilt = -8;
    Settings::initFov();
    EXPECT_EQ(Settings::fovconfig.HFov, 60);
    EXPECT_EQ(Settings::fovconfig.HFovMin, 12);
    EXPECT_EQ(Settings::fovconfig.HFovMax, 100);
    EXPECT_EQ(Settings::fovconfig.Pan, 271);
    EXPECT_EQ(Settings::fovconfig.Tilt, -8);
}

TEST_F(ViewSettings, GyroDefaultsFollowTheFullCircle)
{
    record.full360 = 1;
    Settings::initConfig();
    EXPECT_TRUE(Settings::aconfig.AddGyro);
    EXPECT_TRUE(Settings::aconfig.GyroButton);
    record.full360 = 0;
    Settings::initConfig();
    EXPECT_FALSE(Settings::aconfig.AddGyro);
    EXPECT_FALSE(Settings::aconfig.GyroButton);
    // Without a record initConfig must still run, and the gyro stays off.
    cbl::parcd = nullptr;
    Settings::initConfig();
    EXPECT_FALSE(Settings::aconfig.AddGyro);
}

TEST_F(ViewSettings, OutputDimensionScalesInPercent)
{
    cbl::ViewerProperties props;
    props.panoWidth = 10001;
    props.panoHeight = 5000;
    int w = 0, h = 0;
    // 95% of 10001 is 9500.95 and becomes 9501, while 10% is 1000.1 and becomes 1000: the result
    // is rounded to the nearest whole number.
    Settings::outputDimension(95, props, w, h);
    EXPECT_EQ(w, 9501);
    EXPECT_EQ(h, 4750);
    Settings::outputDimension(100, props, w, h);
    EXPECT_EQ(w, 10001);
    Settings::outputDimension(10, props, w, h);
    EXPECT_EQ(w, 1000);
    EXPECT_EQ(h, 500);
}

} // namespace
