// Chained exposure matching of the row and the black and white levels of the whole panorama.
#include "engine/singlerow/panorama_single_row.h"

#include "engine/geometry/exposure_correction.h"
#include "engine/singlerow/old_sr_exposure_correction.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace cbl::singlerow {

namespace {

using Table = OldSRExposureCorrection;
// Steps of 0.05 stops from -2 give factors from 0.25 up to about 3.86; trial 40 is factor 1.
constexpr int kTrials = 80;

// The grey counts of from, each level moved to the level the table gives.
void remapGrey(Histogram::Channel& to, const Histogram::Channel& from, const unsigned char* table)
{
    // Counts are gathered aside, so to and from may be the same channel. Levels mapped to one
    // value are added up. The statistics are not touched: evaluate has to follow.
    uint32_t counts[256] = {};
    for (int v = 0; v < 256; ++v)
        counts[table[v]] += from.count[v];
    std::copy(counts, counts + 256, to.count);
}

// Clamps before rounding, so the result fits a byte: 0.5 gives 128 and 1.2 gives 255.
int tableEntry(double t) { return static_cast<int>(std::clamp(t * 255.0, 0.0, 255.0) + 0.5); }

PanoImage* workOf(InputImages& images, size_t i) { return i < images.size() && images[i] ? images[i]->workImage : nullptr; }

} // namespace

// Goes from left to right, matching the right image of each overlap to its left one. The table
// written for an image in one step is applied to it as the left image of the next, so corrections
// carry along the row. The first image gets no table here and serves as the reference.
void PanoramaSingleRow::matchExposureChain(bool skipLast)
{
    Table::rebuildTables();
    size_t count = overlaps.size();
    if (skipLast && count > 0)
        --count;
    for (size_t i = 0; i < count; ++i) {
        PanoImage* L = workOf(images, i);
        PanoImage* R = workOf(images, i + 1);
        const Overlap* o = overlaps[i];
        if (!L || !R || !o)
            continue;
        // Works on copies, so the histograms kept in the overlap stay as measured.
        Histogram A = o->leftWarpedHistogram;
        Histogram B = o->rightWarpedHistogram;
        if (L->matchLutValid)
            remapGrey(A.grey, o->leftWarpedHistogram.grey, L->matchLut);
        if (R->matchLutValid)
            remapGrey(B.grey, o->rightWarpedHistogram.grey, R->matchLut);
        A.evaluate();
        B.evaluate();
        uint64_t counted = 0;
        for (uint32_t c : B.grey.count)
            counted += c;
        // Too few counted pixels, under a twentieth of the right image, give no reliable match:
        // 1000 x 400 needs 20000. The image then keeps the table state it had.
        if (counted < uint64_t(int64_t(R->width) * R->height / 20))
            continue;
        // Every trial starts from this copy; remapping the previous result would pile up the
        // factors.
        const Histogram::Channel base = B.grey;
        int best = 0;
        int bestD = -1;
        unsigned char trial[256];
        for (int W = 0; W < kTrials; ++W) {
            const double k = std::pow(2.0, 0.05 * W - 2.0);
            for (int j = 0; j < 256; ++j)
                trial[j] = static_cast<unsigned char>(tableEntry(Table::response(Table::inverse(j / 255.0) * k)));
            remapGrey(B.grey, base, trial);
            B.evaluate();
            // The difference is cut to whole levels, and of equal trials the first, with the
            // lowest factor, wins.
            const int d = std::abs(static_cast<int>(B.grey.mean - A.grey.mean));
            if (bestD < 0 || d < bestD) {
                bestD = d;
                best = W;
            }
        }
        VXRegistration::ExposureCorrection* e = images[i + 1]->projection.exposure;
        // The gain is the inverse of the brightening, drawn slightly towards 1: trial 40 gives 1,
        // and trial 60, factor 2, gives 0.92 / 2 + 0.08 = 0.54.
        if (e)
            e->gain = 0.92 / std::pow(2.0, 0.05 * best - 2.0) + 0.08;
        const double g = e ? e->gain : 1.0;
        // Dividing by the gain brightens when it is below 1. Without an exposure record the gain
        // is 1 and levels stay practically as they are.
        for (int j = 0; j < 256; ++j)
            R->matchLut[j] = static_cast<unsigned char>(
                std::clamp(static_cast<int>(Table::response(Table::inverse(j / 255.0) / g) * 255.0 + 0.5), 0, 255));
        R->matchLutValid = true;
    }
}

void PanoramaSingleRow::exposureLevels()
{
    Table::rebuildTables();
    Histogram total;
    double gains = 0.0;
    for (InputImage* image : images) {
        PanoImage* work = image ? image->workImage : nullptr;
        if (!work)
            continue;
        Histogram h(work);
        // The match table is passed in so that the sum counts matched levels, not the raw ones;
        // matchExposureChain therefore has to run first.
        h.calculate(image->projection, work->matchLutValid ? work->matchLut : nullptr);
        for (int v = 0; v < 256; ++v) {
            total.red.count[v] += h.red.count[v];
            total.green.count[v] += h.green.count[v];
            total.blue.count[v] += h.blue.count[v];
            total.grey.count[v] += h.grey.count[v];
        }
        total.total += h.total;
        gains += image->projection.exposure ? image->projection.exposure->gain : 1.0;
    }
    _panoconfig& config = options->panoConfig;
    double G = 1.0;
    if (!images.empty() && images[0] && images[0]->workImage) {
        G = gains / double(images.size());
        // This equals 1 / G: a mean gain of 0.8 gives 1.25.
        config.exposureGain = std::pow(2.0, -std::log2(G));
    }
    unsigned char global[256];
    for (int i = 0; i < 256; ++i)
        global[i] = static_cast<unsigned char>(std::clamp(
            static_cast<int>(Table::response(std::clamp(Table::inverse(i / 255.0) * G, 0.0, 1.0)) * 255.0), 0, 255));
    const Histogram::Channel grey = total.grey;
    // Only grey is moved by the mean gain, and it alone feeds the levels below.
    remapGrey(total.grey, grey, global);
    total.evaluate();
    exposureLevelsFrom(total.grey.count);
}

// Expects 256 counts. The levels are the points where one percent of the pixels has been passed
// from either end.
void PanoramaSingleRow::exposureLevelsFrom(const uint32_t* grey)
{
    uint64_t pixels = 0;
    for (int v = 0; v < 256; ++v)
        pixels += grey[v];
    // Below 100 pixels the limit is 0, so the scans stop at once at 0 and 255.
    const uint64_t limit = pixels / 100;
    int black = -1;
    int white = -1;
    uint64_t sum = 0;
    for (int v = 0; v < 256 && black < 0; ++v)
        if ((sum += grey[v]) >= limit)
            black = v;
    sum = 0;
    for (int v = 255; v >= 0 && white < 0; --v)
        if ((sum += grey[v]) >= limit)
            white = v;
    _panoconfig& config = options->panoConfig;
    // Uses a quarter of the black point, rounded, so the result lies between 0 and 25: 40 gives
    // 1050 / 100 = 10.
    config.blackLevel = black < 0 ? 0 : (25 * std::min(black, 100) + 50) / 100;
    // Pulls the white point towards 255 in the same way: 255 stays 255, and 170 or less gives
    // 23425 / 100 = 234.
    config.whiteLevel = white < 0 ? 255 : (25 * std::max(white, 170) + 19175) / 100;
}

} // namespace cbl::singlerow
