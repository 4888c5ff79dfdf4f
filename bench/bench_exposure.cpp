// Exposure correction per pixel (16-bit interpolated, 8-bit dithered), the table rebuild
// with vignetting, and the exposure fit on 10,000 samples over 20 images on one core:
// solve time, iterations and the share of evaluations that rebuilt response tables.
#include "engine/geometry/exposure_correction.h"
#include "engine/registration/exposure_fit.h"
#include "engine/registration/trust_region_lm.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <random>
#include <vector>

using namespace cbl;
using namespace cbl::VXRegistration;

namespace {

// Measures exposure correction at three levels: applying prepared tables to pixels, rebuilding
// those tables, and fitting exposure parameters to made-up samples. The two apply runs share one
// correction from corrected() and random pixels from pixels(). The fit run first simulates a ring
// of images with known response and gains, then solves it from the same starting values in each
// iteration. Finally it times the curve rebuild separately, to weigh the number of table builds.
constexpr int kPixels = 1 << 16;

ExposureCorrection& corrected()
{
    static ExposureCorrection e;
    // The fields are set before updateLUTs(), which builds the tables from them. The static flag
    // makes this happen once, however often the benchmarks are called.
    static bool ready = [] {
        e.gain = 1.3;
        e.vignettingOn = true;
        e.vig3 = -0.3;
        e.useFitWB = true;
        e.fitWB[0] = 1.1;
        e.fitWB[2] = 0.9;
        e.updateLUTs();
        return true;
    }();
    (void)ready;
    return e;
}

template <typename P>
std::vector<P> pixels(int shift)
{
    // The fixed seed gives the same pixels in each run. The generator yields 32 bits, so a shift
    // of 16 leaves a 16-bit component and a shift of 24 leaves 8 bits.
    std::mt19937 rng(1);
    std::vector<P> v(kPixels);
    for (P& p : v) {
        p.B = typename P::component_type(rng() >> shift);
        p.G = typename P::component_type(rng() >> shift);
        p.R = typename P::component_type(rng() >> shift);
        p.A = 0;
    }
    return v;
}

void BM_Apply16(benchmark::State& state)
{
    const ExposureCorrection& e = corrected();
    const std::vector<pixRGBA16> source = pixels<pixRGBA16>(16);
    std::vector<pixRGBA16> work(kPixels);
    for (auto _ : state) {
        // The correction works in place, so the source is copied back first; otherwise each
        // iteration would correct the previous result. The copy is included in the rate.
        std::memcpy(work.data(), source.data(), sizeof(pixRGBA16) * kPixels);
        // The second argument runs from 0 to 1 in 1024 steps and starts over, 64 times across the
        // 65,536 pixels.
        for (int i = 0; i < kPixels; ++i)
            e.apply16bit_i(work[i], (i & 1023) / 1023.0);
        benchmark::DoNotOptimize(work.data());
    }
    state.counters["Mpx/s"] = benchmark::Counter(double(state.iterations()) * kPixels / 1e6, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Apply16);

void BM_Apply8Dithered(benchmark::State& state)
{
    const ExposureCorrection& e = corrected();
    const std::vector<pixRGBA8> source = pixels<pixRGBA8>(24);
    std::vector<pixRGBA8> work(kPixels);
    for (auto _ : state) {
        std::memcpy(work.data(), source.data(), sizeof(pixRGBA8) * kPixels);
        for (int i = 0; i < kPixels; ++i)
            e.apply8bit_dithered(work[i], (i & 1023) / 1023.0);
        benchmark::DoNotOptimize(work.data());
    }
    state.counters["Mpx/s"] = benchmark::Counter(double(state.iterations()) * kPixels / 1e6, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Apply8Dithered);

void BM_UpdateLUTsWithVignetting(benchmark::State& state)
{
    ExposureCorrection e;
    e.vignettingOn = true;
    e.vig3 = -0.3;
    int k = 0;
    for (auto _ : state) {
        e.emor[4] = 0.001 * (k++ & 1); // alternating parameters: the curves are rebuilt too
        e.updateLUTs();
        benchmark::DoNotOptimize(e.lutG2D);
    }
    state.SetLabel("rebuilds response curves, then 3 x 257 x 256 byte tables");
}
BENCHMARK(BM_UpdateLUTsWithVignetting)->Unit(benchmark::kMicrosecond);

// 20 images in a ring with neighbour overlaps, 500 samples per overlap, made by a known
// camera; the fit runs on the calling thread (no pool workers).
void BM_ExposureFit(benchmark::State& state)
{
    constexpr int kImages = 20, kPerPair = 500;
    const double truth[5] = {3.1, -0.35, 0.25, 0.05, 0.02};
    double inv[1024], fwd[1024];
    // inv is filled first and then passed along with fwd; the timing loop at the end keeps the
    // same order.
    InvEMoR::createInvEMoRLut(inv, truth);
    InvEMoR::createInvEMoRLut(inv, fwd, truth);
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    std::vector<double> gains(kImages);
    // Gains lie between 0.6 and 1.4.
    for (double& g : gains)
        g = 0.6 + 0.8 * u(rng);
    // Simulates one 8-bit reading: scene light e times the image's gain, darkened by up to 20 %
    // towards r = 1, clipped at 1 and sent through the response curve with linear interpolation.
    // For x = 0.5, p is 511.5 and the result lies halfway between entries 511 and 512. The index
    // stops at 1022 so that i + 1 stays in the table; x = 1 then lands exactly on entry 1023.
    const auto observe = [&](int j, double e, double r) {
        const double x = std::min(1.0, e * gains[j] * (1.0 - 0.2 * r * r));
        const double p = x * 1023.0;
        const int i = std::min(1022, int(p));
        return uint8_t(std::lround((fwd[i] + (p - i) * (fwd[i + 1] - fwd[i])) * 255.0));
    };
    std::vector<_ExposureSample> samples;
    for (int a = 0; a < kImages; ++a)
        for (int k = 0; k < kPerPair; ++k) {
            // The ring closes here: image 19 is paired with image 0.
            const int b = (a + 1) % kImages;
            _ExposureSample s;
            s.imageA = a;
            s.imageB = b;
            s.radiusA = u(rng);
            s.radiusB = u(rng);
            // Both images see the same light, so their readings differ only through gain, radius
            // and rounding.
            const double e = 0.03 + 0.5 * u(rng);
            const uint8_t va = observe(a, e, s.radiusA), vb = observe(b, e, s.radiusB);
            // Three equal channels make the samples grey; the fourth byte stays 0.
            const uint8_t pa[4] = {va, va, va, 0}, pb[4] = {vb, vb, vb, 0};
            std::memcpy(&s.colourA, pa, 4);
            std::memcpy(&s.colourB, pb, 4);
            samples.push_back(s);
        }
    samples.resize(10000);
    int iterations = 0;
    int64_t builds = 0, evaluations = 0;
    double buildSeconds = 0.0;
    for (auto _ : state) {
        // New records for each iteration, so the solver does not start from a finished solution.
        std::vector<_ImgExposureParams> records(kImages);
        // Image 0 is held fixed, and the others are solved relative to it.
        records[0].fixed = true;
        for (auto& r : records)
            r.vignetting[0] = r.vignetting[1] = r.vignetting[2] = 0.01;
        MinimizeExposureTask task(kImages, records.data(), samples.data(), int(samples.size()), true, false, false,
                                  false);
        TrustRegionLM solver;
        solverTerminationType termination = termNone;
        solver.solve(task, exposureSolverOptions(), termination, task.residualLists.lists(), task.residualListTotal,
                     nullptr, {});
        // These are overwritten and not summed, so the counters describe the last solve.
        iterations = solver.statistics().iterations;
        // A Jacobian is counted as one evaluation per parameter: 12 full evaluations and 10
        // Jacobians with 30 parameters make 312.
        evaluations = solver.statistics().fullEvaluations + solver.statistics().jacobians * task.numParameters;
        builds = task.tableBuilds.load();
    }
    // The cost of one uncached rebuild of both curves, to put the builds in proportion.
    {
        double p[5] = {3.0, -0.3, 0.2, 0.0, 0.0};
        const auto t0 = std::chrono::steady_clock::now();
        for (int k = 0; k < 200; ++k) {
            // A slightly different parameter each time, so no call repeats the previous one.
            p[4] = 1e-6 * k;
            InvEMoR::createInvEMoRLut(inv, p);
            InvEMoR::createInvEMoRLut(inv, fwd, p);
        }
        buildSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / 200;
    }
    state.counters["iterations"] = iterations;
    state.counters["evaluations"] = double(evaluations);
    state.counters["tableBuilds"] = double(builds);
    // An upper bound, because each build is charged the full cost of both curves: 400 builds at
    // 0.5 ms give 0.2 s.
    state.counters["rebuildSecondsUpperBound"] = buildSeconds * double(builds);
}
BENCHMARK(BM_ExposureFit)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
