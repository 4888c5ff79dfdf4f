// The thumbnail painter shared by the mask editor, the image manager and the toolbox.
#include "mask_dialog_fixture.h"

#include "engine/imaging/color/color_management.h"
#include "support/test_data.h"
#include "support/test_output.h"

#include <lcms2.h>

#include <QImage>

namespace {

// Masked and empty areas are measured by counting pixels that equal this colour exactly, so it
// must reach the thumbnail unchanged.
constexpr uint32_t kBackground = 0xff303030u;

// sRGB to linear RGB: mid greys come out clearly darker.
struct DarkeningDisplay {
    cbl::ColorManagement management;
    // Default member initialisers run before the constructor body, so the old flags are saved
    // before that body switches both on. The flags are static, and without restoring them later
    // tests would run with colour management enabled.
    bool enabled = cbl::ColorManagement::cmsEnabled, display = cbl::ColorManagement::displayTransformEnabled;
    DarkeningDisplay()
    {
        cmsHPROFILE srgb = cmsCreate_sRGBProfile();
        cmsToneCurve* linear = cmsBuildGamma(nullptr, 1.0);
        // One curve serves all three channels and is therefore freed only once.
        cmsToneCurve* curves[3] = {linear, linear, linear};
        const cmsCIExyY white{0.3127, 0.3290, 1.0};
        const cmsCIExyYTRIPLE primaries{{0.64, 0.33, 1.0}, {0.30, 0.60, 1.0}, {0.15, 0.06, 1.0}};
        cmsHPROFILE linearRgb = cmsCreateRGBProfile(&white, &primaries, curves);
        // TYPE_BGRA_8 matches the byte order of pixRGBA8, which is blue, green, red, alpha.
        management.displayTransform = cmsCreateTransform(srgb, TYPE_BGRA_8, linearRgb, TYPE_BGRA_8, INTENT_PERCEPTUAL, 0);
        // The finished transform no longer needs the curve or the profiles, so they can be
        // released here.
        cmsFreeToneCurve(linear);
        cmsCloseProfile(srgb);
        cmsCloseProfile(linearRgb);
        cbl::ColorManagement::cmsEnabled = cbl::ColorManagement::displayTransformEnabled = true;
    }
    ~DarkeningDisplay()
    {
        cmsDeleteTransform(management.displayTransform);
        // The member management is destroyed after this body has run, so it must not be left with
        // a handle that is already deleted.
        management.displayTransform = nullptr;
        cbl::ColorManagement::cmsEnabled = enabled;
        cbl::ColorManagement::displayTransformEnabled = display;
    }
};

QImage thumb(cbl::ColorManagement* colours, cbl::PanoImage* image, int w = 80, int h = 76)
{
    QImage out(w, h, QImage::Format_ARGB32);
    // Filled with a colour that is neither background nor a likely picture colour, so a pixel the
    // painter skips does not pass for background.
    out.fill(0xff123456u);
    MaskDialog::createThumbImage(colours, image, out, kBackground);
    return out;
}

int pixelsOf(const QImage& image, uint32_t colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

} // namespace

TEST(MaskThumbImage, AnImageWithoutPixelsGivesTheBackgroundUntransformed)
{
    // With this transform active, a background sent through colour management would come out
    // darker and the count of 80 * 76 would fail.
    DarkeningDisplay display;
    cbl::PanoImage empty(40, 30, cbl::tPixelType::pixRGBA8);
    empty.freeMemory();
    ASSERT_FALSE(empty.hasPixels());
    EXPECT_EQ(pixelsOf(thumb(&display.management, &empty), kBackground), 80 * 76);
    EXPECT_EQ(pixelsOf(thumb(&display.management, nullptr), kBackground), 80 * 76);
}

TEST(MaskThumbImage, AFullyMaskedImageShowsTheBackgroundInItsCentredRectangle)
{
    // The scale is min(80 / 160, 76 / 76) = 0.5, so the picture becomes 80 x 38 and starts at row
    // (76 - 38) / 2 = 19.
    std::unique_ptr<cbl::PanoImage> image(vxtest::maskTestPicture(160, 76, cbl::tPixelType::pixRGBA8));
    for (int y = 0; y < 76; ++y)
        for (int x = 0; x < 160; ++x)
            image->row<cbl::pixRGBA8>(y)[x].A = 255;
    // In 8-bit pixels alpha 255 means masked. The strips and the masked picture then have the same
    // colour, which gives the full count.
    EXPECT_EQ(pixelsOf(thumb(nullptr, image.get()), kBackground), 80 * 76);
    // Opaque, the picture fills rows 19 .. 56 (80 x 38 centred) and keeps its colours.
    for (int y = 0; y < 76; ++y)
        for (int x = 0; x < 160; ++x)
            image->row<cbl::pixRGBA8>(y)[x].A = 0;
    const QImage shown = thumb(nullptr, image.get());
    // What remains are the strips above and below the picture: 2 * 19 rows of 80 pixels, or 80 *
    // 38.
    EXPECT_EQ(pixelsOf(shown, kBackground), 80 * 38);
    EXPECT_EQ(shown.pixel(0, 19), 0xff000000u | (image->row<cbl::pixRGBA8>(0)[0].R << 16) |
                                      (image->row<cbl::pixRGBA8>(0)[0].G << 8) | image->row<cbl::pixRGBA8>(0)[0].B);
    EXPECT_EQ(shown.pixel(0, 18), kBackground);
    EXPECT_EQ(shown.pixel(79, 57), kBackground);
}

TEST(MaskThumbImage, HalfAndFloatValuesAreClampedToBytes)
{
    for (cbl::tPixelType type : {cbl::tPixelType::pixRGBAHalf, cbl::tPixelType::pixRGBAFloat}) {
        // Image and thumbnail are both 4 x 1, so no scaling mixes the values.
        cbl::PanoImage image(4, 1, type);
        // The order is blue, green, red, alpha. For these types alpha 0 or less means empty, the
        // opposite of the 8-bit sense.
        const float values[4][4] = {{-1.0f, 0.5f, 2.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f, -3.0f},
                                    {0.2f, 0.4f, 0.6f, 0.5f}};
        for (int x = 0; x < 4; ++x) {
            if (type == cbl::tPixelType::pixRGBAHalf)
                image.row<cbl::pixRGBAHalf>(0)[x] = {cbl::half(values[x][0]), cbl::half(values[x][1]),
                                                     cbl::half(values[x][2]), cbl::half(values[x][3])};
            else
                image.row<cbl::pixRGBAFloat>(0)[x] = {values[x][0], values[x][1], values[x][2], values[x][3]};
        }
        QImage out(4, 1, QImage::Format_ARGB32);
        MaskDialog::createThumbImage(nullptr, &image, out, kBackground);
        // Blue -1 becomes 00, green 0.5 becomes 127.5 and rounds to 80 hex, and red 2 becomes ff.
        EXPECT_EQ(out.pixel(0, 0), 0xffff8000u) << "blue -1 and red 2 clamp";
        EXPECT_EQ(out.pixel(1, 0), kBackground) << "alpha 0 is empty";
        EXPECT_EQ(out.pixel(2, 0), kBackground) << "alpha below 0 is empty";
        // 0.2, 0.4 and 0.6 times 255 give 33, 66 and 99 hex. Alpha 0.5 is not blended with the
        // background; a partly transparent pixel is drawn at full strength.
        EXPECT_EQ(out.pixel(3, 0), 0xff996633u);
    }
}

TEST(MaskThumbImage, APaintedPhotographShowsItsMaskedShare)
{
    VX_REQUIRE_DATA("real/weir/weir_1.jpg");
    const QImage photo(QString::fromStdString(vxtest::dataDir() + "/real/weir/weir_1.jpg"));
    ASSERT_FALSE(photo.isNull());
    cbl::PanoImage image(photo.width(), photo.height(), cbl::tPixelType::pixRGBA8);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x) {
            const QRgb c = photo.pixel(x, y);
            // Alpha 0 starts every pixel unmasked, so the stroke below is the whole mask.
            image.row<cbl::pixRGBA8>(y)[x] = {uint8_t(qBlue(c)), uint8_t(qGreen(c)), uint8_t(qRed(c)), 0};
        }
    cbl::MaskBrush brush;
    brush.setBrushType(0);
    brush.setBrushSize(300);
    brush.stroke(&image, 100, 200, 1200, 500, true);
    std::unique_ptr<cbl::BinaryImage> mask(cbl::Mask::extract(&image));
    const double share = double(vxtest::maskedCount(mask.get())) / (double(image.width) * image.height);
    // A tiny mask would pass the tolerance of 0.02 even if the thumbnail showed nothing of it.
    ASSERT_GT(share, 0.1);
    const QImage shown = thumb(nullptr, &image, 200, 120);
    // The same fit as the painter's: a 4000 x 3000 picture would be scaled by 0.04 to 160 x 120.
    const int dw = int(image.width * std::min(200.0 / image.width, 120.0 / image.height));
    const int dh = int(image.height * std::min(200.0 / image.width, 120.0 / image.height));
    // The border around the picture has the background colour too and must be taken off before the
    // share is worked out. In the 4000 x 3000 example that is 4800 pixels.
    const int outside = 200 * 120 - dw * dh;
    const double shownShare = double(pixelsOf(shown, kBackground) - outside) / (double(dw) * dh);
    // The thumbnail samples far fewer pixels than the mask has, so the shares agree only
    // approximately along the edges of the stroke.
    EXPECT_NEAR(shownShare, share, 0.02);
    shown.save(QString::fromStdString(vxtest::testOutputDir() + "/mask_thumb_weir.png"));
}
