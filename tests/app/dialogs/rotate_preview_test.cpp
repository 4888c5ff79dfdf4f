/*
 * Renders the rotate preview through renderRotatePreview and compares raw pixels, box geometry and
 * posted events with values worked out in the tests. A pass takes its settings from the shared
 * RotPrevVals and hands back a copy in pass.values, from which the tests read the content box:
 * left and top are inside it, right and bottom are one past it. Sources go in as raw pointers, so
 * the owning image has to stay alive until the pass returns. Content pixels carry alpha 0, while
 * the window, shadow and light colours carry alpha 255, so comparisons can take whole 32-bit
 * values.
 */
#include "rotate_fixture.h"

#include "engine/document/editor_colors.h"
#include "engine/imaging/color/color_management.h"
#include "support/test_data.h"

#include <gtest/gtest.h>

namespace {

using vxtest::rawPixel;
using vxtest::renderRotatePreview;

// Alpha 0 means opaque here. The three colour bytes differ, so swapped channels would show up.
constexpr uint32_t kGrey = 0x00506070u;
// XOR mask that flips the three colour bytes and leaves alpha alone; applying it twice restores
// the pixel.
constexpr uint32_t kInvert = 0x00ffffffu;

// The editor background as it appears inside the content box, with alpha cleared like the other
// content pixels.
uint32_t background()
{
    return cbl::EditorColors::editor_background & 0x00ffffffu;
}

// Column in the low 12 bits, row in the next 12: every source pixel tells where it came from.
std::unique_ptr<cbl::PanoImage> positionImage(int width, int height)
{
    // Column 5 of row 3 becomes 5 | 3 << 12 = 0x3005. Both sides must stay at or below 4096,
    // otherwise columns run into the row bits or rows into alpha, which would no longer be 0.
    auto image = vxtest::filledImage(width, height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image->row<uint32_t>(y)[x] = uint32_t(x) | uint32_t(y) << 12;
    return image;
}

TEST(RotatePreview, CropAvailabilityFollowsTheInnerRectangle)
{
    struct Case {
        int width, height;       // source
        int previewW, previewH;  // preview
        double degrees;
        int event;
    };
    // The switch between the two events depends on the preview size as well as the angle: 72.3
    // degrees gives 1811 in a 480 x 432 preview but 1810 in 400 x 360. The pairs 0.1 degree apart
    // pin each switch from both sides.
    const Case cases[] = {
        {300, 200, 480, 432, 0.0, 1810},   {200, 200, 480, 432, 45.0, 1811},
        {4000, 3000, 480, 432, 17.7, 1810}, {4000, 3000, 480, 432, 17.8, 1811},
        {4000, 3000, 480, 432, 72.3, 1811}, {4000, 3000, 480, 432, 72.4, 1810},
        {4000, 3000, 400, 360, 72.2, 1811}, {4000, 3000, 400, 360, 72.3, 1810},
    };
    // Shared by the six large cases, so twelve million pixels are filled once and not per case.
    std::unique_ptr<cbl::PanoImage> big = vxtest::filledImage(4000, 3000, kGrey);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " at " + std::to_string(c.degrees) + " in " + std::to_string(c.previewW));
        // Declared outside the if because source is only a raw pointer into it and is used by the
        // pass further down.
        std::unique_ptr<cbl::PanoImage> small;
        cbl::PanoImage* source = big.get();
        if (c.width != 4000) {
            small = vxtest::filledImage(c.width, c.height, kGrey);
            source = small.get();
        }
        const auto pass = renderRotatePreview(source, c.previewW, c.previewH, c.degrees, true, false);
        // Row 0 opens every pass twice, and each time posts the same answer.
        ASSERT_FALSE(pass.events.isEmpty());
        // Compares with a list of the same length holding just the expected event, so the number
        // of posts is left open. An empty list would match too, which is why emptiness is ruled
        // out first.
        EXPECT_EQ(pass.events, QVector<int>(pass.events.size(), c.event));
        // 1810 goes with an enabled crop box, 1811 with a disabled one.
        EXPECT_EQ(pass.cropEnabled, c.event == 1810);
    }
}

TEST(RotatePreview, SmallImageAtZeroIsShownOneToOneCentredInItsFrame)
{
    auto source = positionImage(300, 200);
    const auto pass = renderRotatePreview(source.get(), 480, 432, 0.0, true, false);
    const RotatePreviewValues& v = pass.values;
    // Centring without scaling: (480 - 300) / 2 = 90 and (432 - 200) / 2 = 116; adding the source
    // size gives 390 and 316.
    EXPECT_EQ(v.left, 90);
    EXPECT_EQ(v.right, 390);
    EXPECT_EQ(v.top, 116);
    EXPECT_EQ(v.bottom, 316);
    for (int y = 0; y < 432; ++y) {
        for (int x = 0; x < 480; ++x) {
            // The frame lies one pixel outside the box. Its shadow row 115 covers columns 89 to
            // 389 and its light row 316 covers 90 to 390, so the corners (390, 115) and (89, 316)
            // keep the window colour.
            uint32_t expected = vxtest::kWindow;
            if (y == v.top - 1 && x >= v.left - 1 && x <= v.right - 1)
                expected = vxtest::kShadow;
            else if (y == v.bottom && x >= v.left && x <= v.right)
                expected = vxtest::kLight;
            else if (y >= v.top && y < v.bottom && x == v.left - 1)
                expected = vxtest::kShadow;
            else if (y >= v.top && y < v.bottom && x == v.right)
                expected = vxtest::kLight;
            else if (y >= v.top && y < v.bottom && x > v.left - 1 && x < v.right)
                // Pixel positions on the image's left or top edge count as outside; no crop
                // marks at 0 degrees.
                expected = x == v.left || y == v.top ? background() : uint32_t(x - v.left) | uint32_t(y - v.top) << 12;
            // An assert, so a shifted picture stops at its first wrong pixel and does not report
            // up to 207360 of them. Pixel (95, 120), for example, must hold 5 | 4 << 12.
            ASSERT_EQ(rawPixel(pass.image, x, y), expected) << x << ", " << y;
        }
    }
}

// A turn by 90 degrees swaps the sides, 40 x 30 to 30 x 40, and a clockwise one carries the
// top-left corner to the top right. The samples sit one pixel in from the left and top edges,
// since positions on those edges count as outside; the 3 x 3 mark is large enough for that.
TEST(RotatePreview, QuarterTurnIsClockwise)
{
    auto source = vxtest::filledImage(40, 30, kGrey);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            source->row<uint32_t>(y)[x] = 0x00ff0000u; // the top-left corner, marked
    const auto pass = renderRotatePreview(source.get(), 480, 432, 90.0, false, false);
    const RotatePreviewValues& v = pass.values;
    EXPECT_EQ(v.right - v.left, 30);
    EXPECT_EQ(v.bottom - v.top, 40);
    EXPECT_EQ(rawPixel(pass.image, v.right - 1, v.top + 1), 0x00ff0000u);
    EXPECT_EQ(rawPixel(pass.image, v.left + 1, v.top + 1), kGrey);
    EXPECT_EQ(rawPixel(pass.image, v.right - 1, v.bottom - 1), kGrey);
}

TEST(RotatePreview, RasterAndCropMarksInvertTheirPixels)
{
    auto source = positionImage(300, 200);
    // The plain pass is the reference: the marked passes use the same source, size and angle, so
    // they may differ from it only where a mark inverts a pixel. Its corner values also say where
    // the crop marks belong.
    const auto base = renderRotatePreview(source.get(), 480, 432, 5.0, false, false);
    const RotatePreviewValues& v = base.values;
    // A mark is expected at the second and third corner value, and only where that value differs
    // from its outer neighbour; where the two coincide there is no mark to draw.
    auto markColumn = [&](int x) {
        return (x == v.cornerX[1] && v.cornerX[1] != v.cornerX[0]) || (x == v.cornerX[2] && v.cornerX[2] != v.cornerX[3]);
    };
    auto markRow = [&](int y) {
        return (y == v.cornerY[1] && v.cornerY[1] != v.cornerY[0]) || (y == v.cornerY[2] && v.cornerY[2] != v.cornerY[3]);
    };
    // All four marks exist at 5 degrees and lie inside the content box.
    ASSERT_LT(v.cornerX[0], v.cornerX[1]);
    ASSERT_LT(v.cornerX[2], v.cornerX[3]);
    ASSERT_LT(v.cornerY[0], v.cornerY[1]);
    ASSERT_LT(v.cornerY[2], v.cornerY[3]);
    struct Case {
        const char* what;
        bool crop, raster;
    };
    const Case cases[] = {{"raster", false, true}, {"crop", true, false}, {"both", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto pass = renderRotatePreview(source.get(), 480, 432, 5.0, c.crop, c.raster);
        int marked = 0;
        for (int y = 0; y < 432; ++y) {
            for (int x = 0; x < 480; ++x) {
                const bool content = y >= v.top && y < v.bottom && x >= v.left && x < v.right;
                // The raster is counted from the preview's origin, not from the box. Row 64
                // inverts columns 1, 3, 5 and so on, and a crossing such as (64, 64) stays as it
                // was because both coordinates are even.
                const bool rasterHit = c.raster && content && ((y % 32 == 0 && (x & 1)) || (x % 32 == 0 && (y & 1)));
                // Crop marks are dashed four on, four off: a column mark inverts rows 4 to 7, 12
                // to 15 and so on.
                const bool cropHit = c.crop && content && ((markColumn(x) && (y & 4)) || (markRow(y) && (x & 4)));
                marked += cropHit;
                // Where raster and crop mark meet, the two inversions cancel and the base pixel
                // must reappear.
                const uint32_t expected = rawPixel(base.image, x, y) ^ (rasterHit ? kInvert : 0) ^ (cropHit ? kInvert : 0);
                ASSERT_EQ(rawPixel(pass.image, x, y), expected) << x << ", " << y;
            }
        }
        if (c.crop) {
            // Guards against a pass in which hardly any crop pixel was expected, where the
            // comparison would prove little.
            EXPECT_GT(marked, 400);
        }
    }
}

TEST(RotatePreview, EmptyAndOutsidePixelsShowTheEditorBackground)
{
    auto source = vxtest::filledImage(300, 200, kGrey);
    for (int y = 50; y < 60; ++y)
        for (int x = 100; x < 110; ++x)
            source->row<uint32_t>(y)[x] = 0xff00ff00u; // alpha 255: empty
    const auto flat = renderRotatePreview(source.get(), 480, 432, 0.0, false, false);
    // At 0 degrees the source is shown one to one, so offset (105, 55) falls in the middle of the
    // empty patch.
    EXPECT_EQ(rawPixel(flat.image, flat.values.left + 105, flat.values.top + 55), background());
    EXPECT_EQ(rawPixel(flat.image, flat.values.left + 10, flat.values.top + 10), kGrey);
    const auto turned = renderRotatePreview(source.get(), 480, 432, 30.0, false, false);
    // The top-left corner of the content box lies outside the turned image.
    EXPECT_EQ(rawPixel(turned.image, turned.values.left, turned.values.top), background());
    // Every content pixel has alpha 0.
    for (int x = turned.values.left; x < turned.values.right; ++x)
        EXPECT_EQ(rawPixel(turned.image, x, (turned.values.top + turned.values.bottom) / 2) >> 24, 0u);
}

TEST(RotatePreview, SixteenBitSourcesGiveTheirHighBytes)
{
    // Reduction to 8 bits drops the low byte without rounding: 0x12ff gives 0x12, not 0x13. The
    // first channel lands in the lowest byte, hence 0x00563412, and the fourth, 0x0080, becomes
    // alpha 0, which is opaque.
    auto source = std::make_unique<cbl::PanoImage>(60, 40, cbl::tPixelType::pixRGBA16);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            uint16_t* p = source->row<uint16_t>(y) + 4 * x;
            p[0] = 0x12ff;
            p[1] = 0x3401;
            p[2] = 0x56aa;
            p[3] = 0x0080;
        }
    const auto pass = renderRotatePreview(source.get(), 480, 432, 0.0, false, false);
    EXPECT_EQ(rawPixel(pass.image, pass.values.left + 3, pass.values.top + 3), 0x00563412u);
}

TEST(RotatePreview, DisplayTransformConvertsOnlyTheContentWhenSwitchedOn)
{
    auto source = vxtest::filledImage(300, 200, kGrey);
    cbl::ColorManagement management;
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    // Gamma 1.0 with the sRGB primaries and white point: the target differs from sRGB in its tone
    // curve, which is enough to change a mid grey.
    cmsToneCurve* linear = cmsBuildGamma(nullptr, 1.0);
    cmsToneCurve* curves[3] = {linear, linear, linear};
    const cmsCIExyY white{0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries{{0.64, 0.33, 1.0}, {0.30, 0.60, 1.0}, {0.15, 0.06, 1.0}};
    cmsHPROFILE linearRgb = cmsCreateRGBProfile(&white, &primaries, curves);
    management.displayTransform = cmsCreateTransform(srgb, TYPE_BGRA_8, linearRgb, TYPE_BGRA_8, INTENT_PERCEPTUAL, 0);
    // The finished transform no longer needs the curve or the profiles, so they can be released
    // before it is used.
    cmsFreeToneCurve(linear);
    cmsCloseProfile(srgb);
    cmsCloseProfile(linearRgb);
    ASSERT_NE(management.displayTransform, nullptr);
    uint32_t converted = kGrey;
    cmsDoTransform(management.displayTransform, &converted, &converted, 1);
    // If the transform left the grey unchanged, the cases below could not tell on from off.
    ASSERT_NE(converted & 0x00ffffffu, kGrey);

    // Both switches are static and outlive this test. No assert stands between here and the
    // restoring lines, so a failed expectation still reaches them.
    const bool savedEnabled = cbl::ColorManagement::cmsEnabled;
    const bool savedDisplay = cbl::ColorManagement::displayTransformEnabled;
    struct Case {
        bool enabled, display;
        uint32_t content;
    };
    // Conversion needs both switches; turning off either one leaves the source grey.
    const Case cases[] = {{true, true, converted & 0x00ffffffu}, {false, true, kGrey}, {true, false, kGrey}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.enabled) + std::to_string(c.display));
        cbl::ColorManagement::cmsEnabled = c.enabled;
        cbl::ColorManagement::displayTransformEnabled = c.display;
        const auto pass = renderRotatePreview(source.get(), 480, 432, 0.0, false, false, &management);
        const RotatePreviewValues& v = pass.values;
        EXPECT_EQ(rawPixel(pass.image, v.left + 50, v.top + 50), c.content);
        // Frame and window colours must come through unconverted in all three cases, including the
        // one where the content is converted.
        EXPECT_EQ(rawPixel(pass.image, v.left - 1, v.top + 50), vxtest::kShadow);
        EXPECT_EQ(rawPixel(pass.image, v.right, v.top + 50), vxtest::kLight);
        EXPECT_EQ(rawPixel(pass.image, 0, v.top + 50), vxtest::kWindow);
    }
    cbl::ColorManagement::cmsEnabled = savedEnabled;
    cbl::ColorManagement::displayTransformEnabled = savedDisplay;
}

TEST(RotatePreview, NullSourceLeavesRowsAndPostsNothing)
{
    // Crop and raster are requested too, yet without a source the sampled pixels stay opaque
    // black: not even the window colour is painted.
    const auto pass = renderRotatePreview(nullptr, 480, 432, 10.0, true, true);
    EXPECT_TRUE(pass.events.isEmpty());
    for (int y : {0, 200, 431}) {
        for (int x : {0, 240, 479}) {
            EXPECT_EQ(rawPixel(pass.image, x, y), 0xff000000u);
        }
    }
}

TEST(RotatePreview, WeirPhotographFramedAtTenDegrees)
{
    VX_REQUIRE_DATA("real/weir");
    const QDir weir(QString::fromStdString(vxtest::dataDir() + "/real/weir"));
    // Sorted by name, so the same photograph is picked whatever order the file system lists them
    // in.
    const QStringList files = weir.entryList({"*.jpg", "*.JPG", "*.jpeg"}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    const QImage photo(weir.filePath(files.first()));
    ASSERT_FALSE(photo.isNull());
    auto source = vxtest::imageFromPicture(photo);
    const auto pass = renderRotatePreview(source.get(), 480, 432, 10.0, true, true);
    const RotatePreviewValues& v = pass.values;
    // Leaves at least one plain window row above the frame's shadow row, so the loop below meets
    // both kinds.
    ASSERT_GT(v.top, 1);
    EXPECT_EQ(pass.events, QVector<int>(pass.events.size(), 1810));
    EXPECT_FALSE(pass.events.isEmpty());
    for (int y = 0; y < v.top; ++y) {
        for (int x = 0; x < 480; ++x) {
            // With left 1 and right 479 the shadow row covers columns 0 to 478, and column 479
            // keeps the window colour.
            const bool edge = y == v.top - 1 && x >= v.left - 1 && x <= v.right - 1;
            ASSERT_EQ(rawPixel(pass.image, x, y), edge ? vxtest::kShadow : vxtest::kWindow) << x << ", " << y;
        }
    }
    // The photograph fills the width: the box runs from column 1 to the last but one.
    EXPECT_EQ(v.left, 1);
    EXPECT_EQ(v.right, 479);
}

} // namespace
