/*
 * Derives the tone settings of a whole panorama from statistics of its images: means, sample
 * counts, gains and a brightness histogram. The functions share no state and do not call each
 * other, so the caller carries each result on to the next step. Empty lists are accepted.
 */
#include "engine/document/exposure_levels.h"
#include "engine/geometry/response_table.h"
#include "engine/geometry/exposure_correction.h"

#include <algorithm>
#include <cmath>

namespace cbl::exposure_levels {

int referenceIndex(const std::vector<double>& means)
{
    int best = -1;
    double distance = 255.0;
    for (size_t k = 0; k < means.size(); ++k) {
        const double d = std::fabs(means[k] - 128.0);
        if (d < distance) {
            distance = d;
            best = static_cast<int>(k);
        }
    }
    // Every mean at 255 or beyond still needs a reference.
    return best < 0 && !means.empty() ? 0 : best;
}

int thinningStep(const std::vector<int>& counts, int maxTotal, int64_t& total)
{
    const auto taken = [&](int step) {
        int64_t a = 0;
        // Rounds up per list, so a short list still gives a sample: 5 values at step 2 give 3, and
        // 1 value at step 4 gives 1.
        for (int c : counts)
            a += (std::max(c, 0) + step - 1) / step;
        return a;
    };
    int step = 1;
    total = taken(1);
    if (total > maxTotal) {
        step = 2;
        total = taken(2);
    }
    if (total > maxTotal) {
        step = 4;
        total = taken(4);
    }
    return step;
}

double normalisationGain(const std::vector<double>& gains)
{
    if (gains.empty())
        return 1.0;
    double sum = 0.0;
    for (double g : gains)
        sum += g > 0.0 ? std::log2(g) : 0.0;
    // Gains 2 and 8 have log2 values 1 and 3, mean 2, so the result is 0.25. A gain of 0 or less
    // adds nothing to the sum but still counts in the divisor.
    const double G = std::pow(2.0, -sum / double(gains.size()));
    return std::isfinite(G) && G > 0.0 ? G : 1.0;
}

void toneTable(const double emor[5], double gain, uint8_t table[256])
{
    constexpr int n = VXRegistration::InvEMoR::kSize;
    double inv[n], fwd[n];
    VXRegistration::InvEMoR::createInvEMoRLut(inv, emor);
    VXRegistration::InvEMoR::createInvEMoRLut(inv, fwd, emor);
    for (int v = 0; v < 256; ++v) {
        const double e = VXRegistration::readTable(inv, v / 255.0);
        const double y = std::clamp(e / gain, 0.0, 1.0);
        table[v] = static_cast<uint8_t>(std::clamp(static_cast<int>(VXRegistration::readTable(fwd, y) * 255.0), 0, 255));
    }
}

Levels levelsOf(const uint64_t counts[256], uint64_t total)
{
    // Below 100 samples this is 0, so both scans stop at their first entry and the levels become 0
    // and 255.
    const uint64_t T = total / 100;
    int b = 0;
    uint64_t sum = 0;
    for (int v = 0; v < 256; ++v) {
        sum += counts[v];
        if (sum >= T) {
            b = v;
            break;
        }
    }
    int w = -1;
    sum = 0;
    for (int v = 255; v >= 0; --v) {
        sum += counts[v];
        if (sum >= T) {
            w = v;
            break;
        }
    }
    Levels l;
    l.black = (std::min(b, 100) + 10) / 20;
    // Integer division after the limits: w = 200 gives 25275 / 100 = 252, and b = 30 gives 40 / 20
    // = 2.
    l.white = w < 0 ? 255 : (std::max(w, 170) * 5 + 24275) / 100;
    return l;
}

} // namespace cbl::exposure_levels
