#pragma once
// Brightness tables of single-row images from the default camera response, the project's
// levels, brightness and normalising factor and each image's matching gain; and the one-time
// conversion of old gamma-curve exposure settings into that form.
#include "engine/document/input_image.h"
#include "engine/singlerow/match_info.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace cbl {
struct _panoconfig;
class PanoramaOptions;
} // namespace cbl

namespace cbl::singlerow {

class OldSRExposureCorrection {
public:
    static constexpr int kLutSize = 1024;
    static double inv_emor_lut[kLutSize]; // pixel value 0 ... 1 to linear value
    static double emor_lut[kLutSize];     // linear value to pixel value 0 ... 1

    // The 8-bit table (exposureLut) of every image with a working image and an exposure
    // correction; lutValid says which were built.
    static void updateImgLUTsOld(const PanoramaOptions& settings, InputImages& images);
    // 65536 entries for 16-bit rendering; the table is left alone without an image or
    // without its exposure correction.
    static void fillImgLUT_16(const PanoramaOptions& settings, InputImage* image, uint16_t* table);
    // One such table per image, in image order; the identity where an image has no exposure
    // correction.
    static std::vector<std::unique_ptr<uint16_t[]>> imageTables16(const PanoramaOptions& settings,
                                                                  const InputImages& images);
    // Rewrites the old settings and the images' gains so that the tables reproduce the old
    // curves. records holds count entries in image order; images past them keep their gain.
    static void convertOldGammaToEmoRExposure(_panoconfig& settings, InputImages& images,
                                              const _matchinfo* records, int count);

    // Output black and white of the levels (0 and 255 with levels off).
    static void levels(const _panoconfig& settings, int& lo, int& hi);
    // The divisor of an image's linear values.
    static double totalFactor(const PanoramaOptions& settings, const InputImage& image);

    // The default response tables (inv_emor_lut, emor_lut) and their linear lookups; an
    // argument of 1 or more gives the last entry, a negative one the first.
    static void rebuildTables();
    static double inverse(double x);
    static double response(double y);
};

} // namespace cbl::singlerow
