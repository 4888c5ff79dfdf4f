// Feature-based focal length of single-row projects on the synthetic row, its window, and
// the fallback to the image-comparison scan.
#include "engine/document/global_config.h"
#include "engine/document/input_image.h"
#include "engine/document/panorama_options.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/geometry/image_distortion.h"
#include "engine/registration/registration_config.h"
#include "engine/singlerow/single_row_align.h"
#include "engine/singlerow/singlerow_tables.h"
#include "tests/engine/singlerow/row_views.h"
#include "tests/support/recording_host.h"
#include "tests/support/test_data.h"
#include "tests/support/test_output.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

using namespace cbl;
using namespace cbl::singlerow;

namespace {

using vxtest::kTrueFocal;
using vxtest::loadView;
constexpr int InvEMoRSize = VXRegistration::InvEMoR::kSize;

// Darkens the image radially in linear light through the default response: corners x 0.7.
void darkenRadially(PanoImage& image)
{
    // Static tables are shared by all calls, so the function must not run on two threads at once.
    static double inv[InvEMoRSize], fwd[InvEMoRSize];
    VXRegistration::InvEMoR::invalidateCache();
    VXRegistration::InvEMoR::createInvEMoRLut(inv, VXRegistration::ExposureCorrection::default_emor);
    VXRegistration::InvEMoR::createInvEMoRLut(inv, fwd, VXRegistration::ExposureCorrection::default_emor);
    // half2 is the squared half diagonal, which makes r2 below 0 at the centre and 1 at the
    // corners. For 600 x 400 it is 130000, and the middle of the right edge gets r2 of about 90000
    // / 130000 = 0.69.
    const double cx = image.width / 2.0, cy = image.height / 2.0, half2 = cx * cx + cy * cy;
    const auto at = [](const double* table, double u) {
        const double p = std::clamp(u, 0.0, 1.0) * (InvEMoRSize - 1);
        // The index stops one short of the last entry so that table[i + 1] exists. At u = 1 the
        // fraction becomes 1 and the result is exactly the last entry.
        const int i = std::min(int(p), InvEMoRSize - 2);
        return table[i] + (table[i + 1] - table[i]) * (p - i);
    };
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const double r2 = ((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy)) / half2;
            uint8_t* p = image.rows[y] + 4 * x;
            // Alpha keeps its value. Each colour byte goes to linear light through inv, is scaled
            // by 1 - 0.3 * r2 and comes back through fwd; r2 = 0.69 gives a factor of about 0.79.
            // Adding 0.5 rounds instead of cutting off.
            for (int c = 0; c < 3; ++c)
                p[c] = uint8_t(std::clamp(at(fwd, at(inv, p[c] / 255.0) * (1.0 - 0.3 * r2)) * 255.0 + 0.5, 0.0, 255.0));
        }
}

// A row of consecutive test views as the aligner expects them. It holds one reference to each
// image and gives it back in the destructor, so a test that ends early through an ASSERT frees
// them as well.
struct Row {
    InputImages images;
    // An index in oddWidth loads that one view with a different size argument, which makes the
    // sizes of the row differ; -1 matches no view.
    Row(int count, int oddWidth = -1, bool darken = false)
    {
        for (int i = 0; i < count; ++i) {
            auto* input = new InputImage();
            // This is the reference held by Row. The tests check that the count is 1 again after a
            // run, which shows that the aligner kept none of its own.
            input->refCount = 1;
            // The working images at full size; matching reads the full image's geometry.
            input->fullImage = loadView(i, i == oddWidth ? 1000 : 0);
            // Darkening has to come before the working copy is made below, so that both images of
            // a view show the same falloff.
            if (input->fullImage && darken)
                darkenRadially(*input->fullImage);
            if (input->fullImage)
                input->workImage = new PanoImage(input->fullImage);
            // Every image starts with a lens record, so a null pointer after a run proves that the
            // aligner removed it.
            input->projection.distortion = new VXRegistration::ImageDistortion();
            images.push_back(input);
        }
    }
    ~Row()
    {
        for (InputImage* i : images)
            InputImage::release(i);
    }
    // The working image exists only where the view could be loaded, so checking it covers both
    // images. A row of no images counts as loaded.
    bool loaded() const
    {
        for (InputImage* i : images)
            if (!i->workImage)
                return false;
        return true;
    }
};

// The common starting point: focal mode 0 with a first guess of 40 mm and vignetting off. Tests
// change single fields afterwards. Mode 0 matters to them, because the scan leaves 2 there and the
// feature path leaves 0, which tells the two paths apart.
_panoconfig rowSettings()
{
    _panoconfig s;
    s.sensorFormat = 0;
    s.sensorWidth = 36.0;
    s.sensorHeight = 24.0;
    s.horizonPos = 0.5;
    s.horizonEnabled = true;
    s.focalMode = 0;
    s.focalLength = 40.0;
    s.manualFocalLength = 40.0;
    s.focalTolerance = 30;
    s.vignettingMode = 0;
    s.lensKind = 1;
    return s;
}

class SingleRowFeatures : public ::testing::Test {
protected:
    // The tables, both configurations and the cancel flag are shared by the whole process, so they
    // are set again before each test and nothing carries over from the one before.
    void SetUp() override
    {
        fillSingleRowTables();
        globalConfig.setDefaults();
        InitRegistrationConfig(nullptr, 0);
        vxtest::RecordingHost::setCanceled(false);
    }
    vxtest::RecordingHost host;
};

} // namespace

TEST(SingleRowFeatureWindow, FiveMiddleImages)
{
    struct Case {
        int last, first, lastOut;
    };
    // Up to five images stay as they are; more are reduced to five around the middle, with an odd
    // surplus image dropped at the end. Images 0 to 11 are seven too many: three go at the front
    // and four at the back, leaving 3 to 7.
    for (const Case c : {Case{2, 0, 2}, Case{4, 0, 4}, Case{5, 0, 4}, Case{11, 3, 7}, Case{8, 2, 6}}) {
        // The window is narrowed in place: both variables go in as the full range and come out as
        // the reduced one.
        int first = 0, last = c.last;
        focalWindow(first, last);
        EXPECT_EQ(first, c.first) << c.last;
        EXPECT_EQ(last, c.lastOut) << c.last;
    }
}

TEST_F(SingleRowFeatures, FocalLengthOfTheSyntheticRow)
{
    VX_REQUIRE_DATA("synthetic/row/view08.jpg");
    Row row(9);
    ASSERT_TRUE(row.loaded());
    _panoconfig s = rowSettings();
    // A byte copy of the whole registration configuration. The refinement may change it while it
    // works but has to leave every byte as it was.
    unsigned char before[sizeof(_REGISTRATION_CONFIG)];
    std::memcpy(before, &GlobalRegConfig, sizeof before);
    SingleRowAlign aligner;
    // The aligner works on s itself: RefineFocalLength takes no settings yet changes
    // s.focalLength, so s has to stay alive as long as the aligner is used.
    aligner.init(true, &s, false, false);
    ASSERT_TRUE(aligner.RefineFocalLength(row.images, 0, 8, true, false));
    std::printf("feature focal %.3f mm (true %.2f)\n", s.focalLength, kTrueFocal);
    EXPECT_NEAR(s.focalLength, kTrueFocal, 0.01 * kTrueFocal);
    EXPECT_EQ(s.focalMode, 0); // the feature path leaves the mode alone
    EXPECT_EQ(std::memcmp(before, &GlobalRegConfig, sizeof before), 0);
    for (InputImage* image : row.images)
        EXPECT_EQ(image->refCount, 1);
    // Window 2 ... 6 has features; the others none.
    EXPECT_TRUE(row.images[0]->features.empty());
    EXPECT_FALSE(row.images[4]->features.empty());

    // The row warped with the found focal length and its pairs searched.
    aligner.init(false, &s, false, false);
    ASSERT_TRUE(aligner.align(row.images, false, true, false));
    // Starts at 1 because overlap and offset are stored in the right image of a pair and refer to
    // its left neighbour; image 0 has none.
    for (int i = 1; i < 9; ++i) {
        PanoImage* image = row.images[size_t(i)]->workImage;
        EXPECT_TRUE(image->fullOverlap) << i;
        // 60 degree views about 40 degrees apart: about a third overlaps.
        EXPECT_GT(image->overlapWidth, image->width / 5) << i;
        // With 60 degree views 40 degrees apart the overlap is 20 / 60 of the width before
        // warping, well between the limits of a fifth and a half.
        EXPECT_LT(image->overlapWidth, image->width / 2) << i;
    }
    vxtest::writeTestPng(*row.images[1]->workImage, "singlerow_row_warped_1.png", 600);
    // Views 2 ... 5 laid side by side by their overlaps and offsets, each over the last.
    int x = 0, y = 0, minY = 0, maxY = 0, width = 0;
    std::vector<std::pair<int, int>> at;
    for (int i = 2; i <= 5; ++i) {
        PanoImage* image = row.images[size_t(i)]->workImage;
        if (i > 2) {
            // A view starts where its left neighbour ends, less the overlap: a neighbour 900 wide
            // and an overlap of 300 move x on by 600. The vertical offset is relative to the
            // neighbour too, so it adds up along the row.
            x += row.images[size_t(i) - 1]->workImage->width - image->overlapWidth;
            y += image->verticalOffset;
        }
        at.push_back({x, y});
        // y can turn negative when a view lies higher than the first one. minY then shifts all
        // rows down when painting: at minY = -4, a view at y = -4 starts in strip row 0.
        minY = std::min(minY, y);
        maxY = std::max(maxY, y + image->height);
        width = x + image->width;
    }
    PanoImage strip(width, maxY - minY, tPixelType::pixRGBA8);
    for (int r = 0; r < strip.height; ++r)
        std::memset(strip.rows[r], 255, size_t(strip.width) * 4);
    for (int i = 2; i <= 5; ++i) {
        PanoImage* image = row.images[size_t(i)]->workImage;
        const auto [ox, oy] = at[size_t(i - 2)];
        for (int r = 0; r < image->height; ++r)
            for (int c = 0; c < image->width; ++c) {
                const uint8_t* p = image->rows[r] + 4 * c;
                // Alpha 255 marks pixels that the warp left empty. Skipping them lets the view
                // painted before show through, or the white ground.
                if (p[3] != 255)
                    std::memcpy(strip.rows[r + oy - minY] + 4 * (ox + c), p, 4);
            }
    }
    vxtest::writeTestPng(strip, "singlerow_row_strip.png", 1600);
    // Every image carries a copy of the first window image's lens.
    const VXRegistration::ImageDistortion* lens = row.images[2]->projection.distortion;
    ASSERT_NE(lens, nullptr);
    for (InputImage* image : row.images) {
        ASSERT_NE(image->projection.distortion, nullptr);
        EXPECT_EQ(image->projection.distortion->a, lens->a);
        EXPECT_EQ(image->projection.distortion->c, lens->c);
    }
}

TEST_F(SingleRowFeatures, MixedSizesFallBackToTheScanWithoutLenses)
{
    VX_REQUIRE_DATA("synthetic/row/view08.jpg");
    // Views 0 and 1 have their full size and view 2 another one, which must keep the feature path
    // from starting.
    Row row(3, 2);
    ASSERT_TRUE(row.loaded());
    _panoconfig s = rowSettings();
    SingleRowAlign aligner;
    aligner.init(true, &s, false, false);
    ASSERT_TRUE(aligner.RefineFocalLength(row.images, 0, 2, true, false));
    for (InputImage* image : row.images) {
        // The fallback has to take away the lens records that Row attached, because the scan works
        // without them.
        EXPECT_EQ(image->projection.distortion, nullptr);
        EXPECT_TRUE(image->features.empty()); // no detection ran
        EXPECT_EQ(image->refCount, 1);
    }
    // The scan ran: the mode is fixed at a focal length within the scan's bounds.
    EXPECT_EQ(s.focalMode, 2);
    // The scan overwrites the mode, so the former one, 0 from rowSettings, is kept here.
    EXPECT_EQ(s.savedFocalMode, 0);
    EXPECT_GE(s.focalLength, 10.0);
    EXPECT_LE(s.focalLength, 280.0);
}

TEST_F(SingleRowFeatures, FixedFocalWithoutVignettingOnlyCopiesThePreset)
{
    // No images and the empty range 0 to -1: the preset must be handled before any image is looked
    // at, so this test needs no data files.
    Row row(0);
    _panoconfig s = rowSettings();
    s.focalMode = 2;
    s.manualFocalLength = 50.0;
    SingleRowAlign aligner;
    aligner.init(true, &s, false, false);
    EXPECT_TRUE(aligner.RefineFocalLength(row.images, 0, -1, false, false));
    // The value changed from 40 to the manual 50.
    EXPECT_EQ(s.focalLength, 50.0);
    aligner.init(true, &s, false, true); // skipPairAlign: nothing at all
    // A value that differs from the preset: had the call copied manualFocalLength again, 50 would
    // stand here.
    s.focalLength = 1.0;
    EXPECT_TRUE(aligner.RefineFocalLength(row.images, 0, -1, false, false));
    EXPECT_EQ(s.focalLength, 1.0);
}

TEST_F(SingleRowFeatures, UnconnectedWindowImageFallsBackAndRestoresTheConfiguration)
{
    VX_REQUIRE_DATA("synthetic/row/view08.jpg");
    Row row(3);
    ASSERT_TRUE(row.loaded());
    // The third view replaced by one from the other side of the row: nothing links it.
    delete row.images[2]->fullImage;
    // At about 40 degrees from view to view, view 6 lies some 200 degrees from view 1 and 120 from
    // view 0 the short way round, so 60 degree views share nothing. Full and working image are
    // replaced together, since matching uses both.
    row.images[2]->fullImage = loadView(6);
    delete row.images[2]->workImage;
    row.images[2]->workImage = new PanoImage(row.images[2]->fullImage);
    // With the default value here, a run that merely reset the configuration to its defaults would
    // pass the comparison below unnoticed.
    GlobalRegConfig.ransacIterations += 7; // a project's own value, not the defaults
    unsigned char before[sizeof(_REGISTRATION_CONFIG)];
    std::memcpy(before, &GlobalRegConfig, sizeof before);
    _panoconfig s = rowSettings();
    SingleRowAlign aligner;
    aligner.init(true, &s, false, false);
    ASSERT_TRUE(aligner.RefineFocalLength(row.images, 0, 2, true, false));
    EXPECT_EQ(std::memcmp(before, &GlobalRegConfig, sizeof before), 0);
    EXPECT_EQ(s.focalMode, 2); // the scan decided
    for (InputImage* image : row.images) {
        EXPECT_EQ(image->projection.distortion, nullptr);
        EXPECT_EQ(image->refCount, 1);
    }
}

TEST_F(SingleRowFeatures, VignettingOfDarkenedViewsIsCorrectedAndRepeatable)
{
    VX_REQUIRE_DATA("synthetic/row/view08.jpg");
    double corner[2] = {};
    double coefficients[2][3] = {};
    // Both runs start from newly loaded images and new settings, so equal coefficients at the end
    // mean that the estimate itself does not vary, for example in its choice of samples.
    for (int run = 0; run < 2; ++run) {
        Row row(5, -1, true);
        ASSERT_TRUE(row.loaded());
        _panoconfig s = rowSettings();
        s.vignettingMode = 1;
        SingleRowAlign aligner;
        aligner.init(true, &s, false, false);
        ASSERT_TRUE(aligner.RefineFocalLength(row.images, 0, 4, true, false));
        EXPECT_NEAR(s.focalLength, kTrueFocal, 0.01 * kTrueFocal);
        const VXRegistration::ExposureCorrection* e = row.images[0]->projection.exposure;
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->vignettingOn);
        // One record for all: every image carries the same correction.
        for (InputImage* image : row.images) {
            EXPECT_EQ(image->projection.exposure->vig1, e->vig1);
            EXPECT_EQ(image->projection.exposure->vig3, e->vig3);
        }
        corner[run] = 1.0 + e->vig3 + e->vig2 + e->vig1; // the modelled falloff at r = 1
        coefficients[run][0] = e->vig1;
        coefficients[run][1] = e->vig2;
        coefficients[run][2] = e->vig3;
        // The images used for sampling must be released once the estimate is done.
        EXPECT_FALSE(row.images[0]->sampleImage);
    }
    std::printf("vignetting falloff at the corner %.3f (made 0.70)\n", corner[0]);
    // The corrected corner within 5 % of the centre.
    EXPECT_NEAR(0.7 / corner[0], 1.0, 0.05);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(coefficients[0][k], coefficients[1][k]);
}

// With the vignetting held, the estimate after the feature alignment (which leaves every
// correction off) does not switch the default coefficients on for the row.
TEST_F(SingleRowFeatures, HeldVignettingIsNotSwitchedOnFromDefaults)
{
    VX_REQUIRE_DATA("synthetic/row/view08.jpg");
    Row row(5);
    ASSERT_TRUE(row.loaded());
    _panoconfig s = rowSettings();
    s.vignettingMode = 1;
    SingleRowAlign aligner;
    aligner.init(true, &s, false, false);
    // The last argument holds the vignetting; the test above passes false here and gets a
    // correction. The record must still exist, but with its vignetting switched off.
    ASSERT_TRUE(aligner.RefineFocalLength(row.images, 0, 4, true, true));
    EXPECT_EQ(s.focalMode, rowSettings().focalMode) << "the feature path decided, not the scan";
    for (InputImage* image : row.images) {
        ASSERT_NE(image->projection.exposure, nullptr);
        EXPECT_FALSE(image->projection.exposure->vignettingOn);
    }
}

TEST_F(SingleRowFeatures, TooFewSamplesGiveTheNeutralRecord)
{
    VX_REQUIRE_DATA("synthetic/row/view08.jpg");
    Row row(3);
    ASSERT_TRUE(row.loaded());
    std::vector<InputImage*> connected(row.images.begin(), row.images.end());
    // One sample per overlap: at most 3 of the 3 + 7 a fit needs.
    GlobalRegConfig.exposureSamplesPerPair = 1;
    // Called directly, without the aligner, so that the returned record can be checked by itself.
    const VXRegistration::_ImgExposureParams common = estimateVignetting(connected, false);
    // Undone right after the call and before the checks, so the reduced sample count does not
    // outlast them. GlobalRegConfig belongs to the whole process.
    InitRegistrationConfig(nullptr, 0);
    EXPECT_EQ(common.gain, 1.0);
    // Neutral means that applying the record changes nothing: gain and white balance 1, no
    // response terms, vignetting marked as not valid.
    for (double v : common.emor)
        EXPECT_EQ(v, 0.0);
    EXPECT_FALSE(common.vignettingValid);
    for (double w : common.whiteBalance)
        EXPECT_EQ(w, 1.0);
    for (InputImage* image : row.images)
        EXPECT_EQ(image->sampleImage, nullptr); // the sample images are gone again
}
