// The disk pyramid blender: geometry and memory rules, blends of posed views with and without
// seams, results independent of budget and workers, the failure paths and the memory bound.
#include "tests/engine/render/blending/disk_test_support.h"
#include "tests/support/identity_exposure.h"
#include "tests/support/posed_images.h"
#include "tests/support/test_data.h"

#include <QImage>
#include <cmath>
#include <cstdlib>

using namespace vxtest;
using cbl::RenderImage;
using cbl::ThreadPool;
using cbl::VXRenderer::BlenderOptions;

namespace {

// Each RenderImage is built from raw pointers to an input and its picture, so the inputs must
// outlive the images. Holding them through unique_ptr keeps their addresses fixed when the vector
// grows or the struct is returned by value, and because inputs is declared first, images is
// destroyed before it.
struct Sources {
    std::vector<std::unique_ptr<cbl::InputImage>> inputs;
    std::vector<RenderImage> images;
    void add(double yaw, double pitch, double fov, int w, int h, const PixelFill& fill = {})
    {
        inputs.push_back(posedImage(w, h, Pose{yaw, pitch, 0.0, fov}, fill));
        cbl::InputImage* in = inputs.back().get();
        // With identity exposure the tests can compare the output with the fill colour itself,
        // allowing only a step or so of rounding.
        vxtest::makeIdentity(*in->projection.exposure);
        images.emplace_back(in, cbl::inputWorking, in->workImage, false, cbl::modeBilinear, nullptr, false);
    }
};

PixelFill solid(uint8_t b, uint8_t g, uint8_t r)
{
    // Channels are stored blue, green, red. The fourth byte measures transparency, so 0 marks a
    // fully opaque pixel.
    return [=](int, int, uint8_t* p) { p[0] = b, p[1] = g, p[2] = r, p[3] = 0; };
}

// Sixteen-bit textured views around the horizon.
Sources texturedRow(int count)
{
    Sources s;
    for (int k = 0; k < count; ++k) {
        // The field of view is the spacing divided by 0.7, so neighbours overlap. Five views stand
        // 72 degrees apart and are 102.9 wide, sharing about 31 degrees. The 8 x 8 picture made
        // here is only a placeholder and is replaced below.
        s.inputs.push_back(posedImage(8, 8, Pose{k * 360.0 / count, 0.0, 0.0, 360.0 / count / 0.7}));
        cbl::InputImage* in = s.inputs.back().get();
        auto* picture = new cbl::PanoImage(160, 120, tPixelType::pixRGBA16);
        for (int y = 0; y < 120; ++y) {
            auto* p = reinterpret_cast<uint16_t*>(picture->rows[y]);
            for (int x = 0; x < 160; ++x) {
                // The phase k here and the 2000 * k in the third channel make neighbouring views
                // differ where they overlap, so a seam that moves changes the output bytes. The
                // largest value stays under 38001 and fits 16 bits.
                p[4 * x] = uint16_t(20000 + 15000 * std::sin(x * 0.1 + k));
                p[4 * x + 1] = uint16_t(30000 + 8000 * std::cos(y * 0.13));
                p[4 * x + 2] = uint16_t(10000 + 300 * ((x + y) % 17) + 2000 * k);
                p[4 * x + 3] = 0;
            }
        }
        // The placeholder is deleted before its pointer is overwritten, and the RenderImage is
        // made only afterwards, because it is handed the picture's address and would otherwise
        // hold the deleted one.
        delete in->workImage;
        in->workImage = picture;
        s.images.emplace_back(in, cbl::inputWorking, picture, false, cbl::modeBilinear, nullptr, false);
    }
    return s;
}

// ---- geometry ----

TEST(DiskBlendingGeometry, SeamLevelByPixelCount)
{
    // Both limits are inclusive: 100 Mi pixels still give level 1 and 400 Mi still give level 2.
    // The last case multiplies to 2147488281, just above the largest signed 32-bit value
    // 2147483647, so the product needs a wider type to land on level 3.
    const struct { int w, h, level; } cases[] = {
        {10240, 10240, 1},     // exactly 100 Mi
        {104857601, 1, 2},     // one more
        {20480, 20480, 2},     // exactly 400 Mi
        {419430401, 1, 3},     // one more
        {46341, 46341, 3},     // the product does not fit 32 bits
    };
    BlenderOptions options;
    // The blender keeps the address of the options, not a snapshot, so the options must live as
    // long as it does.
    DiskBlending blender(&options);
    std::vector<RenderImage> none;
    for (const auto& c : cases) {
        blender.update({0, 360, -90, 90}, cbl::transSpherical, c.w, c.h, none);
        EXPECT_EQ(blender.seamLevel, c.level) << c.w << " x " << c.h;
        EXPECT_EQ(blender.maxLevels, 29);
        EXPECT_EQ(blender.minLevelSize, 20);
        EXPECT_FALSE(blender.pairMode);
    }
}

TEST(DiskBlendingGeometry, WrapOnlyForAFullCircle)
{
    // The accepted deviation from 360 degrees lies between 0.00005 and 0.0002, in either
    // direction. The sections start at 10, which shows that the span decides and not the starting
    // angle.
    const struct { double span; bool wrap; } cases[] = {
        {360.0, true}, {360.00005, true}, {359.99995, true}, {360.0002, false}, {359.9, false}};
    BlenderOptions options;
    DiskBlending blender(&options);
    std::vector<RenderImage> none;
    for (const auto& c : cases) {
        blender.update({10, 10 + c.span, -90, 90}, cbl::transSpherical, 400, 200, none);
        EXPECT_EQ(blender.wrap, c.wrap) << c.span;
    }
}

TEST(DiskBlendingGeometry, LevelCountTable)
{
    // Levels are counted by halving the shorter side until it falls below 20, that last size
    // included: 40, 20, 10 gives 3, and 39, 19 gives 2. A first view narrows this further: 30 of
    // 360 degrees across 4000 pixels, halved, is 166 pixels, and 2 to the 7th is the largest power
    // of two within it, so 7. A first value of -1 sets no such limit, and 200 degrees allows more
    // than the 8 the size permits.
    const struct { int w, h; double first, span; int levels; } cases[] = {
        {40, 40, -1, 360, 3}, {39, 1000, -1, 360, 2}, {19, 1000, -1, 360, 1}, {1000, 19, -1, 360, 1},
        {4000, 2000, -1, 360, 8}, {4000, 2000, 30, 360, 7}, {4000, 2000, 1, 360, 2}, {4000, 2000, 200, 360, 8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DiskBlending::levelCount(c.w, c.h, 29, 20, c.first, c.span), c.levels)
            << c.w << " x " << c.h << " first " << c.first;
}

TEST(DiskBlendingGeometry, MemoryNeededForANarrowFirstImage)
{
    Sources s;
    s.add(0, 0, 30, 64, 48);
    BlenderOptions options;
    DiskBlending blender(&options);
    blender.update({0, 360, -90, 90}, cbl::transSpherical, 4000, 2000, s.images);
    // Changing the options after update is enough, since memoryNeeded reads them through the
    // stored pointer at the time of the call.
    options.optimizeSeams = true;
    EXPECT_EQ(blender.memoryNeeded(s.images), 215311738);
    EXPECT_EQ(blender.levels, 7);
    // The seven levels run from 4000 x 2000 down to 62 x 31 and hold 10665922 pixels together;
    // times 15 bytes that is 159988830. The seam level is level 1, 2000 x 1000, which adds the
    // second term.
    options.optimizeSeams = false;
    // 15 bytes per level pixel and 8 per seam-level pixel.
    EXPECT_EQ(blender.memoryNeeded(s.images), 159988830 + 8 * 2000 * 1000);
    // A planar output measures the first image in pixels: 64 / 360 x 4000 x 0.5 = 355 allows 8.
    blender.update({0, 360, -90, 90}, cbl::transPlanar, 4000, 2000, s.images);
    // The returned size is ignored here; what matters is the value of levels after the call. 355
    // lies between 256 and 512, hence 8, which is also what the 2000 rows allow.
    blender.memoryNeeded(s.images);
    EXPECT_EQ(blender.levels, 8);
}

// ---- render ----

class DiskRender : public DiskTest {
protected:
    // Holds what a test needs after the blender is gone: blend copies the timings and level count
    // out of its local blender and takes ownership of the stream image.
    struct Result {
        bool ok = false;
        std::unique_ptr<StreamImage> image;
        DiskBlending::Timings timings;
        int levels = 0;
    };
    // Runs one complete blend with a fresh blender, which matters because a blender that has
    // failed once stays failed. It also checks for its callers that a result pointer is set
    // exactly when render reports success.
    Result blend(Sources& s, BlenderOptions& options, cbl::_tFOVSection section, int w, int h,
                 cbl::VXRenderer::BlendProgress progress = nullptr, cbl::VXRenderer::BlendCancel cancel = nullptr)
    {
        DiskBlending blender(&options);
        blender.update(section, cbl::transSpherical, w, h, s.images);
        StreamImage* out = nullptr;
        Result r;
        r.ok = blender.render(&out, s.images, nullptr, progress, cancel);
        EXPECT_EQ(r.ok, out != nullptr);
        r.image.reset(out);
        r.timings = blender.timings;
        r.levels = blender.levels;
        return r;
    }
    // Converts the stream image to an 8-bit picture of the same height, which the caller owns. The
    // stream image itself stays with the Result.
    static std::unique_ptr<cbl::PanoImage> picture(StreamImage* image)
    {
        return std::unique_ptr<cbl::PanoImage>(
            cbl::VXRenderer::Blender::streamToPanoImage(image, tPixelType::pixRGBA8, image->height, nullptr, 0));
    }
    // Writes nothing unless the environment variable VX_BLEND_DUMP names a folder. The pictures
    // are for looking at only: the outcome of the save is ignored, so it cannot decide a test.
    static void writePng(const cbl::PanoImage& image, const std::string& name)
    {
        const char* folder = std::getenv("VX_BLEND_DUMP");
        if (!folder || !*folder)
            return;
        QImage q(image.width, image.height, QImage::Format_RGB32);
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const uint8_t* p = image.rows[y] + 4 * x;
                // The rows hold blue first while qRgb takes red first, hence the reversed indices.
                q.setPixel(x, y, qRgb(p[2], p[1], p[0]));
            }
        q.save(QString::fromStdString(std::string(folder) + "/" + name));
    }
    // Largest channel distance from colour over the covered pixels of rows [top, bottom).
    static int worstOnCovered(StreamImage* image, const uint8_t colour[3], int top, int bottom, int* holes)
    {
        // Stays 0 when the range has no covered pixel at all, so a small result means something
        // only together with the hole count.
        int worst = 0;
        *holes = 0;
        for (int y = top; y < bottom; ++y) {
            HeldRow row(image, y, true);
            const uint16_t* p = row.as<const uint16_t>();
            for (int x = 0; x < image->width; ++x, p += 4) {
                // 65280 is 0xFF00: from there on a pixel counts as empty. Its colour is then
                // meaningless and is left out of the comparison.
                if (p[3] >= 65280) {
                    ++*holes;
                    continue;
                }
                // The output has 16 bits per channel and the expected colour 8, so only the high
                // byte is compared.
                for (int k = 0; k < 3; ++k)
                    worst = std::max(worst, std::abs(int(p[k] >> 8) - int(colour[k])));
            }
        }
        return worst;
    }
};

TEST_F(DiskRender, ViewsOfOneColourKeepIt)
{
    const uint8_t colour[3] = {60, 120, 200};
    for (bool seams : {false, true}) {
        SCOPED_TRACE(seams ? "seams optimised" : "nearest-feature seams");
        // Six views 60 degrees apart, each about 85.7 wide, close the circle with overlaps of
        // nearly 26 degrees. As they share one colour, any visible deviation must come from the
        // blending itself.
        Sources row;
        for (int k = 0; k < 6; ++k)
            row.add(k * 60.0, 0.0, 60.0 / 0.7, 128, 96, solid(60, 120, 200));
        BlenderOptions options;
        options.optimizeSeams = seams;
        options.inpaintMethod = cbl::inpaintFillColour;
        options.fillColour[3] = 0xFFFF; // keeps the holes visible as such
        Result r = blend(row, options, {0, 360, -30, 30}, 720, 120);
        ASSERT_TRUE(r.ok);
        // With a single batch nothing would be merged and the colour check would say nothing about
        // seams.
        EXPECT_GT(r.timings.batches, 1);
        int holes = 0;
        EXPECT_LE(worstOnCovered(r.image.get(), colour, 0, 120, &holes), 1);
        EXPECT_EQ(holes, 0);
        writePng(*picture(r.image.get()), seams ? "disk_uniform_seams.png" : "disk_uniform.png");
    }
}

// Two views of different colours: away from the seam every pixel keeps its own view's colour.
TEST_F(DiskRender, TwoColoursMeetInOneNarrowBand)
{
    for (bool seams : {false, true}) {
        SCOPED_TRACE(seams ? "seams optimised" : "nearest-feature seams");
        // The views cover 30 to 110 and 90 to 170 degrees. The section is 140 degrees over 560
        // pixels, 4 pixels per degree, so the overlap from 90 to 110 degrees occupies columns 240
        // to 320. The column limits further down come from these two numbers.
        Sources s;
        s.add(70, 0, 80, 128, 96, solid(200, 40, 40));
        s.add(130, 0, 80, 128, 96, solid(40, 200, 40));
        BlenderOptions options;
        options.optimizeSeams = seams;
        Result r = blend(s, options, {30, 170, -30, 30}, 560, 240);
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.timings.batches, 2);
        // The coarsest level spreads a seam by about this many output pixels. With 5 levels, as
        // halving 240 rows down to 20 gives, the band is 32: mixed pixels may then span 68 columns
        // and must lie between 208 and 352.
        const int band = 1 << r.levels;
        auto image = picture(r.image.get());
        writePng(*image, seams ? "disk_two_colours_seams.png" : "disk_two_colours.png");
        // At 4 rows per degree, these are the rows within 20 degrees of the horizon.
        for (int y = 40; y < 200; ++y) {
            // The starting values mean "not seen". They make the two ASSERTs below fail when a
            // colour is missing from the row, and let a row without mixed pixels skip the band
            // checks.
            int firstMixed = image->width, lastMixed = -1, lastA = -1, firstB = image->width;
            for (int x = 0; x < image->width; ++x) {
                const uint8_t* p = image->rows[y] + 4 * x;
                const bool a = std::abs(p[0] - 200) <= 1 && std::abs(p[1] - 40) <= 1 && std::abs(p[2] - 40) <= 1;
                const bool b = std::abs(p[0] - 40) <= 1 && std::abs(p[1] - 200) <= 1 && std::abs(p[2] - 40) <= 1;
                if (a)
                    lastA = std::max(lastA, x);
                else if (b)
                    firstB = std::min(firstB, x);
                else
                    firstMixed = std::min(firstMixed, x), lastMixed = std::max(lastMixed, x);
            }
            ASSERT_GE(lastA, 0) << "row " << y;
            ASSERT_LT(firstB, image->width) << "row " << y;
            EXPECT_LT(lastA, 330) << "the first view ends in the overlap, row " << y;
            EXPECT_GT(firstB, 230) << "the second view starts in the overlap, row " << y;
            if (lastMixed >= 0) {
                // The seam lies on level-1 pixels, two output pixels wide.
                EXPECT_LE(lastMixed - firstMixed, 2 * (band + 2)) << "row " << y;
                EXPECT_GE(firstMixed, 240 - band) << "row " << y;
                EXPECT_LE(lastMixed, 320 + band) << "row " << y;
            }
        }
    }
}

TEST_F(DiskRender, OneBatchPlacesNoSeam)
{
    // Views far apart: one batch, and its pyramid collapses back to the drawn pixels.
    Sources s;
    // The views cover 25 to 65 and 115 to 155 degrees, so 50 degrees separate them and both can be
    // drawn into the same batch.
    s.add(45, 0, 40, 64, 64, solid(200, 40, 40));
    s.add(135, 0, 40, 64, 64, solid(40, 200, 40));
    BlenderOptions options;
    Result r = blend(s, options, {0, 180, -30, 30}, 360, 120);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.timings.batches, 1);
    // Exact zero is intended: the timer must never have been added to, not merely show a short
    // time.
    EXPECT_EQ(r.timings.seams, 0.0);
    const uint8_t a[3] = {200, 40, 40}, b[3] = {40, 200, 40};
    // Row 60 of 120 is the horizon. At 2 pixels per degree the view centres at 45 and 135 degrees
    // fall on columns 90 and 270, far from any empty area.
    HeldRow row(r.image.get(), 60, true);
    const uint16_t* p = row.as<const uint16_t>();
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(p[4 * 90 + k] >> 8, a[k], 1);
        EXPECT_NEAR(p[4 * 270 + k] >> 8, b[k], 1);
    }
}

// A cylindrical or spherical source (an earlier panorama among the photographs) shows on both
// sides of its centre: the pans left of it are negative angles of the source, not turns past 180.
TEST_F(DiskRender, AnAngularSourceShowsBothSidesOfItsCentre)
{
    for (const cbl::tTransformType kind : {cbl::transCylindrical, cbl::transSpherical}) {
        SCOPED_TRACE(int(kind));
        Sources s;
        s.add(180.0, 0.0, 90.0, 180, 90, solid(60, 120, 200));
        s.inputs.back()->projection.type = kind;
        BlenderOptions options;
        options.inpaintMethod = cbl::inpaintFillColour;
        options.fillColour[3] = 0xFFFF; // keeps the holes visible as such
        Result r = blend(s, options, {0, 360, -45, 45}, 720, 180);
        ASSERT_TRUE(r.ok);
        writePng(*picture(r.image.get()), kind == cbl::transCylindrical ? "disk_angular_cyl.png" : "disk_angular_sph.png");
        HeldRow row(r.image.get(), 90, true);
        const uint16_t* p = row.as<const uint16_t>();
        int covered = 0, left = 0;
        // Counts the source's columns along the horizon and those left of its centre at column
        // 360. If negative source angles were lost, about 90 columns would remain and none of them
        // on the left.
        for (int x = 0; x < 720; ++x)
            if (p[4 * x + 3] < 65280 && std::abs(int(p[4 * x + 2] >> 8) - 200) <= 2) {
                ++covered;
                left += x < 360 ? 1 : 0;
            }
        EXPECT_NEAR(covered, 180, 6) << "90 degrees at two output pixels per degree";
        EXPECT_NEAR(left, 90, 4) << "half of it left of the centre";
    }
}

// A real 360 x 180 panorama as the one source, turned half way round: the blend gives it back,
// its left half as well as its right.
TEST_F(DiskRender, AWholeSphericalPanoramaComesBackWhole)
{
    VX_REQUIRE_DATA("equirect/examplepano.jpg");
    // The picture is forced to 512 x 256, the 2:1 shape of a full sphere, whatever its own
    // proportions.
    const QImage pano = QImage(QString::fromStdString(vxtest::dataDir() + "/equirect/examplepano.jpg"))
                            .scaled(512, 256, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_RGB32);
    // Scaling and converting a null QImage gives a null QImage again, so this one check also
    // catches a file that could not be read.
    ASSERT_FALSE(pano.isNull());
    Sources s;
    // A yaw of 180 in a section from 0 to 360 puts the source centre on the output centre. With
    // equal sizes, output pixel (x, y) can therefore be compared directly with source pixel (x,
    // y).
    s.add(180.0, 0.0, 360.0, pano.width(), pano.height(), [&](int x, int y, uint8_t* p) {
        const QRgb c = pano.pixel(x, y);
        p[0] = uint8_t(qBlue(c)), p[1] = uint8_t(qGreen(c)), p[2] = uint8_t(qRed(c)), p[3] = 0;
    });
    s.inputs.back()->projection.type = cbl::transSpherical;
    BlenderOptions options;
    Result r = blend(s, options, {0, 360, -90, 90}, pano.width(), pano.height());
    ASSERT_TRUE(r.ok);
    const auto image = picture(r.image.get());
    writePng(*image, "disk_examplepano.png");
    // The halves are summed apart so that a missing half cannot hide behind a good one in a common
    // average.
    double difference[2] = {0, 0};
    // Eight rows at each pole are left out, which is the 16 subtracted from the height below: 256
    // columns by 240 rows make 61440 pixels per half.
    for (int y = 8; y < pano.height() - 8; ++y)
        for (int x = 0; x < pano.width(); ++x)
            difference[x < pano.width() / 2 ? 0 : 1] += std::abs(int(image->rows[y][4 * x + 1]) - qGreen(pano.pixel(x, y)));
    const double half = double(pano.width() / 2) * (pano.height() - 16);
    EXPECT_LT(difference[0] / half, 6.0) << "left half";
    EXPECT_LT(difference[1] / half, 6.0) << "right half";
}

// The pixel count alone would put the seam on level 1, but an output 19 pixels wide has only level
// 0. The seam then has to go on a level that exists. Width 39 has two levels, so there level 1 is
// the coarsest one.
TEST_F(DiskRender, ThinOutputsPlaceTheirSeamOnTheLevelsThereAre)
{
    const uint8_t colour[3] = {60, 120, 200};
    for (int w : {19, 39}) {
        SCOPED_TRACE(w);
        Sources s;
        s.add(179, 0, 60, 64, 64, solid(60, 120, 200));
        s.add(181, 0, 60, 64, 64, solid(60, 120, 200));
        BlenderOptions options;
        options.optimizeSeams = true;
        options.inpaintMethod = cbl::inpaintFillColour;
        options.fillColour[3] = 0xFFFF; // keeps the holes visible as such
        // For width 19 the section is 0.76 degrees wide, 0.04 per pixel, the same as 40 degrees
        // over 1000 rows. Both views, 60 degrees wide and centred within 1 degree of it, cover it
        // completely, so no hole is acceptable.
        const double halfSpan = w * 0.02; // square pixels of 0.04 degrees
        Result r = blend(s, options, {180 - halfSpan, 180 + halfSpan, -20, 20}, w, 1000);
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.levels, w == 19 ? 1 : 2);
        writePng(*picture(r.image.get()), "disk_thin_" + std::to_string(w) + ".png");
        EXPECT_EQ(r.timings.batches, 2);
        int holes = 0;
        EXPECT_LE(worstOnCovered(r.image.get(), colour, 0, 1000, &holes), 1);
        EXPECT_EQ(holes, 0);
    }
}

TEST_F(DiskRender, EmptyPixelsByInpaintMethod)
{
    for (int method : {0, 1, 2}) {
        SCOPED_TRACE(method);
        Sources s;
        // The view covers 70 to 110 degrees of a section from 0 to 180, so pixel (2, 2) is never
        // drawn while column 180 of row 90 is the view's centre.
        s.add(90, 0, 40, 64, 64, solid(60, 120, 200));
        BlenderOptions options;
        options.inpaintMethod = method;
        const uint16_t fill[4] = {1111, 2222, 3333, 4444};
        std::copy(fill, fill + 4, options.fillColour);
        Result r = blend(s, options, {0, 180, -45, 45}, 360, 180);
        ASSERT_TRUE(r.ok);
        HeldRow corner(r.image.get(), 2, true);
        const uint16_t* p = corner.as<const uint16_t>() + 4 * 2;
        // Method 1 must copy the four fill components exactly, the alpha 4444 included. The other
        // two methods must leave the pixel opaque, whatever colour they choose.
        if (method == 1) {
            EXPECT_TRUE(std::equal(p, p + 4, fill));
        } else {
            EXPECT_EQ(p[3], 0);
        }
        HeldRow centre(r.image.get(), 90, true);
        EXPECT_EQ(centre.as<const uint16_t>()[4 * 180 + 3], 0);
    }
}

TEST_F(DiskRender, ResultDoesNotDependOnBudgetOrWorkers)
{
    struct Run { bool seams; int workers; bool tight; };
    // The order matters: the first run of each seam setting, one worker with the normal budget,
    // supplies the bytes that the three later runs with that setting must repeat.
    const Run runs[] = {{true, 1, false}, {true, 1, true}, {true, 2, false}, {true, 2, true},
                        {false, 1, false}, {false, 1, true}, {false, 8, false}, {false, 8, true}};
    std::vector<uint8_t> reference[2];
    for (const Run& run : runs) {
        SCOPED_TRACE(testing::Message() << "seams " << run.seams << " workers " << run.workers << " tight " << run.tight);
        Sources s = texturedRow(5);
        // A tight run may keep 4 blocks of 16384 bytes, 64 KiB, while one 600 x 134 image with
        // four 16-bit channels takes 643200 bytes. Levels must therefore go out to disk and come
        // back during the blend.
        DiskStreamImgManager::setBlockBytesOverride(run.tight ? 16384 : 0);
        if (run.tight)
            DiskStreamImgManager::setAllowedMemoryBlocks(4);
        else
            DiskStreamImgManager::updateAllowedMemoryBlocks();
        ThreadPool::pool.stop();
        ThreadPool::pool.start(run.workers);
        BlenderOptions options;
        options.optimizeSeams = run.seams;
        Result r = blend(s, options, {0, 360, -40, 40}, 600, 134);
        // These settings are shared by the whole process. They are put back before the first
        // ASSERT, which leaves the test on failure and would otherwise carry them into the next
        // one.
        ThreadPool::pool.stop();
        DiskStreamImgManager::setBlockBytesOverride(0);
        DiskStreamImgManager::updateAllowedMemoryBlocks();
        ASSERT_TRUE(r.ok);
        EXPECT_GE(r.timings.batches, 2);
        const std::vector<uint8_t> raw = bytes(r.image.get());
        std::vector<uint8_t>& ref = reference[run.seams ? 1 : 0];
        if (ref.empty()) {
            ref = raw;
            writePng(*picture(r.image.get()), run.seams ? "disk_textured_seams.png" : "disk_textured.png");
        } else {
            // Comparing inside EXPECT_TRUE reports just a boolean on a mismatch instead of
            // printing two long byte vectors.
            EXPECT_TRUE(raw == ref);
        }
    }
}

TEST_F(DiskRender, PeakBlocksStayNearTheBudget)
{
    for (int workers : {1, 4}) {
        SCOPED_TRACE(workers);
        Sources s = texturedRow(5);
        DiskStreamImgManager::setBlockBytesOverride(16384);
        DiskStreamImgManager::setAllowedMemoryBlocks(8);
        // The peak is reset before the blend so that earlier, larger runs do not count.
        DiskStreamImgManager::peakBlocksInMemory = 0;
        ThreadPool::pool.stop();
        ThreadPool::pool.start(workers);
        BlenderOptions options;
        options.optimizeSeams = true;
        Result r = blend(s, options, {0, 360, -40, 40}, 600, 134);
        ThreadPool::pool.stop();
        ASSERT_TRUE(r.ok);
        // Workers can hold blocks that may not be swapped out at that moment, so the budget of 8
        // is allowed to be exceeded by up to 4 blocks per worker: fewer than 12 for one worker,
        // fewer than 24 for four.
        EXPECT_LT(DiskStreamImgManager::peakBlocksInMemory.load(), 8 + 4 * workers);
        EXPECT_GT(DiskStreamImgManager::totalSwappedOut.load(), 0) << "the budget was really tight";
        DiskStreamImgManager::setBlockBytesOverride(0);
        DiskStreamImgManager::updateAllowedMemoryBlocks();
    }
}

// ---- failure paths ----

int gLastProgress = -1;
// Reports with any other total are ignored, so the value left at the end is the last percentage,
// or -1 if there was none.
void recordProgress(int done, int total)
{
    if (total == 100)
        gLastProgress = done;
}
int cancelAtOnce() { return 1; }
int gCancelCalls = 0;
// Lets the first poll pass and cancels from the second on, so that the render stops after it has
// begun work. The counter is global and must be zeroed before each blend.
int cancelSecondPoll() { return ++gCancelCalls >= 2 ? 1 : 0; }

TEST_F(DiskRender, CancelLeavesNoResultAndNothingRegistered)
{
    // Taken before any blend, so that a level, mask or seam image left behind by a cancelled
    // render shows up as a higher count.
    const int registered = DiskStreamImgManager::numberOfImages;
    for (auto cancel : {cancelAtOnce, cancelSecondPoll}) {
        Sources s = texturedRow(4);
        BlenderOptions options;
        options.optimizeSeams = true;
        gCancelCalls = 0;
        gLastProgress = -1;
        Result r = blend(s, options, {0, 360, -40, 40}, 600, 130, recordProgress, cancel);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.image, nullptr);
        EXPECT_LT(gLastProgress, 98);
        EXPECT_EQ(DiskStreamImgManager::numberOfImages, registered) << "nothing of the render stays registered";
    }
}

TEST_F(DiskRender, FailuresGiveNoResult)
{
    {
        Sources none;
        BlenderOptions options;
        DiskBlending blender(&options);
        blender.update({0, 360, -40, 40}, cbl::transSpherical, 600, 130, none.images);
        // An address that render could not produce by itself, used only for comparison and never
        // dereferenced. The blend helper cannot serve here, because it starts with a null pointer
        // and could not tell "untouched" from "set to null".
        StreamImage* untouched = reinterpret_cast<StreamImage*>(&options);
        StreamImage* out = untouched;
        EXPECT_FALSE(blender.render(&out, none.images, nullptr, nullptr, nullptr));
        EXPECT_EQ(out, untouched) << "an empty list leaves the output alone";
    }
    {
        // A source that cannot be loaded.
        Sources s = texturedRow(4);
        // One picture without pixels must fail the whole blend instead of giving a panorama with
        // that view missing.
        s.inputs[1]->workImage->freeMemory();
        BlenderOptions options;
        EXPECT_FALSE(blend(s, options, {0, 360, -40, 40}, 600, 130).ok);
    }
    {
        // Swap files that cannot be written: the levels, masks and seam images fail to swap.
        Sources s = texturedRow(4);
        // The folder alone would not cause a failure while everything fits in memory. The small
        // blocks and the budget of 4 force swapping, and with it the failing writes.
        DiskStreamImgManager::initialize(L"/nonexistent-vexora-swap/");
        DiskStreamImgManager::setBlockBytesOverride(16384);
        DiskStreamImgManager::setAllowedMemoryBlocks(4);
        BlenderOptions options;
        options.optimizeSeams = true;
        // The blender is built here and not through the helper because the same object is rendered
        // twice: the second call must fail on the remembered flag.
        DiskBlending blender(&options);
        blender.update({0, 360, -40, 40}, cbl::transSpherical, 600, 130, s.images);
        StreamImage* out = nullptr;
        EXPECT_FALSE(blender.render(&out, s.images, nullptr, nullptr, nullptr));
        EXPECT_EQ(out, nullptr);
        EXPECT_TRUE(blender.failed);
        EXPECT_FALSE(blender.render(&out, s.images, nullptr, nullptr, nullptr)) << "failed is never cleared";
        DiskStreamImgManager::setBlockBytesOverride(0);
    }
}

} // namespace
