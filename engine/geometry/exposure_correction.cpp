/*
 * Builds the tables that undo one image's exposure, vignetting, white balance and camera response,
 * and corrects single pixels with them. The inverse response comes first from the five parameters,
 * then the forward one by inverting it; updateLUTs combines both with gains and levels. A pixel
 * value is taken to irradiance, scaled there and sent back through the forward response. A changed
 * parameter has no full effect on pixels until updateLUTs has run. Response caches and dither
 * state belong to the thread, not to an object.
 */
#include "engine/geometry/exposure_correction.h"
#include "engine/geometry/response_table.h"
#include <algorithm>
#include <cstring>

namespace cbl::VXRegistration {

thread_local double InvEMoR::puffer_params1[5] = {-100.0, 0.0, 0.0, 0.0, 0.0};
thread_local double InvEMoR::pufferlut_1[InvEMoR::kSize] = {};
thread_local double InvEMoR::puffer_params2[5] = {-100.0, 0.0, 0.0, 0.0, 0.0};
thread_local double InvEMoR::pufferlut_2[InvEMoR::kSize] = {};

thread_local uint32_t g_seed = 12345678u;

namespace {

constexpr int kLast = InvEMoR::kSize - 1;
constexpr double kMinStep = 0.1 / 1024.0; // a tenth of the mean slope
constexpr double kMaxStep = 10.0 / 1024.0;

bool sameParams(const double* a, const double* b)
{
    for (int j = 0; j < 5; ++j)
        if (a[j] != b[j])
            return false;
    return true;
}

// Keeps every step between neighbours within [kMinStep, kMaxStep]: upwards, then downwards.
void monotonePasses(double* t)
{
    for (int i = 1; i <= kLast; ++i) {
        const double prev = t[i - 1];
        if (t[i] < prev + kMinStep)
            t[i] = std::min(prev + kMinStep, 1.0);
        if (t[i] > prev + kMaxStep)
            t[i] = prev + kMaxStep;
    }
    // The cap at 1 can leave a run of equal ones at the top, which only lowering the earlier
    // entries can separate: 1, 1, 1 becomes about 0.9998, 0.9999, 1.
    for (int i = kLast - 1; i >= 0; --i) {
        const double next = t[i + 1];
        if (t[i] > next - kMinStep)
            t[i] = std::max(next - kMinStep, 0.0);
        if (t[i] < next - kMaxStep)
            t[i] = next - kMaxStep;
    }
}

inline uint8_t clampByte(double v)
{
    // Truncation after + 0.5, as for the other byte tables.
    const int k = static_cast<int>(v);
    return static_cast<uint8_t>(std::clamp(k, 0, 255));
}

} // namespace

void InvEMoR::invalidateCache()
{
    // A first parameter of -100 marks a cache as empty; the table stays in place, but no ordinary
    // parameter set compares equal to it.
    puffer_params1[0] = -100.0;
    puffer_params2[0] = -100.0;
}

void InvEMoR::createInvEMoRLut(double* invOut, const double* params)
{
    if (sameParams(params, puffer_params1)) {
        std::memcpy(invOut, pufferlut_1, sizeof pufferlut_1);
        return;
    }
    for (int i = 0; i <= kLast; ++i) {
        double v = g0[i];
        for (int j = 0; j < 5; ++j)
            v += params[j] * hinv[j][i];
        invOut[i] = v;
    }
    monotonePasses(invOut);
    std::memcpy(puffer_params1, params, sizeof puffer_params1);
    std::memcpy(pufferlut_1, invOut, sizeof pufferlut_1);
}

void InvEMoR::createInvEMoRLut(const double* invIn, double* fwdOut, const double* params)
{
    if (sameParams(params, puffer_params2)) {
        std::memcpy(fwdOut, pufferlut_2, sizeof pufferlut_2);
        return;
    }
    // y and the curve both rise, so k only moves forward and one walk covers both tables. Once k
    // reaches 1022 the remaining outputs are 1; the monotone passes then turn flat runs of 0 or 1
    // into small steps.
    int k = 0;
    bool beyond = false;
    for (int j = 0; j <= kLast; ++j) {
        const double y = double(j) / kLast;
        if (!beyond && y < invIn[0]) {
            fwdOut[j] = 0.0; // below the curve's start
            continue;
        }
        while (!beyond && !(invIn[k] <= y && y < invIn[k + 1])) {
            if (++k > kLast - 2)
                beyond = true;
        }
        if (beyond) {
            fwdOut[j] = 1.0;
            continue;
        }
        // The search leaves invIn[k] <= y < invIn[k + 1], so the divisor is positive. With
        // neighbours 0.200 and 0.204 at k = 300, y = 0.203 gives t = 0.75 and 300.75 / 1023, about
        // 0.294.
        const double t = (y - invIn[k]) / (invIn[k + 1] - invIn[k]);
        fwdOut[j] = t * (k + 1) / kLast + (1.0 - t) * k / kLast;
    }
    monotonePasses(fwdOut);
    std::memcpy(puffer_params2, params, sizeof puffer_params2);
    std::memcpy(pufferlut_2, fwdOut, sizeof pufferlut_2);
}

const double ExposureCorrection::default_emor[5] = {3.55, -0.6, 0.17, 0.1, -0.03};

ExposureCorrection::ExposureCorrection()
{
    InvEMoR::invalidateCache();
    updateLUTs();
}

ExposureCorrection::~ExposureCorrection()
{
    delete[] lutG;
    delete[] lutG2D;
    delete[] lutR;
    delete[] lutR2D;
    delete[] lutB;
    delete[] lutB2D;
}

// The byte tables are rebuilt, not shared: copied pointers would be deleted by both objects.
void ExposureCorrection::copyParameters(const ExposureCorrection& s)
{
    if (&s == this)
        return;
    vignettingOn = s.vignettingOn;
    gain = s.gain;
    vig1 = s.vig1;
    vig2 = s.vig2;
    vig3 = s.vig3;
    std::memcpy(emor, s.emor, sizeof emor);
    imageExposure = s.imageExposure;
    fitWeight = s.fitWeight;
    panoExposure = s.panoExposure;
    blackLevel = s.blackLevel;
    whiteLevel = s.whiteLevel;
    useFitWB = s.useFitWB;
    std::memcpy(fitWB, s.fitWB, sizeof fitWB);
    std::memcpy(panoWB, s.panoWB, sizeof panoWB);
    std::memcpy(imageWB, s.imageWB, sizeof imageWB);
    InvEMoR::invalidateCache();
    updateLUTs();
}

void ExposureCorrection::updateLUTs()
{
    InvEMoR::createInvEMoRLut(invLUT, emor);
    InvEMoR::createInvEMoRLut(invLUT, fwdLUT, emor);

    // White ends at 1 or more and black below it, so levelScale never divides by zero. The fields
    // themselves are corrected: black 200 with white 100 becomes black 99.
    blackLevel = std::clamp(blackLevel, 0, 254);
    whiteLevel = std::clamp(whiteLevel, 1, 255);
    if (blackLevel >= whiteLevel)
        blackLevel = whiteLevel - 1;
    levelScale = 255.0 / (whiteLevel - blackLevel);
    blackLevelD = blackLevel;
    const double black = blackLevel;

    // fitWeight blends the fitted gain with 1, so a gain of 2 at weight 0.5 counts as 1.5. A total
    // of zero has no reciprocal and leaves the scale at 1.
    totalGain = (gain * fitWeight + 1.0 - fitWeight) * imageExposure * panoExposure;
    invGain = totalGain == 0.0 ? 1.0 : 1.0 / totalGain;
    redFactor = (useFitWB ? fitWB[0] : 1.0) * panoWB[0] / imageWB[0];
    blueFactor = (useFitWB ? fitWB[2] : 1.0) * panoWB[2] / imageWB[2];

    for (int k = 0; k < kLutSize; ++k) {
        out16LUT[k] = std::clamp((fwdLUT[k] * 65535.0 - black * 256.0) * levelScale, 0.0, 65535.0);
        // Adding 127 before the shift rounds to the nearest byte; 65535 would give 256, hence the
        // clamp.
        out8LUT[k] = static_cast<uint8_t>(std::clamp((static_cast<int>(out16LUT[k]) + 127) >> 8, 0, 255));
    }
    // The response and levels from irradiance to an output byte.
    const auto toByte = [&](double irradiance) {
        return clampByte((readTable(fwdLUT, irradiance) * 255.0 - black) * levelScale + 0.5);
    };

    if (vignettingOn) {
        const auto weighted = [&](double w) { // w = r^2
            // The floor keeps v positive where the polynomial drops to zero or below. With vig3 =
            // -0.4, the others 0, r = 1 and fitWeight 0.5, v is 0.6 and the factor 0.8.
            const double v = std::max(0.01, 1.0 + vig3 * w + vig2 * w * w + vig1 * w * w * w);
            return (1.0 - fitWeight) + fitWeight * v;
        };
        for (int k = 0; k < kLutSize; ++k) {
            const double u = std::min(1.0, double(k) / kLast);
            vigLUT[k] = weighted(u * u);
        }
        for (uint8_t** t : {&lutG2D, &lutR2D, &lutB2D})
            if (!*t)
                *t = new uint8_t[257 * 256];
        const bool balanced = redFactor != 1.0 || blueFactor != 1.0;
        const auto o8 = [&](double x) {
            // The negated test also sends NaN to the first entry, before an index is formed from
            // it.
            if (!(x > 0.0))
                return out8LUT[0];
            return x >= 1.0 ? out8LUT[kLast] : out8LUT[static_cast<int>(x * kLast + 0.5)];
        };
        for (int i = 0; i <= 256; ++i) {
            const double r = i / 256.0;
            const double V = weighted(r * r);
            uint8_t* g = lutG2D + i * 256;
            uint8_t* red = lutR2D + i * 256;
            uint8_t* b = lutB2D + i * 256;
            for (int v = 0; v < 256; ++v) {
                const double C = invLUT[4 * v] / V * invGain;
                if (balanced) {
                    g[v] = o8(C);
                    red[v] = o8(C / redFactor);
                    b[v] = o8(C / blueFactor);
                } else {
                    g[v] = red[v] = b[v] = toByte(C);
                }
            }
        }
    } else {
        // 2D tables from an earlier call stay allocated with their old contents, so vignettingOn
        // tells which set is current.
        std::fill(vigLUT, vigLUT + kLutSize, 1.0);
        for (uint8_t** t : {&lutG, &lutR, &lutB})
            if (!*t)
                *t = new uint8_t[256];
        for (int v = 0; v < 256; ++v) {
            const double lin = readTable(invLUT, v / 255.0) * invGain;
            lutG[v] = toByte(lin);
            lutR[v] = toByte(lin / redFactor);
            lutB[v] = toByte(lin / blueFactor);
        }
    }
}

void ExposureCorrection::apply16bit_i(pixRGBA16& p, double radius) const
{
    // High alpha means empty here: from 65280 (255 * 256) up, all four channels are set to 65535
    // without any lookup.
    if (p.A >= 65280) {
        p.B = p.G = p.R = p.A = 65535;
        return;
    }
    double m = invGain;
    if (vignettingOn)
        m /= readTable(vigLUT, radius);
    const auto lin = [&](uint16_t value) { return readTable(invLUT, value / 65535.0); };
    const auto out = [&](double x) { return static_cast<uint16_t>(readTable(out16LUT, x)); };
    const double xr = lin(p.R) * m / redFactor, xg = lin(p.G) * m, xb = lin(p.B) * m / blueFactor;
    p.R = out(xr);
    p.G = out(xg);
    p.B = out(xb);
}

void ExposureCorrection::apply8bit_dithered(pixRGBA8& p, double radius) const
{
    if (p.A == 255) {
        p.B = p.G = p.R = p.A = 255;
        return;
    }
    double c = invGain;
    if (vignettingOn)
        c /= readTable(vigLUT, radius);
    // The local copy must be stored back at the end, or the next pixel would repeat the same
    // draws. An empty pixel returns before this and leaves the sequence where it was.
    uint32_t seed = g_seed;
    // Upper neighbour with a probability equal to the fraction.
    const auto dither = [&](double x) {
        if (x >= 1.0)
            return out8LUT[kLast];
        // At y = 500.3 entry 501 is taken for about 30 percent of the draws, otherwise entry 500.
        // x is below 1, so i + 1 stays inside the table. A draw can be exactly 0, so the test for
        // a positive fraction keeps a value that lies on an entry at that entry.
        const double y = x > 0.0 ? x * kLast : 0.0;
        const int i = static_cast<int>(y);
        const double fraction = y - i;
        const double rnd = ditherDraw(seed);
        // Without a branch: the choice is random, so a branch would be mispredicted half the time.
        const int up = int(fraction > 0.0) & int(rnd <= fraction);
        return out8LUT[i + up];
    };
    const double lr = invLUT[4 * p.R], lg = invLUT[4 * p.G], lb = invLUT[4 * p.B];
    p.R = dither(lr * c / redFactor);
    p.G = dither(lg * c);
    p.B = dither(lb * c / blueFactor);
    g_seed = seed;
}

void ExposureCorrection::seedDither(uint32_t seed)
{
    g_seed = seed;
}

} // namespace cbl::VXRegistration
