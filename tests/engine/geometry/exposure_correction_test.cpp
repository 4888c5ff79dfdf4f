/*
 * These tests drive the exposure correction from its response curves up to whole pixels. Each one
 * changes public fields of a correction object, calls updateLUTs() to derive gains and tables from
 * them, and then reads the tables or sends grey pixels through the 8-bit dithered or the 16-bit
 * interpolated path. A field change has no effect on the tables until updateLUTs() runs. The
 * response curve caches and the dither seed are per-thread state outside the object, so tests that
 * depend on them first invalidate the cache, set the seed or start a fresh thread.
 */
#include "engine/geometry/exposure_correction.h"
#include <gtest/gtest.h>
#include <cmath>
#include <thread>
#include <vector>

using namespace cbl;
using namespace cbl::VXRegistration;

namespace {

// The irradiance an 8-bit or 16-bit value stands for, read as the correction reads it.
double irradiance16(const ExposureCorrection& e, int value)
{
    // Maps the value onto the 1024 table entries as a fractional position. The index stops at 1022
    // so that i + 1 stays inside the table: 65535 gives p = 1023, i = 1022 and a fraction of 1,
    // which yields exactly entry 1023.
    const double p = value / 65535.0 * 1023.0;
    const int i = std::min(1022, int(p));
    return e.invLUT[i] + (p - i) * (e.invLUT[i + 1] - e.invLUT[i]);
}

// Alpha 0 marks the pixel as filled. Values from 65280 up would make the correction treat it as
// empty and ignore the colour.
pixRGBA16 grey16(uint16_t v)
{
    pixRGBA16 p;
    p.B = p.G = p.R = v;
    p.A = 0;
    return p;
}

pixRGBA8 grey8(uint8_t v)
{
    pixRGBA8 p;
    p.B = p.G = p.R = v;
    p.A = 0;
    return p;
}

} // namespace

TEST(ExposureCorrection, DefaultsAndDerivedValues)
{
    ExposureCorrection e;
    EXPECT_EQ(e.gain, 1.0);
    EXPECT_EQ(e.vig1, 0.1);
    EXPECT_EQ(e.emor[0], 3.55);
    EXPECT_EQ(e.emor[3], -0.03);
    ASSERT_NE(e.lutG, nullptr); // vignetting off: the 256-entry tables only
    EXPECT_NEAR(e.lutG[200], 200, 1);
    EXPECT_EQ(e.lutB2D, nullptr);
    EXPECT_EQ(e.levelScale, 1.0);
    EXPECT_EQ(ExposureCorrection::default_emor[3], 0.1);

    // Both levels are out of range and in the wrong order. White is raised to 1 first and black is
    // then held below it at 0, so the scale is 255 / (1 - 0) = 255 and never a division by zero.
    e.blackLevel = 300;
    e.whiteLevel = 0;
    e.updateLUTs();
    EXPECT_EQ(e.whiteLevel, 1);
    EXPECT_EQ(e.blackLevel, 0);
    EXPECT_EQ(e.levelScale, 255.0);

    e.gain = 0.0; // weighted fully: total gain 0
    e.updateLUTs();
    EXPECT_EQ(e.totalGain, 0.0);
    // A total gain of 0 has no reciprocal, so the inverse falls back to 1 and the tables stay
    // finite.
    EXPECT_EQ(e.invGain, 1.0);

    e.gain = 2.0;
    e.fitWeight = 0.5;
    e.imageExposure = 0.5;
    e.panoExposure = 2.0;
    e.useFitWB = true;
    e.fitWB[0] = 1.2;
    e.panoWB[0] = 2.0;
    e.imageWB[0] = 4.0;
    e.fitWB[2] = 0.8; // ignored with useFitWB off below
    e.updateLUTs();
    // With a fit weight of 0.5 the result lies halfway between the fitted gain 2.0 and 1, hence
    // 1.5. Red combines the fitted factor with the ratio of panorama to image balance: 1.2 * 2.0 /
    // 4.0 = 0.6. Blue has only its fitted 0.8, which drops back to 1 once useFitWB is off.
    EXPECT_DOUBLE_EQ(e.totalGain, 1.5);
    EXPECT_DOUBLE_EQ(e.redFactor, 0.6);
    EXPECT_DOUBLE_EQ(e.blueFactor, 0.8);
    e.useFitWB = false;
    e.updateLUTs();
    EXPECT_DOUBLE_EQ(e.blueFactor, 1.0);
}

TEST(ExposureCorrection, ResponseCacheKeysArePerThread)
{
    // The keys are written by hand and no table is built on this thread, so the values read after
    // the join show whether the other thread's work reached them.
    InvEMoR::puffer_params1[0] = 3.55;
    InvEMoR::puffer_params2[0] = 3.55;
    std::thread other([] {
        ExposureCorrection e; // invalidates this thread's keys only
        EXPECT_EQ(InvEMoR::puffer_params1[0], e.emor[0]); // rebuilt and stored again
    });
    other.join();
    EXPECT_EQ(InvEMoR::puffer_params1[0], 3.55);
    EXPECT_EQ(InvEMoR::puffer_params2[0], 3.55);
    InvEMoR::invalidateCache();
    EXPECT_EQ(InvEMoR::puffer_params1[0], -100.0);
    EXPECT_EQ(InvEMoR::puffer_params2[0], -100.0);
}

// The base curve runs from 0 to 1 and the five correction curves are 0 at both ends, so a weighted
// sum keeps the end points 0 and 1 whatever the parameters are. The middle entries guard against
// tables that are merely zero.
TEST(ExposureCorrection, EmbeddedCurves)
{
    EXPECT_EQ(InvEMoR::g0[0], 0.0);
    EXPECT_NEAR(InvEMoR::g0[511], 0.2489524, 1e-7);
    EXPECT_EQ(InvEMoR::g0[1023], 1.0);
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(InvEMoR::hinv[j][0], 0.0) << j;
        EXPECT_EQ(InvEMoR::hinv[j][1023], 0.0) << j;
        EXPECT_NE(InvEMoR::hinv[j][511], 0.0) << j;
    }
}

TEST(ExposureCorrection, DefaultsAreTheIdentity)
{
    ExposureCorrection e;
    for (int v = 0; v < 256; ++v) {
        EXPECT_NEAR(e.lutG[v], v, 1) << v;
        EXPECT_EQ(e.lutR[v], e.lutG[v]);
        EXPECT_EQ(e.lutB[v], e.lutG[v]);
    }
    // A step of 257 visits 256 values and lands exactly on 65535. The counter is an int because a
    // 16-bit one would wrap past the end and the loop would not finish. The tolerance of 256 is
    // about one 8-bit step.
    for (int v = 0; v <= 65535; v += 257) {
        pixRGBA16 p = grey16(uint16_t(v));
        e.apply16bit_i(p, 0.5);
        EXPECT_NEAR(p.G, v, 256) << v;
        EXPECT_EQ(p.A, 0);
    }
    ExposureCorrection::seedDither(99);
    for (int v = 0; v < 256; v += 5) {
        // Single dithered pixels may land on either neighbouring code, so only the mean is
        // compared: 400 pixels with three channels give 1200 samples for each value.
        double sum = 0.0;
        for (int k = 0; k < 400; ++k) {
            pixRGBA8 p = grey8(uint8_t(v));
            e.apply8bit_dithered(p, 0.5);
            sum += p.R + p.G + p.B;
        }
        EXPECT_NEAR(sum / 1200.0, v, 1.0) << v;
    }
}

TEST(ExposureCorrection, EmptyAndSaturatedPixels)
{
    ExposureCorrection e;
    pixRGBA8 empty8 = grey8(10);
    empty8.A = 255;
    e.apply8bit_dithered(empty8, 0.0);
    EXPECT_EQ(empty8.B + empty8.G + empty8.R + empty8.A, 4 * 255);

    // The limit is where the upper byte of alpha becomes 255: 65280 = 255 * 256 counts as empty,
    // 65279 does not. An empty pixel comes out with colour and alpha at the maximum.
    struct Case {
        uint16_t alpha;
        bool empty;
    } cases[] = {{65280, true}, {65535, true}, {65279, false}};
    for (const Case& c : cases) {
        pixRGBA16 p = grey16(1000);
        p.A = c.alpha;
        e.apply16bit_i(p, 0.0);
        EXPECT_EQ(p.G == 65535 && p.A == 65535, c.empty) << c.alpha;
    }

    // Pushed to irradiance 1 or above: the top entry, and no number drawn.
    e.gain = 0.25;
    e.updateLUTs();
    ExposureCorrection::seedDither(4242);
    pixRGBA8 bright = grey8(250);
    e.apply8bit_dithered(bright, 0.0);
    EXPECT_EQ(bright.G, e.out8LUT[1023]);
    EXPECT_EQ(bright.R, 255);
    EXPECT_EQ(g_seed, 4242u);
    pixRGBA16 bright16 = grey16(60000);
    e.apply16bit_i(bright16, 0.0);
    EXPECT_EQ(bright16.B, uint16_t(e.out16LUT[1023]));
}

TEST(ExposureCorrection, ResponseCurvesAreMonotoneAndInverse)
{
    // These weights are extreme on purpose. The loop below confirms that the plain sum falls
    // somewhere, so the monotone result checked later must come from the curve builder and not
    // from harmless input.
    const double bent[5] = {-12.0, 9.0, -7.0, 5.0, 4.0};
    double raw[1024];
    for (int i = 0; i < 1024; ++i) {
        raw[i] = InvEMoR::g0[i];
        for (int j = 0; j < 5; ++j)
            raw[i] += bent[j] * InvEMoR::hinv[j][i];
    }
    bool falls = false;
    for (int i = 1; i < 1024; ++i)
        falls = falls || raw[i] < raw[i - 1];
    ASSERT_TRUE(falls) << "the raw sum must not be monotone for this case";

    const double sets[][5] = {{3.55, -0.6, 0.17, -0.03, 0.0}, {3.55, -0.6, 0.17, 0.1, -0.03},
                              {2.6, 0.1, 0.4, -0.15, 0.15}, {-12.0, 9.0, -7.0, 5.0, 4.0}};
    for (const auto& params : sets) {
        InvEMoR::invalidateCache();
        double inv[1024], fwd[1024];
        // The inverse must be built first, since the second call takes it as input for the forward
        // curve. The cache is cleared before each set so that both are computed and not copied.
        InvEMoR::createInvEMoRLut(inv, params);
        InvEMoR::createInvEMoRLut(inv, fwd, params);
        for (const double* t : {inv, fwd})
            for (int i = 1; i < 1024; ++i) {
                if (t[i] >= 1.0 || t[i - 1] <= 0.0)
                    continue; // clamped by a pass
                // Neighbouring entries may differ by 0.1 to 10 times 1/1024, so the slope is
                // bounded on both sides. The lower bound keeps a curve invertible, and 1e-12 only
                // absorbs rounding.
                const double step = t[i] - t[i - 1];
                EXPECT_GE(step, 0.1 / 1024 - 1e-12) << params[0] << " at " << i;
                EXPECT_LE(step, 10.0 / 1024 + 1e-12) << params[0] << " at " << i;
            }
        // forward(inverse(x)) = x for responses the fit can reach, wherever no pass bent
        // either curve: where the inverse rises at its steepest allowed step, the forward is
        // held at its flattest one.
        if (params[0] < 2.5)
            continue;
        for (int i = 0; i < 1024; ++i) {
            if (inv[i] <= 0.0 || inv[i] >= 1.0)
                continue;
            // Reads the forward curve between entries at the height the inverse gave. For inv[i] =
            // 0.25, p is 255.75, so the result is entry 255 plus 0.75 of the step to entry 256. It
            // must return to i / 1023 within one table step.
            const double p = inv[i] * 1023.0;
            const int k = std::min(1022, int(p));
            if (fwd[k + 1] - fwd[k] <= 0.1 / 1024 + 1e-12 || fwd[k + 1] >= 1.0)
                continue;
            const double back = fwd[k] + (p - k) * (fwd[k + 1] - fwd[k]);
            EXPECT_NEAR(back, i / 1023.0, 1.0 / 1023) << params[0] << " at " << i;
        }
    }
}

TEST(ExposureCorrection, ResponseCachesServeEqualParameters)
{
    const double params[5] = {3.0, -0.2, 0.3, 0.05, 0.02};
    double inv[1024], fwd[1024];
    InvEMoR::createInvEMoRLut(inv, params);
    InvEMoR::createInvEMoRLut(inv, fwd, params);
    const double realInv = inv[300], realFwd = fwd[300];
    InvEMoR::pufferlut_1[300] = -7.0; // marks what a copy from the cache would hand out
    InvEMoR::pufferlut_2[300] = -8.0;
    InvEMoR::createInvEMoRLut(inv, params);
    // The inverse passed in now holds the planted -7, yet the forward curve still comes from the
    // cache: a hit depends on the five parameters alone and not on the table handed in.
    InvEMoR::createInvEMoRLut(inv, fwd, params);
    EXPECT_EQ(inv[300], -7.0);
    EXPECT_EQ(fwd[300], -8.0);
    // One changed key element is enough to miss. The inverse is rebuilt before the forward curve,
    // because otherwise the planted -7 would be part of the input for that build.
    InvEMoR::puffer_params1[0] = -100.0;
    InvEMoR::puffer_params2[0] = -100.0;
    InvEMoR::createInvEMoRLut(inv, params);
    EXPECT_EQ(inv[300], realInv);
    InvEMoR::createInvEMoRLut(inv, fwd, params);
    EXPECT_EQ(fwd[300], realFwd);
}

TEST(ExposureCorrection, ConcurrentBuildsMatchSerialOnes)
{
    constexpr int kThreads = 8;
    double params[kThreads][5];
    std::vector<std::vector<double>> serial(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        const double p[5] = {2.6 + 0.15 * t, -0.6 + 0.05 * t, 0.1 + 0.03 * t, 0.1 - 0.02 * t, -0.05 + 0.01 * t};
        std::copy(p, p + 5, params[t]);
        InvEMoR::invalidateCache();
        // One vector holds both curves, the inverse in the first 1024 entries and the forward in
        // the rest, so a single comparison covers the pair.
        std::vector<double> tables(2048);
        InvEMoR::createInvEMoRLut(tables.data(), params[t]);
        InvEMoR::createInvEMoRLut(tables.data(), tables.data() + 1024, params[t]);
        serial[t] = tables;
    }
    std::vector<int> mismatches(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            std::vector<double> tables(2048);
            for (int round = 0; round < 40; ++round) {
                // Alternating with a neighbour's parameters defeats the cache.
                const double* p = round % 2 ? params[(t + 1) % kThreads] : params[t];
                const std::vector<double>& expected = serial[round % 2 ? (t + 1) % kThreads : t];
                InvEMoR::createInvEMoRLut(tables.data(), p);
                InvEMoR::createInvEMoRLut(tables.data(), tables.data() + 1024, p);
                mismatches[t] += tables != expected;
            }
        });
    for (std::thread& t : threads)
        t.join();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(mismatches[t], 0) << t;
}

TEST(ExposureCorrection, DitherGeneratorAndSeeding)
{
    // A new thread is needed to see the initial seed, since earlier tests have reseeded this one.
    // The draw is taken from the upper bits of the new state: 733229785 >> 16 = 11188, divided by
    // 32767. Working on a copy leaves g_seed alone.
    std::thread fresh([] {
        EXPECT_EQ(g_seed, 12345678u);
        uint32_t s = g_seed;
        EXPECT_EQ(ditherDraw(s), 11188.0 / 32767.0);
        EXPECT_EQ(s, 733229785u);
        ditherDraw(s);
        EXPECT_EQ(s, 4078348856u);
    });
    fresh.join();

    ExposureCorrection e;
    e.gain = 1.37; // between codes, so draws decide
    e.updateLUTs();
    // Reseeds before each run, so the bytes depend on the seed and not on earlier draws. The greys
    // run from 40 to 239.
    const auto run = [&e](uint32_t seed) {
        ExposureCorrection::seedDither(seed);
        std::vector<uint8_t> bytes;
        for (int k = 0; k < 300; ++k) {
            pixRGBA8 p = grey8(uint8_t(40 + k % 200));
            e.apply8bit_dithered(p, 0.0);
            bytes.insert(bytes.end(), {p.B, p.G, p.R});
        }
        return bytes;
    };
    const std::vector<uint8_t> here = run(77);
    std::vector<uint8_t> there;
    std::thread other([&] { there = run(77); });
    other.join();
    EXPECT_EQ(here, there);
    EXPECT_EQ(run(77), here);
    EXPECT_NE(run(78), here);
}

TEST(ExposureCorrection, DitheredPatchAveragesToTheExactValue)
{
    // A gain that puts value 100 between two output codes, well inside the step.
    ExposureCorrection e;
    const int v = 100;
    double y = 0.0;
    int i = 0;
    // Neighbouring output entries often hold the same code, because 1024 entries share 256 codes,
    // and dithering would then change nothing. The search moves the gain until the position falls
    // well between two different codes.
    for (double gain = 1.3; gain < 1.5; gain += 0.002) {
        e.gain = gain;
        e.updateLUTs();
        y = e.invLUT[4 * v] * e.invGain * 1023.0;
        i = int(y);
        if (e.out8LUT[i] != e.out8LUT[i + 1] && y - i > 0.3 && y - i < 0.7)
            break;
    }
    ASSERT_NE(e.out8LUT[i], e.out8LUT[i + 1]) << "no case between two codes";
    // This is the linear mix that the dithering should average to. With codes 80 and 81 and a
    // fraction of 0.4 it is 80.4. For codes one apart the mean of 10000 draws has a standard error
    // of at most 0.005, so 0.02 leaves ample room.
    const double exact = e.out8LUT[i] + (y - i) * (e.out8LUT[i + 1] - e.out8LUT[i]);
    ExposureCorrection::seedDither(5);
    double sum = 0.0;
    for (int k = 0; k < 10000; ++k) {
        pixRGBA8 p = grey8(uint8_t(v));
        e.apply8bit_dithered(p, 0.0);
        sum += p.G;
    }
    EXPECT_NEAR(sum / 10000.0, exact, 0.02);
}

TEST(ExposureCorrection, VignettingAndWhiteBalance)
{
    ExposureCorrection e;
    e.vig1 = e.vig2 = 0.0;
    e.vig3 = -0.3;
    e.updateLUTs(); // off: flat table, radius ignored
    for (double v : e.vigLUT)
        ASSERT_EQ(v, 1.0);
    pixRGBA16 centre = grey16(20000), corner = grey16(20000);
    e.apply16bit_i(centre, 0.0);
    e.apply16bit_i(corner, 1.0);
    EXPECT_EQ(centre.G, corner.G);
    EXPECT_EQ(e.lutG2D, nullptr);

    e.vignettingOn = true;
    e.updateLUTs();
    ASSERT_NE(e.lutG2D, nullptr);
    ASSERT_NE(e.lutG, nullptr); // the first set is kept
    EXPECT_DOUBLE_EQ(e.vigLUT[0], 1.0);
    // Only the third coefficient is set, so the falloff at radius 1 is 1 - 0.3 = 0.7. The
    // correction divides by it, which raises the corner's irradiance by 1 / 0.7, about 1.43. The
    // ratio is taken in irradiance because pixel values are not linear.
    EXPECT_NEAR(e.vigLUT[1023], 0.7, 1e-12);
    centre = grey16(20000);
    corner = grey16(20000);
    e.apply16bit_i(centre, 0.0);
    e.apply16bit_i(corner, 1.0);
    const double in = irradiance16(e, 20000);
    EXPECT_NEAR(irradiance16(e, centre.G) / in, 1.0, 0.005);
    EXPECT_NEAR(irradiance16(e, corner.G) / in, 1.0 / 0.7, 0.005);
    // The radius rows of the byte tables: the corner row brightens, the centre row not.
    EXPECT_NEAR(e.lutG2D[100], 100, 1);
    // The two-dimensional tables are indexed by radius row * 256 + value, so this reads value 100
    // in row 256.
    EXPECT_GT(e.lutG2D[256 * 256 + 100], e.lutG2D[100] + 20);

    ExposureCorrection w;
    w.useFitWB = true;
    w.fitWB[0] = 2.0;
    w.updateLUTs();
    EXPECT_DOUBLE_EQ(w.redFactor, 2.0);
    pixRGBA16 p = grey16(30000);
    w.apply16bit_i(p, 0.0);
    // The red factor divides: a factor of 2 halves the red irradiance, while green keeps its value
    // within the usual tolerance.
    EXPECT_NEAR(irradiance16(w, p.R) / irradiance16(w, 30000), 0.5, 0.005);
    EXPECT_NEAR(p.G, 30000, 256);
    EXPECT_LT(w.lutR[150], w.lutG[150]);
}
