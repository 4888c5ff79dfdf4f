// Stream-image throughput: a 30000 x 15000 pixRGBA15 image written by worker threads, read
// sequentially, then read as a 3-row window into a second image; plus the hit path.
// Size can be lowered with VX_BENCH_WIDTH / VX_BENCH_HEIGHT for quick runs.
#include "bench/bench_support.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/stream_image.h"
#include "platform/system/private_folder.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

using cbl::VXRenderer::DiskStreamImgManager;
using cbl::VXRenderer::StreamImage;

namespace {

// An unset or empty variable gives the fallback. atoi reads leading digits only, so "600x" gives
// 600 and text without a number gives 0.
int envInt(const char* name, int fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

const int kWidth = envInt("VX_BENCH_WIDTH", 30000);
const int kHeight = envInt("VX_BENCH_HEIGHT", 15000);

// The static initialiser creates the folder and initialises the manager once, on the first call.
// The returned path has no trailing slash, so callers add one.
std::string swapFolder()
{
    static const std::string folder = [] {
        const std::string f = cbl::platform::defaultPrivateFolderPath() + "-bench";
        cbl::platform::makePrivateFolder(f);
        DiskStreamImgManager::initialize(std::wstring(f.begin(), f.end()) + L"/");
        return f;
    }();
    return folder;
}

// Each step can be undone (shifts with xor, odd multipliers), so different inputs never share a
// result.
uint32_t hash32(uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352d;
    x ^= x >> 15;
    x *= 0x846ca68b;
    x ^= x >> 16;
    return x;
}

// The manager gets a raw pointer while the caller keeps ownership. The coding unit is set before
// the image is registered and before any line is requested.
std::unique_ptr<StreamImage> makeImage()
{
    auto image = std::make_unique<StreamImage>(kWidth, kHeight, cbl::tPixelType::pixRGBA15, 2);
    image->init();
    image->codingUnit = image->bytesPerPixel;
    DiskStreamImgManager::registerImage(image.get());
    return image;
}

// Rows y with y % threads == t go to thread t, which owns pool slot t + 1.
template <class F>
void forRows(int threads, F f)
{
    // With 3 threads, thread 1 handles rows 1, 4, 7 and so on, so the threads work on neighbouring
    // rows at the same time. f is copied into each thread, but the callers' lambdas capture by
    // reference; joining before the return keeps those variables alive.
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([=] {
            cbl::threadPoolSlot = t + 1;
            for (int y = t; y < kHeight; y += threads)
                f(y);
        });
    for (auto& th : pool)
        th.join();
}

// In the mostly empty variant only a square of 1000 x 1000 pixels starting at the centre holds
// noise: columns 15000 to 15999 and rows 7500 to 8499 at the default size.
bool noisyAt(bool mostlyEmpty, int x, int y)
{
    return !mostlyEmpty || (x >= kWidth / 2 && x < kWidth / 2 + 1000 && y >= kHeight / 2 && y < kHeight / 2 + 1000);
}

// Pixels depend only on their position, so the content is the same for any thread count or memory
// budget.
void writeImage(StreamImage& image, int threads, bool mostlyEmpty)
{
    forRows(threads, [&](int y) {
        int16_t* p = reinterpret_cast<int16_t*>(image.getLine(y, false));
        for (int x = 0; x < kWidth; ++x, p += 4) {
            if (noisyAt(mostlyEmpty, x, y)) {
                // At the default size no two pixels share a hash input, as 40503 exceeds the width
                // and the products fit in 32 bits. The masks keep each channel within 0 to 32767.
                const uint32_t h = hash32(uint32_t(y) * 40503u + uint32_t(x));
                p[0] = int16_t(h & 0x7FFF);
                p[1] = int16_t((h >> 15) & 0x7FFF);
                p[2] = int16_t((h >> 7) & 0x7FFF);
                p[3] = 0;
            } else {
                p[0] = p[1] = p[2] = 0;
                p[3] = -1;
            }
        }
        image.unlockLine(y);
    });
}

// Takes four bytes per step, so bytes must be a multiple of 4; the 8-byte pixels ensure that.
// memcpy reads the word without alignment or aliasing concerns.
uint32_t rowHash(const uint8_t* line, size_t bytes)
{
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < bytes; i += 4) {
        uint32_t v;
        std::memcpy(&v, line + i, 4);
        h = (h ^ v) * 16777619u;
    }
    return h;
}

// Each thread writes only the elements of its own rows, so no lock is needed. The sum is then
// formed with odd weights: a change in one row hash always changes it, and swapped rows normally
// do too.
uint32_t readImage(StreamImage& image, int threads)
{
    std::vector<uint32_t> hashes(static_cast<size_t>(kHeight));
    forRows(threads, [&](int y) {
        hashes[size_t(y)] = rowHash(image.getLine(y, true), size_t(kWidth) * 8);
        image.unlockLine(y);
    });
    uint32_t sum = 0;
    for (int y = 0; y < kHeight; ++y)
        sum += hashes[size_t(y)] * uint32_t(2 * y + 1);
    return sum;
}

// Each output row is the mean of the input row and its two neighbours, clamped at the edges. Row 0
// uses rows 0, 0 and 1, so one line can be taken twice and must be released twice. Every thread
// holds four lines at once, which puts the most pressure on a small budget.
void windowInto(StreamImage& in, StreamImage& out, int threads)
{
    forRows(threads, [&](int y) {
        const int ys[3] = {std::max(y - 1, 0), y, std::min(y + 1, kHeight - 1)};
        const int16_t* rows[3];
        for (int k = 0; k < 3; ++k)
            rows[k] = reinterpret_cast<const int16_t*>(in.getLine(ys[k], true));
        int16_t* dst = reinterpret_cast<int16_t*>(out.getLine(y, false));
        // The sum is formed in int because three channels can reach 98301, beyond 16 bits; the
        // mean fits again.
        for (int i = 0; i < kWidth * 4; ++i)
            dst[i] = int16_t((int(rows[0][i]) + rows[1][i] + rows[2][i]) / 3);
        out.unlockLine(y);
        for (int k = 2; k >= 0; --k)
            in.unlockLine(ys[k]);
    });
}

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Counts allocated 512-byte blocks, not file lengths, so holes in sparse files add nothing. A
// folder that can't be opened gives 0.
int64_t swapBytesOnDisk(const std::string& folder)
{
    int64_t bytes = 0;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (dirent* e = ::readdir(dir)) {
            struct stat st {};
            if (e->d_name[0] != '.' && ::stat((folder + "/" + e->d_name).c_str(), &st) == 0)
                bytes += int64_t(st.st_blocks) * 512;
        }
        ::closedir(dir);
    }
    return bytes;
}

// hardware_concurrency may return 0 when unknown; the clamp turns that into one thread.
int threadsArg(int64_t a) { return a > 0 ? int(a) : int(std::clamp(std::thread::hardware_concurrency(), 1u, 32u)); }

// Args: budget in blocks (0 = automatic), threads (0 = all), variant (0 noise, 1 mostly empty).
void BM_StreamImagePhases(benchmark::State& state)
{
    const std::string folder = swapFolder();
    const int budget = int(state.range(0));
    const int threads = threadsArg(state.range(1));
    const bool mostlyEmpty = state.range(2) != 0;
    for (auto _ : state) {
        vxbench::resetPeakMemory();
        DiskStreamImgManager::initialize(std::wstring(folder.begin(), folder.end()) + L"/");
        // Applied after initialize and before the images are created, so the whole run works under
        // this budget.
        if (budget > 0)
            DiskStreamImgManager::setAllowedMemoryBlocks(budget);
        // One image in decimal megabytes, 3600 at the default size. The window rate also uses this
        // figure, although that phase reads one image and writes another.
        const double mb = double(kWidth) * kHeight * 8 / 1e6;
        int64_t peakDisk = 0;
        uint32_t checksum = 0;
        {
            auto source = makeImage();
            auto target = makeImage();
            auto t0 = std::chrono::steady_clock::now();
            writeImage(*source, threads, mostlyEmpty);
            state.counters["write_MBps"] = mb / seconds(t0);
            t0 = std::chrono::steady_clock::now();
            checksum = readImage(*source, threads);
            state.counters["read_MBps"] = mb / seconds(t0);
            t0 = std::chrono::steady_clock::now();
            windowInto(*source, *target, threads);
            state.counters["window_MBps"] = mb / seconds(t0);
            // This read is not timed. The factor 3 keeps equal sums of source and target from
            // cancelling in the xor. Runs of the same size and variant can be compared by this
            // checksum.
            checksum ^= readImage(*target, threads) * 3u;
            // Disk use and swap errors are read inside the scope, while both images still exist.
            peakDisk = swapBytesOnDisk(folder);
            state.counters["errors"] = double(source->swapError || target->swapError);
        }
        state.counters["budget"] = DiskStreamImgManager::allowedBlocksInMemory.load();
        state.counters["threads"] = threads;
        state.counters["peakRSS_MB"] = vxbench::peakMegabytes();
        state.counters["peakTemp_MB"] = double(peakDisk) / 1e6;
        state.counters["misses"] = double(DiskStreamImgManager::totalCacheMisses);
        state.counters["swappedIn"] = double(DiskStreamImgManager::totalSwappedIn);
        state.counters["swappedOut"] = double(DiskStreamImgManager::totalSwappedOut);
        state.counters["overBudget"] = double(DiskStreamImgManager::overBudgetLoads);
        state.counters["peakBlocks"] = DiskStreamImgManager::peakBlocksInMemory.load();
        state.counters["codedPct"] = DiskStreamImgManager::rawBytes
            ? 100.0 * double(DiskStreamImgManager::codedBytes) / double(DiskStreamImgManager::rawBytes) : 0;
        char label[32];
        std::snprintf(label, sizeof label, "checksum=%08x", checksum);
        state.SetLabel(label);
    }
}
// One iteration already covers every phase, and another would overwrite the counters.
BENCHMARK(BM_StreamImagePhases)
    ->ArgNames({"budget", "threads", "empty"})
    ->ArgsProduct({{4, 14, 43, 0}, {1, 2, 0}, {0, 1}})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

// get/unlock pairs on a resident line of one core.
void BM_HitPath(benchmark::State& state)
{
    // Called for its side effect: the manager must be initialised before an image is registered.
    swapFolder();
    auto image = std::make_unique<StreamImage>(1000, 1000, cbl::tPixelType::pixRGBA8, 0);
    image->init();
    image->codingUnit = 4;
    DiskStreamImgManager::registerImage(image.get());
    (void)image->getLine(0, false); // make the block resident and modified
    image->unlockLine(0);
    int row = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(image->getLine(row, false));
        image->unlockLine(row);
        // The mask cycles through rows 0 to 511, within the image's 1000 rows, without a division
        // in the timed loop.
        row = (row + 1) & 511;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HitPath);

} // namespace
