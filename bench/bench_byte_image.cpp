// The detectors' grey-image operations on a 1280 x 853 image, one core, and set building.
#include "bench/bench_support.h"
#include "engine/document/input_image.h"
#include "engine/features/byte_image.h"
#include "engine/features/image_match.h"

#include <benchmark/benchmark.h>
#include <memory>

using cbl::VXDetection::byteImage;

namespace {

constexpr int kWidth = 1280, kHeight = 853;

// A fixed seed and a generator that wraps at 32 bits give the same image on every run, so timings
// can be compared.
std::unique_ptr<byteImage> texture()
{
    auto img = std::make_unique<byteImage>(kWidth, kHeight);
    uint32_t s = 12345;
    for (int i = 0; i < kWidth * kHeight; ++i) {
        s = s * 1103515245u + 12345u;
        // A diagonal ramp plus noise of 0 to 15 from the top four bits. Near the bottom right
        // corner the sum passes 255 and wraps: (1279 + 852) / 8 = 266 becomes 10 before the noise.
        img->data[i] = uint8_t(((i % kWidth) + (i / kWidth)) / 8 + (s >> 28));
    }
    return img;
}

void report(benchmark::State& state, double pixels)
{
    state.counters["MP/s"] = benchmark::Counter(pixels * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peakMB"] = vxbench::peakMegabytes();
}

void BM_Gauss5x5(benchmark::State& state)
{
    auto img = texture();
    for (auto _ : state) {
        byteImage::gauss5x5(img.get());
        benchmark::DoNotOptimize(img->data);
    }
    report(state, double(kWidth) * kHeight);
}
BENCHMARK(BM_Gauss5x5)->Unit(benchmark::kMillisecond);

void BM_Resize(benchmark::State& state)
{
    auto img = texture();
    // The cast cuts the size down to 962 x 641. The rate counts these output pixels, not those of
    // the source.
    const int w = int(kWidth / 1.33), h = int(kHeight / 1.33);
    for (auto _ : state) {
        // resize returns a new image that the caller owns. It is freed inside the loop, so the
        // time includes allocating and releasing it, as in the filter and border runs below.
        std::unique_ptr<byteImage> out(img->resize(w, h));
        benchmark::DoNotOptimize(out->data);
    }
    report(state, double(w) * h);
}
BENCHMARK(BM_Resize)->Unit(benchmark::kMillisecond);

void BM_MaximumFilter(benchmark::State& state)
{
    auto img = texture();
    for (auto _ : state) {
        std::unique_ptr<byteImage> out(img->maximumFilter1x1());
        benchmark::DoNotOptimize(out->data);
    }
    report(state, double(kWidth) * kHeight);
}
BENCHMARK(BM_MaximumFilter)->Unit(benchmark::kMillisecond);

void BM_Border25(benchmark::State& state)
{
    auto img = texture();
    for (auto _ : state) {
        std::unique_ptr<byteImage> out(img->makeBorder101(25));
        benchmark::DoNotOptimize(out->data);
    }
    // 25 pixels are added on each side, so the output counted here is 1330 x 903.
    report(state, double(kWidth + 50) * (kHeight + 50));
}
BENCHMARK(BM_Border25)->Unit(benchmark::kMillisecond);

// 1,000 pairs with 20 inliers each among 400 images.
void BM_CreateSets(benchmark::State& state)
{
    cbl::InputImages none;
    cbl::VXMatching::ImageMatch match(&none);
    for (int i = 0; i < 1000; ++i) {
        // The pairs repeat after 400 steps: i = 1 and i = 401 both join images 1 and 8. Set
        // building thus also meets several pairs between the same two images.
        const int a = i % 400, b = (i * 7 + 1) % 400;
        auto* p = new cbl::VXMatching::MatchingImgPair(none, a, b == a ? a + 1 : b, {}, {}, 0, 0, 0, nullptr,
                                                       nullptr, false);
        for (int k = 0; k < 20; ++k)
            p->addInlier(k, k, k, k, false, false);
        match.pairs.push_back(p);
    }
    // The pairs are built once outside the timing, and every iteration builds the sets from the
    // same ones.
    for (auto _ : state) {
        match.createSets();
        benchmark::DoNotOptimize(match.sets.data());
    }
    state.counters["sets/s"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CreateSets)->Unit(benchmark::kMicrosecond);

} // namespace
