// The default multi-band blender: level counts and memory, its own pixel rules, blends that keep
// a uniform colour, results that do not depend on stripes, workers or budget, the failure paths
// and the nine views of the synthetic row blended into an equirectangular strip.
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/render/blending/fmb_blend_v2.h"
#include "engine/render/blending/fmb_kernels.h"
#include "tests/engine/render/blending/inpaint_test_support.h"
#include "tests/support/identity_exposure.h"
#include "tests/support/posed_images.h"

#include <cmath>

using namespace vxtest;
using cbl::_trect;
using cbl::pixRGBA15;
using cbl::pixRGBAFloat;
using cbl::RenderImage;
using cbl::ThreadPool;
using cbl::VXRenderer::_GPixelF;
using cbl::VXRenderer::BlenderOptions;
using cbl::VXRenderer::FmbBlendV2;
using cbl::VXRenderer::FmbV2LevelData;

namespace {

// The counts fit one level plus one for each halving that starts from a smaller side of at least
// the fourth argument. 30 halves once (15 is below 20), giving 2, and 19 not at all, giving 1. A
// side of 2000 halves seven times, from 2000 down to 31, giving 8.
TEST(FmbBlendV2Levels, LevelCountRule)
{
    EXPECT_EQ(FmbBlendV2::levelCount(30, 30, false, 20, 0, 0), 2);
    EXPECT_EQ(FmbBlendV2::levelCount(30, 19, false, 20, 0, 0), 1);
    EXPECT_EQ(FmbBlendV2::levelCount(1 << 30, 1 << 30, false, 1, 0, 0), 30) << "at most 30";
    EXPECT_EQ(FmbBlendV2::levelCount(1 << 30, 1 << 30, false, 20, 0, 0), 27);
    // A 40 degree first image of 360 on a 4000 wide output: 2^L at most 222.
    EXPECT_EQ(FmbBlendV2::levelCount(4000, 2000, true, 20, 40, 360), 7);
    EXPECT_EQ(FmbBlendV2::levelCount(4000, 2000, true, 20, 1, 360), 2) << "never below 2";
    // By the same sum as the 40 degree case, 4000 x 200 / 360 x 0.5 = 1111 would allow ten levels,
    // so the field of view does not bind and the size limit of 8 stays.
    EXPECT_EQ(FmbBlendV2::levelCount(4000, 2000, true, 20, 200, 360), 8) << "wide images keep the count";
}

// Owns the posed inputs and keeps the render images that point at them. Each input sits on the
// heap behind a unique_ptr, so the raw pointers stay good when the vectors grow or the whole
// struct is moved out of a function. Entry k of one vector belongs to entry k of the other.
struct BandSources {
    std::vector<std::unique_ptr<cbl::InputImage>> inputs;
    std::vector<RenderImage> images;
    void add(double yaw, double pitch, double fov, int w, int h, const PixelFill& fill = {})
    {
        inputs.push_back(posedImage(w, h, Pose{yaw, pitch, 0.0, fov}, fill));
        cbl::InputImage* in = inputs.back().get();
        // The blender's own rounding is under test, not the default response's.
        vxtest::makeIdentity(*in->projection.exposure);
        images.emplace_back(in, cbl::inputWorking, in->workImage, false, cbl::modeBilinear, nullptr, false);
    }
};

// Both limits agree on 8 levels here: the 2000 pixel side gives 8, and the 60 degree first image
// gives 4000 x 60 / 360 x 0.5 = 333, which lies between 2^8 and 2^9.
TEST(FmbBlendV2Levels, UpdateMemoryAndWrap)
{
    BlenderOptions options;
    options.pixelType = tPixelType::pixRGBA15;
    options.stripeHeight = 64;
    BandSources s;
    s.add(0, 0, 60, 64, 48);
    FmbBlendV2 blender(&options);
    blender.update({0, 360, -90, 90}, cbl::transSpherical, 4000, 2000, s.images);
    EXPECT_EQ(blender.levels, 8);
    EXPECT_TRUE(blender.wrap);
    // An exact byte count for these options and sizes; a change to the level count, the pixel type
    // or the stripe height can be expected to move it.
    EXPECT_EQ(blender.memoryNeeded(s.images), 88196304);
    // Wrapping allows for rounding in the section: 0.00005 degrees over a full turn still wraps,
    // 0.1 degrees short does not. Reusing one blender also shows that update works the flag out
    // afresh.
    blender.update({0, 360.00005, -90, 90}, cbl::transSpherical, 101, 50, s.images);
    EXPECT_TRUE(blender.wrap);
    blender.update({0, 359.9, -90, 90}, cbl::transSpherical, 101, 50, s.images);
    EXPECT_FALSE(blender.wrap);
}

FmbV2LevelData recordWithStretch(float stretch)
{
    FmbV2LevelData R;
    R.stretch = stretch;
    return R;
}

// The source is black and the destination white, so the merged colour is the destination's weight.
// The cases fit 0.5 + stretch x (ad - as) / larger opacity, held to at most 1: 0.5 + 0.84 x 0.5 =
// 0.92, while a stretch of 96 runs into the limit. Equal opacities give 0.5 at either stretch.
TEST(FmbBlendV2Pixels, MergeRuleScalesByTheLargerOpacity)
{
    const struct { float as, ad, stretch, f; } cases[] = {
        {0.5f, 0.5f, 96.0f, 0.5f}, {0.3f, 0.3f, 0.84f, 0.5f}, {0.5f, 1.0f, 96.0f, 1.0f}, {0.5f, 1.0f, 0.84f, 0.92f}};
    for (const auto& c : cases) {
        const FmbV2LevelData R = recordWithStretch(c.stretch);
        pixRGBAFloat s{{0.0f, 0.0f, 0.0f, c.as}}, d{{1.0f, 1.0f, 1.0f, c.ad}};
        FmbBlendV2::mergePixel(s, d, R);
        EXPECT_NEAR(d.B, c.f, 1e-5) << c.as << " into " << c.ad << " at " << c.stretch;
        EXPECT_EQ(d.A, std::max(c.as, c.ad));
    }
}

TEST(FmbBlendV2Pixels, EmptyReduceWindowIsTransparentBlack)
{
    // The default blender gives an all-empty window colour 0 (the hole filling 127/256).
    FmbV2LevelData R;
    // A fresh accumulator with nothing added stands for a window in which no pixel counted.
    _GPixelF none;
    cbl::pixRGBAHalf h;
    cbl::VXRenderer::fmb::storeReduced(none, h, FmbBlendV2::kEmptyWindowColour);
    EXPECT_EQ(float(h.B), 0.0f);
    EXPECT_EQ(float(h.A), 0.0f);
    pixRGBA15 p;
    cbl::VXRenderer::fmb::storeReduced(none, p, FmbBlendV2::kEmptyWindowColour);
    // The two forms store alpha the opposite way round: empty is 0 in the half float form and
    // 65535 in the 15-bit form, where 0 is opaque.
    EXPECT_EQ(uint16_t(p.A), 0xFFFF);
    EXPECT_EQ(p.B, 0);
}

TEST(FmbBlendV2Pixels, SubtractMergeLeavesTheLevelPixel)
{
    FmbV2LevelData R = recordWithStretch(96.0f);
    R.laplace = cbl::VXRenderer::laplaceSubtractMerge;
    _GPixelF e;
    // The accumulator holds weighted sums, so 64 x 400 with weight 64 means an expanded colour of
    // 400. The Laplacian value is then 1000 - 400 = 600.
    e.b = e.g = e.r = 64 * 400.0f;
    e.w = 64;
    pixRGBA15 p, d;
    p.B = p.G = p.R = 1000;
    p.A = 0;
    d.B = d.G = d.R = 0;
    // The destination starts fully transparent, so the opaque source value replaces it whole
    // instead of being mixed with the 0 already there.
    d.A = int16_t(uint16_t(65535));
    FmbBlendV2::writeExpandedPixel(p, e, R, d);
    EXPECT_EQ(p.B, 1000);
    EXPECT_EQ(d.B, 600) << "the Laplacian value lands in the empty result";
    EXPECT_EQ(d.A, 0);
}

class FmbBlendV2Planar : public StreamImageTest {};

// update settles the count from the field of view and render settles it again from the pixel
// width, so levels has to be read both before and after the call.
TEST_F(FmbBlendV2Planar, OutputTakesThePixelWidthInRender)
{
    // A 40 degree, 64 pixel wide first image on a 4000 pixel planar output over 360 units:
    // the field of view allows 7 levels, the pixel width 64 / 360 x 4000 x 0.5 = 355 allows 8.
    BlenderOptions options;
    BandSources s;
    s.add(0, 0, 40, 64, 48);
    FmbBlendV2 blender(&options);
    blender.update({0, 360, -90, 90}, cbl::transPlanar, 4000, 2000, s.images);
    EXPECT_EQ(blender.levels, 7);
    StreamImage* out = nullptr;
    // The cancel callback says stop at its first call. render therefore gives no image, yet the
    // count has already been redone by then, which keeps the test short.
    blender.render(&out, s.images, nullptr, nullptr, [] { return 1; });
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(blender.levels, 8);
}

} // namespace

namespace {

// Runs one whole blend per call with a new blender, so runs with different options share no
// blender state. Callers look at the 8-bit picture and ask for the raw bytes when a difference
// below one 8-bit step matters.
class FmbBlendV2Render : public StreamImageTest {
protected:
    // Blends the sources; the 8-bit picture of the result, or null when render failed.
    std::unique_ptr<cbl::PanoImage> blend(BandSources& s, BlenderOptions& options, cbl::_tFOVSection section, int w, int h,
                                          bool* ok = nullptr, cbl::VXRenderer::BlendProgress progress = nullptr,
                                          cbl::VXRenderer::BlendCancel cancel = nullptr,
                                          std::vector<uint8_t>* raw = nullptr)
    {
        FmbBlendV2 blender(&options);
        blender.update(section, cbl::transSpherical, w, h, s.images);
        StreamImage* out = nullptr;
        const bool done = blender.render(&out, s.images, nullptr, progress, cancel);
        if (ok)
            *ok = done;
        // Checked on every blend, failing ones included: success and an output image must come
        // together.
        EXPECT_EQ(done, out != nullptr);
        if (!out)
            return nullptr;
        std::unique_ptr<StreamImage> result(out);
        // The bytes are taken from the blender's own output, before the conversion to 8 bits could
        // round small differences away.
        if (raw)
            *raw = bytesOf(result.get());
        return std::unique_ptr<cbl::PanoImage>(
            cbl::VXRenderer::Blender::streamToPanoImage(result.get(), tPixelType::pixRGBA8, h, nullptr, 0));
    }
    static void writePng(const cbl::PanoImage& image, const std::string& name)
    {
        // Pictures are for looking at only; without a folder in the variable nothing is written
        // and the checks are unaffected.
        const char* folder = std::getenv("VX_BLEND_DUMP");
        if (!folder || !*folder)
            return;
        QImage q(image.width, image.height, QImage::Format_RGB32);
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const uint8_t* p = image.rows[y] + 4 * x;
                q.setPixel(x, y, qRgb(p[2], p[1], p[0]));
            }
        q.save(QString::fromStdString(std::string(folder) + "/" + name));
    }
};

// Bytes in stored order: blue, green, red, then alpha, where 0 is opaque.
const PixelFill kUniform = [](int, int, uint8_t* p) {
    p[0] = 60, p[1] = 120, p[2] = 200, p[3] = 0;
};

// Largest difference over the three colour channels of all pixels; alpha is left out. One
// uncovered or badly blended pixel is enough to raise it, which an average would hide.
int worstDifference(const cbl::PanoImage& image, const uint8_t colour[3])
{
    int worst = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            for (int k = 0; k < 3; ++k)
                worst = std::max(worst, std::abs(int(image.rows[y][4 * x + k]) - int(colour[k])));
    return worst;
}

TEST_F(FmbBlendV2Render, CollapseLeavesLevelZeroInTheOutputForm)
{
    cbl::VXRenderer::PmdImage pyramid;
    cbl::VXRenderer::FmbBlendHelpers::allocPyramid(&pyramid, 2, 8, 8, tPixelType::pixRGBA15, 0, false);
    {
        cbl::VXRenderer::HeldRow row(pyramid[0], 3, false);
        auto* p = row.as<uint16_t>();
        // Only pixel 2 of row 3 is written, with a partly transparent alpha of 300. Pixel 0 of
        // that row stays as allocPyramid left it and serves as the empty pixel checked at the end.
        // The inner scope ends the HeldRow before the collapse works on the same level.
        p[4 * 2] = p[4 * 2 + 1] = p[4 * 2 + 2] = 1000;
        p[4 * 2 + 3] = 300;
    }
    BlenderOptions options;
    options.inpaintMethod = cbl::inpaintFillColour;
    const uint16_t fill[4] = {11, 22, 33, 0};
    std::copy(fill, fill + 4, options.fillColour);
    cbl::VXRenderer::FmbV2Params collapse;
    _trect whole{0, 0, 8, 8};
    // The same pyramid is passed twice, so the collapse works in place and its result is read from
    // level 0 afterwards.
    FmbBlendV2::createLevelData(collapse, pyramid, pyramid, whole, 2, cbl::VXRenderer::laplaceAdd, false, options, false,
                                false, nullptr);
    bool canceled = false;
    FmbBlendV2::expandStripeRek(-2, 8, collapse, 0, nullptr, nullptr, canceled, options);
    // The level data was made from the pyramid, so it is released first; the pyramid itself must
    // last until the checks below are done.
    FmbBlendV2::freeLevelData(collapse);
    {
        cbl::VXRenderer::HeldRow row(pyramid[0], 3, true);
        const auto* p = row.as<const uint16_t>();
        EXPECT_EQ(p[4 * 2], 2000) << "colours doubled into 16 bits";
        EXPECT_EQ(p[4 * 2 + 3], 0) << "opaque";
        EXPECT_TRUE(std::equal(p, p + 4, fill)) << "an empty pixel takes the fill colour";
    }
    cbl::VXRenderer::FmbBlendHelpers::freePyramid(pyramid);
}

TEST_F(FmbBlendV2Render, UniformRowAndSphereKeepTheirColour)
{
    const uint8_t colour[3] = {60, 120, 200};
    {
        BandSources row;
        // Six views 60 degrees apart, each 60 / 0.7 = 85.7 degrees wide, overlap their neighbours
        // by 25.7 degrees, so every join is really blended.
        for (int k = 0; k < 6; ++k)
            row.add(k * 60.0, 0.0, 60.0 / 0.7, 128, 96, kUniform);
        BlenderOptions options;
        auto image = blend(row, options, {0, 360, -30, 30}, 720, 120);
        ASSERT_NE(image, nullptr);
        writePng(*image, "uniform_row.png");
        EXPECT_LE(worstDifference(*image, colour), 1) << "row of six";
    }
    {
        BandSources sphere;
        for (int k = 0; k < 6; ++k)
            sphere.add(k * 60.0, 0.0, 100.0, 96, 96, kUniform);
        // The views at the horizon reach 50 degrees up and down at their centres; these two close
        // the sphere at the poles, where a whole output row comes from one small patch of the
        // source.
        sphere.add(0.0, 90.0, 100.0, 96, 96, kUniform);
        sphere.add(0.0, -90.0, 100.0, 96, 96, kUniform);
        BlenderOptions options;
        auto image = blend(sphere, options, {0, 360, -90, 90}, 720, 360);
        ASSERT_NE(image, nullptr);
        writePng(*image, "uniform_sphere.png");
        // One level of tolerance leaves room for the rounding to 8 bits and no more.
        EXPECT_LE(worstDifference(*image, colour), 1) << "full sphere with zenith and nadir";
    }
}

// A cylindrical source (an earlier panorama among the photographs) shows on both sides of
// its centre: the pans left of it are negative angles of the source, not turns past 180.
TEST_F(FmbBlendV2Render, AnAngularSourceShowsBothSidesOfItsCentre)
{
    for (const cbl::tTransformType kind : {cbl::transCylindrical, cbl::transSpherical}) {
        SCOPED_TRACE(int(kind));
        BandSources s;
        s.add(180.0, 0.0, 90.0, 180, 90, kUniform);
        // The type is changed after add has built the render image but before blend, so it is in
        // place when update and render run.
        s.inputs.back()->projection.type = kind;
        BlenderOptions options;
        auto image = blend(s, options, {0, 360, -45, 45}, 720, 180);
        ASSERT_NE(image, nullptr);
        writePng(*image, kind == cbl::transCylindrical ? "angular_cylindrical.png" : "angular_spherical.png");
        int covered = 0;
        // Row 90 is the middle of 180 and channel 2 is red, 200 in the uniform fill. The source is
        // centred on column 360 and should fill about columns 270 to 450; with one side missing
        // only about 90 columns would count.
        for (int x = 0; x < image->width; ++x)
            covered += std::abs(int(image->rows[90][4 * x + 2]) - 200) <= 2 ? 1 : 0;
        EXPECT_NEAR(covered, 180, 6) << "90 degrees at two output pixels per degree";
    }
}

// Sixteen-bit textured views around the horizon.
BandSources texturedBandRow(int count)
{
    BandSources s;
    for (int k = 0; k < count; ++k) {
        s.inputs.push_back(posedImage(8, 8, Pose{k * 360.0 / count, 0.0, 0.0, 360.0 / count / 0.7}));
        cbl::InputImage* in = s.inputs.back().get();
        auto* picture = new cbl::PanoImage(160, 120, tPixelType::pixRGBA16);
        for (int y = 0; y < 120; ++y) {
            auto* p = reinterpret_cast<uint16_t*>(picture->rows[y]);
            for (int x = 0; x < 160; ++x) {
                p[4 * x] = uint16_t(20000 + 15000 * std::sin(x * 0.1 + k));
                p[4 * x + 1] = uint16_t(30000 + 8000 * std::cos(y * 0.13));
                p[4 * x + 2] = uint16_t(10000 + 300 * ((x + y) % 17) + 2000 * k);
                p[4 * x + 3] = 0;
            }
        }
        // The small picture made by posedImage is replaced, and the input holds the new one from
        // here on. This has to come before the render image is built, because that takes the
        // picture's pointer.
        delete in->workImage;
        in->workImage = picture;
        s.images.emplace_back(in, cbl::inputWorking, picture, false, cbl::modeBilinear, nullptr, false);
    }
    return s;
}

TEST_F(FmbBlendV2Render, ResultDoesNotDependOnStripesWorkersOrBudget)
{
    struct Run { bool striped; int workers; bool tight; };
    // The first run, striped with one worker, sets the reference; the others change the striping,
    // the worker count and finally the memory budget.
    const Run runs[] = {{true, 1, false}, {false, 1, false}, {true, 8, false}, {true, 8, true}};
    std::vector<uint8_t> reference;
    for (const Run& run : runs) {
        BandSources s = texturedBandRow(5);
        // The tight run allows four blocks of 16384 bytes, 65536 in all, while one 15-bit level of
        // 600 x 134 pixels takes 643200. Levels must then be swapped out and back during the
        // blend.
        DiskStreamImgManager::setBlockBytesOverride(run.tight ? 16384 : 0);
        if (run.tight)
            DiskStreamImgManager::setAllowedMemoryBlocks(4);
        // The pool is stopped first so that the start below sets the worker count of this run.
        ThreadPool::pool.stop();
        ThreadPool::pool.start(run.workers);
        BlenderOptions options;
        options.striped = run.striped;
        std::vector<uint8_t> raw;
        auto image = blend(s, options, {0, 360, -40, 40}, 600, 134, nullptr, nullptr, nullptr, &raw);
        ThreadPool::pool.stop();
        // The normal budget is put back before the assertion, so a failed run does not leave the
        // tight one to later tests. The override goes first, since the allowance is worked out
        // again after it.
        DiskStreamImgManager::setBlockBytesOverride(0);
        DiskStreamImgManager::updateAllowedMemoryBlocks();
        ASSERT_NE(image, nullptr);
        if (reference.empty()) {
            reference = raw;
            writePng(*image, "textured_row.png");
            // Across the 360 degree seam the picture continues.
            double seam = 0, inside = 0;
            for (int y = 0; y < image->height; ++y)
                for (int k = 0; k < 3; ++k) {
                    // seam sums the step from the last column round to column 0, inside the step
                    // from column 0 to column 1. A continuous picture has steps of like size; the
                    // extra 3 x height in the limit allows one level per channel and row.
                    seam += std::abs(image->rows[y][k] - image->rows[y][4 * (image->width - 1) + k]);
                    inside += std::abs(image->rows[y][4 + k] - image->rows[y][k]);
                }
            EXPECT_LE(seam, 2.0 * inside + 3.0 * image->height) << "column 0 continues the last column";
        } else {
            // Compared byte for byte with no tolerance: the order in which stripes or workers
            // finish must not reach even the lowest bit.
            EXPECT_TRUE(raw == reference) << "striped " << run.striped << " workers " << run.workers << " tight "
                                          << run.tight;
        }
    }
    // Float working levels give the same picture within 2 levels.
    BandSources s = texturedBandRow(5);
    BlenderOptions options;
    auto fifteen = blend(s, options, {0, 360, -40, 40}, 600, 134);
    // The same sources are blended again with only the working pixel type changed, so the
    // difference measured is that of the arithmetic.
    options.pixelType = tPixelType::pixRGBAFloat;
    auto floats = blend(s, options, {0, 360, -40, 40}, 600, 134);
    ASSERT_NE(fifteen, nullptr);
    ASSERT_NE(floats, nullptr);
    int worst = 0;
    for (int y = 0; y < fifteen->height; ++y)
        for (int x = 0; x < 4 * fifteen->width; ++x)
            worst = std::max(worst, std::abs(int(fifteen->rows[y][x]) - int(floats->rows[y][x])));
    EXPECT_LE(worst, 2);
}

// Shared by the two callbacks below: one records the progress, the other decides from it when to
// cancel. It must be reset before each use.
int gLastBandProgress = -1;
void recordBandProgress(int done, int total)
{
    // Reports with another total are ignored, so the recorded value is always on the scale of 100.
    if (total == 100)
        gLastBandProgress = done;
}
// Asks for a stop once 60 has been reported, which for the 130 row picture is the third and last
// stripe.
int cancelAtLastStripe() { return gLastBandProgress >= 60 ? 1 : 0; }

TEST_F(FmbBlendV2Render, FailurePathsGiveNoResult)
{
    // Taken before any blend, so the later comparison finds images the cancelled render failed to
    // unregister, whatever was registered before.
    const int registered = DiskStreamImgManager::numberOfImages;
    {
        // Three stripes (64, 64, 2 rows) report 0, 30 and 60 before the collapse.
        BandSources s = texturedBandRow(4);
        BlenderOptions options;
        options.stripeHeight = 64;
        gLastBandProgress = -1;
        // Starts as true, so the false expected below can only have come from render.
        bool ok = true;
        EXPECT_EQ(blend(s, options, {0, 360, -40, 40}, 600, 130, &ok, recordBandProgress, cancelAtLastStripe), nullptr);
        EXPECT_FALSE(ok);
        EXPECT_EQ(gLastBandProgress, 60);
        EXPECT_EQ(DiskStreamImgManager::numberOfImages, registered) << "nothing of the render stays registered";
    }
    {
        // With no sources at all the blend must report failure and not hand out an empty picture.
        BandSources none;
        BlenderOptions options;
        bool ok = true;
        EXPECT_EQ(blend(none, options, {0, 360, -40, 40}, 600, 130, &ok), nullptr);
        EXPECT_FALSE(ok);
    }
    {
        // A source that cannot be loaded.
        BandSources s = texturedBandRow(4);
        // Entry 1 of images and of inputs is the same source. It is marked as streamed from disk
        // while its pixels are freed, so render has to load it and cannot.
        s.images[1].diskStreamed = true;
        s.inputs[1]->workImage->freeMemory();
        BlenderOptions options;
        bool ok = true;
        EXPECT_EQ(blend(s, options, {0, 360, -40, 40}, 600, 130, &ok), nullptr);
        EXPECT_FALSE(ok);
    }
    {
        // Swap files that cannot be written.
        BandSources s = texturedBandRow(4);
        DiskStreamImgManager::initialize(L"/nonexistent-vexora-swap/");
        // The swap folder does not exist, and the budget of 4 x 16384 bytes is far below the
        // 624000 of a 600 x 130 level. Blocks therefore have to be written out, and the write
        // error must come back as a failed render.
        DiskStreamImgManager::setBlockBytesOverride(16384);
        DiskStreamImgManager::setAllowedMemoryBlocks(4);
        BlenderOptions options;
        bool ok = true;
        EXPECT_EQ(blend(s, options, {0, 360, -40, 40}, 600, 130, &ok), nullptr);
        EXPECT_FALSE(ok);
        DiskStreamImgManager::setBlockBytesOverride(0);
    }
}

} // namespace
