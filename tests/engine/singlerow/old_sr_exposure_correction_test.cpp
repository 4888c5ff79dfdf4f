/*
 * Runs the single-row exposure correction on tiny image records and compares its lookup tables and
 * its conversion of old gamma settings with worked numbers. The fixture starts from neutral
 * settings, so a test changes just the options it is about. Images are registered in order, and
 * conversion records are matched to them by that same index. The table tests read the 8-bit table
 * from the working image and fetch the 16-bit table into a buffer. The conversion tests then look
 * at the settings and gains that were rewritten in place.
 */
#include "engine/document/panorama_options.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/singlerow/old_sr_exposure_correction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace cbl;
using namespace cbl::singlerow;

namespace {

// Images with working images and the default exposure correction; owned by the fixture.
struct OldExposure : ::testing::Test {
    PanoramaOptions options;
    // Holds the image records that the raw pointers in images refer to, so entries must stay here
    // as long as images is in use.
    std::vector<std::unique_ptr<InputImage>> owned;
    InputImages images;

    void SetUp() override
    {
        // With these values the levels are 0 and 255 and the exposure factor is 1, so a table that
        // differs from the identity shows only the response curve and rounding.
        _panoconfig& s = options.panoConfig;
        s.exposureAutoCorrect = false;
        s.exposureAutoMatch = false;
        s.exposureOffset = 0.0;
        s.exposureCorrectionAmount = 0.0;
        s.exposureGain = 1.0;
        s.blackLevel = 0;
        s.whiteLevel = 255;
        options.exposureMatchAmount = 1.0;
    }
    // Appends one image whose matching gain is preset. The matched flag marks its matching table
    // as valid; conversion ignores an old matching curve when that flag is off.
    InputImage* add(double gain = 1.0, bool matched = false)
    {
        owned.push_back(std::make_unique<InputImage>());
        InputImage* image = owned.back().get();
        image->workImage = new PanoImage(2, 2, tPixelType::pixRGBA8);
        image->workImage->matchLutValid = matched;
        image->projection.exposure->gain = gain;
        images.push_back(image);
        return image;
    }
    std::vector<uint16_t> table16(InputImage* image)
    {
        // The fill value 7 is a sentinel: if fillImgLUT_16 returns without writing, the last entry
        // is still 7, which no built table would have there.
        std::vector<uint16_t> t(65536, 7);
        OldSRExposureCorrection::fillImgLUT_16(options, image, t.data());
        return t;
    }
};

} // namespace

TEST_F(OldExposure, NeutralSettingsGiveTheIdentity)
{
    InputImage* image = add();
    InputImage* withoutWork = add();
    // The pointer is cleared right after the delete because updateImgLUTsOld walks over this image
    // too and must find null, not a dangling address.
    delete withoutWork->workImage;
    withoutWork->workImage = nullptr;
    OldSRExposureCorrection::updateImgLUTsOld(options, images);
    ASSERT_TRUE(image->workImage->lutValid);
    for (int i = 0; i < 256; ++i)
        EXPECT_NEAR(image->workImage->exposureLut[i], i, 1) << i;

    const auto t = table16(image);
    EXPECT_EQ(t[0], 0);
    // Without levels the top is 65535 - 127 times the response of the inverse at 1; the
    // default response's monotone limit keeps its inverse at 1 slightly below 1.
    const double* inv = OldSRExposureCorrection::inv_emor_lut;
    const double* fwd = OldSRExposureCorrection::emor_lut;
    // The last inverse entry becomes a fractional index into the forward table, and the next line
    // interpolates between its two neighbours. An index of 1022.4, for example, would mix entries
    // 1022 and 1023 with weights 0.6 and 0.4. As the inverse ends below 1, the upper neighbour
    // stays inside the table.
    const double p = inv[1023] * 1023.0;
    const double top = fwd[int(p)] + (p - int(p)) * (fwd[int(p) + 1] - fwd[int(p)]);
    EXPECT_EQ(t[65535], int(top * 65535.0 - 127.0 + 0.5));
    // A response of exactly 1 would give 65535 - 127 = 65408, so this is the upper bound; the
    // lower bound allows for the slightly smaller inverse.
    EXPECT_LE(t[65535], 65408);
    EXPECT_GT(t[65535], 65300);
    // Starting at 256 keeps the expected value i - 127 positive, and the step of 997 samples the
    // whole range without testing every entry.
    for (int i = 256; i < 65536; i += 997)
        EXPECT_NEAR(t[i], i - 127, 260) << i;
    EXPECT_EQ(table16(withoutWork), t); // built; no working flag to set
    EXPECT_FALSE(withoutWork->workImage);
    // An image that is not in the fixture's list, stripped of its exposure record to reach the
    // early return.
    InputImage none;
    delete none.projection.exposure;
    none.projection.exposure = nullptr;
    EXPECT_EQ(table16(&none)[65535], 7); // no exposure correction: untouched
}

TEST_F(OldExposure, LevelsStrengthAndFactors)
{
    _panoconfig& s = options.panoConfig;
    int lo, hi;
    // A strength of 0 must cancel the black and white levels completely, even though correction is
    // switched on and both levels are set.
    s.exposureAutoCorrect = true;
    s.blackLevel = 40;
    s.whiteLevel = 200;
    s.exposureCorrectionAmount = 0.0;
    OldSRExposureCorrection::levels(s, lo, hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 255);
    InputImage* image = add(2.0, true);
    EXPECT_DOUBLE_EQ(OldSRExposureCorrection::totalFactor(options, *image), 1.0);
    // Half strength moves each level half way from its neutral end: 40 * 0.5 = 20, and 255 - 55 *
    // 0.5 = 227.5, which rounds to 228.
    s.exposureCorrectionAmount = 50.0;
    OldSRExposureCorrection::levels(s, lo, hi);
    EXPECT_EQ(lo, 20);
    EXPECT_EQ(hi, 228);
    // Matching gain with weight, brightness one exposure value up, normal 0.5 at half strength.
    s.exposureAutoMatch = true;
    // The gain of 2 at weight 0.5 gives 1 + (2 - 1) * 0.5 = 1.5, and the normal factor 0.5 at half
    // strength gives 1 - 0.5 * 0.5 = 0.75. Brightening by one exposure value gives 0.5, because
    // the factor divides the linear values. The product is 0.5625.
    options.exposureMatchAmount = 0.5;
    s.exposureOffset = 80.0;
    s.exposureGain = 0.5;
    EXPECT_DOUBLE_EQ(OldSRExposureCorrection::totalFactor(options, *image), 0.75 * 0.5 * 1.5);

    // An unlimited strength of 125 would make hi equal lo (division by zero).
    s.exposureCorrectionAmount = 125.0;
    // Unlimited, the low level would be 100 * 1.25 = 125 and the high one 255 - 104 * 1.25 = 125.
    // Capped at 100 percent they stay at 100 and 151.
    s.blackLevel = 100;
    s.whiteLevel = 151;
    OldSRExposureCorrection::levels(s, lo, hi);
    EXPECT_EQ(lo, 100);
    EXPECT_EQ(hi, 151);
    OldSRExposureCorrection::updateImgLUTsOld(options, images);
    // Even with this narrow range the table must never fall and must still reach both ends, so
    // inputs outside the levels end up at 0 or 255.
    const unsigned char* lut = image->workImage->exposureLut;
    for (int i = 1; i < 256; ++i)
        EXPECT_GE(lut[i], lut[i - 1]);
    EXPECT_EQ(lut[0], 0);
    EXPECT_EQ(lut[255], 255);
    const auto t = table16(image);
    for (int i = 1; i < 65536; ++i)
        ASSERT_GE(t[i], t[i - 1]) << i;

    // The conversion overwrites the settings it is given, so it works on a copy; the image's gain
    // is still changed in place.
    _panoconfig old = s;
    _matchinfo record;
    OldSRExposureCorrection::convertOldGammaToEmoRExposure(old, images, &record, 1);
    EXPECT_TRUE(std::isfinite(old.exposureGain) && old.exposureGain > 0.0);
    EXPECT_TRUE(std::isfinite(image->projection.exposure->gain));
}

// With linear old curves there is nothing to carry over, so the fitted values must be neutral
// whatever gains the images had before.
TEST_F(OldExposure, LinearOldCurvesConvertToUnitFactorAndGains)
{
    add(1.3, true);
    add(0.8, true);
    InputImage* third = add(1.7, true);
    _panoconfig& s = options.panoConfig;
    s.exposureAutoMatch = true;
    _matchinfo records[2]; // strength 0: linear curves
    OldSRExposureCorrection::convertOldGammaToEmoRExposure(s, images, records, 2);
    EXPECT_NEAR(s.exposureGain, 1.0, 1e-12); // k = 80
    // Conversion leaves the settings in the new form: correction on at full strength, and the old
    // brightness offset reset to 0 because the factor now carries it.
    EXPECT_TRUE(s.exposureAutoCorrect);
    EXPECT_EQ(s.exposureOffset, 0.0);
    EXPECT_EQ(s.exposureCorrectionAmount, 100.0);
    // The earlier gains 1.3 and 0.8 are replaced, not multiplied, by the fitted ones.
    for (int j = 0; j < 2; ++j)
        EXPECT_NEAR(images[j]->projection.exposure->gain, 1.0, 0.01) << j;
    EXPECT_EQ(third->projection.exposure->gain, 1.7); // no record: kept
}

// Separates the two results of the fit: the brightness shared by all images goes into the factor,
// the matching curve of a single image into its gain.
TEST_F(OldExposure, OldCurvesAreFittedByFactorAndGain)
{
    InputImage* brighter = add(1.0, true);
    // Gets the same record as the other image, so a gain that stays near 1 can only come from its
    // missing matching table.
    InputImage* unmatched = add(1.0, false);
    _panoconfig& s = options.panoConfig;
    s.exposureAutoMatch = true;
    s.exposureOffset = 50.0; // old brightness: a gamma above 1 brightens
    _matchinfo records[2];
    records[0].strength = 100;
    records[0].gamma = 1.4;
    records[1].strength = 100;
    records[1].gamma = 1.4; // ignored: the image has no matching table
    OldSRExposureCorrection::convertOldGammaToEmoRExposure(s, images, records, 2);
    EXPECT_LT(s.exposureGain, 0.9);
    // The gain divides the linear values: an image the old curve brightened gets less than 1.
    EXPECT_LT(brighter->projection.exposure->gain, 0.95);
    // The lower bound catches a fit that runs away towards 0; the exact value depends on the
    // response curve and is not fixed here.
    EXPECT_GT(brighter->projection.exposure->gain, 0.4);
    EXPECT_NEAR(unmatched->projection.exposure->gain, 1.0, 0.01);
}

// Both gamma terms are 0, where a plain power or division would break down. The fit must treat
// such a curve as the identity and replace the gain of 3 by 1.
TEST_F(OldExposure, GammaTermZeroIsTheIdentityCurve)
{
    InputImage* image = add(3.0, true);
    _panoconfig& s = options.panoConfig;
    s.exposureAutoCorrect = true;
    s.exposureAutoMatch = true;
    s.exposureCorrectionAmount = 100.0;
    s.exposureGain = 0.0; // d = 0
    _matchinfo record;
    record.strength = 100;
    record.gamma = 0.0; // H = 0
    OldSRExposureCorrection::convertOldGammaToEmoRExposure(s, images, &record, 1);
    EXPECT_NEAR(s.exposureGain, 1.0, 1e-12);
    EXPECT_NEAR(image->projection.exposure->gain, 1.0, 1e-12);

    // Not-a-number settings convert to something finite as well.
    _panoconfig broken = options.panoConfig;
    // Not-a-number fails every comparison, so a simple range check could let it through. All three
    // inputs are broken at once to cover the factor and the image gain together.
    broken.exposureGain = std::nan("");
    broken.exposureCorrectionAmount = std::nan("");
    record.gamma = std::nan("");
    OldSRExposureCorrection::convertOldGammaToEmoRExposure(broken, images, &record, 1);
    EXPECT_TRUE(std::isfinite(broken.exposureGain));
    EXPECT_TRUE(std::isfinite(image->projection.exposure->gain));
}

// The renderer's tables must line up with the image list, so a null slot still gets an entry and
// later indices do not shift.
TEST_F(OldExposure, RenderTablesOnePerImageTheIdentityWhereNoneApplies)
{
    InputImage* darker = add(0.5);
    images.push_back(nullptr); // a slot without an image reads through unchanged
    const auto tables = OldSRExposureCorrection::imageTables16(options, images);
    ASSERT_EQ(tables.size(), 2u);
    // The whole table must equal the one built directly with the same options, not just a few
    // samples.
    EXPECT_EQ(std::vector<uint16_t>(tables[0].get(), tables[0].get() + 65536), table16(darker));
    // The identity is exact here, up to 65535 at the top, unlike the table of a neutral image,
    // which ends at 65408 or below.
    for (int v : {0, 1, 32768, 65535})
        EXPECT_EQ(tables[1][size_t(v)], v);
}
