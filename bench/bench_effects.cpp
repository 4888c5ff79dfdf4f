// The effects of libfilters through the host's applyFilter on a 24 MP image: megapixels a
// second, peak memory, and the allocations one pass makes (the host's ring of strip buffers).
#include "bench/bench_support.h"
#include "engine/document/editing/effects_host.h"
#include "engine/imaging/buffers/image_data.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <unistd.h>
#include <vector>

namespace {
// Replaces the global allocation functions with counting ones and runs each effect of the plug-in
// over a synthetic photo. BM_Effect publishes the plug-in through FX, sends the effect's parameter
// block with setUp(), builds the photo and then times applyFilter alone. The counter is read
// before and after each pass, so only allocations made during the pass enter the figure. The
// registrations at the end choose effect, bit depth and option.
std::atomic<long> allocations{0};
} // namespace

// Counts every allocation of the process, the plug-in's included.
void* operator new(size_t n)
{
    // Relaxed order is enough: the count guards no other data, and the addition itself stays
    // atomic across threads.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like exhausted memory here, so an empty request
    // asks for one byte.
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
// The array form forwards to the single one, so an array counts once. Memory comes from malloc
// throughout, which is why the delete forms below all end in free; they must be changed together.
void* operator new[](size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }

namespace {

constexpr int kWidth = 6000, kHeight = 4000;
// BM_Effect adds these values to kFirstActionCode to select the effect, so the numbers are part of
// the call and not free to reorder.
enum Entry { kSharpen = 0, kUnsharp = 1, kBrightContrast = 2, kToneCurve = 3, kLevels = 4, kBalance = 5 };

// build/bench/<this> finds build/bin/libfilters.so.1.
PFilters* plugin()
{
    // Loaded on the first call and kept until the process ends, so the raw pointer stays valid
    // from one benchmark to the next. A failed load is kept as well.
    static std::unique_ptr<PFilters> fx = [] {
        char self[4096] = {};
        // readlink does not terminate its result; the zeroed buffer with one spare byte does. On
        // failure it returns -1, and the length passed on becomes 0.
        const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
        const QString dir = QFileInfo(QString::fromUtf8(self, n > 0 ? int(n) : 0)).absolutePath() + "/../bin/";
        return PFilters::load(dir, nullptr, nullptr);
    }();
    return fx.get();
}

// Callers pass locals of setUp(), which are gone before applyFilter runs, so data is valid only
// during this call. The cast merely fits the non-const pointer of the record; size must equal the
// block's exact byte length.
void setBlock(int effectId, const void* data, int32_t size)
{
    cbl::RawFilterParams p{effectId, size, static_cast<unsigned char*>(const_cast<void*>(data))};
    PFilters::filterSetParams(&p);
}

std::unique_ptr<cbl::tbaseImageData> photo(bool sixteen)
{
    auto img = std::make_unique<cbl::tbaseImageData>(kWidth, kHeight,
                                                     sixteen ? cbl::tPixelType::pixRGBA16 : cbl::tPixelType::pixRGBA8);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // The fourth value is 40 in each 97th column and 0 elsewhere. Colours wrap on the
            // cast: at x = 300, y = 2 the first value is 3902, stored as 62 in 8 bits and as 3902
            // * 37 mod 65536 = 13302 in 16. The fourth is widened by 257 instead, so 40 becomes
            // 10280, the same fraction of full scale.
            const uint32_t c[4] = {uint32_t(x * 13 + y), uint32_t(x ^ y), uint32_t(x + y * 7), (x % 97) ? 0u : 40u};
            for (int k = 0; k < 4; ++k) {
                if (sixteen)
                    img->row<uint16_t>(y)[4 * x + k] = uint16_t(k == 3 ? c[k] * 257 : c[k] * 37);
                else
                    img->row<uint8_t>(y)[4 * x + k] = uint8_t(c[k]);
            }
        }
    return img;
}

// Parameters that change every channel; for the unsharp mask `option` is the radius.
void setUp(Entry e, int option)
{
    // option has two meanings: the radius for the unsharp mask, and here an on/off flag that only
    // the colour balance uses. The other effects ignore it.
    const bool keepBrightness = option != 0;
    if (e == kSharpen) {
        const int32_t strength = 1;
        setBlock(13, &strength, 4);
    } else if (e == kUnsharp) {
        const struct {
            float radius;
            int32_t threshold;
        } v{float(option), 2};
        // The blocks are passed as raw memory, so the size must match the struct: a 4-byte float
        // and a 4-byte integer make 8.
        setBlock(12, &v, 8);
    } else if (e == kBrightContrast) {
        const struct {
            int32_t b, c;
            float g;
        } v{12, 30, 1.4f};
        setBlock(6, &v, 12);
    } else if (e == kToneCurve) {
        // The block is built byte by byte: 12 header bytes, 8 tables of 256, 4 lists of 20 and 4
        // closing zeros, 2144 in all.
        std::vector<uint8_t> block = {'N', 'N', 'N', 'N', 1, 0, 0, 0, 3, 0, 0, 0};
        // The first six tables are ramps that cannot overflow a byte: the highest entry is 255 * 3
        // / 4 + 5 * 8 = 231. The last two are squares, with 128 giving 64 and 255 giving 255.
        for (int t = 0; t < 8; ++t)
            for (int i = 0; i < 256; ++i)
                block.push_back(uint8_t(t < 6 ? (i * 3 / 4 + t * 8) : (i * i / 255)));
        for (int list = 0; list < 4; ++list) {
            const int32_t pts[5] = {2, 0, 0, 255, 255};
            block.insert(block.end(), reinterpret_cast<const uint8_t*>(pts), reinterpret_cast<const uint8_t*>(pts) + 20);
        }
        block.insert(block.end(), 4, 0);
        setBlock(102, block.data(), int32_t(block.size()));
    } else if (e == kLevels) {
        struct {
            int32_t inLow[4] = {10, 5, 0, 3}, inHigh[4] = {240, 250, 230, 252}, outLow[4] = {0, 4, 8, 2},
                    outHigh[4] = {255, 250, 245, 253};
            double gamma[4] = {1.2, 0.9, 1.1, 1.3};
            int32_t channel = 0, pad = 0;
        } v;
        // Four arrays of 16 bytes, 32 bytes of doubles and two integers make 104. The doubles
        // start at offset 64, so the compiler adds no padding.
        setBlock(101, &v, 104);
    } else {
        struct {
            int32_t shift[9] = {20, -10, 5, -30, 15, 25, 10, -5, -20};
            uint8_t keep[4] = {0, 0, 0, 0};
            int32_t range = 0;
        } v;
        v.keep[0] = keepBrightness ? 1 : 0;
        // 36 bytes of shifts, 4 flag bytes and a 4-byte integer make 44.
        setBlock(100, &v, 44);
    }
}

void BM_Effect(benchmark::State& state, Entry e, bool sixteen, int option)
{
    if (!plugin()) {
        state.SkipWithError("build/bin/libfilters.so.1 not found");
        return;
    }
    // Set before setUp() and the passes, because the static PFilters calls are given no plug-in
    // object.
    FX = plugin();
    setUp(e, option);
    auto img = photo(sixteen);
    // Reset after the photo is built, so the peak is that of the passes with the photo already in
    // memory.
    vxbench::resetPeakMemory();
    long passes = 0, made = 0;
    for (auto _ : state) {
        const long before = allocations.load();
        PFilters::applyFilter(nullptr, img.get(), nullptr, PFilters::kFirstActionCode + int(e));
        made += allocations.load() - before;
        ++passes;
    }
    FX = nullptr;
    state.counters["MP/s"] =
        benchmark::Counter(double(kWidth) * kHeight * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peakMB"] = vxbench::peakMegabytes();
    // Guards the division when no pass ran.
    state.counters["allocs/pass"] = passes ? double(made) / double(passes) : 0;
}

// The arguments after the name are the effect, whether the photo has 16-bit components, and the
// option.
BENCHMARK_CAPTURE(BM_Effect, Sharpen8, kSharpen, false, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Effect, Sharpen16, kSharpen, true, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Effect, UnsharpR1_8, kUnsharp, false, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Effect, UnsharpR1_16, kUnsharp, true, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Effect, UnsharpR8_8, kUnsharp, false, 8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Effect, UnsharpR8_16, kUnsharp, true, 8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Effect, UnsharpR16_8, kUnsharp, false, 16)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Effect, UnsharpR16_16, kUnsharp, true, 16)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Effect, UnsharpR30_8, kUnsharp, false, 30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Effect, UnsharpR30_16, kUnsharp, true, 30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Effect, ToneCurve8, kToneCurve, false, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Effect, ToneCurve16, kToneCurve, true, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Effect, Levels8, kLevels, false, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Effect, Levels16, kLevels, true, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Effect, ColourBalance8, kBalance, false, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Effect, ColourBalance16, kBalance, true, 0)->Unit(benchmark::kMillisecond);
// The final 1 sets the first keep flag; the two runs above leave it at 0.
BENCHMARK_CAPTURE(BM_Effect, ColourBalanceKeepBrightness8, kBalance, false, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Effect, ColourBalanceKeepBrightness16, kBalance, true, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Effect, BrightnessContrast8, kBrightContrast, false, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Effect, BrightnessContrast16, kBrightContrast, true, 0)->Unit(benchmark::kMillisecond);

} // namespace
