// The automatic crop of a finished row and the panorama's angular extent.
#include "engine/document/global_config.h"
#include "engine/singlerow/panorama_single_row.h"
#include "tests/support/recording_host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using cbl::InputImage;
using cbl::PanoImage;
using cbl::singlerow::PanoramaSingleRow;

constexpr double kPi = 3.14159265358979323846;

// Each test gets a fresh document tied to the fixture's status, options and metadata. Tests change
// those members after construction, and the document works with the new values.
class CropAndFov : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedConfig = cbl::globalConfig;
        cbl::globalConfig.setDefaults();
        doc = std::make_unique<PanoramaSingleRow>(L"s", 1, status, options, metadata, 0);
    }
    void TearDown() override
    {
        // The document goes first, so that its destructor still runs under the configuration it
        // was built with.
        doc.reset();
        cbl::globalConfig = savedConfig;
    }
    // An image of w x h at (x, y) whose corners are its own rectangle.
    PanoImage* add(int w, int h, int x, int y, int overlapWidth = 0)
    {
        auto* input = new InputImage();
        input->workImage = new PanoImage(w, h, cbl::tPixelType::pixRGBA8);
        PanoImage* p = input->workImage;
        p->positionX = x;
        p->positionY = y;
        p->overlapWidth = overlapWidth;
        // Corners run clockwise from the top left and are relative to the image itself. The
        // position is separate, so an image at x = 160 still has its first corner at 0.
        p->corners[0] = {0, 0};
        p->corners[1] = {double(w), 0};
        p->corners[2] = {double(w), double(h)};
        p->corners[3] = {0, double(h)};
        InputImage::take(input);
        doc->images.push_back(input);
        return p;
    }
    // In radians. Since y grows downwards, a positive angle means that the right end of the top
    // edge is lower.
    static double topAngle(const cbl::_tRotatedRect& r) { return std::atan2(r.y1 - r.y0, r.x1 - r.x0); }

    vxtest::RecordingHost host;
    cbl::PanoramaStatus status;
    cbl::PanoramaOptions options;
    cbl::PanoramaMetadata metadata;
    std::unique_ptr<PanoramaSingleRow> doc;
    cbl::_CONFIG savedConfig;
};

TEST_F(CropAndFov, LevelRowGivesAnAxisParallelRectangle)
{
    // The images start at 0, 80 and 160, so the row ends at 160 + 100 = 260.
    for (int k = 0; k < 3; ++k)
        add(100, 80, 80 * k, 0, k ? 20 : 0);
    doc->calcCrop(false);
    const cbl::_tRotatedRect& r = doc->crop;
    EXPECT_DOUBLE_EQ(r.x0, 0);
    EXPECT_DOUBLE_EQ(r.y0, 0);
    EXPECT_DOUBLE_EQ(r.x1, 260);
    EXPECT_DOUBLE_EQ(r.y1, 0);
    EXPECT_DOUBLE_EQ(r.x2, 260);
    EXPECT_DOUBLE_EQ(r.y2, 80);
    EXPECT_DOUBLE_EQ(r.x3, 0);
    EXPECT_DOUBLE_EQ(r.y3, 80);
}

TEST_F(CropAndFov, TiltedRowIsStraightenedToOneDegreeAndFitsInside)
{
    for (int k = 0; k < 3; ++k)
        add(100, 80, 80 * k, 7 * k, k ? 20 : 0); // top edge about 3 degrees
    doc->calcCrop(false);
    const cbl::_tRotatedRect& r = doc->crop;
    // From (0, 0) to the last top right corner (260, 14) the row tilts by atan(14 / 260), about
    // 3.1 degrees. The crop may tilt by one degree at most, hence exactly that angle.
    EXPECT_NEAR(topAngle(r), kPi / 180.0, 1e-9);
    // A rectangle: the left edge at right angles to the top edge.
    EXPECT_NEAR((r.x1 - r.x0) * (r.x3 - r.x0) + (r.y1 - r.y0) * (r.y3 - r.y0), 0.0, 1e-6);
    // Every corner lies on the images' rows: between the highest top and the lowest bottom.
    for (const double y : {r.y0, r.y1})
        EXPECT_GE(y, 0.0 - 1e-9);
    // The last image starts at 14 and is 80 high, so 94 is the lowest bottom.
    for (const double y : {r.y2, r.y3})
        EXPECT_LE(y, 94.0 + 1e-9);
}

TEST_F(CropAndFov, FullCircleAndSingleImage)
{
    add(100, 80, 0, 0);
    PanoImage* one = doc->images[0]->workImage;
    // Pulling in one corner shows that a single image's crop follows its corners, even when they
    // form no rectangle. The dent matters again below, where it pushes the full circle's top down
    // to 3.
    one->corners[1] = {97, 3};
    doc->calcCrop(false);
    EXPECT_DOUBLE_EQ(doc->crop.x1, 97);
    EXPECT_DOUBLE_EQ(doc->crop.y1, 3);

    add(100, 80, 80, 0, 20);
    add(100, 80, 160, 0, 20);
    doc->panShift = 5;
    doc->calcCrop(true);
    EXPECT_EQ(doc->panShift, 0);
    EXPECT_NEAR(topAngle(doc->crop), 0.0, 1e-12);
    // A full circle is cut from the middle of the first image, 0 + 50, to the middle of the last,
    // 160 + 50, and not at the outer edges 0 and 260.
    EXPECT_DOUBLE_EQ(doc->crop.x0, 50);
    EXPECT_DOUBLE_EQ(doc->crop.x1, 210);
    EXPECT_DOUBLE_EQ(doc->crop.y0, 3) << "the first image's lower top-right corner";
}

TEST_F(CropAndFov, FieldOfView)
{
    options.panoConfig.sensorWidth = 36;
    options.panoConfig.sensorHeight = 24;
    options.panoConfig.focalLength = 18;
    options.panoConfig.horizonPos = 0.5;
    for (int k = 0; k < 3; ++k)
        add(1400 + 100 * k, 1000, 0, 0); // mean 1500 x 1000
    double before[4];
    std::copy(doc->cropRect, doc->cropRect + 4, before);
    status.stitchState = 4;
    EXPECT_FALSE(doc->CalcFOV(cbl::tPanoEditMode(0)));
    EXPECT_TRUE(std::equal(before, before + 4, doc->cropRect)) << "not aligned yet: unchanged";

    status.stitchState = 10;
    ASSERT_TRUE(doc->CalcFOV(cbl::tPanoEditMode(0)));
    // The focal length in pixels is the image diagonal over the sensor diagonal, times 18 mm. Both
    // have the ratio 3:2, so this equals 1500 / 36 * 18 = 750.
    const double f = std::hypot(1500.0, 1000.0) / std::hypot(36.0, 24.0) * 18.0;
    EXPECT_NEAR(f, 750.0, 1e-9);
    const double w = doc->docWidth, h = doc->docHeight;
    EXPECT_DOUBLE_EQ(doc->cropRect[0], 0.0);
    // Along the row the angle is arc length over radius, while the tilt below needs the arc
    // tangent of half the height, because the horizon sits at 0.5.
    EXPECT_NEAR(doc->cropRect[1], w / 750.0 * 180.0 / kPi, 1e-9);
    EXPECT_NEAR(doc->cropRect[3], std::atan(0.5 * h / 750.0) * 180.0 / kPi, 1e-9);
    EXPECT_NEAR(doc->cropRect[2], -doc->cropRect[3], 1e-9);

    options.panoConfig.horizonFlag = true; // spherical rows: tilts linear in the height
    ASSERT_TRUE(doc->CalcFOV(cbl::tPanoEditMode(0)));
    EXPECT_NEAR(doc->cropRect[3], 0.5 * h / 750.0 * 180.0 / kPi, 1e-9);

    options.panoConfig.full360 = true;
    ASSERT_TRUE(doc->CalcFOV(cbl::tPanoEditMode(0)));
    EXPECT_DOUBLE_EQ(doc->cropRect[1], 360.0);
    // A closed circle fixes the radius at w / (2 * pi), which replaces the 750 from the lens data.
    // The tilt stays linear because horizonFlag is still set.
    EXPECT_NEAR(doc->cropRect[3], 0.5 * h / (w / (2 * kPi)) * 180.0 / kPi, 1e-9);
}

TEST_F(CropAndFov, ImportedPanoramaTakesItsOwnAngles)
{
    add(3600, 900, 0, 0);
    doc->imported = true;
    doc->importedFov = 180.0;
    doc->importedHorizon = 0.4;
    ASSERT_TRUE(doc->CalcFOV(cbl::tPanoEditMode(0)));
    EXPECT_DOUBLE_EQ(doc->cropRect[1], 180.0);
    // The imported horizon is also written back into the project options.
    EXPECT_DOUBLE_EQ(options.panoConfig.horizonPos, 0.4);
    EXPECT_FALSE(doc->CalcFOV(cbl::tPanoEditMode(5))) << "crop mode without a crop";
}

} // namespace
