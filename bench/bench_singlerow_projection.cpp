// Single-row warp throughput (pixels/s, one core): the plane projection alone, with each
// vignetting path, the old model; and the 16-bit old-style exposure table build.
#include "engine/document/panorama_options.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/singlerow/old_sr_exposure_correction.h"
#include "engine/singlerow/singlerow_tables.h"
#include "engine/singlerow/sr_plane_projection.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace cbl;
using namespace cbl::singlerow;
using VXRegistration::ExposureCorrection;

namespace {

constexpr int kW = 3000, kH = 2000;

enum class Path { None, Hsv, Exposure };

// Turns on one vignetting path at a time: Hsv gets a non-zero amount, Exposure gets the pointer,
// None gets neither. The tables are filled before the projection is built. The projection is
// handed the bare exposure pointer, so the caller must keep that object alive as long as the
// projection.
std::unique_ptr<SRPlaneProjection> projection(bool old, Path path, int sixteen, ExposureCorrection* exposure)
{
    fillSingleRowTables();
    // Horizon at 0.35: the current model is tilted.
    return std::make_unique<SRPlaneProjection>(old, kW, kH, 36, 24, 24.0, 0.35, 0.0, nullptr, false,
                                               path == Path::Hsv ? 40.0 : 0.0, 0.5, sixteen,
                                               path == Path::Exposure ? exposure : nullptr);
}

void warp(benchmark::State& state, bool old, Path path, int sixteen)
{
    // Declared before p, and so destroyed after it. The tables are updated once both fields are
    // set, as they are derived from them.
    ExposureCorrection exposure;
    exposure.vig3 = -0.3;
    exposure.vignettingOn = true;
    exposure.updateLUTs();
    const auto p = projection(old, path, sixteen, &exposure);
    // One iteration computes one output row, whose width is that of the warped image and need not
    // be kW.
    const int w = p->warpedWidth;
    std::vector<uint64_t> row(w);
    int y = 0;
    for (auto _ : state) {
        for (int x = 0; x < w; ++x) {
            double sx, sy;
            p->getPixel(x, y, &sx, &sy);
            // Without vignetting the coordinates are merely folded into the buffer, so that
            // getPixel has a used result. Otherwise the input pixel varies with x, in the lowest
            // channel alone: the 8-bit value runs from 0x20 to 0x3f, and the 16-bit one starts at
            // 0x1000 and would carry into the next channel from x = 61440 on.
            if (path == Path::None)
                row[x] = uint64_t(sx) ^ uint64_t(sy);
            else if (sixteen)
                row[x] = p->applyVignetting_16(0x0000300020001000ull + x, sx, sy);
            else
                row[x] = p->applyVignetting(0x00604020u + (x & 31), sx, sy);
        }
        // Together these two make the compiler treat the buffer as read, so the stores of the row
        // are not dropped.
        benchmark::DoNotOptimize(row.data());
        benchmark::ClobberMemory();
        // 7 and 2000 have no common factor, so the steps reach all 2000 rows before one repeats:
        // after 1995 comes 2, not 0.
        y = (y + 7) % kH;
    }
    state.counters["pixels/s"] = benchmark::Counter(double(state.iterations()) * w, benchmark::Counter::kIsRate);
}

void BM_GetPixelTilted(benchmark::State& s) { warp(s, false, Path::None, 0); }
void BM_GetPixelOldModel(benchmark::State& s) { warp(s, true, Path::None, 0); }
void BM_GetPixelHsv8(benchmark::State& s) { warp(s, false, Path::Hsv, 0); }
void BM_GetPixelHsv16(benchmark::State& s) { warp(s, false, Path::Hsv, 1); }
void BM_GetPixelExposure8(benchmark::State& s) { warp(s, false, Path::Exposure, 0); }
void BM_GetPixelExposure16(benchmark::State& s) { warp(s, false, Path::Exposure, 1); }
void BM_OldModelHsv8(benchmark::State& s) { warp(s, true, Path::Hsv, 0); }

// Uses settings away from neutral values, with automatic correction on, and an image without a
// picture. The table has one entry for each 16-bit value.
void BM_FillImgLUT16(benchmark::State& state)
{
    PanoramaOptions options;
    options.panoConfig.exposureAutoCorrect = true;
    options.panoConfig.exposureCorrectionAmount = 60.0;
    options.panoConfig.blackLevel = 10;
    options.panoConfig.whiteLevel = 240;
    options.panoConfig.exposureGain = 1.1;
    InputImage image;
    std::vector<uint16_t> table(65536);
    for (auto _ : state) {
        OldSRExposureCorrection::fillImgLUT_16(options, &image, table.data());
        benchmark::DoNotOptimize(table.data());
    }
}

} // namespace

BENCHMARK(BM_GetPixelTilted);
BENCHMARK(BM_GetPixelOldModel);
BENCHMARK(BM_GetPixelHsv8);
BENCHMARK(BM_GetPixelHsv16);
BENCHMARK(BM_GetPixelExposure8);
BENCHMARK(BM_GetPixelExposure16);
BENCHMARK(BM_OldModelHsv8);
BENCHMARK(BM_FillImgLUT16)->Unit(benchmark::kMillisecond);
