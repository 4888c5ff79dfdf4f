// Hessian detection and description of a sphere view at 600 x 400 and of a real photo at its
// own size, one core: milliseconds, keypoints, keypoints/s, the response layers alone in MP/s
// and the peak memory of one detection.
#include "engine/features/hessian_descriptor.h"
#include "engine/features/hessian_detector.h"
#include "tests/engine/features/hessian_fixture.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <memory>
#include <string>

using namespace cbl::VXDetection;

namespace {

// Runs the detector and descriptor on one of two cached photos, chosen by the benchmark argument:
// 0 for the sphere view, 1 for the real photo. The first benchmark goes through the whole chain
// and derives its stage times from global timers and its memory from the heap statistics. The
// second one constructs the detector alone, since the constructor already computes the layers. A
// photo that cannot be loaded skips the run with an error.
std::string dataDir()
{
    const char* env = std::getenv("VX_TEST_DATA");
    return env && *env ? env : "/work/shared/data";
}

// The photo is loaded at first use and kept until the process ends, so repeated benchmark runs do
// not decode it again. The index must be 0 or 1. After a failed load the slot stays null and the
// next call tries again.
const byteImage* photo(int which)
{
    static std::unique_ptr<byteImage> images[2];
    if (!images[which])
        images[which] = which == 0
            ? vxtest::greyForDetection(dataDir() + "/synthetic/sphere/view00.jpg", 600, 400)
            : vxtest::greyForDetection(dataDir() + "/real/weir/weir_1.jpg");
    return images[which].get();
}

// This refills the global configuration and returns a copy, so changes to the copy do not reach
// the global.
_REGISTRATION_CONFIG config()
{
    InitRegistrationConfig(&GlobalRegConfig, 0);
    return GlobalRegConfig;
}

size_t heapInUse()
{
    // glibc serves large blocks through mmap and counts them in hblkhd, not in uordblks. Without
    // the second term big image layers would be missing from the sum.
    struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

void BM_DetectAndDescribe(benchmark::State& state)
{
    const byteImage* src = photo(int(state.range(0)));
    if (!src) {
        state.SkipWithError("photo missing");
        return;
    }
    _REGISTRATION_CONFIG cfg = config();
    size_t keypoints = 0, peak = 0;
    // The timers run on across benchmarks, so their starting values are subtracted at the end and
    // the difference is divided by the iterations.
    const int64_t r0 = response_time, f0 = find_time, s0 = subscale_time;
    for (auto _ : state) {
        byteImage grey(src->width, src->height);
        std::memcpy(grey.data, src->data, size_t(src->width) * src->height);
        // Sampled after the grey copy is allocated, so that copy does not count towards the peak.
        const size_t before = heapInUse();
        FeaturesList list;
        {
            // The descriptor works on the detector's pyramid, so the detector must outlive it. The
            // block frees both while the list survives for the count.
            DHIPDetector detector(&grey, cfg, nullptr);
            // Sampled straight after construction, so it shows what the constructor leaves
            // allocated, not what the later steps add.
            peak = std::max(peak, heapInUse() - before);
            detector.detectAndAddFeatures(list, cbl::_trect{0, 0, grey.width, grey.height});
            detector.filterKeypoints(list, cfg);
            DHIPDescriptor descriptor(detector.pyramid);
            descriptor.describeFeatures(&list, nullptr);
        }
        keypoints = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["keypoints"] = double(keypoints);
    state.counters["keypoints/s"] = benchmark::Counter(double(keypoints), benchmark::Counter::kIsIterationInvariantRate);
    // The value is per iteration and the library multiplies it by the iteration count: 600 x 400
    // counts as 0.24 MP each time.
    state.counters["MP/s"] = benchmark::Counter(src->width * double(src->height) / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_MB"] = double(peak) / 1e6;
    const double n = double(state.iterations());
    state.counters["responses_ms"] = double(response_time - r0) / n;
    state.counters["search_ms"] = double(find_time - f0) / n;
    state.counters["refine_ms"] = double(subscale_time - s0) / n;
    state.SetLabel(std::to_string(src->width) + "x" + std::to_string(src->height));
}
BENCHMARK(BM_DetectAndDescribe)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The pyramid and its nine response layers only.
void BM_Responses(benchmark::State& state)
{
    const byteImage* src = photo(int(state.range(0)));
    if (!src) {
        state.SkipWithError("photo missing");
        return;
    }
    _REGISTRATION_CONFIG cfg = config();
    byteImage grey(src->width, src->height);
    std::memcpy(grey.data, src->data, size_t(src->width) * src->height);
    // The grey copy is made once outside the loop here, so the time covers construction and
    // destruction of the detector.
    for (auto _ : state) {
        DHIPDetector detector(&grey, cfg, nullptr);
        benchmark::DoNotOptimize(detector.pyramid->layers[0]->data);
    }
    state.counters["MP/s"] = benchmark::Counter(src->width * double(src->height) / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
    state.SetLabel(std::to_string(src->width) + "x" + std::to_string(src->height));
}
BENCHMARK(BM_Responses)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
