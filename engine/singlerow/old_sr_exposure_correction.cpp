/*
 * Builds the brightness tables of single-row images and fits old gamma-curve settings to the same
 * model. A table entry is made by taking a pixel value to its linear value with inverse(),
 * dividing by the image's totalFactor(), going back through response() and stretching the result
 * between the black and white of levels(). Both lookups read static tables, so rebuildTables() has
 * to run before the first of them. The conversion draws the old curves as 256-entry tables, tries
 * a row of factors against them and stores the nearest as exposureGain and as each image's gain,
 * which totalFactor() then multiplies together.
 */
#include "engine/singlerow/old_sr_exposure_correction.h"

#include "engine/document/panorama_options.h"
#include "engine/geometry/exposure_correction.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace cbl::singlerow {

using VXRegistration::ExposureCorrection;
using VXRegistration::InvEMoR;

double OldSRExposureCorrection::inv_emor_lut[kLutSize];
double OldSRExposureCorrection::emor_lut[kLutSize];

namespace {

constexpr int kLast = OldSRExposureCorrection::kLutSize - 1;
constexpr int kFitSteps = 160;

double lookup(const double* table, double x)
{
    // Written as a negation so that a value that is not a number also ends here instead of
    // becoming an index.
    if (!(x > 0.0))
        return table[0];
    if (x >= 1.0)
        return table[kLast];
    // With x below 1 the index is at most kLast - 1, so entry i + 1 exists; x = 0.5 gives p =
    // 511.5, the middle of entries 511 and 512.
    const double p = x * kLast;
    const int i = static_cast<int>(p);
    return table[i] + (p - i) * (table[i + 1] - table[i]);
}

// int(clamp(x, 0, top) + 0.5); a value that is not a number counts as 0.
int entry(double x, double top)
{
    if (!(x > 0.0))
        return 0;
    return static_cast<int>(std::min(x, top) + 0.5);
}

// A percentage from a settings file, limited to 0 ... 100 (not a number counts as 0).
int percent(double strength)
{
    if (!(strength > 0.0))
        return 0;
    return strength >= 100.0 ? 100 : static_cast<int>(strength);
}

// (p x black + 50) div 100 and ((100 - p) x 255 + p x white + 50) div 100, wide enough for
// any values read from a file.
void mixLevels(int p, int64_t black, int64_t white, int64_t& lo, int64_t& hi)
{
    // Black 20 and white 235 at p = 50 give lo = 1050 / 100 = 10 and hi = 24550 / 100 = 245; p = 0
    // gives 0 and 255.
    lo = (p * black + 50) / 100;
    hi = ((100 - p) * int64_t(255) + p * white + 50) / 100;
}

// lo in 0 ... 254, hi in 1 ... 255, lo below hi.
void limitLevels(int64_t& lo, int64_t& hi)
{
    lo = std::clamp<int64_t>(lo, 0, 254);
    hi = std::clamp<int64_t>(hi, 1, 255);
    // hi is at least 1 by now, so lo cannot turn negative: 254 and 100 become 99 and 100. The
    // callers divide by hi - lo.
    lo = std::min(lo, hi - 1);
}

// The old brightness rule on a gamma term.
double brighten(double gamma, double e)
{
    // Moves the term toward 0.4 for negative e and toward 3 for positive e: from gamma 1, e = -50
    // gives 0.7 and e = 50 gives 2.
    if (e < 0.0)
        return (-0.4 * e + (e + 100.0) * gamma) / 100.0;
    if (e > 0.0)
        return (3.0 * e + (100.0 - e) * gamma) / 100.0;
    return gamma;
}

// The term is used as the exponent 1 / gamma, which zero would make infinite.
bool usableGamma(double gamma) { return gamma != 0.0 && std::isfinite(gamma); }

// int(x + 0.5) truncated toward zero, for values a pow() may have sent far out.
int roundOut(double x) { return static_cast<int>(std::clamp(x, -1.0e6, 1.0e6) + 0.5); }

ExposureCorrection* exposureOf(const InputImage* image) { return image ? image->projection.exposure : nullptr; }

} // namespace

void OldSRExposureCorrection::rebuildTables()
{
    // The inverse table is also an argument of the second call, so it is filled first.
    InvEMoR::createInvEMoRLut(inv_emor_lut, ExposureCorrection::default_emor);
    InvEMoR::createInvEMoRLut(inv_emor_lut, emor_lut, ExposureCorrection::default_emor);
}

double OldSRExposureCorrection::inverse(double x) { return lookup(inv_emor_lut, x); }
double OldSRExposureCorrection::response(double y) { return lookup(emor_lut, y); }

void OldSRExposureCorrection::levels(const _panoconfig& s, int& lo, int& hi)
{
    lo = 0;
    hi = 255;
    if (!s.exposureAutoCorrect)
        return;
    const int w = std::clamp(s.whiteLevel, 1, 255);
    // Black gives way to white: levels 200 and 100 become 99 and 100. As w - b is at least 1, the
    // two sums in mixLevels() differ by at least 100 and the quotients by at least 1.
    const int b = std::min(std::clamp(s.blackLevel, 0, 254), w - 1);
    // Limited so that hi stays above lo.
    const int p = percent(s.exposureCorrectionAmount);
    int64_t l, h;
    mixLevels(p, b, w, l, h);
    lo = int(l);
    hi = int(h);
}

double OldSRExposureCorrection::totalFactor(const PanoramaOptions& settings, const InputImage& image)
{
    const _panoconfig& s = settings.panoConfig;
    double t = 1.0;
    if (s.exposureAutoCorrect) {
        const double strength = s.exposureCorrectionAmount / 100.0;
        // Strength blends between no change and exposureGain; it is not limited here, unlike the
        // percentage used for the levels.
        t = (1.0 - strength) + strength * s.exposureGain;
    }
    // An offset of 80 gives g = 2, which halves the divisor and so brightens the image.
    const double g = std::pow(2.0, s.exposureOffset / 80.0);
    const double q = s.exposureAutoMatch ? settings.exposureMatchAmount : 0.0;
    const ExposureCorrection* e = exposureOf(&image);
    // The matching gain counts only while matchLutValid is set, whereas imageExposure applies
    // whenever there is an exposure correction.
    const double G = e && image.workImage && image.workImage->matchLutValid ? e->gain : 1.0;
    const double M = e ? e->imageExposure : 1.0;
    // With t = 1, g = 2, M = 1, q = 0.5 and G = 2 the divisor is 0.5 x (0.5 + 1) = 0.75.
    return t * (1.0 / g) * M * (1.0 - q + G * q);
}

void OldSRExposureCorrection::updateImgLUTsOld(const PanoramaOptions& settings, InputImages& images)
{
    // All flags are cleared first, so an image skipped below does not keep a table of earlier
    // settings marked as valid.
    for (InputImage* image : images)
        if (image && image->workImage)
            image->workImage->lutValid = false;
    rebuildTables();
    int lo, hi;
    levels(settings.panoConfig, lo, hi);
    for (InputImage* image : images) {
        if (!image || !image->workImage || !exposureOf(image))
            continue;
        PanoImage& work = *image->workImage;
        work.lutValid = true;
        const double total = totalFactor(settings, *image);
        for (int i = 0; i < 256; ++i) {
            const double v = response(inverse(i / 255.0) / total);
            // lo maps to 0 and hi to 255, and entry() cuts off what lies beyond. With levels 10
            // and 245 a value of 127.5 gives 117.5 x 255 / 235 = 127.5, stored as 128.
            work.exposureLut[i] = static_cast<unsigned char>(entry((v * 255.0 - lo) * 255.0 / (hi - lo), 255.0));
        }
    }
}

void OldSRExposureCorrection::fillImgLUT_16(const PanoramaOptions& settings, InputImage* image, uint16_t* table)
{
    rebuildTables();
    int lo, hi;
    levels(settings.panoConfig, lo, hi);
    // Levels 0 and 255 become 127 and 65407; their distance of 65280 is the factor used in the
    // loop, so the slope is then 1.
    const double lo16 = 256.0 * lo + 127.0, hi16 = 256.0 * hi + 127.0;
    if (!table || !exposureOf(image))
        return;
    if (image->workImage)
        image->workImage->lutValid = true;
    const double total = totalFactor(settings, *image);
    for (int i = 0; i < 65536; ++i) {
        const double v = response(inverse(i / 65535.0) / total);
        table[i] = static_cast<uint16_t>(entry((v * 65535.0 - lo16) * 65280.0 / (hi16 - lo16), 65535.0));
    }
}

std::vector<std::unique_ptr<uint16_t[]>> OldSRExposureCorrection::imageTables16(const PanoramaOptions& settings,
                                                                               const InputImages& images)
{
    std::vector<std::unique_ptr<uint16_t[]>> tables;
    tables.reserve(images.size());
    for (InputImage* image : images) {
        auto table = std::make_unique<uint16_t[]>(65536);
        // The identity goes in first because fillImgLUT_16() returns without writing for an image
        // without an exposure correction.
        for (int v = 0; v < 65536; ++v)
            table[size_t(v)] = uint16_t(v);
        fillImgLUT_16(settings, image, table.get());
        tables.push_back(std::move(table));
    }
    return tables;
}

void OldSRExposureCorrection::convertOldGammaToEmoRExposure(_panoconfig& s, InputImages& images,
                                                            const _matchinfo* records, int count)
{
    // The old global curve.
    const int p = percent(s.exposureCorrectionAmount);
    int64_t oldLo = 0, oldHi = 255;
    double d = 1.0;
    if (s.exposureAutoCorrect) {
        mixLevels(p, s.blackLevel, s.whiteLevel, oldLo, oldHi);
        // The same blend as in totalFactor(), but with the whole, limited percentage, and used as
        // a gamma term.
        d = ((100 - p) + p * s.exposureGain) / 100.0;
    }
    d = brighten(d, s.exposureOffset);
    int oldCurve[256];
    if (usableGamma(d)) {
        limitLevels(oldLo, oldHi);
        for (int i = 0; i < 256; ++i) {
            const double h = double(i - oldLo) * 255.0 / double(oldHi - oldLo);
            // Values under the black level are set to 0 before pow() could get a negative base.
            // With levels 0 and 255 and d = 2, entry 64 becomes 255 x sqrt(64 / 255), about 127.7,
            // stored as 128.
            oldCurve[i] = h < 0.0 ? 0 : entry(255.0 * std::pow(h / 255.0, 1.0 / d), 255.0);
        }
    } else {
        for (int i = 0; i < 256; ++i) // no curve described: compare against no change
            oldCurve[i] = i;
    }

    rebuildTables();
    int lo, hi;
    // Read before the settings are overwritten below, since levels() depends on two of the fields
    // that change; the fits for the images use the same pair.
    levels(s, lo, hi);
    const double range = hi - lo;
    // The E of 0.25 ... 3.93 whose table, with linear values divided by divisor / E, is
    // nearest to target.
    const auto fit = [&](const int* target, double divisor) {
        double bestE = 1.0, best = 0.0;
        for (int k = 0; k < kFitSteps; ++k) {
            // Steps of a fortieth of a doubling: k = 0 gives 0.25, k = 80 gives 1 and k = 159
            // gives about 3.93.
            const double E = std::pow(2.0, 0.025 * k - 2.0);
            double difference = 0.0;
            for (int i = 0; i < 256; ++i) {
                const int trial = entry((response(inverse(i / 255.0) / (divisor / E)) * 255.0 - lo) * 255.0 / range, 255.0);
                difference += std::abs(trial - target[i]) / 256.0;
            }
            // Step 0 sets the first result; after that only a smaller difference replaces it, so a
            // tie keeps the lower E.
            if (k == 0 || difference < best) {
                best = difference;
                bestE = E;
            }
        }
        return bestE;
    };
    // fit() returns a multiplier of the linear values, while exposureGain is part of the divisor,
    // hence the reciprocal.
    const double F = 1.0 / fit(oldCurve, 1.0);

    s.exposureAutoCorrect = true;
    s.exposureOffset = 0.0;
    // Full strength and a zero offset reduce the project's part of totalFactor() to exactly F.
    s.exposureCorrectionAmount = 100.0;
    s.exposureGain = F;

    int global[256];
    for (int i = 0; i < 256; ++i)
        global[i] = entry((response(inverse(i / 255.0) / F) * 255.0 - lo) * 255.0 / range, 255.0);

    // A negative count becomes 0, and records beyond the last image are ignored.
    const int n = std::min<int64_t>(std::max(count, 0), int64_t(images.size()));
    for (int j = 0; j < n && records; ++j) {
        InputImage* image = images[j];
        if (!image || !image->workImage)
            continue;
        const _matchinfo& m = records[j];
        int64_t lo1 = 0, hi1 = 255, lo2 = 0, hi2 = 255;
        double H = 1.0;
        if (s.exposureAutoMatch && image->workImage->matchLutValid) {
            // This strength may lie outside 0 ... 100; the limit only keeps 100 - D and the
            // products within their integer types.
            const int D = std::clamp(m.strength, -1000000, 1000000);
            mixLevels(D, m.inputBlack, m.inputWhite, lo1, hi1);
            mixLevels(D, m.outputBlack, m.outputWhite, lo2, hi2);
            H = ((100 - D) + D * m.gamma) / 100.0;
        }
        // Brightness is in hundredths, so 5000 stands for 50 and raises a term of 1 to 2.
        H = brighten(H, m.brightness / 100.0);
        int composed[256];
        if (usableGamma(H)) {
            limitLevels(lo1, hi1);
            limitLevels(lo2, hi2);
            for (int k = 0; k < 256; ++k) {
                const double v = double(k - lo1) * 255.0 / double(hi1 - lo1);
                // Below the input black point g is 0 or negative and stays so.
                const int g = roundOut(v >= 0.0 ? 255.0 * std::pow(v / 255.0, 1.0 / H)
                                                : -255.0 * std::pow(-v / 255.0, 1.0 / H));
                // A negative g can still land above 0 when the output black is raised: lo2 = 20,
                // hi2 = 255 and g = -10 give about 10.8, so index 10. The clamp keeps the index
                // inside global.
                const double c = std::clamp(lo2 + double(hi2 - lo2) * g / 255.0, 0.0, 255.0);
                composed[k] = global[static_cast<int>(c)];
            }
        } else {
            std::copy(global, global + 256, composed); // no change by this image
        }
        // Dividing by F / E puts the image's factor on top of the new project factor, so E holds
        // only what global does not already cover.
        const double E = fit(composed, F);
        if (ExposureCorrection* e = exposureOf(image))
            e->gain = 1.0 / E;
    }
}

} // namespace cbl::singlerow
